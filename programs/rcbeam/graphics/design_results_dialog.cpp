/*
 * Shows finished design results in two dialogs and does no design work of its own. Form20 lists
 * bending and shear reinforcement, and its button opens Form19 with the crack width results. Both
 * constructors only build the controls; Form_Load adds columns and rows, reading the model and the
 * result arrays through cell(). While Form20 fills its lists, values without meaning are replaced
 * by a mark, and two flags remember this so that the matching footnotes can be shown afterwards.
 * Each dialog disables and hides the window below it on loading and brings it back on unloading.
 */
#include "programs/rcbeam/graphics/design_results_dialog.h"
#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"

#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"

#include "common/ui/guarded.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace rcbeam {

namespace {

// What escapes a handler is shown and the dialog stays.
template <class F>
void guard(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// A cell that cannot be read stays empty.
template <class A, class... I>
QString cell(const A& a, const char* pattern, I... idx)
{
    // The range is tested before the element is read, so a result array that was never sized gives
    // an empty cell. The index pack lets one template serve arrays of one, two or three
    // dimensions, and the cast to double lets integer arrays through as well.
    return a.inRange(idx...) ? fmt(double(a(idx...)), pattern) : QString();
}

// Position and size are in twips (1440 to the inch), relative to the parent. The parent owns the
// label, so callers may ignore the returned pointer.
QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h = 255)
{
    auto* x = new QLabel(text, parent);
    platform::setTwipsGeometry(x, l, t, w, h);
    return x;
}

platform::ListView* list(QWidget* parent, double l, double t, double w, double h)
{
    auto* v = new platform::ListView(parent);
    platform::setTwipsGeometry(v, l, t, w, h);
    return v;
}

// Doubles as a marker: fillSupports compares its text with this one to decide whether a minimum
// exists that has to be checked for a shallow depth. No formatted value may therefore read the
// same.
const QString NotDetermined = QStringLiteral("nicht ermittelt");

} // namespace

