#include "programs/planeframe/app/input/design_dialogs.h"

#include "programs/planeframe/design/design_run.h"
#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/material_classes.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidgetItem>
#include <QTabBar>
#include <QPushButton>

#include <algorithm>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, double l, double t, double w, double h)
{
    auto* b = named(new QPushButton(caption, parent), QLatin1String(name));
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

platform::CheckBox* check(QWidget* parent, const QString& caption, const char* name, double l, double t, double w)
{
    auto* c = named(new platform::CheckBox(caption, parent), QLatin1String(name));
    platform::setTwipsGeometry(c, l, t, w, 285);
    return c;
}

platform::OptionButton* option(QWidget* parent, const QString& caption, const QString& name, double l, double t, double w)
{
    auto* o = named(new platform::OptionButton(caption, parent), name);
    platform::setTwipsGeometry(o, l, t, w, 285);
    return o;
}

platform::ValueBox2* box(QWidget* parent, const QString& caption, const QString& unit, const QString& name, double min,
                         double max, const QString& format, double l, double t, double w)
{
    auto* v = named(new platform::ValueBox2(parent), name);
    v->setLabeltext(caption);
    v->setDimension(unit);
    v->setMinvalue(min);
    v->setMaxvalue(max);
    if (!format.isEmpty())
        v->setPrec(format);
    platform::setTwipsGeometry(v, l, t, w, 330);
    return v;
}

QLabel* note(QWidget* parent, const QString& text, const char* colour, double l, double t, double w, double h = 255)
{
    auto* lab = new QLabel(text, parent);
    lab->setWordWrap(true);
    lab->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    platform::setTwipsGeometry(lab, l, t, w, h);
    return lab;
}

// A single as its digits read (1.3, not 1.2999999523).
double asTyped(float v) { return QString::number(v).toDouble(); }

bool focusedNameStarts(QWidget* form, std::initializer_list<const char*> prefixes)
{
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != form && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return name.startsWith(QLatin1String(p)); });
}

enum Tab { General = 0, SteelTab = 1, TimberTab = 2, ConcreteTab = 3, FreeTab = 4 };

} // namespace

// ---------------------------------------------------------------- method rules

void ResetUnsupportedPlasticMethods(Model& m)
{
    for (int i = 1; i <= m.barCount(); ++i) {
        if (!m.SteelDesignMethod.inRange(i) || m.SteelDesignMethod(i) != 2)
            continue;
        const int s = startSectionOf(m, i);
        const double code = materialCodeOf(m, s);
        // Row 11 as stored: a fraction between two series or shapes is
        // compared as it stands.
        const double series = row(m, s, CsSeries);
        const bool rolledRefused = (code == 1 || code == 2) && ((series >= 12 && series <= 16) || (series >= 21 && series <= 28));
        const bool typicalRefused = (code == 3 || code == 4) && (series < 5 || series > 6);
        if (rolledRefused || typicalRefused)
            m.SteelDesignMethod(i) = 1;
    }
}

std::vector<int> MethodDialogBars(const Model& m)
{
    std::vector<int> bars;
    for (int i = 1; i <= m.barCount(); ++i)
        if (hasSteelDesignCode(m, startSectionOf(m, i)))
            bars.push_back(i);
    return bars;
}

QString MethodDialogLine(const Model& m, int bar)
{
    const bool elastic = m.SteelDesignMethod.inRange(bar) && m.SteelDesignMethod(bar) == 1;
    return QStringLiteral("Stab Nummer %1\t\t%2").arg(bar).arg(elastic ? QStringLiteral("(Verfahren e-e)") : QStringLiteral("(Verfahren e-p)"));
}

std::vector<int> ApplySteelMethod(Model& m, const std::vector<int>& bars, bool plastic)
{
    std::vector<int> refused;
    for (int b : bars) {
        if (!m.SteelDesignMethod.inRange(b))
            continue;
        m.SteelDesignMethod(b) = Int16(plastic ? 2 : 1);
        if (!plastic)
            continue;
        const int s = startSectionOf(m, b);
        const double code = materialCodeOf(m, s);
        const double series = row(m, s, CsSeries);
        if (((code == 1 || code == 2) && series > 11 && series < 29)
            || ((code == 3 || code == 4) && series != double(ShapeI))) {
            m.SteelDesignMethod(b) = 1;
            refused.push_back(b);
        }
    }
    return refused;
}

