#include "families/beam/app/table_frame.h"

namespace beams {

void TableFrame::hold(QWidget* table)
{
    table_ = table;
    fit();
}

void TableFrame::fit()
{
    if (table_ && table_->geometry() != rect())
        table_->setGeometry(rect());
}

void TableFrame::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fit();
}

} // namespace beams
