// The input handlers of the main window: spans, end conditions, loads,
// options and the remark box. Every change follows one pattern: transfer,
// results out of date, file changed, redraw where asked.
#include "programs/rcbeam/app/main_window.h"

#include "families/beam/app/dialog_parts.h"
#include "families/beam/app/input_steps.h"

#include "programs/rcbeam/app/beam_dialog_stores.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"

#include "common/ui/guarded.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/value_box.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

namespace rcbeam {

using platform::MsgBox;

using beams::guard;
using beams::within;

namespace {

// What a click on an end condition can change in the data file: the
// conditions, the cantilevers, the restraints, the end support widths and,
// when a cantilever goes, the loads moved off it.
struct EndConditionData {
    // Every member is held by value, so the copy keeps the old figures while the handler rewrites
    // the model, and a second copy taken afterwards can be compared with it.
    std::int16_t left, right;
    double leftLength, rightLength;
    Array<double, 1> cantileverSections;
    double leftPercent;
    std::int16_t rightPercent;
    Array<double, 1> supportWidths;
    std::int16_t loadCount, cantileverLoadCount;
    Array<double, 2> loads, cantileverLoads;

    explicit EndConditionData(const Model& m)
        : left(m.LeftEndCondition), right(m.RightEndCondition), leftLength(m.LeftCantileverLength),
          rightLength(m.RightCantileverLength), cantileverSections(m.CantileverSections),
          leftPercent(m.LeftRestraintPercent), rightPercent(m.RightRestraintPercent), supportWidths(m.SupportWidths),
          loadCount(m.LoadCount), cantileverLoadCount(m.CantileverLoadCount), loads(m.LoadTable),
          cantileverLoads(m.CantileverLoadTable)
    {
    }
    // The comparison goes member by member and is exact, without tolerance for the doubles. A box
    // rewritten with the number it already held therefore counts as no change, while a different
    // cantilever length alone makes the copies unequal.
    bool operator==(const EndConditionData&) const = default;
};

} // namespace

void Form1::connectHandlers()
{
    // The tables report only editing and row clicks through these connections. Their gain and loss
    // of focus is worked out in focusMoved.
    beams::connectTable(
        *Tabelle1, [this] { Tabelle1_OnStartEditing(); }, [this] { Tabelle1_OnEndEditing(); },
        [this] { Tabelle1_ClickRow(); });
    beams::connectTable(
        *Tabelle2, [this] { Tabelle2_OnStartEditing(); }, [this] { Tabelle2_OnEndEditing(); },
        [this] { Tabelle2_ClickRow(); });
    beams::connectRowButtons(this, Com1, [this](int i) { Com1_Click(i); });
    beams::connectRowButtons(this, Com2, [this](int i) { Com2_Click(i); });
    // The index is captured by value, so each button of the array calls the shared handler with
    // its own number after the loop has ended.
    for (int i = 0; i < 5; ++i)
        connect(Option1[i], &platform::OptionButton::Click, this, [this, i] { guard([&] { Option1_Click(i); }); });
    for (int i = 0; i < 7; ++i)
        connect(Option2[i], &platform::OptionButton::Click, this, [this, i] { guard([&] { Option2_Click(i); }); });
    for (int i = 0; i < 2; ++i) {
        connect(Option3[i], &platform::OptionButton::Click, this, [this, i] { guard([&] { Option3_Click(i); }); });
        connect(Textbox3[i], &platform::ValueBoxBase::gotFocus, this, [this, i] { guard([&] { Textbox3_GotFocus(i); }); });
        connect(Textbox3[i], &platform::ValueBoxBase::lostFocus, this, [this, i] { guard([&] { Textbox3_LostFocus(i); }); });
    }
    for (int i = 0; i < 15; ++i) {
        connect(Textbox1[i], &platform::ValueBoxBase::gotFocus, this, [this, i] { guard([&] { Textbox1_GotFocus(i); }); });
        connect(Textbox1[i], &platform::ValueBoxBase::lostFocus, this, [this, i] { guard([&] { Textbox1_LostFocus(i); }); });
    }
    connect(Textbox4, &platform::ValueBoxBase::lostFocus, this, [this] { guard([&] { TransferInput(); }); });
    // A paste from the menu, a drop or a middle click presses no key the
    // preview would see, so the edit itself marks the file changed.
    std::vector<platform::ValueBox2*> valueBoxes(Textbox1.begin(), Textbox1.end());
    valueBoxes.insert(valueBoxes.end(), Textbox3.begin(), Textbox3.end());
    valueBoxes.push_back(Textbox4);
    for (platform::ValueBox2* box : valueBoxes)
        connect(box->field(), &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(ComboLast, &platform::ComboBox::Click, this, [this] { guard([&] { ComboLast_Click(); }); });
    connect(ComboBeton, &platform::ComboBox::Click, this, [this] { guard([&] { ComboBeton_Click(); }); });
    connect(Label3, &ClickLabel::Click, this, [this] { guard([&] { Label3_Click(); }); });
    connect(Text1, &QTextEdit::textChanged, this, [this] { guard([&] { Text1_Change(); }); });
    connect(ComTextWeg, &QPushButton::clicked, this, [this] { guard([&] { ComTextWeg_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { guard([&] { Command5_Click(); }); });
    connect(ComKragLasten, &QPushButton::clicked, this, [this] { guard([&] { ComKragLasten_Click(); }); });
    connectDialogButtons();
    connect(ComBewWahl, &QPushButton::clicked, this, [this] { guard([&] { ComBewWahl_Click(); }); });
    // RedrawAlways is stored as -1 for on and 0 for off, and the handlers only test it for
    // non-zero. Switching it on draws at once, so the picture catches up with inputs made while it
    // was off. It steers only the drawing, so no results go out of date.
    connect(Check3, &platform::CheckBox::Click, this, [this] {
        m_.RedrawAlways = Check3->Value() == 1 ? -1 : 0;
        if (m_.RedrawAlways && !FillingControls)
            Zeichnen1();
    });

    // The options: each row of steps as the option table gives it. A change
    // of any stored value also marks the file changed.
    auto option = [this](platform::CheckBox* box, bool designOnly, bool guardRedraw, std::function<void()> before = {}) {
        // The order matters: the box's own step runs first, so a partner it clears is already
        // cleared when the transfer reads the controls, and the drawing follows the transfer. With
        // designOnly just the design is dropped instead of all results; with guardRedraw the
        // drawing depends on RedrawAlways, otherwise it is always made. While the controls are
        // filled neither transfer nor drawing runs, but the results still go out of date.
        connect(box, &platform::CheckBox::Click, this, [=, this] {
            guard([&] {
                if (before)
                    before();
                if (!FillingControls) {
                    TransferInput();
                    if (!guardRedraw || m_.RedrawAlways)
                        Zeichnen1();
                }
                if (designOnly)
                    m_.DesignCurrent = 0;
                else
                    markOutOfDate();
                if (!FillingControls)
                    markChanged();
            });
        });
    };
    // Check1 and Check2 exclude each other, yet both may be off. Clearing the partner cannot
    // bounce back: the partner's own step acts only on the value 1, and it has just been set to 0.
    // Check12 and Check14 below work the same way.
    option(Check1, false, false, [this] {
        if (Check1->Value() == 1)
            Check2->setValue(0);
    });
    option(Check2, false, false, [this] {
        if (Check2->Value() == 1)
            Check1->setValue(0);
    });
    option(Check4, true, false);
    // Textbox4 takes input only while Check5 is on. This step also runs while the controls are
    // filled, so the box matches the value just loaded without a separate call.
    option(Check5, true, false, [this] { Textbox4->setInputenabled(Check5->Value() == 1); });
    option(Check6, true, false);
    option(Check13, true, false);
    option(Check15, true, false);
    option(Check10, false, true);
    option(Check11, false, true);
    option(Check12, false, true, [this] {
        if (Check12->Value() == 1)
            Check14->setValue(0);
    });
    option(Check14, false, true, [this] {
        if (Check14->Value() == 1)
            Check12->setValue(0);
    });
    // Check10 depends on Check8: it can be used only while Check8 is on and is set to 0 when
    // Check8 goes off. That part also runs during filling, so the enabled state follows the loaded
    // value.
    connect(Check8, &platform::CheckBox::Click, this, [this] {
        guard([&] {
            if (!FillingControls)
                TransferInput();
            const bool on = Check8->Value() == 1;
            Check10->setEnabled(on);
            if (!on)
                Check10->setValue(0);
            markOutOfDate();
            if (!FillingControls) {
                if (m_.RedrawAlways)
                    Zeichnen1();
                markChanged();
            }
        });
    });
    connect(Check9, &platform::CheckBox::Click, this, [this] {
        guard([&] {
            // Not while the controls are filled: a transfer then would take
            // the controls not yet filled back over the values being shown.
            if (!FillingControls)
                TransferInput();
            markOutOfDate();
            if (m_.RedrawAlways)
                Zeichnen1();
            if (!FillingControls)
                markChanged();
        });
    });
}

// Turns a change of focus into the got-focus and lost-focus steps of the two tables and the remark
// box. The three flags must be followed before the rebuild check; if they were skipped during a
// rebuild, the next real move would be judged against a stale position.
void Form1::focusMoved(QWidget*, QWidget* now)
{
    using beams::TableFocusMove;
    // A move during a rebuild still says where the focus is, but runs nothing.
    const TableFocusMove spans = beams::followTableFocus(Tabelle1, spansFocused_, now);
    const TableFocusMove loads = beams::followTableFocus(Tabelle2, loadsFocused_, now);
    const TableFocusMove remarks = beams::followTableFocus(Text1, remarksFocused_, now);
    if (rebuilding_ > 0)
        return;
    // Both tables lose the focus before either gains it.
    if (spans == TableFocusMove::Left)
        Tabelle1_LostFocus();
    // Leaving the loads for the spans thus first puts the load rows in order and only then takes
    // the snapshot of the spans table.
    if (loads == TableFocusMove::Left)
        Tabelle2_LostFocus();
    if (spans == TableFocusMove::Entered)
        Tabelle1_GotFocus();
    if (loads == TableFocusMove::Entered)
        Tabelle2_GotFocus();
    // The remark box has no lost-focus step of its own, so its text reaches the model here.
    // Marking the file changed is left to Text1_Change, which sees every edit.
    if (remarks == TableFocusMove::Left)
        TransferInput();
}

void Form1::dialogValuesChanged()
{
    // No transfer is made here, unlike in the handlers of the controls: the model is taken as the
    // caller left it.
    markOutOfDate();
    markChanged();
    if (m_.RedrawAlways)
        Zeichnen1();
}

// --- spans table ---------------------------------------------------------

void Form1::spanRule(int row, bool full)
{
    // Columns 2 to 5 of a span row form its section; column 1 is not part of the rule and is not
    // touched. Only bpo and hpo are written back, and only when the rule changed them, so an
    // unchanged cell gets no needless write.
    Section s{Tabelle1->Value(Cell(row), Cell(2)).num(), Tabelle1->Value(Cell(row), Cell(3)).num(),
              Tabelle1->Value(Cell(row), Cell(4)).num(), Tabelle1->Value(Cell(row), Cell(5)).num()};
    const Section before = s;
    applySectionRule(s, full);
    if (s.bpo != before.bpo)
        Tabelle1->setValue(Cell(row), Cell(4), Cell(s.bpo));
    if (s.hpo != before.hpo)
        Tabelle1->setValue(Cell(row), Cell(5), Cell(s.hpo));
}

void Form1::cantileverRule(bool full)
{
    for (int side = 0; side < 2; ++side) {
        // The boxes of the two cantilevers are interleaved in pairs. Side 0 (left) uses boxes 4
        // and 5 for b0 and h0 and boxes 8 and 9 for bpo and hpo; side 1 (right) uses 6, 7, 10 and
        // 11.
        const int b0 = 4 + 2 * side, h0 = 5 + 2 * side, bpo = 8 + 2 * side, hpo = 9 + 2 * side;
        Section s{Textbox1[b0]->value(), Textbox1[h0]->value(), Textbox1[bpo]->value(), Textbox1[hpo]->value()};
        const Section before = s;
        applySectionRule(s, full);
        if (s.bpo != before.bpo)
            Textbox1[bpo]->setValue(s.bpo);
        if (s.hpo != before.hpo)
            Textbox1[hpo]->setValue(s.hpo);
    }
}

void Form1::updateSpanButtons()
{
    // Both buttons depend on the row count, and inserting also on the picked row, so this has to
    // run again after each change of either. A row click and the end of Com1_Click do so.
    const int rows = Tabelle1->Rowcount();
    Com1[0]->setEnabled(rows < MaxSpans);
    // Inserting needs a picked row: without one it would raise every load's span.
    Com1[3]->setEnabled(rows < MaxSpans && SelectedSpanRow >= 1 && SelectedSpanRow <= rows);
}

void Form1::Tabelle1_GotFocus()
{
    // The snapshot is the state that Tabelle1_OnEndEditing compares with. It is emptied first, so
    // places beyond the present rows hold 0 rather than figures of spans removed earlier. The rule
    // runs before a row is recorded, so what the rule itself adjusts is not counted later as an
    // input of the user.
    SpanTableSnapshot = {};
    for (int r = 1; r <= Tabelle1->Rowcount() && r <= MaxSpans; ++r) {
        spanRule(r, true);
        for (int c = 1; c <= 5; ++c)
            SpanTableSnapshot[r][c] = Tabelle1->Value(Cell(r), Cell(c)).num();
    }
}

void Form1::Tabelle1_OnStartEditing()
{
    // The same snapshot as on gaining the focus, taken anew for each edit but with the reduced
    // form of the section rule. The file is marked changed as soon as editing starts, even if the
    // cell ends with its old value.
    SpanTableSnapshot = {};
    for (int r = 1; r <= Tabelle1->Rowcount() && r <= MaxSpans; ++r) {
        spanRule(r, false);
        for (int c = 1; c <= 5; ++c)
            SpanTableSnapshot[r][c] = Tabelle1->Value(Cell(r), Cell(c)).num();
    }
    markChanged();
}

void Form1::Tabelle1_OnEndEditing()
{
    // Events still queued are handled before the cells are read.
    platform::doEvents();
    int changes = 0;
    for (int r = 1; r <= Tabelle1->Rowcount() && r <= MaxSpans; ++r) {
        spanRule(r, true);
        for (int c = 1; c <= 5; ++c) {
            const double v = Tabelle1->Value(Cell(r), Cell(c)).num();
            if (v != SpanTableSnapshot[r][c])
                ++changes;
            // The snapshot moves on with each reading. If column 1 goes from 5 to 6, this edit
            // counts one change; ending another edit with 6 still there counts none.
            SpanTableSnapshot[r][c] = v;
        }
    }
    // Transfer and drawing happen even without a change in the table; only the out-of-date and
    // changed marks depend on the count.
    TransferInput();
    inputRedraw();
    if (changes == 0)
        return;
    markOutOfDate();
    markChanged();
    Com1[0]->setEnabled(Tabelle1->Rowcount() <= 9);
}

void Form1::Tabelle1_ClickRow()
{
    // The row is remembered because the buttons act later, on SelectedSpanRow and not on the
    // table's current selection. The buttons are refreshed after it is set, since inserting is
    // allowed only for a valid picked row.
    SelectedSpanRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
    updateSpanButtons();
}

void Form1::Tabelle1_LostFocus()
{
    Com1[0]->setEnabled(Tabelle1->Rowcount() <= 9);
    TransferInput();
}

void Form1::Com1_Click(int index)
{
    markOutOfDate();
    // One value for each of the columns 1 to 5. The section is 30 by 70 with bpo equal to b0 and
    // hpo equal to h0.
    static constexpr double defaultSpan[5] = {5, 30, 70, 30, 70};
    auto fillDefaultRow = [this](int r) {
        for (int c = 1; c <= 5; ++c)
            Tabelle1->setValue(Cell(r), Cell(c), Cell(defaultSpan[c - 1]));
    };
    auto copyRow = [this](int from, int to) {
        for (int c = 1; c <= 5; ++c)
            Tabelle1->setValue(Cell(to), Cell(c), Tabelle1->Value(Cell(from), Cell(c)));
    };
    // A case clears this flag when it was refused or cancelled; the transfer and the drawing at
    // the end are then skipped.
    bool done = true;
    switch (index) {
    case 0: {
        Tabelle1->AddRow();
        const int rows = Tabelle1->Rowcount();
        // A new span repeats the one above it, which is now row rows - 1. The default values are
        // needed only when the table was empty.
        if (rows >= 2)
            copyRow(rows - 1, rows);
        else if (rows == 1)
            fillDefaultRow(1);
        break;
    }
    case 1: {
        const int rows = Tabelle1->Rowcount();
        // The last remaining span cannot be removed, so the table keeps at least one row. The same
        // check catches a picked row that no longer exists.
        if (SelectedSpanRow < 1 || SelectedSpanRow > rows || rows < 2) {
            Com1[1]->setEnabled(false);
            done = false;
            break;
        }
        const int removed = SelectedSpanRow;
        Tabelle1->RemoveRow(Cell(removed));
        // The span's loads go with it; later spans keep theirs.
        std::vector<LoadRow> loads = loadRows();
        // The state before the removal is needed twice: to find the chosen row's new number when
        // rows went, and to see which spans were renumbered when none did.
        const std::vector<LoadRow> before = loads;
        // The analysis takes a row's span rounded half away from zero.
        const auto spanOf = +[](double v) { return std::isfinite(v) ? int(std::lround(v)) : 0; };
        // Loads on the removed span are dropped and those behind it are renumbered: when span 2
        // goes, a load on span 3 then belongs to span 2. The result is the number of dropped rows
        // and decides how the load table is updated. Only when it is 0 do loads and before still
        // match index by index.
        const int gone = removeSpanLoads(loads, removed, spanOf);
        if (gone > 0) {
            // The rebuild forgets the chosen load row; it stays chosen under
            // its new number unless it went with the span.
            const int chosen = beams::chosenRowAfterSpanRemoved(before, SelectedLoadRow, removed, spanOf);
            writeLoadRows(loads);
            SelectedLoadRow = chosen;
            MsgBox(QStringLiteral("Mit Feld %1 wurden auch seine Lasten entfernt (%2 Zeilen). Die Lasten der folgenden "
                                  "Felder bleiben auf ihren Feldern.")
                       .arg(removed)
                       .arg(gone),
                   platform::vbOKOnly | platform::vbInformation, QStringLiteral("Hinweis"));
        } else {
            // No row went: the later rows take their new span in place, so
            // the load row chosen before stays chosen.
            for (std::size_t i = 0; i < loads.size(); ++i)
                if (loads[i].span() != before[i].v[1])
                    Tabelle2->setValue(Cell(int(i) + 1), Cell(1), Cell(loads[i].span()));
        }
        TransferInput();
        Com1[1]->setEnabled(false);
        // The picked number would now mean a different span, so a new row must be clicked before
        // the next removal or insertion. updateSpanButtons below sees the 0 and disables
        // inserting.
        SelectedSpanRow = 0;
        markChanged();
        break;
    }
    case 2:
        if (MsgBox(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
                   platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes) {
            done = false;
            break;
        }
        {
            // A table that held only the default span is left as it was: nothing to save.
            bool defaultOnly = Tabelle1->Rowcount() == 1;
            // This has to be read before the table is refreshed and row 1 filled anew; afterwards
            // the row would always equal the default. The loop stops at the first cell that
            // differs.
            for (int c = 1; c <= 5 && defaultOnly; ++c)
                defaultOnly = Tabelle1->Value(Cell(1), Cell(c)).num() == defaultSpan[c - 1];
            Tabelle1->Refresh();
            Tabelle1->AddRow();
            fillDefaultRow(1);
            Com1[1]->setEnabled(false);
            if (!defaultOnly)
                markChanged();
        }
        break;
    case 3: {
        const int at = SelectedSpanRow;
        if (at < 1 || at > Tabelle1->Rowcount() || Tabelle1->Rowcount() >= MaxSpans) {
            done = false;
            break;
        }
        Tabelle1->AddInRow(Cell(at));
        // The new row takes the values of the span before it. At row 1 there is none, so it copies
        // row 2, which is the former first span pushed down. Inserting at 3 copies row 2 as well,
        // this time as the span before.
        copyRow(at > 1 ? at - 1 : at + 1, at);
        std::vector<LoadRow> loads = loadRows();
        // Loads behind the insertion stay with their spans: inserting at 2 turns a load on span 3
        // into one on span 4. The number of load rows stays the same, so only column 1 of the load
        // table is rewritten and the rows keep their places.
        insertSpanLoads(loads, at);
        for (std::size_t i = 0; i < loads.size(); ++i)
            Tabelle2->setValue(Cell(int(i) + 1), Cell(1), Cell(loads[i].span()));
        markChanged();
        break;
    }
    default: done = false; break;
    }
    updateSpanButtons();
    // Adding and inserting always change the data. Removing and clearing have marked the file in
    // their own cases, where they know whether anything changed.
    if (index == 0 || index == 3)
        markChanged();
    if (!done || FillingControls)
        return;
    TransferInput();
    // The count is read after the transfer, so it is already the new number of spans. n spans rest
    // on n + 1 supports, and the last support takes the width of the one before it: with three
    // spans, support 4 gets the width of support 3. The range checks cover a count of 0 and a full
    // array.
    const int n = m_.SpanCount;
    if (m_.SupportWidths.inRange(n + 1) && m_.SupportWidths.inRange(n))
        m_.SupportWidths(n + 1) = m_.SupportWidths(n);
    if (m_.RedrawAlways)
        inputRedraw();
}

// --- end conditions, section type, single boxes ---------------------------

void Form1::Option1_Click(int index)
{
    if (!FillingControls) {
        // A click on the condition already chosen is raised too; it marks the
        // file changed only where it rewrote something that is saved.
        const EndConditionData before(m_);
        // This first transfer brings the chosen condition and any open input into the model, so
        // the section of span 1 read below is current. The copy for the comparison has to be taken
        // before it. The second transfer stores the boxes filled in between.
        TransferInput();
        if (index == 2) {
            // The left cantilever starts with the section of the first span. If the model has no
            // such section, 30 by 50 is used for both pairs of values.
            Section s{m_.SpanSections.inRange(1, 4) ? m_.SpanSections(1, 1) : 30, m_.SpanSections.inRange(1, 4) ? m_.SpanSections(1, 2) : 50,
                      m_.SpanSections.inRange(1, 4) ? m_.SpanSections(1, 3) : 30, m_.SpanSections.inRange(1, 4) ? m_.SpanSections(1, 4) : 50};
            Textbox1[4]->setValue(s.b0);
            Textbox1[5]->setValue(s.h0);
            Textbox1[8]->setValue(s.bpo);
            Textbox1[9]->setValue(s.hpo);
        }
        TransferInput();
        if (m_.RedrawAlways)
            inputRedraw();
        if (!(EndConditionData(m_) == before))
            markChanged();
    }
    markOutOfDate();
}

void Form1::Option2_Click(int index)
{
    if (!FillingControls) {
        const EndConditionData before(m_);
        TransferInput();
        const int n = m_.SpanCount;
        // The right cantilever takes the section of the last span, n. Without a valid row for it,
        // for instance with no spans, the boxes keep what they hold.
        if (index == 2 && m_.SpanSections.inRange(n, 4)) {
            Textbox1[6]->setValue(m_.SpanSections(n, 1));
            Textbox1[7]->setValue(m_.SpanSections(n, 2));
            Textbox1[10]->setValue(m_.SpanSections(n, 3));
            Textbox1[11]->setValue(m_.SpanSections(n, 4));
        }
        TransferInput();
        if (m_.RedrawAlways)
            inputRedraw();
        if (index != 3 && index != 4 && !(EndConditionData(m_) == before))
            markChanged();
    }
    markOutOfDate();
}

void Form1::Option3_Click(int index)
{
    if (!FillingControls) {
        // "Balken" chosen again, or "Platte" on spans that are plates already,
        // leaves the data as saved.
        const std::int16_t typeBefore = m_.SectionType;
        // A full copy is needed because the loop below writes into the model's sections directly.
        const Array<double, 2> sectionsBefore = m_.SpanSections;
        if (index == 1) {
            for (int i = 1; i <= m_.SpanCount && i <= Tabelle1->Rowcount(); ++i) {
                if (!m_.SpanSections.inRange(i, 4))
                    continue;
                // A plate is treated as a strip 100 wide whose hpo equals its h0: a section 30,
                // 70, 30, 70 becomes 100, 70, 100, 70. Choosing index 0 again does not bring the
                // former widths back.
                m_.SpanSections(i, 1) = 100;
                m_.SpanSections(i, 3) = 100;
                m_.SpanSections(i, 4) = m_.SpanSections(i, 2);
                // The table must get the new values before the transfer, which would otherwise
                // read the old cells back over the model. Table column c holds section value c -
                // 1, because column 1 is not part of the section.
                for (int c = 2; c <= 5; ++c)
                    Tabelle1->setValue(Cell(i), Cell(c), Cell(m_.SpanSections(i, c - 1)));
            }
        }
        TransferInput();
        if (m_.RedrawAlways)
            inputRedraw();
        if (m_.SectionType != typeBefore || !(m_.SpanSections == sectionsBefore))
            markChanged();
    }
    markOutOfDate();
}

void Form1::Textbox1_GotFocus(int)
{
    // The rule comes first, so that its own adjustments are part of the snapshot and do not look
    // like an input when the box is left.
    cantileverRule(true);
    const int boxes[10] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};
    // The snapshot array is shared with Textbox3, which uses places 7 and 8; that is why the
    // places jump from 6 to 9. Box 7 goes to place 6 and box 8 to place 9. Textbox1_LostFocus must
    // use the same two lists. Boxes 2, 3, 12, 13 and 14 are not recorded.
    const int places[10] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12};
    for (int k = 0; k < 10; ++k)
        InputValueSnapshot[places[k]] = Textbox1[boxes[k]]->value();
}

void Form1::Textbox1_LostFocus(int index)
{
    if (!FillingControls) {
        // The rule runs before the transfer, so the model receives the adjusted sections. The file
        // is not marked changed here, since the edit of the field has already done that.
        cantileverRule(false);
        TransferInput();
        int changes = 0;
        if (index != 2 && index != 3) {
            const int boxes[10] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};
            const int places[10] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12};
            for (int k = 0; k < 10; ++k)
                if (InputValueSnapshot[places[k]] != Textbox1[boxes[k]]->value())
                    ++changes;
        }
        // These two boxes have no place in the snapshot, so leaving them always counts as a
        // change.
        if (index == 13 || index == 14)
            ++changes;
        if (changes > 0 || index == 12) {
            if (m_.RedrawAlways)
                inputRedraw();
            markOutOfDate();
        }
    }
    // Leaving one of these boxes redraws whatever RedrawAlways says and drops the design. For
    // boxes 2 and 3 the other results stay valid; for box 12 the branch above has put them out of
    // date as well.
    if (index == 2 || index == 3 || index == 12) {
        inputRedraw();
        m_.DesignCurrent = 0;
    }
}

// --- load table ------------------------------------------------------------

void Form1::Tabelle2_GotFocus()
{
    m_.RemarkTargetLoadRow = Cell(0);
    // Row 1 counts as chosen until a row is clicked, so a key pressed in the table has a row to
    // refer to.
    SelectedLoadRow = 1;
    beams::startLoadSnapshot(*Tabelle2, LoadTableSnapshot, 9);
}

void Form1::Tabelle2_OnStartEditing()
{
    // The frame is visible only while a cell is being edited; Tabelle2_OnEndEditing hides it
    // again. Raising it keeps it from being covered by other controls.
    Frame9->show();
    Frame9->raise();
    beams::startLoadSnapshot(*Tabelle2, LoadTableSnapshot);
    markChanged();
}

void Form1::Tabelle2_OnEndEditing()
{
    const int rows = Tabelle2->Rowcount();
    beams::clampLoadSpans(*Tabelle2, rows, m_.SpanCount);
    Frame9->hide();
    const int changes = beams::takeLoadSnapshot(*Tabelle2, std::min(rows, MaxLoadRows), LoadTableSnapshot);
    // This transfer must precede the rules below, because the extent rule takes the span length
    // from the model and not from the table.
    TransferInput();
    if (changes == 0)
        return;
    markOutOfDate();
    markChanged();
    for (int r = 1; r <= Tabelle2->Rowcount(); ++r) {
        const LoadRow before = loadRow(r);
        LoadRow row = before;
        applyKindRule(row);
        applyExtentRules(row, m_.spanLength(beams::spanIndex(row.span())));
        for (int k = 1; k <= 10; ++k)
            if (row.v[k] != before.v[k])
                Tabelle2->setValue(Cell(r), Cell(k), Cell(row.v[k]));
    }
    Com2[0]->setEnabled(Tabelle2->Rowcount() <= 99);
    if (!FillingControls) {
        // A second transfer is needed, since the rules may have rewritten cells after the first
        // one.
        TransferInput();
        if (m_.RedrawAlways)
            inputRedraw();
    }
}

void Form1::Tabelle2_ClickRow()
{
    SelectedLoadRow = Tabelle2->SelRow();
    Com2[1]->setEnabled(true);
}

void Form1::Tabelle2_LostFocus()
{
    for (int r = 1; r <= Tabelle2->Rowcount(); ++r) {
        const LoadRow before = loadRow(r);
        LoadRow row = before;
        // The span number is brought into range first, because the extent rule looks up the length
        // of that span. All rows are gone through, including those a button added without any
        // editing.
        clampSpan(row, m_.SpanCount);
        applyKindRule(row);
        applyExtentRules(row, m_.spanLength(beams::spanIndex(row.span())));
        for (int k = 1; k <= 10; ++k)
            if (row.v[k] != before.v[k])
                Tabelle2->setValue(Cell(r), Cell(k), Cell(row.v[k]));
    }
    Com2[0]->setEnabled(Tabelle2->Rowcount() <= 99);
}

void Form1::Com2_Click(int index)
{
    markOutOfDate();
    bool done = true;
    const int rows = Tabelle2->Rowcount();
    switch (index) {
    case 0: {
        Tabelle2->AddRow();
        const int now = Tabelle2->Rowcount();
        // A further row repeats the row above it, but without its remark, which belongs to that
        // one load. The span is brought into range in case spans were removed since the row was
        // entered.
        if (now >= 2) {
            LoadRow row = loadRow(now - 1);
            row.remark.clear();
            clampSpan(row, m_.SpanCount);
            writeLoadRow(now, row);
        } else if (now == 1) {
            LoadRow row;
            // Place 0 is no column; the columns are places 1 to 10. The first load therefore lies
            // on span 1, has 2 in column 2 and 0.1 in column 8.
            row.v = {0, 1, 2, 1, 0, 0, 0, 0, 0.1, 1, 1};
            writeLoadRow(1, row);
        }
        Com2[0]->setEnabled(Tabelle2->Rowcount() < MaxLoadRows);
        break;
    }
    case 1:
        if (rows == 0 || SelectedLoadRow == 0) {
            Com2[1]->setEnabled(false);
            done = false;
            break;
        }
        // Removing the last row removes its remark.
        if (SelectedLoadRow == rows && m_.LoadRemarks.inRange(2, rows))
            m_.LoadRemarks(2, rows).clear();
        // The rows are read and written as whole LoadRow values, which carry the remark along with
        // the ten numbers.
        beams::removeTableRow(
            *Tabelle2, rows, SelectedLoadRow, [this](int r) { return loadRow(r); },
            [this](int r, const LoadRow& row) { writeLoadRow(r, row); });
        Com2[1]->setEnabled(false);
        Com2[0]->setEnabled(Tabelle2->Rowcount() <= 99);
        SelectedLoadRow = 0;
        break;
    case 2: done = beams::clearAllLoadRows(*Tabelle2, Com2[0], Com2[1]); break;
    case 3:
        if (beams::loadCopyPossible(rows)) {
            // The dialog copies in the model: it gets the table as it stands.
            // Its clicks press no key here, so a copy marks the file itself.
            TransferInput();
            // The dialog stays open after this handler has returned and does its work through
            // these callbacks. It asks for the span count at the time of use, so spans added
            // meanwhile are taken into account.
            auto* f = new beams::Form444(
                [this] { return int(m_.SpanCount); },
                [this](int from, int to) {
                    if (copySpanLoads(m_, from, to))
                        markChanged();
                },
                this, [this] {
                    // The copies are appended: the chosen row stays the same row.
                    const int chosen = SelectedLoadRow;
                    // The copies exist only in the model at this point. The table must be filled
                    // from it before the next transfer, which would otherwise put the old rows
                    // back over them.
                    fillLoadTable();
                    SelectedLoadRow = chosen;
                    Zeichnen1();
                });
            f->setDeleteOnUnload(true);
            f->show();
            f->raise();
            TransferInput();
            if (m_.RedrawAlways)
                Zeichnen1();
        }
        // Opening the dialog alone changes no load, so the common steps below, which mark the file
        // changed, are skipped.
        done = false;
        break;
    default: done = false; break;
    }
    if (!done)
        return;
    markChanged();
    TransferInput();
    if (m_.RedrawAlways)
        Zeichnen1();
}

void Form1::Textbox3_GotFocus(int index)
{
    // Places 7 and 8 are the gap that Textbox1_GotFocus leaves in the shared snapshot. Both boxes
    // are recorded whichever one gained the focus, as both are compared on leaving.
    InputValueSnapshot[7] = Textbox3[0]->value();
    InputValueSnapshot[8] = Textbox3[1]->value();
    // The remark dialog opened by F5 uses this target: 1 for the first box, 2 for the second.
    m_.RemarkTargetBeamLoad = Cell(index + 1);
}

void Form1::Textbox3_LostFocus(int)
{
    if (FillingControls)
        return;
    TransferInput();
    const bool changed = Textbox3[0]->value() != InputValueSnapshot[7] || Textbox3[1]->value() != InputValueSnapshot[8];
    if (!changed)
        return;
    // The results of the former loads are out of date, however the value came.
    markOutOfDate();
    // The new values become the basis for the next comparison, so a further loss of focus without
    // a new input does not put the results out of date again.
    InputValueSnapshot[7] = Textbox3[0]->value();
    InputValueSnapshot[8] = Textbox3[1]->value();
    if (m_.RedrawAlways)
        Zeichnen1();
}

void Form1::ComboLast_Click()
{
    TransferInput();
    markOutOfDate();
    if (!FillingControls)
        markChanged();
}

void Form1::ComboBeton_Click()
{
    if (!FillingControls) {
        TransferInput();
        if (m_.RedrawAlways)
            Zeichnen1();
        markChanged();
    }
    markOutOfDate();
}

void Form1::Label3_Click()
{
    if (!FillingControls)
        TransferInput();
    markOutOfDate();
}

void Form1::SortLoadsBySpan()
{
    // The sort works on the model, so rows still standing only in the table have to be taken over
    // first. The sorted rows then go to both model and table, which keeps the two equal for the
    // final transfer.
    TransferLoadInput();
    std::vector<LoadRow> rows;
    for (int r = 1; r <= m_.LoadCount; ++r) {
        LoadRow row;
        for (int k = 1; k <= 10; ++k)
            row.v[k] = m_.LoadTable(r, k);
        row.remark = m_.LoadRemarks(2, r);
        rows.push_back(row);
    }
    sortLoadsBySpan(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int k = 1; k <= 10; ++k)
            m_.LoadTable(int(i) + 1, k) = rows[i].v[k];
        // Remarks are stored by row number. Without moving them along with the loads, each would
        // end up beside a different load after the sort.
        m_.LoadRemarks(2, int(i) + 1) = rows[i].remark;
    }
    writeLoadRows(rows);
    TransferInput();
}

void Form1::ComKragLasten_Click()
{
    // Without a cantilever on either side there is nothing to enter loads for, and the click has
    // no effect at all.
    if (!beams::cantileversPresent(m_.LeftCantileverLength, m_.RightCantileverLength))
        return;
    auto* f = new beams::Form4(cantileverLoadStoreOf(m_), this, [this] { Zeichnen1(); });
    f->setDeleteOnUnload(true);
    f->show();
    f->raise();
    if (m_.RedrawAlways)
        Zeichnen1();
    markOutOfDate();
    markChanged();
    // Empty cells mean that neither a beam load nor a row of the load table is the target of a
    // remark any more.
    m_.RemarkTargetBeamLoad = Cell();
    m_.RemarkTargetLoadRow = Cell();
}

// --- remarks ---------------------------------------------------------------

void Form1::Text1_Change()
{
    // The box also reports a change when its text is set by code. Text equal to the last accepted
    // one needs no further handling.
    if (Text1->toPlainText() == LastAcceptedRemarkText)
        return;
    // At most eight lines are accepted, matching the eight that ComTextWeg_Click clears: a text of
    // eight lines passes, a ninth line makes the edit fail the test.
    Array<QString, 1> lines;
    // Typing in the box changes a stored value like any other input.
    if (beams::acceptRemarkBoxEdit(Text1, RemarkLineSplit(lines) < 9, LastAcceptedRemarkText) && !FillingControls)
        markChanged();
}

void Form1::ComTextWeg_Click()
{
    // Emptying the box raises its change signal, so Text1_Change takes care of marking the file.
    // The lines in the model are cleared directly, without waiting for the next transfer.
    Text1->clear();
    for (int i = 1; i <= 8 && m_.InputRemarkLines.inRange(i); ++i)
        m_.InputRemarkLines(i).clear();
}

void Form1::Command5_Click()
{
    auto* dlg = new common::PositionRemarksDialog(*this, common::storeOf(m_.remarks), false);
    // The lines as the file stores them: the count and lines 1 to count.
    const auto stored = [this] {
        QStringList l;
        for (int i = 1; i <= m_.remarks.RemarkLineCount; ++i)
            l << (m_.remarks.RemarkLines.inRange(i) ? m_.remarks.RemarkLines(i) : QString());
        return l;
    };
    // The dialog is modeless and closes long after this function has returned, so the slot keeps
    // its own copy of these lines. Closing it with the same lines does not mark the file; one
    // altered, added or removed line does.
    const QStringList before = stored();
    connect(dlg, &platform::Form::unloadedForm, this, [this, before, stored] {
        if (stored() != before)
            markChanged();
    });
    dlg->showModeless(this);
}

// --- keys and resize -----------------------------------------------------------

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* active = QApplication::focusWidget();
    // While an Enter is being handed on to a table, the same key may come through here again. The
    // flag stops it from being handled a second time.
    if (!active || passingEnterToTable_)
        return;
    // In the remark box Enter belongs to the text, and Text1_Change notices what is typed there.
    if (within(Text1, active))
        return;
    bool inBox = false;
    for (auto* b : Textbox1)
        inBox = inBox || within(b, active);
    inBox = inBox || within(Textbox3[0], active) || within(Textbox3[1], active) || within(Textbox4, active) ||
            within(ComboBeton, active) || within(ComboLast, active);
    // Outside the input boxes Enter moves on instead of being typed; setting the code to 0
    // swallows it. In a table the key is passed to the table first and a Tab follows, elsewhere
    // the focus simply goes to the next field.
    if (!inBox && keyAscii == platform::vbKeyReturn) {
        keyAscii = 0;
        if (within(Tabelle1, active) || within(Tabelle2, active)) {
            beams::enterInTableThenTab(active, passingEnterToTable_);
        } else {
            focusNextField();
        }
    }
    // Every key that gets this far counts as an input, without comparing values, so the results go
    // out of date even if the same figure is typed again.
    markOutOfDate();
    markChanged();
}

void Form1::Form_KeyDown(int& keyCode, int)
{
    QWidget* active = QApplication::focusWidget();
    if (!active)
        return;
    if (keyCode == platform::vbKeyF1 + 4 && (within(Textbox3[0], active) || within(Textbox3[1], active))) {
        common::showItemRemarkDialog(*this, {m_.LoadRemarks, m_.RemarkTargetBeamLoad, m_.RemarkTargetLoadRow,
                                             m_.RemarkTargetCantileverRow});
        return;
    }
    if (within(Tabelle2, active)) {
        // The target follows the chosen row with each key pressed in the table, so it is up to
        // date whichever key comes next. F6 sorts the loads by span.
        m_.RemarkTargetLoadRow = Cell(SelectedLoadRow);
        if (keyCode == platform::vbKeyF1 + 5)
            SortLoadsBySpan();
    }
}

void Form1::takePendingTableEdit()
{
    beams::takePendingTableEdits(*Tabelle1, *Tabelle2);
}

void Form1::Form_Resize()
{
    // A resize can arrive before the form is loaded or before the layout has a form to work on;
    // there is nothing to arrange yet.
    if (!isLoaded() || !layout_.form())
        return;
    relayout();
}

} // namespace rcbeam
