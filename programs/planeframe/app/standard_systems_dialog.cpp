#include "programs/planeframe/app/standard_systems_dialog.h"

#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/project_file.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace planeframe {

namespace {

constexpr double ViewSize = 6615; // the preview's viewport, twips
constexpr double Origin = 700, Base = 500;

struct BoxSpec {
    const char* label;
    const char* unit;
    double min, max;
    bool whole;
};
const BoxSpec boxSpecs[6] = {
    {"Anzahl Felder =", "", 1, 20, true},    {"Anzahl Geschosse =", "", 1, 20, true},
    {"Gesamtlänge =", "m", 0.5, 200, false}, {"Gesamthöhe =", "m", 0.5, 200, false},
    {"Radius =", "m", 0.5, 200, false},      {"Anzahl Teile =", "", 4, 90, true},
};

// Option index, its place from the top, caption and the boxes it enables.
struct OptionSpec {
    int y;
    const char* caption;
    std::array<bool, 6> boxes;
};
const OptionSpec optionSpecs[10] = {
    {240, "Fachwerksystem 1 (Parallelgurtig)", {true, false, true, true, false, false}},
    {960, "Rahmensystem", {true, true, true, true, false, false}},
    {600, "Fachwerksystem 2 (Satteldach)", {true, false, true, true, false, false}},
    {1320, "Durchlaufträger", {true, false, true, false, false, false}},
    {1680, "Durchlaufstütze", {false, true, false, true, false, false}},
    {2040, "Durchlaufsparren", {true, false, true, true, false, false}},
    {2400, "Kehlbalkendach", {false, false, true, true, false, false}},
    {2760, "Sparrendach", {false, false, true, true, false, false}},
    {3120, "Bogen-Halbkreis", {false, false, false, false, true, true}},
    {3480, "Studiobinder mit  Import aus Bramil-CAD", {false, false, false, false, false, false}},
};

QFont boldArial()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip, double l, double t, double w,
                    double h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setFont(boldArial());
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

// The preview's symbols in fixed units.
struct Preview {
    platform::PictureBox& p;
    double s;
    platform::ColorValue c = platform::QBColor(1);

    double px(double x) const { return Origin + s * x; }
    double pz(double z) const { return Base + s * z; }
    void line(double x1, double z1, double x2, double z2) { p.Line(px(x1), pz(z1), px(x2), pz(z2), c); }
    void triangle(double x, double z)
    {
        p.Line(x, z, x - 100, z - 100, c);
        p.Line(x, z, x + 100, z - 100, c);
        p.Line(x - 100, z - 100, x + 100, z - 100, c);
    }
    void hinged(double x, double z)
    {
        triangle(x, z);
        for (int k = 0; k <= 5; ++k)
            p.Line(x - 100 + 40 * k, z - 100, x - 150 + 40 * k, z - 150, c);
    }
    void roller(double x, double z)
    {
        triangle(x, z);
        p.Line(x - 100, z - 150, x + 100, z - 150, c);
        for (int k = 0; k <= 5; ++k)
            p.Line(x - 100 + 40 * k, z - 150, x - 150 + 40 * k, z - 200, c);
    }
    void clamped(double x, double z)
    {
        p.Line(x - 150, z, x + 150, z, c);
        for (int k = 0; k <= 5; ++k)
            p.Line(x - 150 + 50 * k, z, x - 100 + 50 * k, z - 50, c);
    }
    void lateral(double z)
    {
        p.Line(2300, z, 2400, z - 100, c);
        p.Line(2300, z, 2400, z + 100, c);
        p.Line(2400, z - 100, 2400, z + 100, c);
        p.Line(2450, z - 100, 2450, z + 100, c);
        for (int k = 0; k <= 5; ++k)
            p.Line(2450, z - 100 + 40 * k, 2500, z - 150 + 40 * k, c);
    }
    void hinge(double x, double z, double r) { p.Circle(px(x), pz(z), r, c); }
};

// The dialog's one picture of the truss type it imports, whatever the file
// holds: a studio truss, the room between its posts under the collar, on two
// hinged supports; drawn to fit the given size.
QImage importIllustration(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // The truss in units of a 10 wide, 4 high outline, z upward.
    const double margin = 0.1 * std::min(size.width(), size.height());
    const double s = std::min((size.width() - 2 * margin) / 10, (size.height() - 2 * margin) / 4);
    const double x0 = (size.width() - 10 * s) / 2, z0 = (size.height() + 4 * s) / 2;
    auto at = [&](double x, double z) { return QPointF(x0 + s * x, z0 - s * z); };
    const double members[][4] = {
        {0, 0, 10, 0},       {0, 0, 5, 4},          {10, 0, 5, 4},         {2.5, 0, 2.5, 2}, {7.5, 0, 7.5, 2},
        {2.5, 2, 7.5, 2},    {5, 2, 5, 4},          {1.25, 1, 2.5, 0},     {8.75, 1, 7.5, 0}, {5, 2, 3.75, 3},
        {5, 2, 6.25, 3},
    };
    for (const auto& b : members)
        p.drawLine(at(b[0], b[1]), at(b[2], b[3]));
    const double t = 0.3 * s;
    for (double x : {0.0, 10.0}) {
        const QPointF n = at(x, 0);
        p.drawPolygon(QPolygonF({n, n + QPointF(-t, t), n + QPointF(t, t)}));
        for (int k = 0; k <= 5; ++k)
            p.drawLine(n + QPointF(-t + 0.4 * t * k, t), n + QPointF(-1.5 * t + 0.4 * t * k, 1.5 * t));
    }
    return img;
}

} // namespace