// ---------------------------------------------------------------- Form37

Form37::Form37(DesignDialogHost& host)
    : platform::Form(nullptr, kFixedDialog)
    , host_(host)
{
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(QStringLiteral("  Bemessungsparameter einstellen"));
    setDeleteOnUnload(true);
    setKeyPreview(true);
    platform::setTwipsSize(this, 10920, 6615);
    setFixedBorder(true);

    SSTab1 = named(new platform::TabPages(this), QStringLiteral("SSTab1"));
    platform::setTwipsGeometry(SSTab1, 120, 120, 10455, 4455);
    // All five captions in one row, so no caption hides behind a scroll button.
    SSTab1->setUsesScrollButtons(false);
    QFont tabFont = SSTab1->font();
    tabFont.setPointSizeF(7.0);
    SSTab1->tabBar()->setFont(tabFont);
    QWidget* general = SSTab1->addPage(QStringLiteral("allgemeine Einstellungen"));
    QWidget* steel = SSTab1->addPage(QStringLiteral("Stahl - DIN 18800"));
    QWidget* timber = SSTab1->addPage(QStringLiteral("Holz - DIN 1052 (2008)"));
    QWidget* concrete = SSTab1->addPage(QStringLiteral("Beton - DIN 1045-1 (2008)"));
    QWidget* free = SSTab1->addPage(QStringLiteral("freie Bemessung "));

    ComDruck = button(general, QStringLiteral("Knicklängen definieren (nur für Bemessung von Holz- und Stahlquerschnitten relevant)"),
                      "ComDruck", 240, 360, 9900, 900);
    ComDruck->setToolTip(QStringLiteral("Knicklängen festlegen"));

    note(steel, QStringLiteral("Bemessungsoptionen"), "black", 240, 120, 4000);
    Command1 = button(steel, QStringLiteral("Auswahl Bemessungsverfahren e-e / e-p stabweise"), "Command1", 240, 420, 6000, 420);
    Command1->setToolTip(QStringLiteral("stabweise Auswahl des Bemessungsverfahrens e-e bzw. e-p "));
    Check8 = check(steel, QStringLiteral("bei Winkeln Sigma,d um 30% erhöhen (gilt nicht für eigene Profile aus Profildatei)"), "Check8", 240, 960, 9600);
    Check3 = check(steel, QStringLiteral("örtliche Plastifizierung zulassen (110% SigmaV)"), "Check3", 240, 1320, 9600);
    Textbox7 = box(steel, QStringLiteral("γ M ="), QStringLiteral("[-]"), QStringLiteral("Textbox7"), kGammaMBox.min, kGammaMBox.max, {}, 240, 1680, 3000);
    const char* const btLines[] = {"Der Nachweis b/t für wird nur geführt bei:", "- Doppel-T Querschnitten",
                                   "- nicht gevouteten Stäben", "- Standard- u. typisierte Profile (keine eigenen Profile)"};
    for (int k = 0; k < 4; ++k)
        note(steel, QString::fromUtf8(btLines[k]), "red", 240, 2280 + k * 285, 9000);

    note(timber, QStringLiteral("Nutzungsklasse / allgemein"), "black", 240, 120, 3000);
    for (int k = 0; k < 3; ++k)
        Option1[std::size_t(k)] = option(timber, QStringLiteral("NKL %1").arg(k + 1), QStringLiteral("Option1_%1").arg(k), 240 + k * 1200, 420, 1100);
    Textbox5 = box(timber, QStringLiteral("γ M ="), QStringLiteral("[-]"), QStringLiteral("Textbox5"), kGammaMBox.min, kGammaMBox.max, {}, 240, 780, 3000);
    Command4 = button(timber, QStringLiteral("kmod - Werte editieren"), "Command4", 3600, 780, 2400, 360);
    Option4[0] = option(timber, QStringLiteral("Höhe über NN <= 1000m"), QStringLiteral("Option4_0"), 240, 1260, 3000);
    Option4[1] = option(timber, QStringLiteral("Höhe über NN > 1000m"), QStringLiteral("Option4_1"), 3360, 1260, 3000);
    // The two option rows stand in frames of their own, so each is one choice.
    auto* serviceClasses = new QButtonGroup(this);
    for (auto* o : Option1)
        serviceClasses->addButton(o);
    auto* altitudes = new QButtonGroup(this);
    for (auto* o : Option4)
        altitudes->addButton(o);
    note(timber, QStringLiteral("Spannungserhöhung/ -abminderung für BSH / KERTO-S / KERTO-Q"), "black", 240, 1680, 9000);
    Check2 = check(timber, QStringLiteral("fm,d für BSH mit h<=600 mm erhöhen"), "Check2", 240, 1980, 4600);
    Check4 = check(timber, QStringLiteral("fm,d für KERTO bei h>300 mm abmindern"), "Check4", 5040, 1980, 4600);
    note(timber, QStringLiteral("Schubnachweis"), "black", 240, 2400, 3000);
    Check9 = check(timber, QStringLiteral("fv,d im Bereich x >= 1,50m um 30% erhöhen"), "Check9", 240, 2700, 6000);
    ComInfo4 = button(timber, QStringLiteral("i"), "ComInfo4", 6360, 2640, 420, 420);
    ComInfo4->setToolTip(QStringLiteral("Info zur Bemessung"));
    note(timber, QStringLiteral("Kriechen"), "black", 240, 3180, 3000);
    Check1 = check(timber, QStringLiteral("beim Knicknachweis und Anteil ständiger Einwirkungen >70% Kriechen berücksichtigen   (in NKL 2 und 3)"), "Check1", 240, 3480, 9900);

    note(concrete, QStringLiteral("Betonstahl"), "black", 240, 120, 2000);
    Option2_0 = option(concrete, QStringLiteral("Bst 500"), QStringLiteral("Option2_0"), 240, 420, 1500);
    Option2_0->setChecked(true);
    Option2_0->setEnabled(false);
    note(concrete, QStringLiteral("Betondeckung / allg."), "black", 2400, 120, 3000);
    Textbox3[0] = box(concrete, QStringLiteral("Betondeckung c,vl oben ="), QStringLiteral("cm"), QStringLiteral("Textbox3_0"), kConcreteCoverBox.min, kConcreteCoverBox.max, QStringLiteral("0.0"), 2400, 420, 4200);
    Textbox3[1] = box(concrete, QStringLiteral("Betondeckung c,vl unten="), QStringLiteral("cm"), QStringLiteral("Textbox3_1"), kConcreteCoverBox.min, kConcreteCoverBox.max, QStringLiteral("0.0"), 2400, 840, 4200);
    Command2 = button(concrete, QStringLiteral("i"), "Command2", 6720, 420, 420, 420);
    Command2->setToolTip(QStringLiteral("Info zur Betondeckung"));
    Check7 = check(concrete, QStringLiteral("Grenze x/d <= 0.45 einhalten"), "Check7", 2400, 1320, 4000);
    Check7->setChecked(true);
    Check7->setEnabled(false);
    Check6 = check(concrete, QStringLiteral("Mindestbewehrung erfassen"), "Check6", 2400, 1680, 4000);
    note(concrete, QStringLiteral("Querkraftnachweis"), "black", 240, 2100, 3000);
    Check5 = check(concrete, QStringLiteral("θ ="), "Check5", 240, 2400, 900);
    Textbox4 = box(concrete, QString(), QStringLiteral("° (konstant setzen)"), QStringLiteral("Textbox4"), kStrutAngleBox.min, kStrutAngleBox.max, QStringLiteral("0"), 1200, 2370, 3000);
    Textbox4->setToolTip(QStringLiteral("max=60°, min=18.4°"));
    Textbox4->setMaxlength(2);
    Command3 = button(concrete, QStringLiteral("Definition Platte / Balken für Querkraftbemessung"), "Command3", 4560, 2340, 5400, 420);
    Check10 = check(concrete, QStringLiteral(" Längsbewehrung ist gestaffelt"), "Check10", 240, 2880, 4000);
    note(concrete, QStringLiteral("Es werden nur Stäbe mit Rechteckquerschnitt bemessen!"), "red", 240, 3360, 9000);

    Check11 = check(free, QStringLiteral("Bemessung für freie Querschnitte durchführen"), "Check11", 240, 240, 6000);
    Textbox3[2] = box(free, QStringLiteral("zulässige Längsspannung zul.Sigma ="), QStringLiteral("N/mm²"), QStringLiteral("Textbox3_2"), 1, 1000, {}, 240, 720, 6000);
    Textbox3[3] = box(free, QStringLiteral("zulässige Schubspannung zul.Tau ="), QStringLiteral("N/mm²"), QStringLiteral("Textbox3_3"), 1, 1000, {}, 240, 1140, 6000);
    note(free, QStringLiteral("Die hier eingegebenen Werte sind Bemessungswerte, d.h. sie werden programmintern nicht mit "
                              "Sicherheitsbeiwerten versehen. Diese Bemessung eignet sich z.B. für Aluminium."),
         "blue", 240, 1800, 9600, 600);

    ComTakeIt = button(this, QStringLiteral("Übernehmen / Bemessung starten"), "ComTakeIt", 120, 4680, 10455, 735);
    ComTakeIt->setToolTip(QStringLiteral("Werte übernehmen und Bemessung starten"));
    ComAbbruch = button(this, QStringLiteral("Zurück"), "ComAbbruch", 120, 5500, 10455, 600);
    ComAbbruch->setToolTip(QStringLiteral("Abbruch"));

    const auto wire = [this](QPushButton* b, void (Form37::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { common::guarded([this, handler] { (this->*handler)(); }, applicationTitle()); });
    };
    wire(ComTakeIt, &Form37::ComTakeIt_Click);
    wire(ComAbbruch, &Form37::ComAbbruch_Click);
    wire(Command2, &Form37::Command2_Click);
    wire(ComInfo4, &Form37::ComInfo4_Click);
    connect(ComDruck, &QPushButton::clicked, this, [this] { host_.showBucklingLengths(this); });
    connect(Command3, &QPushButton::clicked, this, [this] { host_.showPlateOrBeam(this); });
    connect(Command4, &QPushButton::clicked, this, [this] { host_.showKmodTable(this); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Not a child window: this dialog is disabled while the method dialog
        // is open, and would disable a child with it. It goes with this one.
        auto* f = new Form33(host_);
        connect(this, &platform::Form::unloadedForm, f, [f] { f->unload(); });
        connect(this, &QObject::destroyed, f, [f] { delete f; });
        f->showModeless(this);
    });
    connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
    connect(Check11, &QCheckBox::toggled, this, [this] { Check11_Click(); });
}

