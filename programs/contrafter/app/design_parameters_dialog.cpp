#include "programs/contrafter/app/design_parameters_dialog.h"

#include "programs/contrafter/app/dialog_support.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace contrafter {

namespace {

const QString kError = QStringLiteral(" Fehler");
constexpr float kKc90[4] = {1.00f, 1.25f, 1.50f, 1.75f};
// The purlin width the dialog starts with when none is set (cm).
constexpr float kStartPurlinWidth = 10;

int ticked(bool on) { return on ? 1 : 0; }

} // namespace

DesignParametersDialog::DesignParametersDialog(Model& m, std::function<void()> ruecksetzen,
                                               std::function<void()> markChanged)
    : m_(m)
    , ruecksetzen_(std::move(ruecksetzen))
    , markChanged_(std::move(markChanged))
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    platform::setTwipsSize(this, 9120, 11300);
    setFixedBorder(true);
    setControlBox(false);
    setTopmost(true);
    setKeyPreview(true);
    setFont(captionFont());
    const QString blue = QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }");
    auto group = [&](const QString& caption, QWidget* parent, double l, double t, double w, double h) {
        auto* g = new QGroupBox(caption, parent);
        g->setStyleSheet(blue);
        platform::setTwipsGeometry(g, l, t, w, h);
        return g;
    };
    auto check = [&](const QString& caption, QWidget* parent, double l, double t, double w = 8500) {
        auto* c = new platform::CheckBox(caption, parent);
        platform::setTwipsGeometry(c, l, t, w, 255);
        return c;
    };
    auto option = [&](const QString& caption, QWidget* parent, double l, double t, double w) {
        auto* o = new platform::OptionButton(caption, parent);
        platform::setTwipsGeometry(o, l, t, w, 255);
        return o;
    };
    auto label = [&](const QString& text, QWidget* parent, double l, double t, double w, double h = 255) {
        auto* lb = new QLabel(text, parent);
        lb->setWordWrap(h > 255);
        platform::setTwipsGeometry(lb, l, t, w, h);
        return lb;
    };
    auto combo = [&](QWidget* parent, double l, double t) {
        auto* c = new platform::ComboBox(parent);
        platform::setTwipsGeometry(c, l, t, 900, 315);
        return c;
    };

    QGroupBox* service = group(QStringLiteral("Nutzungsklasse"), this, 120, 0, 8880, 600);
    for (int i = 0; i < 3; ++i)
        Option1[std::size_t(i)] = option(QStringLiteral("Nutzungsklasse %1").arg(i + 1), service, 120 + 2900 * i, 270, 2700);
    Option1[0]->setChecked(true);

    QGroupBox* glulam = group(QStringLiteral("Einstellungen für BSH / KERTO"), this, 120, 650, 8880, 850);
    Check2 = check(QStringLiteral("fm,d für BSH mit h<=600 mm erhöhen"), glulam, 120, 250);
    Check4 = check(QStringLiteral("fm,d für KERTO bei h>300 mm abmindern"), glulam, 120, 530);

    QGroupBox* shear = group(QStringLiteral("Einstellung Querkraftbemessung"), this, 120, 1550, 8880, 580);
    Check11 = check(QStringLiteral("fv,d um 30 % erhöhen (Bereiche mit mehr als 1,50 m Abstand vom Hirnholzende)"), shear,
                    120, 250);

    QGroupBox* deflection = group(QStringLiteral("Durchbiegungen"), this, 120, 2180, 8880, 3550);
    QGroupBox* rare =
        group(QStringLiteral("zul. Durchbiegung für seltene Bemessungssituation"), deflection, 120, 240, 8640, 1080);
    label(QStringLiteral("wQ,inst <=   l /  "), rare, 120, 330, 2200);
    Combo1 = combo(rare, 2400, 290);
    label(QStringLiteral("wfin - wG,inst <=   l /  "), rare, 120, 700, 2200);
    Combo2 = combo(rare, 2400, 660);
    QGroupBox* quasi =
        group(QStringLiteral("zul. Durchbiegung für quasi-ständige Bemessungssit."), deflection, 120, 1340, 8640, 1080);
    label(QStringLiteral("wfin <=   l /  "), quasi, 120, 330, 2200);
    Combo3 = combo(quasi, 2400, 290);
    label(QStringLiteral("Eine Überhöhung w0 wird nicht erfasst!"), quasi, 120, 700, 6000);
    Check3 = check(QStringLiteral("für Kragarme die doppelten zulässigen Durchbiegungen ansetzen"), deflection, 120, 2520);
    Check8 = check(QStringLiteral("bei Kragarmen nur positive Durchbiegungen beachten"), deflection, 120, 2820);
    Check1 = check(QStringLiteral("Faktor kdef um 1,00 erhöhen für feuchtes Holz das nachträglich austrocknet"), deflection,
                   120, 3120);
    Check3->setChecked(true);
    Check8->setChecked(true);

    QGroupBox* buckling = group(QStringLiteral("Kippnachweis"), this, 120, 5780, 8880, 1250);
    label(QStringLiteral("Kippnachweis i.A. nicht notwendig, da Sparren durch Dachlatten bzw. Verschalung gegen Kippen "
                         "gehalten!"),
          buckling, 120, 240, 8600, 450);
    Check5 = check(QStringLiteral("Kippnachweis führen"), buckling, 120, 800, 3000);
    Textbox1 = makeBox(buckling, {QStringLiteral("max. Kipplänge lef ="), QStringLiteral("m"),
                                  kLateralBucklingLengthBox.min, kLateralBucklingLengthBox.max, QString(), 2100, 800, 300});
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    // Unlike the other boxes, lef has no length limit.
    Textbox1->setMaxlength(0);
    platform::setTwipsGeometry(Textbox1, 3600, 785, 3200, 285);

    QGroupBox* fire = group(QStringLiteral("Brandschutz (dreiseitige Brandbeanspruchung)"), this, 120, 7080, 8880, 1150);
    Check7 = check(QStringLiteral("Bemessung im Brandfall führen (DIN 4102-22)"), fire, 120, 250);
    const char* const classes[3] = {"F30", "F60", "F90"};
    for (int i = 0; i < 3; ++i)
        Option3[std::size_t(i)] = option(QString::fromLatin1(classes[i]), fire, 120 + 1200 * i, 540, 1100);
    Check6 = check(QStringLiteral("Höhe der Balken auch im Bereich der Klauen durch Abbrand abmindern"), fire, 120, 830);

    QGroupBox* bearing = group(QStringLiteral("Nachweis Auflagerpressung"), this, 120, 8280, 8880, 2250);
    Check9 = check(QStringLiteral("Nachweis Auflagerpressung führen"), bearing, 120, 250);
    TextBox2[0] = makeBox(bearing, {QStringLiteral("fc,90,k ="), QStringLiteral("N/mm² (für Pfette)"), kStrengthBox.min, kStrengthBox.max,
                                    QString(), 1000, 800, 1700});
    TextBox2[1] = makeBox(bearing, {QStringLiteral("max.B ="), QStringLiteral("cm (Breite Pfette)"), 1, 200,
                                    QStringLiteral("0.0"), 1000, 800, 1700});
    for (int i = 0; i < 2; ++i) {
        TextBox2[std::size_t(i)]->setObjectName(QStringLiteral("TextBox2_%1").arg(i));
        platform::setTwipsGeometry(TextBox2[std::size_t(i)], 120, 560 + 340 * i, 3500, 285);
    }
    auto* kc90 = new QWidget(bearing);
    platform::setTwipsGeometry(kc90, 4300, 250, 4400, 560);
    const char* const kc[4] = {"kc,90 = 1,00", "kc,90 = 1,25", "kc,90 = 1,50", "kc,90 = 1,75"};
    for (int i = 0; i < 4; ++i)
        Option4[std::size_t(i)] = option(QString::fromLatin1(kc[i]), kc90, (i % 2) * 2200, (i / 2) * 280, 2100);
    Option4[0]->setChecked(true);
    QGroupBox* overhang = group(QString(), bearing, 120, 1280, 8640, 900);
    const char* const over[3] = {"Überstand ü = 30 mm nicht ansetzen", "Überstand ü = 30 mm einfach ansetzen",
                                 "Überstand ü = 30 mm zweifach ansetzen"};
    for (int i = 0; i < 3; ++i)
        Option2[std::size_t(i)] = option(QString::fromUtf8(over[i]), overhang, 120, 100 + 260 * i, 5000);
    Option2[0]->setChecked(true);

    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    setHandPointer(ComEnde);
    platform::setTwipsGeometry(ComEnde, 120, 10620, 8880, 450);

    connect(Check5, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check5_Click(); }, kError); });
    connect(Check7, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check7_Click(); }, kError); });
    connect(Check9, &platform::CheckBox::Click, this, [this] { common::guarded([this] { Check9_Click(); }, kError); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, kError); });
}

