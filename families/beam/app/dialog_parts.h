#pragma once

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <utility>

namespace beams {

// What an event handler of a beam dialog lets escape ends in " Fehler".
template <class F>
void guard(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// A button with its tool tip, placed in twips.
inline QPushButton* button(QWidget* parent, const QString& text, const QString& tip, double l, double t, double w,
                           double h = 400)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

// A label placed in twips.
inline QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h = 255)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, h);
    return x;
}

// Whether w is outer or lies inside it (within one window).
inline bool within(const QWidget* outer, const QWidget* w)
{
    return w && outer && (w == outer || outer->isAncestorOf(w));
}

} // namespace beams
