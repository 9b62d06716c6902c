#pragma once

// A window test that starts with a data file handed over by the project
// manager: the file, one fixture with one line replaced, stands in the test
// folder and "Posdat.dat" names it before the start-up.

#include "common/ui/project_data_dialog.h"
#include "platform/testing/test_files.h"
#include "platform/testing/widget_test_helpers.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// StartUp is a program's window fixture that keeps the project-data dialog
// of the start-up open.
template <class StartUp>
class HandOverStart : public StartUp {
protected:
    HandOverStart(QString fileName, const char* fixture, int line, QByteArray text)
        : fileName_(std::move(fileName))
        , fixture_(fixture)
        , line_(line)
        , text_(std::move(text))
    {
    }

    void beforeLoad() override
    {
        const QString path = this->file(fileName_);
        QList<QByteArray> l = platform::test::fileLines(platform::test::fixtureBytes(fixture_));
        l[line_] = text_;
        platform::test::writeAll(path, l.join("\r\n") + "\r\n");
        platform::test::writeAll(this->file(QStringLiteral("Posdat.dat")), "\"" + path.toUtf8() + "\"\r\n");
    }

    // The handed-over file is the window's, the hand-over is emptied and no
    // project-data dialog waits.
    void expectHandedOverFileOpened()
    {
        EXPECT_EQ(this->form->windowTitle(), this->file(fileName_));
        EXPECT_EQ(platform::test::readAll(this->file(QStringLiteral("Posdat.dat"))), QByteArray("\"\"\r\n"));
        EXPECT_EQ(platform::test::openWindow<common::ProjectDataDialog>(), nullptr);
        EXPECT_TRUE(this->form->isEnabled());
    }

private:
    QString fileName_;
    const char* fixture_;
    int line_;
    QByteArray text_;
};

} // namespace common::test
