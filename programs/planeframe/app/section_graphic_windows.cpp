#include "programs/planeframe/app/section_graphic_windows.h"

#include "programs/planeframe/app/graphic_window_zoom.h"

#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"
#include "platform/ui/zoom_frame.h"

#include <QPushButton>

namespace planeframe {

namespace {

constexpr double ViewWidth = 15015, ViewHeight = 9015;

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double x, double y, double w, double h,
                    double fontSize)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    QFont f = b->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(fontSize);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, x, y, w, h);
    return b;
}

} // namespace

SystemGraphicWindow::SystemGraphicWindow(const Model& model, const ProfileTable& profiles, SystemGraphicKind kind)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , model_(model)
    , profiles_(profiles)
    , kind_(kind)
{
    const bool dims = kind == SystemGraphicKind::SectionDimensions;
    setObjectName(dims ? QStringLiteral("Form30") : QStringLiteral("Form31"));
    setWindowTitle(dims ? QStringLiteral("  Grafik System mit Querschnittsabmessungen")
                        : QStringLiteral("  Systemgrafik mit Querschnittsnummern"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, dims ? 15465 : 15510, 10710);
    setFixedBorder(true);

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 120, ViewWidth, ViewHeight);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, ViewWidth, ViewHeight);
    Picture1->setFontName(QStringLiteral("Arial"));
    Picture1->setFontSize(9.75);
    SetZoomPointer(*Picture1);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 15120, 120, 255, ViewHeight);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 9120, ViewWidth, 255);
    for (platform::ScrollBar* s : {VScroll1, HScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        // Nothing to scroll until the first zoom step.
        s->setMax(0);
    }
    ComZoomAus = button(this, QString(), QStringLiteral("Zoom ausschalten"), 120, 9480, 15255, 375, 9.75);
    ComZoomAus->setObjectName(QStringLiteral("ComZoomAus"));
    ComZoomAus->setIcon(common::toolPicture(common::ToolPicture::ZoomReset));
    SetZoomPointer(*ComZoomAus);
    Command1 = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zur Lasteingabe"), 120, 9960, 15255, 615, 8.25);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(BackPicture());
    SetZoomPointer(*Command1);

    zoom_ = MakeGraphicWindowZoom(*this, *Picture2, *Picture1, *HScroll1, *VScroll1);

    // What escapes a handler is shown and the window goes on.
    auto guarded = [this](void (SystemGraphicWindow::*f)()) {
        return [this, f] { common::guarded([this, f] { (this->*f)(); }, applicationTitle()); };
    };
    connect(Picture1, &platform::PictureBox::Click, this, guarded(&SystemGraphicWindow::Picture1_Click));
    connect(ComZoomAus, &QPushButton::clicked, this, guarded(&SystemGraphicWindow::ComZoomAus_Click));
    connect(Command1, &QPushButton::clicked, this, guarded(&SystemGraphicWindow::Command1_Click));
}

SystemGraphicWindow::~SystemGraphicWindow() = default;

void SystemGraphicWindow::Form_Load()
{
    centerOnScreen();
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    SystemGraphicZoom = 1;
    SystemGraphicZoomSteps = 0;
    LastSystem();
}

void SystemGraphicWindow::LastSystem()
{
    frame_ = planeframe::LastSystem(*Picture1, model_, profiles_, kind_, SystemGraphicZoom, Picture2->Width(),
                                    Picture2->Height());
}

void SystemGraphicWindow::Picture1_Click()
{
    if (zoom_->step(SystemGraphicZoomSteps, SystemGraphicZoom, true) == platform::ZoomFrame::Step::Zoomed)
        LastSystem();
}

void SystemGraphicWindow::ComZoomAus_Click()
{
    // The scroll bars are not touched.
    zoom_->reset(SystemGraphicZoomSteps, SystemGraphicZoom);
    LastSystem();
}

void SystemGraphicWindow::Command1_Click()
{
    if (platform::shrinkWindow(*this, 2000, 2000))
        unload();
}

SectionDimensionGraphicWindow::SectionDimensionGraphicWindow(const Model& model, const ProfileTable& profiles)
    : SystemGraphicWindow(model, profiles, SystemGraphicKind::SectionDimensions)
{
}

SectionNumberGraphicWindow::SectionNumberGraphicWindow(const Model& model, const ProfileTable& profiles)
    : SystemGraphicWindow(model, profiles, SystemGraphicKind::SectionNumbers)
{
}

} // namespace planeframe
