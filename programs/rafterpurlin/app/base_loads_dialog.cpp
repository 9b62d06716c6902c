#include "programs/rafterpurlin/app/base_loads_dialog.h"

#include "families/roof/core/snow_wind_rules.h"
#include "families/roof/ui/info_picture_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

namespace rafterpurlin {

SiteValues bindSiteValues(Model& m, std::function<void()> markChanged)
{
    Position& p = m.in;
    return SiteValues{p.SnowZone,
                      p.SiteAltitude,
                      p.WindZone,
                      p.TerrainCategory,
                      p.ReferenceVelocityPressure,
                      m.AltitudeWindIncrease,
                      p.BuildingHeight,
                      p.NorthLowlandSnow,
                      p.VelocityPressure,
                      p.SnowLoadSk,
                      p.PlaceName,
                      m.defaults,
                      m.PlaceList,
                      m.SiteIndex,
                      m.ComputedSnowLoadSk,
                      std::move(markChanged),
                      false};
}

void CheckSnowLoadSk(Model& m)
{
    Position& p = m.in;
    p.SnowLoadSk = float(roundToCents(p.SnowLoadSk));
    const double rule = roundToCents(snowLoadSk(p.SnowZone, p.SiteAltitude));
    m.SnowLoadFreelyChosen = float(rule) != p.SnowLoadSk ? -1 : 0;
}

void CheckVelocityPressure(Model& m)
{
    Position& p = m.in;
    p.VelocityPressure = float(roundToCents(p.VelocityPressure));
    const ReferencePressure r = referenceVelocityPressure(p.WindZone, p.SiteAltitude, p.ReferenceVelocityPressure);
    p.ReferenceVelocityPressure = r.qref;
    m.AltitudeWindIncrease = r.raised ? -1 : 0;
    const double q = velocityPressure(p.WindZone, p.TerrainCategory, r.qref, p.BuildingHeight, p.SiteAltitude);
    m.VelocityPressureFreelyChosen = float(roundToCents(q)) != p.VelocityPressure;
}

// Base-load dialog -----------------------------------------------------------

namespace {

struct FieldSpec {
    const char* caption;
    const char* unit;
    double min, max;
    const char* prec;
};

const FieldSpec kFields[13] = {
    {"Dacheindeckung =", "kN/m²", kRoofLoadBox.min, kRoofLoadBox.max, "0.00"},
    {"zusätzlicher Traufüberstand für Unterwind an Randpfetten =", "m", kEavesOverhangBox.min, kEavesOverhangBox.max, "0.00"},
    {"Dachausbau  =", "kN/m²", kRoofLoadBox.min, kRoofLoadBox.max, "0.00"},
    {"Gamma Holzpfette =", "kN/m³", kTimberUnitWeightBox.min, kTimberUnitWeightBox.max, "0.00"},
    {"Schneelast sk =", "kN/m²", kRoofLoadBox.min, kRoofLoadBox.max, "0.00"},
    {"Geschwindigkeitsdruck q =", "kN/m²", kRoofLoadBox.min, kRoofLoadBox.max, "0.00"},
    {"Höhe h über Grund =", "m", kBuildingHeightBox.min, kBuildingHeightBox.max, "0.0"},
    {"cpe,1 (Unterwind) =", "", kUnderwindCpeBox.min, kUnderwindCpeBox.max, "0.00"},
    {"cpe,10 (Unterwind) =", "", kUnderwindCpeBox.min, kUnderwindCpeBox.max, "0.00"},
    {"Höhe hp der Attika  =", "m", kParapetHeightBox.min, kParapetHeightBox.max, "0.00"},
    {"Abminderungsfaktor für g  =", "", kDeadLoadReductionBox.min, kDeadLoadReductionBox.max, "0.00"},
    {"Erhöh. Faktor =", "", kSnowIncreaseBox.min, kSnowIncreaseBox.max, "0.00"},
    {"", "kN/m² (für Anströmung unter 0°)", kConstantWindBox.min, kConstantWindBox.max, "0.00"},
};

// Where each field stands (twips): left column at 120, right one at 6300.
const int kFieldPlace[13][2] = {{120, 120},  {6300, 1140}, {120, 500},  {120, 880},  {120, 1640}, {120, 3540},
                                {120, 3160}, {6300, 1520}, {6300, 1900}, {6300, 3800}, {6300, 3040}, {120, 2020},
                                {400, 4300}};

const char* const kChecks[9] = {
    "Unterwind berücksichtigen (mit cpe-Werten für Unterwind)",
    "Sognachweis führen (für Anströmung unter 90° bzw. 180°)",
    "Einzellast Qk (\"Mannlast\") berücksichtigen",
    "Schneeüberhang an der unteren  Traufe vorh.",
    "Schneefanggitter vorhanden",
    " Windlast für konstant ansetzen mit ",
    "Unterwind auch bei Anströmung unter 90° ansetzen",
    "Unterwind an Giebelüberständen ansetzen ",
    "Norddeutsche Tiefebene (2,3-fache Schneelast)",
};

const int kCheckPlace[9][2] = {{6300, 760},  {6300, 2660}, {6300, 3420}, {120, 1260}, {120, 2400},
                               {120, 3920}, {6300, 2280}, {6300, 120},  {120, 2780}};

int checkValue(bool on) { return on ? 1 : 0; }

} // namespace

BaseLoadsDialog::BaseLoadsDialog(Model& m, std::function<void()> markChanged, std::function<void()> commit)
    : m_(m)
    , site_(bindSiteValues(m, std::move(markChanged)))
    , commit_(std::move(commit))
{
    setWindowTitle(QStringLiteral("  Grundlasten eingeben"));
    // The forms' own face, for which the captions are laid out.
    setFont(platform::screenFont(platform::FontSpec{}));
    setTopmost(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    platform::setTwipsSize(this, 12720, 6950);
    for (int i = 0; i < 13; ++i) {
        auto* b = new platform::ValueBox2(this);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(kFields[i].caption));
        b->setDimension(QString::fromUtf8(kFields[i].unit));
        b->setMinvalue(kFields[i].min);
        b->setMaxvalue(kFields[i].max);
        b->setPrec(QString::fromLatin1(kFields[i].prec));
        const bool wide = i == 1;
        // The long overhang label takes room from its short unit "m", so that
        // it shows whole and the box still ends before the info button.
        b->setLabeltextwidth(i == 12 ? 0 : wide ? 4700 : 2700);
        b->setTextboxwidth(800);
        b->setDimlabelwidth(i == 12 ? 3400 : wide ? 350 : 700);
        platform::setTwipsGeometry(b, kFieldPlace[i][0], kFieldPlace[i][1], wide ? 5850 : 4200, 330);
        Textbox1.push_back(b);
        connect(b, &platform::ValueBox2::lostFocus, this, [this, i] { Textbox1_LostFocus(i); });
    }
    for (int i = 0; i < 9; ++i) {
        auto* c = new platform::CheckBox(QString::fromUtf8(kChecks[i]), this);
        platform::setTwipsGeometry(c, kCheckPlace[i][0], kCheckPlace[i][1], i < 3 || i > 5 ? 5700 : 4200, 300);
        Check1.push_back(c);
        connect(c, &platform::CheckBox::Click, this, [this, i] { Check1_Click(i); });
    }
    GableNote = new QLabel(QStringLiteral(" (als Giebelüberstände werden die Kragarme links / rechts angesetzt)"), this);
    platform::setTwipsGeometry(GableNote, 6580, 420, 6000, 280);

    auto* roofFrame = new QGroupBox(QStringLiteral("Dachform"), this);
    platform::setTwipsGeometry(roofFrame, 120, 4700, 6000, 1000);
    static const char* const forms[] = {" Satteldach", " Trogdach", " Pultdach", " Flachdach"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new platform::OptionButton(QString::fromLatin1(forms[i]), roofFrame);
        // A little higher than the row above, to make room for the two-line caption below.
        platform::setTwipsGeometry(o, 120 + 1400 * i, 240, 1380, 270);
        Option2.push_back(o);
        if (i < 3)
            connect(o, &platform::OptionButton::Click, this, [this] { Option2_Click(); });
    }
    // The caption is wider than the frame: it takes two lines.
    Check2_3 = new platform::CheckBox(
        QStringLiteral("bei Sattel- und Pultdächern für Bereiche F / G und H\ndie positiven cpe-Werte ansetzen"),
        roofFrame);
    platform::setTwipsGeometry(Check2_3, 120, 510, 5800, 480);

    FlatRoofFrame = new QGroupBox(
        QStringLiteral("Einstellungen für Flachdächer (Dachneigung < 5° und kein Dachüberstand)"), this);
    platform::setTwipsGeometry(FlatRoofFrame, 6300, 4200, 6300, 1500);
    Option1.push_back(new platform::OptionButton(QStringLiteral("Nachweis für Pfette im Bereich H"), FlatRoofFrame));
    Option1.push_back(new platform::OptionButton(QStringLiteral("Nachweis für Pfette im Bereich I"), FlatRoofFrame));
    platform::setTwipsGeometry(Option1[0], 120, 300, 3050, 300);
    platform::setTwipsGeometry(Option1[1], 3200, 300, 3050, 300);
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { Option1_Click(); });
    Check3 = new platform::CheckBox(QStringLiteral("positive cpe-Werte ansetzen (sonst negative cpe-Werte) "),
                                    FlatRoofFrame);
    platform::setTwipsGeometry(Check3, 120, 680, 6000, 300);
    Command1 = new QPushButton(QStringLiteral("Info - Grafik"), FlatRoofFrame);
    platform::setTwipsGeometry(Command1, 4400, 1050, 1800, 330);
    connect(Command1, &QPushButton::clicked, this, [this] {
        openChild(new InfoPictureDialog(QStringLiteral("   Info zur Attika"), {QStringLiteral("Flachdach")}));
    });

