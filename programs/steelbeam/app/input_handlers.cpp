// The input handlers of the main window. Every change of a stored value
// marks the file changed; what else a handler does follows its row of the
// event table (results out of date, transfer, redraw).
#include "programs/steelbeam/app/main_window.h"

#include "families/beam/app/dialog_parts.h"
#include "families/beam/app/input_steps.h"

#include "programs/steelbeam/graphics/section_view.h"
#include "programs/steelbeam/app/own_profile_editor.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"
#include "families/beam/app/print_picture_dialogs.h"

#include "common/core/flag_scope.h"
#include "common/ui/guarded.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/keys.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>

#include <cmath>
#include <vector>

namespace steelbeam {

using common::Cell;
using platform::MsgBox;

using beams::guard;
using beams::within;

// Wires the controls once to their handlers. The usual order in a handler is marks, TransferInput,
// then drawing, so the drawing works on values already in the model. SuppressInputEvents holds
// back the transfers, because the controls may be half filled at that time; many of the marks are
// made regardless of it.
void Form1::connectHandlers()
{
    beams::connectTable(
        *Tabelle1, [this] { Tabelle1_GotFocus(); }, [this] { Tabelle1_OnEndEditing(); },
        [this] { Tabelle1_ClickRow(); });
    beams::connectTable(
        *Tabelle2, [this] { Tabelle2_OnStartEditing(); }, [this] { Tabelle2_OnEndEditing(); },
        [this] { Tabelle2_ClickRow(); });
    beams::connectRowButtons(this, Com1, [this](int i) { Com1_Click(i); });
    beams::connectRowButtons(this, Com2, [this](int i) { Com2_Click(i); });
    // Connects a signal to a handler without arguments and runs it inside guard. With the window
    // as context object, Qt drops the connection when the window is destroyed; f is copied into
    // the slot because it has to outlive this method.
    auto on = [this](auto* sender, auto signal, std::function<void()> f) {
        connect(sender, signal, this, [f] { guard(f); });
    };

    // End conditions and material: changed, out of date, transfer, redraw if set.
    for (int i = 0; i < 3; ++i)
        on(Option1[i], &platform::OptionButton::Click, [this] {
            markChanged();
            markOutOfDate();
            if (!SuppressInputEvents) {
                TransferInput();
                redrawIfSet();
            }
        });
    for (int i = 0; i < 6; ++i)
        on(Option2[i], &platform::OptionButton::Click, [this] {
            markChanged();
            markOutOfDate();
            if (!SuppressInputEvents) {
                TransferInput();
                redrawIfSet();
            }
        });
    // Differs from the Option1 and Option2 handlers in calling Zeichnen1 directly instead of
    // redrawIfSet. The connections below each keep their own copy of this lambda.
    auto optionRedraws = [this] {
        markChanged();
        markOutOfDate();
        if (!SuppressInputEvents) {
            TransferInput();
            Zeichnen1();
        }
    };
    for (auto* o : Option3)
        on(o, &platform::OptionButton::Click, optionRedraws);
    for (auto* o : Option5)
        on(o, &platform::OptionButton::Click, optionRedraws);
    // Option4[2] is left out and gets no handler here.
    for (int i : {0, 1, 3})
        on(Option4[i], &platform::OptionButton::Click, [this, optionRedraws] {
            // Set before the transfer and also while SuppressInputEvents is on, so that Textbox2
            // accepts input exactly when Option4[3] is chosen, even if the program made the
            // choice.
            Textbox2->setInputenabled(Option4[3]->Value());
            optionRedraws();
        });
    for (auto* o : Option6)
        on(o, &platform::OptionButton::Click, [this] {
            // These options leave the results current: the file is marked changed and the value
            // transferred, but there is no markOutOfDate and no redraw.
            markChanged();
            if (!SuppressInputEvents)
                TransferInput();
        });

    // Check boxes: each one is a stored value.
    auto checkBox = [this, on](platform::CheckBox* box, bool outOfDate, bool redraw, std::function<void()> before = {}) {
        // Captures by value, since box, the two flags and before are used long after this method
        // has returned.
        on(box, &platform::CheckBox::Click, [=, this] {
            // Runs ahead of the transfer, so that a partner box switched off here is already off
            // when TransferInput reads the controls.
            if (before)
                before();
            markChanged();
            if (outOfDate)
                markOutOfDate();
            if (!SuppressInputEvents)
                TransferInput();
            // The redraw does not wait for the controls to be filled.
            if (redraw)
                redrawIfSet();
        });
    };
    for (auto* c : {Check1, Check2, Check4, Check5, Check6, Check7, Check8, Check9})
        checkBox(c, true, true);
    checkBox(Check10, false, false);
    // Check11 and Check12 exclude each other, though both may be off. Switching one on clears the
    // other; should that raise the other's Click, its handler finds the value 0 and does not clear
    // back.
    checkBox(Check11, true, true, [this] {
        if (Check11->Value() == 1)
            Check12->setValue(0);
    });
    checkBox(Check12, true, true, [this] {
        if (Check12->Value() == 1)
            Check11->setValue(0);
    });
    on(Check3, &platform::CheckBox::Click, [this] {
        // Written straight into the model, without TransferInput. Switching the box on draws at
        // once, switching it off draws nothing, and the results stay as they are in both cases.
        m_.RedrawAlways = Check3->Value() == 1;
        if (m_.RedrawAlways && !SuppressInputEvents)
            Zeichnen1();
        markChanged();
    });
    on(SSTab1, &platform::TabPages::Click, [this] {
        // Changing the tab puts the results out of date but does not mark the file as changed.
        markOutOfDate();
        if (!SuppressInputEvents)
            TransferInput();
        redrawIfSet();
    });
    on(ComboLast, &platform::ComboBox::Click, [this] {
        markChanged();
        markOutOfDate();
        if (!SuppressInputEvents) {
            TransferInput();
            Zeichnen1();
        }
    });
    on(ComboPsi, &platform::ComboBox::Click, [this] {
        markChanged();
        if (!SuppressInputEvents) {
            // Unlike in the neighbouring handlers, the results are marked only when the choice is
            // not made during filling. The mark comes before the transfer and the analysis, so it
            // cannot undo the state that a fresh run leaves behind.
            markOutOfDate();
            TransferInput();
            // The utilisation shown must be the one of the new factor, as
            // after a profile choice.
            if (m_.carriesNoLoad()) {
                Zeichnen1();
            } else if (m_.AnalysisCurrent || RunBeamAnalysis()) {
                // Reached with a current analysis or after a successful run; if RunBeamAnalysis
                // returns false, neither design nor drawing follows. The system input is
                // transferred first because the design comes after it.
                TransferSystemInput();
                DesignSteelBeam();
                Zeichnen9();
            }
        }
    });
    on(ComboProfile, &platform::ComboBox::Click, [this] { ComboProfile_Click(); });
    on(ComboProfile2, &platform::ComboBox::Click, [this] { ComboProfile2_Click(); });
    for (auto* b : {Textbox5, Textbox6, Textbox7})
        on(b, &platform::ValueBoxBase::lostFocus, [this] {
            if (SuppressInputEvents)
                return;
            // Leaving the box drops the design even if the value is the same, since nothing here
            // compares it with the old one. The changed mark comes from the textEdited connections
            // below.
            m_.DesignCurrent = false;
            TransferInput();
            Zeichnen1();
        });
    // Only the spacing's transfer and design mark wait while the controls are
    // filled; its leave still redraws.
    on(Textbox2, &platform::ValueBoxBase::lostFocus, [this] {
        if (!SuppressInputEvents) {
            m_.DesignCurrent = false;
            TransferInput();
        }
        Zeichnen1();
    });
    // Textbox4 is a plain line edit without the lostFocus signal of the value boxes, so
    // ControlFocus supplies it and guard is written out here.
    connect(platform::ControlFocus::of(Textbox4), &platform::ControlFocus::lostFocus, this, [this] {
        guard([&] {
            if (SuppressInputEvents)
                return;
            TransferInput();
            redrawIfSet();
        });
    });
    // A paste from the menu, a drop or a middle click presses no key the
    // preview would see, so the edit itself marks the data changed.
    std::vector<QLineEdit*> valueFields{Textbox4};
    for (platform::ValueBox2* box : {Textbox1[0], Textbox1[1], Textbox1[2], Textbox3[0], Textbox3[1], Textbox2,
                                     Textbox5, Textbox6, Textbox7})
        valueFields.push_back(box->field());
    // textEdited is raised by the user's edits and not by setText, so filling the fields from a
    // loaded model does not mark the data as changed.
    for (QLineEdit* field : valueFields)
        connect(field, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // The leave of E marks only the design, so only a key marked the
    // deflection line: an E that came without a key would leave the line of
    // the old E current.
    connect(Textbox6->field(), &QLineEdit::textEdited, this, [this] { markOutOfDate(); });
    for (int i = 0; i < 3; ++i) {
        on(Textbox1[i], &platform::ValueBoxBase::gotFocus, [this, i] { Textbox1_GotFocus(i); });
        on(Textbox1[i], &platform::ValueBoxBase::lostFocus, [this, i] { Textbox1_LostFocus(i); });
    }
    for (int i = 0; i < 2; ++i) {
        on(Textbox3[i], &platform::ValueBoxBase::gotFocus, [this, i] { Textbox3_GotFocus(i); });
        on(Textbox3[i], &platform::ValueBoxBase::lostFocus, [this, i] { Textbox3_LostFocus(i); });
    }
    on(Command1, &QPushButton::clicked, [] {
        MsgBox(QStringLiteral("Die Werte 1.00, 1.12 und 1.35 gelten nur für Einfeldträger! Der Wert von 1.12 kann jedoch "
                              "vereinfachend für alle Systeme gesetzt werden (sichere Seite)!"),
               platform::vbOKOnly | platform::vbQuestion, QStringLiteral("Hinweis"));
    });
    on(Command14, &QPushButton::clicked, [] {
        MsgBox(QStringLiteral("Die Schneelasten werden zusätzlich in einer außergewöhnlichen LFK 2,3-fach angesetzt. Lasten "
                              "immer 1,00-fach eingeben!"),
               platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis zu außergew. Schneelasten"));
    });
    on(ComLastart, &QPushButton::clicked, [this] {
        // Lets pending events run first, so that a handler still waiting in the queue has done its
        // work before the controls are read.
        platform::doEvents();
        TransferInput();
        auto* f = new beams::Form7(this);
        f->setDeleteOnUnload(true);
        f->show();
        f->raise();
    });
    on(ComGrafik, &QPushButton::clicked, [this] {
        // Two marks at different times: the callback in the store puts the results out of date,
        // while the file is marked changed when the dialog unloads, and then only if
        // pictureChanged() holds.
        auto* f = new beams::Form12(beams::PrintPictureStore{m_.PrintPicturePath, m_.PrintPictureWidth,
                                                               m_.PrintPictureHeight, [this] { markOutOfDate(); }},
                                     this);
        f->setDeleteOnUnload(true);
        connect(f, &platform::Form::unloadedForm, this, [this, f] {
            if (f->pictureChanged())
                markChanged();
        });
        f->show();
        f->raise();
    });
    on(ComKragLasten, &QPushButton::clicked, [this] { ComKragLasten_Click(); });
    on(ComErgEins, &QPushButton::clicked, [this] {
        TransferInput();
        auto* f = new SectionValuesView(m_, ProfileTable, this);
        f->setDeleteOnUnload(true);
        f->show();
    });
    on(ComProfile, &QPushButton::clicked, [this] {
        TransferInput();
        auto* f = new OwnProfileEditor(ProfileTable, [this] { ProfilTabelle(); }, this, &OwnProfilesUnread);
        f->setDeleteOnUnload(true);
        f->show();
        // Opening the editor is enough to put the results out of date, whether or not a profile is
        // edited afterwards.
        markOutOfDate();
        TransferInput();
    });
    // Clearing raises textChanged, so the empty text passes through Text1_Change like typed text.
    on(ComTextWeg, &QPushButton::clicked, [this] { Text1->clear(); });
    on(Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    on(Text1, &QTextEdit::textChanged, [this] { Text1_Change(); });
}

// Turns the application's focus changes into enter and leave handlers for the two tables. When the
// focus goes straight from the spans to the loads, the leave of the first runs before the entry of
// the second. Leaving the loads table runs nothing here; its work is done in
// Tabelle2_OnEndEditing.
void Form1::focusMoved(QWidget*, QWidget* now)
{
    using beams::TableFocusMove;
    // A move during a rebuild still says where the focus is, but runs nothing.
    const TableFocusMove spans = beams::followTableFocus(Tabelle1, spansFocused_, now);
    const TableFocusMove loads = beams::followTableFocus(Tabelle2, loadsFocused_, now);
    if (rebuilding_ > 0)
        return;
    if (spans == TableFocusMove::Left)
        Tabelle1_LostFocus();
    else if (spans == TableFocusMove::Entered)
        Tabelle1_GotFocus();
    if (loads == TableFocusMove::Entered)
        Tabelle2_GotFocus();
}

// --- spans table -----------------------------------------------------------

void Form1::Tabelle1_ClickRow()
{
    SelectedSpanRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
}

void Form1::Tabelle1_LostFocus()
{
    Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxSpans);
}


// --- boxes -----------------------------------------------------------------

void Form1::Textbox1_GotFocus(int)
{
    // Entering any of the three boxes records both cantilever lengths, because the leave handler
    // compares both. Slots 1 and 2 belong to the lengths; the same array holds the beam loads in
    // slots 7 and 8.
    CantileverLengthSnapshot[1] = Textbox1[0]->value();
    CantileverLengthSnapshot[2] = Textbox1[1]->value();
}

// Index 2 is the girder count, compared with its own snapshot; 0 and 1 are the cantilever lengths,
// compared with the values taken on entry.
void Form1::Textbox1_LostFocus(int index)
{
    // Graphic 8 stays on view if it is the current one; any other graphic gives way to graphic 1.
    auto redraw = [this] { Zeichnen(m_.CurrentGraphic == 8 ? 8 : 1); };
    if (index == 2) {
        // A changed girder count changes the support forces and the design.
        if (!SuppressInputEvents)
            TransferInput();
        if (Textbox1[2]->value() != GirderCountSnapshot) {
            // The snapshot moves on with the count, so leaving the box again with the same number
            // makes no further marks.
            GirderCountSnapshot = Textbox1[2]->value();
            markOutOfDate();
            markChanged();
        }
        // Done for an unchanged count too, and the drawing that follows does not depend on
        // RedrawAlways.
        m_.DesignCurrent = false;
        redraw();
        return;
    }
    if (SuppressInputEvents)
        return;
    // The transfer comes before the comparison and takes place either way. With 1.5 on entry and 2
    // on leaving, the marks follow; with 1.5 again the handler ends after the transfer.
    TransferInput();
    const bool changed = CantileverLengthSnapshot[1] != Textbox1[0]->value() ||
                         CantileverLengthSnapshot[2] != Textbox1[1]->value();
    if (!changed)
        return;
    markOutOfDate();
    markChanged();
    if (m_.RedrawAlways)
        redraw();
}

void Form1::Textbox3_GotFocus(int index)
{
    CantileverLengthSnapshot[7] = Textbox3[0]->value();
    CantileverLengthSnapshot[8] = Textbox3[1]->value();
    // Box 0 gives target 1 and box 1 gives target 2; the remark dialog opened from Form_KeyDown
    // receives this number.
    RemarkTargetBeamLoad = Cell(index + 1);
}

void Form1::Textbox3_LostFocus(int)
{
    if (SuppressInputEvents)
        return;
    TransferInput();
    // Both values are compared, whichever box is left, as both were recorded on entry. Equal
    // values end the handler with the transfer alone.
    if (Textbox3[0]->value() != CantileverLengthSnapshot[7] || Textbox3[1]->value() != CantileverLengthSnapshot[8]) {
        markOutOfDate();
        markChanged();
        redrawIfSet();
    }
}

// --- load table ------------------------------------------------------------

void Form1::Tabelle2_GotFocus()
{
    // No load row is the remark target until a key pressed in the table sets one in Form_KeyDown.
    RemarkTargetLoadRow = Cell(0);
    beams::startLoadSnapshot(*Tabelle2, LoadTableSnapshot);
}

void Form1::Tabelle2_OnStartEditing()
{
    CurrentLoadRow = Tabelle2->SelRow();
    // Takes the snapshot afresh, so that Tabelle2_OnEndEditing compares with the state just before
    // this edit and not with the one at focus entry.
    Tabelle2_GotFocus();
    Frame9->show();
    Frame9->raise();
}

void Form1::Tabelle2_OnEndEditing()
{
    const int rows = std::min(Tabelle2->Rowcount(), MaxLoadRows);
    // The span numbers are corrected before the snapshot is compared, so the comparison sees the
    // numbers that stay in the table.
    beams::clampLoadSpans(*Tabelle2, rows, m_.SpanCount);
    Frame9->hide();
    if (beams::takeLoadSnapshot(*Tabelle2, rows, LoadTableSnapshot) == 0)
        return;
    markOutOfDate();
    markChanged();
    // Each row completed by its load kind (the concrete beam's rules).
    for (int r = 1; r <= rows; ++r) {
        // The untouched copy shows which cells the rules have altered, and just those are written
        // back.
        const LoadRow before = loadRow(r);
        LoadRow row = before;
        beams::applyKindRule(row);
        // Comes after the kind rule, so the extents are fitted on the row as its kind completes
        // it, against the length of the row's own span.
        beams::applyExtentRules(row, m_.spanLength(beams::spanIndex(row.span())));
        // The array index is the column number; index 0 stands for no column and is skipped.
        for (std::size_t k = 1; k <= 10; ++k)
            if (row.v[k] != before.v[k])
                Tabelle2->setValue(Cell(r), Cell(int(k)), Cell(row.v[k]));
    }
    Com2[0]->setEnabled(Tabelle2->Rowcount() < MaxLoadRows);
    if (SuppressInputEvents)
        return;
    // The transfer waits until the rows are completed and written back, so the model receives the
    // fitted values and not the raw entry.
    TransferInput();
    if (m_.RedrawAlways)
        Zeichnen(m_.CurrentGraphic == 8 ? 8 : 1);
}

void Form1::Tabelle2_ClickRow()
{
    CurrentLoadRow = Tabelle2->SelRow();
    Com2[1]->setEnabled(true);
}

// Buttons 0 to 3 add a row, delete the selected one, clear the table and open the copy dialog.
// done tells whether rows were changed by the click itself: without it the method ends before the
// changed mark and the transfer. The results are put out of date in every case, even by a click
// that does nothing.
void Form1::Com2_Click(int index)
{
    markOutOfDate();
    const int rows = Tabelle2->Rowcount();
    bool done = true;
    switch (index) {
    case 0: {
        if (rows >= MaxLoadRows) {
            done = false;
            break;
        }
        Tabelle2->AddRow();
        const int now = Tabelle2->Rowcount();
        LoadRow row;
        if (now >= 2) {
            // A new row starts as a copy of the one above without its remark: the third row takes
            // the values of row 2.
            row = loadRow(now - 1);
            row.remark.clear();
            beams::clampSpan(row, m_.SpanCount);
        } else {
            // The position in this list is the column number, with position 0 as filler: column 1
            // starts at 1, column 2 at 2 and column 8 at 0.1.
            row.v = {0, 1, 2, 1, 0, 0, 0, 0, 0.1, 1, 1};
        }
        writeLoadRow(now, row);
        Com2[0]->setEnabled(Tabelle2->Rowcount() < MaxLoadRows);
        break;
    }
    case 1: {
        // CurrentLoadRow is 0 after a deletion and can exceed the row count when the table has
        // become shorter. The erase below needs a row from 1 to rows, as any other value would
        // give it an invalid iterator.
        if (rows == 0 || CurrentLoadRow < 1 || CurrentLoadRow > rows) {
            Com2[1]->setEnabled(false);
            done = false;
            break;
        }
        std::vector<LoadRow> loads = loadRows();
        // Rows count from 1 and the vector from 0, so row 3 is element 2.
        loads.erase(loads.begin() + (CurrentLoadRow - 1));
        writeLoadRows(loads);
        Com2[1]->setEnabled(false);
        Com2[0]->setEnabled(true);
        CurrentLoadRow = 0;
        break;
    }
    case 2: done = beams::clearAllLoadRows(*Tabelle2, Com2[0], Com2[1]); break;
    case 3:
        if (beams::loadCopyPossible(rows)) {
            TransferInput();
            // Runs when the dialog asks for a copy, after this click has ended. It therefore reads
            // the table anew, since rows may have been edited meanwhile, and makes its own marks
            // and transfer; that is why done is false for this button.
            auto copy = [this](int from, int to) {
                TransferLoadInput();
                std::vector<LoadRow> loads = loadRows();
                beams::copySpanLoadRows(loads, from, to, [this](int span) { return m_.spanLength(span); });
                writeLoadRows(loads);
                markOutOfDate();
                markChanged();
                TransferInput();
            };
            auto* f = new beams::Form444([this] { return int(m_.SpanCount); }, copy, this, [this] { Zeichnen1(); });
            f->setDeleteOnUnload(true);
            f->show();
            f->raise();
        }
        done = false;
        break;
    default: done = false; break;
    }
    if (!done)
        return;
    markChanged();
    if (SuppressInputEvents)
        return;
    TransferInput();
    redrawIfSet();
}

// Takes the rows from the table into the model, sorts them, writes them to the table and transfers
// them back. The first transfer brings in what the table holds now. Remarks sit in an array of
// their own, so they are put into the rows to move along with their loads.
void Form1::SortLoadsBySpan()
{
    TransferLoadInput();
    std::vector<LoadRow> rows;
    for (int r = 1; r <= m_.LoadCount; ++r) {
        LoadRow row;
        for (int k = 1; k <= 10; ++k)
            row.v[std::size_t(k)] = m_.LoadTable(r, k);
        row.remark = m_.LoadRemarks(2, r);
        rows.push_back(row);
    }
    beams::sortLoadsBySpan(rows);
    writeLoadRows(rows);
    markChanged();
    TransferInput();
}


void Form1::ComKragLasten_Click()
{
    if (!beams::cantileversPresent(m_.LeftCantileverLength, m_.RightCantileverLength))
        return;
    const QStringList legend = beams::cantileverActionLegend();
    // before holds the cantilever loads as they were on opening, and the callback compares with
    // that state each time it runs. Equal loads leave the file unmarked but are drawn all the
    // same.
    auto* f = new beams::Form4(beams::CantileverLoadStore{m_.LeftCantileverLength, m_.RightCantileverLength,
                                                            m_.CantileverLoadCount, m_.CantileverLoadTable,
                                                            m_.LoadRemarks, RemarkTargetCantileverRow, legend,
                                                            ActionTypeCount},
                                this, [this, before = beams::cantileverLoadsOf(m_)] {
                                    // Keys typed in the dialog reach no key preview of
                                    // this window: what "Übernehmen" changed is marked
                                    // here, or a close would drop it unasked.
                                    if (!(beams::cantileverLoadsOf(m_) == before))
                                        markChanged();
                                    Zeichnen1();
                                });
    f->setDeleteOnUnload(true);
    f->show();
    f->raise();
    redrawIfSet();
    markOutOfDate();
    // The other two remark targets are cleared, so that a beam load or load row chosen earlier
    // does not stay selected beside the cantilever row.
    RemarkTargetBeamLoad = Cell(0);
    RemarkTargetLoadRow = Cell(0);
}

// --- remarks ---------------------------------------------------------------

void Form1::Text1_Change()
{
    // Writing the last accepted text back into the box raises textChanged again; this test ends
    // that second call without a new check or a changed mark.
    if (Text1->toPlainText() == LastAcceptedRemarkText)
        return;
    // Receives the split lines, of which just the returned number is used: 8 passes, 9 does not.
    // The acceptance stands before the suppression test in the condition, so it also runs while
    // the controls are filled.
    Array<QString, 1> lines;
    if (beams::acceptRemarkBoxEdit(Text1, common::RemarkLineSplit(Text1, lines) < 9, LastAcceptedRemarkText) &&
        !SuppressInputEvents)
        markChanged();
}

void Form1::Command3_Click()
{
    beams::positionRemarksDialog(*this, m_.RemarkLines, m_.RemarkLineCount)->showModeless(this);
}

// --- keys and resize -------------------------------------------------------

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* active = QApplication::focusWidget();
    // Passing Return on to a table sends a key again while the flag is set; without this test that
    // key would be handled here a second time.
    if (!active || passingEnterToTable_)
        return;
    markChanged();
    // A key in the remark text changes the file but no result, so the results stay current.
    if (within(Text1, active))
        return;
    markOutOfDate();
    // Return stays with these controls: keyAscii is left as it came and the focus is not moved
    // from here.
    bool inBox = within(Textbox2, active) || within(Textbox4, active) || within(Textbox5, active) ||
                 within(Textbox6, active) || within(Textbox7, active) || within(ComboProfile, active) ||
                 within(ComboProfile2, active) || within(ComboLast, active) || within(ComboPsi, active);
    for (auto* b : Textbox1)
        inBox = inBox || within(b, active);
    for (auto* b : Textbox3)
        inBox = inBox || within(b, active);
    if (inBox || keyAscii != platform::vbKeyReturn)
        return;
    // Zero takes the key away from the control. In a table it is then passed on by hand, followed
    // by a tab; elsewhere the focus goes to the next field.
    keyAscii = 0;
    if (within(Tabelle1, active) || within(Tabelle2, active)) {
        beams::enterInTableThenTab(active, passingEnterToTable_);
    } else {
        focusNextField();
    }
}

void Form1::Form_KeyDown(int& keyCode, int)
{
    QWidget* active = QApplication::focusWidget();
    if (!active)
        return;
    // The function keys follow each other in value, so F1 + 4 is F5; F1 + 5 below is F6.
    if (keyCode == platform::vbKeyF1 + 4 && (within(Textbox3[0], active) || within(Textbox3[1], active))) {
        common::showItemRemarkDialog(*this, {m_.LoadRemarks, RemarkTargetBeamLoad, RemarkTargetLoadRow,
                                             RemarkTargetCantileverRow},
                                     common::ItemRemarkVariant{2, true});
        return;
    }
    if (within(Tabelle2, active)) {
        // Any key pressed in the table makes the current row the remark target, so a later remark
        // dialog refers to the row last worked on.
        RemarkTargetLoadRow = Cell(CurrentLoadRow);
        if (keyCode == platform::vbKeyF1 + 5)
            SortLoadsBySpan();
    }
}

void Form1::Form_Resize()
{
    // Resize events can arrive while the window is still being built; until it is loaded and the
    // layout has its form, there are no places to scale.
    if (!isLoaded() || !layout_.form())
        return;
    relayout();
}

// The places the proportional re-layout must not change: the toolbar, the
// tabs and their pages, and the controls that keep their distance to a
// neighbour (all in twips).
void Form1::placeFixedControls()
{
    using platform::setTwipsGeometry;
    using platform::setTwipsPosition;
    using platform::setTwipsSize;
    using platform::twipsHeight;
    using platform::twipsLeft;
    using platform::twipsTop;
    using platform::twipsWidth;
    // Runs after the proportional step of relayout, so the positions read here are the scaled
    // ones, and the order counts where a control is placed by one moved earlier in this method.
    endToolbarShortOfRightEdge(375);
    setTwipsPosition(Check3, 4000, 40);
    beams::placeTabArea(this, HScroll1, SSTab1, {Frame12, Frame5, Frame6, Frame10, Frame11});
    setTwipsPosition(Frame9, 720, 720);
    // The lists keep the widths the window gave them; in a wide window a list
    // reaches under its right neighbour, which lies over it.
    const QWidget* girders = Textbox1[2];
    setTwipsPosition(ComboProfile, twipsLeft(girders) + 960, twipsTop(girders) - 20);
    setTwipsPosition(ComboProfile2, twipsLeft(girders) + 3250, twipsTop(girders) - 20);
    setTwipsPosition(Label8, twipsLeft(girders) + 5400, twipsTop(Label8));
    setTwipsPosition(Textbox1[0], twipsLeft(Textbox1[0]), twipsTop(Option1[2]));
    setTwipsPosition(Textbox1[1], twipsLeft(Textbox1[1]), twipsTop(Option2[2]));
    setTwipsPosition(ComboLast, twipsLeft(Textbox3[1]) + 5400, twipsTop(Textbox3[1]) - 30);
    setTwipsGeometry(Textbox4, twipsLeft(Textbox4), twipsTop(Option2[5]) - 50, twipsWidth(Textbox4), 315);
    // Placed before Command1, Line10 and Line11, which take their height from it. With Label6 at
    // top t, the list goes to t - 40, Line10 to t + 440 and Line11 to t + 420.
    setTwipsPosition(ComboPsi, twipsLeft(Label6) + 2475, twipsTop(Label6) - 40);
    setTwipsGeometry(Command1, twipsLeft(ComboPsi) + 3120, twipsTop(ComboPsi), 300, 300);
    // Each line from where it starts to 120 twips short of its frame's edge.
    const auto rule = [](QFrame* line, double y, const QWidget* frame) {
        // A line starting at 200 in a frame 6000 wide becomes 5680 long. In a frame too narrow for
        // it the length is 0 instead of negative.
        setTwipsGeometry(line, twipsLeft(line), y, std::max(0.0, twipsWidth(frame) - 120 - twipsLeft(line)),
                         platform::kTwipsPerPixel);
    };
    rule(Line10, twipsTop(ComboPsi) + 480, Frame7);
    rule(Line11, twipsTop(ComboPsi) + 460, Frame7);
    rule(Line4[0], twipsTop(Check5) - 75, Frame8);
    rule(Line5, twipsTop(Check5) - 90, Frame8);
    rule(Line4[1], twipsTop(Check6) + 360, Frame8);
    rule(Line6, twipsTop(Check6) + 345, Frame8);
    rule(Line4[2], twipsTop(Check7) + 430, Frame7);
    rule(Line7, twipsTop(Check7) + 420, Frame7);
    setTwipsGeometry(Option4[3], twipsLeft(Option4[3]), twipsTop(Option4[3]), 2895, twipsHeight(Option4[3]));
    setTwipsPosition(Textbox2, 2900, twipsTop(Textbox2));
    setTwipsGeometry(Check4, twipsLeft(Check4), twipsTop(Check4), 650, twipsHeight(Check4));
    // Starts 5 twips before the right end of Check4, whose width has just been fixed at 650.
    setTwipsPosition(Label3, twipsLeft(Check4) + 645, twipsTop(Label3));
}

// Scales the recorded controls, then the unrecorded ones, then sets the fixed places over both,
// and rebuilds the tables last because their columns depend on the final width.
void Form1::relayout()
{
    // A counter and not a flag, so that a nested rebuild does not end the outer one. The scope
    // guard lowers it on every way out, exceptions included; focusMoved runs no handler while it
    // is above 0.
    ++rebuilding_;
    const auto done = qScopeGuard([this] { --rebuilding_; });
    layout_.Resize();
    Drawing->frameResized();
    const double w = platform::twipsWidth(this);
    const double h = platform::twipsHeight(this);
    // In proportion, as the recorded controls around them.
    for (const DesignPlace& p : unrecorded_)
        platform::setTwipsGeometry(p.control, p.left * w / DesignWidth, p.top * h / DesignHeight,
                                   p.width * w / DesignWidth, platform::twipsHeight(p.control));
    placeFixedControls();
    {
        // The tables are built again from the values, in their new width.
        const common::FlagScope suppress(SuppressInputEvents);
        // SuppressInputEvents is set for this block, so handlers raised by the filling do not
        // transfer a half-filled table into the model.
        Tabelle1->Refresh();
        setUpSpansTable(platform::twipsWidth(Tabelle1) - 640);
        fillSpansTable();
        Tabelle2->Refresh();
        setUpLoadTable();
        fillLoadTable();
    }
    // Stands outside the block, so the drawing runs with the suppression already lifted and the
    // tables filled.
    redrawCurrentGraphic();
}

} // namespace steelbeam
