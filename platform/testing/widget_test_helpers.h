#pragma once

// Small helpers the window tests of every program share.

#include "platform/testing/test_files.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform::test {

// Runs what the event loop would: deferred deletes, then pending events.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The visible top-level window of type T, or null.
template <class T>
T* openWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

} // namespace platform::test