void Form37::Form_Load()
{
    centerOnScreen();
    Model& m = host_.model();
    CountBarsByMaterial(m);
    const bool steel = m.SteelBarCount > 0, timber = m.TimberBarCount > 0, concrete = m.ConcreteBarCount > 0,
               free = m.FreeSectionBarCount > 0;
    if (!timber && !steel)
        ComDruck->setEnabled(false);
    SSTab1->setTabEnabled(TimberTab, timber);
    SSTab1->setTabEnabled(SteelTab, steel);
    SSTab1->setTabEnabled(ConcreteTab, concrete);
    SSTab1->setTabEnabled(FreeTab, free);
    int first = General;
    if (!steel && !timber && !concrete)
        first = FreeTab;
    if (!free && !steel && !timber)
        first = ConcreteTab;
    SSTab1->setTab(first);
    // Timber and steel are checked on load-case combinations alone.
    if (m.CalculationMode != 3 && (steel || timber)) {
        ComDruck->setEnabled(false);
        SSTab1->setTabEnabled(TimberTab, false);
        SSTab1->setTabEnabled(SteelTab, false);
        platform::MsgBox(QStringLiteral("Holz- und Stahlbemessung nur bei Lastfallkollektiven möglich!"), platform::vbInformation,
                         QStringLiteral("Hinweis"));
        if (!concrete)
            ComTakeIt->setEnabled(false);
    }
    if (!steel && !timber && !concrete && !free)
        ComTakeIt->setEnabled(false);

    Textbox3[0]->setValue(m.ConcreteCoverTop.num());
    Textbox3[1]->setValue(asTyped(m.ConcreteCoverBottom));
    Textbox4->setValue(m.ConcreteStrutAngle.num());
    Check6->setChecked(m.ConsiderMinimumReinforcement);
    Check5->setChecked(m.ShearDesignActive);
    Check10->setChecked(m.ReinforcementStaggered);
    Textbox5->setValue(asTyped(m.TimberGammaM));
    Option1[std::size_t(std::clamp<int>(m.ServiceClass, 1, 3) - 1)]->setChecked(true);
    Option4[m.SiteAltitude > 1000 ? 1 : 0]->setChecked(true);
    Check2->setChecked(m.GlulamBendingIncrease);
    Check4->setChecked(m.KertoBendingReduction);
    Check9->setChecked(m.ShearStrengthIncrease);
    Check1->setChecked(m.BucklingCreep);
    Textbox7->setValue(asTyped(m.SteelGammaM));
    Check8->setChecked(m.SteelAngleStressIncrease);
    Check3->setChecked(m.SteelLocalPlasticity);
    Check11->setChecked(m.FreeSectionDesignActive);
    Textbox3[2]->setValue(m.FreeSectionAllowedSigma);
    Textbox3[3]->setValue(asTyped(m.FreeSectionAllowedTau));
    Check5_Click();
    Check11_Click();

    ResetUnsupportedPlasticMethods(m);
    for (int i = 1; i <= m.barCount(); ++i) {
        if (!m.BarTable.inRange(BarEndSection, i) || m.BarTable(BarEndSection, i).toInt() == startSectionOf(m, i))
            continue;
        if (m.BarBucklingBetaY.inRange(i))
            m.BarBucklingBetaY(i) = Cell(0.0);
        if (m.BarBucklingBetaZ.inRange(i))
            m.BarBucklingBetaZ(i) = 0.0f;
    }
}

