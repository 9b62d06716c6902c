#include "programs/planeframe/app/section_shapes_dialog.h"

#include "programs/planeframe/app/section_tab.h"
#include "programs/planeframe/app/shell_values.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/box_limits.h"
#include "common/ui/tool_pictures.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags FixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr platform::ColorValue Black = platform::RGB(0, 0, 0);
constexpr platform::ColorValue White = platform::RGB(255, 255, 255);
constexpr platform::ColorValue DarkBlue = platform::RGB(0, 0, 128);

struct Box {
    double x1, y1, x2, y2;
};

// The parts of each sketch in the 0..100 scale.
std::vector<Box> sketchBoxes(int shape)
{
    switch (shape) {
    case ShapeRectangle:
        return {{30, 15, 70, 80}};
    case ShapeT:
        return {{25, 60, 75, 80}, {40, 15, 60, 60}};
    case ShapeU:
        return {{25, 15, 75, 35}, {25, 35, 40, 80}, {60, 35, 75, 80}};
    case ShapeL:
        return {{25, 15, 75, 35}, {25, 35, 40, 80}};
    case ShapeBox:
        return {{25, 15, 75, 35}, {25, 60, 75, 80}, {25, 35, 40, 60}, {60, 35, 75, 60}};
    case ShapeI:
        return {{25, 60, 75, 80}, {40, 35, 60, 60}, {25, 15, 75, 35}};
    default:
        return {};
    }
}

struct ShapeButton {
    const char* caption;
    const char* tip;
    int first, last;
    std::initializer_list<const char*> labels;
    bool turnable;
};
const ShapeButton ShapeButtons[8] = {
    {" Rechteck-od. Quadratquerschnitte", "Rechteck- oder Quadratquerschnitte", 0, 1, {"Breite b :", "Höhe h :"}, false},
    {" Plattenbalken oder andere T-Querschnitte", "Plattenbalken etc.", 0, 3,
     {"Breite b1 :", "Breite b2 :", "Höhe h1 :", "Höhe h2 :"}, true},
    {" U-Querschnitte", "U - Profile", 0, 4, {"Breite b1 :", "Breite b2 :", "Breite b3 :", "Höhe h1 :", "Höhe h2 :"}, true},
    {" L-Querschnitte, Winkelquerschnitte", "L - Profile, Winkel", 0, 3,
     {"Breite b1 :", "Breite b2 :", "Höhe h1 :", "Höhe h2 :"}, true},
    {" Kastenquerschnitte", "Kastenquerschnitte", 0, 5,
     {"Breite b1 :", "Breite b2 :", "Breite b3 :", "Höhe h1 :", "Höhe h2 :", "Höhe h3 :"}, false},
    {" I-Querschnitte", "I - Querschnitte", 0, 5,
     {"Breite b1 :", "Breite b2 :", "Breite b3 :", "Höhe h1 :", "Höhe h2 :", "Höhe h3 :"}, true},
    {" Vollkreis", "Vollkreis", 0, 0, {"Radius :"}, false},
    {" Kreisring", "Kreisring", 0, 1, {"Radius a :", "Radius i :"}, false},
};

// A small picture of the shape for its button.
QIcon shapeIcon(int shape)
{
    QPixmap pm(52, 52);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QBrush(QColor(0, 0, 128), Qt::BDiagPattern));
    auto at = [](double x, double y) { return QPointF(x * 0.52, (100 - y) * 0.52); };
    for (const Box& b : sketchBoxes(shape))
        p.drawRect(QRectF(at(b.x1, b.y2), at(b.x2, b.y1)));
    if (shape == ShapeCircle || shape == ShapeRing) {
        p.drawEllipse(at(50, 50), 20.8, 20.8);
        if (shape == ShapeRing) {
            p.setBrush(Qt::white);
            p.drawEllipse(at(50, 50), 15.6, 15.6);
        }
    }
    return QIcon(pm);
}

void text(platform::PictureBox& p, double x, double y, const QString& s)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(s, false);
}

// A horizontal dimension chain: line, a rising stroke at every mark and,
// unless ext is empty, extension lines from ext1 to ext2.
void chainAcross(platform::PictureBox& p, double y, double x1, double x2, std::initializer_list<double> marks,
                 bool rising, std::optional<std::pair<double, double>> ext)
{
    p.Line(x1, y, x2, y, Black);
    for (double m : marks) {
        if (rising)
            p.Line(m - 3, y - 3, m + 3, y + 3, Black);
        else
            p.Line(m - 3, y + 3, m + 3, y - 3, Black);
        if (ext)
            p.Line(m, ext->first, m, ext->second, Black);
    }
}