    auto tool = [this](const QString& caption, const QString& tip, double l, double t, double w) {
        auto* b = new QPushButton(caption, this);
        b->setToolTip(tip);
        platform::setTwipsGeometry(b, l, t, w, 330);
        return b;
    };
    ComSLast = tool(QStringLiteral("..."), QStringLiteral("Scheelast ermitteln"), 4400, 1640, 400);
    ComWind = tool(QStringLiteral("..."), QStringLiteral("Windlast ermitteln"), 4400, 3540, 400);
    connect(ComSLast, &QPushButton::clicked, this, [this] { ComSLast_Click(); });
    connect(ComWind, &QPushButton::clicked, this, [this] { ComWind_Click(); });
    ComInfoGrafik = tool(QStringLiteral("Info - Grafik"), QString(), 4860, 3540, 1260);
    connect(ComInfoGrafik, &QPushButton::clicked, this, [this] {
        openChild(new InfoPictureDialog(QStringLiteral("   Infografik zu den Windlastflächen"),
                                        {QStringLiteral("Flachdach"), QStringLiteral("Pultdach"),
                                         QStringLiteral("Satteldach / Trogdach")}));
    });

    struct Info {
        const char* caption;
        const char* title;
        QString text;
        double left, top;
    };
    const Info infos[] = {
        {"?", " Hinweis zum Erhöhungsfaktor",
         QStringLiteral("Erhöhungsfaktor für Schnee zur Berücksichtigung von Schneeanhäufung usw.!"), 4400, 2020},
        {"?", " Hinweis zu Schneeüberhang", QStringLiteral("Nur bei Randpfette an der unteren Traufe relevant!"),
         4400, 1260},
        {"?", " Hinweis zu Traufüberstand",
         QStringLiteral("Die Breite des Traufüberstandes wird für den Unterwind bei Randpfetten zusätzlich zur "
                        "Einflussbreite angesetzt!"),
         12200, 1140},
        {"?", " Hinweis", QStringLiteral("Gilt nicht für Randpfetten an der Traufe!"), 4400, 2400},
        {"?", " Hinweis zu Dachformen",
         QStringLiteral("Bei einer Dachneigung unter 5° erfasst das Programm automatisch ein Flachdach!"), 5700,
         5000},
        {"?", " Hinweis zu Unterwind",
         QStringLiteral("Bei Anströmung unter 0° gilt:\nSatteldach: cpe = 0\nPultdach/Flachdach: cpe = -0.7\n"
                        "Trogdach: cpe = -0.2\nBei Anströmung unter 90° werden die Werte cpe wie für den "
                        "Traufüberstand angesetzt!"),
         12200, 760},
        {"Allgemeine Hinweise zu den cpe - Werten", " Hinweise zu cpe - Werten",
         QStringLiteral("Für die Bemessung werden die cpe,10 Werte angesetzt, dies gilt für alle Dachformen.\n"
                        "Für die Auflagerreaktionen aus Wind werden für alle Anströmrichtungen neben den cpe,10 - "
                        "Werten\nauch die cpe - Werte in Abhängigkeit von der Einflussfläche berücksichtigt. Die "
                        "Auflager-\nreaktionen können dann wahlweise ausgegeben werden\n\nBei Satteldächern werden "
                        "in den Bereichen I und J vereinfachend nur die negativen cpe - Werte\nangesetzt!"),
         120, 5800},
    };
    for (const Info& info : infos) {
        const bool wide = info.caption[1] != '\0';
        auto* b = tool(QString::fromUtf8(info.caption), QString(), info.left, info.top, wide ? 6000 : 330);
        const QString title = QString::fromUtf8(info.title);
        const QString text = info.text;
        connect(b, &QPushButton::clicked, this,
                [title, text] { platform::MsgBox(text, platform::vbInformation, title); });
        infoButtons.push_back(b);
    }
    ComEnde = new QPushButton(QStringLiteral("Eingaben beenden"), this);
    ComEnde->setToolTip(QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 120, 6350, 12480, 450);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
    setControlBox(false);
}

