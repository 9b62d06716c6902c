#include "programs/rafterpurlin/app/design_dialogs.h"

#include "programs/rafterpurlin/design/timber_design.h"

#include "families/roof/ui/labelled_value_box.h"
#include "platform/core/message_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

using common::Cell;

namespace {

constexpr double kKc90[4] = {1.00, 1.25, 1.50, 1.75};

platform::CheckBox* check(QWidget* parent, const QString& caption, double left, double top, double width = 7800)
{
    auto* c = new platform::CheckBox(caption, parent);
    platform::setTwipsGeometry(c, left, top, width, 280);
    return c;
}

platform::ComboBox* limitList(QWidget* parent, const QString& caption, double left, double top)
{
    auto* l = new QLabel(caption, parent);
    platform::setTwipsGeometry(l, left, top, 2200, 300);
    auto* c = new platform::ComboBox(parent);
    platform::setTwipsGeometry(c, left + 2250, top, 900, 300);
    return c;
}

platform::ValueBox2* box(QWidget* parent, const QString& caption, const QString& unit, double min, double max,
                         const char* prec, double top)
{
    return roof::labelledValueBox(parent, caption, unit, min, max, prec, 120, top, {2600, 1000, 2400, 6200});
}

} // namespace

// --- design parameters ---------------------------------------------------------

