// The dialogs behind the main window's input buttons.
#include "ui_test_support.h"

#include <optional>

#include "programs/timberbeam/graphics/system_drawing.h"
#include "programs/timberbeam/app/settings_dialogs.h"

#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"

#include "common/core/user_materials.h"
#include "platform/core/context.h"
#include "common/testing/user_material_texts.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"
#include "platform/testing/file_access.h"

#include <optional>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>
#include <functional>

using namespace timberbeam;
using namespace timberbeam::test;

namespace {

// The remarks dialog keeps every line of its text: more than 200 go into
// the position as they are, without a notice.
TEST_F(MainWindowTest, TheRemarksDialogKeepsEveryLine)
{
    form->Command2_Click();
    auto* d = openWindow<common::PositionRemarksDialog>();
    ASSERT_NE(d, nullptr);
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    d->Text1->setPlainText(lines.join(QLatin1Char('\n')));
    d->ComBem->click();
    settle();
    ASSERT_EQ(model.AdditionalRemarkLineCount, 250);
    EXPECT_EQ(model.AdditionalRemarkLines(201), QStringLiteral("Zeile 201"));
    EXPECT_EQ(model.AdditionalRemarkLines(250), QStringLiteral("Zeile 250"));
}

// The additional remarks are part of the file: taking changed lines over
// marks the position changed, a visit that changes nothing leaves it saved.
TEST_F(MainWindowTest, TheRemarksDialogMarksOnlyAChange)
{
    expectRemarksDialogMarksOnlyAChange([this] { form->Command2_Click(); }, model.DataSaved);
}

// --- cantilever loads -------------------------------------------------------

class CantileverLoads : public MainWindowTest {
protected:
    beams::Form4* open(double left, double right)
    {
        if (left > 0) {
            form->Textbox1[0]->setValue(left);
            form->Option1[2]->setValue(true);
        }
        if (right > 0) {
            form->Textbox1[1]->setValue(right);
            form->Option2[2]->setValue(true);
        }
        EXPECT_EQ(model.LeftCantileverLength, left);
        EXPECT_EQ(model.RightCantileverLength, right);
        form->ComKragLasten_Click();
        return dynamic_cast<beams::Form4*>(form->lastDialog.data());
    }
    void setRow(beams::Form4* d, int r, const std::array<double, 10>& v)
    {
        beams::LoadRow x;
        for (int c = 1; c <= 10; ++c)
            x.v[std::size_t(c)] = v[std::size_t(c - 1)];
        d->writeRow(r, x);
    }
};

TEST_F(CantileverLoads, OnlyARightCantileverListsRechtsAndCommitsSideTwo)
{
    beams::Form4* d = open(0, 2.0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Kragarmlasten"));
    EXPECT_FALSE(form->isEnabled());
    d->Com1_Click(0);
    d->Com1_Click(0);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 2);
    // The new first row: "2 = Gleichlast z", G 1, length 0.1, action 1, factor 1.
    EXPECT_EQ(d->row(1).v[2], 2);
    EXPECT_EQ(d->row(1).v[3], 1);
    model.DataSaved = 1;
    d->Command1_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    ASSERT_EQ(model.CantileverLoadCount, 2);
    EXPECT_EQ(model.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(model.CantileverLoadTable(2, 1), 2);
    EXPECT_EQ(model.DataSaved, 0);
}

TEST_F(CantileverLoads, RowsAreCompletedAndFittedToTheirCantilever)
{
    beams::Form4* d = open(2.0, 0);
    ASSERT_NE(d, nullptr);
    // The ten kinds of both axes are offered.
    d->Tabelle1->setRows(4);
    // kind, G links, G rechts, x, length -> x, length, G rechts after the edit
    struct Case {
        double kind, gl, gr, x, len;
        double xAfter, lenAfter, grAfter;
    };
    const Case cases[] = {
        {5, 1, 1, 1.5, 1.0, 1.5, 0.5, 1},   // ends at the cantilever's end
        {2, 1, 3, 1.5, 2.0, 0, 0, 0},       // uniform: the whole cantilever
        {10, 2, -1, 0.5, 1.0, 0.5, 1.0, 2}, // a partial trapezoid keeps one sign
        {10, 2, 0, 0, 0, 0, 2.0, 0},        // no length: the whole cantilever
    };
    for (int r = 1; r <= 4; ++r) {
        const Case& c = cases[r - 1];
        setRow(d, r, {1, c.kind, c.gl, 0, c.gr, 0, c.x, c.len, 1, 1});
    }
    d->Tabelle1_OnEndEditing();
    for (int r = 1; r <= 4; ++r) {
        const Case& c = cases[r - 1];
        SCOPED_TRACE(r);
        EXPECT_DOUBLE_EQ(d->row(r).v[7], c.xAfter);
        EXPECT_DOUBLE_EQ(d->row(r).v[8], c.lenAfter);
        EXPECT_DOUBLE_EQ(d->row(r).v[5], c.grAfter);
    }
    d->Command1_Click();
    settle();
    ASSERT_EQ(model.CantileverLoadCount, 4);
    EXPECT_EQ(model.CantileverLoadTable(3, 2), 10);
}

// Side and kind are list cells; the list shows the entry at position
// number - 1 rounded half to even. A fraction stays as stored where that
// entry is the one the load cases compute and no rule of the entry tests
// the number itself; kinds 1, 5, 6 and 10 are tested exactly (the rules
// of 5 and 10, the point-load flags of 1 and 6), sides 1 and 2 too, while
// a fraction showing 2, 3, 4, 7, 8 or 9 is loaded as that kind and none of
// its rules applies. Otherwise it takes the entry shown. A side
// showing no entry stays.
TEST_F(CantileverLoads, AFractionalSideOrKindStaysUnlessListAndRulesWouldPart)
{
    const struct {
        double side, kind, shownSide, shownKind;
    } cases[] = {{2, 3.7, 2, 3.7},   {2, 3.2, 2, 3.2}, {2, 8.3, 2, 8.3},  {2, 9.4, 2, 9.4},
                 {2, 6.6, 2, 6.6},   {2, 1.4, 2, 1},   {2, 1.7, 2, 1.7},  {2, 7.3, 2, 7.3},
                 {2, 6.5, 2, 7},     {2, 2.5, 2, 3},   {1, 4.6, 1, 5},    {1, 5.2, 1, 5},
                 {1, 5.5, 1, 5},     {1, 9.7, 1, 10},  {1.3, 2, 1, 2},    {1.7, 2, 2, 2},
                 {0.7, 2, 1, 2},     {2.6, 2, 2.6, 2}};
    model.CantileverLoadCount = 0;
    ASSERT_NE(open(2.0, 1.0), nullptr);
    form->lastDialog->close();
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side * 100 + c.kind);
        model.CantileverLoadCount = 1;
        model.CantileverLoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
        const std::array<double, 10> v = {c.side, c.kind, 2, 1, 0, 0, 0.5, 0, 1, 1};
        for (int k = 1; k <= 10; ++k)
            model.CantileverLoadTable(1, k) = v[std::size_t(k - 1)];
        // Both cantilevers stand: the dialog opens on the rows as stored.
        form->ComKragLasten_Click();
        auto* d = dynamic_cast<beams::Form4*>(form->lastDialog.data());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->row(1).v[1], c.shownSide);
        EXPECT_EQ(d->row(1).v[2], c.shownKind);
        d->close();
        settle();
    }
}

