#include "programs/planeframe/graphics/design_result_window.h"

#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/messages.h"

#include "common/ui/guarded.h"
#include "common/ui/save_picture.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/zoom_frame.h"

#include <QFont>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr double FrameWidth = 15015, FrameHeight = 10095;

// Index of ComGrafik -> diagram kind.
constexpr int ButtonKinds[DesignDiagramKinds] = {1, 2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};

struct ButtonLook {
    int index;
    double x;
    const char* tip;
};

// Left to right.
constexpr ButtonLook Buttons[DesignDiagramKinds] = {
    {0, 120, "Längsbewehrung As"},
    {1, 720, "Querkraftbewehrung asq"},
    {2, 1440, "Längsspannungen Sigma oben"},
    {6, 2040, "Längsspannungen Sigma unten"},
    {4, 2640, "Schubspannungen Tau"},
    {3, 3240, "Vergleichsspannung Sigma,V"},
    {5, 3960, "Ausnutzung Längsspannungen"},
    {12, 4560, "Ausnutzung Schubspannungen"},
    {7, 5160, "Ausnutzung Vergleichsspannung"},
    {14, 5880, "Ausnutzung e-p Längskraft"},
    {9, 6480, "Ausnutzung e-p Biegung"},
    {8, 7080, "Ausnutzung e-p Querkraft"},
    {10, 7680, "Ausnutzung e-p Interaktion N/M/Q"},
    {15, 8400, "Ausnutzung b/t Steg"},
    {16, 9000, "Ausnutzung b/t Flansch"},
    {13, 9720, "Ausnutzung Knicken / Stabilität"},
    {11, 10320, "maximale Ausnutzung"},
};

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double x, double y, double w, double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    QFont f = b->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, x, y, w, h);
    return b;
}

} // namespace

Int16 Form38::DiagramKind = 0;
DesignDiagramView Form38::View;

int DiagramKindOfButton(int index)
{
    return index >= 0 && index < DesignDiagramKinds ? ButtonKinds[index] : -1;
}

int ButtonOfDiagramKind(int kind)
{
    for (int i = 0; i < DesignDiagramKinds; ++i)
        if (ButtonKinds[i] == kind)
            return i;
    return -1;
}

Form38::Form38(const Model& model, const DesignState& design, Links links)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , CmDialog1(this)
    , model_(model)
    , design_(design)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("  Ergebnisausgabe für Bemessung"));
    setDeleteOnUnload(true);
    // No control box; its task-bar entry stays.
    setControlBox(false);
    platform::setTwipsSize(this, 15450, 11115);
    setFixedBorder(true);

    for (const ButtonLook& b : Buttons) {
        QPushButton* c = button(this, QString(), QString::fromUtf8(b.tip), b.x, 40, 495, 495);
        c->setIcon(DesignDiagramPicture(DiagramKindOfButton(b.index)));
        c->setIconSize(QSize(24, 24));
        c->setObjectName(QStringLiteral("ComGrafik%1").arg(b.index));
        ComGrafik[std::size_t(b.index)] = c;
    }
    Check1 = new platform::CheckBox(QStringLiteral(" Werte anzeigen"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    QFont cf = Check1->font();
    cf.setFamily(QStringLiteral("Arial"));
    cf.setPointSizeF(8.25);
    cf.setBold(true);
    Check1->setFont(cf);
    platform::setTwipsGeometry(Check1, 11040, 120, 1215, 375);
    ComWerte = button(this, QString(), QStringLiteral("Numerische Werte"), 12240, 40, 495, 495);
    ComWerte->setIcon(common::toolPicture(common::ToolPicture::Results));
    ComZoomAus = button(this, QString(), QStringLiteral("Zoom ausschalten"), 12960, 40, 495, 495);
    ComZoomAus->setIcon(common::toolPicture(common::ToolPicture::ZoomReset));
    ComScreenshot = button(this, QString(), QStringLiteral("Screenshot sichern"), 13680, 40, 495, 495);
    ComScreenshot->setIcon(common::toolPicture(common::ToolPicture::SaveGraphic));
    ComDruck = button(this, QString(), QStringLiteral("Bemessungsergebnisse / Grafiken drucken"), 14280, 40, 495, 495);
    ComDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    ComAbbruch = button(this, QString(), QStringLiteral("Zurück"), 14880, 40, 495, 495);
    ComAbbruch->setIcon(BackPicture());
    ComWerte->setObjectName(QStringLiteral("ComWerte"));
    ComZoomAus->setObjectName(QStringLiteral("ComZoomAus"));
    ComScreenshot->setObjectName(QStringLiteral("ComScreenshot"));
    ComDruck->setObjectName(QStringLiteral("ComDruck"));
    ComAbbruch->setObjectName(QStringLiteral("ComAbbruch"));

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 600, FrameWidth, FrameHeight);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(0, 0, FrameWidth, FrameHeight);
    Picture1->setFontName(QStringLiteral("Arial"));
    SetZoomPointer(*Picture1);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    platform::setTwipsGeometry(VScroll1, 15120, 600, 255, FrameHeight);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    platform::setTwipsGeometry(HScroll1, 120, 10680, FrameWidth, 255);
    for (platform::ScrollBar* s : {VScroll1, HScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
    }

    // The window's own pointer on every button, as on the drawing.
    for (QPushButton* b : findChildren<QPushButton*>())
        SetZoomPointer(*b);

    platform::ZoomRule rule;
    rule.growth = 1.2;
    rule.factorAfter = [](int) { return 1.2; };
    rule.maxSteps = 6;
    rule.limitMessage = [] { ShowMessage(2); };
    zoom_ = std::make_unique<platform::ZoomFrame>(*Picture2, *Picture1, *HScroll1, *VScroll1, rule);

    // What escapes a handler is shown and the window goes on.
    auto guarded = [this](std::function<void()> f) { return [this, f] { common::guarded(f, applicationTitle()); }; };
    for (int i = 0; i < DesignDiagramKinds; ++i)
        connect(ComGrafik[std::size_t(i)], &QPushButton::clicked, this, guarded([this, i] { ComGrafik_Click(i); }));
    connect(Check1, &platform::CheckBox::Click, this, guarded([this] { Check1_Click(); }));
    connect(Picture1, &platform::PictureBox::Click, this, guarded([this] { Picture1_Click(); }));
    connect(ComZoomAus, &QPushButton::clicked, this, guarded([this] { ComZoomAus_Click(); }));
    connect(ComScreenshot, &QPushButton::clicked, this, guarded([this] { ComScreenshot_Click(); }));
    connect(ComAbbruch, &QPushButton::clicked, this, guarded([this] { ComAbbruch_Click(); }));
    connect(ComWerte, &QPushButton::clicked, this, guarded([this] {
                if (links_.showLists)
                    links_.showLists(*this);
            }));
    connect(ComDruck, &QPushButton::clicked, this, guarded([this] {
                if (links_.showPrintout)
                    links_.showPrintout(*this);
            }));
    auto scroll = [this] { zoom_->scrollTo(HScroll1->Value(), VScroll1->Value()); };
    for (platform::ScrollBar* s : {VScroll1, HScroll1}) {
        connect(s, &platform::ScrollBar::Change, this, scroll);
        connect(s, &platform::ScrollBar::Scroll, this, scroll);
    }
}

Form38::~Form38() = default;

void Form38::Form_Load()
{
    centerOnScreen();
    IsLoading = -1;
    if (links_.mainWindow)
        links_.mainWindow->setEnabled(false);
    if (links_.designDialog)
        links_.designDialog->setEnabled(false);
    View.ZoomStep = 1;
    ZoomClicks = 0;
    Check1->setValue(1);
    View.ShowValues = 1;
    IsLoading = 0;
    enableButtons();
}

// Unloading, by "Zurück" or by the program, gives the design dialog back.
void Form38::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.designDialog)
        links_.designDialog->setEnabled(true);
}

