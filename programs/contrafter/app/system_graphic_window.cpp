#include "programs/contrafter/app/system_graphic_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/additional_load_drawing.h"

#include "common/ui/guarded.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QPushButton>
#include <QStyle>

namespace contrafter {

SystemLoadGraphicWindow::SystemLoadGraphicWindow(const Model& m, int graphic, int showValues, double fontZoom,
    platform::ColorValue background)
    : m_(m)
    , graphic_(graphic)
    , showValues_(showValues)
    , fontZoom_(fontZoom)
{
    setWindowTitle(graphic == 2 ? QStringLiteral("  grafische Darstellung von System und Zusatzlasten")
                                : QStringLiteral(" grafische Darstellung von System und Grundlasten"));
    platform::setTwipsSize(this, 15270, graphic == 2 ? 11070 : 11055);
    setFixedBorder(true);
    setControlBox(false);
    setMovable(graphic != 2);
    centerOnScreen();
    Picture1 = new platform::PictureBox(this);
    // Move sizes the picture's image at once, so the load can draw into it.
    Picture1->Move(120, 120, 15015, 10335);
    Picture1->setBackColor(background);
    Picture1->setFontName(QStringLiteral("MS Sans Serif"));
    Picture1->setFontSize(8.25);
    Picture1->setFontBold(true);
    ComEnde = new QPushButton(this);
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Finish));
    ComEnde->setToolTip(QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 120, 10560, 15015, 375);
    connect(ComEnde, &QPushButton::clicked, this,
        [this] { common::guarded([this] { ComEnde_Click(); }, QStringLiteral(" Fehler")); });
}

void SystemLoadGraphicWindow::Form_Load()
{
    Zeichnen111();
}

void SystemLoadGraphicWindow::Form_Resize()
{
    setTopmost(true);
}

void SystemLoadGraphicWindow::Zeichnen111()
{
    if (graphic_ == 2)
        Form14Zeichnen111(*Picture1, m_, showValues_, fontZoom_);
    else
        Form16Zeichnen111(*Picture1, m_, showValues_);
}

void SystemLoadGraphicWindow::ComEnde_Click()
{
    // The main window takes input again while this one shrinks away.
    if (QWidget* o = opener())
        o->setEnabled(true);
    if (!platform::shrinkWindow(*this, 600, 1000))
        return;
    unload();
}

} // namespace contrafter
