// The window half of the input transfer: the controls of the main window
// into the program-wide values, and the values back into the controls.
#include "programs/rcbeam/app/main_window.h"

#include "programs/rcbeam/analysis/section_values.h"

#include "families/beam/app/input_steps.h"
#include "families/beam/app/load_table_fill.h"
#include "families/beam/app/table_columns.h"
#include "families/beam/app/table_frame.h"
#include "families/beam/graphics/drawing_area.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rcbeam {

using platform::MsgBox;

namespace {

std::int16_t flag(const platform::CheckBox* c) { return c->Value() == 1 ? -1 : 0; }
int checked(std::int16_t f) { return f != 0 ? 1 : 0; }
// A file's yes is -1: any other number shows the box unchecked, and the
// next transfer stores it as 0.
int checkedWhenYes(std::int16_t f) { return f == -1 ? 1 : 0; }

const int kRightOption[5] = {0, 1, 2, 5, 6};

using beams::applyColumn;
using Column = beams::TableColumn;

constexpr double kSectionMin = kSectionBox.min, kSectionMax = kSectionBox.max;
const Column kSpanColumns[5] = {
    {"Feldlänge [m]", 1, 1775, "0.000", 7, true, kSpanLengthBox.min, kSpanLengthBox.max},
    {"Breite b0 [cm]", 1, 1785, "0.0", 7, true, kSectionMin, kSectionMax},
    {"Höhe h0 [cm]", 1, 1795, "0.0", 7, true, kSectionMin, kSectionMax},
    {"Breite bpo [cm]", 1, 1775, "0.0", 7, true, kSectionMin, kSectionMax},
    {"Höhe hpo [cm]", 1, 1775, "0.0", 7, true, kSectionMin, kSectionMax}};
// The widths the re-layout scales with the table (designed at 8895 twips).
const double kSpanRelayoutWidths[5] = {1785, 1790, 1795, 1790, 1775};

// The spans table as designed: the re-layout scales its column widths with it.
constexpr double kSpanTableDesignWidth = 8895;

const auto kLoadColumns = beams::loadTableColumns(13);

} // namespace

void Form1::setUpSpansTable()
{
    Tabelle1->setAutoRow(false);
    Tabelle1->setmaxRow(MaxSpans);
    Tabelle1->setCols(5);
    Tabelle1->setRows(1);
    for (int c = 1; c <= 5; ++c)
        applyColumn(Tabelle1, c, kSpanColumns[c - 1], kSpanColumns[c - 1].width);
    Tabelle1->RemoveRow(Cell(1));
}

void Form1::setUpLoadTable()
{
    beams::setUpLoadTable(Tabelle2, MaxLoadRows, 13, beams::loadKindNames());
}

void Form1::fillSpansTable()
{
    ++rebuilding_;
    const auto done = qScopeGuard([this] { --rebuilding_; });
    SelectedSpanRow = 0;
    Tabelle1->Refresh();
    const int n = m_.SpanCount;
    if (n <= 0)
        return;
    Tabelle1->setRows(n);
    for (int i = 1; i <= n; ++i) {
        // The sections as stored: the section rule runs when the table is
        // edited. A flange never entered (0) shows as the web, as a new
        // file's row does; taken over as 0 it would make a T-section with
        // no flange of a rectangular beam.
        double v[5] = {0, 0, 0, 0, 0};
        for (int k = 1; k <= 4; ++k)
            v[k] = m_.SpanSections.inRange(i, k) ? m_.SpanSections(i, k) : 0.0;
        if (v[3] == 0) {
            v[3] = v[1];
            if (v[4] == 0)
                v[4] = v[2];
        }
        Tabelle1->setValue(Cell(i), Cell(1), Cell(m_.spanLength(i)));
        for (int k = 1; k <= 4; ++k)
            Tabelle1->setValue(Cell(i), Cell(k + 1), Cell(v[k]));
    }
}

void Form1::fillLoadTable()
{
    beams::fillLoadTable(*Tabelle2, rebuilding_, SelectedLoadRow, m_, beams::fiveLoadKinds());
}

