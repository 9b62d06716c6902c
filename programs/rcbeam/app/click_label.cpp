#include "programs/rcbeam/app/click_label.h"

#include <QMouseEvent>

namespace rcbeam {

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit Click();
}

} // namespace rcbeam