// A vertical chain on the right, strokes from upper left to lower right.
void chainRight(platform::PictureBox& p, std::initializer_list<double> marks, double x = 85, double y1 = 12,
                double y2 = 83, double ext1 = 78, double ext2 = 88)
{
    p.Line(x, y1, x, y2, Black);
    for (double m : marks) {
        p.Line(x - 3, m + 3, x + 3, m - 3, Black);
        p.Line(ext1, m, ext2, m, Black);
    }
}

void chainAbove(platform::PictureBox& p, std::initializer_list<double> marks)
{
    chainAcross(p, 90, 22, 78, marks, true, std::pair{83.0, 93.0});
}

void arrow(platform::PictureBox& p, double x, double y, double h1x, double h1y, double h2x, double h2y)
{
    p.setDrawWidth(2);
    p.Line(50, 50, x, y, Black);
    p.Line(x, y, h1x, h1y, Black);
    p.Line(x, y, h2x, h2y, Black);
    p.setDrawWidth(1);
}

} // namespace

void DrawShapeSketch(platform::PictureBox& p, int shape)
{
    p.setAutoRedraw(true);
    p.Cls();
    p.Scale(0, 100, 100, 0);
    p.setDrawWidth(2);
    p.setFontSize(10);
    p.setFontBold(true);
    p.setForeColor(Black);
    p.setFillColor(Black);
    p.setFillStyle(platform::vbUpwardDiagonal);
    for (const Box& b : sketchBoxes(shape))
        p.Line(b.x1, b.y1, b.x2, b.y2, DarkBlue, platform::LineKind::Box);
    if (shape == ShapeCircle || shape == ShapeRing) {
        p.Circle(50, 50, 40, DarkBlue);
        if (shape == ShapeRing) {
            p.setFillStyle(platform::vbFSSolid);
            p.setFillColor(White);
            p.Circle(50, 50, 30, DarkBlue);
        }
    }
    p.setFillStyle(platform::vbFSTransparent);
    p.setFillColor(Black);
    p.setDrawWidth(1);
    switch (shape) {
    case ShapeRectangle:
        chainAcross(p, 92, 27, 73, {30, 70}, true, std::pair{85.0, 95.0});
        text(p, 48, 99, QStringLiteral("b"));
        chainRight(p, {80, 15}, 83, 12, 83, 75, 85);
        text(p, 86, 50, QStringLiteral("h"));
        break;
    case ShapeT:
        chainAbove(p, {25, 75});
        text(p, 47, 97, QStringLiteral("b1"));
        chainAcross(p, 5, 37, 63, {40, 60}, false, std::pair{2.0, 12.0});
        text(p, 47, 12, QStringLiteral("b2"));
        chainRight(p, {80, 60, 15});
        text(p, 88, 73, QStringLiteral("h1"));
        text(p, 88, 40, QStringLiteral("h2"));
        break;
    case ShapeU:
        chainAbove(p, {25, 40, 60, 75});
        text(p, 30, 97, QStringLiteral("b1"));
        text(p, 47, 97, QStringLiteral("b2"));
        text(p, 65, 97, QStringLiteral("b3"));
        chainRight(p, {80, 35, 15});
        text(p, 88, 60, QStringLiteral("h1"));
        text(p, 88, 30, QStringLiteral("h2"));
        break;
    case ShapeL:
        chainAbove(p, {25, 40, 75});
        text(p, 30, 97, QStringLiteral("b1"));
        text(p, 54, 97, QStringLiteral("b2"));
        chainRight(p, {80, 35, 15});
        text(p, 88, 60, QStringLiteral("h1"));
        text(p, 88, 30, QStringLiteral("h2"));
        break;
    case ShapeBox:
        chainAbove(p, {25, 40, 60, 75});
        text(p, 30, 97, QStringLiteral("b1"));
        text(p, 47, 97, QStringLiteral("b2"));
        text(p, 65, 97, QStringLiteral("b3"));
        chainRight(p, {80, 60, 35, 15});
        text(p, 88, 74, QStringLiteral("h1"));
        text(p, 88, 50, QStringLiteral("h2"));
        text(p, 88, 30, QStringLiteral("h3"));
        break;
    case ShapeI:
        chainAbove(p, {25, 75});
        text(p, 47, 97, QStringLiteral("b1"));
        chainAcross(p, 5, 22, 78, {25, 75}, false, std::pair{2.0, 12.0});
        text(p, 47, 12, QStringLiteral("b3"));
        chainAcross(p, 45, 15, 63, {40, 60}, true, std::nullopt);
        text(p, 18, 53, QStringLiteral("b2"));
        chainRight(p, {80, 60, 35, 15});
        text(p, 88, 73, QStringLiteral("h1"));
        text(p, 88, 52, QStringLiteral("h2"));
        text(p, 88, 28, QStringLiteral("h3"));
        break;
    case ShapeCircle:
    case ShapeRing:
        p.setFillStyle(platform::vbFSSolid);
        p.Circle(50, 50, 0.5, Black);
        p.setFillStyle(platform::vbFSTransparent);
        arrow(p, 90, 50, 87, 53, 87, 47);
        p.setFontTransparent(false);
        if (shape == ShapeCircle) {
            text(p, 70, 48, QStringLiteral("R"));
        } else {
            text(p, 70, 48, QStringLiteral("Ra"));
            arrow(p, 50, 80, 53, 77, 47, 77);
            text(p, 52, 70, QStringLiteral("Ri"));
        }
        p.setFontTransparent(true);
        break;
    default:
        break;
    }
}