void DesignParametersDialog::Form_Load()
{
    Position& p = m_.in;
    const std::pair<platform::ComboBox*, Int16> limits[3] = {
        {Combo1, p.DeflLimitQInst}, {Combo2, p.DeflLimitNetFin}, {Combo3, p.DeflLimitFin}};
    for (const auto& [c, limit] : limits) {
        c->clear();
        for (const char* item : {"100", "200", "300", "400", "500"})
            c->addItem(QString::fromLatin1(item));
        c->setListIndex(limit >= 1 && limit <= 5 ? limit - 1 : -1);
    }
    Check3->setValue(ticked(p.CantileverDoubleLimit));
    Check2->setValue(ticked(p.GlulamFmIncrease.isOn()));
    Check4->setValue(ticked(p.KertoFmReduction));
    Check1->setValue(ticked(p.KdefWetIncrease));
    Check8->setValue(ticked(p.CantileverPositiveOnly));
    Check11->setValue(ticked(p.ShearIncrease));
    if (p.ServiceClass >= 1 && p.ServiceClass <= 3)
        Option1[std::size_t(p.ServiceClass - 1)]->setValue(true);
    Textbox1->setValue(p.LateralBucklingLength);
    Check5->setValue(ticked(p.LateralBucklingCheckOn));
    Check5_Click();
    Check7->setValue(ticked(p.FireDesignOn));
    Check7_Click();
    Check6->setValue(ticked(p.ClawCharReduction));
    if (p.FireResistanceClass <= 1 && p.FireResistanceClass >= 0)
        Option3[0]->setValue(true);
    else if (p.FireResistanceClass == 2)
        Option3[1]->setValue(true);
    else if (p.FireResistanceClass == 3)
        Option3[2]->setValue(true);
    Check9->setValue(ticked(p.BearingCheckOn));
    Check9_Click();
    for (int i = 0; i < 4; ++i)
        if (p.Kc90 == kKc90[i] || (i == 0 && p.Kc90 == 0))
            Option4[std::size_t(i)]->setValue(true);
    if (p.PurlinFc90k == 0)
        p.PurlinFc90k = 2.5f;
    if (p.PurlinWidth == 0)
        p.PurlinWidth = kStartPurlinWidth;
    TextBox2[0]->setValue(p.PurlinFc90k);
    TextBox2[1]->setValue(p.PurlinWidth);
    if (p.BearingOverhang <= 1 && p.BearingOverhang >= 0)
        Option2[0]->setValue(true);
    else if (p.BearingOverhang == 2)
        Option2[1]->setValue(true);
    else if (p.BearingOverhang == 3)
        Option2[2]->setValue(true);
}

