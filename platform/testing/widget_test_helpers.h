#pragma once

// Small helpers the window tests of every program share.

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace platform::test {

// The number a box shows, read whatever its decimal sign.
// Whether the picture is one plain colour (nothing drawn on it).
inline bool onePlainColour(const QImage& image)
{
    QImage plain(image.size(), image.format());
    plain.fill(image.pixel(0, 0));
    return image == plain;
}

inline double shownNumber(const QLineEdit* e)
{
    return QString(e->text()).replace(u',', u'.').toDouble();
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

// An entry put into a box as if typed (whatever page or frame holds the box)
// and taken as Enter does; false when the box refused it.
inline bool takeEntry(platform::ValueBoxBase* box, const QString& text)
{
    box->field()->setText(text);
    box->field()->setModified(true);
    return box->commitEntry();
}

// A box that holds a count, given an entry (comma setting):
// "2,5" is refused in the tables' wording and the old value stays; a whole
// number within the limits is taken and shown whole.
inline void expectCountBox(platform::ValueBoxBase* box, const char* name)
{
    SCOPED_TRACE(name);
    ASSERT_NE(box, nullptr);
    const QChar separator = platform::Context::instance().decimalSeparator();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    const double old = box->value();
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("„2,5“ ist keine ganze Zahl. Der bisherige Wert bleibt."),
                               QStringLiteral("Eingabe"));
        EXPECT_FALSE(takeEntry(box, QStringLiteral("2,5")));
    }
    box->refreshText(); // as leaving the box does
    EXPECT_EQ(box->value(), old);
    const double whole = std::min(box->maxvalue(), std::ceil(box->minvalue()) + 1);
    EXPECT_TRUE(takeEntry(box, QString::number(whole)));
    EXPECT_EQ(box->value(), whole);
    EXPECT_EQ(box->text(), QString::number(whole));
    platform::Context::instance().setDecimalSeparator(separator);
}

} // namespace platform::test
