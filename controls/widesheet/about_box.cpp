#include "controls/widesheet/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace widesheet {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("widesheetlib 1.0\nTabellensteuerelement WideSheet und Bildschaltfläche WideSheetButton"), this));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

} // namespace widesheet
