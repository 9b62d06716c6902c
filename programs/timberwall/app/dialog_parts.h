#pragma once

// Pieces the wall's input dialogs share.

#include "common/ui/guarded.h"
#include "platform/ui/value_box.h"

#include <QFont>
#include <QPushButton>
#include <QString>

#include <charconv>

namespace timberwall {

// The rib dialog's sections in cm: one decimal.
inline constexpr const char* kRibSizePattern = "0.0";

inline QFont dialogFont(double size = 8.25)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

inline platform::ValueBox2* numberBox(QWidget* parent, const QString& caption, const QString& unit, double lo,
                                      double hi, const QString& format, double captionWidth = 1800,
                                      double boxWidth = 900, double unitWidth = 500)
{
    auto* b = new platform::ValueBox2(parent);
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setMinvalue(lo);
    b->setMaxvalue(hi);
    if (!format.isEmpty())
        b->setPrec(format);
    b->setLabeltextwidth(captionWidth);
    b->setTextboxwidth(boxWidth);
    b->setDimlabelwidth(unit.isEmpty() ? 0 : unitWidth);
    return b;
}

inline QPushButton* dialogButton(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    b->setFont(dialogFont(9.75));
    return b;
}

// A Single as the boxes show it: its shortest decimal, not its binary tail
// (0.35f shows 0,35).
inline double singleValue(float v)
{
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = v;
    std::from_chars(buf, end, d);
    return d;
}

template <class F>
void guardedCall(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

} // namespace timberwall
