#pragma once

// Waiting in a test for something the event loop brings about: a window
// shown, a process ended, a file written. The wait is for the condition
// against a clock, so a loaded machine only makes it take longer.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace platform::test {

// Long enough for a machine that builds on its other cores; a test that
// waits this long has failed.
inline constexpr std::chrono::milliseconds kWaitLimit{10000};

// Lets events through until `holds()` is true or `limit` has passed. Between
// checks it sleeps in the event loop until the next event arrives (and at
// least every 20 ms, for a condition that no event announces, such as a file
// another process writes). A timeout fails the test, naming `what`; the
// result tells whether the condition held, for an ASSERT_TRUE to stop on.
template <class Condition>
bool waitUntil(Condition holds, const std::string& what, std::chrono::milliseconds limit = kWaitLimit)
{
    if (holds())
        return true;
    const QDeadlineTimer deadline(limit);
    QTimer tick;
    tick.setInterval(20);
    tick.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running loop deleteLater waits for this; an object's end
        // may be what the condition asks about.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (holds())
            return true;
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "waited " << limit.count() << " ms for " << what << ", in vain";
            return false;
        }
    }
}

} // namespace platform::test
