#pragma once

// Tests that need an X display with a window manager (labelled "desktop").
// scripts/desktop-test runs them on a display it has checked and sets
// BRAMIL_DESKTOP_TEST: there a missing window manager fails the test, since
// the run could not check what it was for. Run by hand without such a
// display, the tests are skipped.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace platform::test {

// Whether scripts/desktop-test runs the tests (and asks for the X platform).
inline bool desktopRunAsked()
{
    return qEnvironmentVariableIsSet("BRAMIL_DESKTOP_TEST");
}

// Why the tests cannot run here, or empty when the display has a window
// manager and xdotool and xprop answer.
inline QString missingWindowManager()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no DISPLAY");
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("version")});
    if (!x.waitForFinished(10000) || x.exitStatus() != QProcess::NormalExit || x.exitCode() != 0)
        return QStringLiteral("xdotool does not run");
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("xprop cannot read the display's root window");
    if (!QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QStringLiteral("window id")))
        return QStringLiteral("no window manager answers _NET_SUPPORTING_WM_CHECK");
    return {};
}

} // namespace platform::test

// Skips the test without a window manager; fails it under scripts/desktop-test.
#define NEED_WINDOW_MANAGER()                                                                                     \
    do {                                                                                                          \
        static const QString missing = ::platform::test::missingWindowManager();                                  \
        if (!missing.isEmpty()) {                                                                                 \
            if (::platform::test::desktopRunAsked())                                                              \
                FAIL() << "scripts/desktop-test gave no usable window manager: " << missing.toStdString();        \
            GTEST_SKIP() << "needs an X display with a window manager, xdotool and xprop (" << missing.toStdString() \
                         << ")";                                                                                  \
        }                                                                                                         \
    } while (false)