void Form37::Check5_Click() { Textbox4->setInputenabled(Check5->isChecked()); }

void Form37::Check11_Click()
{
    Textbox3[2]->setInputenabled(Check11->isChecked());
    Textbox3[3]->setInputenabled(Check11->isChecked());
}

void Form37::Command2_Click()
{
    platform::MsgBox(QStringLiteral("Gemeint ist das Verlegemaß für die Betondeckung der Längsbewehrung!"), platform::vbInformation,
                     QStringLiteral(" Hinweis"));
}

void Form37::ComInfo4_Click()
{
    platform::MsgBox(QStringLiteral("In Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind (Nadelholz), kann die "
                                    "zulässige Schubspannung um 30% erhöht werden (DIN 1052, 10.2.9 (4))"),
                     platform::vbInformation, QStringLiteral(" Info"));
}

void Form37::takeValues()
{
    Model& m = host_.model();
    for (auto* b : {Textbox3[0], Textbox3[1], Textbox3[2], Textbox3[3], Textbox4, Textbox5, Textbox7})
        b->commitEntry();
    m.ConcreteCoverTop = Cell(Textbox3[0]->value());
    m.ConcreteCoverBottom = float(Textbox3[1]->value());
    m.ConcreteStrutAngle = Cell(Textbox4->value());
    m.ConsiderMinimumReinforcement = Check6->isChecked();
    m.ShearDesignActive = Check5->isChecked();
    m.ReinforcementStaggered = Check10->isChecked();
    m.TimberGammaM = float(Textbox5->value());
    m.ServiceClass = Int16(Option1[2]->isChecked() ? 3 : Option1[1]->isChecked() ? 2 : 1);
    m.SiteAltitude = Int16(Option4[1]->isChecked() ? 1100 : 100);
    m.GlulamBendingIncrease = Check2->isChecked();
    m.KertoBendingReduction = Check4->isChecked();
    m.ShearStrengthIncrease = Check9->isChecked();
    m.BucklingCreep = Check1->isChecked();
    m.SteelGammaM = float(Textbox7->value());
    m.SteelAngleStressIncrease = Check8->isChecked();
    m.SteelLocalPlasticity = Check3->isChecked();
    m.FreeSectionAllowedSigma = Textbox3[2]->value();
    m.FreeSectionAllowedTau = float(Textbox3[3]->value());
    m.FreeSectionDesignActive = Check11->isChecked();
}

