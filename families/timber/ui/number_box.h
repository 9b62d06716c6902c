#pragma once

#include "platform/ui/value_box.h"

#include <QString>

namespace timber {

// A number box of the panel dialogs: caption, unit, limits and format, with
// the widths of caption, box and unit in twips.
inline platform::ValueBox2* numberBox(QWidget* parent, const QString& caption, const QString& unit, double lo, double hi,
                                      const QString& format, double captionWidth, double boxWidth, double unitWidth)
{
    auto* b = new platform::ValueBox2(parent);
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setMinvalue(lo);
    b->setMaxvalue(hi);
    b->setPrec(format);
    b->setLabeltextwidth(captionWidth);
    b->setTextboxwidth(boxWidth);
    b->setDimlabelwidth(unitWidth);
    return b;
}

} // namespace timber
