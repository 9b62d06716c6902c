#include "programs/weldseam/app/dialogs.h"

#include "programs/weldseam/app/drawings.h"

#include "common/ui/guarded.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QStringList>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace weldseam {

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

platform::ValueBox2* dimensionBox(QWidget* parent, const QString& name, const QString& label, double min,
                                  const char* prec, double l, double t, double labelWidth)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setDimension(QStringLiteral("mm"));
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(900);
    b->setDimlabelwidth(450);
    b->setMinvalue(min);
    b->setMaxvalue(kDimensionBoxMax);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(7);
    platform::setTwipsGeometry(b, l, t, labelWidth + 1400, 300);
    return b;
}

// Enter moves on from a text box, an option or a list; on a button it presses it.
const QStringList kEnterMovesOnFrom = {QStringLiteral("Text"), QStringLiteral("Option"), QStringLiteral("Comb")};

QPixmap pixmap(const QImage& image)
{
    return QPixmap::fromImage(image);
}

// The letters of the five dimension boxes per own shape; empty: hidden.
const char* const kShapeLabels[10][5] = {
    {"t =", "h =", "", "", ""},          {"b =", "h =", "t =", "s =", "r ="},
    {"b =", "t =", "r =", "", ""},       {"b =", "h =", "t =", "r =", ""},
    {"b =", "t =", "r =", "", ""},       {"b =", "h =", "t =", "r =", ""},
    {"d =", "t =", "", "", ""},          {"d =", "", "", "", ""},
    {"b =", "h =", "t =", "s =", "r ="}, {"b =", "h =", "t =", "s =", ""},
};

const char* const kShapeCaptions[10] = {
    " Flachstahl",
    " Doppel T - Profil",
    " Winkel gleichschenklig",
    " Winkel ungleichschenklig",
    " Quadratrohr",
    " Rechteckrohr",
    " Rohr",
    " Rundstahl",
    " T - Profil",
    " U - Profil",
};

// System drawings of the butt seams V ... DHY.
constexpr int kButtSeamDrawings[8] = {12, 15, 16, 17, 18, 19, 20, 21};

} // namespace

// --- Form2 -------------------------------------------------------------------

Form2::Form2(Model& model, std::function<void()> recalculate) : model_(model), recalculate_(std::move(recalculate))
{
    setWindowTitle(QStringLiteral("   Profildatei bearbeiten"));
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setEnterMovesFocusFrom(kEnterMovesOnFrom);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    platform::setTwipsSize(this, 8800, 5900);
    setFixedBorder(true);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 8560, 5100);
    auto* nameLabel = new QLabel(QStringLiteral("Bezeichnung:"), frame);
    platform::setTwipsGeometry(nameLabel, 120, 200, 1300, 300);
    Textbox2 = new QLineEdit(frame);
    Textbox2->setObjectName(QStringLiteral("Textbox2"));
    platform::limitTypedLength(Textbox2, 60);
    platform::setTwipsGeometry(Textbox2, 1450, 170, 2750, 315);
    auto* shapeLabel = new QLabel(QStringLiteral("Profilart:"), frame);
    platform::setTwipsGeometry(shapeLabel, 120, 600, 1300, 300);
    auto* shapes = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(kShapeCaptions[i]), frame);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        platform::setTwipsGeometry(Option1[std::size_t(i)], 1450, 600 + 270 * i, 2750, 260);
        shapes->addButton(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &platform::OptionButton::Click, this,
                [this, i] { guarded([&] { Option1_Click(i); }); });
    }
    for (int i = 0; i < 5; ++i) {
        // Box 2 may be a thickness: 0 is allowed, a negative one never.
        Textbox1[std::size_t(i)] = dimensionBox(frame, QStringLiteral("Textbox1_%1").arg(i), QStringLiteral("a1 ="),
                                                i == 1 ? 0 : 3, "0.0", 1450, 3400 + 330 * i, 600);
    }
    Picture1 = new QLabel(frame);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    Picture1->setPixmap(pixmap(ownSectionDrawing(1)));
    platform::setTwipsGeometry(Picture1, 4350, 150, 4095, 4845);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 5240, 8560, 480);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
}