void DesignParametersDialog::Check5_Click()
{
    Textbox1->setInputenabled(Check5->Value() == 1);
}

void DesignParametersDialog::Check7_Click()
{
    const bool on = Check7->Value() == 1;
    for (auto* o : Option3)
        o->setEnabled(on);
    Check6->setEnabled(on);
}

void DesignParametersDialog::Check9_Click()
{
    const bool on = Check9->Value() == 1;
    for (auto* o : Option4)
        o->setEnabled(on);
    for (auto* b : TextBox2)
        b->setInputenabled(on);
    for (auto* o : Option2)
        o->setEnabled(on);
}

void DesignParametersDialog::Form_KeyPress(int& keyAscii)
{
    if (markChanged_)
        markChanged_();
    enterMovesFromBox(*this, keyAscii);
}

bool DesignParametersDialog::ComEnde_Click()
{
    Textbox1->commitEntry();
    for (auto* b : TextBox2)
        b->commitEntry();
    // Nothing is refused: a seat without a contact length shows in the check
    // as "kein Nachweis möglich".
    Position& p = m_.in;
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            p.ServiceClass = Int16(i + 1);
    p.CantileverPositiveOnly = Check8->Value() == 1;
    p.CantileverDoubleLimit = Check3->Value() == 1;
    p.GlulamFmIncrease = common::Cell(Check2->Value() == 1);
    p.KertoFmReduction = Check4->Value() == 1;
    p.KdefWetIncrease = Check1->Value() == 1;
    p.ShearIncrease = Check11->Value() == 1;
    // A list without a selection gives 0, which the deflection check
    // reports as a check it could not make.
    p.DeflLimitQInst = Int16(Combo1->ListIndex() + 1);
    p.DeflLimitNetFin = Int16(Combo2->ListIndex() + 1);
    p.DeflLimitFin = Int16(Combo3->ListIndex() + 1);
    p.LateralBucklingLength = float(Textbox1->value());
    p.LateralBucklingCheckOn = Check5->Value() == 1;
    p.FireDesignOn = Check7->Value() == 1;
    for (int i = 0; i < 3; ++i)
        if (Option3[std::size_t(i)]->Value())
            p.FireResistanceClass = Int16(i + 1);
    p.ClawCharReduction = Check6->Value() == 1;
    p.BearingCheckOn = Check9->Value() == 1;
    for (int i = 0; i < 4; ++i)
        if (Option4[std::size_t(i)]->Value())
            p.Kc90 = kKc90[i];
    p.PurlinFc90k = float(TextBox2[0]->value());
    p.PurlinWidth = float(TextBox2[1]->value());
    for (int i = 0; i < 3; ++i)
        if (Option2[std::size_t(i)]->Value())
            p.BearingOverhang = Int16(i + 1);
    if (ruecksetzen_)
        ruecksetzen_();
    if (markChanged_)
        markChanged_();
    unload();
    return true;
}

} // namespace contrafter
