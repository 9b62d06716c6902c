#include "programs/padfooting/graphics/check_windows.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/graphics/footing_drawing.h"

#include "common/ui/guarded.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QPushButton>
#include <QStyle>

namespace padfooting {

namespace {

platform::PictureBox* drawingBox(QWidget* parent)
{
    auto* b = new platform::PictureBox(parent);
    b->setObjectName(QStringLiteral("Picture1"));
    b->setBackColor(platform::RGB(255, 255, 255));
    b->Move(120, 120, DrawingBoxWidthTwips, DrawingBoxHeightTwips);
    b->setAutoRedraw(true);
    return b;
}

QPushButton* exitButton(QWidget* parent, double top)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("ComEnde"));
    b->setIcon(common::toolPicture(common::ToolPicture::Finish));
    b->setToolTip(QStringLiteral("Eingaben beenden"));
    b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    b->setCursor(Qt::PointingHandCursor);
    platform::setTwipsGeometry(b, 120, top, DrawingBoxWidthTwips, 375);
    return b;
}

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

} // namespace

Form16::Form16(const Model& model, const DesignResults& design)
    : model_(model)
    , design_(design)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("  Grafische Kontrolle"));
    setDeleteOnUnload(true);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 12075, 8910);
    setFixedBorder(true);
    Picture1 = drawingBox(this);
    ComEnde = exitButton(this, 8400);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form16::Form_Load()
{
    centerOnScreen();
    Zeichnen111();
}

void Form16::Form_Resize()
{
    setTopmost(true);
}

void Form16::Zeichnen111()
{
    Picture1->setPicture(QImage());
    if (padfooting::Zeichnen111(*Picture1, model_, punchingFigure(design_.punching)))
        Picture1->setMousePointer(platform::vbCustom);
}

void Form16::ComEnde_Click()
{
    if (QWidget* main = opener())
        main->setEnabled(true);
    if (platform::shrinkWindow(*this, 600, 1000))
        unload();
}

Form13::Form13(const Model& model, int mode)
    : model_(model)
    , mode_(mode)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("  Kontrollgrafik Zusatzlasten"));
    setDeleteOnUnload(true);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 12090, 8880);
    setFixedBorder(true);
    Picture1 = drawingBox(this);
    Picture1->setFontName(QStringLiteral("MS Sans Serif"));
    Picture1->setFontSize(8.25);
    Picture1->setFontBold(true);
    ComEnde = exitButton(this, 8355);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form13::Form_Load()
{
    centerOnScreen();
    if (mode_ == 1)
        ZeichneLast1();
    else if (mode_ == 2)
        ZeichneLast2();
}

void Form13::ZeichneLast1()
{
    Picture1->setPicture(QImage());
    padfooting::ZeichneLast1(*Picture1, model_);
}

void Form13::ZeichneLast2()
{
    Picture1->setPicture(QImage());
    padfooting::ZeichneLast2(*Picture1, model_);
}

void Form13::ComEnde_Click()
{
    // The load dialog comes back before the graphic shrinks away.
    if (QWidget* o = opener())
        o->show();
    if (platform::shrinkWindow(*this, 600, 1000))
        unload();
}

} // namespace padfooting