double PreviewScale(double width, double height, double zoom)
{
    const double sx = width != 0 ? std::abs(4500 / width) : 0;
    const double sz = height != 0 ? std::abs(4500 / height) : 0;
    double s = ((sz == 0 && sx > 0) || (sx != 0 && sx < sz)) ? sx : sz;
    if (s == 0)
        s = 1;
    return (zoom == 0 ? 1 : zoom) * s;
}

Form10::Form10(Form1& main)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral(" Standardsysteme"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setTopmost(true);

    auto* frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(frame1, 120, 0, 12135, 9015);
    ComEnde = button(frame1, "ComEnde", QStringLiteral(" Übernehmen und zurück"), QStringLiteral("Wert übernehmen"), 120, 8160,
                     11895, 735);
    ComAbbruch = button(frame1, "ComAbbruch", QStringLiteral("Abbruch"), QStringLiteral("Abbruch"), 120, 7320, 11895, 735);
    ComZoomAus = button(frame1, "ComZoomAus", QString(), QStringLiteral("Schaltet den Zoom aus"), 7080, 240, 495, 6855);
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Finish));
    ComAbbruch->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    ComZoomAus->setIcon(common::toolPicture(common::ToolPicture::ZoomReset));
    for (QPushButton* b : {ComEnde, ComAbbruch, ComZoomAus})
        b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));

    Picture2 = new platform::PictureBox(frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::RGB(255, 255, 255));
    Picture2->Move(120, 240, ViewSize, ViewSize);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::RGB(255, 255, 255));
    Picture1->Move(0, 0, ViewSize, ViewSize);
    SetZoomPointer(*Picture1);
    SetZoomPointer(*Picture2);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, frame1);
    platform::setTwipsGeometry(VScroll1, 6720, 240, 255, 6615);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, frame1);
    platform::setTwipsGeometry(HScroll1, 120, 6840, 6615, 255);
    // The range stays 0 to 32767 until a zoom click sets the maximum.
    for (platform::ScrollBar* s : {VScroll1, HScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
    }

    auto* frame3 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame3, 7800, 240, 4215, 2775);
    for (int i = 0; i < 6; ++i) {
        auto* b = new platform::ValueBox2(frame3);
        b->setObjectName(QStringLiteral("EingabeText_%1").arg(i));
        b->setFont(platform::screenFont({QStringLiteral("MS Sans Serif"), 8.25, true}));
        b->setLabeltext(QString::fromUtf8(boxSpecs[i].label));
        b->setDimension(QString::fromUtf8(boxSpecs[i].unit));
        b->setMinvalue(boxSpecs[i].min);
        b->setMaxvalue(boxSpecs[i].max);
        if (boxSpecs[i].whole)
            b->setPrec(QStringLiteral("0"));
        b->setLabeltextwidth(2000);
        b->setTextboxwidth(1000);
        b->setDimlabelwidth(400);
        platform::setTwipsGeometry(b, 120, 360 + 360 * i, 3900, 285);
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this, i] { EingabeText_LostFocus(i); });
        EingabeText[std::size_t(i)] = b;
    }

    auto* frame2 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame2, 7800, 3000, 4215, 4095);
    for (int i = 0; i < 10; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(optionSpecs[i].caption), frame2);
        o->setObjectName(QStringLiteral("SystemOption_%1").arg(i));
        o->setFont(boldArial());
        const double w = i == 0 ? 3255 : i == 2 ? 3135 : i == 1 ? 1935 : i == 9 ? 2295 : 2175;
        platform::setTwipsGeometry(o, 120, optionSpecs[i].y, w, i == 9 ? 495 : 255);
        if (i == 9) {
            o->setText(QStringLiteral("Studiobinder mit \nImport aus Bramil-CAD"));
            o->setAccessibleName(QString::fromUtf8(optionSpecs[i].caption));
        }
        connect(o, &QAbstractButton::clicked, this, [this, i] { common::guarded([&] { SystemOption_Click(i); }, applicationTitle()); });
        SystemOption[std::size_t(i)] = o;
    }
    ComAuswahl = button(frame2, "ComAuswahl", QStringLiteral("Auswahl"), QStringLiteral("Auswahl der Eingabedatei"), 2520, 3560,
                        1575, 300);

    platform::setTwipsSize(this, 12390, 9150);
    setFixedBorder(true);

    auto guardedSlot = [this](void (Form10::*f)()) {
        return [this, f] { common::guarded([&] { (this->*f)(); }, applicationTitle()); };
    };
    connect(ComEnde, &QPushButton::clicked, this, guardedSlot(&Form10::ComEnde_Click));
    connect(ComAbbruch, &QPushButton::clicked, this, guardedSlot(&Form10::ComAbbruch_Click));
    connect(ComZoomAus, &QPushButton::clicked, this, guardedSlot(&Form10::ComZoomAus_Click));
    connect(ComAuswahl, &QPushButton::clicked, this, guardedSlot(&Form10::ComAuswahl_Click));
    connect(Picture1, &platform::PictureBox::Click, this, guardedSlot(&Form10::Picture1_Click));
    auto scrollH = [this] { Picture1->setLeft(-HScroll1->Value()); };
    auto scrollV = [this] { Picture1->setTop(-VScroll1->Value()); };
    connect(HScroll1, &platform::ScrollBar::Change, this, scrollH);
    connect(HScroll1, &platform::ScrollBar::Scroll, this, scrollH);
    connect(VScroll1, &platform::ScrollBar::Change, this, scrollV);
    connect(VScroll1, &platform::ScrollBar::Scroll, this, scrollV);
}