DesignParametersDialog::DesignParametersDialog(Model& m, std::function<void()> markChanged,
                                               std::function<void()> commit)
    : m_(m)
    , markChanged_(std::move(markChanged))
    , commit_(std::move(commit))
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    setTopmost(true);
    setKeyPreview(true);
    // Enter moves on only from a "Text" control, and this dialog has none.
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    platform::setTwipsSize(this, 8400, 9000);
    auto* classes = new QGroupBox(QStringLiteral("Nutzungsklasse"), this);
    platform::setTwipsGeometry(classes, 120, 60, 8100, 500);
    for (int i = 0; i < 3; ++i) {
        auto* o = new platform::OptionButton(QStringLiteral("Nutzungsklasse %1").arg(i + 1), classes);
        platform::setTwipsGeometry(o, 120 + 2600 * i, 200, 2400, 260);
        Option1.push_back(o);
    }
    auto* glulam = new QGroupBox(QStringLiteral("Einstellungen für BSH / KERTO"), this);
    platform::setTwipsGeometry(glulam, 120, 620, 8100, 850);
    Check2 = check(glulam, QStringLiteral("fm,d für BSH mit h<=600 mm erhöhen"), 120, 220);
    Check4 = check(glulam, QStringLiteral("fm,d für KERTO bei h>300 mm abmindern"), 120, 520);
    auto* defl = new QGroupBox(QStringLiteral("Durchbiegungen"), this);
    platform::setTwipsGeometry(defl, 120, 1530, 8100, 3200);
    auto* rare = new QGroupBox(QStringLiteral("zul. Durchbiegung für seltene Bemessungssituation"), defl);
    platform::setTwipsGeometry(rare, 120, 220, 7800, 900);
    Combo1 = limitList(rare, QStringLiteral("wQ,inst <=   l /  "), 120, 220);
    Combo2 = limitList(rare, QStringLiteral("wfin - wG,inst <=   l /  "), 120, 560);
    auto* quasi = new QGroupBox(QStringLiteral("zul. Durchbiegung für quasi-ständige Bemessungssit."), defl);
    platform::setTwipsGeometry(quasi, 120, 1160, 7800, 800);
    Combo3 = limitList(quasi, QStringLiteral("wfin <=   l /  "), 120, 220);
    auto* note = new QLabel(QStringLiteral("Eine Überhöhung w0 wird nicht erfasst!"), quasi);
    platform::setTwipsGeometry(note, 3400, 220, 4300, 300);
    Check3 = check(defl, QStringLiteral("für Kragarme die doppelten zulässigen Durchbiegungen ansetzen"), 120, 2050);
    Check8 = check(defl, QStringLiteral("bei Kragarmen nur positive Durchbiegungen beachten"), 120, 2380);
    Check1 = check(defl, QStringLiteral("Faktor kdef um 1,00 erhöhen für feuchtes Holz das nachträglich austrocknet"),
                   120, 2710);
    auto* shear = new QGroupBox(QStringLiteral("Schubnachweis"), this);
    platform::setTwipsGeometry(shear, 120, 4790, 8100, 850);
    Check6 = check(shear, QStringLiteral("Schubnachweis bei x = h bzw. x = b führen"), 120, 220, 6000);
    Check9 = check(shear, QStringLiteral("fv,d im Bereich x >= 1,50m um 30% erhöhen"), 120, 520, 6000);
    ComInfo4 = new QPushButton(QStringLiteral("?"), shear);
    ComInfo4->setToolTip(QStringLiteral("Info zur Bemessung"));
    platform::setTwipsGeometry(ComInfo4, 7400, 300, 500, 400);
    auto* bearing = new QGroupBox(QStringLiteral("Auflagerpressung"), this);
    platform::setTwipsGeometry(bearing, 120, 5700, 8100, 1900);
    static const char* const kc[] = {"kc,90 = 1,00 (Standard)", "kc,90 = 1,25 (Nadelholz bei Schwellendruck)",
                                     "kc,90 = 1,50 (Sonderfall l1>=2h und l<=400)",
                                     "kc,90 = 1,75 (BSH und l1>=200 und l<=400)"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(kc[i]), bearing);
        platform::setTwipsGeometry(o, 120, 220 + 300 * i, 7800, 280);
        Option2.push_back(o);
    }
    Check7 = check(bearing, QStringLiteral("Überstand ü (max. 30 mm) ansetzen"), 120, 1450);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 120, 7750, 8100, 450);
    connect(ComInfo4, &QPushButton::clicked, this, [this] { ComInfo4_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void DesignParametersDialog::Form_Load()
{
    const Position& p = m_.in;
    for (platform::ComboBox* c : {Combo1, Combo2, Combo3})
        for (const char* t : {"100", "200", "300", "400", "500"})
            c->AddItem(QString::fromLatin1(t));
    Combo1->setListIndex(p.DeflLimitQInst - 1);
    Combo2->setListIndex(p.DeflLimitNetFin - 1);
    Combo3->setListIndex(p.DeflLimitFin - 1);
    if (p.ServiceClass >= 1 && p.ServiceClass <= 3)
        Option1[std::size_t(p.ServiceClass - 1)]->setValue(true);
    for (int i = 0; i < 4; ++i)
        if (std::abs(p.Kc90 - kKc90[i]) < 1e-9)
            Option2[std::size_t(i)]->setValue(true);
    Check1->setValue(p.KdefWetIncrease ? 1 : 0);
    Check2->setValue(p.GlulamFmIncrease ? 1 : 0);
    Check3->setValue(p.CantileverDoubleLimit ? 1 : 0);
    Check4->setValue(p.KertoFmReduction ? 1 : 0);
    Check6->setValue(p.ShearAtDistanceH ? 1 : 0);
    Check7->setValue(p.BearingOverhang ? 1 : 0);
    Check8->setValue(p.CantileverPositiveOnly ? 1 : 0);
    Check9->setValue(p.ShearIncrease ? 1 : 0);
}

void DesignParametersDialog::Form_KeyPress(int&)
{
    if (markChanged_)
        markChanged_();
}

void DesignParametersDialog::ComInfo4_Click()
{
    platform::MsgBox(QStringLiteral("In Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind (Nadelholz), kann "
                                    "die zulässige Schubspannung um 30% erhöht werden (DIN 1052, 10.2.9 (4))"),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
}

void DesignParametersDialog::ComEnde_Click()
{
    Position& p = m_.in;
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            p.ServiceClass = Int16(i + 1);
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->Value())
            p.Kc90 = kKc90[i];
    // A list left unchosen stores 0: like any code outside 1..5, the
    // deflection check then says it is not possible.
    p.DeflLimitQInst = Int16(Combo1->ListIndex() + 1);
    p.DeflLimitNetFin = Int16(Combo2->ListIndex() + 1);
    p.DeflLimitFin = Int16(Combo3->ListIndex() + 1);
    p.KdefWetIncrease = Check1->Value() == 1;
    p.GlulamFmIncrease = Check2->Value() == 1;
    p.CantileverDoubleLimit = Check3->Value() == 1;
    p.KertoFmReduction = Check4->Value() == 1;
    p.ShearAtDistanceH = Check6->Value() == 1;
    p.BearingOverhang = Check7->Value() == 1;
    p.CantileverPositiveOnly = Check8->Value() == 1;
    p.ShearIncrease = Check9->Value() == 1;
    if (commit_)
        commit_();
    unload();
}

// --- longitudinal compression ---------------------------------------------------

AxialCompressionDialog::AxialCompressionDialog(Model& m, std::function<void()> markChanged)
    : m_(m)
    , markChanged_(std::move(markChanged))
{
    setWindowTitle(QStringLiteral("  Nachweis für Längsdruckkraft"));
    // Unlike the other two design dialogs it does not keep itself above
    // every window; it stays above the main window it was opened from.
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    platform::setTwipsSize(this, 8200, 5600);
    static const char* const lines[] = {
        "Der Knicknachweis wird unter Berücksichtigung der Beanspruchung aus Biegung für",
        "alle Felder ohne Gelenk geführt! Für Felder mit Gelenken muss ggfs. ein gesonderter",
        "Nachweis geführt werden! Für die Kragarme wird ebenfalls kein Nachweis geführt.",
        "Es wird die maximale Ausnutzung für das massgebende Feld ausgegeben."};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(lines[i]), this);
        platform::setTwipsGeometry(l, 120, 60 + 260 * i, 7900, 260);
    }
    auto* frame = new QGroupBox(QStringLiteral("Bei Nd = 0 wird  kein Nachweis geführt!"), this);
    platform::setTwipsGeometry(frame, 120, 1160, 7900, 1000);
    Textbox1.assign(4, nullptr);
    Textbox1[1] = box(frame, QStringLiteral("Längsdruckkraft Nd ="), QStringLiteral("[kN] (Druckkraft positiv)"),
                      kAxialForceBox.min, kAxialForceBox.max, "", 240);
    auto* from = new QLabel(QStringLiteral("  aus Position ="), frame);
    platform::setTwipsGeometry(from, 120, 620, 2600, 300);
    Text1 = new QLineEdit(frame);
    platform::limitTypedLength(Text1, 45);
    platform::setTwipsGeometry(Text1, 2720, 620, 5000, 300);
    Textbox1[0] = box(this, QStringLiteral("Knicklängenbeiwert beta,y ="), QString(), kBucklingFactorBox.min, kBucklingFactorBox.max, "0.00", 2280);
    Textbox1[2] = box(this, QStringLiteral("Knicklängenbeiwert beta,z ="), QString(), kBucklingFactorBox.min, kBucklingFactorBox.max, "", 2660);
    HeldNote = new QLabel(this);
    platform::setTwipsGeometry(HeldNote, 5000, 2660, 3000, 300);
    Option1.push_back(new platform::OptionButton(
        QStringLiteral("Knicknachweis für alle Felder führen (außer Felder mit Gelenken)"), this));
    Option1.push_back(new platform::OptionButton(QStringLiteral("Knicknachweis für Feld Nummer :  "), this));
    platform::setTwipsGeometry(Option1[0], 120, 3120, 7900, 280);
    platform::setTwipsGeometry(Option1[1], 120, 3480, 3600, 280);
    Textbox1[3] = new platform::ValueBox2(this);
    Textbox1[3]->setMinvalue(1);
    Textbox1[3]->setMaxvalue(20);
    Textbox1[3]->setPrec(QStringLiteral("0"));
    Textbox1[3]->setLabeltextwidth(0);
    Textbox1[3]->setTextboxwidth(800);
    Textbox1[3]->setDimlabelwidth(0);
    platform::setTwipsGeometry(Textbox1[3], 3800, 3440, 900, 330);
    Text1->setObjectName(QStringLiteral("Text1"));
    for (std::size_t i = 0; i < Textbox1.size(); ++i)
        Textbox1[i]->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
    ComInfo1 = new QPushButton(QStringLiteral("?"), this);
    ComInfo1->setToolTip(QStringLiteral("Info zur Bemessung"));
    platform::setTwipsGeometry(ComInfo1, 7400, 2280, 500, 400);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 120, 4200, 7900, 450);
    for (platform::OptionButton* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { Textbox1[3]->setEnabled(Option1[1]->Value()); });
    connect(ComInfo1, &QPushButton::clicked, this, [this] { ComInfo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void AxialCompressionDialog::Form_Load()
{
    const Position& p = m_.in;
    Textbox1[1]->setValue(p.AxialForceNd);
    Text1->setText(p.AxialForceSource);
    Textbox1[0]->setValue(p.BucklingFactorY);
    if (p.HeldInY == -1) {
        Textbox1[2]->setValue(1.0);
        Textbox1[2]->setEnabled(false);
        HeldNote->setText(QStringLiteral("(Pfette in y-Richtung gehalten)"));
    } else {
        Textbox1[2]->setValue(p.BucklingFactorZ);
        Textbox1[2]->setEnabled(true);
        HeldNote->setText(QString());
    }
    Textbox1[3]->setMaxvalue(std::max(int(p.SpanCount), 1));
    Textbox1[3]->setValue(p.BucklingField);
    // A mode no option names (read from a file) selects none.
    if (p.AxialCheckMode == 1 || p.AxialCheckMode == 2) {
        const bool one = p.AxialCheckMode == 2;
        Option1[one ? 1 : 0]->setValue(true);
        Textbox1[3]->setEnabled(one);
    }
}

void AxialCompressionDialog::Form_KeyPress(int&)
{
    if (markChanged_)
        markChanged_();
}

void AxialCompressionDialog::ComInfo1_Click()
{
    platform::MsgBox(QStringLiteral("beta,y --> Ausknicken in z-Richtung (um y-Achse)\n"
                                    "beta,z --> Ausknicken in y-Richtung (um z-Achse)"),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
}

void AxialCompressionDialog::Command1_Click()
{
    Position& p = m_.in;
    p.AxialForceNd = float(Textbox1[1]->value());
    p.BucklingFactorY = Textbox1[0]->value();
    p.BucklingFactorZ = float(Textbox1[2]->value());
    p.AxialForceSource = Text1->text();
    p.BucklingField = Int16(std::lround(Textbox1[3]->value()));
    // With neither option chosen (a mode read from a file) the mode stays.
    if (Option1[0]->Value())
        p.AxialCheckMode = 1;
    else if (Option1[1]->Value())
        p.AxialCheckMode = 2;
    if (p.AxialCheckMode == 2) {
        markFieldsWithHinge(m_);
        if (m_.FieldHasHinge.inRange(int(p.BucklingField)) && m_.FieldHasHinge(int(p.BucklingField)) != 0) {
            platform::MsgBox(QStringLiteral("Im ausgewählten Feld ist ein Gelenk vorhanden --> kein Knicknachweis "
                                            "möglich, bitte ändern!"),
                             platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Hinweis / Fehler"));
            return;
        }
    }
    unload();
}

// --- support widths ------------------------------------------------------------

SupportWidthsDialog::SupportWidthsDialog(Model& m, std::function<void()> commit)
    : m_(m)
    , commit_(std::move(commit))
{
    setWindowTitle(QStringLiteral("  Auflagerbreiten definieren"));
    setTopmost(true);
    platform::setTwipsSize(this, 4200, 5200);
    Tabelle1 = new sheetbox::SheetBox2(this);
    platform::setTwipsGeometry(Tabelle1, 120, 120, 3900, 4200);
    Command1 = new QPushButton(QStringLiteral("Übernehmen"), this);
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(Command1, 120, 4500, 3900, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void SupportWidthsDialog::Form_Load()
{
    const Position& p = m_.in;
    Tabelle1->setCols(1);
    Tabelle1->setColCaption(Cell(1), QStringLiteral("Auflagerbreite [cm]"));
    Tabelle1->setElement(Cell(1), 1);
    Tabelle1->setColWidth(Cell(1), 3200);
    Tabelle1->setCellPrec(Cell(1), QStringLiteral("0.0"));
    Tabelle1->setCellLocked(Cell(1), false);
    Tabelle1->setCellmaxLength(Cell(1), 8);
    Tabelle1->setCellValidation(Cell(1), true);
    Tabelle1->setCellmaxValue(Cell(1), Cell(100.0));
    Tabelle1->setCellminValue(Cell(1), Cell(5.0));
    const int rows = p.SpanCount + 1;
    Tabelle1->setRows(rows);
    for (int i = 1; i <= rows; ++i) {
        const double w = p.SupportWidth.inRange(i) ? double(p.SupportWidth(i)) : 0.0;
        Tabelle1->setValue(Cell(i), Cell(1), Cell(w > 0 ? w : 12.0));
    }
}

void SupportWidthsDialog::Command1_Click()
{
    Position& p = m_.in;
    const int rows = Tabelle1->Rows();
    for (int i = 1; i <= rows; ++i) {
        if (!p.SupportWidth.inRange(i))
            p.SupportWidth.redimPreserve(common::Bounds{1, i});
        p.SupportWidth(i) = float(Tabelle1->Value(Cell(i), Cell(1)).num());
    }
    if (commit_)
        commit_();
    unload();
}

} // namespace rafterpurlin