// The base gets no parent widget, so the window below is only remembered to be hidden and
// restored; it does not own this dialog.
Form20::Form20(const Model& model, const DesignResults& results, QWidget* below)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(model)
    , d_(results)
    , below_(below)
{
    setWindowTitle(QStringLiteral("  Stahlbeton - Bemessung nach DIN 1045-1"));
    platform::setTwipsGeometry(this, 0, 0, 15600, 9400);
    auto* bending = new QGroupBox(QStringLiteral("Biegebewehrung"), this);
    platform::setTwipsGeometry(bending, 120, 120, 15300, 4200);
    label(bending, QStringLiteral("Stützen"), 120, 300, 3000);
    ListView1 = list(bending, 120, 560, 8200, 3000);
    label(bending, QStringLiteral("*) Mindestmoment nach DIN 1045-1"), 120, 3650, 5000);
    label(bending, QStringLiteral("Feldbewehrung"), 8450, 300, 3000);
    ListView2 = list(bending, 8450, 560, 6700, 3000);
    // Sits under the span list but serves both bending lists. It stays hidden until Form_Load
    // knows whether a cell carries the mark; with word wrap it has 500 twips of height, about two
    // lines of the usual 255.
    MinimumNote = label(bending, GeometryStopFootnote(), 8450, 3650, 6700, 500);
    MinimumNote->setWordWrap(true);
    MinimumNote->hide();
    auto* shear = new QGroupBox(QStringLiteral("Querkraftbewehrung "), this);
    platform::setTwipsGeometry(shear, 120, 4400, 15300, 4100);
    ListView3 = list(shear, 120, 300, 15060, 2700);
    label(shear,
          QStringLiteral("Ved = Querkraft am Auflagerrand (für Nachweis von VRd,ct und"
                         " VRd,max bzw. Theta und cot(Theta)"),
          120, 3100, 15000);
    label(shear,
          QStringLiteral("Ved,red = Querkraft im Abstand d vom Auflagerrand (direkte Lagerung) bzw. "
                         "am Auflagerrand (indirekte Lagerung) für Ermittlung der Bewehrung"),
          120, 3450, 15000);
    ShearNote = label(shear, GeometryStopFootnote(), 120, 3750, 15000);
    ShearNote->hide();
    ComRiss = new QPushButton(QStringLiteral("Ergebnisse Rissbreitenbegrenzung"), this);
    platform::setTwipsGeometry(ComRiss, 120, 8650, 4000, 450);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 13400, 8650, 2000, 450);
    // Qt does not support exceptions leaving a slot, so both button handlers run inside guard().
    connect(ComRiss, &QPushButton::clicked, this, [this] { guard([&] { ComRiss_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

// Form19 is created without a Qt parent, so Qt would not delete it along with this dialog; it has
// to be done here.
Form20::~Form20()
{
    if (crack_)
        delete crack_;
}

void Form20::Form_Load()
{
    if (below_) {
        below_->setEnabled(false);
        below_->hide();
    }
    // For section type 2 only the headings change, to steel per metre of width. The same arrays
    // are shown either way and nothing is converted here.
    const bool plate = m_.SectionType == 2;
    const char* supportHeads[]
        = {"Stütze", "erf. As oben [cm²]", "erf. As unten [cm²]", "min. As [cm²]", "|Mbem| [kNm]"};
    const char* supportPlate[]
        = {"Stütze", "erf.As oben [cm²/m]", "erf.As unten [cm²/m]", "min.As [cm²/m]", "|Mbem| [kNm]"};
    // Heading i belongs to sub-item i of the rows, so a new column must be inserted at the same
    // place here and in fillSupports. The literals contain umlauts and superscripts, hence
    // fromUtf8.
    for (int i = 0; i < 5; ++i)
        ListView1->addColumnHeader(QString::fromUtf8(plate ? supportPlate[i] : supportHeads[i]),
                                   i == 0 ? 800 : (i == 4 ? 1500 : 1900));
    const char* spanHeads[] = {"Feld", "erf. As oben [cm²]", "erf. As unten [cm²]", "min. As - unten [cm²]"};
    const char* spanPlate[] = {"Feld", "erf.As oben [cm²/m]", "erf.As unten [cm²/m]", "min.As unten [cm²/m]"};
    for (int i = 0; i < 4; ++i)
        ListView2->addColumnHeader(QString::fromUtf8(plate ? spanPlate[i] : spanHeads[i]), i == 0 ? 700 : 1950);
    // The order must match the column numbers in fillShear: 1 and 2 asq, 3 and 4 its minimum, 5 to
    // 12 the four force pairs, 13 to 16 the angle and its cot, each pair left before right.
    const char* shearHeads[] = {"Stütze",
                                "asq - links [cm²/m]",
                                "asq - rechts [cm²/m]",
                                "min.asq - links [cm²/m]",
                                "min.asq - rechts [cm²/m]",
                                "Ved [kN] - links",
                                "Ved [kN] - rechts",
                                "Ved,red [kN] - links",
                                "Ved,red [kN] - rechts",
                                "VRd,ct [kN] - links",
                                "VRd,ct [kN] - rechts",
                                "VRd,max [kN] - links",
                                "VRd,max [kN] - rechts",
                                "Theta [°] - links",
                                "Theta [°] - rechts",
                                "cot(Theta) - links",
                                "cot(Theta) - rechts"};
    for (int i = 0; i < 17; ++i)
        ListView3->addColumnHeader(QString::fromUtf8(shearHeads[i]), i == 0 ? 700 : 2200);
    fillSupports();
    fillSpans();
    fillShear();
    // Must follow the three fill calls, because they set the flags read here.
    MinimumNote->setVisible(minimumMarked_);
    ShearNote->setVisible(shearMarked_);
    centerOnScreen();
}

// Writes one row per support, n + 1 for n spans. The minimum steel is chosen first and then
// checked for a shallow depth, with the same order of cases in both steps.
void Form20::fillSupports()
{
    const int n = m_.SpanCount;
    const auto& mms = d_.MemberMinimumSteel;
    for (int j = 1; j <= n + 1; ++j) {
        const int row = ListView1->addItem(fmt(j, "0"));
        ListView1->setSubItem(row, 1, cell(d_.SupportRequiredSteel, "0.00", j, 1));
        ListView1->setSubItem(row, 2, cell(d_.SupportRequiredSteel, "0.00", j, 2));
        QString minimum = NotDetermined;
        // Members are numbered 1 to n for the spans, n + 1 for the left and n + 2 for the right
        // cantilever. Testing the highest index once covers the direct reads below, which do not
        // go through cell().
        if (m_.MinimumReinforcement && mms.inRange(n + 2)) {
            if (j > 1 && j <= n) {
                // An inner support takes the larger minimum of the two spans meeting there:
                // support 2 compares spans 1 and 2.
                minimum = fmt(std::max(mms(j - 1), mms(j)), "0.00");
            } else if (j == 1) {
                // A fixed text, not a number in the system's format.
                minimum = QStringLiteral("0,00");
                if (m_.LeftCantileverLength > 0)
                    minimum = fmt(std::max(mms(n + 1), mms(1)), "0.00");
                // Comes after the cantilever case on purpose and overwrites it: with end condition
                // 1 the end span's minimum is shown alone, even where a cantilever length is set.
                // The right end below works the same way.
                if (m_.LeftEndCondition == 1)
                    minimum = fmt(mms(1), "0.00");
            } else {
                minimum = QStringLiteral("0,00");
                if (m_.RightCantileverLength > 0)
                    minimum = fmt(std::max(mms(n + 2), mms(n)), "0.00");
                if (m_.RightEndCondition == 1)
                    minimum = fmt(mms(n), "0.00");
            }
        }
        // A minimum formed on a depth below 1 cm has no meaning: where it is
        // the value shown, the cell carries the mark and the note explains it.
        bool shallow = false;
        if (minimum != NotDetermined) {
            // Tests the members whose minimum was really shown. End condition 1 is asked before
            // the cantilever because it won above. An end with neither keeps its fixed zero text
            // and is not marked.
            if (j > 1 && j <= n)
                shallow = SupportMinimumSteelOnShallowDepth(m_, d_, j);
            else if (j == 1 ? m_.LeftEndCondition == 1 : m_.RightEndCondition == 1)
                shallow = MemberMinimumSteelOnShallowDepth(d_, j == 1 ? 1 : n);
            else if (j == 1 ? m_.LeftCantileverLength > 0 : m_.RightCantileverLength > 0)
                shallow = SupportMinimumSteelOnShallowDepth(m_, d_, j);
        }
        if (shallow) {
            minimum = GeometryStopMark();
            minimumMarked_ = true;
        }
        ListView1->setSubItem(row, 3, minimum);
        QString moment = cell(d_.SupportDesignMoments, "0.00", j);
        // The suffix points to the footnote on the minimum moment under the list. An empty cell
        // gets none, and the range test must precede the read of the flag.
        if (!moment.isEmpty() && d_.MinimumSupportMomentGoverns.inRange(j) && d_.MinimumSupportMomentGoverns(j))
            moment += QStringLiteral(" *)");
        ListView1->setSubItem(row, 4, moment);
    }
}

// Columns 1 and 2 take the last index 1 and 2 of the span maxima, under the headings for top and
// bottom steel.
void Form20::fillSpans()
{
    for (int s = 1; s <= m_.SpanCount; ++s) {
        const int row = ListView2->addItem(fmt(s, "0"));
        ListView2->setSubItem(row, 1, cell(d_.SpanSteelMaxima, "0.00", s, 1, 1));
        ListView2->setSubItem(row, 2, cell(d_.SpanSteelMaxima, "0.00", s, 1, 2));
        QString minimum = NotDetermined;
        if (m_.MinimumReinforcement) {
            minimum = cell(d_.MemberMinimumSteel, "0.00", s);
            // An empty text means the array has no entry for this span, so it is left blank and
            // not tested for a shallow depth.
            if (!minimum.isEmpty() && MemberMinimumSteelOnShallowDepth(d_, s)) {
                minimum = GeometryStopMark();
                minimumMarked_ = true;
            }
        }
        ListView2->setSubItem(row, 3, minimum);
    }
}

void Form20::fillShear()
{
    const int n = m_.SpanCount;
    for (int j = 1; j <= n + 1; ++j) {
        const int row = ListView3->addItem(fmt(j, "0"));
        for (int side = 1; side <= 2; ++side) {
            // asq decided on a VRd,ct of no meaning has none where a sound
            // one could show more, nor has the 0 where links are needed and
            // no lever arm forms them.
            const bool marked
                = SupportShearSteelCouldExceed(m_, d_, j, side) || ShearSteelWithoutLeverArm(m_, d_, j, side);
            // Accumulates over all cells, so a later unmarked cell cannot clear the flag. One mark
            // anywhere in the list is enough to show the note.
            shearMarked_ = shearMarked_ || marked;
            ListView3->setSubItem(row, side, marked ? GeometryStopMark() : cell(d_.SupportShearSteel, "0.00", j, side));
        }
        // Finds the members on both sides of the support, with the cantilevers outside. For n = 3,
        // support 1 gives 4 and 1, support 2 gives 1 and 2, and support 4 gives 3 and 5.
        const int left = j == 1 ? n + 1 : j - 1, right = j == n + 1 ? n + 2 : j;
        ListView3->setSubItem(row, 3,
                              m_.MinimumReinforcement ? cell(d_.MemberMinimumShearSteel, "0.00", left) : NotDetermined);
        ListView3->setSubItem(
            row, 4, m_.MinimumReinforcement ? cell(d_.MemberMinimumShearSteel, "0.00", right) : NotDetermined);
        // The order fixes columns 5 to 12. The loop also compares these addresses to choose the
        // check that applies: the two acting shear forces are never marked, the two capacities
        // each have their own test.
        const Array<double, 2>* pairs[]
            = {&d_.SupportFaceShear, &d_.SupportReducedShear, &d_.SupportShearCapacityCt, &d_.SupportShearCapacityMax};
        // Runs on through both loops below: 5 to 12 for the forces, then 13 to 16 for the angle
        // and its cot.
        int c = 5;
        for (const auto* a : pairs)
            for (int side = 1; side <= 2; ++side) {
                // VRd,ct formed on a minimum steel of no meaning has none;
                // VRd,max on a lever arm below 0 is no capacity.
                const bool marked = a == &d_.SupportShearCapacityCt
                    ? ShearCapacityCtOnShallowMinimum(d_, j, side)
                    : a == &d_.SupportShearCapacityMax && StrutCapacityWithoutLeverArm(m_, j, side);
                shearMarked_ = shearMarked_ || marked;
                ListView3->setSubItem(row, c++, marked ? GeometryStopMark() : cell(*a, "0.00", j, side));
            }
        for (const auto* a : {&d_.SupportStrutAngle, &d_.SupportStrutCot})
            for (int side = 1; side <= 2; ++side) {
                // An angle formed on such a lever arm has no meaning.
                const bool none = StrutAngleWithoutLeverArm(m_, d_, j, side);
                shearMarked_ = shearMarked_ || none;
                ListView3->setSubItem(row, c++, none ? GeometryStopMark() : cell(*a, "0.0", j, side));
            }
    }
}

// Creates the crack dialog only when none is held, otherwise shows the existing one. This dialog
// is passed as the window below, so it is hidden while the crack results are open.
void Form20::ComRiss_Click()
{
    if (!crack_) {
        crack_ = new Form19(m_, d_, this);
        crack_->setDeleteOnUnload(true);
    }
    crack_->show();
}

void Form20::ComEnde_Click()
{
    unload();
}

// Counterpart of the disabling and hiding in Form_Load; without it the window below would stay
// hidden and disabled. The same null test applies, as a dialog may be opened with nothing below
// it.
void Form20::Form_Unload(bool&)
{
    if (below_) {
        below_->setEnabled(true);
        below_->show();
    }
}

void Form20::Form_Resize()
{
    setTopmost(true);
}

// Built like Form20, again without a parent widget, so whoever creates it has to see to its
// deletion. It has no footnote, since its values are shown without marks.
Form19::Form19(const Model& model, const DesignResults& results, QWidget* below)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(model)
    , d_(results)
    , below_(below)
{
    setWindowTitle(QStringLiteral("   Nachweis der Rissweitenbegrenzung"));
    platform::setTwipsGeometry(this, 0, 0, 11000, 6400);
    auto* f = new QGroupBox(this);
    platform::setTwipsGeometry(f, 120, 120, 10700, 5300);
    label(f, QStringLiteral("Stützen"), 120, 200, 3000);
    ListView1 = list(f, 120, 460, 10400, 2200);
    label(f, QStringLiteral("Felder"), 120, 2750, 3000);
    ListView2 = list(f, 120, 3010, 10400, 2200);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 8800, 5600, 2000, 450);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
}

void Form19::Form_Load()
{
    if (below_) {
        below_->setEnabled(false);
        below_->hide();
    }
    // Both lists share the four value columns; only the first heading tells supports from spans.
    for (auto* v : {ListView1, ListView2}) {
        v->addColumnHeader(v == ListView1 ? QStringLiteral("Stütze") : QStringLiteral("Feld"), 900);
        for (const char* h : {"M,perm [kNm]", "SigmaS [N/mm²]", "ds* [mm]", "zul.ds [mm]"})
            v->addColumnHeader(QString::fromUtf8(h), 2200);
    }
    // Supports outnumber spans by one, so three spans give four rows here and three in the second
    // list. Moments and stresses have two decimals, diameters are shown as whole millimetres.
    for (int j = 1; j <= m_.SpanCount + 1; ++j) {
        const int row = ListView1->addItem(fmt(j, "0"));
        ListView1->setSubItem(row, 1, cell(d_.CrackSupportMoment, "0.00", j));
        ListView1->setSubItem(row, 2, cell(d_.CrackSupportSteelStress, "0.00", j));
        ListView1->setSubItem(row, 3, cell(d_.CrackSupportLimitDiameter, "0", j));
        ListView1->setSubItem(row, 4, cell(d_.CrackSupportAllowedDiameter, "0", j));
    }
    for (int s = 1; s <= m_.SpanCount; ++s) {
        const int row = ListView2->addItem(fmt(s, "0"));
        ListView2->setSubItem(row, 1, cell(d_.CrackSpanMoment, "0.00", s));
        ListView2->setSubItem(row, 2, cell(d_.CrackSpanSteelStress, "0.00", s));
        ListView2->setSubItem(row, 3, cell(d_.CrackSpanLimitDiameter, "0", s));
        ListView2->setSubItem(row, 4, cell(d_.CrackSpanAllowedDiameter, "0", s));
    }
    centerOnScreen();
}

void Form19::ComEnde_Click()
{
    unload();
}

// Brings back the window hidden in Form_Load, which is Form20 when the dialog was opened by its
// button.
void Form19::Form_Unload(bool&)
{
    if (below_) {
        below_->setEnabled(true);
        below_->show();
    }
}

void Form19::Form_Resize()
{
    setTopmost(true);
}

} // namespace rcbeam
