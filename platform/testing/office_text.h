#pragma once

// A saved RTF report as a word processor we did not write lays it out:
// LibreOffice turns it into a PDF on its own page, pdftotext reads the
// lines back in their layout. A test skips only where these are not
// installed; a conversion that fails fails it. And where a table's values stand in such text.

#include "platform/testing/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::test {

// Whether the word processor and the PDF reader the layout tests use are
// installed; only their absence lets those tests skip.
inline bool officeInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A conversion by LibreOffice: the PDF, or why there is none.
struct OfficeConversion {
    QString pdf;
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

// The RTF file turned into a PDF by LibreOffice, in `work`. A conversion
// that does not give the PDF says why (exit code and what soffice wrote).
inline OfficeConversion officePdf(const QString& rtfFile, const QTemporaryDir& work)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {QString(), QStringLiteral("soffice is not installed")};
    if (!work.isValid())
        return {QString(), QStringLiteral("no folder for the conversion: ") + work.errorString()};
    if (!QFileInfo(rtfFile).isFile())
        return {QString(), QStringLiteral("no file to convert: ") + rtfFile};
    // A profile of its own, so that tests running side by side do not share
    // one; and none of the test's own settings for Qt programs.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(office,
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), work.path(), QFileInfo(rtfFile).absoluteFilePath()});
    if (!p.waitForStarted(-1))
        return {QString(), QStringLiteral("soffice did not start: ") + p.errorString()};
    p.waitForFinished(-1); // a hang meets the test timeout
    const QString pdf = work.filePath(QFileInfo(rtfFile).completeBaseName() + QStringLiteral(".pdf"));
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFileInfo(pdf).size() > 0)
        return {pdf, QString()};
    return {QString(), QStringLiteral("soffice gave no PDF of %1 (exit %2%3): %4 %5")
                           .arg(rtfFile)
                           .arg(p.exitCode())
                           .arg(p.exitStatus() == QProcess::CrashExit ? QStringLiteral(", crashed") : QString())
                           .arg(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(),
                                QString::fromLocal8Bit(p.readAllStandardError()).trimmed())};
}

// The text of the RTF file as laid out by LibreOffice, in its layout; empty
// with `failure` set where the conversion failed.
inline QString officeLayoutText(const QString& rtfFile, QString* failure)
{
    QTemporaryDir work;
    const OfficeConversion c = officePdf(rtfFile, work);
    if (failure)
        *failure = c.failure;
    return c.ok() ? pdfText(c.pdf) : QString();
}

// A word of a laid-out page: its left edge and the bottom of its box [pt].
struct OfficeWord {
    int page = 0;
    double x = 0, bottom = 0;
    QString text;
};

// The words of the RTF file as LibreOffice places them; none, with
// `failure` set, where the conversion failed.
inline std::vector<OfficeWord> officeWords(const QString& rtfFile, QString* failure)
{
    std::vector<OfficeWord> words;
    QTemporaryDir work;
    const OfficeConversion c = officePdf(rtfFile, work);
    if (failure)
        *failure = c.failure;
    if (!c.ok())
        return words;
    QProcess boxes;
    boxes.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-bbox"), c.pdf, QStringLiteral("-")});
    boxes.waitForFinished(-1);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    int page = 0;
    const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(3);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), text});
    }
    return words;
}

// The words of each laid-out line, top to bottom, each line left to right.
// Words of another size on the line (Greek letters at 10 pt among 8 pt
// text) end a little lower or higher.
inline std::vector<std::vector<OfficeWord>> officeLines(std::vector<OfficeWord> words)
{
    std::stable_sort(words.begin(), words.end(), [](const OfficeWord& a, const OfficeWord& b) {
        return a.page != b.page ? a.page < b.page : a.bottom < b.bottom;
    });
    std::vector<std::vector<OfficeWord>> lines;
    for (const OfficeWord& w : words) {
        if (lines.empty() || lines.back().front().page != w.page || w.bottom - lines.back().front().bottom > 2)
            lines.emplace_back();
        lines.back().push_back(w);
    }
    for (auto& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const OfficeWord& a, const OfficeWord& b) { return a.x < b.x; });
    return lines;
}

// Where the fields of a laid-out line start: each word begins one, but "/"
// and the word after it belong to the field before ("1,00 / 2,00"), as do
// the marks "a)" and "!!" behind a value.
inline std::vector<double> fieldStarts(const std::vector<OfficeWord>& line)
{
    std::vector<double> starts;
    bool joinNext = false;
    for (const OfficeWord& w : line) {
        if (w.text == QLatin1String("/")) {
            joinNext = true;
            continue;
        }
        if (!joinNext && w.text != QLatin1String("a)") && w.text != QLatin1String("!!"))
            starts.push_back(w.x);
        joinNext = false;
    }
    return starts;
}

// Where the fields of a line of laid-out text start: a field begins after
// a space; "/" and the field after it belong to the field before ("1,00 /
// 2,00"), as does a trailing " a)".
inline std::vector<int> fieldStarts(const QString& line)
{
    std::vector<int> starts;
    bool joinNext = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char(' ') || (i > 0 && line[i - 1] != QLatin1Char(' ')))
            continue;
        int end = i;
        while (end < line.size() && line[end] != QLatin1Char(' '))
            ++end;
        const QString word = line.mid(i, end - i);
        if (word == QLatin1String("/")) {
            joinNext = true;
            continue;
        }
        if (!joinNext && word != QLatin1String("a)"))
            starts.push_back(i);
        joinNext = false;
    }
    return starts;
}

} // namespace platform::test