void Form1::setEndConditionBoxes(bool fromFile)
{
    // An opened file shows what it holds, 0 at an end without a cantilever;
    // the transfer starts a cantilever chosen later at its defaults.
    const double lengths[2] = {m_.LeftCantileverLength, m_.RightCantileverLength};
    for (int side = 0; side < 2; ++side)
        Textbox1[side]->setValue(fromFile || lengths[side] > 0 ? lengths[side] : 1.0);
    const int boxes[8] = {4, 5, 6, 7, 8, 9, 10, 11};
    const double defaults[8] = {30, 50, 30, 50, 30, 50, 30, 50};
    for (int k = 0; k < 8; ++k) {
        const double v = m_.CantileverSections.inRange(k + 1) ? m_.CantileverSections(k + 1) : 0.0;
        Textbox1[boxes[k]]->setValue(fromFile || v > 0 ? v : defaults[k]);
    }
    // A new position's boxes start at 0, whatever the values still hold.
    Textbox1[13]->setValue(fromFile ? m_.LeftRestraintPercent : 0.0);
    Textbox1[14]->setValue(fromFile ? double(m_.RightRestraintPercent) : 0.0);
    // A code without a button leaves the end's button chosen before; the
    // transfer then takes that one.
    const int left = m_.LeftEndCondition, right = m_.RightEndCondition;
    if (left >= 0 && left <= 4)
        Option1[left]->setValue(true);
    if (right >= 0 && right <= 4)
        Option2[kRightOption[right]]->setValue(true);
    for (int i : {0, 4, 5, 8, 9})
        Textbox1[i]->setInputenabled(left == 2);
    for (int i : {1, 6, 7, 10, 11})
        Textbox1[i]->setInputenabled(right == 2);
    Textbox1[13]->setInputenabled(left == 4);
    Textbox1[14]->setInputenabled(right == 4);
    Command11[0]->setEnabled(left == 3);
    Command11[1]->setEnabled(right == 3);
}

void Form1::setOptionsFromModel()
{
    Check8->setValue(checkedWhenYes(m_.SelfWeightOn));
    Check10->setEnabled(m_.SelfWeightOn == -1);
    Check10->setValue(checkedWhenYes(m_.SelfWeightWebOnly));
    Check9->setValue(checkedWhenYes(m_.NoPsi0));
    Check11->setValue(checkedWhenYes(m_.SnowWindPerSpan));
    Check12->setValue(checkedWhenYes(m_.SnowExceptional23));
    Check13->setValue(checkedWhenYes(m_.CheckFlangeShear));
    Check14->setValue(checkedWhenYes(m_.SnowExceptionalOnly));
    Check15->setValue(checkedWhenYes(m_.PrecastGammaC));
    Textbox1[12]->setValue(m_.DryDensity);
    Textbox1[12]->setInputenabled(m_.ConcreteClass >= 10);
    Textbox3[0]->setValue(m_.BeamLoadG);
    Textbox3[1]->setValue(m_.BeamLoadQ);
    // A code beyond the options or lists keeps the choice shown before.
    if (m_.SectionType == 1 || m_.SectionType == 2)
        Option3[m_.SectionType - 1]->setValue(true);
    if (m_.ConcreteClass >= 1 && m_.ConcreteClass <= ConcreteClassCount)
        ComboBeton->setListIndex(m_.ConcreteClass - 1);
    Textbox1[2]->setValue(m_.AxisDistanceD1);
    Textbox1[3]->setValue(m_.AxisDistanceD2);
    if (m_.BeamLoadQActionType >= 1 && m_.BeamLoadQActionType <= ActionTypeCount)
        ComboLast->setListIndex(m_.BeamLoadQActionType - 1);
    Check1->setValue(checked(m_.MomentRounding));
    Check2->setValue(checked(m_.FaceMoments));
    Check4->setValue(checked(m_.StaggerSpanReinforcement));
    Check5->setValue(m_.FixedStrutAngle ? 1 : 0);
    Textbox4->setValue(m_.FixedStrutAngle ? m_.StrutAngle : 45);
    Textbox4->setInputenabled(m_.FixedStrutAngle);
    Check6->setValue(m_.MinimumReinforcement ? 1 : 0);
    Check7->setValue(1);
    Check7->setEnabled(false);
}