// Opening the dialog leaves the file as saved, and so do a close and an
// "Übernehmen" that change nothing; a committed edit of a row or a removed
// row marks it changed. Each opening makes the results out of date.
TEST_F(CantileverLoads, OnlyACommittedChangeMarksTheFileChanged)
{
    model.CantileverLoadCount = 2;
    model.CantileverLoadTable.redim(common::Bounds{1, 2}, common::Bounds{1, 10});
    for (int r = 1; r <= 2; ++r) {
        const std::array<double, 10> v = load(1, 2, r, 0);
        for (int c = 1; c <= 10; ++c)
            model.CantileverLoadTable(r, c) = v[std::size_t(c - 1)];
    }
    form->Textbox1[0]->setValue(2.0);
    form->Option1[2]->setValue(true);
    struct Case {
        const char* what;
        std::function<void(beams::Form4*)> act;
        bool changed;
    };
    const Case cases[] = {
        {"closed", [](beams::Form4* d) { d->close(); }, false},
        {"committed unchanged", [](beams::Form4* d) { d->Command1_Click(); }, false},
        {"committed with a new G",
         [this](beams::Form4* d) {
             setRow(d, 1, load(1, 2, 5, 0));
             d->Command1_Click();
         },
         true},
        {"committed with a row removed",
         [](beams::Form4* d) {
             d->SelectedCantileverLoadRow = 2;
             d->Com1_Click(1);
             d->Command1_Click();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.DataSaved = 1;
        model.AnalysisCurrent = true;
        form->ComKragLasten_Click();
        auto* d = dynamic_cast<beams::Form4*>(form->lastDialog.data());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(model.DataSaved, 1);
        EXPECT_FALSE(model.AnalysisCurrent);
        c.act(d);
        settle();
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(model.DataSaved, c.changed ? 0 : 1);
    }
    EXPECT_EQ(model.CantileverLoadCount, 1);
    EXPECT_EQ(model.CantileverLoadTable(1, 3), 5);
}

// "Übernehmen" leaves the result lines of the last calculation, whether it
// changed the loads or not. A change that removes the only load closes the
// calculation's "no load" gate at once (it designs nothing from the removed
// one's results); a first load added opens it only with the next transfer.
// The drawing's gate, fitting a row and the remarks wait for that transfer
// too: a row on
// side 0,3 (the right cantilever of 2,0 m, which the dialog does not fit)
// moved to x 3,0 stays there at the close without a notice, and the
// calculation brings it back to the cantilever's end, x = L = 2,0 m.
TEST_F(CantileverLoads, ACommittedChangeReachesTheLoadGateAndLeavesTheResultLines)
{
    const QString etaShown = QStringLiteral("Biegung:  eta = ");
    const QString fitted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");
    form->Textbox1[1]->setValue(2.0);
    form->Option2[2]->setValue(true);
    form->Check8->setValue(0); // the cantilever loads are the only loads
    using Row = std::array<double, 10>;
    const Row uniformRight = load(2, 2, 1, 0);
    const Row pointOnSide03 = {0.3, 1, 2, 1, 0, 0, 1.5, 0, 1, 1};
    struct Case {
        const char* what;
        double left;              // left cantilever [m], 0 = none
        std::optional<Row> stored; // the row before the dialog
        std::function<void(beams::Form4*)> edit;
        bool loadedAfter;
        double xAtClose;          // x of row 1 after the close (loads left)
        bool fittedByCalc;
        double xAfterCalc;
    };
    const Case cases[] = {
        {"committed unchanged", 0, uniformRight, [](beams::Form4*) {}, true, 0, false, 0},
        {"every load removed", 0, uniformRight,
         [this](beams::Form4* d) {
             messages.expect(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), platform::vbYes);
             d->Com1_Click(2);
         },
         false, 0, false, 0},
        // The gate of the last transfer still finds no load and refuses
        // until the next transfer.
        {"a first load added", 0, std::nullopt, [](beams::Form4* d) { d->Com1_Click(0); }, false, 0, false, 0},
        {"a row on side 0,3 moved past the right cantilever", 1.0, pointOnSide03,
         [this](beams::Form4* d) {
             setRow(d, 1, {0.3, 1, 2, 1, 0, 0, 3.0, 0, 1, 1});
             d->Tabelle1_OnEndEditing();
         },
         true, 3.0, true, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.left > 0) {
            form->Textbox1[0]->setValue(c.left);
            form->Option1[2]->setValue(true);
        }
        model.CantileverLoadCount = 0;
        if (c.stored) {
            model.CantileverLoadCount = 1;
            model.CantileverLoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
            for (int k = 1; k <= 10; ++k)
                model.CantileverLoadTable(1, k) = (*c.stored)[std::size_t(k - 1)];
        }
        form->TransferInput();
        if (c.stored) {
            form->ComStartCalc->click();
            ASSERT_TRUE(form->Label2[1]->text().startsWith(etaShown)) << form->Label2[1]->text().toStdString();
        }
        const QString shown = form->Label2[1]->text();
        const bool gateBefore = model.NoLoadsEntered;

        form->ComKragLasten_Click();
        auto* d = dynamic_cast<beams::Form4*>(form->lastDialog.data());
        ASSERT_NE(d, nullptr);
        c.edit(d);
        d->Command1_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(form->Label2[1]->text(), shown);
        EXPECT_FALSE(model.AnalysisCurrent);
        // The drawing's gate stays as the last transfer left it.
        EXPECT_EQ(model.NoLoadsEntered, gateBefore);
        if (c.xAtClose > 0) {
            EXPECT_DOUBLE_EQ(model.CantileverLoadTable(1, 7), c.xAtClose);
        }

        if (!c.loadedAfter)
            messages.expect(QStringLiteral("Es wurde noch keine Belastung eingegeben!"));
        if (c.fittedByCalc)
            messages.expect(fitted);
        form->ComStartCalc->click();
        EXPECT_EQ(messages.pending(), 0);
        if (c.loadedAfter)
            EXPECT_TRUE(form->Label2[1]->text().startsWith(etaShown)) << form->Label2[1]->text().toStdString();
        else
            EXPECT_EQ(form->Label2[1]->text(), shown);
        if (c.fittedByCalc) {
            EXPECT_DOUBLE_EQ(model.CantileverLoadTable(1, 7), c.xAfterCalc);
        }
    }
}

// A remark typed into the main load table reaches the position with the
// next transfer, also when "Übernehmen" of the cantilever loads has changed
// them in between.
TEST_F(CantileverLoads, AChangedCommitLeavesAMainTableRemarkToTheNextTransfer)
{
    form->Textbox1[1]->setValue(2.0);
    form->Option2[2]->setValue(true);
    editLoads({load(1, 1, 2, 1)});
    form->Tabelle2_OnStartEditing();
    form->Tabelle2->setValue(Cell(1), Cell(11), Cell(QStringLiteral("Wand")));
    form->Tabelle2_OnEndEditing();
    ASSERT_EQ(model.LoadRemarks(2, 1), QString());

    form->ComKragLasten_Click();
    auto* d = dynamic_cast<beams::Form4*>(form->lastDialog.data());
    ASSERT_NE(d, nullptr);
    d->Com1_Click(0);
    d->Command1_Click();
    settle();
    ASSERT_EQ(model.CantileverLoadCount, 1);
    EXPECT_EQ(model.LoadRemarks(2, 1), QString());

    form->ComStartCalc->click();
    EXPECT_EQ(model.LoadRemarks(2, 1), QStringLiteral("Wand"));
}

// With both cantilevers a row whose "Kragarm" is still empty is not fitted,
// but its partial trapezoid keeps one sign.
TEST_F(CantileverLoads, ARowWithoutItsCantileverStillKeepsOneSign)
{
    beams::Form4* d = open(2.0, 1.5);
    ASSERT_NE(d, nullptr);
    d->Tabelle1->setRows(2);
    setRow(d, 1, {0, 10, 2, -3, -1, 4, 0.5, 1.0, 1, 1});
    setRow(d, 2, {0, 5, 2, 0, -1, 0, 0.5, 1.0, 1, 1});
    d->Tabelle1_OnEndEditing();
    const double want[2][4] = {{2, -3, 2, -3}, {2, 0, 2, 0}}; // G/Q links, G/Q rechts
    for (int r = 1; r <= 2; ++r)
        for (int c = 3; c <= 6; ++c)
            EXPECT_DOUBLE_EQ(d->row(r).v[std::size_t(c)], want[r - 1][c - 3]) << r << " " << c;
    d->Command1_Click();
    settle();
}

// "Zeile hinzufügen" follows the row count from the opening on.
TEST_F(CantileverLoads, TheAddButtonIsOffWhenTheDialogOpensOnAFullTable)
{
    for (const int stored : {99, 100}) {
        SCOPED_TRACE(stored);
        model.CantileverLoadCount = std::int16_t(stored);
        model.CantileverLoadTable.redim(common::Bounds{1, stored}, common::Bounds{1, 10});
        for (int r = 1; r <= stored; ++r) {
            const std::array<double, 10> v = load(1, 2, 1, 0);
            for (int c = 1; c <= 10; ++c)
                model.CantileverLoadTable(r, c) = v[std::size_t(c - 1)];
        }
        beams::Form4* d = open(2.0, 0);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->Tabelle1->Rowcount(), stored);
        EXPECT_EQ(d->Com1[0]->isEnabled(), stored < 100);
        d->Command1_Click();
        settle();
    }
}

