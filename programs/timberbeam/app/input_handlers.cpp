// The input handlers of the main window. Every change of a stored value
// marks the file changed; what else a handler does follows its row of the
// event table (results out of date, transfer, redraw).
#include "programs/timberbeam/app/main_window.h"

#include "families/beam/app/dialog_parts.h"
#include "families/beam/app/input_steps.h"

#include "programs/timberbeam/app/settings_dialogs.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"
#include "families/beam/app/print_picture_dialogs.h"

#include "common/core/flag_scope.h"
#include "common/ui/guarded.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>

#include <cmath>
#include <vector>

namespace timberbeam {

using platform::MsgBox;

namespace {

using beams::guard;
using beams::within;

void info(const QString& text)
{
    MsgBox(text, platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
}

} // namespace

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
    auto on = [this](auto* sender, auto signal, std::function<void()> f) {
        connect(sender, signal, this, [f] { guard(f); });
    };

    // End conditions, fire duration and altitude: changed, transfer, redraw.
    auto optionClick = [this] {
        markChanged();
        if (!FillingControls) {
            TransferInput();
            redrawIfSet();
        }
        markOutOfDate();
    };
    for (auto* o : Option1)
        on(o, &platform::OptionButton::Click, optionClick);
    for (auto* o : Option2)
        on(o, &platform::OptionButton::Click, optionClick);
    for (auto* o : Option3)
        on(o, &platform::OptionButton::Click, optionClick);
    for (auto* o : Option4)
        on(o, &platform::OptionButton::Click, optionClick);

    // Check boxes: each one is a stored value.
    auto checkBox = [this, on](platform::CheckBox* box, bool redraw, std::function<void()> before,
                               std::function<void()> after) {
        on(box, &platform::CheckBox::Click, [=, this] {
            if (before)
                before();
            markChanged();
            if (!FillingControls)
                TransferInput();
            markOutOfDate();
            if (redraw)
                redrawIfSet();
            if (after)
                after();
        });
    };
    checkBox(Check1, true, {}, [this] {
        const bool on = Check1->Value() == 1;
        for (auto* o : Option3)
            o->setEnabled(on);
        Check2->setEnabled(on);
    });
    checkBox(Check2, false, {}, {});
    checkBox(Check4, true, {}, {});
    checkBox(Check9, true, {}, {});
    checkBox(Check12, true, [this] {
        if (Check12->Value() == 1)
            Check5->setValue(0);
    }, {});
    checkBox(Check5, true, [this] {
        if (Check5->Value() == 1)
            Check12->setValue(0);
    }, {});
    checkBox(Check8, true, {}, [this] { Textbox3[2]->setInputenabled(Check8->Value() == 1); });
    on(Check3, &platform::CheckBox::Click, [this] {
        markChanged();
        m_.RedrawAlways = Check3->Value() == 1;
        if (m_.RedrawAlways && !FillingControls)
            Zeichnen1();
    });
    on(SSTab1, &platform::TabPages::Click, [this] {
        if (!FillingControls)
            TransferInput();
        redrawIfSet();
        markOutOfDate();
    });
    on(MaterialBox, &platform::ComboBox::Click, [this] { MaterialBox_Click(); });
    on(ComboMat, &platform::ComboBox::Click, [this] { ComboMat_Click(); });
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        on(TextBox2[std::size_t(i)], &platform::ValueBoxBase::lostFocus, [this] {
            m_.DesignCurrent = false;
            TransferInput();
        });
    for (int i = 0; i < 3; ++i) {
        on(Textbox1[i], &platform::ValueBoxBase::gotFocus, [this, i] { Textbox1_GotFocus(i); });
        on(Textbox1[i], &platform::ValueBoxBase::lostFocus, [this, i] { Textbox1_LostFocus(i); });
    }
    for (int i = 0; i < 11; ++i) {
        on(Textbox3[std::size_t(i)], &platform::ValueBoxBase::gotFocus, [this, i] { Textbox3_GotFocus(i); });
        on(Textbox3[std::size_t(i)], &platform::ValueBoxBase::lostFocus, [this, i] { Textbox3_LostFocus(i); });
    }
    for (auto* b : Textbox5) {
        on(b, &platform::ValueBoxBase::gotFocus, [this] { Textbox5_GotFocus(); });
        on(b, &platform::ValueBoxBase::lostFocus, [this] { Textbox5_LostFocus(); });
    }
    // A paste from the menu, a drop or a middle click presses no key the
    // preview would see, so the edit itself marks the data changed.
    std::vector<platform::ValueBox2*> valueBoxes(TextBox2.begin(), TextBox2.end());
    valueBoxes.insert(valueBoxes.end(), Textbox1.begin(), Textbox1.end());
    valueBoxes.insert(valueBoxes.end(), Textbox3.begin(), Textbox3.end());
    valueBoxes.insert(valueBoxes.end(), Textbox5.begin(), Textbox5.end());
    for (platform::ValueBox2* box : valueBoxes)
        if (box)
            connect(box->field(), &QLineEdit::textEdited, this, [this] { markChanged(); });
    // The unit weight's leave compares no snapshot, so only a key marked its
    // change: one that came without a key would leave the forces of the old
    // self weight current.
    connect(Textbox3[2]->field(), &QLineEdit::textEdited, this, [this] { markOutOfDate(); });