void Form10::Form_Load()
{
    centerOnScreen();
    mainWasEnabled_ = main_.isEnabled();
    opened_ = TakeSystemBackup(main_.model());
    openedLoads_.take(main_.model());
    main_.setEnabled(false);
    ComAuswahl->setEnabled(false);
    ComZoomAus->setEnabled(false);
    Picture1->setEnabled(false);
    Picture2->setEnabled(false);
    const double start[6] = {4, 1, 10, 5, 5, 10};
    for (int i = 0; i < 6; ++i) {
        EingabeText[std::size_t(i)]->setInputenabled(i > 3);
        EingabeText[std::size_t(i)]->setValue(start[i]);
    }
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    PreviewZoom = 1;
    ZoomClickCount = 0;
    SystemOption[0]->setValue(true);
    SystemOption_Click(0);
}

void Form10::SystemOption_Click(int index)
{
    if (index < 0 || index > 9)
        return;
    SystemOption[std::size_t(index)]->setValue(true);
    ComAuswahl->setEnabled(false);
    ComZoomAus->setEnabled(true);
    Picture1->setEnabled(true);
    Picture2->setEnabled(true);
    PreviewZoom = 1;
    ZoomClickCount = 0;
    Model& m = main_.model();
    m.PureTruss = 0;
    StandardSystemType = index + 1;
    for (int i = 0; i < 6; ++i)
        EingabeText[std::size_t(i)]->setInputenabled(optionSpecs[index].boxes[std::size_t(i)]);
    auto put = [this](int box, double v) { EingabeText[std::size_t(box)]->setValue(v); };
    StandardSystemParameters& v = values;
    switch (StandardSystemType) {
    case ParallelChordTruss:
    case GableTruss:
        v.FieldCount = StandardSystemType == ParallelChordTruss ? 4 : 6;
        v.SystemLength = 10;
        v.SystemHeight = 4;
        m.PureTruss = 1;
        break;
    case FrameSystem:
        v.FieldCount = 3;
        v.StoreyCount = 3;
        v.SystemLength = 9;
        v.SystemHeight = 9;
        put(1, 3);
        break;
    case ContinuousBeam:
        v.FieldCount = 3;
        v.SystemLength = 15;
        v.SystemHeight = 0;
        break;
    case ContinuousColumn:
        v.StoreyCount = 3;
        v.SystemHeight = 15;
        put(1, 3);
        put(3, 15);
        break;
    case ContinuousRafter:
        v.FieldCount = 2;
        v.SystemLength = 7.5;
        v.SystemHeight = 3.5;
        break;
    case CollarBeamRoof:
    case RafterRoof:
        v.SystemLength = 10;
        v.SystemHeight = 5;
        break;
    case SemicircularArch:
        v.ArchRadius = 5;
        v.ArchPartCount = 10;
        put(4, 5);
        put(5, 10);
        break;
    default: break;
    }
    // The enabled boxes show the defaults; a disabled one keeps its value.
    const bool* on = optionSpecs[index].boxes.data();
    if (on[0])
        put(0, v.FieldCount);
    if (on[2])
        put(2, v.SystemLength);
    if (on[3] && StandardSystemType != ContinuousColumn)
        put(3, v.SystemHeight);
    if (StandardSystemType == CadImport) {
        ComAuswahl->setEnabled(true);
        Picture1->setPicture(QImage());
        Picture1->Cls();
        return;
    }
    System(StandardSystemType);
}