// A removal empties the remark slot of the row position that no longer
// exists; removing all rows empties every cantilever remark.
TEST_F(CantileverLoads, RemovalsEmptyTheRemarkSlotsThatGo)
{
    beams::Form4* d = open(2.0, 0);
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 3; ++i)
        d->Com1_Click(0);
    for (int r = 1; r <= 3; ++r)
        model.LoadRemarks(3, r) = QStringLiteral("Bem %1").arg(r);
    d->SelectedCantileverLoadRow = 2;
    d->Com1_Click(1);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(model.LoadRemarks(3, 1), QStringLiteral("Bem 1"));
    EXPECT_EQ(model.LoadRemarks(3, 2), QStringLiteral("Bem 2"));
    EXPECT_TRUE(model.LoadRemarks(3, 3).isEmpty());
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    d->Com1_Click(2);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 0);
    EXPECT_TRUE(model.LoadRemarks(3, 1).isEmpty());
    EXPECT_TRUE(model.LoadRemarks(3, 2).isEmpty());
    d->Command1_Click();
    settle();
}

// --- load copy --------------------------------------------------------------

class LoadCopy : public MainWindowTest {
protected:
    beams::Form444* open()
    {
        form->Com2_Click(3);
        return dynamic_cast<beams::Form444*>(form->lastDialog.data());
    }
};

