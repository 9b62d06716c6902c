/*
 * Lets the user choose reinforcement by hand and shows the chosen steel area beside the area the
 * design asks for. Form11 takes bars and links and Form21 takes bars and meshes, while their base
 * class holds the handlers both use. Entries live in the tables and combo boxes for the place on
 * show and in the Model arrays for all places: the Store methods copy screen to model, and
 * compute(true) copies model to screen and writes the sums back. A handler therefore has to store
 * before it moves to another span or support. IsLoading is raised while code fills the controls,
 * so that handlers testing it stay quiet.
 */
#include "programs/rcbeam/app/reinforcement_choice.h"

#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/shear.h"

#include "families/beam/app/dialog_parts.h"
#include "families/beam/app/input_steps.h"

#include "families/beam/app/table_frame.h"

#include "common/core/value_cell.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QButtonGroup>
#include "common/ui/guarded.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rcbeam {

using common::Cell;

namespace {

using beams::guard;
using beams::label;

// Row k of each table shows Diameters[k - 1], and the same k indexes ReinforcementAreas and the
// Chosen arrays of the model. Reordering the list would pair a diameter with the area and the
// count of another one.
const int Diameters[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};

// One place on (up) or back among 1..last; after show, the button that went
// there is off at the end and the other one on.
template <class Show>
void step(int& place, int last, bool up, QPushButton* went, QPushButton* other, Show&& show)
{
    // The place never leaves 1..last: with last = 3, going up from 2 gives 3 and switches the up
    // button off, and a further call up would stay at 3.
    if (up && place < last)
        ++place;
    else if (!up && place > 1)
        --place;
    // Runs after the move because the callbacks passed in show whatever place is then current.
    show();
    went->setEnabled(place != (up ? last : 1));
    // Needs no test: a step that moved leaves at least one place behind it. With a single span
    // Form_Load has both span buttons off, so this line is not reached by a click.
    other->setEnabled(true);
}

// One table column as setUp hands it to the sheet. The position in the array is the column number,
// counted from 1, and the compute and Store methods address columns by that number.
struct Column {
    const char* caption;
    float width;
    const char* prec;
    // A locked column is also coloured by setUp. The locked columns hold the diameter, which setUp
    // writes, and the area, which compute writes.
    bool locked;
    int maxLength;
    bool validation;
    double minValue, maxValue;
};

// The frame takes the position and size, and the sheet is created inside it. Callers get the sheet
// only and reach the frame through it if at all.
sheetbox::SheetBox2* table(QWidget* parent, double l, double t, double w, double h)
{
    auto* holder = new beams::TableFrame(parent);
    platform::setTwipsGeometry(holder, l, t, w, h);
    auto* s = new sheetbox::SheetBox2(holder);
    holder->hold(s);
    return s;
}

// Count has to equal the length of cols, since the loop reads cols[count - 1]. The sheet is left
// with nine rows, a diameter in column 1 and the other columns still to be filled by compute.
void setUp(sheetbox::SheetBox2* t, const Column* cols, int count)
{
    t->setCols(count);
    t->setRows(1);
    for (int c = 1; c <= count; ++c) {
        const Column& x = cols[c - 1];
        t->setElement(Cell(c), 1);
        t->setColCaption(Cell(c), QString::fromUtf8(x.caption));
        t->setColWidth(Cell(c), x.width);
        t->setCellPrec(Cell(c), QString::fromUtf8(x.prec));
        t->setCellLocked(Cell(c), x.locked);
        t->setCellmaxLength(Cell(c), x.maxLength);
        t->setCellValidation(Cell(c), x.validation);
        t->setCellminValue(Cell(c), Cell(x.minValue));
        t->setCellmaxValue(Cell(c), Cell(x.maxValue));
        if (x.locked)
            t->setCellColor(Cell(c), std::int32_t(platform::QBColor(14)));
    }
    // The row that was there while the columns were described is dropped, so that the rows added
    // next are numbered 1 to 9 and row k matches Diameters[k - 1].
    t->RemoveRow(Cell(1));
    for (int k = 1; k <= 9; ++k) {
        t->AddRow();
        t->setValue(Cell(k), Cell(1), Cell(double(Diameters[k - 1])));
    }
}

// Reads a cell for arithmetic without the checks of wholeEntry and realEntry. What goes into the
// model as an entry passes through those two instead.
double num(sheetbox::SheetBox2* t, int r, int c)
{
    return t->Value(Cell(r), Cell(c)).num();
}
void put(sheetbox::SheetBox2* t, int r, int c, double v)
{
    t->setValue(Cell(r), Cell(c), Cell(v));
}

// A whole-number entry, halves to the even number; false when the cell holds no number.
bool wholeEntry(sheetbox::SheetBox2* t, int r, int c, std::int16_t& target)
{
    // Target is written only on success. StoreBeamChoice and StorePlateChoice pass model elements
    // straight in and ignore the result, so an unreadable cell leaves the last stored value in
    // place.
    const Cell v = t->Value(Cell(r), Cell(c));
    // Text counts as a number when it parses by the locale's rules. This test also makes the
    // dereference in the next statement valid, because text that does not parse has returned by
    // then.
    if (!v.isNumber() && !(v.isText() && platform::parseLocaleNumber(v.str())))
        return false;
    const double x = v.isNumber() ? v.num() : *platform::parseLocaleNumber(v.str());
    // Keeps the cast below within 16 bits: 40000 is refused instead of wrapping round. NaN and
    // infinity are refused as well, since rounding could not make them an integer.
    if (!std::isfinite(x) || std::abs(x) > 32767)
        return false;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    target = std::int16_t(std::nearbyint(x));
    return true;
}

// The counterpart of wholeEntry for spacings, which may have a fraction such as 12.5 cm. Here too
// target keeps its value when the cell holds no number.
bool realEntry(sheetbox::SheetBox2* t, int r, int c, double& target)
{
    const Cell v = t->Value(Cell(r), Cell(c));
    if (v.isNumber()) {
        target = v.num();
        return true;
    }
    if (v.isText())
        if (auto x = platform::parseLocaleNumber(v.str())) {
            target = *x;
            return true;
        }
    return false;
}

QPushButton* button(QWidget* parent, const QString& text, const QString& tip, double l, double t, double w,
                    double h = 400)
{
    auto* b = new QPushButton(text, parent);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// "erf.As = …" in unit; the minimum reinforcement where it is asked for and
// exceeds a required area, marked where it was formed on no usable depth.
void requiredText(QLabel* l, double required, double minimum, bool minimumMarked, bool minimumAsked,
                  const QString& unit)
{
    // The minimum replaces the required area only where some steel is required at all. With a
    // minimum of 3.4, a required 2.1 shows 3.4 with the suffix, a required 5 shows 5, and a
    // required 0 shows 0. The mark matters only when the minimum governs, which is why it is
    // tested together with the same three conditions and before the plain minimum.
    if (minimumAsked && minimum > required && required > 0 && minimumMarked)
        l->setText(QStringLiteral("erf.As = ") + GeometryStopMark() + QStringLiteral(" (Mindestbewehrung)"));
    else if (minimumAsked && minimum > required && required > 0)
        l->setText(QStringLiteral("erf.As = ") + fmt(minimum, "0.00") + unit + QStringLiteral(" (Mindestbewehrung)"));
    else
        l->setText(QStringLiteral("erf.As = ") + fmt(required, "0.00") + unit);
}

// An index beyond the area table counts as zero area, so such a row or mesh adds nothing to a sum.
// Rows use k from 1 to 9 and the meshes of Form21 use k from 10 to 24.
double area(const Model& m, int k)
{
    return m.ReinforcementAreas.inRange(k) ? m.ReinforcementAreas(k) : 0;
}

// The minimum steel shown at a support.
double supportMinimum(const Model& m, const DesignResults& d, int j)
{
    // Members are numbered 1..n for the spans, n + 1 for the left cantilever and n + 2 for the
    // right one. Support j lies between spans j - 1 and j. With n = 3, support 2 compares members
    // 2 and 1, and support 4, the right end, compares members 5 and 3.
    const int n = m.SpanCount;
    const auto& s = d.MemberMinimumSteel;
    // The highest member number read below is n + 2, so one test up front covers the later reads.
    // Without results for it the minimum is 0 and requiredText then shows the required area.
    if (!s.inRange(n + 2))
        return 0;
    if (j == 1) {
        double v = 0;
        if (m.LeftCantileverLength > 0)
            v = std::max(s(n + 1), s(1));
        // Comes after the cantilever case on purpose of order: an end condition of 1 replaces the
        // larger of the two members by the end span alone. With neither a cantilever nor that
        // condition the end support has a minimum of 0.
        if (m.LeftEndCondition == 1)
            v = s(1);
        return v;
    }
    if (j == n + 1) {
        double v = 0;
        if (m.RightCantileverLength > 0)
            v = std::max(s(n + 2), s(n));
        if (m.RightEndCondition == 1)
            v = s(n);
        return v;
    }
    // An inner support has a span on both sides, and the larger of the two minimums counts.
    return std::max(s(j), s(j - 1));
}

// Whether the member whose minimum supportMinimum shows formed it on no
// usable depth.
bool supportMinimumMarked(const Model& m, const DesignResults& d, int j)
{
    // Has to pick the same member as supportMinimum, or the mark would belong to another number
    // than the one shown. The end condition is tested first here and last there, which gives the
    // same precedence because this function returns at once.
    const int n = m.SpanCount;
    const auto& s = d.MemberMinimumSteel;
    if (!s.inRange(n + 2))
        return false;
    // Asks about the member with the larger minimum, and on a tie about the first one named. The
    // values are equal then, but the mark of the second member is not looked at.
    auto larger = [&](int a, int b) { return MemberMinimumSteelOnShallowDepth(d, s(a) >= s(b) ? a : b); };
    if (j == 1) {
        if (m.LeftEndCondition == 1)
            return MemberMinimumSteelOnShallowDepth(d, 1);
        return m.LeftCantileverLength > 0 && larger(n + 1, 1);
    }
    if (j == n + 1) {
        if (m.RightEndCondition == 1)
            return MemberMinimumSteelOnShallowDepth(d, n);
        return m.RightCantileverLength > 0 && larger(n + 2, n);
    }
    return larger(j, j - 1);
}

// "zul.ds = …", marked where the crack check rests on a minimum of no meaning.
QString allowedDiameterText(double ds, bool marked)
{
    // The mark takes the place of both the number and its unit, since the conditional covers the
    // whole text after the equals sign.
    return QStringLiteral("zul.ds = ") + (marked ? GeometryStopMark() : fmt(ds, "0") + QStringLiteral(" mm"));
}

// True for Yes alone. The deleting handlers return on false before they touch the model.
bool ask(const QString& question)
{
    return platform::MsgBox(question, platform::vbYesNo + platform::vbExclamation, QStringLiteral("Achtung"))
        == platform::vbYes;
}

// The window's topmost place at its own position and size.
void keepTopmost(platform::Form* f)
{
    f->setTopmost(true);
}

// Calls lost when the focus leaves the table. It listens to the application's focus changes and
// lets followTableFocus judge each move, so that a move which is not a leave does not trigger a
// store.
template <class F>
void watchFocus(QObject* owner, QWidget* table, F lost)
{
    // Each connection carries its own inside flag from one focus change to the next, hence the
    // mutable lambda. Naming owner as the context ends the connection with the dialog; the
    // application object lives longer and would otherwise call into a destroyed form.
    QObject::connect(qApp, &QApplication::focusChanged, owner,
                     [table, lost, inside = false](QWidget*, QWidget* now) mutable {
                         if (beams::followTableFocus(table, inside, now) == beams::TableFocusMove::Left)
                             lost();
                     });
}

} // namespace

// ====================================================================== Form11

ReinforcementChoiceDialog::ReinforcementChoiceDialog(Model& model, const DesignResults& results,
                                                     QWidget* mainWindow)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(model)
    , d_(results)
    , main_(mainWindow)
{
}

// The counterpart of the first step in Form_Load. The dialog is created without a parent and
// blocks the main window by disabling it, so the window would stay unusable if the dialog went
// away without passing here.
void ReinforcementChoiceDialog::Form_Unload(bool&)
{
    if (main_)
        main_->setEnabled(true);
}

void ReinforcementChoiceDialog::Form_Resize()
{
    keepTopmost(this);
}

void ReinforcementChoiceDialog::Check1_Click()
{
    // Form_Load sets the check box from the model, and a click raised by that must not start a
    // recalculation on a half-loaded form.
    if (IsLoading)
        return;
    if (Check1->Value() == 1) {
        SSTab1->setEnabled(true);
        compute(true);
    } else {
        // Switching off only disables the pages. The chosen bars stay in the model, and
        // ChooseReinforcement itself is written when the dialog is left through Command1_Click.
        SSTab1->setEnabled(false);
    }
}

void ReinforcementChoiceDialog::SSTab1_Click()
{
    if (IsLoading)
        return;
    // Must come before compute(true), which refills the tables from the model and would overwrite
    // entries that had not been stored yet.
    storeChoice();
    compute(true);
}

// Stores without recalculating. The table number is not needed, because storing covers all tables
// of the form at once.
void ReinforcementChoiceDialog::Tabelle_LostFocus(int)
{
    if (!IsLoading)
        storeChoice();
}

Form11::Form11(Model& model, const DesignResults& results, QWidget* mainWindow)
    : ReinforcementChoiceDialog(model, results, mainWindow)
{
    setWindowTitle(QStringLiteral("  Bewehrung entsprechend Bemessung festlegen"));
    platform::setTwipsGeometry(this, 0, 0, 11400, 8200);
    Check1 = new platform::CheckBox(QStringLiteral("Bewehrung auswählen"), this);
    platform::setTwipsGeometry(Check1, 120, 120, 4000, 285);
    SSTab1 = new platform::TabPages(this);
    platform::setTwipsGeometry(SSTab1, 120, 480, 11160, 6900);
    QWidget* p1 = SSTab1->addPage(QStringLiteral("Biegebewehrung Felder"));
    QWidget* p2 = SSTab1->addPage(QStringLiteral("Biegebewehrung Stützen / Kragarme"));
    QWidget* p3 = SSTab1->addPage(QStringLiteral("Querkraftbewehrung"));
    // Label is used from index 1. Slots 16 and 17 get no widget in this form and stay null, so
    // code that walks over the array has to allow for that.
    for (int i = 1; i <= 21; ++i)
        Label[std::size_t(i)] = nullptr;

    // Column 2 is the one the user edits; compute fills column 3 with the area of the row.
    const Column bars[3] = {{"ds [mm]", 1100, "0", true, 3, false, 0, 300},
                            {"Anzahl", 1500, "0", false, 3, true, 0, 100},
                            {"As [cm²]", 1500, "0.000", true, 7, false, 0, 10000}};
    // Column 2 switches a row on or off, 3 is the spacing in cm, 4 the number of legs and 5 the
    // resulting area per metre. compute and StoreBeamChoice rely on these numbers.
    const Column links[5] = {{"ds [mm]", 1100, "0", true, 3, false, 0, 300},
                             {"n", 300, "0", false, 1, true, 0, 1},
                             {"e [cm]", 1500, "0.0", false, 4, true, 5, 50},
                             {"ns", 600, "0", false, 2, true, 1, 10},
                             {"as [cm²/m]", 1500, "0.000", true, 7, false, 0, 10000}};

    // Tab 1: the span.
    Label[1] = label(p1, QString(), 120, 150, 2500);
    // The button numbers are not uniform: for spans 0 goes forward and 1 back, while for supports
    // 2 and 4 go back and 3 and 5 forward. The switch in ComFelder_Click follows this numbering.
    ComFelder[1] = button(p1, QStringLiteral("<<"), QStringLiteral("vorheriges Feld"), 2700, 100, 600, 350);
    ComFelder[0] = button(p1, QStringLiteral(">>"), QStringLiteral("nächstes Feld"), 3350, 100, 600, 350);
    QGroupBox* fb = new QGroupBox(QStringLiteral("untere Bewehrung"), p1);
    platform::setTwipsGeometry(fb, 120, 600, 5300, 5000);
    QGroupBox* ft = new QGroupBox(QStringLiteral("obere Bewehrung"), p1);
    platform::setTwipsGeometry(ft, 5600, 600, 5300, 5000);
    Tabelle[1] = table(fb, 120, 300, 5000, 3300);
    Tabelle[2] = table(ft, 120, 300, 5000, 3300);
    // Label numbers do not follow the screen order, and compute writes to them by number. In each
    // bar frame the required area stands on top, the allowed diameter below it and the chosen sum
    // last: 5, Label17[0] and 4 here, 6, Label17[1] and 7 for the top.
    Label[5] = label(fb, QString(), 120, 3700, 5000);
    Label17[0] = label(fb, QString(), 120, 4000, 5000);
    Label[4] = label(fb, QString(), 120, 4300, 5000);
    Label[6] = label(ft, QString(), 120, 3700, 5000);
    Label17[1] = label(ft, QString(), 120, 4000, 5000);
    Label[7] = label(ft, QString(), 120, 4300, 5000);
    Command[2] = button(p1, QStringLiteral("gew. Bewehrung für dieses Feld löschen"), QString(), 120, 5800, 5300);
    Command[3] = button(p1, QStringLiteral("gew. Bewehrung für alle Felder löschen"), QString(), 5600, 5800, 5300);

    // Tab 2: the support.
    Label[2] = label(p2, QString(), 120, 150, 2500);
    ComFelder[2] = button(p2, QStringLiteral("<<"), QStringLiteral("vorherige Stütze"), 2700, 100, 600, 350);
    ComFelder[3] = button(p2, QStringLiteral(">>"), QStringLiteral("nächste Stütze"), 3350, 100, 600, 350);
    QGroupBox* st = new QGroupBox(QStringLiteral("obere Bewehrung"), p2);
    platform::setTwipsGeometry(st, 120, 600, 5300, 5000);
    QGroupBox* sb = new QGroupBox(QStringLiteral("untere Bewehrung"), p2);
    platform::setTwipsGeometry(sb, 5600, 600, 5300, 5000);
    // At a support the first table is the top reinforcement and the second the bottom one, the
    // reverse of the span page. Layer 1 in the model thus means bottom for a span and top for a
    // support.
    Tabelle[3] = table(st, 120, 300, 5000, 3300);
    Tabelle[4] = table(sb, 120, 300, 5000, 3300);
    Label[8] = label(st, QString(), 120, 3700, 5000);
    Label17[2] = label(st, QString(), 120, 4000, 5000);
    Label[9] = label(st, QString(), 120, 4300, 5000);
    Label[11] = label(sb, QString(), 120, 3700, 5000);
    Label17[3] = label(sb, QString(), 120, 4000, 5000);
    Label[10] = label(sb, QString(), 120, 4300, 5000);
    Command[4] = button(p2, QStringLiteral("gew. Bewehrung für diese Stütze löschen"), QString(), 120, 5800, 5300);
    Command[5] = button(p2, QStringLiteral("gew. Bewehrung für alle Stützen löschen"), QString(), 5600, 5800, 5300);

    // Tab 3: the links beside the support.
    Label[3] = label(p3, QString(), 120, 150, 2500);
    ComFelder[4] = button(p3, QStringLiteral("<<"), QStringLiteral("vorherige Stütze"), 2700, 100, 600, 350);
    ComFelder[5] = button(p3, QStringLiteral(">>"), QStringLiteral("nächste Stütze"), 3350, 100, 600, 350);
    // The two frames are kept as members because Form_Load and ComFelder_Click switch them off at
    // an outer support that has no cantilever on that side.
    Frame9 = new QGroupBox(QStringLiteral("links"), p3);
    platform::setTwipsGeometry(Frame9, 120, 600, 5300, 5100);
    Frame10 = new QGroupBox(QStringLiteral("rechts"), p3);
    platform::setTwipsGeometry(Frame10, 5600, 600, 5300, 5100);
    Tabelle[5] = table(Frame9, 120, 300, 5000, 3000);
    Tabelle[6] = table(Frame10, 120, 300, 5000, 3000);
    // Four label numbers for each frame, from top to bottom: required links, joint steel, largest
    // spacing and chosen sum. They are placed 300 twips apart, at 3350, 3650, 3950 and 4250, just
    // above the fixed legend at 4600.
    const std::pair<QGroupBox*, std::array<int, 4>> linkLabels[2]
        = {{Frame9, {12, 20, 18, 13}}, {Frame10, {15, 21, 19, 14}}};
    for (const auto& [f, ids] : linkLabels) {
        for (int i = 0; i < 4; ++i)
            Label[std::size_t(ids[std::size_t(i)])] = label(f, QString(), 120, 3350 + 300 * i, 5000);
        label(f, QStringLiteral("ns = Schnittigkeit"), 120, 4600, 1800);
        label(f, QStringLiteral("n = 1 -> Pos. aktiv"), 1950, 4600, 1600);
        label(f, QStringLiteral("n = 0 -> Pos. inaktiv"), 3550, 4600, 1700);
    }
    // Here the higher number deletes one support and the lower one deletes all of them, the other
    // way round from commands 2 to 5. Delete_Click depends on it.
    Command[7] = button(p3, QStringLiteral("gew. Bewehrung für diese Stütze löschen"), QString(), 120, 5900, 5300);
    Command[6] = button(p3, QStringLiteral("gew. Bewehrung für alle Stützen löschen"), QString(), 5600, 5900, 5300);

    Command[1] = button(this, QStringLiteral("Zurück"), QString(), 9300, 7550, 2000);

    for (int i = 1; i <= 4; ++i)
        setUp(Tabelle[std::size_t(i)], bars, 3);
    for (int i = 5; i <= 6; ++i)
        setUp(Tabelle[std::size_t(i)], links, 5);
    for (int i = 1; i <= 6; ++i) {
        // Assigned after setUp, so that writing the diameters does not reach the handler. The
        // index is captured by value because the handler runs long after the loop has ended.
        Tabelle[std::size_t(i)]->OnEndEditing = [this, i] { guard([&] { Tabelle_OnEndEditing(i); }); };
        watchFocus(this, Tabelle[std::size_t(i)], [this, i] { guard([&] { Tabelle_LostFocus(i); }); });
    }
    connect(Check1, &platform::CheckBox::Click, this, [this] { guard([&] { Check1_Click(); }); });
    connect(SSTab1, &platform::TabPages::Click, this, [this](int) { guard([&] { SSTab1_Click(); }); });
    for (int i = 0; i < 6; ++i)
        connect(ComFelder[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { guard([&] { ComFelder_Click(i); }); });
    for (int i = 2; i <= 7; ++i)
        connect(Command[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guard([&] { Delete_Click(i); }); });
    connect(Command[1], &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
    setKeyPreview(true);
}

// Runs with IsLoading raised until the first place is on screen, so that setting the controls does
// not run the handlers that store or recalculate. The main window stays disabled until
// Form_Unload.
void Form11::Form_Load()
{
    if (main_)
        main_->setEnabled(false);
    IsLoading = true;
    Check1->setValue(m_.ChooseReinforcement ? 1 : 0);
    SSTab1->setEnabled(m_.ChooseReinforcement != 0);
    CurrentSpan = CurrentSupport = CurrentLinkSupport = 1;
    // Forward is possible only with a second span. The forward buttons of the two support pages
    // need no such test, since even one span has two supports.
    ComFelder[0]->setEnabled(m_.SpanCount != 1);
    ComFelder[1]->setEnabled(false);
    ComFelder[2]->setEnabled(false);
    ComFelder[4]->setEnabled(false);
    // To the left of support 1 there can only be a cantilever. Without one there is nothing to
    // reinforce with links on that side.
    if (m_.LeftCantileverLength == 0)
        Frame9->setEnabled(false);
    ShowBeamChoice();
    IsLoading = false;
    centerOnScreen();
}

// Adds what is the same for all bar labels of a beam: the user's setting for minimum reinforcement
// and the unit. Beam areas are totals in cm², whereas the same method in Form21 uses cm²/m.
void Form11::requiredLabel(QLabel* l, double required, double minimum, bool minimumMarked)
{
    requiredText(l, required, minimum, minimumMarked, m_.MinimumReinforcement, QStringLiteral(" cm²"));
}

// Fills the result columns and labels for the current places. With store true the entries are
// first loaded from the model and the sums are written back to it; with store false the tables are
// summed as they stand and the model is left unchanged.
void Form11::compute(bool store)
{
    // The old state is remembered and put back at the end instead of being cleared, so that a
    // caller which had raised IsLoading itself finds it still raised.
    const bool loading = IsLoading;
    IsLoading = true;
    const int n = m_.SpanCount, sp = CurrentSpan, su = CurrentSupport, ls = CurrentLinkSupport;
    if (store) {
        for (int k = 1; k <= 9; ++k) {
            // Only the editable columns are loaded. The area column follows from them further
            // down.
            put(Tabelle[1], k, 2, m_.ChosenSpanBarCounts(sp, 1, k));
            put(Tabelle[2], k, 2, m_.ChosenSpanBarCounts(sp, 2, k));
            put(Tabelle[3], k, 2, m_.ChosenSupportBarCounts(su, 1, k));
            put(Tabelle[4], k, 2, m_.ChosenSupportBarCounts(su, 2, k));
            for (int side = 1; side <= 2; ++side) {
                sheetbox::SheetBox2* t = Tabelle[std::size_t(4 + side)];
                put(t, k, 2, m_.ChosenLinkFlags(ls, side, k));
                put(t, k, 3, m_.ChosenLinkSpacings(ls, side, k));
                put(t, k, 4, m_.ChosenLinkLegs(ls, side, k));
            }
        }
        Label[1]->setText(QStringLiteral("Feld Nummer ") + QString::number(sp));
        Label[2]->setText(QStringLiteral("Stütze Nummer ") + QString::number(su));
        Label[3]->setText(QStringLiteral("Stütze Nummer ") + QString::number(ls));
    }
    // Writes the area of each row and returns the total, so each call also refreshes column 3 of
    // its table. A bar area of 2 cm² and a count of 3 put 6 into the row and add 6 to the sum.
    auto barSum = [&](int t) {
        double sum = 0;
        for (int k = 1; k <= 9; ++k) {
            const double a = area(m_, k) * num(Tabelle[std::size_t(t)], k, 2);
            put(Tabelle[std::size_t(t)], k, 3, a);
            sum += a;
        }
        return sum;
    };
    const QString asText = QStringLiteral("Summe gew.As = ");
    const double spanBottom = barSum(1), spanTop = barSum(2);
    Label[4]->setText(asText + fmt(spanBottom, "0.00") + QStringLiteral(" cm²"));
    Label[7]->setText(asText + fmt(spanTop, "0.00") + QStringLiteral(" cm²"));
    if (store) {
        m_.ChosenSpanSteel(sp, 1) = spanBottom;
        m_.ChosenSpanSteel(sp, 2) = spanTop;
    }
    if (d_.SpanSteelMaxima.inRange(sp, 1, 2) && d_.MemberMinimumSteel.inRange(sp)) {
        const bool marked = MemberMinimumSteelOnShallowDepth(d_, sp);
        // In SpanSteelMaxima the last index 2 belongs to the bottom and 1 to the top, the reverse
        // of the layer index in ChosenSpanSteel. Both labels are compared with the same minimum of
        // the span.
        requiredLabel(Label[5], d_.SpanSteelMaxima(sp, 1, 2), d_.MemberMinimumSteel(sp), marked);
        requiredLabel(Label[6], d_.SpanSteelMaxima(sp, 1, 1), d_.MemberMinimumSteel(sp), marked);
    }
    // The allowed diameter is held once for each span, so the bottom and the top frame show the
    // same text.
    if (d_.CrackSpanAllowedDiameter.inRange(sp))
        for (int i = 0; i < 2; ++i)
            Label17[std::size_t(i)]->setText(
                allowedDiameterText(d_.CrackSpanAllowedDiameter(sp), SpanCrackCheckMarked(m_, d_, sp)));
    const double supTop = barSum(3), supBottom = barSum(4);
    Label[9]->setText(asText + fmt(supTop, "0.00") + QStringLiteral(" cm²"));
    Label[10]->setText(asText + fmt(supBottom, "0.00") + QStringLiteral(" cm²"));
    if (store) {
        m_.ChosenSupportSteel(su, 1) = supTop;
        m_.ChosenSupportSteel(su, 2) = supBottom;
    }
    if (d_.SupportRequiredSteel.inRange(su, 2)) {
        // One minimum and one mark serve both layers of the support. They have to come from the
        // same place number, as the mark describes exactly this minimum.
        const double minimum = supportMinimum(m_, d_, su);
        const bool marked = supportMinimumMarked(m_, d_, su);
        requiredLabel(Label[8], d_.SupportRequiredSteel(su, 1), minimum, marked);
        requiredLabel(Label[11], d_.SupportRequiredSteel(su, 2), minimum, marked);
    }
    if (d_.CrackSupportAllowedDiameter.inRange(su))
        for (int i = 2; i < 4; ++i)
            Label17[std::size_t(i)]->setText(
                allowedDiameterText(d_.CrackSupportAllowedDiameter(su), SupportCrackCheckMarked(m_, d_, su)));
    // Side 1 is the left of the support with table 5, side 2 the right with table 6.
    for (int side = 1; side <= 2; ++side) {
        sheetbox::SheetBox2* t = Tabelle[std::size_t(4 + side)];
        double sum = 0;
        for (int k = 1; k <= 9; ++k) {
            // Clears the area first, so that a row switched off or without a spacing shows 0 and
            // not the result of an earlier pass.
            put(t, k, 5, 0);
            const double nn = num(t, k, 2), e = num(t, k, 3), ns = num(t, k, 4);
            // The row counts only when its switch is exactly 1. Testing the spacing protects the
            // division below.
            if (nn == 1 && e != 0) {
                // The spacing is in cm, so e / 100 is in metres and the result is an area per
                // metre. A bar of 0.5 cm² with 2 legs at 10 cm gives 0.5 * 2 / 0.1 = 10 cm²/m.
                const double a = area(m_, k) * nn * ns / (e / 100);
                put(t, k, 5, a);
                sum += a;
            }
        }
        Label[side == 1 ? 13 : 14]->setText(QStringLiteral("Summe gew.as = ") + fmt(sum, "0.00")
                                            + QStringLiteral(" cm²/m"));
        if (store)
            m_.ChosenLinkSteel(ls, side) = sum;
        // Largest spacing.
        if (d_.SupportShearCapacityMax.inRange(ls, side)) {
            const double cap = d_.SupportShearCapacityMax(ls, side);
            // A capacity of 0 means there is no ratio. The calculation goes on with r = 0, which
            // selects the widest spacing rule, and the text says that the ratio was not
            // determined.
            const bool known = cap != 0;
            const double r = known ? d_.SupportReducedShear(ls, side) / cap : 0;
            // A negative value stands for no member on this side, which happens at an outer
            // support without a cantilever. The fixed upper limits for the spacing then apply
            // alone.
            double h = -1;
            // The member beside the support supplies the value: span ls - 1 on the left and span
            // ls on the right, or the cantilever at the outer ends, with entry 2 of
            // CantileverSections for the left one and entry 4 for the right one.
            if (side == 1)
                h = ls == 1 ? (m_.LeftCantileverLength > 0 ? m_.CantileverSections(2) : -1)
                            : m_.SpanSections(ls - 1, 2);
            else
                h = ls == n + 1 ? (m_.RightCantileverLength > 0 ? m_.CantileverSections(4) : -1)
                                : m_.SpanSections(ls, 2);
            // The higher the utilisation, the closer the links. For h = 30, a ratio of 0.2 allows
            // 0.7 * 30 = 21 cm, a ratio of 0.5 allows 15 cm and a ratio of 0.8 allows 7.5 cm. The
            // bounds of 30 and 20 cm take over for deep members.
            double e = 0;
            if (r <= 0.3)
                e = h < 0 ? 30 : std::min(0.7 * h, 30.0);
            else if (r <= 0.6)
                e = h < 0 ? 30 : std::min(0.5 * h, 30.0);
            else
                e = h < 0 ? 20 : std::min(0.25 * h, 20.0);
            // On a lever arm not above 0 VRd,max is no capacity: neither the
            // utilisation nor the spacing chosen by it means anything.
            const bool none = StrutUtilisationWithoutLeverArm(m_, d_, ls, side);
            const QString spacing = none ? GeometryStopMark() : fmt(e, "0.0") + QStringLiteral(" cm");
            const QString ratio = none ? GeometryStopMark()
                : known                ? fmt(r, "0.000")
                                       : QStringLiteral("nicht ermittelt");
            Label[side == 1 ? 18 : 19]->setText(QStringLiteral("max. zulässig e = ") + spacing
                                                + QStringLiteral(" (VEd/VRd,max = ") + ratio + QStringLiteral(")"));
        }
        // Required links.
        if (d_.SupportShearSteel.inRange(ls, side) && d_.MemberMinimumShearSteel.inRange(n + 2)) {
            const double req = d_.SupportShearSteel(ls, side);
            // Uses the member numbering of supportMinimum. With n = 3, support 2 has member 1 on
            // its left and 2 on its right, support 1 has member 4 on its left, and support 4 has
            // member 5 on its right.
            const int mem = side == 1 ? (ls == 1 ? n + 1 : ls - 1) : (ls == n + 1 ? n + 2 : ls);
            const double minimum = d_.MemberMinimumShearSteel(mem);
            QLabel* l = Label[side == 1 ? 12 : 15];
            // Links decided on a VRd,ct of no meaning have no value where a
            // sound VRd,ct could show more; the minimum stands unless a
            // sound VRd,ct could need more.
            // Nor have links needed where no lever arm forms them, and the
            // minimum does not govern there.
            const bool none = ShearSteelWithoutLeverArm(m_, d_, ls, side);
            const bool marked = none || SupportShearSteelCouldExceed(m_, d_, ls, side);
            // Unlike requiredText this does not ask for a required area above 0, so minimum links
            // are shown even where the shear check needs none. The branch comes before the marked
            // one, so a possible excess alone does not hide a governing minimum.
            if (m_.MinimumReinforcement && minimum > req)
                l->setText(QStringLiteral("erf.as = ")
                           + (none || MinimumShearSteelOnShallowMinimum(m_, d_, ls, side, minimum)
                                  ? GeometryStopMark()
                                  : fmt(minimum, "0.00") + QStringLiteral(" cm²/m"))
                           + QStringLiteral(" (Mindestbewehrung)"));
            else if (marked)
                l->setText(QStringLiteral("erf.as = ") + GeometryStopMark());
            else
                l->setText(QStringLiteral("erf.as = ") + fmt(req, "0.00") + QStringLiteral(" cm²/m"));
        }
        // Joint steel only beside a member with a flange.
        QLabel* joint = Label[side == 1 ? 20 : 21];
        // Set first and replaced only when joint steel applies, so the value of the support shown
        // before does not remain.
        joint->setText(QStringLiteral("---"));
        // An index outside the results reads as no flange, which also covers results that have not
        // been filled.
        auto flagged = [](const Array<std::int16_t, 1>& a, int i) { return a.inRange(i) && a(i) != 0; };
        const bool flange = side == 1
            ? (ls == 1 ? flagged(d_.CantileverHasFlange, 1) : flagged(d_.SpanHasFlange, ls - 1))
            : (ls <= n ? flagged(d_.SpanHasFlange, ls) : flagged(d_.CantileverHasFlange, 2));
        if (flange && d_.JointSteelAtSupports.inRange(ls, side))
            joint->setText(QStringLiteral("erf.as-Fuge = ") + fmt(d_.JointSteelAtSupports(ls, side), "0.00")
                           + QStringLiteral(" cm²/m"));
    }
    // Puts the flag back to what the caller had, not simply to false.
    IsLoading = loading;
}

// Writes all six tables to the places on show. It has to run before CurrentSpan, CurrentSupport or
// CurrentLinkSupport changes, or the entries would land in the arrays of another place.
void Form11::StoreBeamChoice()
{
    const int sp = CurrentSpan, su = CurrentSupport, ls = CurrentLinkSupport;
    for (int k = 1; k <= 9; ++k) {
        wholeEntry(Tabelle[1], k, 2, m_.ChosenSpanBarCounts(sp, 1, k));
        wholeEntry(Tabelle[2], k, 2, m_.ChosenSpanBarCounts(sp, 2, k));
        wholeEntry(Tabelle[3], k, 2, m_.ChosenSupportBarCounts(su, 1, k));
        wholeEntry(Tabelle[4], k, 2, m_.ChosenSupportBarCounts(su, 2, k));
        for (int side = 1; side <= 2; ++side) {
            sheetbox::SheetBox2* t = Tabelle[std::size_t(4 + side)];
            wholeEntry(t, k, 2, m_.ChosenLinkFlags(ls, side, k));
            // The spacing keeps its fraction, while the switch and the legs on either side of it
            // are rounded to whole numbers.
            realEntry(t, k, 3, m_.ChosenLinkSpacings(ls, side, k));
            wholeEntry(t, k, 4, m_.ChosenLinkLegs(ls, side, k));
        }
    }
}

void Form11::Tabelle_OnEndEditing(int)
{
    // Values that compute puts into the tables must not be taken for entries by the user.
    if (IsLoading)
        return;
    StoreBeamChoice();
    RecalculateBeamChoice();
}

void Form11::ComFelder_Click(int index)
{
    // The tables still show the old place at this point, so their entries are saved before the
    // number moves.
    StoreBeamChoice();
    const int n = m_.SpanCount;
    switch (index) {
    // The place runs to n for spans and to n + 1 for supports, because a beam of n spans has n + 1
    // supports.
    case 0: step(CurrentSpan, n, true, ComFelder[0], ComFelder[1], [this] { ShowBeamChoice(); }); break;
    case 1: step(CurrentSpan, n, false, ComFelder[1], ComFelder[0], [this] { ShowBeamChoice(); }); break;
    case 3: step(CurrentSupport, n + 1, true, ComFelder[3], ComFelder[2], [this] { ShowBeamChoice(); }); break;
    case 2: step(CurrentSupport, n + 1, false, ComFelder[2], ComFelder[3], [this] { ShowBeamChoice(); }); break;
    // The link page does not use step, because its frames have to be switched as well. Both are
    // turned on first, and one is turned off again only when the new support is an outer one
    // without a cantilever.
    case 5:
        Frame9->setEnabled(true);
        Frame10->setEnabled(true);
        if (CurrentLinkSupport < n + 1)
            ++CurrentLinkSupport;
        ShowBeamChoice();
        // With two spans this is reached at support 3. The right frame there can only stand for
        // the right cantilever.
        if (CurrentLinkSupport == n + 1) {
            ComFelder[5]->setEnabled(false);
            if (m_.RightCantileverLength == 0)
                Frame10->setEnabled(false);
        }
        ComFelder[4]->setEnabled(true);
        break;
    case 4:
        Frame9->setEnabled(true);
        Frame10->setEnabled(true);
        if (CurrentLinkSupport > 1)
            --CurrentLinkSupport;
        ShowBeamChoice();
        // The mirror image of the forward case: at support 1 the left frame can only stand for the
        // left cantilever.
        if (CurrentLinkSupport == 1) {
            ComFelder[4]->setEnabled(false);
            if (m_.LeftCantileverLength == 0)
                Frame9->setEnabled(false);
        }
        ComFelder[5]->setEnabled(true);
        break;
    default: break;
    }
}

void Form11::Delete_Click(int command)
{
    // Sets the counts of both layers and all nine diameters to 0 for the places from..to, both
    // included. The two limits let one lambda serve a single place and all of them.
    auto clearBars = [](Array<std::int16_t, 3>& a, int from, int to) {
        for (int p = from; p <= to; ++p)
            for (int l = 1; l <= 2; ++l)
                for (int k = 1; k <= 9; ++k)
                    a(p, l, k) = 0;
    };
    auto clearLinks = [this](int from, int to) {
        for (int p = from; p <= to; ++p)
            for (int l = 1; l <= 2; ++l)
                for (int k = 1; k <= 9; ++k) {
                    // A cleared row is switched off but keeps workable values, 2 legs and 10 cm,
                    // both within the limits of their columns. Switching it on again gives an area
                    // without further entries.
                    m_.ChosenLinkFlags(p, l, k) = 0;
                    m_.ChosenLinkLegs(p, l, k) = 2;
                    m_.ChosenLinkSpacings(p, l, k) = 10;
                }
    };
    switch (command) {
    case 2:
        if (!ask(QStringLiteral("Bewehrung für das Feld ") + QString::number(CurrentSpan)
                 + QStringLiteral(" löschen ?")))
            return;
        clearBars(m_.ChosenSpanBarCounts, CurrentSpan, CurrentSpan);
        break;
    case 3:
        if (!ask(QStringLiteral("Bewehrung für alle Felder löschen ?")))
            return;
        // Runs over all slots of the array and not just the spans in use, so nothing old comes
        // back when spans are added later.
        clearBars(m_.ChosenSpanBarCounts, 1, ChosenSlots);
        break;
    case 4:
        if (!ask(QStringLiteral("Bewehrung für die Stütze ") + QString::number(CurrentSupport)
                 + QStringLiteral(" löschen ?")))
            return;
        clearBars(m_.ChosenSupportBarCounts, CurrentSupport, CurrentSupport);
        break;
    case 5:
        if (!ask(QStringLiteral("Bewehrung für alle Stützen löschen ?")))
            return;
        clearBars(m_.ChosenSupportBarCounts, 1, ChosenSlots);
        break;
    case 7:
        if (!ask(QStringLiteral("Bewehrung für die Stütze ") + QString::number(CurrentLinkSupport)
                 + QStringLiteral(" löschen ?")))
            return;
        // Uses the support of the link page, which moves independently of the support shown on the
        // bending page.
        clearLinks(CurrentLinkSupport, CurrentLinkSupport);
        break;
    case 6:
        if (!ask(QStringLiteral("Bewehrung für alle Stützen löschen ?")))
            return;
        clearLinks(1, ChosenSlots);
        break;
    default: return;
    }
    // The screen has to follow the cleared model. Old counts left in the tables would be written
    // back by the next StoreBeamChoice.
    ShowBeamChoice();
}

void Form11::Command1_Click()
{
    // True is stored as -1. Form_Load therefore tests for any value other than 0.
    m_.ChooseReinforcement = Check1->Value() == 1 ? -1 : 0;
    // Lets waiting events be handled before the tables are read.
    platform::doEvents();
    // Stores first, so that the display pass after it works on the final entries; the form is
    // unloaded last because both still need its controls.
    StoreBeamChoice();
    ShowBeamChoice();
    unload();
}

// ====================================================================== Form21

int Form21::comboIndex(int layer, int k)
{
    // Maps a layer 1..4 and a mesh number 10..24 to one of 60 combo boxes without overlap. Numbers
    // up to 19 take blocks of ten, 0..9 for layer 1 up to 30..39 for layer 4, and numbers from 20
    // take blocks of five from 40 on. Layer 2 with mesh 20 gives 45, and layer 4 with mesh 24
    // gives 59.
    const bool low = k <= 19;
    switch (layer) {
    case 1: return low ? k - 10 : k + 20;
    case 2: return low ? k : k + 25;
    case 3: return low ? k + 10 : k + 30;
    default: return low ? k + 20 : k + 35;
    }
}

Form21::Form21(Model& model, const DesignResults& results, QWidget* mainWindow)
    : ReinforcementChoiceDialog(model, results, mainWindow)
{
    setWindowTitle(QStringLiteral("  Bewehrung entsprechend Bemessung festlegen"));
    platform::setTwipsGeometry(this, 0, 0, 13200, 9000);
    Check1 = new platform::CheckBox(QStringLiteral("Bewehrung auswählen"), this);
    platform::setTwipsGeometry(Check1, 120, 120, 3000, 285);
    // The group makes the two options exclude each other, which is why StorePlateChoice needs to
    // look at the first one only.
    auto* group = new QButtonGroup(this);
    Option1[0] = new platform::OptionButton(QStringLiteral("Matten normalduktil (A)"), this);
    Option1[1] = new platform::OptionButton(QStringLiteral("Matten hochduktil (B)"), this);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option1[std::size_t(i)], 4000 + 3000 * i, 120, 2900, 285);
        group->addButton(Option1[std::size_t(i)]);
    }
    SSTab1 = new platform::TabPages(this);
    platform::setTwipsGeometry(SSTab1, 120, 480, 12960, 7700);
    QWidget* pages[2] = {SSTab1->addPage(QStringLiteral("Biegebewehrung Felder")),
                         SSTab1->addPage(QStringLiteral("Biegebewehrung Stützen / Kragarme"))};
    // Column 2 switches the row, 3 is the spacing in cm and 4 the area per metre. There is no
    // column for legs, so the area stands one column further left than in the link tables of
    // Form11.
    const Column cols[4] = {{"ds [mm]", 900, "0", true, 3, false, 0, 300},
                            {"n", 450, "0", false, 1, true, 0, 1},
                            {"e [cm]", 1100, "0.0", false, 7, true, 5, 50},
                            {"As [cm²/m]", 1800, "0.00", true, 7, false, 0, 10000}};
    // Mesh kinds from top to bottom within a frame.
    const int order[15] = {10, 11, 12, 13, 14, 20, 21, 22, 15, 16, 17, 18, 19, 23, 24};
    const char* names[15] = {"Q188", "Q257", "Q335", "Q377", "Q513", "Q424", "Q524", "Q636",
                             "R188", "R257", "R335", "R377", "R513", "R424", "R524"};
    // Frames: layer 1 span bottom, 2 span top, 3 support top, 4 support bottom.
    const char* frameCaptions[4] = {"untere Bewehrung", "obere Bewehrung", "obere Bewehrung", "untere Bewehrung"};
    // Indexed by layer - 1, these give the same label numbers as in Form11: required area first,
    // then chosen sum.
    const int required[4] = {5, 6, 8, 11}, sums[4] = {4, 7, 9, 10};
    for (int layer = 1; layer <= 4; ++layer) {
        QWidget* page = pages[layer <= 2 ? 0 : 1];
        auto* f = new QGroupBox(QString::fromUtf8(frameCaptions[layer - 1]), page);
        // Odd layers go to the left at 120 and even ones to the right at 6520, so each page holds
        // two frames side by side.
        platform::setTwipsGeometry(f, 120 + 6400 * ((layer - 1) % 2), 600, 6300, 6000);
        Tabelle[std::size_t(layer)] = table(f, 120, 300, 4400, 3300);
        for (int i = 0; i < 15; ++i) {
            const int k = order[i];
            auto* c = new platform::ComboBox(f);
            platform::setTwipsGeometry(c, 5500, 300 + 330 * i, 650, 300);
            // The entry at index v reads v, so currentIndex can be used directly as the number of
            // meshes.
            for (int v = 0; v <= 5; ++v)
                c->addItem(QString::number(v));
            const int idx = comboIndex(layer, k);
            c->setObjectName(QStringLiteral("Combo1_%1").arg(idx));
            Combo1[std::size_t(idx)] = c;
            QLabel* cap = label(f, QStringLiteral("x ") + QString::fromUtf8(names[i]), 4650, 330 + 330 * i, 850);
            // These numbers are Q377, Q513, R377 and R513, the types that the red legend in each
            // frame refers to.
            if (k == 13 || k == 14 || k == 18 || k == 19)
                cap->setStyleSheet(QStringLiteral("color: red"));
        }
        Label[std::size_t(required[layer - 1])] = label(f, QString(), 120, 3700, 4400);
        Label17[std::size_t(layer - 1)] = label(f, QString(), 120, 4000, 4400);
        Label[std::size_t(sums[layer - 1])] = label(f, QString(), 120, 4300, 4400);
        label(f, QStringLiteral("n = 1 -> Pos. aktiv"), 120, 4700, 2000);
        label(f, QStringLiteral("n = 0 -> Pos. inaktiv"), 120, 5000, 2000);
        auto* red = label(f, QStringLiteral("rot = alte Mattentypen"), 120, 5300, 2500);
        red->setStyleSheet(QStringLiteral("color: red"));
        // Has to come before the handler is assigned, since Tabelle_OnEndEditing of this form
        // changes spacings and then stores.
        setUp(Tabelle[std::size_t(layer)], cols, 4);
        Tabelle[std::size_t(layer)]->OnEndEditing = [this, layer] { guard([&] { Tabelle_OnEndEditing(layer); }); };
        watchFocus(this, Tabelle[std::size_t(layer)], [this, layer] { guard([&] { Tabelle_LostFocus(layer); }); });
    }
    Label[1] = label(pages[0], QString(), 120, 150, 2500);
    ComFelder[1] = button(pages[0], QStringLiteral("<<"), QStringLiteral("vorheriges Feld"), 2700, 100, 600, 350);
    ComFelder[0] = button(pages[0], QStringLiteral(">>"), QStringLiteral("nächstes Feld"), 3350, 100, 600, 350);
    Label[2] = label(pages[1], QString(), 120, 150, 2500);
    ComFelder[2] = button(pages[1], QStringLiteral("<<"), QStringLiteral("vorherige Stütze"), 2700, 100, 600, 350);
    ComFelder[3] = button(pages[1], QStringLiteral(">>"), QStringLiteral("nächste Stütze"), 3350, 100, 600, 350);
    Command[2] = button(pages[0], QStringLiteral("gew. Bewehrung für dieses Feld löschen"), QString(), 120, 6750, 6300);
    Command[3]
        = button(pages[0], QStringLiteral("gew. Bewehrung für alle Felder löschen"), QString(), 6520, 6750, 6300);
    Command[4]
        = button(pages[1], QStringLiteral("gew. Bewehrung für diese Stütze löschen"), QString(), 120, 6750, 6300);
    Command[5]
        = button(pages[1], QStringLiteral("gew. Bewehrung für alle Stützen löschen"), QString(), 6520, 6750, 6300);
    Command[1] = button(this, QStringLiteral("Zurück"), QString(), 11100, 8350, 2000);

    connect(Check1, &platform::CheckBox::Click, this, [this] { guard([&] { Check1_Click(); }); });
    connect(SSTab1, &platform::TabPages::Click, this, [this](int) { guard([&] { SSTab1_Click(); }); });
    for (int i = 0; i < 4; ++i)
        connect(ComFelder[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { guard([&] { ComFelder_Click(i); }); });
    for (int i = 2; i <= 5; ++i)
        connect(Command[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guard([&] { Delete_Click(i); }); });
    // The 60 boxes match the full range of comboIndex, and the loop above has created each of them
    // by now.
    for (int i = 0; i < 60; ++i)
        connect(Combo1[std::size_t(i)], &platform::ComboBox::Click, this,
                [this, i] { guard([&] { Combo1_Click(i); }); });
    connect(Command[1], &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

void Form21::Form_Load()
{
    if (main_)
        main_->setEnabled(false);
    // Setting the options, the check box and the combo boxes must not be taken for input. The flag
    // drops only once the first places are shown.
    IsLoading = true;
    Check1->setValue(m_.ChooseReinforcement ? 1 : 0);
    SSTab1->setEnabled(m_.ChooseReinforcement != 0);
    CurrentSpan = CurrentSupport = 1;
    // A value other than 1 selects the second option, so one of the two is checked even for a
    // model where nothing was chosen.
    Option1[m_.MeshDuctility == 1 ? 0 : 1]->setValue(true);
    ComFelder[0]->setEnabled(m_.SpanCount != 1);
    ComFelder[1]->setEnabled(false);
    ComFelder[2]->setEnabled(false);
    ShowPlateChoice();
    IsLoading = false;
    centerOnScreen();
}

void Form21::requiredLabel(QLabel* l, double required, double minimum, bool minimumMarked)
{
    requiredText(l, required, minimum, minimumMarked, m_.MinimumReinforcement, QStringLiteral(" cm²/m"));
}

void Form21::compute(bool store)
{
    const bool loading = IsLoading;
    IsLoading = true;
    const int sp = CurrentSpan, su = CurrentSupport;
    // Returns a reference into the model, so that layers 1 and 2 reach the span arrays and layers
    // 3 and 4 reach layers 1 and 2 of the support arrays through one loop.
    auto choice = [&](int layer, int k) -> std::int16_t& {
        return layer <= 2 ? m_.ChosenSpanMeshFlags(sp, layer, k) : m_.ChosenSupportMeshFlags(su, layer - 2, k);
    };
    auto spacing = [&](int layer, int k) -> double& {
        return layer <= 2 ? m_.ChosenSpanMeshSpacings(sp, layer, k) : m_.ChosenSupportMeshSpacings(su, layer - 2, k);
    };
    if (store) {
        Label[1]->setText(QStringLiteral("Feld Nummer ") + QString::number(sp));
        Label[2]->setText(QStringLiteral("Stütze Nummer ") + QString::number(su));
        for (int layer = 1; layer <= 4; ++layer) {
            for (int k = 1; k <= 9; ++k) {
                put(Tabelle[std::size_t(layer)], k, 2, choice(layer, k));
                put(Tabelle[std::size_t(layer)], k, 3, spacing(layer, k));
            }
            // The lists hold 0 to 5, so a stored count outside that range is shown as the nearest
            // end. A click raised by setting the index is ignored by Combo1_Click while IsLoading
            // is up.
            for (int k = 10; k <= 24; ++k)
                Combo1[std::size_t(comboIndex(layer, k))]->setListIndex(std::clamp<int>(choice(layer, k), 0, 5));
        }
    }
    // Indexed by the layer itself, so element 0 stays unused.
    double sum[5] = {};
    for (int layer = 1; layer <= 4; ++layer) {
        sheetbox::SheetBox2* t = Tabelle[std::size_t(layer)];
        for (int k = 1; k <= 9; ++k) {
            put(t, k, 4, 0);
            const double e = num(t, k, 3);
            // Rows that are off or have no spacing keep the 0 written just before, and the
            // division is skipped. A bar of 0.5 cm² at 10 cm gives 0.5 / 0.1 = 5 cm²/m.
            if (num(t, k, 2) == 1 && e != 0) {
                const double a = area(m_, k) * num(t, k, 2) / (e / 100);
                put(t, k, 4, a);
                sum[layer] += a;
            }
        }
        // Mesh areas are added without dividing by a spacing: the area is multiplied by the number
        // of meshes, so two of them count twice. A box with nothing selected has index -1 and
        // counts as 0.
        for (int k = 10; k <= 24; ++k)
            sum[layer] += area(m_, k) * std::max(0, Combo1[std::size_t(comboIndex(layer, k))]->currentIndex());
    }
    auto sumText
        = [&](double v) { return QStringLiteral("Summe gew.As = ") + fmt(v, "0.00") + QStringLiteral(" cm²/m"); };
    Label[4]->setText(sumText(sum[1]));
    Label[7]->setText(sumText(sum[2]));
    if (store) {
        m_.ChosenSpanPlateSteel(sp, 1) = sum[1];
        m_.ChosenSpanPlateSteel(sp, 2) = sum[2];
    }
    if (d_.SpanSteelMaxima.inRange(sp, 1, 2) && d_.MemberMinimumSteel.inRange(sp)) {
        const bool marked = MemberMinimumSteelOnShallowDepth(d_, sp);
        requiredLabel(Label[5], d_.SpanSteelMaxima(sp, 1, 2), d_.MemberMinimumSteel(sp), marked);
        requiredLabel(Label[6], d_.SpanSteelMaxima(sp, 1, 1), d_.MemberMinimumSteel(sp), marked);
    }
    if (d_.CrackSpanAllowedDiameter.inRange(sp))
        for (int i = 0; i < 2; ++i)
            Label17[std::size_t(i)]->setText(
                allowedDiameterText(d_.CrackSpanAllowedDiameter(sp), SpanCrackCheckMarked(m_, d_, sp)));
    Label[9]->setText(sumText(sum[3]));
    Label[10]->setText(sumText(sum[4]));
    if (store) {
        m_.ChosenSupportPlateSteel(su, 1) = sum[3];
        m_.ChosenSupportPlateSteel(su, 2) = sum[4];
    }
    if (d_.SupportRequiredSteel.inRange(su, 2)) {
        const double minimum = supportMinimum(m_, d_, su);
        const bool marked = supportMinimumMarked(m_, d_, su);
        requiredLabel(Label[8], d_.SupportRequiredSteel(su, 1), minimum, marked);
        requiredLabel(Label[11], d_.SupportRequiredSteel(su, 2), minimum, marked);
    }
    if (d_.CrackSupportAllowedDiameter.inRange(su))
        for (int i = 2; i < 4; ++i)
            Label17[std::size_t(i)]->setText(
                allowedDiameterText(d_.CrackSupportAllowedDiameter(su), SupportCrackCheckMarked(m_, d_, su)));
    IsLoading = loading;
}

void Form21::StorePlateChoice()
{
    // Reads the screen only; the value goes back to the option buttons in Form_Load.
    m_.MeshDuctility = Option1[0]->isChecked() ? 1 : 2;
    const int sp = CurrentSpan, su = CurrentSupport;
    for (int layer = 1; layer <= 4; ++layer) {
        // Selects the arrays once for each layer, with the same mapping as choice and spacing in
        // compute: layer 3 becomes layer 1 of the support.
        auto& flags = layer <= 2 ? m_.ChosenSpanMeshFlags : m_.ChosenSupportMeshFlags;
        auto& spacings = layer <= 2 ? m_.ChosenSpanMeshSpacings : m_.ChosenSupportMeshSpacings;
        const int p = layer <= 2 ? sp : su, l = layer <= 2 ? layer : layer - 2;
        for (int k = 1; k <= 9; ++k) {
            wholeEntry(Tabelle[std::size_t(layer)], k, 2, flags(p, l, k));
            realEntry(Tabelle[std::size_t(layer)], k, 3, spacings(p, l, k));
        }
        // The flag array serves two purposes: an on or off switch for the bars 1 to 9 and a number
        // of meshes for 10 to 24.
        for (int k = 10; k <= 24; ++k)
            flags(p, l, k) = std::int16_t(std::max(0, Combo1[std::size_t(comboIndex(layer, k))]->currentIndex()));
    }
}

void Form21::Tabelle_OnEndEditing(int t)
{
    // A spacing below 5 cm that got past the editor is raised to 5 cm.
    sheetbox::SheetBox2* s = Tabelle[std::size_t(t)];
    // Raised while the spacings are corrected, so that a put which reports the end of an edit
    // returns early and does not store half-corrected rows. Only the table that was edited is gone
    // through.
    const bool loading = IsLoading;
    IsLoading = true;
    for (int k = 1; k <= 9; ++k)
        if (num(s, k, 3) < 5)
            put(s, k, 3, 5);
    IsLoading = loading;
    // Tested after the old state is back. During loading the correction still applies, but nothing
    // is stored or recalculated.
    if (IsLoading)
        return;
    StorePlateChoice();
    RecalculatePlateChoice();
}

// Recalculates without storing. The selection reaches the model with the next StorePlateChoice,
// for instance when the user pages on or leaves the dialog.
void Form21::Combo1_Click(int)
{
    if (!IsLoading)
        RecalculatePlateChoice();
}

void Form21::ComFelder_Click(int index)
{
    // The tables and boxes still belong to the old place here, so they are saved before step
    // changes the number.
    StorePlateChoice();
    const int n = m_.SpanCount;
    switch (index) {
    case 0: step(CurrentSpan, n, true, ComFelder[0], ComFelder[1], [this] { ShowPlateChoice(); }); break;
    case 1: step(CurrentSpan, n, false, ComFelder[1], ComFelder[0], [this] { ShowPlateChoice(); }); break;
    case 3: step(CurrentSupport, n + 1, true, ComFelder[3], ComFelder[2], [this] { ShowPlateChoice(); }); break;
    case 2: step(CurrentSupport, n + 1, false, ComFelder[2], ComFelder[3], [this] { ShowPlateChoice(); }); break;
    default: break;
    }
}

void Form21::Delete_Click(int command)
{
    // Switches off the bars and meshes of both layers. The spacing goes to 5 cm rather than 0,
    // which is the lowest value that Tabelle_OnEndEditing leaves alone; meshes have no spacing to
    // reset.
    auto clear = [](Array<std::int16_t, 3>& flags, Array<double, 3>& spacings, int from, int to) {
        for (int p = from; p <= to; ++p)
            for (int l = 1; l <= 2; ++l) {
                for (int k = 1; k <= 9; ++k) {
                    flags(p, l, k) = 0;
                    spacings(p, l, k) = 5;
                }
                for (int k = 10; k <= 24; ++k)
                    flags(p, l, k) = 0;
            }
    };
    switch (command) {
    case 2:
        if (!ask(QStringLiteral("Bewehrung für das Feld ") + QString::number(CurrentSpan)
                 + QStringLiteral(" löschen ?")))
            return;
        clear(m_.ChosenSpanMeshFlags, m_.ChosenSpanMeshSpacings, CurrentSpan, CurrentSpan);
        break;
    case 3:
        if (!ask(QStringLiteral("Bewehrung für alle Felder löschen ?")))
            return;
        // Covers all slots, including those beyond the present number of spans.
        clear(m_.ChosenSpanMeshFlags, m_.ChosenSpanMeshSpacings, 1, ChosenSlots);
        break;
    case 4:
        if (!ask(QStringLiteral("Bewehrung für die Stütze ") + QString::number(CurrentSupport)
                 + QStringLiteral(" löschen ?")))
            return;
        clear(m_.ChosenSupportMeshFlags, m_.ChosenSupportMeshSpacings, CurrentSupport, CurrentSupport);
        break;
    case 5:
        if (!ask(QStringLiteral("Bewehrung für alle Stützen löschen ?")))
            return;
        clear(m_.ChosenSupportMeshFlags, m_.ChosenSupportMeshSpacings, 1, ChosenSlots);
        break;
    default: return;
    }
    // Without this the boxes and tables would still show the old choice, and the next
    // StorePlateChoice would bring it back.
    ShowPlateChoice();
}

void Form21::Command1_Click()
{
    m_.ChooseReinforcement = Check1->Value() == 1 ? -1 : 0;
    platform::doEvents();
    StorePlateChoice();
    ShowPlateChoice();
    // Comes after the choice has been stored, so that it works on the final state of the model,
    // and before the form is unloaded.
    nameReinforcement(m_);
    unload();
}

} // namespace rcbeam
