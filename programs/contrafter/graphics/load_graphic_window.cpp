#include "programs/contrafter/graphics/load_graphic_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/load_case_drawing.h"

#include "common/ui/guarded.h"
#include "families/roof/ui/roof_zoom.h"
#include "platform/core/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace contrafter {
namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QFont boldArial(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

} // namespace

LoadGraphicWindow::LoadGraphicWindow(const Model& m)
    : platform::Form(nullptr)
    , model_(m)
{
    setWindowTitle(QStringLiteral("  Lastgrafik"));
    platform::setTwipsSize(this, 8175, 8655);
    setFixedBorder(true);
    setControlBox(false);

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture2, 120, 120, 7695, 7695);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture1, 0, 0, 7695, 7695);
    Picture1->setMousePointer(platform::vbCrosshair);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(100);
    platform::setTwipsGeometry(VScroll1, 7800, 120, 255, 7695);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    HScroll1->setSingleStep(100);
    HScroll1->setPageStep(100);
    platform::setTwipsGeometry(HScroll1, 120, 7800, 7695, 255);
    for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll}) {
        connect(VScroll1, signal, this, [this] { Picture1->setTop(-VScroll1->Value()); });
        connect(HScroll1, signal, this, [this] { Picture1->setLeft(-HScroll1->Value()); });
    }

    Label1 = new QLabel(QStringLiteral("LF :"), this);
    Label1->setFont(boldArial(9.75));
    platform::setTwipsGeometry(Label1, 120, 8160, 495, 375);
    Combo1 = new platform::ComboBox(this);
    Combo1->setFont(boldArial(8.25));
    platform::setTwipsGeometry(Combo1, 600, 8160, 6255, 375);

    auto button = [this](const QString& tip, common::ToolPicture icon, double left) {
        auto* b = new QPushButton(this);
        b->setToolTip(tip);
        b->setIcon(common::toolPicture(icon));
        platform::setTwipsGeometry(b, left, 8160, 375, 375);
        return b;
    };
    ComZoomAus = button(QStringLiteral("Zoom ausschalten"), common::ToolPicture::ZoomReset, 7200);
    Command1 = button(QStringLiteral("Zurück zur Lasteingabe"), common::ToolPicture::Back, 7680);

    connect(Combo1, &platform::ComboBox::Click, this, [this] { guarded([this] { Combo1_Click(); }); });
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture1_Click(); }); });
    connect(ComZoomAus, &QPushButton::clicked, this, [this] { guarded([this] { ComZoomAus_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([this] { Command1_Click(); }); });
}

LoadGraphicWindow::~LoadGraphicWindow() = default;

platform::ZoomFrame& LoadGraphicWindow::zoomFrame()
{
    return roof::zoomFrameOf(zoom_, *Picture2, *Picture1, *HScroll1, *VScroll1, 6, false);
}

void LoadGraphicWindow::Form_Load()
{
    loading_ = true;
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    ZoomStep = 1;
    ZoomClickCount = 0;
    Combo1->Clear();
    for (int i = 1; i <= kLoadCaseCount; ++i)
        Combo1->AddItem(loadCaseTitle(i));
    Combo1->setListIndex(0);
    loading_ = false;
    SelectedLoadCase = 1;
    redraw();
}

void LoadGraphicWindow::Form_Resize()
{
    setTopmost(true);
}

void LoadGraphicWindow::redraw()
{
    DrawLoadCase(*Picture1, model_, SelectedLoadCase, ZoomStep);
}

void LoadGraphicWindow::Combo1_Click()
{
    if (loading_ || Combo1->ListIndex() < 0)
        return;
    SelectedLoadCase = Combo1->ListIndex() + 1;
    redraw();
}

void LoadGraphicWindow::Picture1_Click()
{
    double factor = ZoomStep;
    if (zoomFrame().step(ZoomClickCount, factor, true) != platform::ZoomFrame::Step::Zoomed)
        return;
    ZoomStep = 1.15;
    redraw();
}

void LoadGraphicWindow::ComZoomAus_Click()
{
    double factor = 1;
    zoomFrame().reset(ZoomClickCount, factor);
    ZoomClickCount = 0;
    ZoomStep = 1;
    redraw();
}

void LoadGraphicWindow::Command1_Click()
{
    if (!platform::shrinkWindow(*this, 2000, 2000))
        return;
    unload();
}

} // namespace contrafter