TEST_F(LoadCopy, CopiesASpanAndFitsTheCopiesToTheTargetSpan)
{
    editSpans({6.0, 4.0});
    editLoads({load(1, 1, 10, 5.0), load(1, 2, 3, 0), load(1, 5, 2, 3.0, 2.0)});
    beams::Form444* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Lasten kopieren"));
    d->Combo2->setListIndex(1);
    model.DataSaved = 1;
    d->Command2_Click();
    ASSERT_EQ(form->Tabelle2->Rowcount(), 6);
    EXPECT_EQ(column(1), (std::vector<double>{1, 1, 1, 2, 2, 2}));
    // The point load at 5.0 ends at the 4.0 m span's end; the partial
    // trapezoid at 3.0 + 2.0 runs past it and covers the whole span, as the
    // dialog's note warns.
    EXPECT_EQ(column(7), (std::vector<double>{5, 0, 3, 4, 0, 0}));
    EXPECT_EQ(column(8), (std::vector<double>{0, 0, 2, 0, 0, 4}));
    EXPECT_EQ(model.LoadCount, 6);
    EXPECT_EQ(model.DataSaved, 0);
    d->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(LoadCopy, ACopyStopsSilentlyAtTheTableLimit)
{
    // 99 rows and three loads in the source span: only the first is appended.
    editSpans({6.0, 4.0});
    std::vector<std::array<double, 10>> rows(96, load(2, 1, 1, 1.0));
    for (int i = 0; i < 3; ++i)
        rows.push_back(load(1, 1, 10 + i, 5.0));
    editLoads(rows);
    beams::Form444* d = open();
    ASSERT_NE(d, nullptr);
    d->Combo2->setListIndex(1);
    d->Command2_Click();
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_EQ(form->Tabelle2->Rowcount(), 100);
    EXPECT_EQ(model.LoadCount, 100);
    EXPECT_EQ(model.LoadTable(100, 1), 2);
    EXPECT_EQ(model.LoadTable(100, 3), 10);
    EXPECT_EQ(model.LoadTable(100, 7), 4); // fitted to the 4 m span
}

// --- user materials ---------------------------------------------------------

common::UserMaterial material(const char* name, double fmk, double betaN, double kerto)
{
    common::UserMaterial u;
    u.values[common::UserMaterial::Name] = common::Cell(QString::fromUtf8(name));
    for (int c = 2; c <= 10; ++c)
        u.values[std::size_t(c)] = common::Cell(1.0);
    u.values[common::UserMaterial::Fmk] = common::Cell(fmk);
    u.extras[common::UserMaterial::BetaN] = common::Cell(betaN);
    u.extras[common::UserMaterial::KertoQ] = common::Cell(kerto);
    for (int c = 3; c <= 5; ++c)
        u.extras[std::size_t(c)] = common::Cell(0.0);
    return u;
}

class Materials : public MainWindowTest {
protected:
    void SetUp() override
    {
        common::UserMaterialTable t;
        t.materials = {material("Eigen A", 24, 0.8, 0), material("Eigen B", 26, 0.7, 0),
                       material("Eigen C", 28, 0.65, 1)};
        ASSERT_TRUE(common::saveUserMaterialFile(
            platform::test::testProgramFolder() + common::kUserMaterialFileName, t));
        MainWindowTest::SetUp();
    }
    common::Form99* open()
    {
        form->MaterialBox->setListIndex(OtherMaterial - 1);
        form->ComProfile->click();
        return openWindow<common::Form99>();
    }
    QString path() const { return file(common::kUserMaterialFileName); }
};

TEST_F(Materials, ZurueckKeepsTheFileAndSelectsTheFirstMaterial)
{
    form->MaterialBox->setListIndex(OtherMaterial - 1);
    form->ComboMat->setListIndex(2);
    EXPECT_EQ(form->TextBox2[1]->value(), 28);
    const QByteArray before = readAll(path());
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    d->Command1_Click();
    settle();
    EXPECT_EQ(readAll(path()), before);
    // The refilled list selects its first entry, and the boxes show it.
    EXPECT_EQ(model.UserMaterialIndex, 1);
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(form->TextBox2[1]->value(), 24);
    EXPECT_TRUE(form->isEnabled());
}

// A file's own material number picks that entry of the list; a number
// beyond this machine's three materials leaves the list on the entry it
// shows, and the position keeps the number. The list takes the number less
// one as its position, half to even: 2.5 the third entry, 1.5 the first,
// 0.3 and -0.4 position -1, which clears the list's choice; -0.6 (position
// -2) and 3000000000 leave the list as it is. A number the list cannot take
// fails that step of the reading, so the loads near the supports are reduced
// though the file holds the choice off.
TEST_F(Materials, AFileMaterialBeyondTheListLeavesTheListOnItsEntry)
{
    form->MaterialBox->setListIndex(OtherMaterial - 1);
    form->ComboMat->setListIndex(1);
    const QList<QByteArray> base = readAll(fixturePath("three_spans.tb3")).split('\n');
    const struct {
        const char* number;
        int listIndex;
        bool reduced;
    } cases[] = {{"7", 1, true},      {"3", 2, false},     {"4", 2, true},     {"1", 0, false},
                 {"2.5", 2, false},   {"1.5", 0, false},   {"0.3", -1, false}, {"2", 1, false},
                 {"-0.4", -1, false}, {"3", 2, false},     {"-0.6", 2, true},  {"40000", 2, true},
                 {"2", 1, false},     {"0.3", -1, false},  {"1", 0, false},    {"-1", 0, true},
                 {"3000000000", 0, true}};
    for (const auto& c : cases) {
        QList<QByteArray> lines = base;
        lines[369] = QByteArray(c.number) + ",#FALSE#,#FALSE#,0.8,0,0,0,0,0\r";
        writeAll(file(QStringLiteral("eigen.tb3")), lines.join('\n'));
        model.DataSaved = 1;
        dialogs->answerFile(file(QStringLiteral("eigen.tb3")));
        form->mnuFOpen_Click();
        EXPECT_EQ(model.UserMaterialIndex, QByteArray(c.number).toDouble()) << c.number;
        EXPECT_EQ(form->ComboMat->ListIndex(), c.listIndex) << c.number;
        EXPECT_EQ(model.ReduceNearSupportLoads, c.reduced) << c.number;
    }
}

// Unlike the other dialogs of the window, the material manager does not
// keep itself above other windows.
// A text in any value of a user material is read and kept as it stands:
// the list shows the material and the file is written back as read.
TEST_F(Materials, AUserMaterialTextIsKeptWhereverItStands)
{
    common::testing::expectTextsRefusedOnlyWhereTaken({
        [this] { form->LoadUserMaterials(); },
        [this] { return form->ComboMat->List(0); },
        [this]() -> const common::UserMaterialTable& { return form->model().UserMaterials; },
        {},
        {},
    });
}

// A folder in the file's place is read as no file: one empty material,
// without a word; the folder stays as it is.
TEST_F(Materials, AnUnreadableFileGivesOneEmptyMaterialWithoutAWord)
{
    QFile::remove(path());
    ASSERT_TRUE(QDir().mkdir(path()));
    form->LoadUserMaterials();
    EXPECT_EQ(form->ComboMat->ListCount(), 1);
    EXPECT_EQ(form->ComboMat->List(0), QString());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    QDir().rmdir(path());
}

TEST_F(Materials, TheManagerIsNotKeptOnTop)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    d->resize(d->width() + 10, d->height());
    settle();
    EXPECT_FALSE(d->topmost());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    d->Command1_Click();
    settle();
}

