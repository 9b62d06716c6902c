#pragma once

// Small helpers the window tests of every program share.

#include <QApplication>
#include <QByteArray>
#include <QFile>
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

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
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
