#pragma once

// A saved RTF report as a word processor we did not write lays it out:
// LibreOffice turns it into a PDF on its own page, pdftotext reads the
// lines back in their layout. And where a table's values stand in such text.

#include "platform/testing/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

// The RTF file turned into a PDF by LibreOffice, in `work`; empty where
// soffice or pdftotext is not installed, or the conversion failed.
inline QString officePdf(const QString& rtfFile, const QTemporaryDir& work)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() || !work.isValid())
        return QString();
    // A profile of its own, so that tests running side by side do not share one.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcess p;
    p.start(office,
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(),
             QFileInfo(rtfFile).absoluteFilePath()});
    p.waitForFinished(-1); // a hang meets the test timeout
    const QString pdf = work.filePath(QFileInfo(rtfFile).completeBaseName() + QStringLiteral(".pdf"));
    return QFile::exists(pdf) ? pdf : QString();
}

// The text of the RTF file as laid out by LibreOffice, in its layout.
inline QString officeLayoutText(const QString& rtfFile)
{
    QTemporaryDir work;
    const QString pdf = officePdf(rtfFile, work);
    return pdf.isEmpty() ? QString() : pdfText(pdf);
}

// A word of a laid-out page: its left edge and the bottom of its box [pt].
struct OfficeWord {
    int page = 0;
    double x = 0, bottom = 0;
    QString text;
};

// The words of the RTF file as LibreOffice places them; empty where
// soffice or pdftotext is not installed.
inline std::vector<OfficeWord> officeWords(const QString& rtfFile)
{
    std::vector<OfficeWord> words;
    QTemporaryDir work;
    const QString pdf = officePdf(rtfFile, work);
    if (pdf.isEmpty())
        return words;
    QProcess boxes;
    boxes.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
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