void Form2::applyShape(int shape)
{
    if (shape < 1 || shape > 10)
        return;
    for (platform::ValueBox2* b : Textbox1)
        b->setVisible(true);
    shownShape = shape;
    Picture1->setPixmap(pixmap(ownSectionDrawing(shape)));
    for (int i = 0; i < 5; ++i) {
        const QString label = QString::fromLatin1(kShapeLabels[shape - 1][i]);
        if (label.isEmpty())
            Textbox1[std::size_t(i)]->setVisible(false);
        else
            Textbox1[std::size_t(i)]->setLabeltext(label);
    }
}

void Form2::Form_Load()
{
    centerOnScreen();
    Textbox2->setText(model_.OwnSectionName);
    for (int i = 0; i < 5; ++i)
        Textbox1[std::size_t(i)]->setValue(model_.OwnSectionDims(i + 1));
    const int shape = model_.OwnSectionShape;
    if (shape >= 1 && shape <= 10) {
        Option1[std::size_t(shape - 1)]->setValue(true);
        applyShape(shape);
    }
}

void Form2::Option1_Click(int index)
{
    model_.OwnSectionShape = std::int16_t(index + 1);
    applyShape(index + 1);
}

void Form2::Command1_Click()
{
    unload();
}

void Form2::Form_Unload(bool&)
{
    model_.OwnSectionName = Textbox2->text();
    for (int i = 0; i < 5; ++i)
        model_.OwnSectionDims(i + 1) = float(Textbox1[std::size_t(i)]->value());
    if (opener())
        opener()->setEnabled(true);
    if (recalculate_)
        recalculate_();
}

// --- Form5 -------------------------------------------------------------------

Form5::Form5(Model& model, std::function<void()> recalculate) : model_(model), recalculate_(std::move(recalculate))
{
    setWindowTitle(QStringLiteral("  Eingabe Geometrie"));
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setEnterMovesFocusFrom(kEnterMovesOnFrom);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    platform::setTwipsSize(this, 8800, 10800);
    setFixedBorder(true);
    const QString frameStyle
        = QStringLiteral("QGroupBox { font: bold italic 9pt \"Arial\"; } QGroupBox::title { color: blue; }");
    Frame1 = new QGroupBox(QStringLiteral("Anschluss flach-flach"), this);
    Frame1->setStyleSheet(frameStyle);
    platform::setTwipsGeometry(Frame1, 120, 60, 8560, 5100);
    Frame2 = new QGroupBox(QStringLiteral("Anschluss rund-flach"), this);
    Frame2->setStyleSheet(frameStyle);
    platform::setTwipsGeometry(Frame2, 120, 5220, 8560, 5100);

    Textbox1[0]
        = dimensionBox(Frame1, QStringLiteral("Textbox1_0"), QStringLiteral("Blechdicke t ="), 3, "0", 120, 360, 1500);
    auto* seams = new QButtonGroup(this);
    const char* const seamCaptions[8]
        = {"V - Naht", "DV - Naht", "HV - Naht", "DHV - Naht", "Y - Naht", "DY - Naht", "HY - Naht", "DHY - Naht"};
    for (int i = 0; i < 8; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(QString::fromLatin1(seamCaptions[i]), Frame1);
        Option2[std::size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        platform::setTwipsGeometry(Option2[std::size_t(i)], 240, 900 + 360 * i, 2500, 300);
        seams->addButton(Option2[std::size_t(i)]);
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this,
                [this, i] { guarded([&] { Option2_Click(i); }); });
    }
    Picture1 = new QLabel(Frame1);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture1, 4350, 200, 4095, 4815);

    auto* variants = new QButtonGroup(this);
    Option1[0] = new platform::OptionButton(QStringLiteral("Variante 1: Kehlnaht an zwei Seiten"), Frame2);
    Option1[1] = new platform::OptionButton(QStringLiteral("Variante 2: Kehlnaht an vier Seiten"), Frame2);
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        platform::setTwipsGeometry(Option1[std::size_t(i)], 240, 400 + 360 * i, 4000, 300);
        variants->addButton(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &platform::OptionButton::Click, this,
                [this, i] { guarded([&] { Option1_Click(i); }); });
    }
    Textbox1[1]
        = dimensionBox(Frame2, QStringLiteral("Textbox1_1"), QStringLiteral("Blechdicke t ="), 3, "0", 120, 1400, 1800);
    Textbox1[2] = dimensionBox(Frame2, QStringLiteral("Textbox1_2"), QStringLiteral("Durchmesser d ="), 3, "0", 120,
                               1800, 1800);
    Picture2 = new QLabel(Frame2);
    Picture2->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture2, 4350, 200, 4095, 4815);

    Option2[0]->setValue(true);
    Option1[0]->setValue(true);
    Picture1->setPixmap(pixmap(systemDrawing(kButtSeamDrawings[0])));
    Picture2->setPixmap(pixmap(systemDrawing(13)));

    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 10380, 8560, 360);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
}