    // Buttons of the input area.
    on(Command1, &QPushButton::clicked, [this] {
        showDialog(new Form2(m_, this, [this] {
            markChanged();
            Ruecksetzen();
        }));
        markOutOfDate();
        Zeichnen1();
        markChanged();
    });
    on(ComKLED, &QPushButton::clicked, [this] {
        showDialog(new Form9(m_, this, [this] {
            markChanged();
            Ruecksetzen();
            TransferSystemInput();
        }));
        markChanged();
    });
    on(ComBemOpt, &QPushButton::clicked, [this] {
        showDialog(new Form12(m_, this, [this] {
            markChanged();
            Ruecksetzen();
        }));
        markChanged();
    });
    on(ComProfile, &QPushButton::clicked, [this] { ComProfile_Click(); });
    on(ComKragLasten, &QPushButton::clicked, [this] { ComKragLasten_Click(); });
    on(ComLastart, &QPushButton::clicked, [this] {
        platform::doEvents();
        TransferInput();
        auto* f = new beams::Form7(this);
        f->setDeleteOnUnload(true);
        lastDialog = f;
        dialogs_.emplace_back(f);
        f->show();
        f->raise();
    });
    on(ComGrafik, &QPushButton::clicked, [this] {
        auto* f = new beams::Form12(beams::PrintPictureStore{m_.PrintPicturePath, m_.PrintPictureWidth,
                                                               m_.PrintPictureHeight, [this] { markOutOfDate(); }},
                                     this);
        f->setDeleteOnUnload(true);
        connect(f, &platform::Form::unloadedForm, this, [this, f] {
            if (f->pictureChanged())
                markChanged();
        });
        lastDialog = f;
        dialogs_.emplace_back(f);
        f->show();
        f->raise();
    });
    on(Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // Text1_Change marks the file changed when there was text to clear.
    on(ComTextWeg, &QPushButton::clicked, [this] { Text1->clear(); });
    on(ComInfo3, &QPushButton::clicked,
       [] { info(QStringLiteral("Die Werte für die Festigkeiten sind charakteristische Werte!")); });
    on(ComInfo4, &QPushButton::clicked,
       [] { info(QStringLiteral("Gamma,M wird bei außergewöhnlichen LFK automatisch auf 1,00 gesetzt!")); });
    on(ComInfo5, &QPushButton::clicked, [] {
        info(QStringLiteral("Für den Schwingungsnachweis werden nur ständige Lasten und Nutzlasten angesetzt,") +
             QChar(10) +
             QStringLiteral("kein Schnee/Wind! Der Nachweis wird für die Felder geführt, nicht für Kragarme!") +
             QChar(10) + QStringLiteral("Der Nachweis wird nur für die Durchbiegung in z-Richtung geführt!"));
    });
    on(Command14, &QPushButton::clicked, [] {
        MsgBox(QStringLiteral("Die Schneelasten werden zusätzlich in einer außergewöhnlichen LFK 2,3-fach angesetzt. Lasten "
                              "immer 1,00-fach eingeben!"),
               platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis zu außergew. Schneelasten"));
    });
    on(ComStartCalc, &QPushButton::clicked, [this] { ComStartCalc_Click(); });
    on(Text1, &QTextEdit::textChanged, [this] { Text1_Change(); });
}

void Form1::showDialog(platform::Form* f)
{
    f->setDeleteOnUnload(true);
    lastDialog = f;
    std::erase_if(dialogs_, [](const QPointer<QWidget>& d) { return d.isNull(); });
    dialogs_.emplace_back(f);
    f->show();
    f->raise();
}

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
    if (loads == TableFocusMove::Left)
        Tabelle2_LostFocus();
    else if (loads == TableFocusMove::Entered)
        Tabelle2_GotFocus();
}

// --- spans table -----------------------------------------------------------

void Form1::Tabelle1_ClickRow()
{
    SelectedSpanRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
    Com1[3]->setEnabled(Tabelle1->Rowcount() < MaxSpans);
}

void Form1::Tabelle1_LostFocus()
{
    Com1[0]->setEnabled(Tabelle1->Rowcount() < MaxSpans);
}

// --- span hooks: the supports go with the spans --------------------------------

void Form1::spanAdded(int rows)
{
    // The new end support is a new one.
    if (rows + 2 <= SupportSlots) {
        m_.SupportWidths(rows + 2) = NewSupportWidth;
        m_.SupportKc90(rows + 2) = NewSupportKc90;
    }
}

void Form1::spanInserted(int at)
{
    insertSpanSupports(m_, at);
}

void Form1::spanRemoved(int removed, int rows)
{
    removeSpanSupports(m_, removed, rows);
}


// --- boxes -----------------------------------------------------------------

void Form1::Textbox1_GotFocus(int)
{
    FieldSnapshot[1] = Textbox1[0]->value();
    FieldSnapshot[2] = Textbox1[1]->value();
}

void Form1::Textbox1_LostFocus(int index)
{
    if (!FillingControls) {
        TransferInput();
        if (m_.RedrawAlways && index <= 1 &&
            (FieldSnapshot[1] != Textbox1[0]->value() || FieldSnapshot[2] != Textbox1[1]->value())) {
            Zeichnen1();
            markOutOfDate();
        }
    }
    if (index == 2) {
        Zeichnen1();
        m_.DesignCurrent = false;
    }
}

namespace {
// Textbox3 index of the beam-wide load boxes in snapshot order (entries 7..16).
constexpr int kSnapshotBoxes[10] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
} // namespace

void Form1::Textbox3_GotFocus(int index)
{
    for (int k = 0; k < 10; ++k)
        FieldSnapshot[std::size_t(7 + k)] = Textbox3[std::size_t(kSnapshotBoxes[k])]->value();
    if (index != 2)
        RemarkTarget = Cell(index == 0 ? 1 : index == 1 ? 2 : index);
}

void Form1::Textbox3_LostFocus(int)
{
    if (FillingControls)
        return;
    int changes = 0;
    for (int k = 0; k < 10; ++k)
        if (Textbox3[std::size_t(kSnapshotBoxes[k])]->value() != FieldSnapshot[std::size_t(7 + k)])
            ++changes;
    if (changes > 0)
        TransferInput();
    redrawIfSet();
}

void Form1::Textbox5_GotFocus()
{
    FieldSnapshot[6] = Textbox5[0]->value();
    FieldSnapshot[7] = Textbox5[1]->value();
}

void Form1::Textbox5_LostFocus()
{
    if (FillingControls)
        return;
    // The drawing labels the section with its size: it follows at once.
    if (Textbox5[0]->value() != FieldSnapshot[6] || Textbox5[1]->value() != FieldSnapshot[7]) {
        TransferInput();
        redrawIfSet();
    }
}

// --- load table ------------------------------------------------------------

void Form1::Tabelle2_GotFocus()
{
    RemarkTarget = Cell(0);
    RemarkLoadRow = Cell(0);
    SelectedLoadRow = 1;
    beams::startLoadSnapshot(*Tabelle2, LoadTableSnapshot);
}

void Form1::Tabelle2_OnStartEditing()
{
    beams::startLoadSnapshot(*Tabelle2, LoadTableSnapshot);
    Frame9->show();
    Frame9->raise();
}

void Form1::applyRowRulesToTable()
{
    const std::vector<LoadRow> before = loadRows();
    std::vector<LoadRow> rows = before;
    applyRowRules(rows, m_);
    bool changed = false;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 1; k <= 10; ++k)
            if (rows[r].v[k] != before[r].v[k]) {
                Tabelle2->setValue(Cell(int(r) + 1), Cell(int(k)),
                                   k == 2 ? Cell::int16(std::int16_t(rows[r].v[k])) : Cell(rows[r].v[k]));
                changed = true;
            }
    if (changed)
        markChanged();
    Com2[0]->setEnabled(Tabelle2->Rowcount() < MaxLoadRows);
}

void Form1::Tabelle2_OnEndEditing()
{
    const int rows = std::min(Tabelle2->Rowcount(), MaxLoadRows);
    beams::clampLoadSpans(*Tabelle2, rows, m_.SpanCount);
    Frame9->hide();
    if (beams::takeLoadSnapshot(*Tabelle2, rows, LoadTableSnapshot) == 0)
        return;
    markOutOfDate();
    markChanged();
    applyRowRulesToTable();
    if (FillingControls)
        return;
    TransferInput();
    redrawIfSet();
}

void Form1::Tabelle2_ClickRow()
{
    SelectedLoadRow = Tabelle2->SelRow();
    Com2[1]->setEnabled(true);
}

void Form1::Tabelle2_LostFocus()
{
    applyRowRulesToTable();
}

void Form1::loadRowsChanged()
{
    markChanged();
    if (FillingControls)
        return;
    TransferInput();
    redrawIfSet();
}

void Form1::openLoadCopy()
{
    TransferInput();
    auto copy = [this](int from, int to) {
        TransferLoadInput();
        std::vector<LoadRow> rows = modelLoadRows(m_);
        copySpanLoads(rows, from, to, m_);
        writeLoadRows(rows);
        markOutOfDate();
        markChanged();
        TransferInput();
    };
    showDialog(new beams::Form444([this] { return int(m_.SpanCount); }, copy, this, [this] { Zeichnen1(); }, true));
}

void Form1::SortLoadsBySpan()
{
    TransferLoadInput();
    std::vector<LoadRow> rows = modelLoadRows(m_);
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
    beams::CantileverLoadStore store{m_.LeftCantileverLength, m_.RightCantileverLength, m_.CantileverLoadCount,
                                      m_.CantileverLoadTable, m_.LoadRemarks, CantileverRemarkRow, legend,
                                      ActionTypeCount};
    store.kindNames = loadKindNames();
    store.rowRule = [](LoadRow& r, double L) { applyCantileverRowRule(r, L); };
    store.kindReading = loadKinds();
    store.addEnabledByRowsAtOpen = true;
    store.caption = QStringLiteral(" Kragarmlasten");
    store.narrowForm = true;
    store.removalsEmptyRemarks = true;
    showDialog(new beams::Form4(std::move(store), this, [this, before = beams::cantileverLoadsOf(m_)] {
        // Edits in the dialog reach no key preview of this window: what
        // "Übernehmen" changed is marked here, or a close would drop it.
        // The calculation's "no load" gate counts the changed loads until the
        // next transfer: with the last load removed it would otherwise design
        // from the results of the removed loads. Fitting the rows, taking the
        // table's remarks and the drawing's gate wait for that transfer; the
        // result lines stay, as after the window's other dialogs.
        if (!(beams::cantileverLoadsOf(m_) == before)) {
            markChanged();
            CantileverLoadsChangedSinceTransfer = true;
        }
        Zeichnen1();
    }));
    redrawIfSet();
    markOutOfDate();
    RemarkTarget = Cell(0);
    RemarkLoadRow = Cell(0);
}

void Form1::ComProfile_Click()
{
    Ruecksetzen();
    TransferInput();
    common::TimberMaterialDialogOptions o;
    o.width = 11430;
    o.height = 7245;
    // Its resize does nothing: of the window's dialogs only this one is not
    // kept above the other windows.
    o.topmost = false;
    // The dialog edits the list in memory; that list is refilled even when
    // the file could not be written, so the edits are not lost. The refilled
    // list selects its first entry, which runs the choice of a user material.
    o.returned = [this] {
        fillUserMaterialList();
        ComboMat->setListIndex(0);
        markChanged();
        TransferInput();
    };
    lastDialog = common::showTimberMaterialDialog(this, m_.UserMaterials, o);
    dialogs_.emplace_back(lastDialog);
    TransferInput();
    markChanged();
}

// --- remarks ---------------------------------------------------------------

void Form1::Text1_Change()
{
    if (Text1->toPlainText() == LastAcceptedRemarkText)
        return;
    Array<QString, 1> lines;
    if (beams::acceptRemarkBoxEdit(Text1, common::RemarkLineSplit(Text1, lines) <= RemarkBoxLineCount,
                                   LastAcceptedRemarkText) &&
        !FillingControls)
        markChanged();
}

void Form1::Command2_Click()
{
    auto* dlg = beams::positionRemarksDialog(*this, m_.AdditionalRemarkLines, m_.AdditionalRemarkLineCount);
    lastDialog = dlg;
    dialogs_.emplace_back(dlg);
    dlg->showModeless(this);
}

// --- keys and resize -------------------------------------------------------

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* active = QApplication::focusWidget();
    if (!active)
        return;
    markChanged();
    if (within(Text1, active))
        return;
    markOutOfDate();
    const bool list = within(MaterialBox, active) || within(ComboMat, active) || within(Tabelle1, active) ||
                      within(Tabelle2, active);
    if (!list && keyAscii == platform::vbKeyReturn) {
        keyAscii = 0;
        focusNextField();
    }
}