void Form10::readBoxes()
{
    values.FieldCount = EingabeText[0]->value();
    values.StoreyCount = EingabeText[1]->value();
    values.SystemLength = EingabeText[2]->value();
    values.SystemHeight = EingabeText[3]->value();
    values.ArchRadius = float(EingabeText[4]->value());
    const double parts = std::nearbyint(EingabeText[5]->value());
    values.ArchPartCount = Int16(std::clamp(parts, -32768.0, 32767.0));
}

bool Form10::generate()
{
    for (platform::ValueBox2* b : EingabeText)
        b->commitEntry();
    readBoxes();
    const StandardSystemOutcome r = GenerateStandardSystem(main_.model(), StandardSystemType, values);
    if (r.ok()) {
        if (StandardSystemType != CadImport)
            System(StandardSystemType);
        return true;
    }
    quiet_ = true;
    if (r.code)
        ShowMessage(r.code);
    else
        platform::MsgBox(r.text, platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    if (r.box >= 0 && r.box < 6)
        EingabeText[std::size_t(r.box)]->field()->setFocus();
    quiet_ = false;
    return false;
}

void Form10::EingabeText_LostFocus(int index)
{
    (void)index;
    if (quiet_ || !isVisible())
        return;
    // Only a move to another control of the dialog takes the values: the
    // focus that a message box takes (the refusal of the box just left among
    // them) would otherwise bring that refusal a second time.
    const QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != this)
        return;
    common::guarded([this] { generate(); }, applicationTitle());
}