TEST_F(Materials, AFailedWriteKeepsTheEditedMaterials)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    d->Command2_Click(0);
    d->Textbox1->setText(QStringLiteral("Eigen A neu"));
    d->TextBox2[1]->setValue(31);
    d->Command3_Click();
    d->Command2_Click(2);
    d->Textbox1->setText(QStringLiteral("Eigen D"));
    d->Command3_Click();
    // The disk takes too little: the write fails, the older file stays
    // readable.
    const QByteArray before = readAll(path());
    {
        const platform::test::FullDisk full(10);
        messages.expectExactly(QStringLiteral("Die Datei Holzwerte.dat konnte nicht gespeichert werden !"),
                               QStringLiteral(" Fehler"));
        d->Command1_Click();
        settle();
    }
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(readAll(path()), before);
    ASSERT_EQ(model.UserMaterials.count(), 4);
    EXPECT_EQ(model.UserMaterials.at(1).name(), QStringLiteral("Eigen A neu"));
    EXPECT_EQ(model.UserMaterials.at(4).name(), QStringLiteral("Eigen D"));
    ASSERT_EQ(form->ComboMat->ListCount(), 4);
    EXPECT_EQ(form->ComboMat->List(0), QStringLiteral("Eigen A neu"));
    EXPECT_EQ(form->ComboMat->List(3), QStringLiteral("Eigen D"));
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(form->TextBox2[1]->value(), 31);
    EXPECT_TRUE(form->isEnabled());
    // Opened again, the manager shows the edited list, not the file's.
    d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Combo1->ListCount(), 4);
    EXPECT_EQ(d->Combo1->List(0), QStringLiteral("Eigen A neu"));
    EXPECT_EQ(d->Combo1->List(3), QStringLiteral("Eigen D"));
    EXPECT_EQ(d->TextBox2[1]->value(), 31);
    d->unload();
    settle();
}

