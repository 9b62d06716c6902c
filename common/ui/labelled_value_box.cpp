#include "common/ui/labelled_value_box.h"

#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

namespace roof {

platform::ValueBox2* labelledValueBox(QWidget* parent, const QString& caption, const QString& unit, double min,
                                      double max, const char* prec, double left, double top, const BoxWidths& w)
{
    auto* b = new platform::ValueBox2(parent);
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setLabeltextwidth(w.label);
    b->setTextboxwidth(w.field);
    b->setDimlabelwidth(w.unit);
    platform::setTwipsGeometry(b, left, top, w.total, 330);
    return b;
}

} // namespace roof
