#include "programs/timberdiaphragm/graphics/result_graphics_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/timberdiaphragm/graphics/result_diagrams.h"

#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"
#include "platform/ui/zoom_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace timberdiaphragm {

namespace {

constexpr double Growth = 1.15;
constexpr int MaxZoomSteps = 6;

platform::ZoomRule zoomRule()
{
    platform::ZoomRule rule;
    rule.growth = Growth;
    rule.factorAfter = [](int) { return Growth; };
    rule.maxSteps = MaxZoomSteps;
    rule.exactSize = true;
    return rule;
}

QFont boldArial(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

QPushButton* iconButton(QWidget* parent, common::ToolPicture icon, const QString& tip, int left, int top, int width)
{
    auto* b = new QPushButton(parent);
    b->setIcon(common::toolPicture(icon));
    b->setToolTip(tip);
    // The picture buttons show a pointer of their own over them.
    b->setCursor(Qt::PointingHandCursor);
    platform::setTwipsGeometry(b, left, top, width, 375);
    return b;
}

void scrollBars(platform::ScrollBar* h, platform::ScrollBar* v)
{
    for (platform::ScrollBar* s : {h, v}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        s->setMaximum(32767);
    }
}

// The window's frame and its drawing: Picture1 (white, Arial, the crosshair)
// inside Picture2 at (120, 120), drawingWidth × 7695 twips.
void setUpDrawingWindow(platform::Form& f, const QString& caption, double width, double height, double drawingWidth,
                        platform::PictureBox*& outer, platform::PictureBox*& inner)
{
    f.setWindowTitle(caption);
    f.setControlBox(false);
    f.setShowInTaskbar(false);
    platform::setTwipsSize(&f, width, height);
    f.setFixedBorder(true);
    outer = new platform::PictureBox(&f);
    outer->Move(120, 120, drawingWidth, 7695);
    outer->setBackColor(platform::RGB(255, 255, 255));
    inner = new platform::PictureBox(outer);
    inner->setObjectName(QStringLiteral("Picture1"));
    inner->Move(0, 0, drawingWidth, 7695);
    inner->setBackColor(platform::RGB(255, 255, 255));
    inner->setFontName(QStringLiteral("Arial"));
    inner->setMousePointer(platform::vbCrosshair);
}

} // namespace

// --- Form19 -------------------------------------------------------------------

Form19::Form19(const Model& m, DistributionResults& results) : model_(m), results_(results)
{
    setUpDrawingWindow(*this, QStringLiteral("  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)"), 11910,
                       8670, 11415, Picture2, Picture1);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 7800, 11415, 255);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 11520, 120, 255, 7695);
    scrollBars(HScroll1, VScroll1);
    Combo1 = new platform::ComboBox(this);
    Combo1->setFont(boldArial(9));
    platform::setTwipsGeometry(Combo1, 120, 8240, 6495, 345);
    auto* label = new QLabel(QStringLiteral("Grafik für :"), this);
    label->setFont(boldArial(9));
    platform::setTwipsGeometry(label, 6720, 8280, 975, 255);
    Combo2 = new platform::ComboBox(this);
    Combo2->setFont(boldArial(9));
    platform::setTwipsGeometry(Combo2, 7680, 8240, 855, 345);
    // The quantity box takes typed text, but only a choice from its list
    // draws.
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setCompleter(nullptr);
    Combo2->setEditText(QStringLiteral("Combo2"));
    ComZoomAus = iconButton(this, common::ToolPicture::ZoomReset, QStringLiteral("Zoom ausschalten"), 9960, 8200, 735);
    Command1 = iconButton(this, common::ToolPicture::Back, QStringLiteral("Zurück zur Lasteingabe"), 10800, 8200, 735);
    zoomFrame_ = std::make_unique<platform::ZoomFrame>(*Picture2, *Picture1, *HScroll1, *VScroll1, zoomRule());

    auto guarded = [](std::function<void()> f) { return [f] { common::guarded(f, QStringLiteral("Fehler")); }; };
    connect(Combo1, &platform::ComboBox::Click, this, guarded([this] { Combo1_Click(); }));
    connect(Combo2, &platform::ComboBox::Click, this, guarded([this] { Combo2_Click(); }));
    connect(Picture1, &platform::PictureBox::Click, this, guarded([this] { Picture1_Click(); }));
    connect(ComZoomAus, &QPushButton::clicked, this, guarded([this] { ComZoomAus_Click(); }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
    // Each bar moves its own edge of the drawing: a zoom step or zoom off
    // puts the drawing back at the frame's corner and leaves the bars' values.
    auto scrollLeft = [this] { Picture1->setLeft(-HScroll1->Value()); };
    auto scrollTop = [this] { Picture1->setTop(-VScroll1->Value()); };
    connect(HScroll1, &platform::ScrollBar::Change, this, scrollLeft);
    connect(HScroll1, &platform::ScrollBar::Scroll, this, scrollLeft);
    connect(VScroll1, &platform::ScrollBar::Change, this, scrollTop);
    connect(VScroll1, &platform::ScrollBar::Scroll, this, scrollTop);
}

Form19::~Form19() = default;

void Form19::Form_Load()
{
    centerOver(opener());
    GraphicDirection = 1;
    GraphicMode = GraphicMoment;
    zoomFrame_->reset(zoom.ZoomSteps, zoom.ZoomFactor);
    LabelScale = 1;
    Combo1->Clear();
    Combo1->AddItem(QStringLiteral("x"));
    Combo1->AddItem(QStringLiteral("y"));
    Combo1->setListIndex(0);
    Combo2->Clear();
    for (const char* q : {"M", "V", "N", "w"})
        Combo2->AddItem(QString::fromLatin1(q));
    Combo2->setListIndex(0);
    redraw();
}

void Form19::Combo1_Click()
{
    GraphicDirection = std::int16_t(Combo1->ListIndex() + 1);
    const std::int16_t d = GraphicDirection == 1 ? DirectionX : DirectionY;
    // The whole chain of the direction, whatever its wall lines: an
    // unstable frame is not evaluated, its lines stay at zero and the
    // picture shows the model alone.
    DimensionLoadArrays(results_.frame(d).loads);
    if (RunFrameModelSequence(model_, d, results_) == FrameSolveStatus::Unstable)
        platform::MsgBox(kUnstableSystemMessage, platform::vbOKOnly | platform::vbExclamation);
    redraw();
}

void Form19::Combo2_Click()
{
    GraphicMode = Combo2->ListIndex() + 1;
    redraw();
}

void Form19::redraw()
{
    if (GraphicMode < GraphicMoment || GraphicMode > GraphicDeflection)
        return;
    if (zoom.ZoomFactor == 0)
        zoom.ZoomFactor = 1;
    if (LabelScale == 0)
        LabelScale = 1;
    LabelScale *= zoom.ZoomFactor;
    const FrameDirection& fd = shownFrame();
    const double labels = LabelScale;
    switch (GraphicMode) {
    case GraphicMoment:
        DiagramMaxima[1] = DrawForceDiagram(*Picture1, fd.model, fd.solution, GraphicMoment, zoom.ZoomFactor, labels);
        break;
    case GraphicShear:
        DiagramMaxima[2] = DrawForceDiagram(*Picture1, fd.model, fd.solution, GraphicShear, zoom.ZoomFactor, labels);
        break;
    case GraphicNormalForce:
        DiagramMaxima[4] =
            DrawForceDiagram(*Picture1, fd.model, fd.solution, GraphicNormalForce, zoom.ZoomFactor, labels);
        break;
    case GraphicDeflection:
        DiagramMaxima[3] = DrawDeformationGraphic(*Picture1, fd.model, fd.solution, zoom.ZoomFactor, labels);
        break;
    default:
        break;
    }
}

void Form19::Picture1_Click()
{
    if (zoomFrame_->step(zoom.ZoomSteps, zoom.ZoomFactor, true) == platform::ZoomFrame::Step::Zoomed)
        redraw();
}

void Form19::ComZoomAus_Click()
{
    zoomFrame_->reset(zoom.ZoomSteps, zoom.ZoomFactor);
    LabelScale = 0;
    redraw();
}

void Form19::Command1_Click()
{
    // A second click while the window shrinks closes it again from the size
    // it has reached; unload() keeps that to one unload, and the shrink whose
    // window has gone returns false.
    if (platform::shrinkWindow(*this, 2000, 2000))
        unload();
}

// --- Form111 ------------------------------------------------------------------

Form111::Form111(const Model& m, DistributionResults& results) : model_(m), results_(results)
{
    setUpDrawingWindow(*this, QStringLiteral("  Lastgrafik"), 8190, 10245, 7695, Picture2, Picture1);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 7800, 120, 255, 7695);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 7800, 7695, 255);
    scrollBars(HScroll1, VScroll1);
    Combo1 = new platform::ComboBox(this);
    Combo1->setFont(boldArial(8.25));
    platform::setTwipsGeometry(Combo1, 600, 8160, 6255, 330);
    ComZoomAus = iconButton(this, common::ToolPicture::ZoomReset, QStringLiteral("Zoom ausschalten"), 7200, 8160, 375);
    Command1 = iconButton(this, common::ToolPicture::Back, QStringLiteral("Zurück zur Lasteingabe"), 7680, 8160, 375);
    Text1 = new QLineEdit(this);
    platform::setTwipsGeometry(Text1, 600, 8640, 975, 285);
    Text2 = new QLineEdit(this);
    platform::setTwipsGeometry(Text2, 1680, 8640, 975, 285);
    List1 = new platform::ListBox(this);
    platform::setTwipsGeometry(List1, 3120, 8640, 1095, 1425);
    List2 = new platform::ListBox(this);
    platform::setTwipsGeometry(List2, 4320, 8640, 1095, 1425);
    zoomFrame_ = std::make_unique<platform::ZoomFrame>(*Picture2, *Picture1, *HScroll1, *VScroll1, zoomRule());

    auto guarded = [](std::function<void()> f) { return [f] { common::guarded(f, QStringLiteral("Fehler")); }; };
    connect(Combo1, &platform::ComboBox::Click, this, guarded([this] { Combo1_Click(); }));
    connect(Picture1, &platform::PictureBox::Click, this, guarded([this] { Picture1_Click(); }));
    connect(ComZoomAus, &QPushButton::clicked, this, guarded([this] { ComZoomAus_Click(); }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
    // Each bar moves its own edge of the drawing: a zoom step puts the
    // drawing back at the frame's corner and leaves the bars' values.
    auto scrollLeft = [this] { Picture1->setLeft(-HScroll1->Value()); };
    auto scrollTop = [this] { Picture1->setTop(-VScroll1->Value()); };
    connect(HScroll1, &platform::ScrollBar::Change, this, scrollLeft);
    connect(HScroll1, &platform::ScrollBar::Scroll, this, scrollLeft);
    connect(VScroll1, &platform::ScrollBar::Change, this, scrollTop);
    connect(VScroll1, &platform::ScrollBar::Scroll, this, scrollTop);
}

Form111::~Form111() = default;

void Form111::Form_Load()
{
    centerOver(opener());
    zoomFrame_->reset(zoom.ZoomSteps, zoom.ZoomFactor);
    Combo1->Clear();
    Combo1->AddItem(QStringLiteral("x"));
    Combo1->AddItem(QStringLiteral("y"));
    Combo1->setListIndex(0);
}

void Form111::Combo1_Click()
{
    GraphicDirection = std::int16_t(Combo1->ListIndex() + 1);
    FrameDirection& fd = results_.frame(GraphicDirection == 1 ? DirectionX : DirectionY);
    BuildFrameModel(model_, GraphicDirection, fd.model);
    BuildFrameLoads(model_, GraphicDirection, fd.model, fd.loads);
    DrawFrameLoadGraphic();
}

void Form111::DrawFrameLoadGraphic()
{
    const FrameModel& f = frame();
    Text1->setText(QString::number(f.NodeCount));
    Text2->setText(QString::number(f.MemberCount));
    List1->clear();
    List2->clear();
    for (int n = 1; n <= f.NodeCount; ++n) {
        if (f.NodeX.inRange(n))
            List1->AddItem(platform::plainNumber(f.NodeX(n)));
        if (f.NodeZ.inRange(n))
            List2->AddItem(platform::plainNumber(f.NodeZ(n)));
    }
    DrawingScale = timberdiaphragm::DrawFrameLoadGraphic(*Picture1, f, loads(), zoom.ZoomFactor);
}

void Form111::Picture1_Click()
{
    if (zoomFrame_->step(zoom.ZoomSteps, zoom.ZoomFactor, true) == platform::ZoomFrame::Step::Zoomed)
        DrawFrameLoadGraphic();
}

void Form111::ComZoomAus_Click()
{
    zoomFrame_->reset(zoom.ZoomSteps, zoom.ZoomFactor);
    DrawFrameLoadGraphic();
}

void Form111::Command1_Click()
{
    unload();
}

Form19* openResultGraphics(QWidget* owner, const Model& m, DistributionResults& results)
{
    auto* f = new Form19(m, results);
    f->setDeleteOnUnload(true);
    f->showModeless(owner);
    return f;
}

Form111* openFrameLoadGraphic(QWidget* owner, const Model& m, DistributionResults& results)
{
    auto* f = new Form111(m, results);
    f->setDeleteOnUnload(true);
    f->showModeless(owner);
    return f;
}

} // namespace timberdiaphragm