void Form10::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != this && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    if (name.startsWith(QLatin1String("Ein"))) {
        keyAscii = 0;
        focusNextField();
    }
}

void Form10::Form_Resize() { setTopmost(true); }

// The main window is disabled only while the dialog is open.
void Form10::Form_Unload(bool& cancel)
{
    (void)cancel;
    main_.setEnabled(mainWasEnabled_);
}

void Form10::Picture1_Click()
{
    ++ZoomClickCount;
    if (ZoomClickCount > 6) {
        ShowMessage(2);
        return;
    }
    PreviewZoom = 1.15;
    Picture1->Move(0, 0, Picture1->Width() * PreviewZoom, Picture1->Height() * PreviewZoom);
    HScroll1->setMax(int(std::lround(Picture1->Width() - Picture2->Width())));
    VScroll1->setMax(int(std::lround(Picture1->Height() - Picture2->Height())));
    System(StandardSystemType);
}

void Form10::ComZoomAus_Click()
{
    PreviewZoom = 1;
    ZoomClickCount = 0;
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    System(StandardSystemType);
}

// The generator empties the loads also where it builds the same system again.
void Form10::dropResultsIfInputChanged()
{
    Model& m = main_.model();
    if (SystemDiffers(m, opened_) || openedLoads_.differs(m))
        DropResults(m);
}

void Form10::ComAbbruch_Click()
{
    Model& m = main_.model();
    m.CrossSectionCount = 0;
    m.BarCount = Cell(0);
    m.NodeCount = Cell(0);
    dropResultsIfInputChanged();
    if (unload())
        main_.own(new Form2(main_))->showModeless(&main_);
}

void Form10::ComEnde_Click()
{
    // The dialog closes also after the generator refused a value with its message.
    generate();
    dropResultsIfInputChanged();
    if (unload())
        main_.own(new Form2(main_))->showModeless(&main_);
}

