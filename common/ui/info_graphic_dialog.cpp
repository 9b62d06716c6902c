#include "common/ui/info_graphic_dialog.h"

#include "common/ui/tool_pictures.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace common {

InfoGraphicDialog::InfoGraphicDialog(Variant variant, const QList<QImage>& pictures)
    : variant_(variant)
{
    setWindowTitle(QStringLiteral("  Infografik"));
    setShowInTaskbar(false);
    setFixedBorder(true);
    const bool two = variant == TwoPictures;
    const double width = two ? 14550 : 8445;
    const double height = two ? 10305 : 10605;
    platform::setTwipsSize(this, width, height);
    const int count = two ? 2 : 1;
    const double buttonHeight = 600;
    const double pictureHeight = height - buttonHeight - 240;
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(this);
        label->setScaledContents(true);
        label->setFrameShape(QFrame::Box);
        platform::setTwipsGeometry(label, i * width / count, 0, width / count, pictureHeight);
        if (i < pictures.size())
            label->setPixmap(QPixmap::fromImage(pictures[i]));
        Picture.append(label);
    }
    if (two) {
        ComEnde = new QPushButton(this);
        ComEnde->setIcon(toolPicture(ToolPicture::Finish));
        ComEnde->setToolTip(QStringLiteral("Eingaben beenden"));
    } else {
        ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
        ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    }
    platform::setTwipsGeometry(ComEnde, 60, pictureHeight + 120, width - 120, buttonHeight);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
    setDeleteOnUnload(true);
}

void InfoGraphicDialog::ComEnde_Click()
{
    unload();
}

void InfoGraphicDialog::Form_Resize()
{
    setTopmost(true);
}

InfoGraphicDialog* showInfoGraphicDialog(QWidget* opener, InfoGraphicDialog::Variant variant,
                                         const QList<QImage>& pictures)
{
    auto* d = new InfoGraphicDialog(variant, pictures);
    d->centerOnScreen();
    d->showModeless(opener);
    return d;
}

} // namespace common