TEST_F(Materials, DeletingTheMiddleMaterialMovesTheLastWithItsExtras)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    d->Combo1->setListIndex(1);
    messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    d->Command2_Click(1);
    d->Command1_Click();
    settle();
    ASSERT_EQ(model.UserMaterials.count(), 2);
    const common::UserMaterial& second = model.UserMaterials.at(2);
    EXPECT_EQ(second.name(), QStringLiteral("Eigen C"));
    EXPECT_EQ(second.values[common::UserMaterial::Fmk].num(), 28);
    EXPECT_EQ(second.extras[common::UserMaterial::BetaN].num(), 0.65);
    EXPECT_TRUE(second.isKertoQ());
}

// --- support widths, load category, design parameters ---------------------

class Settings : public MainWindowTest {
protected:
    template <class F>
    F* dialog()
    {
        return dynamic_cast<F*>(form->lastDialog.data());
    }
    // The result labels read "not calculated" again after a reset.
    void spoilResults()
    {
        form->Label2[1]->setText(QStringLiteral("Biegung: eta = 0,50"));
        model.AnalysisCurrent = true;
        model.DataSaved = 1;
    }
    void expectReset()
    {
        EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("Biegung: eta nicht berechnet ! "));
        EXPECT_FALSE(model.AnalysisCurrent);
        EXPECT_EQ(model.DataSaved, 0);
        EXPECT_TRUE(form->isEnabled());
    }
};