void Form10::ComAuswahl_Click()
{
    platform::CommonDialog dialog(this);
    dialog.Filter = QStringLiteral("Importdateien von Bramil-CAD (*.imp)|*.imp");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("imp");
    dialog.Flags = platform::cdlOFNFileMustExist;
    dialog.FileName = CadFileName;
    const QString& folder = main_.model().project().ProjectPath;
    if (!folder.isEmpty())
        dialog.InitDir = folder;
    // A cancel keeps the file chosen before, which is read again.
    if (dialog.ShowOpen() != platform::DialogResult::Cancelled)
        CadFileName = dialog.FileName;
    if (CadFileName.isEmpty())
        return;
    const QString reason = ImportCadExchangeFile(main_.model(), CadFileName);
    if (!reason.isEmpty()) {
        platform::MsgBox(CadImportRefusalText(reason), platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler"));
        return;
    }
    showImportedSystem();
}

// After every import the preview shows the dialog's fixed illustration of
// the imported truss type, in the part of the preview in view.
void Form10::showImportedSystem()
{
    Picture1->setPicture(importIllustration(Picture2->size()));
    Picture1->Cls();
}

void Form10::System(int type)
{
    Picture1->setPicture(QImage());
    const StandardSystemParameters& v = values;
    const bool arch = type == SemicircularArch || type == CadImport;
    const double width = arch ? 2.0 * v.ArchRadius : v.SystemLength;
    const double height = arch ? double(v.ArchRadius) : v.SystemHeight;
    if (PreviewZoom == 0)
        PreviewZoom = 1;
    previewScale_ = PreviewScale(width, height, PreviewZoom);
    Picture1->Cls();
    Picture1->Scale(0, 6000, 6000, 0);
    Picture1->setDrawWidth(1);
    const double L = v.SystemLength, H = v.SystemHeight, R = v.ArchRadius;
    const int N = v.FieldCount != 0 ? int(std::floor(v.FieldCount)) : 0;
    const double F = v.FieldCount != 0 ? L / v.FieldCount : 0;
    const double r = v.FieldCount != 0 ? 2 * H / v.FieldCount : 0;
    const int n = int(std::floor(v.StoreyCount));
    Preview p{*Picture1, previewScale_};
    switch (type) {
    case ParallelChordTruss:
        p.line(0, 0, L, 0);
        p.line(0, H, L, H);
        for (int i = 0; i <= N; ++i) {
            p.line(i * F, 0, i * F, H);
            p.hinge(i * F, 0, 50);
            p.hinge(i * F, H, 50);
        }
        for (int i = 0; i <= N - 1; ++i) {
            p.line(i * F, 0, (i + 1) * F, H);
            p.line(i * F, H, (i + 1) * F, 0);
        }
        p.hinged(p.px(0), p.pz(0));
        p.roller(p.px(L), p.pz(0));
        break;
    case FrameSystem:
        for (int i = 0; i <= N; ++i) {
            p.line(i * F, 0, i * F, H);
            p.clamped(p.px(i * F), p.pz(0));
        }
        for (int j = 1; j <= n && v.StoreyCount != 0; ++j)
            p.line(0, j * H / v.StoreyCount, L, j * H / v.StoreyCount);
        break;
    case GableTruss: {
        p.line(0, 0, L, 0);
        p.line(0, 0, L / 2, H);
        p.line(L, 0, L / 2, H);
        const double half = v.FieldCount / 2;
        for (int i = 1; i <= half; ++i)
            p.line(i * F, 0, i * F, i * r);
        for (int i = 1; i <= half - 1; ++i) {
            p.line(L / 2 + i * F, 0, L / 2 + i * F, H - i * r);
            p.line(i * F, i * r, (i + 1) * F, 0);
            p.line(i * F, 0, (i + 1) * F, (i + 1) * r);
        }
        for (int i = 0; i <= half - 2; ++i) {
            p.line(L / 2 + i * F, H - i * r, L / 2 + (i + 1) * F, 0);
            p.line(L / 2 + i * F, 0, L / 2 + (i + 1) * F, H - (i + 1) * r);
        }
        p.hinged(p.px(0), p.pz(0));
        p.roller(p.px(L), p.pz(0));
        break;
    }
    case ContinuousBeam:
        p.line(0, 0, L, 0);
        p.hinged(p.px(0), p.pz(0));
        for (int i = 1; i <= N; ++i)
            p.roller(p.px(i * F), p.pz(0));
        break;
    case ContinuousColumn:
        Picture1->Line(2300, Base, 2300, Base + p.s * H, p.c);
        p.hinged(2300, Base);
        for (int j = 1; j <= n && v.StoreyCount != 0; ++j)
            p.lateral(Base + p.s * j * H / v.StoreyCount);
        break;
    case ContinuousRafter:
        p.line(0, 0, L, H);
        p.hinged(p.px(0), p.pz(0));
        for (int i = 1; i <= N && L != 0; ++i)
            p.roller(p.px(i * F), p.pz(i * F * H / L));
        break;
    case CollarBeamRoof:
    case RafterRoof:
        p.line(0, 0, L / 2, H);
        p.line(L, 0, L / 2, H);
        if (type == CollarBeamRoof) {
            p.line(L / 4, H / 2, 3 * L / 4, H / 2);
            p.hinge(L / 4, H / 2, 40);
            p.hinge(3 * L / 4, H / 2, 40);
        }
        p.hinge(L / 2, H, 40);
        p.hinged(p.px(0), p.pz(0));
        p.hinged(p.px(L), p.pz(0));
        break;
    case SemicircularArch:
        Picture1->Circle(p.px(R), p.pz(0), p.s * R, p.c, 0.0, 3.14);
        p.hinged(p.px(0), p.pz(0));
        values.SystemLength = 2.0 * R;
        p.hinged(p.px(2.0 * R), p.pz(0));
        break;
    default: break;
    }
}

} // namespace planeframe