void Form1::Form_KeyDown(int& keyCode, int)
{
    QWidget* active = QApplication::focusWidget();
    if (!active)
        return;
    if (keyCode == platform::vbKeyF1 + 4) {
        for (int i = 0; i <= 10; ++i)
            if (i != 2 && within(Textbox3[std::size_t(i)], active)) {
                common::showItemRemarkDialog(*this, {m_.LoadRemarks, RemarkTarget, RemarkLoadRow, CantileverRemarkRow},
                                             common::ItemRemarkVariant{10, false});
                return;
            }
    }
    if (within(Tabelle2, active)) {
        RemarkLoadRow = Cell(SelectedLoadRow);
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
    if (!isLoaded() || !layout_.form())
        return;
    relayout();
}

void Form1::relayout()
{
    // An edit not yet ended reaches the model before the tables are rebuilt.
    takePendingTableEdit();
    // A remark typed into a load row changes nothing to compute and waits
    // for the next transfer; the rebuild keeps it in its cell.
    QStringList typedRemarks;
    for (int r = 1; r <= std::min<int>(Tabelle2->Rowcount(), m_.LoadCount); ++r)
        typedRemarks << Tabelle2->Value(Cell(r), Cell(11)).str();
    ++rebuilding_;
    const auto done = qScopeGuard([this] { --rebuilding_; });
    layout_.Resize();
    Drawing->frameResized();
    endToolbarShortOfRightEdge(375);
    placeRedrawCheck();
    beams::placeTabArea(this, HScroll1, SSTab1, {Frame12, Frame5, Frame6, Frame10});
    platform::setTwipsGeometry(Frame9, 720, 720, platform::twipsWidth(Frame9), platform::twipsHeight(Frame9));
    using platform::twipsHeight;
    using platform::twipsLeft;
    using platform::twipsTop;
    using platform::twipsWidth;
    // The self-weight frame at the foot of the load page.
    platform::setTwipsPosition(Frame13, 120, twipsHeight(Frame1) - twipsHeight(Frame13) + 240);
    // The material boxes and their information buttons.
    platform::setTwipsPosition(MaterialBox, twipsLeft(TextBox2[5]), twipsTop(MaterialBox));
    platform::setTwipsGeometry(ComInfo3, twipsLeft(MaterialBox) + twipsWidth(MaterialBox) - 255, twipsTop(TextBox2[1]),
                               255, 255);
    platform::setTwipsGeometry(ComInfo4, twipsLeft(TextBox2[4]) + 1800, twipsTop(TextBox2[4]), 255, 255);
    platform::setTwipsGeometry(ComInfo5, twipsLeft(ComInfo5), twipsTop(ComInfo5), 255, 255);
    platform::setTwipsPosition(TextBox2[4], twipsLeft(TextBox2[7]) + 795, twipsTop(TextBox2[4]));
    platform::setTwipsPosition(Label4, twipsLeft(TextBox2[4]) - 435, twipsTop(Label4));
    platform::setTwipsPosition(Label5, twipsLeft(Label4) + 120, twipsTop(Label4) + 240);
    // The load page's buttons and self weight.
    platform::setTwipsGeometry(ComKLED, twipsLeft(ComKLED), twipsTop(ComKLED), twipsWidth(ComKLED), 320);
    platform::setTwipsGeometry(Check8, 120, 240, 2295, twipsHeight(Check8));
    platform::setTwipsPosition(Textbox3[2], 120, 600);
    // The labels of the load category and duration stay above "KLED...".
    platform::setTwipsPosition(Label6[0], twipsLeft(ComKLED), twipsTop(ComKLED) - 555);
    platform::setTwipsPosition(Label6[1], twipsLeft(ComKLED), twipsTop(ComKLED) - 315);
    platform::setTwipsPosition(Textbox1[0], platform::twipsLeft(Textbox1[0]), platform::twipsTop(Option1[2]));
    platform::setTwipsPosition(Textbox1[1], platform::twipsLeft(Textbox1[1]), platform::twipsTop(Option2[2]));
    {
        // The tables are built again from the values, in their new width.
        const common::FlagScope filling(FillingControls);
        Tabelle1->Refresh();
        setUpSpansTable(platform::twipsWidth(Tabelle1) - 640);
        fillSpansTable();
        Tabelle2->Refresh();
        setUpLoadTable();
        fillLoadTable();
        for (int r = 1; r <= std::min<int>(Tabelle2->Rowcount(), int(typedRemarks.size())); ++r)
            Tabelle2->setValue(Cell(r), Cell(11), Cell(typedRemarks[r - 1]));
    }
    redrawCurrentGraphic();
}

} // namespace timberbeam