TEST_F(Settings, SupportWidthsOneRowPerSupportAndNegativeWidthsShowTwelve)
{
    editSpans({4.0, 5.0});
    model.SupportWidths(2) = -1;
    form->Command1->click();
    auto* d = dialog<Form2>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    ASSERT_EQ(d->Tabelle1->Rowcount(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(d->Tabelle1->Value(Cell(r), Cell(1)).num(), 12.0);
        EXPECT_EQ(d->Tabelle1->Value(Cell(r), Cell(2)).num(), 1.0);
    }
    // The info sheet disables the dialog until its "Zurück".
    d->Command2_Click();
    ASSERT_FALSE(d->info.isNull());
    EXPECT_FALSE(d->isEnabled());
    d->info->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    d->Tabelle1->setValue(Cell(3), Cell(1), Cell(0.0));
    d->Tabelle1->setValue(Cell(3), Cell(2), Cell(1.5));
    spoilResults();
    d->Command1_Click();
    settle();
    EXPECT_EQ(model.SupportWidths(2), 12.0);
    EXPECT_EQ(model.SupportWidths(3), 0.0);
    EXPECT_EQ(model.SupportKc90(3), 1.5);
    expectReset();
}

TEST_F(Settings, LoadCategoryAndDurationReachTheModelAndTheLabels)
{
    model.LoadDurationClass = 0;
    form->ComKLED->click();
    auto* d = dialog<Form9>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ComboKLED->ListIndex(), 0); // "lang"
    EXPECT_EQ(d->ComboKat->ListIndex(), 0);
    d->ComboKLED->setListIndex(3);
    d->ComboKat->setListIndex(2);
    spoilResults();
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(model.LoadDurationClass, 4);
    EXPECT_EQ(model.ImposedLoadCategory, 3);
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = sehr kurz"));
    EXPECT_EQ(form->Label6[0]->text(), QStringLiteral("Kat.: E"));
    expectReset();
}

// A value beyond the lists (from a file) selects nothing, and "Zurück" then
// stores the empty choice as 0, as it stores any choice: list position + 1.
TEST_F(Settings, LoadCategoryAndDurationBeyondTheListsSelectNothing)
{
    struct Case {
        int duration, category;
        int durationShown, categoryShown; // list positions
        int durationStored, categoryStored;
    };
    const Case cases[] = {
        {5, 7, -1, -1, 0, 0},
        {0, 0, 0, -1, 1, 0},
        {-3, 5, 0, -1, 1, 0},
        {4, 4, 3, 3, 4, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.duration << " / " << k.category);
        model.LoadDurationClass = std::int16_t(k.duration);
        model.ImposedLoadCategory = std::int16_t(k.category);
        form->ComKLED->click();
        auto* d = dialog<Form9>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ComboKLED->ListIndex(), k.durationShown);
        EXPECT_EQ(d->ComboKat->ListIndex(), k.categoryShown);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(model.LoadDurationClass, k.durationStored);
        EXPECT_EQ(model.ImposedLoadCategory, k.categoryStored);
    }
}

TEST_F(Settings, DesignParametersShowTheDefaultsAndRefuseOsbInServiceClassThree)
{
    form->ComBemOpt->click();
    auto* d = dialog<Form12>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_EQ(d->Combo1->ListIndex(), 2);
    EXPECT_EQ(d->Combo2->ListIndex(), 1);
    EXPECT_EQ(d->Combo3->ListIndex(), 1);
    for (int n = 1; n <= 11; ++n) {
        const bool on = n == 2 || n == 3 || n == 4 || n == 6 || n == 7 || n == 8 || n == 11;
        EXPECT_EQ(d->Check[std::size_t(n)]->Value(), on ? 1 : 0) << "Check" << n;
    }
    EXPECT_EQ(d->Textbox1->value(), 1.0);
    EXPECT_FALSE(d->Textbox1->inputenabled());
    d->Check[5]->setValue(1);
    EXPECT_TRUE(d->Textbox1->inputenabled());
    d->Textbox1->setValue(3.5);
    d->Check[5]->setValue(0);
    EXPECT_FALSE(d->Textbox1->inputenabled());

    d->Option1[2]->setValue(true);
    d->Check[10]->setValue(1);
    d->Combo1->setListIndex(4);
    messages.expectExactly(QStringLiteral("OSB ist in Nutzungsklasse 3 unzulässig, bitte ändern!"),
                           QStringLiteral(" Fehler"));
    d->ComEnde_Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(model.ServiceClass, 1);
    d->Check[10]->setValue(0);
    spoilResults();
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(model.ServiceClass, 3);
    EXPECT_FALSE(model.OsbFactors);
    EXPECT_EQ(model.DeflLimitQInst, 5);
    EXPECT_FALSE(model.LateralBucklingCheckOn);
    EXPECT_EQ(model.LateralBucklingLength, 3.5);
    expectReset();
}

// The tilting length box has no display pattern and no length limit: a
// typed length is taken with all its digits.
TEST_F(Settings, TheTiltingLengthIsTakenAsTyped)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    const std::pair<const char*, double> cases[] = {{"1,125", 1.125}, {"12,345678", 12.345678}};
    for (const auto& [typed, taken] : cases) {
        SCOPED_TRACE(typed);
        form->ComBemOpt->click();
        auto* d = dialog<Form12>();
        ASSERT_NE(d, nullptr);
        d->Check[5]->setValue(1);
        EXPECT_TRUE(platform::test::takeEntry(d->Textbox1, QString::fromLatin1(typed)));
        d->ComEnde_Click();
        settle();
        EXPECT_DOUBLE_EQ(model.LateralBucklingLength, taken);
    }
}

