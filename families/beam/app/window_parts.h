#pragma once

#include "families/beam/app/dialog_parts.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QString>

namespace beams {

// The controls of the beam programs' main windows, placed in twips.

inline QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

inline platform::CheckBox* check(QWidget* parent, const QString& caption, double l, double t, double w)
{
    auto* c = new platform::CheckBox(caption, parent);
    platform::setTwipsGeometry(c, l, t, w, 285);
    return c;
}

inline platform::OptionButton* option(QWidget* parent, QButtonGroup* group, const QString& caption, double l, double t,
                                      double w)
{
    auto* o = new platform::OptionButton(caption, parent);
    platform::setTwipsGeometry(o, l, t, w, 285);
    group->addButton(o);
    return o;
}

// A value box 900 twips wide after its label, with its unit when there is one.
inline platform::ValueBox2* valueBox(QWidget* parent, const QString& name, const QString& label, const QString& unit,
                                     double l, double t, double min, double max, const char* prec, int length,
                                     double labelWidth, double unitWidth = 600)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(900);
    b->setDimlabelwidth(unit.isEmpty() ? 0 : unitWidth);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(length);
    platform::setTwipsGeometry(b, l, t, labelWidth + 900 + (unit.isEmpty() ? 0 : unitWidth), 300);
    return b;
}

} // namespace beams