void Form37::ComTakeIt_Click()
{
    platform::doEvents();
    takeValues();
    Model& m = host_.model();
    DesignRunHooks hooks;
    hooks.showBusy = [this] {
        host_.showBusy(QStringLiteral("Bemessung läuft..."));
        platform::doEvents();
    };
    const bool ok = RunDesign(m, host_.profiles(), host_.design(), hooks);
    // The message of a failed run comes while the busy window still stands.
    if (!ok)
        ShowMessage(114);
    host_.closeBusy();
    if (ok)
        host_.showResults(this);
}

void Form37::ComAbbruch_Click() { unload(); }

bool Form37::WriteDesignDataFile()
{
    const QString path = host_.model().DesignFileName.str();
    return !path.isEmpty() && planeframe::WriteDesignDataFile(host_.model(), host_.design(), path);
}

void Form37::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 13 && focusedNameStarts(this, {"Text"})) {
        keyAscii = 0;
        focusNextField();
    }
}

// ---------------------------------------------------------------- Form33

Form33::Form33(DesignDialogHost& host)
    : platform::Form(nullptr, kFixedDialog)
    , host_(host)
{
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("  Bemessungsart festlegen"));
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setControlBox(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 6390, 10485);
    setFixedBorder(true);
    List1 = named(new platform::ListBox(this), QStringLiteral("List1"));
    platform::setTwipsGeometry(List1, 240, 120, 5895, 6585);
    Command1 = button(this, QStringLiteral("alle Stäbe markieren"), "Command1", 240, 6780, 5895, 420);
    Option1[0] = option(this, QStringLiteral("Bemessungsverfahren elastisch-elastisch (e-e)"), QStringLiteral("Option1_0"), 240, 7320, 5895);
    Option1[1] = option(this, QStringLiteral("Bemessungsverfahren elastisch-plastisch (e-p)"), QStringLiteral("Option1_1"), 240, 7680, 5895);
    Label1 = note(this, QStringLiteral("Eigene Profile aus der Profildatei werden immer mit dem Verfahren e-e bemessen! Die Stäbe sind "
                                       "hier somit nicht aufgelistet."),
                  "blue", 240, 8040, 5895, 600);
    ComUebern = button(this, QStringLiteral("Übernehmen"), "ComUebern", 240, 8760, 5895, 540);
    ComUebern->setToolTip(QStringLiteral("Änderung übernehmen"));
    ComEnde = button(this, QStringLiteral("Zurück"), "ComEnde", 240, 9420, 5895, 540);
    ComEnde->setToolTip(QStringLiteral("Zurück zur Lasteingabe"));
    connect(List1, &platform::ListBox::Click, this, [this] { List1_Click(List1->ListIndex()); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ComUebern, &QPushButton::clicked, this, [this] { common::guarded([this] { ComUebern_Click(); }, applicationTitle()); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, applicationTitle()); });
}

