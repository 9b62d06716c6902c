#pragma once

// A saved RTF report as a word processor we did not write lays it out:
// LibreOffice turns it into a PDF on its own page, pdftotext reads the
// lines back in their layout. And where a table's values stand in such text.

#include "platform/testing/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

namespace platform::test {

// The text of the RTF file as laid out by LibreOffice; empty where soffice
// or pdftotext is not installed, or the conversion failed.
inline QString officeLayoutText(const QString& rtfFile)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QString();
    QTemporaryDir work;
    if (!work.isValid())
        return QString();
    // A profile of its own, so that tests running side by side do not share one.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    QProcess p;
    p.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                     QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(),
                     QFileInfo(rtfFile).absoluteFilePath()});
    p.waitForFinished(-1); // a hang meets the test timeout
    const QString pdf = work.filePath(QFileInfo(rtfFile).completeBaseName() + QStringLiteral(".pdf"));
    return QFile::exists(pdf) ? pdfText(pdf) : QString();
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
