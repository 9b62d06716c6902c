/*
 * Builds the dialog for hinge joints and keeps it in step with the model. The constructor creates
 * four pages, one per joint type; Form_Load replaces unset inputs with defaults and copies the
 * model into the controls; after that, every change ends in Recompute. Recompute writes the
 * controls back to m_.in, runs DesignHingeJoint and has showResults print m_.hinges on the page of
 * the chosen type. Three numberings run side by side: the stored type is 1 to 5 with 1 for no
 * check, the option index is type - 1 and the page index is type - 2. While loading_ is set,
 * Recompute returns at once, so half-filled controls are not written to the model.
 */
#include "programs/rafterpurlin/app/hinge_design_dialog.h"

#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/graphics/hinge_joint_picture.h"
#include "programs/rafterpurlin/design/hinge_joints.h"

#include "families/roof/ui/labelled_value_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QPixmap>

#include <cmath>

namespace rafterpurlin {

namespace {

platform::ValueBox2* box(QWidget* parent, const QString& caption, const QString& unit, double min, double max,
                         const char* prec, double left, double top)
{
    return roof::labelledValueBox(parent, caption, unit, min, max, prec, left, top, {2200, 800, 600, 3700});
}

// The parent widget owns the list, as usual in Qt, so nothing here deletes it. Items are added
// later, in Form_Load.
platform::ComboBox* list(QWidget* parent, double left, double top, double width = 900)
{
    auto* c = new platform::ComboBox(parent);
    platform::setTwipsGeometry(c, left, top, width, 300);
    return c;
}

// The figure goes through shownEta first, while ending() and the red test work on the raw value.
// Pass the raw value in here, not one already rounded.
QString two(double eta)
{
    return platform::formatNumber(shownEta(eta), "0.00");
}

QString three(double v)
{
    return platform::formatNumber(v, "0.000");
}

QString ending(double eta)
{
    return etaEnding(eta);
}

// The colour is set on both paths, because the labels are reused: a line that was red has to turn
// black again once its check passes.
void setLine(QLabel* l, const QString& text, bool red)
{
    l->setText(text);
    l->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: rgb(0, 0, 0)"));
}

// The comparison is strict and uses the raw value, so a utilisation of exactly 1 stays black.
void etaLine(QLabel* l, const QString& head, double eta)
{
    setLine(l, head + two(eta) + ending(eta), eta > 1);
}

// "Querzug / Schub" and "Zugkraft Bolzen": allowed against present force.
// The head of a passed check is `passedHead`, of a failed one `head` + ": ".
void forceLine(QLabel* l, const QString& head, const QString& passedHead, double allowed, double present,
               double eta)
{
    // The relation sign follows from eta, not from comparing the two forces. Above 1 the line is
    // red with "<"; if the displayed utilisation equals 1.0 it reads "="; otherwise it reads ">".
    // The middle case must come after the first, or a value slightly above 1 that is displayed as
    // 1.0 would read as passed.
    if (eta > 1)
        setLine(l, head + QStringLiteral(": zul.Vd = ") + three(allowed) + QStringLiteral(" kN < vorh.Vd = ")
                       + three(present) + QStringLiteral(" kN !!!"),
                true);
    else if (shownEta(eta) == 1.0)
        setLine(l, passedHead + QStringLiteral("zul.Vd = ") + three(allowed) + QStringLiteral(" kN = vorh.Vd = ")
                       + three(present) + QStringLiteral(" kN"),
                false);
    else
        setLine(l, passedHead + QStringLiteral("zul.Vd = ") + three(allowed) + QStringLiteral(" kN > vorh.Vd = ")
                       + three(present) + QStringLiteral(" kN"),
                false);
}

} // namespace

Form4::Form4(Model& m, std::function<void()> commit)
    : m_(m)
    , commit_(std::move(commit))
{
    setWindowTitle(QStringLiteral("   Definition von Gelenken"));
    setTopmost(true);
    setKeyPreview(true);
    // The object names given near the end of this constructor start with these strings, apart from
    // those of the nail lists. Renaming a control there can therefore change what Enter does.
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("MCom"), QStringLiteral("Comb")});
    platform::setTwipsSize(this, 10900, 7600);
    SSTab1 = new QTabWidget(this);
    platform::setTwipsGeometry(SSTab1, 120, 120, 10600, 4700);
    // Slots are fixed and addressed by number throughout: 0 to 3 hold the joint length of each
    // page, 4 and 5 the washer diameters of pages 1 and 3, 6 to 9 the nail data of page 0 and 10
    // to 13 those of page 2. The vector needs its full size before the loop assigns by index.
    Textbox1.assign(14, nullptr);
    // The order must match stored types 2 to 5, since the page index is the type minus 2.
    static const char* const tabs[] = {"gerades Blatt aufgelegt", "gerades Blatt untergehängt", "Hakenblatt aufgelegt",
                                       "Hakenblatt untergehängt"};
    // Start texts of the result lines, 4, 6, 5 and 7 of them per page. showResults addresses the
    // labels by position, so adding, removing or moving an entry needs the same change there.
    // Unused places are null pointers and end the loop that creates the labels.
    static const char* const lines[4][7] = {
        {"Querzug / Schub :", "Biegung :", "Schub Restquerschnitt :", "Abscheren Nägel für Fyd :"},
        {"Querzug / Schub :", "Biegung :", "Schub Restquerschnitt :", "Pressung U-Scheiben :", "Zug Bolzen :",
         "Abscheren Bolzen für Fyd :"},
        {"Querzug / Schub :", "Biegung schräger Rand :", "Biegung gerader Rand :", "Schub Restquerschnitt :",
         "Abscheren Nägel für Fyd :"},
        {"Querzug / Schub :", "Biegung schräger Rand :", "Biegung gerader Rand :", "Schub Restquerschnitt :",
         "Pressung U-Scheiben :", "Zug Bolzen :", "Abscheren Bolzen für Fyd :"}};
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget;
        SSTab1->addTab(page, QString::fromUtf8(tabs[t]));
        Textbox1[std::size_t(t)] = box(page, QStringLiteral("L  ="), QStringLiteral("cm"), kHalvingJointLengthBox.min,
                                               kHalvingJointLengthBox.max, "0.0", 120, 120);
        // Pages 0 and 2 are nailed and may have an extra bolt against cracking; pages 1 and 3 are
        // bolted with washers.
        const bool nails = t == 0 || t == 2;
        if (nails) {
            auto* crack = new platform::CheckBox(QStringLiteral("konstr. Bolzen zur Rissvermeidung vorsehen"), page);
            platform::setTwipsGeometry(crack, 120, 500, 4200, 280);
            auto* diameter = list(page, 4400, 480);
            auto* nail = list(page, 120, 860, 1400);
            auto* predrilled = new platform::CheckBox(QStringLiteral("vorgebohrt"), page);
            platform::setTwipsGeometry(predrilled, 1700, 880, 1500, 280);
            // Within a nail group, base holds the diameter, base + 1 the length, base + 2 the
            // chosen count and base + 3 the least driving depth. Recompute uses the same bases, 6
            // and 10.
            const std::size_t base = t == 0 ? 6 : 10;
            Textbox1[base] = box(page, QStringLiteral("Nageldurchmesser dn ="), QStringLiteral("1/10 mm"), 0, 1000, "0",
                                 4000, 860);
            Textbox1[base + 1] =
                box(page, QStringLiteral("Nagellänge Ln ="), QStringLiteral("mm"), 0, 1000, "0", 4000, 1220);
            Textbox1[base + 3] =
                box(page, QStringLiteral("min. Einschlagtiefe s ="), QStringLiteral("mm"), 0, 1000, "0", 4000, 1580);
            // These three follow from the nail chosen in the list and are rewritten by each full
            // Recompute, so typing into them would have no lasting effect. The count at base + 2
            // stays editable.
            for (std::size_t k : {base, base + 1, base + 3})
                Textbox1[k]->setLocked(true);
            Textbox1[base + 2] = box(page, QStringLiteral("gewählte Nagelanzahl ="), QStringLiteral("Stück"),
                                     kNailCountBox.min, kNailCountBox.max, "0", 120, 1220);
            (t == 0 ? Check1 : Check2) = crack;
            (t == 0 ? MCombo : MCombo3) = diameter;
            (t == 0 ? NagelCombo1 : NagelCombo2) = nail;
            (t == 0 ? Check3 : Check4) = predrilled;
            // t is captured by value because the handler runs long after the loop has ended.
            connect(crack, &platform::CheckBox::Click, this, [this, t] { CrackBolt_Click(t); });
            for (platform::ComboBox* c : {diameter, nail})
                connect(c, &platform::ComboBox::Click, this, [this] { Recompute(); });
            connect(predrilled, &platform::CheckBox::Click, this, [this] { Recompute(); });
        } else {
            auto* bolts = new QLabel(QStringLiteral("Bolzen = "), page);
            platform::setTwipsGeometry(bolts, 120, 520, 900, 280);
            auto* count = list(page, 1000, 500, 700);
            auto* d = new QLabel(QStringLiteral("x  d = "), page);
            platform::setTwipsGeometry(d, 1800, 520, 700, 280);
            auto* diameter = list(page, 2500, 500, 800);
            auto* mm = new QLabel(QStringLiteral("mm"), page);
            platform::setTwipsGeometry(mm, 3400, 520, 400, 280);
            Textbox1[t == 1 ? 4 : 5] =
                box(page, QStringLiteral("U-Scheibe =   "), QStringLiteral("mm"), kWasherDiameterBox.min, kWasherDiameterBox.max, "0", 120, 880);
            (t == 1 ? Combo1 : Combo2) = count;
            (t == 1 ? MCombo2 : MCombo4) = diameter;
            for (platform::ComboBox* c : {count, diameter})
                connect(c, &platform::ComboBox::Click, this, [this] { Recompute(); });
        }
        Picture[std::size_t(t)] = new QLabel(page);
        Picture[std::size_t(t)]->setScaledContents(true);
        platform::setTwipsGeometry(Picture[std::size_t(t)], 8000, 180, 2280, 2400);
        // Needs Picture[t] and, on the nailed pages, the crack bolt checkbox, so it comes after
        // both have been assigned.
        showJointPicture(t);
        auto* frame = new QGroupBox(QStringLiteral("Nachweise"), page);
        platform::setTwipsGeometry(frame, 120, 1980, 7700, 2300);
        for (int i = 0; i < 7 && lines[t][i]; ++i) {
            auto* l = new QLabel(QString::fromUtf8(lines[t][i]), frame);
            platform::setTwipsGeometry(l, 120, 240 + 290 * i, 7400, 270);
            Results[std::size_t(t)].push_back(l);
        }
    }
    // Typed values are taken over when a box loses focus, not with each keystroke. ComEnde_Click
    // therefore recomputes once more before closing.
    for (platform::ValueBox2* b : Textbox1)
        if (b)
            connect(b, &platform::ValueBox2::lostFocus, this, [this] { Recompute(); });
    // The names Enter moves on from (the nail lists are not among them).
    for (std::size_t i = 0; i < Textbox1.size(); ++i)
        if (Textbox1[i])
            Textbox1[i]->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
    MCombo->setObjectName(QStringLiteral("MCombo"));
    MCombo2->setObjectName(QStringLiteral("MCombo2"));
    MCombo3->setObjectName(QStringLiteral("MCombo3"));
    MCombo4->setObjectName(QStringLiteral("MCombo4"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    NagelCombo1->setObjectName(QStringLiteral("NagelCombo1"));
    NagelCombo2->setObjectName(QStringLiteral("NagelCombo2"));
    static const char* const types[] = {"ohne Nachweis", "gerades Blatt aufgelegt", "gerades Blatt untergehängt",
                                        "Hakenblatt aufgelegt", "Hakenblatt untergehängt"};
    auto* typeFrame = new QGroupBox(this);
    platform::setTwipsGeometry(typeFrame, 120, 4880, 10600, 1050);
    // Three buttons to a row: index 4 lands in column 1 of row 1, at left 2820 and top 420. Index
    // i stands for stored type i + 1.
    for (int i = 0; i < 5; ++i) {
        auto* o = new platform::OptionButton(QString::fromUtf8(types[i]), typeFrame);
        platform::setTwipsGeometry(o, 120 + 2700 * (i % 3), 120 + 300 * (i / 3), 2600, 280);
        Option1.push_back(o);
        connect(o, &platform::OptionButton::Click, this, [this, i] { Option1_Click(i); });
    }
    auto* note = new QLabel(QStringLiteral("Die Nachweise werden jeweils für das massgebende Gelenk geführt!"), this);
    platform::setTwipsGeometry(note, 120, 6000, 10600, 280);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 120, 6400, 10600, 450);
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void Form4::Form_Load()
{
    // Filling the controls below may fire their Click handlers. With this flag set, Recompute does
    // not read lists and boxes that are still empty back into the model.
    loading_ = true;
    Position& p = m_.in;
    SSTab1->setEnabled(true);
    // The defaults go straight into the model, so opening the dialog is enough to change unset
    // inputs. Zero counts as unset here.
    if (p.HalvingJointLength == 0)
        p.HalvingJointLength = 10;
    // The stored size is a position in the list counted from 1, not a diameter: 4 selects the
    // fourth entry, "20".
    for (Int16* v : {&p.CrackBoltSizeStraight, &p.CrackBoltSizeHooked, &p.BoltSizeStraight, &p.BoltSizeHooked})
        if (*v == 0)
            *v = 4;
    for (Int16* v : {&p.BoltCountStraight, &p.BoltCountHooked})
        if (*v == 0)
            *v = 1;
    // Unlike the other inputs this is a lower limit and not just a default: a stored 20 is raised
    // to 25 as well.
    if (p.WasherDiameterStraight < 25)
        p.WasherDiameterStraight = 25;
    if (p.WasherDiameterHooked < 25)
        p.WasherDiameterHooked = 25;
    // Again a position counted from 1, this time in the table behind nailSize, and not a diameter.
    if (p.NailSizeStraight == 0)
        p.NailSizeStraight = 22;
    if (p.NailSizeHooked == 0)
        p.NailSizeHooked = 22;
    if (p.NailCountStraight == 0)
        p.NailCountStraight = 2;
    if (p.NailCountHooked == 0)
        p.NailCountHooked = 2;
    for (platform::ComboBox* c : {MCombo, MCombo2, MCombo3, MCombo4})
        for (const char* t : {"10", "12", "16", "20", "24"})
            c->AddItem(QString::fromLatin1(t));
    for (platform::ComboBox* c : {Combo1, Combo2})
        for (int i = 1; i <= 6; ++i)
            c->AddItem(QString::number(i));
    // nailSize counts from 1 and the list from 0, so entry i sits at list index i - 1. Sorting or
    // filtering the list would break the stored numbers.
    for (platform::ComboBox* c : {NagelCombo1, NagelCombo2})
        for (int i = 1; i <= kNailSizeCount; ++i) {
            const auto n = nailSize(i);
            c->AddItem(QString::number(int(n[0])) + QStringLiteral(" / ") + QString::number(int(n[1])));
        }
    // The lists must have their items before an index is selected. Stored positions count from 1,
    // hence the - 1 here and the + 1 in Recompute.
    MCombo->setListIndex(p.CrackBoltSizeStraight - 1);
    MCombo3->setListIndex(p.CrackBoltSizeHooked - 1);
    MCombo2->setListIndex(p.BoltSizeStraight - 1);
    MCombo4->setListIndex(p.BoltSizeHooked - 1);
    Combo1->setListIndex(p.BoltCountStraight - 1);
    Combo2->setListIndex(p.BoltCountHooked - 1);
    NagelCombo1->setListIndex(p.NailSizeStraight - 1);
    NagelCombo2->setListIndex(p.NailSizeHooked - 1);
    // The nail inputs of both pages are filled whatever the type is, because Recompute reads both
    // groups back on each full run.
    Textbox1[8]->setValue(p.NailCountStraight);
    Textbox1[12]->setValue(p.NailCountHooked);
    Check3->setValue(p.NailsPredrilledStraight ? 1 : 0);
    Check4->setValue(p.NailsPredrilledHooked != 0 ? 1 : 0);
    // Any stored value outside 2 to 5 is treated as type 1, "ohne Nachweis", so the index into
    // Option1 stays in range.
    const int type = p.HingeJointType >= 2 && p.HingeJointType <= 5 ? p.HingeJointType : 1;
    Option1[std::size_t(type - 1)]->setValue(true);
    showTab(type);
    // Must be cleared before the call below, which would otherwise return without computing
    // anything.
    loading_ = false;
    Recompute();
}

void Form4::showTab(int type)
{
    const Position& p = m_.in;
    // Without a joint type the whole tab widget is disabled, and its pages keep their last
    // contents.
    if (type < 2 || type > 5) {
        SSTab1->setEnabled(false);
        return;
    }
    SSTab1->setEnabled(true);
    const int tab = type - 2;
    // The other three pages are disabled, so the type can't be changed by paging; that is left to
    // the option buttons.
    for (int t = 0; t < 4; ++t)
        SSTab1->setTabEnabled(t, t == tab);
    SSTab1->setCurrentIndex(tab);
    // All four pages share one stored joint length. Refilling the box here carries a length
    // entered on one page over to the next one shown.
    Textbox1[std::size_t(tab)]->setValue(p.HalvingJointLength);
    if (type == 3)
        Textbox1[4]->setValue(p.WasherDiameterStraight);
    if (type == 5)
        Textbox1[5]->setValue(p.WasherDiameterHooked);
    // The crack bolt switch is shared by both nailed pages, while each page keeps its own bolt
    // size.
    if (type == 2 || type == 4) {
        platform::CheckBox* crack = type == 2 ? Check1 : Check2;
        crack->setValue(p.CrackBoltOn != 0 ? 1 : 0);
        (type == 2 ? MCombo : MCombo3)->setEnabled(p.CrackBoltOn != 0);
        showJointPicture(tab);
    }
}

void Form4::showJointPicture(int tab)
{
    // A null checkbox marks the bolted pages, whose picture has no variant with a crack bolt. tab
    // + 2 turns the page index back into the joint type.
    const platform::CheckBox* crack = tab == 0 ? Check1 : tab == 2 ? Check2 : nullptr;
    Picture[std::size_t(tab)]->setPixmap(QPixmap::fromImage(hingeJointPicture(tab + 2, crack && crack->Value() == 1)));
}

void Form4::Option1_Click(int index)
{
    if (loading_)
        return;
    // The page has to be filled before Recompute reads it. In the reverse order, an old length
    // still standing in the box of the newly chosen page would overwrite the shared one in the
    // model.
    showTab(index + 1);
    Recompute();
}

void Form4::CrackBolt_Click(int tab)
{
    // Expects page 0 or 2; any other value would act on the list of page 2.
    platform::CheckBox* crack = tab == 0 ? Check1 : Check2;
    (tab == 0 ? MCombo : MCombo3)->setEnabled(crack->Value() == 1);
    showJointPicture(tab);
    Recompute();
}

void Form4::Recompute()
{
    if (loading_)
        return;
    Position& p = m_.in;
    // Type 1 is the fallback if no option is set.
    p.HingeJointType = 1;
    for (int i = 0; i < 5; ++i)
        if (Option1[std::size_t(i)]->Value())
            p.HingeJointType = Int16(i + 1);
    // Length, washer, bolt and crack bolt inputs are read from the chosen page alone. showTab
    // fills the length, washer and crack bolt controls just for the page it shows, so those of the
    // other pages may be out of date.
    switch (p.HingeJointType) {
    case 2:
        p.HalvingJointLength = Textbox1[0]->value();
        // A set switch is stored as -1, a cleared one as 0.
        p.CrackBoltOn = Check1->Value() == 1 ? -1 : 0;
        p.CrackBoltSizeStraight = Int16(MCombo->ListIndex() + 1);
        break;
    case 3:
        p.HalvingJointLength = Textbox1[1]->value();
        p.WasherDiameterStraight = Textbox1[4]->value();
        p.BoltSizeStraight = Int16(MCombo2->ListIndex() + 1);
        p.BoltCountStraight = Int16(Combo1->ListIndex() + 1);
        break;
    case 4:
        p.HalvingJointLength = Textbox1[2]->value();
        p.CrackBoltOn = Check2->Value() == 1 ? -1 : 0;
        p.CrackBoltSizeHooked = Int16(MCombo3->ListIndex() + 1);
        break;
    case 5:
        p.HalvingJointLength = Textbox1[3]->value();
        p.WasherDiameterHooked = float(Textbox1[5]->value());
        p.BoltSizeHooked = Int16(MCombo4->ListIndex() + 1);
        p.BoltCountHooked = Int16(Combo2->ListIndex() + 1);
        break;
    default: break;
    }
    p.NailSizeStraight = Int16(NagelCombo1->ListIndex() + 1);
    p.NailSizeHooked = Int16(NagelCombo2->ListIndex() + 1);
    // Here t means straight (0) or hooked (1), not the page index. The derived boxes are refreshed
    // for both groups, even if neither nailed type is chosen.
    for (int t : {0, 1}) {
        const auto n = nailSize(t == 0 ? p.NailSizeStraight : p.NailSizeHooked);
        const std::size_t base = t == 0 ? 6 : 10;
        Textbox1[base]->setValue(n[0]);
        Textbox1[base + 1]->setValue(n[1]);
        // From the diameter as it is listed (3,1 mm gives 2,79, not 2,78999991).
        Textbox1[base + 3]->setValue(9.0 * platform::singleDecimal(n[0]) / 10);
    }
    p.NailCountStraight = Textbox1[8]->value();
    p.NailsPredrilledStraight = Check3->Value() == 1;
    p.NailCountHooked = Int16(std::lround(Textbox1[12]->value()));
    p.NailsPredrilledHooked = Check4->Value() == 1 ? -1 : 0;
    // Runs after all inputs are stored, since the design takes them from the model and not from
    // the controls.
    DesignHingeJoint(m_);
    showResults();
}

void Form4::showResults()
{
    const Position& p = m_.in;
    const HingeJointResults& r = m_.hinges;
    const int type = p.HingeJointType;
    // Type 1 has no result page; without this return, type - 2 would give a negative index.
    if (type < 2 || type > 5)
        return;
    auto& lines = Results[std::size_t(type - 2)];
    // A check its values did not allow: never a utilisation that reads as passed.
    auto notMade = [](QLabel* l, const QString& head) {
        setLine(l, head + QStringLiteral(":   Nachweis nicht möglich"), true);
    };
    // k selects the flag telling whether the check could be made. In the calls below the numbers
    // run in parallel: HingeEta1 belongs to Made[1], HingeEta2 to Made[2] and so on, while Made[0]
    // belongs to EtaNotchShear.
    auto eta = [&](QLabel* l, int k, const QString& head, double value) {
        if (r.Made[k])
            etaLine(l, head + QStringLiteral(":   Ausnutzung = "), value);
        else
            notMade(l, head);
    };
    if (r.Made[0])
        forceLine(lines[0], QStringLiteral("Querzug / Schub"), QStringLiteral("Querzug / Schub:   "),
                  r.NotchShearResistance, r.HingeVzd, r.EtaNotchShear);
    else
        notMade(lines[0], QStringLiteral("Querzug / Schub"));
    const bool held = p.HeldInY == -1;
    if (type == 2 || type == 4) {
        int i = 1;
        if (type == 2) {
            eta(lines[i++], 1, QStringLiteral("Biegung"), r.HingeEta1);
        } else {
            eta(lines[i++], 1, QStringLiteral("Biegung am schrägen Rand"), r.HingeEta1);
            eta(lines[i++], 2, QStringLiteral("Biegung am geraden Rand"), r.HingeEta2);
        }
        // The hooked joint has two bending checks instead of one, which moves each later check up
        // by one: residual shear is number 2 for type 2 and number 3 for type 4, and the nail
        // check follows it.
        const int shear = type == 2 ? 2 : 3;
        eta(lines[i++], shear, QStringLiteral("Schub Restquerschnitt"), type == 2 ? r.HingeEta2 : r.HingeEta3);
        const double nailEta = type == 2 ? r.HingeEta3 : r.HingeEta4;
        // The order decides which message wins: a nail of unsuitable length is reported even if
        // the purlin is held, and the note that no shear occurs appears only when the length
        // raises no objection.
        if (r.NailsTooShort)
            setLine(lines[i], QStringLiteral("Abscheren Nägel:   Nägel sind zu kurz!"), true);
        else if (r.NailsTooLong)
            setLine(lines[i], QStringLiteral("Abscheren Nägel:   Nägel sind zu lang!"), true);
        else if (held)
            setLine(lines[i], QStringLiteral("Abscheren Nägel:   Pfette gehalten --> kein Abscheren!"), false);
        else
            eta(lines[i], shear + 1, QStringLiteral("Abscheren Nägel"), nailEta);
        return;
    }
    int i = 1;
    if (type == 3) {
        eta(lines[i++], 1, QStringLiteral("Biegung"), r.HingeEta1);
        eta(lines[i++], 2, QStringLiteral("Schub Restquerschnitt"), r.HingeEta2);
    } else {
        eta(lines[i++], 1, QStringLiteral("Biegung am schrägen Rand"), r.HingeEta1);
        eta(lines[i++], 2, QStringLiteral("Biegung am geraden Rand"), r.HingeEta2);
        eta(lines[i++], 3, QStringLiteral("Schub Restquerschnitt"), r.HingeEta3);
    }
    // Tension, washer pressure, shear.
    const int k = type == 3 ? 3 : 4;
    // Type 3 uses numbers 3, 4 and 5 for tension, washer and shear; type 5 uses 4, 5 and 6.
    const double tension = type == 3 ? r.HingeEta3 : r.HingeEta4;
    const double washer = type == 3 ? r.HingeEta4 : r.HingeEta5;
    const double shear = type == 3 ? r.HingeEta5 : r.HingeEta6;
    const int n = type == 3 ? p.BoltCountStraight : p.BoltCountHooked;
    // The washer line stands above the tension line on the page although its check number is the
    // higher one, hence k + 1 before k.
    eta(lines[i++], k + 1, QStringLiteral("Pressung unter Scheibe"), washer);
    // The force shown is the share of one bolt: 12 kN on 4 bolts prints as 3 kN. A count of zero
    // prints 0 instead of dividing by it.
    if (r.Made[k])
        forceLine(lines[i], QStringLiteral("Zugkraft Bolzen"), QStringLiteral("Zugkraft Bolzen: "),
                  r.BoltTensionResistance, n > 0 ? r.HingeVzd / n : 0.0, tension);
    else
        notMade(lines[i], QStringLiteral("Zugkraft Bolzen"));
    ++i;
    if (held)
        setLine(lines[i], QStringLiteral("Abscheren Bolzen:   Pfette gehalten --> kein Abscheren!"), false);
    else
        eta(lines[i], k + 2, QStringLiteral("Abscheren Bolzen"), shear);
}

void Form4::ComEnde_Click()
{
    // Lets pending events, such as a box losing focus, run before the controls are read for the
    // last time.
    platform::doEvents();
    Recompute();
    // The inputs are already in the model by now, as Recompute writes them while the dialog is
    // open; closing adds the commit callback, which may be empty. commit_ is a member read after
    // unload(), so the form object has to outlive that call.
    unload();
    if (commit_)
        commit_();
}

} // namespace rafterpurlin