void Form1::fillControls(bool fromFile)
{
    setOptionsFromModel();
    setEndConditionBoxes(fromFile);
    // Only a file fills the remark box: a new position keeps what the box
    // shows, and the transfer takes it as the new position's remark.
    if (fromFile) {
        QStringList lines;
        for (int i = 1; i <= 8; ++i)
            lines << (m_.InputRemarkLines.inRange(i) ? m_.InputRemarkLines(i) : QString());
        Text1->setPlainText(lines.join(QLatin1Char('\n')));
        LastAcceptedRemarkText = Text1->toPlainText();
    }
    fillSpansTable();
    fillLoadTable();
    Com1[1]->setEnabled(false);
    Com2[1]->setEnabled(false);
    updateSpanButtons();
    nameReinforcement(m_);
}

int Form1::RemarkLineSplit(Array<QString, 1>& lines) const
{
    return common::RemarkLineSplit(Text1, lines);
}

void Form1::TransferInput()
{
    // While the controls are being filled they show part old, part new
    // values; a transfer then would mix them into the model.
    if (FillingControls)
        return;
    Array<QString, 1> lines;
    m_.InputRemarkLineCount = std::int16_t(RemarkLineSplit(lines));
    m_.InputRemarkLines.redim(Bounds{1, 9});
    for (int i = 0; m_.InputRemarkLineCount > 0 && i <= lines.ubound() && i < 9; ++i)
        m_.InputRemarkLines(i + 1) = lines(i);
    TransferSystemInput();
    TransferLoadInput();
}

void Form1::TransferSystemInput()
{
    // The design commands read the system here themselves; one processed by
    // a span entry that the fill ends would take the emptied spans table and
    // the fill would then show no spans.
    if (FillingControls)
        return;
    m_.MomentRounding = m_.FaceMoments = 0;
    m_.AlwaysOneWhole = 1;
    m_.AlwaysOneNumber = 1;
    m_.ConcreteClass = std::int16_t(ComboBeton->ListIndex() + 1);
    m_.SectionType = Option3[1]->Value() ? 2 : 1;
    m_.NoPsi0 = flag(Check9);
    m_.AxisDistanceD1 = Textbox1[2]->value();
    m_.AxisDistanceD2 = Textbox1[3]->value();
    Textbox1[12]->setInputenabled(m_.ConcreteClass >= 10);
    m_.DryDensity = Textbox1[12]->value();
    if (Check1->Value() == 1) {
        m_.MomentRounding = -1;
        m_.FaceMoments = 0;
    }
    if (Check2->Value() == 1) {
        m_.FaceMoments = -1;
        m_.MomentRounding = 0;
    }
    m_.StaggerSpanReinforcement = flag(Check4);
    m_.FixedStrutAngle = Check5->Value() == 1;
    if (m_.FixedStrutAngle)
        m_.StrutAngle = Textbox4->value();
    m_.MinimumReinforcement = Check6->Value() == 1;
    m_.CheckFlangeShear = flag(Check13);
    m_.PrecastGammaC = flag(Check15);

    const int n = Tabelle1->Rowcount();
    m_.SpanCount = std::int16_t(n);
    if (n > 0) {
        m_.SpanData.redim(Bounds{1, n + 5}, Bounds{0, 2});
        m_.SpanSections.redim(Bounds{1, n}, Bounds{1, 4});
        for (int i = 1; i <= n; ++i) {
            m_.SpanData(i, 0) = i;
            m_.SpanData(i, 1) = Tabelle1->Value(Cell(i), Cell(1)).num();
            m_.SpanData(i, 2) = 1; // the section values below set the ratio
            for (int k = 1; k <= 4; ++k)
                m_.SpanSections(i, k) = Tabelle1->Value(Cell(i), Cell(k + 1)).num();
        }
    }
    const bool hadLeft = m_.LeftCantileverLength != 0, hadRight = m_.RightCantileverLength != 0;
    m_.LeftCantileverLength = m_.RightCantileverLength = 0;
    m_.CantileverSections.redim(Bounds{1, 8});
    const double defaults[5] = {1.0, 30, 50, 30, 50};
    auto cantilever = [&](const int (&boxes)[5], const int (&places)[4], double& length) {
        for (int k = 0; k < 5; ++k)
            if (Textbox1[boxes[k]]->value() == 0)
                Textbox1[boxes[k]]->setValue(defaults[k]);
        length = Textbox1[boxes[0]]->value();
        for (int k = 0; k < 4; ++k)
            m_.CantileverSections(places[k]) = Textbox1[boxes[k + 1]]->value();
    };
    if (Option1[2]->Value())
        cantilever({0, 4, 5, 8, 9}, {1, 2, 5, 6}, m_.LeftCantileverLength);
    if (Option2[2]->Value())
        cantilever({1, 6, 7, 10, 11}, {3, 4, 7, 8}, m_.RightCantileverLength);

    for (int i = 0; i <= 4; ++i)
        if (Option1[i]->Value())
            m_.LeftEndCondition = std::int16_t(i);
    Command11[0]->setEnabled(m_.LeftEndCondition == 3);
    // The support width follows the column of arrangements 1 to 3; any other
    // code leaves the width as it stands.
    const auto columnWidth = [](double arrangement, double& width, double lower, double upper) {
        if (arrangement == 1 || arrangement == 3)
            width = lower;
        else if (arrangement == 2)
            width = upper;
    };
    if (m_.LeftEndCondition == 3 && m_.SupportWidths.inRange(1))
        columnWidth(m_.LeftColumnArrangement, m_.SupportWidths(1), m_.LeftLowerColumnDepth, m_.LeftUpperColumnDepth);
    Textbox1[13]->setInputenabled(m_.LeftEndCondition == 4);
    if (m_.LeftEndCondition == 4)
        m_.LeftRestraintPercent = Textbox1[13]->value();
    for (int i = 0; i <= 4; ++i)
        if (Option2[kRightOption[i]]->Value())
            m_.RightEndCondition = std::int16_t(i);
    Command11[1]->setEnabled(m_.RightEndCondition == 3);
    if (m_.RightEndCondition == 3 && m_.SupportWidths.inRange(n + 1))
        columnWidth(m_.RightColumnArrangement, m_.SupportWidths(n + 1), m_.RightLowerColumnDepth,
                    m_.RightUpperColumnDepth);
    Textbox1[14]->setInputenabled(m_.RightEndCondition == 4);
    if (m_.RightEndCondition == 4)
        m_.RightRestraintPercent = std::int16_t(std::nearbyint(Textbox1[14]->value()));
    for (int i : {0, 4, 5, 8, 9})
        Textbox1[i]->setInputenabled(m_.LeftEndCondition == 2);
    for (int i : {1, 6, 7, 10, 11})
        Textbox1[i]->setInputenabled(m_.RightEndCondition == 2);
    if (m_.LeftEndCondition != 2)
        m_.LeftCantileverLength = 0;
    if (m_.RightEndCondition != 2)
        m_.RightCantileverLength = 0;
    if (hadLeft != hadRight && m_.LeftCantileverLength != 0 && m_.RightCantileverLength != 0)
        movedCantileverLoads_ += keepVariableLoadsOnCantilever(m_, hadLeft ? 1 : 2);
    m_.HasTSection = hasTSection(m_);
    computeSectionValues(m_);
}