void Form38::enableButtons()
{
    const DesignState& d = design_;
    const Model& m = model_;
    std::array<bool, DesignDiagramKinds> on{};
    on.fill(true);
    auto set = [&](std::initializer_list<int> idx, bool value) {
        for (int i : idx)
            on[std::size_t(i)] = value;
    };
    if (m.ConcreteBarCount == 0)
        set({0, 1}, false);
    if (m.FreeSectionBarCount == 0 && m.SteelBarCount == 0 && m.TimberBarCount == 0)
        set({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false);
    if (m.SteelBarCount == 0)
        set({3, 7, 8, 9, 10, 14, 15, 16}, false);
    if (d.SteelPlasticBarCount == 0)
        set({8, 9, 10, 14}, false);
    if (d.SteelElasticBarCount == 0)
        set({7}, false);
    if (d.SteelElasticBarCount == 0 && m.TimberBarCount == 0)
        set({5, 12}, false);
    if (d.BucklingBarCount == 0)
        set({13}, false);
    if (m.FreeSectionBarCount != 0 && m.FreeSectionDesignActive)
        set({5, 11, 12}, true);
    for (int i = 0; i < DesignDiagramKinds; ++i)
        ComGrafik[std::size_t(i)]->setEnabled(on[std::size_t(i)]);
}

void Form38::Zeichnen55(int kind)
{
    planeframe::Zeichnen55(*Picture1, model_, design_, View, kind, Picture2->Width(), Picture2->Height());
}

void Form38::ComGrafik_Click(int index)
{
    const int kind = DiagramKindOfButton(index);
    if (kind < 0)
        return;
    DiagramKind = Int16(kind);
    Zeichnen55(DiagramKind);
}

void Form38::Check1_Click()
{
    View.ShowValues = Check1->Value() == 1 ? 1 : 0;
    if (IsLoading == 0)
        Zeichnen55(DiagramKind);
}

void Form38::Picture1_Click()
{
    if (zoom_->step(ZoomClicks, View.ZoomStep, true) == platform::ZoomFrame::Step::Zoomed)
        Zeichnen55(DiagramKind);
}

void Form38::ComZoomAus_Click()
{
    zoom_->reset(ZoomClicks, View.ZoomStep);
    Zeichnen55(DiagramKind);
}

void Form38::ComScreenshot_Click()
{
    // Only an existing file can be named; it is replaced after the
    // question. No title: the platform's own shows.
    common::SavePictureRequest r;
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    r.name = common::PictureName::Existing;
    common::SavePictureWithDialog(CmDialog1, *Picture1, r);
}

void Form38::ComAbbruch_Click()
{
    unload();
}

} // namespace planeframe