void Form33::Form_Load()
{
    centerOnScreen();
    Option1[0]->setChecked(true);
    fillList();
    host_.showThumbnail();
    host_.Zeichnen99(1);
}

void Form33::fillList()
{
    const Model& m = host_.model();
    List1->Clear();
    listed_ = MethodDialogBars(m);
    for (int b : listed_) {
        auto* item = new QListWidgetItem(MethodDialogLine(m, b), List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void Form33::List1_Click(int line)
{
    if (line >= 0 && line < int(listed_.size()))
        host_.Zeichnen99(Int16(listed_[std::size_t(line)]));
}

void Form33::Command1_Click()
{
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Checked);
}

void Form33::ComUebern_Click()
{
    std::vector<int> ticked;
    for (int i = 0; i < List1->count() && i < int(listed_.size()); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            ticked.push_back(listed_[std::size_t(i)]);
    const std::vector<int> refused = ApplySteelMethod(host_.model(), ticked, Option1[1]->isChecked());
    fillList();
    if (refused.empty())
        return;
    QString list;
    for (int b : refused)
        list += QString::number(b) + QStringLiteral(", ");
    platform::MsgBox(QStringLiteral("Stäbe ") + list + QStringLiteral(": bei den gewählten Querschnitten ist das Verfahren e-p nicht möglich!"),
                     platform::vbCritical, QStringLiteral(" Hinweis"));
}

void Form33::ComEnde_Click()
{
    double h = platform::twipsHeight(this), w = platform::twipsWidth(this);
    // A second click let through here closes the dialog itself; it may be
    // gone once the events have run.
    const QPointer<Form33> alive(this);
    for (; h > 0; h -= 1200) {
        platform::doEvents();
        if (!alive)
            return;
        w = std::max(0.0, w - 3000);
        setFixedSize(platform::twipsToPixels(w), platform::twipsToPixels(h));
    }
    host_.closeThumbnail();
    unload();
}

void Form33::Form_Unload(bool& cancel) { (void)cancel; }

void Form33::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 13 && focusedNameStarts(this, {"Text", "List"})) {
        keyAscii = 0;
        focusNextField();
    }
}

} // namespace planeframe
