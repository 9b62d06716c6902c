#include "programs/planeframe/app/load_graphic_window.h"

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

constexpr double ViewSize = 9975;

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double y, double h, double fontSize)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    QFont f = b->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(fontSize);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, 120, y, 10215, h);
    return b;
}

} // namespace

Form11::Form11(const Model& model)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , model_(model)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("  Lastgrafik"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    platform::setTwipsSize(this, 10485, 11685);
    setFixedBorder(true);

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 120, ViewSize, ViewSize);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, ViewSize, 9855);
    Picture1->setFontName(QStringLiteral("Arial"));
    Picture1->setFontSize(9.75);
    SetZoomPointer(*Picture1);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 10080, ViewSize, 255);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 10080, 120, 255, ViewSize);
    for (platform::ScrollBar* s : {HScroll1, VScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        s->setMax(32767);
    }
    ComZoomAus = button(this, QString(), QStringLiteral("Zoom ausschalten"), 10440, 375, 9.75);
    ComZoomAus->setObjectName(QStringLiteral("ComZoomAus"));
    ComZoomAus->setIcon(common::toolPicture(common::ToolPicture::ZoomReset));
    SetZoomPointer(*ComZoomAus);
    Command1 = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zur Lasteingabe"), 10920, 615, 8.25);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(BackPicture());
    SetZoomPointer(*Command1);

    zoom_ = MakeGraphicWindowZoom(*this, *Picture2, *Picture1, *HScroll1, *VScroll1);

    // What escapes a handler is shown and the window goes on.
    auto guarded = [this](void (Form11::*f)()) {
        return [this, f] { common::guarded([this, f] { (this->*f)(); }, applicationTitle()); };
    };
    connect(Picture1, &platform::PictureBox::Click, this, guarded(&Form11::Picture1_Click));
    connect(ComZoomAus, &QPushButton::clicked, this, guarded(&Form11::ComZoomAus_Click));
    connect(Command1, &QPushButton::clicked, this, guarded(&Form11::Command1_Click));
}

Form11::~Form11() = default;

void Form11::Form_Load()
{
    // Centred over the owner's window, frame included.
    centerOver(opener());
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    LoadGraphicZoom = 1;
    ZoomClickCount = 0;
    setWindowTitle(QStringLiteral("  Lastgrafik für Lastfall Nummer ") + QString::number(model_.CurrentLoadCase));
    DrawLoadGraphic();
}

void Form11::DrawLoadGraphic()
{
    frame_ = planeframe::DrawLoadGraphic(*Picture1, model_, model_.CurrentLoadCase, LoadGraphicZoom, LoadGraphicStyle());
}

void Form11::Picture1_Click()
{
    if (zoom_->step(ZoomClickCount, LoadGraphicZoom, true) == platform::ZoomFrame::Step::Zoomed)
        DrawLoadGraphic();
}

void Form11::ComZoomAus_Click()
{
    zoom_->reset(ZoomClickCount, LoadGraphicZoom);
    DrawLoadGraphic();
}

void Form11::Command1_Click()
{
    if (platform::shrinkWindow(*this, 2000, 2000))
        unload();
}

} // namespace planeframe
