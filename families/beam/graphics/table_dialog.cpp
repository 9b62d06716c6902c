#include "families/beam/graphics/table_dialog.h"

#include "families/beam/app/dialog_parts.h"

#include <QPushButton>

namespace beams {

TableDialog::TableDialog(QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , opener_(opener)
{
}

void TableDialog::finishFrame(QPushButton* back)
{
    Command1[0] = back;
    connect(back, &QPushButton::clicked, this, [this] { guard([&] { unload(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
}

void TableDialog::openerWaits()
{
    if (opener_)
        opener_->setEnabled(false);
}

void TableDialog::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void TableDialog::Form_Resize()
{
    setTopmost(true);
}

} // namespace beams