void Form5::Form_Load()
{
    centerOnScreen();
    Textbox1[0]->setValue(model_.PlateThickness);
    Textbox1[1]->setValue(model_.PlateThickness);
    Textbox1[2]->setValue(model_.RoundBarDiameter);
    const bool plates = model_.ProfileFamily == kPlatePlateFamily;
    Frame1->setEnabled(plates);
    Frame2->setEnabled(!plates);
    Option1[model_.WeldVariant == 1 ? 0 : 1]->setValue(true);
    Option1_Click(model_.WeldVariant == 1 ? 0 : 1);
    if (model_.ButtSeamType >= 1 && model_.ButtSeamType <= 8) {
        Option2[std::size_t(model_.ButtSeamType - 1)]->setValue(true);
        Option2_Click(model_.ButtSeamType - 1);
    }
}

void Form5::Option1_Click(int)
{
    // The drawing follows the group's choice, whichever button was clicked.
    shownVariant = Option1[0]->Value() ? 1 : 2;
    Picture2->setPixmap(pixmap(systemDrawing(shownVariant == 1 ? 13 : 14)));
}

void Form5::Option2_Click(int index)
{
    if (index < 0 || index > 7)
        return;
    shownSeamType = index + 1;
    Picture1->setPixmap(pixmap(systemDrawing(kButtSeamDrawings[index])));
}

void Form5::Command1_Click()
{
    model_.PlateThickness = model_.ProfileFamily == kPlatePlateFamily ? Textbox1[0]->value() : Textbox1[1]->value();
    model_.RoundBarDiameter = float(Textbox1[2]->value());
    model_.WeldVariant = Option1[0]->Value() ? 1 : 2;
    for (int i = 0; i < 8; ++i)
        if (Option2[std::size_t(i)]->Value())
            model_.ButtSeamType = std::int16_t(i + 1);
    unload();
}

void Form5::Form_Unload(bool&)
{
    if (opener())
        opener()->setEnabled(true);
    if (recalculate_)
        recalculate_();
}

// --- Form4 -------------------------------------------------------------------

Form4::Form4(const Model& model) : model_(model)
{
    setWindowTitle(QStringLiteral("  Infos zu konstruktiven Mängeln"));
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 10350, 6150);
    setFixedBorder(true);
    setTopmost(true);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 10110, 5300);
    List1 = new platform::ListBox(frame);
    List1->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    platform::setTwipsGeometry(List1, 120, 150, 9855, 5010);
    // A text wider than the list is cut at its edge; the list scrolls up and down only.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    platform::setTwipsGeometry(Command1, 120, 5440, 10110, 480);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { unload(); }); });
}

void Form4::Form_Load()
{
    centerOnScreen();
    List1->Clear();
    const int n = std::min<int>(model_.DefectCount, kDefectCapacity);
    for (int i = 1; i <= n; ++i)
        List1->AddItem(model_.DefectList[std::size_t(i)]);
}

} // namespace weldseam
