#pragma once

// A PDF's text as pdftotext gives it, kept in its layout.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace platform::test {

// Empty where pdftotext is not installed.
inline QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1); // a hang meets the test timeout
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace platform::test