void Form1::TransferLoadInput()
{
    m_.BeamLoadG = Textbox3[0]->value();
    m_.BeamLoadQ = Textbox3[1]->value();
    m_.BeamLoadQActionType = std::int16_t(ComboLast->ListIndex() + 1);
    m_.SelfWeightOn = flag(Check8);
    m_.SelfWeightWebOnly = flag(Check10);
    m_.SnowWindPerSpan = flag(Check11);
    m_.SnowExceptional23 = flag(Check12);
    m_.SnowExceptionalOnly = flag(Check14);

    const int rows = Tabelle2->Rowcount();
    m_.LoadCount = std::int16_t(rows);
    int adjusted = 0;
    if (rows > 0) {
        m_.LoadTable.redim(Bounds{1, rows}, Bounds{1, 10});
        for (int r = 1; r <= rows; ++r) {
            LoadRow row = loadRow(r);
            const double span = row.span();
            clampSpan(row, m_.SpanCount);
            if (row.span() != span)
                Tabelle2->setValue(Cell(r), Cell(1), Cell(row.span()));
            const double x = row.x(), c = row.length();
            adjusted += fitToSpan(row, m_.spanLength(beams::spanIndex(row.span())));
            if (row.x() != x)
                Tabelle2->setValue(Cell(r), Cell(7), Cell(row.x()));
            if (row.length() != c)
                Tabelle2->setValue(Cell(r), Cell(8), Cell(row.length()));
            for (int k = 1; k <= 10; ++k)
                m_.LoadTable(r, k) = row.v[k];
            if (m_.LoadRemarks.inRange(2, r))
                m_.LoadRemarks(2, r) = row.remark;
        }
    }
    // Rows the system transfer moved to another cantilever are adjusted
    // loads too, told with the fitting's own.
    adjusted += fitCantileverLoads(m_) + std::exchange(movedCantileverLoads_, 0);
    if (adjusted > 0)
        MsgBox(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    m_.HasSnowLoads = hasSnowLoads(m_);
}

LoadRow Form1::loadRow(int r)
{
    return beams::readTableLoadRow(*Tabelle2, r);
}

std::vector<LoadRow> Form1::loadRows()
{
    return beams::readTableLoadRows(*Tabelle2);
}

void Form1::writeLoadRow(int r, const LoadRow& row)
{
    beams::writeTableLoadRow(*Tabelle2, r, row, beams::fiveLoadKinds());
}

void Form1::writeLoadRows(const std::vector<LoadRow>& rows)
{
    beams::writeTableLoadRows(*Tabelle2, rebuilding_, SelectedLoadRow, rows, beams::fiveLoadKinds());
}

void Form1::relayout()
{
    ++rebuilding_;
    const auto done = qScopeGuard([this] { --rebuilding_; });
    // An entry still in a cell editor reaches the values before the tables
    // are built again from them.
    takePendingTableEdit();
    layout_.Resize();
    beams::placeTabArea(this, HScroll1, SSTab1, {Frame12, Frame5, Frame6, Frame10});
    platform::setTwipsGeometry(Frame9, 720, 720, platform::twipsWidth(Frame9), platform::twipsHeight(Frame9));
    // Controls whose proportional place would be wrong get their fixed one.
    const auto left = [](QWidget* w, double l) { platform::setTwipsPosition(w, l, platform::twipsTop(w)); };
    const auto rightEnd = [](QWidget* w) { return platform::twipsLeft(w) + platform::twipsWidth(w); };
    // A value box ends where its three parts end, not where the re-layout
    // stretched it.
    const auto boxEnd = [](platform::ValueBox2* b) { return platform::twipsLeft(b) + b->partsWidth(); };
    left(Label4, 870);
    for (QWidget* c : {static_cast<QWidget*>(Check11), static_cast<QWidget*>(Check12), static_cast<QWidget*>(Check14)})
        left(c, boxEnd(Textbox3[0]) + 290);
    endToolbarShortOfRightEdge(375);
    for (int i = 8; i <= 11; ++i)
        left(Textbox1[i], 1570);
    platform::setTwipsGeometry(Command1, 3840, platform::twipsTop(Check4), 300, 300);
    platform::setTwipsGeometry(Command3, 3000, platform::twipsTop(Command3), 270, 270);
    platform::setTwipsPosition(ComboLast, boxEnd(Textbox3[1]) + 240, platform::twipsTop(Textbox3[1]) - 60);
    left(Label5, rightEnd(ComboLast) + 50);
    left(Command14, rightEnd(Check12) + 50);
    left(Command10, rightEnd(Check14) + 50);
    platform::setTwipsGeometry(Check9, 480, platform::twipsTop(Check9), 240, platform::twipsHeight(Check9));
    left(Label2, 720);
    left(Label3, 915);
    placeRedrawCheck();

    for (QWidget* t : {static_cast<QWidget*>(Tabelle1), static_cast<QWidget*>(Tabelle2)})
        if (auto* holder = qobject_cast<beams::TableFrame*>(t->parentWidget()))
            holder->fit();
    const bool filling = FillingControls;
    FillingControls = true;
    Tabelle1->Refresh();
    Tabelle1->setCols(5);
    Tabelle1->setRows(1);
    const double scale = platform::twipsWidth(Tabelle1) / kSpanTableDesignWidth;
    for (int c = 1; c <= 5; ++c)
        applyColumn(Tabelle1, c, kSpanColumns[c - 1], kSpanRelayoutWidths[c - 1] * scale);
    Tabelle1->RemoveRow(Cell(1));
    fillSpansTable();
    Tabelle2->Refresh();
    Tabelle2->setAutoRow(true);
    Tabelle2->setmaxRow(MaxLoadRows);
    Tabelle2->setCols(11);
    for (int c = 1; c <= 11; ++c)
        applyColumn(Tabelle2, c, kLoadColumns[c - 1], kLoadColumns[c - 1].width);
    fillLoadTable();
    FillingControls = filling;
    updateSpanButtons();
    drawingArea->frameResized();
    drawingArea->RedrawCurrentGraphic();
}

} // namespace rcbeam