// A deflection limit n selects list position n - 1, a fraction rounded half
// to even, and "Zurück" stores the position + 1; one beyond the list
// selects nothing, stored as 0.
TEST_F(Settings, AFractionalDeflectionLimitSelectsTheRoundedPosition)
{
    const struct {
        double stored;
        int position;
        double kept;
    } cases[] = {{2.5, 2, 3}, {1.5, 0, 1}, {0.6, 0, 1}, {0.5, 0, 1}, {3.4, 2, 3},
                 {5.5, 4, 5}, {0.4, -1, 0}, {5.6, -1, 0}, {7, -1, 0}, {4, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        model.DeflLimitQInst = c.stored;
        model.DeflLimitNetFin = c.stored;
        form->ComBemOpt->click();
        auto* d = dialog<Form12>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Combo1->ListIndex(), c.position);
        EXPECT_EQ(d->Combo2->ListIndex(), c.position);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(model.DeflLimitQInst, c.kept);
        EXPECT_EQ(model.DeflLimitNetFin, c.kept);
    }
}

// A stored value that is no class of the three selects none of them.
TEST_F(Settings, ServiceClassOutOfRangeKeepsNklOne)
{
    for (double stored : {7.0, 2.5, 1.5}) {
        SCOPED_TRACE(stored);
        model.ServiceClass = stored;
        form->ComBemOpt->click();
        auto* d = dialog<Form12>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Option1[0]->Value());
        EXPECT_FALSE(d->Option1[1]->Value() || d->Option1[2]->Value());
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(model.ServiceClass, 1);
    }
}

// --- the drawing area -------------------------------------------------------

TEST_F(MainWindowTest, ZoomStepsGrowTheSurfaceAndEveryRedrawEnlargesAgain)
{
    const double w0 = form->Picture1->Width(), frame = form->Picture2->Width();
    ASSERT_GT(w0, 0);
    form->Zeichnen1();
    for (int i = 0; i < 7; ++i)
        form->Drawing->Picture1_Click();
    EXPECT_NEAR(form->Picture1->Width() / frame, std::pow(1.15, 7), 0.01); // 2,66
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    form->Drawing->Picture1_Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_NEAR(form->Picture1->Width() / frame, std::pow(1.15, 7), 0.01);

    // The frame's clicks stop silently after five steps.
    form->Toolbar1_ButtonClick(15);
    for (int i = 0; i < 7; ++i)
        form->Drawing->Picture2_Click();
    EXPECT_NEAR(form->Picture1->Width() / frame, std::pow(1.15, 5), 0.01);

    // The system alone: two steps, then two redraws by input. Each of the
    // four drawings multiplies the text scale by 1,15 again, and the line
    // scale stays 10000 x 1,15 wide.
    model.NoLoadsEntered = true;
    form->Toolbar1_ButtonClick(15);
    EXPECT_EQ(model.DrawingScale, 1.0);
    form->Check3->setValue(0);
    ASSERT_FALSE(model.RedrawAlways);
    form->Drawing->Picture1_Click();
    EXPECT_TRUE(model.RedrawAlways); // on after a click, whatever the box says
    form->Drawing->Picture1_Click();
    form->Zeichnen1();
    form->Zeichnen1();
    EXPECT_EQ(model.ZoomFactor, 1.15);
    EXPECT_NEAR(model.DrawingScale, 1.74900625, 1e-12); // 1,15^4

    // With no graphic shown a click leaves the switch off.
    form->ClearGraphic(1);
    form->Drawing->Picture1_Click();
    EXPECT_FALSE(model.RedrawAlways);
}

TEST_F(MainWindowTest, RedrawSwitchMarksTheChangeAndShowsTheSystem)
{
    model.DataSaved = 1;
    form->Check3->setValue(0);
    EXPECT_FALSE(model.RedrawAlways);
    EXPECT_EQ(model.DataSaved, 0);
    form->ClearGraphic(1);
    ASSERT_EQ(model.CurrentGraphic, 0);
    model.DataSaved = 1;
    form->Check3->setValue(1);
    EXPECT_TRUE(model.RedrawAlways);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(model.DataSaved, 0);
}

} // namespace

namespace {

// Each caption of a check box, an option and a frame fits the control's width.
void expectCaptionsFit(QWidget* dialog)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        if (!check && !qobject_cast<QRadioButton*>(b))
            continue;
        QStyle* st = b->style();
        const int box = st->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth)
            + st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
        EXPECT_LE(box + b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
    }
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
        QFont bold = g->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(g->title()), g->width()) << g->title().toStdString();
    }
}

} // namespace

TEST_F(Settings, CaptionsOfTheSettingsDialogsFit)
{
    form->ComBemOpt->click();
    expectCaptionsFit(dialog<Form12>());
    dialog<Form12>()->ComEnde->click();
    settle();
    form->ComKLED->click();
    expectCaptionsFit(dialog<Form9>());
}