bool BaseLoadsDialog::hasCantilever() const
{
    return m_.in.CantileverLeft != 0 || m_.in.CantileverRight != 0;
}

void BaseLoadsDialog::openChild(platform::Form* f)
{
    f->setDeleteOnUnload(true);
    child = f;
    f->showModeless(this);
}

void BaseLoadsDialog::Form_Load()
{
    const Position& p = m_.in;
    const double values[13] = {p.RoofingLoad,         p.EavesOverhangExtra, p.RoofFinishLoad,    p.TimberUnitWeight,
                               p.SnowLoadSk,          p.VelocityPressure,   p.BuildingHeight,    p.UnderwindCpe1,
                               p.UnderwindCpe10,      p.ParapetHeight,      p.DeadLoadReduction, p.SnowIncreaseFactor,
                               p.ConstantWindPressure};
    for (int i = 0; i < 13; ++i)
        Textbox1[std::size_t(i)]->setValue(values[i]);
    Check1[7]->setEnabled(true);
    GableNote->setEnabled(true);
    Check2_3->setEnabled(true);
    for (int i = 0; i < 3; ++i)
        Option2[std::size_t(i)]->setEnabled(true);
    Check1[4]->setEnabled(true);
    Check2_3->setValue(checkValue(p.PositiveCpeOn));
    Check3->setValue(checkValue(p.FlatRoofPositiveCpe != 0));
    // A roof form no option names (read from a file) selects none.
    if (p.RoofForm >= 0 && p.RoofForm <= 3)
        Option2[std::size_t(p.RoofForm == 0 ? 0 : p.RoofForm - 1)]->setValue(true);
    if (m_.FlatRoof) {
        FlatRoofFrame->setEnabled(true);
        Check2_3->setValue(0);
        Check2_3->setEnabled(false);
        Option2[3]->setEnabled(true);
        Option2[3]->setValue(true);
        for (int i = 0; i < 3; ++i)
            Option2[std::size_t(i)]->setEnabled(false);
        Check1[4]->setValue(0);
        Check1[4]->setEnabled(false);
    } else {
        FlatRoofFrame->setEnabled(false);
        Option2[3]->setEnabled(false);
    }
    Check1[0]->setValue(checkValue(p.UnderwindOn));
    if (p.UnderwindOn) {
        Check1[6]->setEnabled(true);
        Check1[6]->setValue(checkValue(p.Underwind90On));
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
    } else {
        Check1[6]->setValue(0);
        Check1[6]->setEnabled(false);
    }
    Textbox1[1]->setInputenabled(p.UnderwindOn);
    Check1[1]->setValue(checkValue(p.UpliftCheckOn));
    Textbox1[10]->setInputenabled(p.UpliftCheckOn);
    Check1[2]->setValue(checkValue(p.PointLoadOn));
    // Values only: a box disabled above keeps showing the stored value.
    Check1[3]->setValue(checkValue(p.SnowOverhangOn));
    Check1[4]->setValue(checkValue(p.SnowGuardOn));
    Check1[7]->setValue(checkValue(p.GableUnderwindOn));
    Check1[8]->setValue(checkValue(p.NorthLowlandSnow));
    Check1[5]->setValue(checkValue(p.ConstantWindOn != 0));
    Textbox1[12]->setInputenabled(p.ConstantWindOn != 0);
    if (!hasCantilever()) {
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
        GableNote->setEnabled(false);
    }
    // An area that is neither H nor I selects neither and leaves Check3 as
    // it shows the stored value.
    if (p.FlatRoofArea == 1 || p.FlatRoofArea == 2) {
        Option1[std::size_t(p.FlatRoofArea - 1)]->setValue(true);
        Option1_Click();
    }
}

void BaseLoadsDialog::Check1_Click(int index)
{
    switch (index) {
    case 0:
        if (Check1[0]->Value() == 1) {
            Textbox1[1]->setInputenabled(true);
            Check1[6]->setEnabled(true);
            Check1[7]->setValue(0);
            Check1[7]->setEnabled(false);
        } else {
            Textbox1[1]->setInputenabled(false);
            Check1[6]->setValue(0);
            Check1[6]->setEnabled(false);
            Check1[7]->setEnabled(hasCantilever());
        }
        break;
    case 1: Textbox1[10]->setInputenabled(Check1[1]->Value() == 1); break;
    case 5: Textbox1[12]->setInputenabled(Check1[5]->Value() == 1); break;
    default: break;
    }
}

void BaseLoadsDialog::Option1_Click()
{
    const bool areaI = Option1[1]->Value();
    if (!areaI)
        Check3->setValue(0);
    Check3->setEnabled(areaI);
}

void BaseLoadsDialog::Option2_Click()
{
    Check2_3->setEnabled(true);
    Check1[1]->setEnabled(true);
    Check1[7]->setEnabled(true);
    if (!hasCantilever()) {
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
        GableNote->setEnabled(false);
    }
}

void BaseLoadsDialog::Textbox1_LostFocus(int index)
{
    Position& p = m_.in;
    if (index == 1) {
        if (Option2[3]->Value())
            FlatRoofFrame->setEnabled(!(Check1[0]->Value() == 1 && Textbox1[1]->value() > 0));
    } else if (index == 6) {
        p.BuildingHeight = float(Textbox1[6]->value());
        p.VelocityPressure = float(Textbox1[5]->value());
        CheckVelocityPressure(m_);
    } else if (index == 4) {
        p.SnowLoadSk = float(Textbox1[4]->value());
        CheckSnowLoadSk(m_);
    }
}

SiteTargets BaseLoadsDialog::siteTargets()
{
    SiteTargets t;
    t.setSk = [this](float sk) { Textbox1[4]->setValue(sk); };
    t.setQ = [this](double q) { Textbox1[5]->setValue(q); };
    t.setLowland = [this](bool on) { Check1[8]->setValue(on ? 1 : 0); };
    return t;
}

void BaseLoadsDialog::ComSLast_Click()
{
    Textbox1[6]->commitEntry();
    m_.in.BuildingHeight = float(Textbox1[6]->value());
    openChild(new SnowLoadDialog(site_, siteTargets()));
}

void BaseLoadsDialog::ComWind_Click()
{
    Textbox1[6]->commitEntry();
    m_.in.BuildingHeight = float(Textbox1[6]->value());
    openChild(new WindLoadDialog(site_, siteTargets()));
}

void BaseLoadsDialog::ComEnde_Click()
{
    for (auto* b : Textbox1)
        b->commitEntry();
    Position& p = m_.in;
    auto v = [this](int i) { return Textbox1[std::size_t(i)]->value(); };
    p.RoofingLoad = v(0);
    p.EavesOverhangExtra = float(v(1));
    p.RoofFinishLoad = v(2);
    p.TimberUnitWeight = float(v(3));
    p.SnowLoadSk = float(v(4));
    p.VelocityPressure = float(v(5));
    p.BuildingHeight = float(v(6));
    p.UnderwindCpe1 = v(7);
    p.UnderwindCpe10 = float(v(8));
    p.ParapetHeight = float(v(9));
    p.DeadLoadReduction = v(10);
    p.SnowIncreaseFactor = float(v(11));
    p.ConstantWindPressure = float(v(12));
    auto on = [this](int i) { return Check1[std::size_t(i)]->Value() == 1; };
    p.UnderwindOn = on(0);
    p.UpliftCheckOn = on(1);
    p.PointLoadOn = on(2);
    p.SnowOverhangOn = on(3);
    p.SnowGuardOn = on(4);
    p.ConstantWindOn = on(5) ? -1 : 0;
    p.Underwind90On = on(6);
    p.GableUnderwindOn = on(7);
    p.NorthLowlandSnow = on(8);
    p.PositiveCpeOn = Check2_3->Value() == 1;
    p.FlatRoofPositiveCpe = Check3->Value() == 1 ? -1 : 0;
    p.WindAreasFromBuildingEdge = 1;
    for (int i = 0; i < 3; ++i)
        if (Option2[std::size_t(i)]->Value())
            p.RoofForm = Int16(i + 1);
    p.FlatRoofArea = Option1[0]->Value() ? 1 : 2;

    CheckVelocityPressure(m_);
    CheckSnowLoadSk(m_);
    using platform::MsgBox;
    using platform::vbInformation;
    if (m_.VelocityPressureFreelyChosen)
        MsgBox(QStringLiteral("Der Wert für den Geschwindigkeitsdruck q passt nicht zu den Einstellungen\n"
                              "wie Höhe H über Grund bzw. Geländekategorie etc., bitte ggfs. prüfen!"),
               vbInformation, QStringLiteral(" Hinweis zu Windlast"));
    if (m_.SnowLoadFreelyChosen == -1)
        MsgBox(QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen wie Höhe über NN\n"
                              "bzw. Schneelastzone etc., bitte ggfs. prüfen!"),
               vbInformation, QStringLiteral(" Hinweis zu Schneelast"));
    if (p.SiteAltitude > 1500)
        MsgBox(QStringLiteral("Für die Geländehöhe von > 1500 m ü.NN ist die Schneelast für den Einzelfall zu "
                              "bestimmen!"),
               vbInformation, QStringLiteral(" Hinweis zu Schneelast"));
    if (p.SiteAltitude > 1100)
        MsgBox(QStringLiteral("Für die Geländehöhe von > 1100 m ü.NN ist die Windlast für den Einzelfall zu "
                              "bestimmen!"),
               vbInformation, QStringLiteral(" Hinweis zu Windlast"));
    if (m_.AltitudeWindIncrease == -1)
        MsgBox(QStringLiteral("Der Geschwindigkeitsdruck q,ref wurde mit dem Faktor (0,2 + Hs/1000) erhöht!"),
               vbInformation, QStringLiteral(" Hinweis zu Windlast"));
    if (commit_)
        commit_();
    if (!platform::shrinkWindow(*this, 1200, 3000))
        return;
    unload();
}

BaseLoadsDialog::~BaseLoadsDialog()
{
    // A field losing the focus while the window goes must not call back.
    for (auto* b : Textbox1)
        b->disconnect(this);
}

} // namespace rafterpurlin
