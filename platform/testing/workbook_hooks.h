#pragma once

// For UI tests: a spreadsheet application that the desktop seems to have,
// and a program start that only records what would run.

#include "platform/testing/test_environment.h"
#include "platform/ui/shell.h"
#include "platform/ui/workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace platform::test {

class FakeSpreadsheetApplication {
public:
    // installed false: the desktop knows no application for workbooks.
    explicit FakeSpreadsheetApplication(bool installed = true, bool starts = true)
    {
        const QString program = testProgramFolder() + QStringLiteral("tabellen");
        QFile f(program);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        setDesktopApplicationLookup([installed, program](const QString&) -> std::optional<DesktopCommand> {
            if (!installed)
                return std::nullopt;
            return DesktopCommand{program, {QStringLiteral("--calc"), QStringLiteral("%f")}};
        });
        setProgramStarter([this, starts](const QString& path, const QStringList& args, const QString&) {
            started.push_back(QStringList{path} + args);
            return starts;
        });
    }
    ~FakeSpreadsheetApplication()
    {
        setDesktopApplicationLookup({});
        setProgramStarter({});
        for (const QString& f : files())
            if (const QFileInfo fi(f); fi.absolutePath().contains(QLatin1String("bramil-export-")))
                QDir(fi.absolutePath()).removeRecursively();
    }
    FakeSpreadsheetApplication(const FakeSpreadsheetApplication&) = delete;
    FakeSpreadsheetApplication& operator=(const FakeSpreadsheetApplication&) = delete;

    // The workbooks handed to the application, in order.
    QStringList files() const
    {
        QStringList out;
        for (const QStringList& s : started)
            if (!s.isEmpty())
                out << s.back();
        return out;
    }

    std::vector<QStringList> started;
};

} // namespace platform::test
