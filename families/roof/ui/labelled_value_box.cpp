#include "families/roof/ui/labelled_value_box.h"

#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>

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

platform::ValueBox2* makeBox(QWidget* parent, const QString& name, const BoxSpec& s, double l, double t,
                             double labelWidth, double unitWidth, double boxWidth)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(QString::fromUtf8(s.label));
    b->setDimension(QString::fromUtf8(s.unit));
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(boxWidth);
    b->setDimlabelwidth(unitWidth);
    b->setMinvalue(s.min);
    b->setMaxvalue(s.max);
    if (*s.prec)
        b->setPrec(QString::fromLatin1(s.prec));
    if (s.length)
        b->setMaxlength(s.length);
    platform::setTwipsGeometry(b, l, t, labelWidth + boxWidth + unitWidth, 285);
    return b;
}

QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    f->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
    return f;
}

} // namespace roof
