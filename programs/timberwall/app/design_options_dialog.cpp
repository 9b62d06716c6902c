#include "programs/timberwall/app/design_options_dialog.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/analysis/section_values.h"
#include "programs/timberwall/app/dialog_parts.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace timberwall {

namespace {

QGroupBox* frame(QWidget* parent, const QString& caption, double t, double h, bool blue)
{
    auto* f = new QGroupBox(caption, parent);
    if (blue)
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(f, 120, t, 12135, h);
    return f;
}

platform::OptionButton* option(QWidget* parent, const QString& text, double t)
{
    auto* o = new platform::OptionButton(text, parent);
    o->setStyleSheet(QStringLiteral("color: black;"));
    platform::setTwipsGeometry(o, 120, t, 11800, 240);
    return o;
}

} // namespace

// --- Form12 ------------------------------------------------------------------

Form12::Form12(Model& model, std::function<void()> zuweisen) : DesignOptionsForm(model, std::move(zuweisen))
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    setKeyPreview(true);
    setControlBox(false);
    platform::setTwipsSize(this, 12390, 6510);
    setFixedBorder(true);
    setFont(dialogFont());

    QGroupBox* f1 = frame(this, QStringLiteral("Berechnungsverfahren für Verbindungsmittel"), 120, 1695, true);
    Option1[0] = option(f1, QStringLiteral(" vereinfachtes Berechnungsverfahren nach DIN 1052 (2008), 12.2 bis 12.8"), 360);
    Option1[1] = option(f1, QStringLiteral(" genaues Berechnungsverfahren nach DIN 1052 (2008), Anhang G.2.2"), 600);
    Option1[1]->setChecked(true);
    Check1 = new platform::CheckBox(
        QStringLiteral("Erhöhung der Tragfähigkeit der Verbindungsmittel Rd um 20% für allseitig schubsteife Verbindung "
                       "nach DIN 1052(2008) 10.6 (4) ansetzen"),
        f1);
    Check2 = new platform::CheckBox(QStringLiteral("Erhöhung Rd mit deltaRd infolge des Einhängeeffektes ansetzen"), f1);
    for (auto* c : {Check1, Check2})
        c->setStyleSheet(QStringLiteral("color: black;"));
    // The long caption fits the frame in a slightly smaller font.
    Check1->setFont(dialogFont(7.5));
    platform::setTwipsGeometry(Check1, 120, 1080, 11800, 240);
    platform::setTwipsGeometry(Check2, 120, 1320, 11800, 240);

    QGroupBox* f2 = frame(this, QStringLiteral("Angaben zu Klammern"), 2040, 1095, false);
    Option2[0] = option(f2, QStringLiteral(" der Winkel zwischen Klammerrücken und Faserrichtung des Holzes ist "
                                           "größer/gleich 30° "),
                        360);
    Option2[1] = option(f2, QStringLiteral(" der Winkel zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30° "),
                        600);
    Option2[0]->setChecked(true);
    for (auto* o : Option2)
        platform::setTwipsGeometry(o, 120, o == Option2[0] ? 360 : 600, 7500, 240);
    Textbox2[0] = numberBox(f2, QStringLiteral(">>> beta ="), QStringLiteral("°"), kStapleAngleBox.min,
                            kStapleAngleBox.max, QStringLiteral("0"), 1100, 800, 300);
    Textbox2[0]->setMaxlength(7);
    platform::setTwipsGeometry(Textbox2[0], 7800, 360, 2300, 285);

    QGroupBox* f3 = frame(this, QStringLiteral("Aufteilung Vertikallasten"), 3360, 975, false);
    Option3[0] = option(f3, QStringLiteral(" vereinfacht Verteilung nur über die Rippen ansetzen "), 360);
    Option3[1] = option(f3, QStringLiteral(" genaue Aufteilung der Lasten auf Rippen und Beplankung gemäß der jeweiligen "
                                           "Beanspruchbarkeit"),
                        600);
    Option3[0]->setChecked(true);
    QGroupBox* f4 = frame(this, QStringLiteral("Nachweis der Lagesicherung"), 4560, 975, false);
    Option4[0] = option(f4, QStringLiteral(" vereinfacht: für die Ermittlung der Zuglasten als stabilisierende Kräfte nur "
                                           "Druckkräfte direkt über der Randrippe berücksichtigen"),
                        360);
    Option4[1] = option(f4, QStringLiteral(" genau: für die Ermittlung der Zuglasten die Summe der Momente um die Auflager "
                                           "berücksichtigen"),
                        600);
    Option4[1]->setChecked(true);

    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(Command1, 120, 5640, 6015, 735);
    platform::setTwipsGeometry(ComEnde, 6240, 5640, 6015, 735);
    for (auto* o : Option2)
        connect(o, &platform::OptionButton::Click, this, [this] { guardedCall([&] { Option2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form12::Form_Load()
{
    centerOnScreen();
    showSharedOptions();
    Option2[model_.StapleAngleClass == 1 ? 0 : 1]->setValue(true);
    Option2_Click();
    Option3[model_.VerticalLoadDistribution == 1 ? 0 : 1]->setValue(true);
    Option4[model_.TieDownForceMethod == 1 ? 0 : 1]->setValue(true);
    Textbox2[0]->setValue(model_.StapleAngle);
}

void Form12::Option2_Click()
{
    Textbox2[0]->setEnabled(Option2[0]->Value());
}

void Form12::ComEnde_Click()
{
    Textbox2[0]->commitEntry();
    takeSharedOptions();
    model_.StapleAngleClass = Option2[0]->Value() ? 1 : 2;
    model_.VerticalLoadDistribution = Option3[0]->Value() ? 1 : 2;
    model_.TieDownForceMethod = Option4[0]->Value() ? 1 : 2;
    model_.StapleAngle = Textbox2[0]->value();
    handOnAndClose();
}

void Form12::Form_KeyPress(int& keyAscii)
{
    timber::enterMovesOn(*this, keyAscii, {Textbox2[0]});
    model_.DataSaved = 0;
}

// --- Form14 ------------------------------------------------------------------

Form14::Form14(Model& model, platform::ValueBox2* target) : model_(model), target_(target)
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eigengewicht ermitteln"), 7830, 5565);

    auto* f1 = new QGroupBox(this);
    platform::setTwipsGeometry(f1, 120, 60, 7575, 3660);
    Option1[0] = new platform::OptionButton(QStringLiteral(" Dämmung vorhanden >>>"), f1);
    Option1[1] = new platform::OptionButton(QStringLiteral(" keine Dämmung vorhanden"), f1);
    platform::setTwipsGeometry(Option1[0], 360, 360, 2500, 285);
    platform::setTwipsGeometry(Option1[1], 360, 720, 2800, 285);
    Option1[0]->setChecked(true);
    // Only an upper limit: the thickness box keeps the control's own lower one.
    Textbox1[0] = numberBox(f1, QStringLiteral("Dicke der Dämmung ="), QStringLiteral("cm"),
                            -std::numeric_limits<double>::max(), 1000, QStringLiteral("0.0"), 2000, 900, 400);
    platform::setTwipsGeometry(Textbox1[0], 2880, 340, 3400, 285);
    auto* f2 = new QGroupBox(f1);
    platform::setTwipsGeometry(f2, 360, 1200, 6855, 1095);
    Textbox1[1] = numberBox(f2, QStringLiteral("g,k,Wand ="), QStringLiteral("kN/m"), kSelfWeightBox.min,
                            kSelfWeightBox.max, QString(), 1400, 1200, 600);
    Textbox1[1]->setLocked(true);
    platform::setTwipsGeometry(Textbox1[1], 720, 360, 3300, 285);
    const char* notes[4] = {"g - Nadelholz = 5,0 kN/m³", "g - Spanplatten / OSB = 6,0 kN/m³",
                            "g - Gipskarton = 0,09 kN/m² je cm Dicke", "g - Faserdämmstoffe = 0,01 kN/m² je cm Dicke"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(notes[i]), f1);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        platform::setTwipsGeometry(l, 360, 2520 + 240 * i, 6800, 240);
    }
    Command1 = dialogButton(this, QStringLiteral("Abbruch"));
    ComEnde = dialogButton(this, QStringLiteral("Übernehmen und zurück"));
    platform::setTwipsGeometry(Command1, 120, 3840, 7575, 735);
    platform::setTwipsGeometry(ComEnde, 120, 4680, 7575, 735);
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { guardedCall([&] { Option1_Click(); }); });
    for (auto* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guardedCall([&] { Berechnen(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedCall([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guardedCall([&] { ComEnde_Click(); }); });
}

void Form14::Form_Load()
{
    centerOnScreen();
    const double depth = model_.EdgeRibHeight / 10;
    // No insulation thicker than the wall is deep.
    Textbox1[0]->setMaxvalue(depth);
    Textbox1[0]->setValue(depth);
    Berechnen();
}

void Form14::Berechnen()
{
    CalcEdgeRibSectionValues(model_);
    CalcInnerRibSectionValues(model_);
    CalcRibCount(model_);
    CalcRibSpacingRemainder(model_);
    CalcSheathingSectionModulus(model_);
    Textbox1[0]->commitEntry();
    const float g = CalcWallSelfWeight(model_, Option1[0]->Value(), Textbox1[0]->value(), float(Textbox1[1]->value()));
    Textbox1[1]->setValue(singleValue(g));
}

void Form14::Option1_Click()
{
    Textbox1[0]->setEnabled(Option1[0]->Value());
    Berechnen();
}

void Form14::Command1_Click()
{
    unload();
}

void Form14::ComEnde_Click()
{
    result_ = float(Textbox1[1]->value());
    if (target_)
        target_->setValue(Textbox1[1]->value());
    unload();
}

void Form14::Form_KeyPress(int& keyAscii)
{
    timber::enterMovesOn(*this, keyAscii, {Textbox1[0], Textbox1[1]});
    model_.DataSaved = 0;
}

void Form14::Form_Resize()
{
    setTopmost(true);
}

void Form14::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberwall
