/*
 * Builds the base loads dialog, shows the stored position in it and writes the entries back when
 * the user finishes. The constructor creates the fields under fixed indices, and loading, the
 * click rules and the commit address them by those indices. Form_Load takes a snapshot of the
 * position before it fills the controls, and the commit counts its changes against that snapshot.
 * Most entries reach the model only at the commit, but the snow load, the building height and the
 * velocity pressure can be written earlier, and loading itself corrects a few stored values.
 */
#include "programs/contrafter/app/base_loads_dialog.h"

#include "programs/contrafter/app/dialog_support.h"
#include "programs/contrafter/analysis/plausibility.h"

#include "common/ui/guarded.h"
#include "families/roof/ui/info_picture_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace contrafter {

namespace {

const QString kError = QStringLiteral(" Fehler");

// Turns a model flag into the value a check box takes; the way back is the test Value() == 1.
int ticked(bool on) { return on ? 1 : 0; }

QLabel* separator(QWidget* parent, double top)
{
    auto* line = new QLabel(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    platform::setTwipsGeometry(line, 120, top, 9600, 30);
    return line;
}

} // namespace

// Creates the controls through local helpers that also enter them in the member arrays, so the
// index given here is the one used by Form_Load, Check1_Click, Textbox1_LostFocus and
// ComEnde_Click. Qt's default tab order follows creation order, so moving a block also moves its
// fields in the tab chain. The helpers capture by reference and serve only during construction;
// the slots they connect capture their index by value because they outlive it.
Form7::Form7(Model& m, std::function<void()> ruecksetzen, std::function<void()> zuweisen,
             std::function<void()> markChanged)
    : LoadsDialog(m, std::move(ruecksetzen), std::move(zuweisen), std::move(markChanged),
                  QStringLiteral("  Grundlasten eingeben"), 10095, 11175)
{
    const QString frameStyle = QStringLiteral("QGroupBox { color: rgb(0, 0, 255); font: bold 8.25pt \"Arial\"; }");

    auto frame = [&](const QString& caption, QWidget* parent, double l, double t, double w, double h) {
        auto* f = new QGroupBox(caption, parent);
        f->setStyleSheet(frameStyle);
        platform::setTwipsGeometry(f, l, t, w, h);
        return f;
    };
    // The width is the sum of label, box and unit, so the parts must fit the frame: box 0 takes
    // 2600 + 800 + 1000 = 4400 twips and ends at 4520 of the 4860 wide frame. Index 11 is never
    // built and its slot stays null, which is why loops over Textbox1 test the pointer.
    auto box = [&](int i, QWidget* parent, const BoxSetup& s, double l, double t) {
        auto* b = makeBox(parent, s);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        platform::setTwipsGeometry(b, l, t, s.labelWidth + s.boxWidth + s.unitWidth, 285);
        Textbox1[std::size_t(i)] = b;
        connect(b, &platform::ValueBox2::lostFocus, this,
                [this, i] { common::guarded([this, i] { Textbox1_LostFocus(i); }, kError); });
    };
    // Enters the box in Check1 and connects it to Check1_Click. An index without a case there is
    // simply shown at loading and read at the commit.
    auto check = [&](int i, const char* caption, QWidget* parent, double l, double t, double w, bool large = false) {
        auto* c = new platform::CheckBox(QString::fromUtf8(caption), parent);
        QFont f = captionFont();
        if (large)
            f.setPointSizeF(9);
        c->setFont(f);
        platform::setTwipsGeometry(c, l, t, w, 255);
        Check1[std::size_t(i)] = c;
        connect(c, &platform::CheckBox::Click, this, [this, i] { common::guarded([this, i] { Check1_Click(i); }, kError); });
    };
    auto info = [&](QWidget* parent, double l, double t, const QString& title, const QString& text) {
        auto* b = new QPushButton(parent);
        dressButton(b, ButtonPicture::Info, QStringLiteral("Info"));
        platform::setTwipsGeometry(b, l, t, 300, 285);
        // Title and text are captured by value, since the button is clicked long after the
        // caller's strings are gone.
        connect(b, &QPushButton::clicked, this, [title, text] { platform::MsgBox(text, platform::vbInformation, title); });
        return b;
    };
    auto button = [&](const QString& caption, const QString& tip, QWidget* parent, double l, double t, double w) {
        auto* b = new QPushButton(caption, parent);
        b->setToolTip(tip);
        setHandPointer(b);
        platform::setTwipsGeometry(b, l, t, w, 285);
        return b;
    };

    const QString dfl = QStringLiteral("kN/m² DFL");
    QGroupBox* dead = frame(QStringLiteral("Eigengewichte"), this, 120, 0, 4860, 1950);
    const char* const deadLabels[4] = {"Dacheindeckung =", "Konstruktion =", "Dachausbau Feld 1 =",
                                       "Dachausbau restl. Felder ="};
    for (int i = 0; i < 4; ++i)
        box(i, dead, {QString::fromUtf8(deadLabels[i]), dfl, kDeadLoadBox.min, kDeadLoadBox.max, QStringLiteral("0.00"), 2600, 800, 1000}, 120,
            240 + 330 * i);
    // Created directly because the check helper would enter it in Check1 and connect a rule; this
    // box is only shown, greyed by the right cantilever, and read.
    Check3 = new platform::CheckBox(QStringLiteral("Ausbau auch auf rechten Kragarm ansetzen"), dead);
    Check3->setFont(captionFont());
    platform::setTwipsGeometry(Check3, 360, 1600, 4400, 255);

    QGroupBox* snow = frame(QStringLiteral("Schneelast"), this, 5100, 0, 4875, 1950);
    box(4, snow, {QStringLiteral("Schneelast sk ="), QStringLiteral("kN/m² GFL"), kDeadLoadBox.min, kDeadLoadBox.max, QStringLiteral("0.00"), 1500,
                  800, 1000},
        120, 240);
    ComSLast = button(QStringLiteral("..."), QStringLiteral("Scheelast ermitteln"), snow, 3500, 240, 400);
    check(8, "Norddeutsche Tiefebene (2,3-fache Schneelast)", snow, 120, 620, 4600);
    check(3, "Schneeüberhang an der Traufe ansetzen", snow, 120, 920, 4600);
    check(10, "Schneeüberhang abmindern auf 40%", snow, 480, 1220, 4200);
    // An empty label with only a left and a bottom border draws the elbow that ties the 40%
    // reduction to the snow overhang above it.
    auto* tie = new QLabel(snow);
    tie->setStyleSheet(QStringLiteral("border-left: 1px solid black; border-bottom: 1px solid black;"));
    platform::setTwipsGeometry(tie, 240, 1180, 200, 180);
    check(4, "Schneefanggitter vorhanden", snow, 120, 1580, 4600);

    QGroupBox* wind = frame(QStringLiteral("Windlasten"), this, 120, 2000, 9855, 6840);
    box(5, wind, {QStringLiteral("Geschwindigkeitsdruck q ="), QStringLiteral("kN/m² "), kDeadLoadBox.min, kDeadLoadBox.max, QStringLiteral("0.00"),
                  2500, 800, 700},
        120, 240);
    ComWind = button(QStringLiteral("..."), QStringLiteral("Windlast ermitteln"), wind, 4200, 240, 400);
    Command2 = button(QStringLiteral("Allgemeine Hinweise zu den cpe - Werten"), QStringLiteral("Hinweise zu cpe - Werten"),
                      wind, 4700, 240, 5000);
    box(6, wind, {QStringLiteral("Höhe h über Grund ="),
                  QStringLiteral("m   (Höhe Hs über NN bitte unter Schneelasten eingeben!)"),
                  kBuildingHeightBox.min, kBuildingHeightBox.max,
                  QStringLiteral("0.0"), 2500, 800, 6300},
        120, 600);
    box(7, wind, {QStringLiteral("cpe,1 (Unterwind) ="), QStringLiteral("[ - ]  "), kUnderwindCpeBox.min, kUnderwindCpeBox.max, QStringLiteral("0.00"), 1800,
                  800, 400},
        120, 960);
    box(8, wind, {QStringLiteral("cpe,10 (Unterwind) ="), QStringLiteral("[ - ]  "), kUnderwindCpeBox.min, kUnderwindCpeBox.max, QStringLiteral("0.00"),
                  1800, 800, 400},
        120, 1320);
    // The Check2 boxes have no click rule. Other rules may open, close or clear them, and the
    // commit reads their state. Index 2 is not used.
    Check2[1] = new platform::CheckBox(
        QStringLiteral("Unterwind auf Lee-Seite negativ ansetzen, also als Soglast (sonst positiv)"), wind);
    platform::setTwipsGeometry(Check2[1], 3150, 960, 6650, 600);
    Check2[1]->setStyleSheet(QStringLiteral("QCheckBox { font: bold 8.25pt \"Arial\"; }"));
    separator(wind, 1700);
    const char* const forms[4] = {" Satteldach", " Walmdach", " Pultdach", " Flachdach"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(forms[i]), wind);
        o->setFont(captionFont());
        // The lefts are 120, 1570, 3020 and 4470, so the last button ends at 5870, just before the
        // info button at 6000.
        platform::setTwipsGeometry(o, 120 + 1450 * i, 1800, 1400, 255);
        Option2[std::size_t(i)] = o;
        // Checked before the connection is made, so no click rule runs yet. Option2_Click(0)
        // touches Check2[3], Check1[1] and Check1[7], which are created further down and are still
        // null here.
        if (i == 0)
            o->setChecked(true);
        connect(o, &platform::OptionButton::Click, this,
                [this, i] { common::guarded([this, i] { Option2_Click(i); }, kError); });
    }
    const QString roofTitle = QStringLiteral(" Hinweis zu Dachformen");
    ComInfo3 = info(wind, 6000, 1785, roofTitle,
                    QStringLiteral("Bei einer Dachneigung unter 5° erfasst das Programm automatisch ein Flachdach!"));
    ComInfoGrafik = button(QStringLiteral("Info - Grafik"), QString(), wind, 6500, 1785, 1500);
    separator(wind, 2150);
    check(0, "Unterwind am Traufüberstand berücksichtigen", wind, 120, 2250, 4500, true);
    check(9, "Unterwind am oberen Kragarm berücksichtigen", wind, 4700, 2250, 4500, true);
    Command3 = info(wind, 9300, 2235, QStringLiteral(" Hinweis zu Unterwind oben"),
                    QStringLiteral("Bei Anströmung 0° ->  cpe = 0.5 , bei Anströmung unter 180° / 90° -> cpe = "
                                   "cpe(Unterwind)"));
    check(6, "Unterwind auch bei Anströmung unter 90° ansetzen", wind, 120, 2550, 9000, true);
    check(7, "Giebelüberstand vorhanden und Unterwind ansetzen (Sognachweis Randsparren)", wind, 120, 2850, 9000, true);
    check(1, "Sognachweis führen (Rand-/ Ecksparren)", wind, 120, 3150, 9000, true);
    box(10, wind, {QStringLiteral("Abminderungsfaktor für g  ="),
                   QStringLiteral("[ - ]    (für fehlenden Dachausbau, trockene Konstruktion  usw.)"),
                   kDeadLoadReductionBox.min, kDeadLoadReductionBox.max,
                   QStringLiteral("0.00"), 2600, 800, 5900},
        360, 3450);
    box(13, wind, {QStringLiteral("Sparrenabstand Rand ="), QStringLiteral("[cm]    (für Sognachweis)"),
                   kEdgeRafterSpacingBox.min, kEdgeRafterSpacingBox.max,
                   QStringLiteral("0.0"), 2600, 800, 2500},
        360, 3790);
    Check2[3] = new platform::CheckBox(QStringLiteral("bei Sattel- / Walm- und Pultdächern für Bereiche F / G und H die "
                                                      "positiven cpe-Werte ansetzen"),
                                       wind);
    Check2[3]->setFont(captionFont());
    platform::setTwipsGeometry(Check2[3], 120, 4150, 9100, 255);
    ComInfo5 = info(wind, 9300, 4135, roofTitle,
                    QStringLiteral("Bei Flachdächern werden im Bereich I die positiven und die negativen Werte für cpe "
                                   "erfasst!"));
    Check2[0] = new platform::CheckBox(QStringLiteral("die Bereiche F und G von der Gebäudekante aus ansetzen (anstatt "
                                                      "von der Traufkante aus)"),
                                       wind);
    Check2[0]->setFont(captionFont());
    platform::setTwipsGeometry(Check2[0], 120, 4450, 9100, 255);
    ComInfo7 = info(wind, 9300, 4435, QStringLiteral(" Hinweis zu Bereichen F und G"),
                    QStringLiteral("Die Bereiche F und G (e/10) sollten von der Gebäudekante aus angesetzt werden, "
                                   "Dachüberstände werden verlängern dann diese Bereiche!"));
    // Box 9 and Command1 are children of this frame, so enabling or disabling the frame switches
    // both with it.
    FlatRoofFrame = frame(QStringLiteral("Einstellungen für Flachdächer (Dachneigung < 5° und kein Dachüberstand)"), wind,
                          120, 4780, 9600, 700);
    box(9, FlatRoofFrame, {QStringLiteral("Höhe hp der Attika  ="), QStringLiteral("m"), kParapetHeightBox.min, kParapetHeightBox.max, QString(), 2200, 800,
                           300},
        120, 300);
    Command1 = button(QStringLiteral("Info - Grafik"), QString(), FlatRoofFrame, 4000, 300, 1500);
    separator(wind, 5600);
    check(5, " Windlast für Normalbereich konstant ansetzen mit ", wind, 120, 5700, 5000);
    // No label and a label width of 0: the text of check box 5 to its left serves as the caption.
    box(12, wind, {QString(), QStringLiteral("kN/m²"), kConstantWindBox.min, kConstantWindBox.max, QString(), 0, 800, 700}, 5200, 5685);
    auto* constantNote = new QLabel(QStringLiteral(" (Der bereichweise Ansatz für die Bereiche F, G usw. entfällt dann für "
                                                   "den Normalsparren, Sognachweis bleibt unverändert)"),
                                    wind);
    constantNote->setWordWrap(true);
    platform::setTwipsGeometry(constantNote, 120, 6000, 9600, 500);

    QGroupBox* imposed = frame(QStringLiteral("Nutzlasten"), this, 120, 8880, 9855, 720);
    auto* kledLabel = new QLabel(QStringLiteral("KLED für Nutzlasten ="), imposed);
    platform::setTwipsGeometry(kledLabel, 120, 330, 1900, 255);
    ComboKLED = new platform::ComboBox(imposed);
    platform::setTwipsGeometry(ComboKLED, 2000, 280, 1500, 315);
    ComInfo4 = info(imposed, 3600, 300, QStringLiteral(" Hinweis zu KLED für Nutzlasten"),
                    QStringLiteral("Die hier festgelegte KLED gilt für die zusätzlichen Nutzlasten (nicht für Schnee und "
                                   "Wind)!"));
    auto* katLabel = new QLabel(QStringLiteral("Kategorie für Nutzlasten ="), imposed);
    platform::setTwipsGeometry(katLabel, 4100, 330, 2200, 255);
    ComboKat = new platform::ComboBox(imposed);
    platform::setTwipsGeometry(ComboKat, 6300, 280, 3400, 315);

    QGroupBox* special = frame(QStringLiteral("Sonderlasten"), this, 120, 9640, 9855, 620);
    check(2, "Einzellast Qk (\"Mannlast\") berücksichtigen", special, 120, 280, 6000);

    // As designed, the boxes stand as the rules leave them with every check
    // box unticked: no reduction without the snow overhang, no edge-rafter
    // spacing without the uplift check.
    Check1[10]->setEnabled(false);
    Textbox1[13]->setInputenabled(false);

    ComEnde = new QPushButton(this);
    QFont endFont(QStringLiteral("Arial"));
    endFont.setPointSizeF(14.25);
    endFont.setBold(true);
    ComEnde->setFont(endFont);
    dressButton(ComEnde, ButtonPicture::Door, QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 120, 10320, 9855, 420);

    connect(ComSLast, &QPushButton::clicked, this, [this] { common::guarded([this] { ComSLast_Click(); }, kError); });
    connect(ComWind, &QPushButton::clicked, this, [this] { common::guarded([this] { ComWind_Click(); }, kError); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, kError); });
    connect(ComInfoGrafik, &QPushButton::clicked, this, [this] {
        openPicture(new roof::InfoPictureDialog(
            QStringLiteral("   Infografik zu den Windlastflächen"),
            {QStringLiteral("Flachdach"), QStringLiteral("Pultdach"), QStringLiteral("Satteldach"),
             QStringLiteral(" Walmdach")},
            {QStringLiteral("Die Auflagerreaktionen aus Wind werden außer für die Anströmung unter 0° auch für die"),
             QStringLiteral("Anströmung unter 90° und, bei Pultdächern, unter 180° ermittelt. Dafür werden die"),
             QStringLiteral("cpe - Werte in Abhängigkeit von der Einflussfläche angesetzt. Die Auflagerkräfte für"),
             QStringLiteral("Anströmung unter 90° / 180° können im Ausdruck wahlweise ausgegeben werden.")}));
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        openPicture(new roof::InfoPictureDialog(QStringLiteral("   Info zur Attika"),
                                                        {QStringLiteral("Flachdach")}));
    });
    connect(Command2, &QPushButton::clicked, this, [] {
        platform::MsgBox(
            QStringLiteral("Für die Bemessung werden die cpe,10 Werte angesetzt, dies gilt für alle Dachformen.\n"
                           "Für die Auflagerreaktionen aus Wind werden für alle Anströmrichtungen neben den cpe,10 - "
                           "Werten\nauch die cpe - Werte in Abhängigkeit von der Einflussfläche berücksichtigt. Die "
                           "Auflager-\nreaktionen können dann wahlweise ausgegeben werden\n\nBei Satteldächern werden "
                           "in den Bereichen I und J vereinfachend nur die negativen cpe - Werte\nangesetzt!"),
            platform::vbInformation, QStringLiteral(" Hinweise zu cpe - Werten"));
    });
}

// Qt deletes the child widgets in the QWidget base destructor, when Form7's own members are
// already gone. The lostFocus connections use this dialog as their context, so disconnect(this)
// removes exactly those.
Form7::~Form7()
{
    // A box losing the focus while the window goes must not call back.
    for (auto* b : Textbox1)
        if (b)
            b->disconnect(this);
}

// The child deletes itself on unloading, so the caller must not delete it.
void Form7::openChild(platform::Form* f)
{
    f->setDeleteOnUnload(true);
    child = f;
    f->centerOnScreen();
    f->showModeless(this);
}

// The connection is made before the picture window is shown, so closing it brings this dialog
// back. With this dialog as its context, the connection ends when the dialog is destroyed.
void Form7::openPicture(platform::Form* f)
{
    // The picture windows hide this dialog instead of greying it.
    f->setDeleteOnUnload(true);
    child = f;
    connect(f, &platform::Form::unloadedForm, this, [this] { show(); });
    hide();
    f->centerOnScreen();
    f->show();
}

void Form7::Form_KeyPress(int& keyAscii)
{
    enterMovesFromBox(*this, keyAscii);
}

void Form7::Form_Load()
{
    // In this order: a box set here runs its rule only when its value
    // changes, so a flag that a later line shows again keeps what the file
    // holds, even where an earlier rule has greyed its box.
    Position& p = m_.in;
    // Filled without choosing an item: a stored value the list does not hold
    // leaves none chosen.
    ComboKLED->Clear();
    for (const char* item : {"lang", "mittel", "kurz", "sehr kurz"})
        ComboKLED->AddItem(QString::fromUtf8(item));
    // The list index is the stored value less one, so 1 to 4 choose the four items. A stored 0,
    // which a commit without a chosen item leaves, is raised to 1 and opens with the first item.
    // The category gets no such lift: 0 gives index -1 and chooses none.
    if (p.ImposedLoadDuration < 1)
        p.ImposedLoadDuration = 1;
    ComboKLED->setListIndex(p.ImposedLoadDuration - 1);
    ComboKat->Clear();
    for (const char* item :
         {"A,B - Wohn-/Büroräume", "C,D - Versamml.-/Verkaufsr.", "E - Lagerräume", "sonstige Nutzlast"})
        ComboKat->AddItem(QString::fromUtf8(item));
    ComboKat->setListIndex(p.ImposedLoadCategory - 1);
    // The snapshot for countChanges. It is taken after the duration was raised, so that correction
    // does not count as a change, and before the parapet height may be set to 0 below, so that one
    // does: a stored 0.5 on a pitched roof counts once even if the user touches nothing.
    opening_ = p;

    // A value that holds a text is not shown: its box keeps what it shows.
    const common::Cell values[14] = {p.RoofingLoad,    p.ConstructionLoad,  p.RoofFinishLoad,       p.RoofFinishLoadOther,
                               p.SnowLoadSk,     p.VelocityPressure,  p.BuildingHeight,       p.UnderwindCpe1,
                               p.UnderwindCpe10, p.ParapetHeight,     p.DeadLoadReduction,    0,
                               p.ConstantWindPressure, p.EdgeRafterSpacing};
    for (int i = 0; i < 14; ++i)
        if (Textbox1[std::size_t(i)])
            if (double v = 0; values[i].toNumber(v))
                Textbox1[std::size_t(i)]->setValue(v);
    // With one span and no right cantilever there is no further field for this load, so the box is
    // closed. One span with a right cantilever of 0.5 keeps it open.
    Textbox1[3]->setInputenabled(!(p.SpanCount == 1 && p.CantileverRight == 0));

    // Start with these controls open; the rules below only need to close what the roof does not
    // allow.
    Check1[7]->setEnabled(true);
    Check2[0]->setEnabled(true);
    Check2[3]->setEnabled(true);
    for (int i = 0; i < 3; ++i)
        Option2[std::size_t(i)]->setEnabled(true);
    Check1[4]->setEnabled(true);
    Check2[3]->setValue(ticked(p.PositiveCpeOn));

    // A stored 0 is shown like 1. The commit then writes 1, so on a pitched roof it counts as a
    // change.
    if (p.RoofForm == 2) {
        Option2[1]->setValue(true);
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
    } else if (p.RoofForm == 3) {
        Option2[2]->setValue(true);
    } else if (p.RoofForm == 1 || p.RoofForm == 0) {
        Option2[0]->setValue(true);
    }
    Check2[3]->setEnabled(true);

    // Written as a negated comparison, so a pitch that is not a number is treated as flat too.
    const bool flat = !(p.RoofPitch >= kFlatRoofPitch);
    if (flat) {
        FlatRoofFrame->setEnabled(true);
        Check2[3]->setValue(0);
        Check2[3]->setEnabled(false);
        Option2[3]->setEnabled(true);
        // Choosing the fourth button releases the other three, which are then greyed. The commit
        // therefore finds none of them set and leaves the stored RoofForm as it is.
        Option2[3]->setValue(true);
        for (int i = 0; i < 3; ++i)
            Option2[std::size_t(i)]->setEnabled(false);
        Check1[4]->setValue(0);
        Check1[4]->setEnabled(false);
    } else {
        FlatRoofFrame->setEnabled(false);
        Option2[3]->setEnabled(false);
        // Written straight to the model as well as to the box, because a parapet belongs to flat
        // roofs only.
        p.ParapetHeight = 0;
        Textbox1[9]->setValue(0);
    }

    // Box 0 comes before box 6: unticking it runs a rule that clears box 6, which would undo a
    // value shown earlier.
    Check1[0]->setValue(ticked(p.UnderwindOn.isOn()));
    if (Check1[0]->Value() == 1) {
        Textbox1[7]->setInputenabled(true);
        Textbox1[8]->setInputenabled(true);
        Check1[6]->setEnabled(true);
        Check1[6]->setValue(ticked(p.Underwind90On.isOn()));
    } else {
        Textbox1[7]->setInputenabled(false);
        Textbox1[8]->setInputenabled(false);
        Check1[6]->setValue(0);
        Check1[6]->setEnabled(false);
    }

    Check1[1]->setValue(ticked(p.UpliftCheckOn.isOn()));
    // Set explicitly, because a tick that already has the stored value runs no rule. With the
    // check unticked both in the dialog and in the file, Check1_Click(1) would never close this
    // box.
    Textbox1[10]->setInputenabled(Check1[1]->Value() == 1);

    Check3->setValue(ticked(p.FinishOnRightCantilever));
    // Without a right cantilever the tick is also cleared, so the commit stores false and not the
    // old setting.
    if (p.CantileverRight != 0) {
        Check3->setEnabled(true);
    } else {
        Check3->setValue(0);
        Check3->setEnabled(false);
    }

    Check2[0]->setValue(ticked(p.WindAreasFromBuildingEdge == 1));
    Check1[2]->setValue(ticked(p.PointLoadOn.isOn()));
    // Box 3 comes before box 10, because unticking it clears box 10.
    Check1[3]->setValue(ticked(p.SnowOverhangOn));
    Check1[10]->setValue(ticked(p.SnowOverhangReduced));
    Check1[4]->setValue(ticked(p.SnowGuardOn));
    // Box 1 is already set here. If both are on, this tick runs Check1_Click(7), which opens the
    // edge spacing box that the constructor left closed.
    Check1[7]->setValue(ticked(p.GableUnderwindOn));
    Check1[8]->setValue(ticked(p.NorthLowlandSnow));
    Check1[9]->setValue(ticked(p.UpperCantileverUnderwind));
    Check2[1]->setValue(ticked(p.LeeUnderwindSuction));

    Check1[5]->setValue(ticked(p.ConstantWindOn));
    Textbox1[12]->setInputenabled(Check1[5]->Value() == 1);

    // Comes after the underwind and flat roof blocks because it overrides both. Without a left
    // cantilever the underwind fields are closed. With one there can be no parapet: on a flat roof
    // with a left cantilever of 0.5 the frame opened above is closed again and the height goes to
    // 0.
    if (p.CantileverLeft == 0) {
        Check1[0]->setEnabled(false);
        Check1[6]->setValue(0);
        Check1[6]->setEnabled(false);
        Textbox1[7]->setInputenabled(false);
        Textbox1[8]->setInputenabled(false);
    } else {
        FlatRoofFrame->setEnabled(false);
        p.ParapetHeight = 0;
        Textbox1[9]->setValue(0);
    }

    // Must follow the line that shows the stored flag, since without a right cantilever the tick
    // is removed again.
    Check1[9]->setEnabled(true);
    if (p.CantileverRight == 0) {
        Check1[9]->setValue(0);
        Check1[9]->setEnabled(false);
    }
}

// Keeps dependent fields in step with a tick. It runs on a user's click and also when code changes
// a box's value, as Form_Load does. Ticks that depend on the changed one are cleared before they
// are greyed, because the commit reads greyed boxes too and would otherwise store them as on.
void Form7::Check1_Click(int index)
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->Value() == 1; };
    switch (index) {
    case 0:
        Textbox1[7]->setInputenabled(on(0));
        Textbox1[8]->setInputenabled(on(0));
        if (on(0)) {
            Check1[6]->setEnabled(true);
        } else {
            Check1[6]->setValue(0);
            Check1[6]->setEnabled(false);
        }
        break;
    case 1:
        Textbox1[10]->setInputenabled(on(1));
        // The edge spacing needs both the uplift check and the gable underwind, so cases 1 and 7
        // apply the same condition. With box 1 ticked and box 7 not, it stays closed; ticking box
        // 7 then opens it.
        Textbox1[13]->setInputenabled(on(1) && on(7));
        break;
    case 3:
        if (on(3)) {
            Check1[10]->setEnabled(true);
        } else {
            Check1[10]->setValue(0);
            Check1[10]->setEnabled(false);
        }
        break;
    case 5: Textbox1[12]->setInputenabled(on(5)); break;
    case 7: Textbox1[13]->setInputenabled(on(1) && on(7)); break;
    default: break;
    }
}

// Opens or closes what the chosen roof form allows. Index 3 needs no rule: the flat roof button is
// enabled only while the other three are greyed, so the user cannot switch to or from it, and
// Form_Load sets the flat roof state.
void Form7::Option2_Click(int index)
{
    if (index == 0 || index == 2) {
        Check2[3]->setEnabled(true);
        Check1[1]->setEnabled(true);
        Check1[7]->setEnabled(true);
    } else if (index == 1) {
        // Both ticks are cleared and not remembered: going from the first form to this one and
        // back opens the boxes again, but unticked.
        Check2[3]->setEnabled(true);
        Check1[1]->setValue(0);
        Check1[1]->setEnabled(false);
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
    }
}

// Boxes 4 and 6 write to the model at once because the checks work on the model, not on the boxes.
// The snapshot is older than these writes, so countChanges still sees them.
void Form7::Textbox1_LostFocus(int index)
{
    Position& p = m_.in;
    if (index == 4) {
        p.SnowLoadSk = float(Textbox1[4]->value());
        CheckSnowLoadInput(m_);
    } else if (index == 6) {
        p.BuildingHeight = float(Textbox1[6]->value());
        // The pressure is stored along with the height, so the check judges the two values now on
        // screen together.
        p.VelocityPressure = float(Textbox1[5]->value());
        CheckVelocityPressureInput(m_);
    }
}

// Takes over a height still being typed and stores it first, because the site values are built
// from the model. The results come back through callbacks into the boxes, not into the model, so
// they can still be edited before the commit.
void Form7::ComSLast_Click()
{
    Textbox1[6]->commitEntry();
    m_.in.BuildingHeight = float(Textbox1[6]->value());
    roof::SiteTargets t;
    // The callbacks hold a bare pointer to this dialog, so it must outlive the child that calls
    // them.
    t.setSk = [this](float sk) { Textbox1[4]->setValue(sk); };
    t.setQ = [this](double q) { Textbox1[5]->setValue(q); };
    t.setLowland = [this](bool on) { Check1[8]->setValue(ticked(on)); };
    openChild(new roof::SnowLoadDialog(siteValuesOf(m_, markChanged_), t));
}

// Same steps and same targets as ComSLast_Click, since the wind dialog can also set the snow load
// and the lowland flag. A change to the targets belongs in both.
void Form7::ComWind_Click()
{
    Textbox1[6]->commitEntry();
    m_.in.BuildingHeight = float(Textbox1[6]->value());
    roof::SiteTargets t;
    t.setSk = [this](float sk) { Textbox1[4]->setValue(sk); };
    t.setQ = [this](double q) { Textbox1[5]->setValue(q); };
    t.setLowland = [this](bool on) { Check1[8]->setValue(ticked(on)); };
    openChild(new roof::WindLoadDialog(siteValuesOf(m_, markChanged_), t));
}

// Counts the fields that differ between the snapshot and the model, so it gives the user's changes
// only after ComEnde_Click has written the entries. A new field of the dialog must be added here
// too, or a change to it alone leaves the count at 0 and ruecksetzen_ is not called.
int Form7::countChanges() const
{
    const Position& a = opening_;
    const Position& b = m_.in;
    int n = a.RoofForm != b.RoofForm ? 1 : 0;
    // Adds to n through the reference and takes fields of differing types; the fields the commit
    // stores as common::Cell go through switchDiffers instead.
    auto differs = [&n](auto x, auto y) { n += x != y ? 1 : 0; };
    differs(a.RoofingLoad, b.RoofingLoad);
    differs(a.ConstructionLoad, b.ConstructionLoad);
    differs(a.RoofFinishLoad, b.RoofFinishLoad);
    differs(a.RoofFinishLoadOther, b.RoofFinishLoadOther);
    differs(a.SnowLoadSk, b.SnowLoadSk);
    differs(a.VelocityPressure, b.VelocityPressure);
    differs(a.BuildingHeight, b.BuildingHeight);
    n += switchDiffers(a.UnderwindOn, b.UnderwindOn) ? 1 : 0;
    n += switchDiffers(a.Underwind90On, b.Underwind90On) ? 1 : 0;
    // The cpe values count only while underwind is on. Changing one from 0.8 to 0.5 and unticking
    // underwind in the same visit counts one change for the tick and none for the value. The
    // reduction factor below follows the uplift check in the same way.
    if (b.UnderwindOn.isOn()) {
        n += switchDiffers(a.UnderwindCpe1, b.UnderwindCpe1) ? 1 : 0;
        differs(a.UnderwindCpe10, b.UnderwindCpe10);
    }
    differs(a.PositiveCpeOn, b.PositiveCpeOn);
    n += switchDiffers(a.UpliftCheckOn, b.UpliftCheckOn) ? 1 : 0;
    if (b.UpliftCheckOn.isOn())
        n += switchDiffers(a.DeadLoadReduction, b.DeadLoadReduction) ? 1 : 0;
    n += switchDiffers(a.PointLoadOn, b.PointLoadOn) ? 1 : 0;
    differs(a.ParapetHeight, b.ParapetHeight);
    differs(a.ImposedLoadDuration, b.ImposedLoadDuration);
    differs(a.SnowOverhangOn, b.SnowOverhangOn);
    differs(a.SnowGuardOn, b.SnowGuardOn);
    differs(a.ConstantWindPressure, b.ConstantWindPressure);
    differs(a.ConstantWindOn, b.ConstantWindOn);
    differs(a.WindAreasFromBuildingEdge, b.WindAreasFromBuildingEdge);
    differs(a.ImposedLoadCategory, b.ImposedLoadCategory);
    differs(a.GableUnderwindOn, b.GableUnderwindOn);
    differs(a.NorthLowlandSnow, b.NorthLowlandSnow);
    n += switchDiffers(a.EdgeRafterSpacing, b.EdgeRafterSpacing) ? 1 : 0;
    differs(a.UpperCantileverUnderwind, b.UpperCantileverUnderwind);
    differs(a.FinishOnRightCantilever, b.FinishOnRightCantilever);
    differs(a.SnowOverhangReduced, b.SnowOverhangReduced);
    differs(a.LeeUnderwindSuction, b.LeeUnderwindSuction);
    return n;
}

// Writes all entries to the model, counts the changes, shows the notes, then informs the owner and
// closes. The order matters: the count and the checks read the model, and the callbacks must find
// it complete.
void Form7::ComEnde_Click()
{
    // Takes over text still being typed; otherwise value() could return the entry before it.
    for (auto* b : Textbox1)
        if (b)
            b->commitEntry();
    Position& p = m_.in;
    auto v = [this](int i) { return Textbox1[std::size_t(i)]->value(); };
    p.RoofingLoad = v(0);
    p.ConstructionLoad = v(1);
    p.RoofFinishLoad = v(2);
    // The cast gives the same float whether the box returns 0.85 or that float widened to double,
    // so the detour through the box does not by itself make the comparison differ.
    p.RoofFinishLoadOther = float(v(3));
    p.SnowLoadSk = float(v(4));
    p.VelocityPressure = float(v(5));
    p.BuildingHeight = float(v(6));
    p.UnderwindCpe1 = common::Cell(v(7));
    p.UnderwindCpe10 = float(v(8));
    p.ParapetHeight = float(v(9));
    p.DeadLoadReduction = common::Cell(v(10));
    p.ConstantWindPressure = float(v(12));
    p.EdgeRafterSpacing = common::Cell(v(13));
    auto on = [this](int i) { return Check1[std::size_t(i)]->Value() == 1; };
    p.UnderwindOn = common::Cell(on(0));
    p.UpliftCheckOn = common::Cell(on(1));
    p.PointLoadOn = common::Cell(on(2));
    p.SnowOverhangOn = on(3);
    p.SnowGuardOn = on(4);
    p.ConstantWindOn = on(5);
    p.Underwind90On = common::Cell(on(6));
    p.GableUnderwindOn = on(7);
    p.NorthLowlandSnow = on(8);
    p.UpperCantileverUnderwind = on(9);
    p.SnowOverhangReduced = on(10);
    p.PositiveCpeOn = Check2[3]->Value() == 1;
    // Stored as 1 or 2, not as a flag. Any other stored number is shown unticked and comes back as
    // 2, which then counts as a change.
    p.WindAreasFromBuildingEdge = Check2[0]->Value() == 1 ? 1 : 2;
    p.LeeUnderwindSuction = Check2[1]->Value() == 1;
    p.FinishOnRightCantilever = Check3->Value() == 1;
    // The flat roof button is left out on purpose of the loop: with it chosen no index matches and
    // the former RoofForm stays, ready for when the pitch is raised again.
    for (int i = 0; i < 3; ++i)
        if (Option2[std::size_t(i)]->Value())
            p.RoofForm = Int16(i + 1);
    // No item chosen stores 0.
    p.ImposedLoadDuration = Int16(ComboKLED->ListIndex() + 1);
    p.ImposedLoadCategory = Int16(ComboKat->ListIndex() + 1);

    // Needs the model fully written, and comes before the callbacks because it decides whether
    // ruecksetzen_ runs.
    ChangeCount = countChanges();
    CheckVelocityPressureInput(m_);
    CheckSnowLoadInput(m_);
    // The notes only inform; none of them stops the commit or keeps the dialog open.
    for (const BaseLoadNote& note : baseLoadNotes(m_))
        platform::MsgBox(note.text, platform::vbInformation, note.title);
    // Runs only when something differs, while markChanged_ and zuweisen_ follow on every commit,
    // in this order. Each is tested first because calling an empty std::function throws.
    if (ChangeCount > 0 && ruecksetzen_)
        ruecksetzen_();
    if (markChanged_)
        markChanged_();
    if (zuweisen_)
        zuweisen_();
    // Last, because the steps before it still use the dialog's members.
    unload();
}

} // namespace contrafter