Form48::Form48(Form2& input, Model& model, ShellValues& values, int materialCode)
    : platform::Form(nullptr, FixedDialog)
    , input_(input)
    , model_(model)
    , values_(values)
    , materialCode_(materialCode)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("  Querschnittsformen"));
    platform::setTwipsSize(this, 9015, 9420);
    setDeleteOnUnload(true);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    setKeyPreview(true);

    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setToolTip(QString::fromUtf8(ShapeButtons[i].tip));
        b->setIcon(shapeIcon(i + 1));
        b->setIconSize(QSize(52, 52));
        b->setCursor(Qt::PointingHandCursor);
        platform::setTwipsGeometry(b, 240 + i * 1080, 240, 975, 975);
        connect(b, &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[std::size_t(i)] = b;
    }
    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(240, 1440, 3615, 3615);
    Picture1->setBackColor(White);
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        platform::setTwipsGeometry(l, 3960, 1440 + i * 480, 1575, 255);
        Label1[std::size_t(i)] = l;
        auto* t = new platform::ValueBox2(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setLabeltextwidth(0);
        t->setTextboxwidth(1500);
        t->setDimlabelwidth(600);
        t->setDimension(QStringLiteral("cm"));
        t->setMinvalue(kShapeDimensionBox.min);
        t->setMaxvalue(kShapeDimensionBox.max);
        t->setPrec(QStringLiteral("0.00"));
        platform::setTwipsGeometry(t, 5640, 1440 + i * 480, 2115, 285);
        Text1[std::size_t(i)] = t;
    }
    Check1 = new platform::CheckBox(QStringLiteral("Querschnitt um 90° gedreht"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    QFont bold = Check1->font();
    bold.setBold(true);
    Check1->setFont(bold);
    platform::setTwipsGeometry(Check1, 5880, 4560, 2895, 300);

    Frame2 = new QGroupBox(QStringLiteral(" nur für Rechteckquerschnitte aus Stahlbeton"), this);
    Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
    platform::setTwipsGeometry(Frame2, 240, 5280, 8535, 2175);
    // The fixed drawing: a section with four bars and the two distances.
    auto* frameSketch = new platform::PictureBox(Frame2);
    frameSketch->Move(360, 360, 3000, 1680);
    frameSketch->setBackColor(platform::vbButtonFace);
    for (int i : {7, 6}) {
        auto* t = new platform::ValueBox2(Frame2);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setLabeltextwidth(0);
        t->setTextboxwidth(1200);
        t->setDimlabelwidth(1000);
        t->setDimension(i == 7 ? QStringLiteral("cm (d2)") : QStringLiteral("cm (d1)"));
        t->setMinvalue(kShapeEdgeDistanceBox.min);
        t->setMaxvalue(kShapeEdgeDistanceBox.max);
        t->setPrec(QStringLiteral("0.0"));
        platform::setTwipsGeometry(t, 3600, i == 7 ? 480 : 1500, 2300, 285);
        Text1[std::size_t(i)] = t;
    }
    {
        platform::PictureBox& p = *frameSketch;
        p.setAutoRedraw(true);
        p.Cls();
        p.Scale(0, 100, 100, 0);
        p.setDrawWidth(2);
        p.setFillStyle(platform::vbUpwardDiagonal);
        p.setFillColor(Black);
        p.Line(10, 10, 70, 90, DarkBlue, platform::LineKind::Box);
        p.setFillStyle(platform::vbFSSolid);
        for (auto [x, y] : {std::pair{20.0, 25.0}, {60.0, 25.0}, {20.0, 75.0}, {60.0, 75.0}})
            p.Circle(x, y, 3, Black);
        p.setFillStyle(platform::vbFSTransparent);
        p.setDrawWidth(1);
        p.Line(85, 90, 85, 75, Black);
        p.Line(75, 90, 95, 90, Black);
        p.Line(75, 75, 95, 75, Black);
        p.Line(85, 10, 85, 25, Black);
        p.Line(75, 10, 95, 10, Black);
        p.Line(75, 25, 95, 25, Black);
    }

    Command3 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Abbruch"));
    platform::setTwipsGeometry(Command3, 240, 7560, 8535, 735);
    Command2 = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Übernehmen der Liste"));
    platform::setTwipsGeometry(Command2, 240, 8400, 8535, 735);
    Command3->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    Command2->setIcon(common::toolPicture(common::ToolPicture::Finish));
    for (QPushButton* b : {Command3, Command2})
        b->setCursor(Qt::PointingHandCursor);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form48::Form_Load()
{
    centerOnScreen();
    const Model& m = model_;
    const int s = input_.EditedSection;
    auto row = [&](int r) { return m.CrossSectionTable.inRange(s, r) ? m.CrossSectionTable(s, r).num() : 0.0; };
    const bool noShape = row(13) == 0;
    for (int i = 0; i < 6; ++i) {
        Label1[std::size_t(i)]->clear();
        Label1[std::size_t(i)]->hide();
        Text1[std::size_t(i)]->hide();
        Text1[std::size_t(i)]->setValue(noShape ? 1.0 : row(13 + i));
    }
    Text1[7]->setValue(row(21) == 0 ? 3.0 : row(21));
    Text1[6]->setValue(row(22) == 0 ? 3.0 : row(22));
    const int material = sectionMaterial();
    const bool concrete = isConcreteMaterial(material);
    Text1[6]->setEnabled(concrete);
    Text1[7]->setEnabled(concrete);
    Check1->setValue(row(23) == 1 ? 1 : 0);
    const double stored = row(CsSeries);
    if (stored >= 1 && stored <= 8 && stored == std::floor(stored))
        Command1_Click(int(stored) - 1);
    input_.DesignYieldStrength = (material == 1 || material == 3) ? kDesignYieldS235 : kDesignYieldS355;
}

void Form48::ShowShapeInputs(int shape, int first, int last)
{
    input_.SelectedShape = shape;
    for (int i = 0; i < 6; ++i) {
        Text1[std::size_t(i)]->hide();
        Label1[std::size_t(i)]->hide();
    }
    for (int i = first; i <= last && i < 6; ++i) {
        Text1[std::size_t(i)]->show();
        Label1[std::size_t(i)]->show();
    }
}

void Form48::Command1_Click(int index)
{
    if (index < 0 || index > 7)
        return;
    const ShapeButton& b = ShapeButtons[index];
    Check1->setEnabled(true);
    Text1[6]->setEnabled(false);
    Text1[7]->setEnabled(false);
    setWindowTitle(QString::fromUtf8(b.caption));
    ShowShapeInputs(index + 1, b.first, b.last);
    int i = 0;
    for (const char* l : b.labels)
        Label1[std::size_t(i++)]->setText(QString::fromUtf8(l));
    if (!b.turnable) {
        Check1->setValue(0);
        Check1->setEnabled(false);
    }
    if (index + 1 == ShapeRectangle && isConcreteMaterial(sectionMaterial())) {
        Text1[6]->setEnabled(true);
        Text1[7]->setEnabled(true);
    }
    DrawShapeSketch(*Picture1, index + 1);
}

void Form48::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Enter in a dimension moves on to the next field.
    QWidget* focus = QApplication::focusWidget();
    for (platform::ValueBox2* t : Text1)
        if (focus && (focus == t || t->isAncestorOf(focus))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
}

void Form48::Command3_Click() { unload(); }

int Form48::sectionMaterial() const
{
    // The opening wrote the tab's material into the section's row.
    const int s = input_.EditedSection;
    return model_.CrossSectionTable.inRange(s, CsMaterial) ? model_.CrossSectionTable(s, CsMaterial).toInt() : materialCode_;
}

void Form48::Command2_Click()
{
    Form2& d = input_;
    const int shape = d.SelectedShape;
    ShapeDims dims{};
    for (int i = 0; i < 6; ++i)
        dims[std::size_t(i)] = Text1[std::size_t(i)]->value();
    // The dimensions are taken over before any check, as the list buttons
    // read them.
    SectionTab& tab = d.sections();
    SectionTab::ShownShape taken{shape, {}};
    for (int i = 0; i < 6; ++i) {
        taken.dims[std::size_t(i)] = float(dims[std::size_t(i)]);
        if (values_.SectionShapeDimensions.inRange(i + 1))
            values_.SectionShapeDimensions(i + 1) = taken.dims[std::size_t(i)];
    }
    tab.setShownShape(taken);

    ShapeOutline outline;
    ShapeSectionValues sv;
    ProfileSectionValues v = tab.sectionValues();
    const ShapeTransferResult r = ComputeStandardShape(shape, dims, d.DesignYieldStrength, outline, sv, v);
    if (r == ShapeTransferResult::RingRadiiRefused) {
        platform::MsgBox(QStringLiteral("Unzulässige Eingabe, Ri muss kleiner Ra sein!"), platform::vbExclamation,
                         QStringLiteral("Hinweis"));
        return;
    }
    if (r == ShapeTransferResult::NoArea) {
        platform::MsgBox(QStringLiteral("Die eingegebenen Koordinaten ergeben keine definierte Fläche ! "),
                         platform::vbExclamation, applicationTitle());
        Command2->setEnabled(false);
        return;
    }
    const bool turned = Check1->Value() == 1;

    tab.sectionValues() = v;
    // A shape shows its own area, moduli and shear areas.
    ProfileSectionValues shown = v;
    shown.A = sv.ShapeArea;
    shown.WoY = sv.ShapeWoY;
    shown.WoZ = sv.ShapeWoZ;
    shown.WuY = sv.ShapeWuY;
    shown.WuZ = sv.ShapeWuZ;
    shown.AqY = sv.ShapeAqY;
    shown.AqZ = sv.ShapeAqZ;
    ShowSectionValueBoxes(d, turned, shown);
    d.Check1->setValue(turned ? 1 : 0);

    // A listed section is written only while it is taken for editing.
    Model& m = model_;
    const int s = d.EditedSection;
    const bool writable = s == m.CrossSectionCount + 1 || (d.EditingExistingSection && s == d.SelectedSection);
    if (writable && m.CrossSectionTable.inRange(s, CrossSectionRows)) {
        m.CrossSectionTable(s, CsSeries) = Cell(shape);
        for (int i = 0; i < 6; ++i)
            m.CrossSectionTable(s, 13 + i) = Cell(dims[std::size_t(i)]);
        m.CrossSectionTable(s, CsOrientation) = Cell(turned ? 1 : 2);
        m.CrossSectionTable(s, 21) = Cell(Text1[7]->value());
        m.CrossSectionTable(s, 22) = Cell(Text1[6]->value());
    }

    // A concrete section holds its reinforcement within half the height of
    // the second dimension, as written above; a refusal keeps what was
    // written, and the dialog open.
    if (isConcreteMaterial(sectionMaterial())) {
        auto row = [&](int r) { return m.CrossSectionTable.inRange(s, r) ? m.CrossSectionTable(s, r).num() : 0.0; };
        const double h = row(14);
        if (row(21) > h / 2) {
            platform::MsgBox(QStringLiteral("Achsabstand der Bewehrung d2 unzulässig, bitte ändern!"),
                             platform::vbCritical, QStringLiteral(" Fehler"));
            return;
        }
        if (row(22) > h / 2) {
            platform::MsgBox(QStringLiteral("Achsabstand der Bewehrung d1 unzulässig, bitte ändern!"),
                             platform::vbCritical, QStringLiteral(" Fehler"));
            return;
        }
    }
    unload();
}

} // namespace planeframe
