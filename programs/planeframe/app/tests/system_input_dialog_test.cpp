/*
 * Drives the system input dialog through its controls and handlers and checks what reaches the
 * data model, the dialog's tables and the main window. Typically a test fills the model with
 * setSystem, opens the dialog with open, edits by tabs, buttons or cells, and ends the input by
 * commit or cancel. Edits in the node table stay in the dialog until its tab is left or the focus
 * moves to another control there, so the order of tab changes decides when the model holds them.
 * Model and window outlive a single pass of a loop, so several loops rebuild the system on each
 * pass.
 */
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/model/messages.h"

#include "platform/core/context.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/value_box.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

// Position and freedoms of one node. A freedom of 1 leaves the component free and 0 holds it, so
// the default is a plain joint without support: {4, 0} is a free node at x = 4, z = 0, while {0,
// 0, {0, 0, 0}} is held in its three components.
struct NodeSpec {
    double x, z;
    std::array<int, 3> freedom{1, 1, 1};
};
// Start and end node of a bar, counted from 1 as the model counts them: {2, 3} joins the second
// and third NodeSpec of the same call. setSystem does not check the numbers against the nodes.
struct BarSpec {
    int a, e;
};

class SystemInput : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeProjectDialog();
    }

    // Overwrites the model's sections, nodes and bars, counting from 1 where the vectors count
    // from 0. Loads, results, the pure truss mark and extra bar properties such as bedding or
    // haunch arrangements are not touched, so a test that depends on them sets them itself after
    // this call. It must run before open, because the dialog fills its tables from the model when
    // it opens.
    void setSystem(int sections, const std::vector<NodeSpec>& nodes, const std::vector<BarSpec>& bars)
    {
        Model& m = *model;
        m.CrossSectionCount = Int16(sections);
        // The sections differ in their name only: Q1, Q2 and so on. TabsFollowTheCounts expects
        // the modulus and the thermal coefficient as formatted text, 21000,000 and 0,000012, so
        // new values here need new texts there.
        for (int s = 1; s <= sections; ++s) {
            m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("Q%1").arg(s));
            m.CrossSectionTable(s, CsE) = Cell(21000);
            m.CrossSectionTable(s, CsAlphaT) = Cell(0.000012);
            m.CrossSectionTable(s, CsMaterial) = Cell(3);
            m.CrossSectionTable(s, CsSeries) = Cell(1);
        }
        const int n = int(nodes.size());
        m.NodeCount = Cell(n);
        // Springs and rotations are emptied rather than overwritten, since a system built earlier
        // in the same test may have left some on nodes that exist again now.
        m.NodeSpring.clear();
        m.SupportRotation.clear();
        // An upper bound of at least 1 keeps the arrays from having an empty range when there are
        // no nodes, as in SectionsAloneCommit. The count above still says 0.
        m.NodeX.redim(Bounds{1, std::max(n, 1)});
        m.NodeZ.redim(Bounds{1, std::max(n, 1)});
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, std::max(n, 1)});
        for (int i = 1; i <= n; ++i) {
            m.NodeX(i) = Cell(nodes[std::size_t(i - 1)].x);
            m.NodeZ(i) = Cell(nodes[std::size_t(i - 1)].z);
            // The component is the first index and the node the second, which also holds for
            // NodeSpring: NodeSpring(2, 4) is the spring of component 2 at node 4.
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, i) = Cell(nodes[std::size_t(i - 1)].freedom[std::size_t(d - 1)]);
        }
        const int b = int(bars.size());
        m.BarCount = Cell(b);
        // The field comes first and the bar second, the reverse of CrossSectionTable and of the
        // dialog's TextMatrix, where the row leads. Swapping the two would still compile.
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, std::max(b, 1)});
        for (int i = 1; i <= b; ++i) {
            m.BarTable(BarStartNode, i) = Cell(bars[std::size_t(i - 1)].a);
            m.BarTable(BarEndNode, i) = Cell(bars[std::size_t(i - 1)].e);
            // Both ends use section 1, so a system with bars should be built with at least one
            // section.
            m.BarTable(BarStartSection, i) = Cell(1);
            m.BarTable(BarEndSection, i) = Cell(1);
            // Runs over the hinge fields by number, which relies on their constants lying side by
            // side from BarHingeStartN to BarHingeEndM. They fill columns 6 to 11 of the bar
            // table; a 0 means no hinge.
            for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
                m.BarTable(f, i) = Cell(0);
        }
    }

    // Opens the dialog the way the main window's button does and brings it to the front, since key
    // and focus tests need an active window. The cast gives null if there is no dialog or it has
    // another type; callers assert on that before using the pointer. Tests that open the dialog
    // repeatedly end one input before they start the next.
    Form2* open()
    {
        window->ComSystem_Click();
        auto* d = dynamic_cast<Form2*>(window->systemInputDialog());
        if (d)
            platform::test::showActive(d);
        return d;
    }

    // Compares the four tabs by position and stops at the first mismatch, so a failure tells that
    // the pattern differs but not which tab. Callers in a loop add the case to the message.
    static bool tabsSelectable(Form2* d, std::array<bool, 4> expected)
    {
        for (int t = 0; t < 4; ++t)
            if (d->Register->TabEnabled(t) != expected[std::size_t(t)])
                return false;
        return true;
    }

    // Stands in for a mouse press on a table row. The row is set first because the handlers take
    // no arguments and have to find the chosen row in the table. The remove buttons act on the row
    // picked this way.
    static void pressRow(widesheet::WideSheet* table, int row, Form2* d, bool nodes)
    {
        table->setRow(row);
        if (nodes)
            d->Tabelle1_MouseDown();
        else
            d->Tabelle2_MouseDown();
    }

    QString flagFile() const { return platform::test::testProgramFolder() + "pos.fq4"; }
};

TEST_F(SystemInput, EmptySystemOpensOnTheSections)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("   Systemeingabe"));
    EXPECT_FALSE(window->isEnabled());
    // The window is disabled while the dialog is open, and a Qt child of a disabled window reports
    // itself disabled too. isEnabledTo leaves the window's own state out, so this tests the button
    // itself. After the cancel the window is enabled again and plain isEnabled will do.
    EXPECT_FALSE(window->ComRechnen->isEnabledTo(window.get()));
    EXPECT_EQ(model->DataSaved.toInt(), 0);
    EXPECT_EQ(d->Register->Tab(), 0);
    EXPECT_EQ(d->Register->TabCaption(0), QStringLiteral("Material usw."));
    ASSERT_EQ(d->ComboMaterial->ListCount(), 42);
    EXPECT_EQ(d->ComboMaterial->List(0), QStringLiteral("norm. Stahlprofile S235 (St37)"));
    EXPECT_EQ(d->ComboMaterial->List(31), QStringLiteral("KERTO-S"));
    EXPECT_EQ(d->ComboMaterial->List(41), QStringLiteral("freier Querschnitt"));
    EXPECT_TRUE(tabsSelectable(d, {true, false, false, false}));
    EXPECT_FALSE(d->ComGrafik->isEnabled());
    EXPECT_EQ(d->Tabelle1->Rows(), 0);
    EXPECT_EQ(d->Tabelle2->Rows(), 0);
    EXPECT_EQ(d->KListe->ListCount(), 0);
    // With no node to select, the support panel must neither show a value nor accept one.
    for (platform::ValueBox2* b : d->Textbox1) {
        EXPECT_EQ(b->value(), 0.0);
        EXPECT_FALSE(b->isEnabled());
    }
    d->ComAbbruch_Click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->ComRechnen->isEnabled());
}

// A close that does not come from the dialog's buttons neither commits nor
// restores. It is refused only where results are present and the system
// already differs from the one they were calculated for.
TEST_F(SystemInput, CloseWithoutTheButtonsIsRefusedOnlyOverStaleResults)
{
    struct Case {
        const char* what;
        bool results;
        bool nodeAdded;
        bool refused;
    };
    for (const Case c : {Case{"results, nothing changed", true, false, false}, Case{"results, a node added", true, true, true},
                         Case{"no results, a node added", false, true, false}}) {
        // The system is rebuilt on each pass because the last case keeps its added node: without
        // results the close goes through and restores nothing.
        setSystem(1, {{0, 0, {0, 0, 0}}, {4, 0}}, {{1, 2}});
        model->LoadCaseCount = 1;
        model->ResultsPresent = c.results;
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        if (c.nodeAdded) {
            // In the dialog, Comm1 buttons 0 and 1 append and remove a node, 2 and 3 append and
            // remove a bar. The appended row reaches the model when the node tab is left, so the
            // step back to the sections is what raises the count from 2 to 3 before the close is
            // tried.
            d->Register->setTab(Form2::TabNodes);
            d->Comm1_Click(0);
            d->Register->setTab(Form2::TabSections);
            ASSERT_EQ(model->nodeCount(), 3) << c.what;
        }
        d->close();
        EXPECT_EQ(d->isLoaded(), c.refused) << c.what;
        EXPECT_EQ(window->isEnabled(), !c.refused) << c.what;
        // A refused close leaves the dialog open with the window locked, so it is cancelled here.
        // That takes the node back out, which is why the refused case expects 2 nodes and only the
        // case without results expects 3.
        if (c.refused)
            d->ComAbbruch_Click();
        // Neither commit nor cancel: what was taken in stays.
        EXPECT_EQ(model->nodeCount(), c.nodeAdded && !c.refused ? 3 : 2) << c.what;
        EXPECT_EQ(model->ResultsPresent, c.results) << c.what;
    }
}

TEST_F(SystemInput, CalculatorButtonShowsAPictureOnly)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ComCal->text().isEmpty());
    EXPECT_FALSE(d->ComCal->icon().isNull());
    EXPECT_EQ(d->ComCal->toolTip(), QStringLiteral("Taschenrechner"));
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, BarPageButtonsShowTheirCaptionsWhole)
{
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(ownPointer(d->ComGrafik4));
    EXPECT_TRUE(ownPointer(d->ComGrafik5));
    for (QPushButton* b : {d->ComDruck, d->ComBettung, d->ComVoute, d->ComGrafik4, d->ComGrafik5}) {
        // sizeHint is the width Qt wants for the caption, so a button narrower than that would cut
        // its text off.
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        for (QPushButton* other : {d->ComDruck, d->ComBettung, d->ComVoute, d->ComInfo, d->ComGrafik4, d->ComGrafik5})
            if (other != b) {
                // Two buttons that overlap would hide part of a caption even if each were wide
                // enough. ComInfo takes part as a neighbour, but its own width is not checked.
                EXPECT_FALSE(b->geometry().intersects(other->geometry())) << b->text().toStdString();
            }
    }
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, TabsFollowTheCounts)
{
    struct Case {
        int sections;
        int nodes;
        std::array<bool, 4> tabs;
        bool addNode;
    };
    // Covers the limits at which the dialog changes: one node opens the first two tabs, two nodes
    // open the four of them, 499 nodes still allow one more and 500 do not.
    for (const Case c : {Case{1, 1, {true, true, false, false}, true}, Case{1, 2, {true, true, true, true}, true},
                         Case{1, 499, {true, true, true, true}, true}, Case{1, 500, {true, true, true, true}, false}}) {
        std::vector<NodeSpec> nodes;
        // Places the nodes on a grid 50 wide so that no two share a position. Index 49 gives (49,
        // 0), index 50 gives (0, 1) and index 499 gives (49, 9); the integer division picks the
        // row.
        for (int i = 0; i < c.nodes; ++i)
            nodes.push_back({double(i % 50), double(i / 50)});
        setSystem(c.sections, nodes, {});
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(tabsSelectable(d, c.tabs)) << c.nodes;
        EXPECT_TRUE(d->ComGrafik->isEnabled());
        EXPECT_EQ(d->ListView1->subItem(1, 2), QStringLiteral("21000,000"));
        EXPECT_EQ(d->ListView1->subItem(1, 8), QStringLiteral("0,000012"));
        EXPECT_EQ(d->Tabelle1->Rows(), c.nodes);
        EXPECT_EQ(d->Comm1[0]->isEnabled(), c.addNode) << c.nodes;
        // Removing needs a chosen row, and none has been pressed yet, however many nodes there
        // are.
        EXPECT_FALSE(d->Comm1[1]->isEnabled());
        if (c.nodes == 1) {
            // Opening the dialog must not turn a lone node into a support.
            for (int dir = 1; dir <= 3; ++dir)
                EXPECT_EQ(model->NodeFreedom(dir, 1).toInt(), 1);
        }
        d->ComAbbruch_Click();
    }
}

// A coordinate box takes the keys of a number (a point or comma becomes the
// decimal separator in use, once; a minus once; no letter) and the cell
// stores what was typed; the table then brings it into 0 to 500 m, with no
// message.
TEST_F(SystemInput, TypedCoordinatesAreFilteredAndBroughtIntoTheirLimits)
{
    struct Case {
        QChar separator;
        QString typed;
        QString edited; // what the editor holds after its filter
        QString shown;
    };
    // Covers a plain number, both separators, dropped letters and both limits. "1e2" loses its e
    // and becomes 12 rather than 100; "600" passes the filter and is cut to 500 by the table; "-5"
    // is raised to 0, and a lone minus counts as 0. With "abc" the filter lets nothing through, so
    // the editor keeps the old 2,500 and the cell does too.
    const Case cases[] = {
        {u',', "500", "500", "500,000"},   {u',', "12,5", "12,5", "12,500"},  {u',', "4.5", "4,5", "4,500"},
        {u'.', "4,5", "4.5", "4.500"},     {u',', "1e2", "12", "12,000"},     {u',', "0", "0", "0,000"},
        {u',', "600", "600", "500,000"},   {u'.', "600", "600", "500.000"},   {u',', "1000", "1000", "500,000"},
        {u',', "-5", "-5", "0,000"},       {u',', "-", "-", "0,000"},         {u',', "abc", "2,500", "2,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Set before the dialog opens, because the table formats its cells with the separator
        // while it is filled; the first check below depends on that.
        platform::Context::instance().setDecimalSeparator(c.separator);
        setSystem(1, {{2.5, 0}}, {});
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        d->Register->setTab(Form2::TabNodes);
        widesheet::WideSheet* t = d->Tabelle1;
        EXPECT_EQ(t->TextMatrix(1, 2), c.separator == u',' ? QStringLiteral("2,500") : QStringLiteral("2.500"));
        t->setRow(1);
        // Column 2 of the node table is x and column 3 is z; column 1 holds the node number.
        t->setCol(2);
        QWidget* surface = t->picGrid();
        surface->setFocus();
        // The first key goes to the grid and opens the editor, the others go to the editor itself.
        // Both ways in have to apply the filter, which the cases starting with a minus or a letter
        // test on the first key.
        platform::test::typeText(surface, c.typed.left(1));
        ASSERT_TRUE(t->Editing());
        platform::test::typeText(t->txtEdit(), c.typed.mid(1));
        // Cases with a point compare against the text with its commas replaced, so an edited text
        // may be written either way.
        EXPECT_EQ(t->txtEdit()->text(), c.separator == u',' ? c.edited : QString(c.edited).replace(u',', u'.'));
        {
            platform::test::ModalMessages box;
            platform::test::pressEnter(t->txtEdit());
        }
        EXPECT_EQ(t->TextMatrix(1, 2), c.shown);
        d->ComAbbruch_Click();
    }
}

// An emptied coordinate reads as 0, without a word.
TEST_F(SystemInput, EmptiedCoordinateBecomesZero)
{
    platform::Context::instance().setDecimalSeparator(u',');
    for (int col : {2, 3}) {
        SCOPED_TRACE(col);
        setSystem(1, {{2.5, 1.5}, {4, 0}}, {{1, 2}});
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        d->Register->setTab(Form2::TabNodes);
        widesheet::WideSheet* t = d->Tabelle1;
        // Kept to prove further down that the cell held something other than zero, as 2,5 or 1,5
        // does here. Otherwise a cell that ignored the entry could pass.
        const QString before = t->TextMatrix(1, col);
        t->setRow(1);
        t->setCol(col);
        t->picGrid()->setFocus();
        // The 7 serves to open the editor; clearing it afterwards leaves an empty text to be
        // confirmed, which is a different case from typing a 0.
        platform::test::typeText(t->picGrid(), QStringLiteral("7"));
        ASSERT_TRUE(t->Editing());
        t->txtEdit()->clear();
        {
            platform::test::ModalMessages box;
            platform::test::pressEnter(t->txtEdit());
        }
        EXPECT_NE(before, QStringLiteral("0,000"));
        EXPECT_EQ(t->TextMatrix(1, col), QStringLiteral("0,000"));
        d->ComAbbruch_Click();
    }
    // The context is one instance shared by the process, so the separator set here would otherwise
    // carry over into later tests.
    platform::Context::instance().reset();
}

// The bar table's node and section numbers take digits and "/" only; the
// cell stores what passed and the table brings it into its limits (nodes 1
// to 500, sections 1 to 100), with no message.
TEST_F(SystemInput, TypedBarNumbersAreFilteredAndBroughtIntoTheirLimits)
{
    struct Case {
        int col;
        QString typed;
        QString edited; // what the editor holds after its filter
        QString shown;
    };
    // The point and the comma are dropped, not rounded: "2,5" becomes 25 and "3,0" becomes 30.
    // Node 25 is accepted although the system has three nodes, because the table applies its fixed
    // range and not the node count. "0" is raised to 1, section "600" is cut to 100, and "1/2"
    // passes the filter whole but ends at the upper node limit of 500.
    const Case cases[] = {
        {2, "3", "3", "3"},       {2, "2,5", "25", "25"},   {2, "x3", "3", "3"},       {2, "1e5", "15", "15"},
        {2, "-2", "2", "2"},      {2, "0", "0", "1"},       {3, "3,0", "30", "30"},    {3, "1/2", "1/2", "500"},
        {4, "1e3", "13", "13"},   {4, "600", "600", "100"}, {5, "0,5", "05", "5"},
    };
    platform::Context::instance().setDecimalSeparator(u',');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        setSystem(1, {{0, 0}, {4, 0}, {8, 0}}, {{1, 2}});
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        d->Register->setTab(Form2::TabBars);
        widesheet::WideSheet* t = d->Tabelle2;
        t->setRow(1);
        t->setCol(c.col);
        QWidget* surface = t->picGrid();
        surface->setFocus();
        platform::test::typeText(surface, c.typed.left(1));
        ASSERT_TRUE(t->Editing());
        // The characters go in one at a time, so each is judged against the text left by those
        // before it, as with real typing.
        for (QChar ch : c.typed.mid(1))
            platform::test::typeText(t->txtEdit(), QString(ch));
        ASSERT_EQ(t->txtEdit()->text(), c.edited);
        {
            platform::test::ModalMessages box;
            platform::test::pressEnter(t->txtEdit());
        }
        EXPECT_EQ(t->TextMatrix(1, c.col), c.shown);
        d->ComAbbruch_Click();
    }
}

// The panel of the supports tab shows, and takes entries for, the node that
// the node list highlights, whether chosen by a click or by the keys.
TEST_F(SystemInput, SupportPanelFollowsTheNodeListByKeys)
{
    openFixture();
    // Checks that the two nodes differ before the dialog is used: node 2 has a spring and a
    // rotation, node 1 has neither. If they were alike, a panel stuck on the wrong node would go
    // unnoticed.
    ASSERT_FLOAT_EQ(model->NodeSpring(2, 2), 2000.0f);
    ASSERT_FLOAT_EQ(model->SupportRotation(2), 30.0f);
    ASSERT_FLOAT_EQ(model->NodeSpring(2, 1), 0.0f);
    ASSERT_FLOAT_EQ(model->SupportRotation(1), 0.0f);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabSupports);
    EXPECT_EQ(d->Register->TabCaption(Form2::TabSupports), QStringLiteral("Auflager"));
    // The list counts from 0 and the nodes from 1, so entry 1 is node 2. Boxes 0 to 2 of the panel
    // are the springs of components 1 to 3 and box 3 is the rotation.
    platform::test::clickEntry(d->KListe, 1);
    EXPECT_EQ(d->SelectedSupportNode, 2);
    EXPECT_EQ(d->Textbox1[1]->value(), 2000.0);
    EXPECT_EQ(d->Textbox1[3]->value(), 30.0);

    platform::test::pressKey(d->KListe, Qt::Key_Up);
    EXPECT_EQ(d->KListe->ListIndex(), 0);
    EXPECT_EQ(d->SelectedSupportNode, 1);
    for (platform::ValueBox2* b : d->Textbox1)
        EXPECT_EQ(b->value(), 0.0);
    // setValue changes the box alone; the lost focus handler carries it into the model. The entry
    // has to land at node 1, selected by the key, and leave the 2000 of node 2 as it was.
    d->Textbox1[1]->setValue(700);
    d->Textbox1_LostFocus();
    EXPECT_FLOAT_EQ(model->NodeSpring(2, 1), 700.0f);
    EXPECT_FLOAT_EQ(model->NodeSpring(2, 2), 2000.0f);
    d->ComAbbruch_Click();
}

// The rotation frame shows the turned support with its local directions.
TEST_F(SystemInput, RotationFrameShowsTheTurnedSupport)
{
    setSystem(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    auto* sketch = d->findChild<QLabel*>(QStringLiteral("TurnedSupportSketch"));
    ASSERT_NE(sketch, nullptr);
    EXPECT_FALSE(sketch->pixmap().isNull());
    QWidget* frame = sketch->parentWidget();
    EXPECT_TRUE(frame->rect().contains(sketch->geometry())) << "the sketch stands whole inside its frame";
    // The directions are drawn in the sketch, so no label in the frame may spell them out as well.
    for (const QLabel* l : frame->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("lokale"))) << l->text().toStdString();
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, SupportTypesSetFreedomsAndInputs)
{
    struct Case {
        int type;
        std::array<int, 3> freedom;
        std::array<bool, 3> springInputs;
        bool rotation;
    };
    // A spring box opens exactly where the support holds the component: type 1 holds component 2,
    // so just the middle box opens, while type 3 holds the three and opens them all. The rotation
    // is open for types 0 and 1 only.
    const Case cases[] = {
        {0, {0, 0, 1}, {true, true, false}, true},  {1, {1, 0, 1}, {false, true, false}, true},
        {2, {0, 1, 1}, {true, false, false}, false}, {3, {0, 0, 0}, {true, true, true}, false},
        {4, {1, 0, 0}, {false, true, true}, false}, {5, {0, 1, 0}, {true, false, true}, false},
    };
    setSystem(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabSupports);
    d->KListe->setListIndex(1);
    EXPECT_EQ(d->SelectedSupportNode, 2);
    // A free node offers the support types, but there is no support yet to delete or to give
    // springs.
    EXPECT_TRUE(d->Command2[0]->isEnabled());
    EXPECT_FALSE(d->ComLagerDel->isEnabled());
    EXPECT_FALSE(d->ComFeder->isEnabled());
    // The types are applied one after another to the same node, so each click also has to undo
    // what the type before it had set.
    for (const Case& c : cases) {
        d->Command2_Click(c.type);
        for (int dir = 1; dir <= 3; ++dir) {
            EXPECT_EQ(model->NodeFreedom(dir, 2).toInt(), c.freedom[std::size_t(dir - 1)]) << c.type << dir;
            EXPECT_EQ(d->Textbox1[std::size_t(dir - 1)]->isEnabled(), c.springInputs[std::size_t(dir - 1)]) << c.type << dir;
        }
        EXPECT_EQ(d->Textbox1[3]->isEnabled(), c.rotation) << c.type;
        EXPECT_TRUE(d->ComFeder->isEnabled());
    }

    // A spring c,x on a type 0 support rules out the rotation.
    d->Command2_Click(0);
    // The rotation is entered first so that the spring which follows has something to clear. Box,
    // model and enabled state are checked, since a rotation left in the model would still count
    // after its box was closed.
    d->Textbox1[3]->setValue(30);
    d->Textbox1_LostFocus();
    EXPECT_FLOAT_EQ(model->SupportRotation(2), 30.0f);
    d->Textbox1[0]->setValue(500);
    d->Textbox1_LostFocus();
    EXPECT_FLOAT_EQ(model->NodeSpring(1, 2), 500.0f);
    EXPECT_EQ(d->Textbox1[3]->value(), 0.0);
    EXPECT_FALSE(d->Textbox1[3]->isEnabled());
    EXPECT_FLOAT_EQ(model->SupportRotation(2), 0.0f);

    // Typed entries outside the limits are refused: rotations -89.9 to 90,
    // springs from 0.
    struct Entry {
        std::size_t box;
        QString typed;
        double value;
    };
    // Type 1 offers both boxes used below, the rotation and the spring of component 2.
    d->Command2_Click(1);
    // A refused entry leaves the last accepted value in place, so the order matters: "-90" keeps
    // the initial 0, "-89,9" is taken, and "90,1" then has to leave -89.9 standing instead of
    // falling back to 0 or being cut to 90.
    for (const Entry& e : {Entry{3, "-90", 0}, Entry{3, "-89,9", -89.9}, Entry{3, "90,1", -89.9}, Entry{3, "90", 90},
                           Entry{1, "-5", 0}, Entry{1, "250", 250}}) {
        QLineEdit* field = d->Textbox1[e.box]->field();
        field->setText(e.typed);
        // QLineEdit::setText clears the modified mark, so it is set by hand to make the text count
        // as typed by the user.
        field->setModified(true);
        d->Textbox1[e.box]->commitEntry();
        EXPECT_DOUBLE_EQ(d->Textbox1[e.box]->value(), e.value) << e.typed.toStdString();
    }

    // The boxes show one decimal; the support takes the values as shown, so
    // the printout's "c,z = 12,3 kN/m" is the spring the run uses.
    for (const Entry& e : {Entry{1, "12,34", 12.3}, Entry{1, "0,04", 0}, Entry{1, "99,96", 100}}) {
        QLineEdit* field = d->Textbox1[e.box]->field();
        field->setText(e.typed);
        field->setModified(true);
        d->Textbox1[e.box]->commitEntry();
        d->Textbox1_LostFocus();
        // Compares exactly, with no tolerance: the model must hold the float of the rounded value.
        // 12,34 is stored as 12.3, 0,04 as 0, and 99,96 is carried up to 100.
        EXPECT_EQ(model->NodeSpring(2, 2), float(e.value)) << e.typed.toStdString();
    }
    d->Textbox1[1]->setValue(0); // without springs the support may turn
    d->Textbox1_LostFocus();
    // The type is chosen again after the spring is gone, so that the rotation box can take the
    // next entry.
    d->Command2_Click(1);
    d->Textbox1[3]->field()->setText(QStringLiteral("12,34"));
    d->Textbox1[3]->field()->setModified(true);
    d->Textbox1[3]->commitEntry();
    d->Textbox1_LostFocus();
    EXPECT_EQ(model->SupportRotation(2), 12.3f);

    d->ComLagerDel_Click();
    for (int dir = 1; dir <= 3; ++dir) {
        EXPECT_EQ(model->NodeFreedom(dir, 2).toInt(), 1);
        EXPECT_FLOAT_EQ(model->NodeSpring(dir, 2), 0.0f);
    }
    EXPECT_FALSE(d->ComLagerDel->isEnabled());
    EXPECT_FALSE(d->ComFeder->isEnabled());
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, RemovingANodeRenumbersAndCancelRestores)
{
    // Node 2 belongs to no bar, so removing it keeps the three bars and just shifts the numbers
    // behind it. Nodes 4 and 5 carry the spring, the rotation and the load, which therefore have
    // to move along.
    setSystem(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0, {1, 0, 1}}, {4, 0, {0, 0, 1}}}, {{1, 3}, {3, 4}, {3, 5}});
    Model& m = *model;
    m.NodeSpring(2, 4) = 800.0f;
    m.SupportRotation(5) = 30.0f;
    m.LoadCaseCount = 1;
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(5);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    pressRow(d->Tabelle1, 2, d, true);
    EXPECT_TRUE(d->Comm1[1]->isEnabled());
    {
        // One message is expected for each kind of data that refers to node numbers: supports,
        // node loads and bars.
        ScriptedMessages box;
        const QString hinweis = QStringLiteral("Hinweis");
        box.expectExactly(QStringLiteral("Die vorhandenen Auflager werden angepaßt, bitte überprüfen !"), hinweis);
        box.expectExactly(QStringLiteral("Die vorhandenen Knotenlasten werden angepaßt, bitte überprüfen !"), hinweis);
        box.expectExactly(QStringLiteral("Die vorhandenen Stäbe werden angepaßt, bitte überprüfen !"), hinweis);
        d->Comm1_Click(1);
    }
    EXPECT_FALSE(d->Comm1[1]->isEnabled());
    ASSERT_EQ(d->Tabelle1->Rows(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(d->Tabelle1->TextMatrix(r, 1), QString::number(r));
    // Bar 3 ran from node 3 to node 5; with node 2 gone it runs from 2 to 4. The table and the
    // model both have to show this.
    EXPECT_EQ(d->Tabelle2->TextMatrix(3, 2), QStringLiteral("2"));
    EXPECT_EQ(d->Tabelle2->TextMatrix(3, 3), QStringLiteral("4"));
    EXPECT_EQ(m.BarTable(BarStartNode, 3).toInt(), 2);
    EXPECT_EQ(m.BarTable(BarEndNode, 3).toInt(), 4);
    // Spring, rotation and load sit in the model under their new numbers before the tab is left.
    // The node count catches up only with the tab change below.
    EXPECT_FLOAT_EQ(m.NodeSpring(2, 3), 800.0f);
    EXPECT_FLOAT_EQ(m.SupportRotation(4), 30.0f);
    EXPECT_EQ(m.NodeLoadNode(1, 1).toInt(), 4);
    // The node tab is read when it is left.
    d->Register->setTab(Form2::TabBars);
    EXPECT_EQ(m.nodeCount(), 4);
    // The slot of the former node 5 holds nothing for a node appended later.
    EXPECT_FLOAT_EQ(m.SupportRotation(5), 0.0f);

    // Cancel has to undo data changed in several places: nodes, supports, bars and loads. Node 2
    // is back with x = 1, and what had moved to nodes 3 and 4 is at 4 and 5 again.
    d->ComAbbruch_Click();
    EXPECT_EQ(m.nodeCount(), 5);
    EXPECT_EQ(m.NodeX(2).num(), 1.0);
    EXPECT_EQ(m.NodeFreedom(2, 4).toInt(), 0);
    EXPECT_FLOAT_EQ(m.NodeSpring(2, 4), 800.0f);
    EXPECT_EQ(m.NodeFreedom(1, 5).toInt(), 0);
    EXPECT_FLOAT_EQ(m.SupportRotation(5), 30.0f);
    EXPECT_EQ(m.BarTable(BarStartNode, 3).toInt(), 3);
    EXPECT_EQ(m.BarTable(BarEndNode, 3).toInt(), 5);
    EXPECT_EQ(m.NodeLoadNode(1, 1).toInt(), 5);
}

TEST_F(SystemInput, RemovingABarMovesItsNeighboursProperties)
{
    setSystem(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    Model& m = *model;
    // Each bar gets its own values, so a property that lands at the wrong bar shows. Bar b has 0.5
    // * b and b: after bar 3 is removed, slot 3 holds the 2.0 of the former bar 4 and slot 4 the
    // 2.5 of the former bar 5.
    for (int b = 1; b <= 5; ++b) {
        m.BarBucklingBetaY(b) = Cell(0.5 * b);
        m.BarBucklingBetaZ(b) = float(b);
    }
    m.BarBeddingModulus(5) = 2000.0f;
    m.BarCompressionFailure(5) = true;
    m.BarSelfWeight(5) = 25.0f;
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    pressRow(d->Tabelle2, 3, d, false);
    d->Comm1_Click(3); // no bar loads: no message
    EXPECT_EQ(m.barCount(), 4);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(3).num(), 2.0);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(4).num(), 2.5);
    EXPECT_FLOAT_EQ(m.BarBucklingBetaZ(4), 5.0f);
    EXPECT_FLOAT_EQ(m.BarBeddingModulus(4), 2000.0f);

    // The new bar takes slot 5, which belonged to the former bar 5 a moment ago. Its bedding,
    // compression failure, self weight and buckling factor must not reappear at the new bar.
    d->Comm1_Click(2);
    ASSERT_EQ(d->Tabelle2->Rows(), 5);
    // Columns 1 to 11: bar number, start and end node, the two sections and the six hinges. A new
    // row joins nodes 1 and 2 with section 1 and has no hinges.
    const QStringList appended = {"5", "1", "2", "1", "1", "0", "0", "0", "0", "0", "0"};
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(d->Tabelle2->TextMatrix(5, c), appended[c - 1]) << c;
    EXPECT_FLOAT_EQ(m.BarBeddingModulus(5), 0.0f);
    EXPECT_FALSE(m.BarCompressionFailure(5));
    EXPECT_FLOAT_EQ(m.BarSelfWeight(5), 0.0f);
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(5).num(), 0.0);
    d->ComAbbruch_Click();
    EXPECT_TRUE(window->ComRechnen->isEnabled());
    EXPECT_DOUBLE_EQ(m.BarBucklingBetaY(3).num(), 1.5);
    EXPECT_TRUE(m.BarCompressionFailure(5));
}

// "Abbruch" leaves a haunch arrangement set in its dialog; only those that a
// bar removal moved are given back as they were.
TEST_F(SystemInput, CancelKeepsAnArrangementSetWhileNoBarWasRemoved)
{
    setSystem(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    Model& m = *model;
    m.BarHaunchArrangement(3) = 2;
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    m.BarHaunchArrangement(2) = 1; // as "Übernehmen" of the arrangement dialog writes it
    d->ComAbbruch_Click();
    EXPECT_EQ(m.BarHaunchArrangement(2), 1);
    EXPECT_EQ(m.BarHaunchArrangement(3), 2);

    d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    pressRow(d->Tabelle2, 1, d, false);
    d->Comm1_Click(3);
    // With bar 1 removed, the former bar 3 is bar 2 and has brought its arrangement 2 along, over
    // the 1 that stood there. The cancel has to bring both back to their own bars.
    EXPECT_EQ(m.BarHaunchArrangement(2), 2);
    d->ComAbbruch_Click();
    EXPECT_EQ(m.barCount(), 3);
    EXPECT_EQ(m.BarHaunchArrangement(2), 1);
    EXPECT_EQ(m.BarHaunchArrangement(3), 2);

    // The removal of the last row moves no arrangement in front of it.
    d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    pressRow(d->Tabelle2, 3, d, false);
    d->Comm1_Click(3);
    // Set after the removal, on a bar in front of the removed one. Restoring the whole array on
    // cancel would lose this entry; bars 2 and 3 show that the others still come back.
    m.BarHaunchArrangement(1) = 2;
    d->ComAbbruch_Click();
    EXPECT_EQ(m.barCount(), 3);
    EXPECT_EQ(m.BarHaunchArrangement(1), 2);
    EXPECT_EQ(m.BarHaunchArrangement(2), 1);
    EXPECT_EQ(m.BarHaunchArrangement(3), 2);
}

// Appending a bar row writes the row; the slot behind the bars keeps what
// a cancelled input left there.
TEST_F(SystemInput, AppendedBarRowLeavesItsSlotAsItIs)
{
    setSystem(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    Model& m = *model;
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    d->Comm1_Click(2);
    m.BarHaunchArrangement(4) = 2; // as "Übernehmen" of the arrangement dialog writes it
    d->ComAbbruch_Click();
    // The cancel drops the fourth bar but not its arrangement, so slot 4 lies behind the last bar
    // with a 2 in it. The second half needs that state, hence the assertions.
    ASSERT_EQ(m.barCount(), 3);
    ASSERT_EQ(m.BarHaunchArrangement(4), 2);

    d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    d->Comm1_Click(2);
    ASSERT_EQ(d->Tabelle2->Rows(), 4);
    EXPECT_EQ(m.BarHaunchArrangement(4), 2);
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, BarWithLoadsStaysAndOthersRenumber)
{
    setSystem(1, {{0, 0}, {1, 0}, {2, 0}}, {{1, 2}, {2, 3}});
    Model& m = *model;
    m.LoadCaseCount = 1;
    m.BarLoadCount(1) = 1;
    // The load sits on bar 2, so the same load first blocks the removal of its own bar and then
    // has to follow when bar 1 goes.
    m.BarLoadBar(1, 1) = Cell(2);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    pressRow(d->Tabelle2, 2, d, false);
    {
        ScriptedMessages box;
        box.expectExactly(QStringLiteral("Diesem Stab ist eine Belastung zugeordnet, er kann nicht gelöscht werden !"),
                          QStringLiteral("Hinweis"));
        d->Comm1_Click(3);
    }
    EXPECT_EQ(d->Tabelle2->Rows(), 2);
    pressRow(d->Tabelle2, 1, d, false);
    {
        ScriptedMessages box;
        box.expectExactly(QStringLiteral("Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !"), QStringLiteral("Hinweis"));
        d->Comm1_Click(3);
    }
    // Bar 2 has become bar 1, and the load's reference follows it. The cancel below brings back
    // the 2 along with the removed bar.
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 1);
    d->ComAbbruch_Click();
    EXPECT_EQ(m.BarLoadBar(1, 1).toInt(), 2);
}

// Both tables faulty: leaving the node tab is refused, the bar tab shown on
// the way counts as left and reports its own fault once, and the dialog
// settles on the node tab.
TEST_F(SystemInput, RefusedTableKeepsItsTab)
{
    const QString nodeFault = QStringLiteral("Mindestens ein Knotenpunkt ist mehrfach vorhanden !");
    const QString barFault = QStringLiteral("Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !");
    // The bars 1-2 and 2-1 count as the same bar, since the direction does not matter for the
    // duplicate check.
    setSystem(1, {{0, 0}, {3, 0}, {6, 0}}, {{1, 2}, {2, 1}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    // Moves node 3 onto node 2, both now at x = 3. This changes the table alone; the model still
    // has the valid nodes, so the fault appears when the table is read.
    d->Tabelle1->setTextMatrix(3, 2, QStringLiteral("3"));
    {
        ScriptedMessages box;
        box.expectExactly(nodeFault, applicationTitle());
        box.expectExactly(barFault, applicationTitle());
        d->Register->setTab(Form2::TabBars);
    }
    EXPECT_EQ(d->Register->Tab(), Form2::TabNodes);
    EXPECT_EQ(d->NodeInputError, 1);
    EXPECT_EQ(d->BarInputError, 1);
    {
        ScriptedMessages box;
        box.expectExactly(nodeFault, applicationTitle());
        d->ComEnde_Click();
    }
    EXPECT_TRUE(d->isLoaded());
    EXPECT_EQ(d->Register->Tab(), Form2::TabNodes);

    // The commit pressed on the bar tab reports only the first fault it
    // finds: the bar table is not read as its tab is left for the node tab.
    d->Tabelle1->setTextMatrix(3, 2, QStringLiteral("6"));
    d->Register->setTab(Form2::TabBars);
    ASSERT_EQ(d->Register->Tab(), Form2::TabBars);
    d->Tabelle1->setTextMatrix(3, 2, QStringLiteral("3"));
    {
        ScriptedMessages box;
        box.expectExactly(nodeFault, applicationTitle());
        d->ComEnde_Click();
    }
    EXPECT_TRUE(d->isLoaded());
    EXPECT_EQ(d->Register->Tab(), Form2::TabNodes);
    d->ComAbbruch_Click();
}

// A refused commit that shows the bar tab leaves the node tab as a change of
// tab does: its picture is cleared and its buttons disabled.
TEST_F(SystemInput, ARefusalLeavesTheTabShownAsAChangeOfTabDoes)
{
    setSystem(1, {{0, 0}, {3, 0}}, {{1, 2}, {2, 1}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    // Draws the picture first, since its print button must be enabled beforehand for the later
    // check to mean anything.
    d->DrawNodesPicture();
    ASSERT_TRUE(d->ComDruck1->isEnabled());
    {
        ScriptedMessages box;
        // The nodes are in order here, so the commit gets as far as the bar table and stops at the
        // doubled bar.
        box.expectExactly(QStringLiteral("Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !"), applicationTitle());
        d->ComEnde_Click();
    }
    EXPECT_EQ(d->Register->Tab(), Form2::TabBars);
    EXPECT_FALSE(d->ComDruck1->isEnabled());
    EXPECT_FALSE(d->ComScreenshot1->isEnabled());
    d->ComAbbruch_Click();
}

// The focus leaves the node table as its page goes: the node table is still
// the page left and is read.
TEST_F(SystemInput, LeavingTheNodeTableReadsIt)
{
    setSystem(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    d->Comm1_Click(0);
    // Sets the new node apart from the two others, which lie at z = 0, so that the table is not
    // refused for a double node.
    d->Tabelle1->setTextMatrix(3, 3, QStringLiteral("3"));
    // With the focus inside the table, the tab change also takes the focus away from it. That
    // focus loss happens in the middle of the change and must not make the dialog lose track of
    // the page it is leaving.
    d->Tabelle1->picGrid()->setFocus();
    ASSERT_TRUE(d->Tabelle1->isAncestorOf(QApplication::focusWidget()));
    d->Register->setTab(Form2::TabSupports);
    EXPECT_EQ(model->nodeCount(), 3);
    EXPECT_EQ(d->KListe->ListCount(), 3);
    EXPECT_DOUBLE_EQ(model->NodeZ(3).num(), 3.0);
    d->ComAbbruch_Click();
}

// The node table loses the focus to another control of the dialog, not to
// another window: switching windows leaves the tabs as they are.
TEST_F(SystemInput, TheTableLosesTheFocusOnlyInsideTheDialog)
{
    setSystem(1, {{0, 0}}, {});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    d->Tabelle1->picGrid()->setFocus();
    ASSERT_TRUE(d->Tabelle1->isAncestorOf(QApplication::focusWidget()));
    ASSERT_FALSE(d->Register->TabEnabled(Form2::TabSupports));
    // A QWidget without a parent is a window of its own, so activating it takes the focus out of
    // the dialog altogether.
    QWidget other;
    ASSERT_TRUE(platform::test::showActive(&other));
    EXPECT_FALSE(d->Register->TabEnabled(Form2::TabSupports));
    other.hide();
    ASSERT_TRUE(platform::test::showActive(d));
    d->Tabelle1->picGrid()->setFocus();
    ASSERT_TRUE(d->Tabelle1->isAncestorOf(QApplication::focusWidget()));
    // ComEnde belongs to the dialog, so now the table counts as left and its one node opens the
    // supports tab. The bar tab stays shut, as it needs two nodes.
    d->ComEnde->setFocus();
    EXPECT_TRUE(d->Register->TabEnabled(Form2::TabSupports));
    EXPECT_FALSE(d->Register->TabEnabled(Form2::TabBars));
    d->ComAbbruch_Click();
}

// A deleted cross-section renumbers the bars' sections in the data model;
// leaving the section tab shows them in the bar table.
TEST_F(SystemInput, LeavingTheSectionsShowsRenumberedSections)
{
    setSystem(3, {{0, 0}, {4, 0}}, {{1, 2}});
    model->BarTable(BarStartSection, 1) = Cell(3);
    model->BarTable(BarEndSection, 1) = Cell(3);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    // Writes to the model behind the open dialog, as the deletion of a section would. The bar
    // table was filled with section 3 on opening and learns of the 2 when the section tab is left.
    model->BarTable(BarStartSection, 1) = Cell(2);
    model->BarTable(BarEndSection, 1) = Cell(2);
    d->Register->setTab(Form2::TabBars);
    EXPECT_EQ(d->Tabelle2->TextMatrix(1, 4), QStringLiteral("2"));
    EXPECT_EQ(d->Tabelle2->TextMatrix(1, 5), QStringLiteral("2"));
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, PureTrussOptionRewritesTheHinges)
{
    // A triangle in which two bars meet at each node. Bar by bar, the first end to reach a node
    // stays rigid and the later one gets the hinge: bar 1 takes nodes 1 and 2, bar 2 is hinged at
    // 2 and takes 3, and bar 3 finds both 1 and 3 taken.
    setSystem(1, {{0, 0}, {3, 0}, {0, 4}}, {{1, 2}, {2, 3}, {1, 3}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->SystemOption[0]->isChecked());
    d->SystemOption[1]->setChecked(true);
    EXPECT_EQ(model->PureTruss, 1);
    // Moment hinges (start, end): bar 1 rigid, bar 2 hinged at node 2, bar 3 at both ends.
    const std::pair<QString, QString> expected[3] = {{"0", "0"}, {"1", "0"}, {"1", "1"}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(d->Tabelle2->TextMatrix(b, 8), expected[b - 1].first) << b;
        EXPECT_EQ(d->Tabelle2->TextMatrix(b, 11), expected[b - 1].second) << b;
    }
    // Going back to the ordinary system clears the mark but leaves the hinges in the table, as bar
    // 2 shows.
    d->SystemOption[0]->setChecked(true);
    EXPECT_EQ(model->PureTruss, 0);
    EXPECT_EQ(d->Tabelle2->TextMatrix(2, 8), QStringLiteral("1"));
    d->ComAbbruch_Click();
    EXPECT_EQ(model->PureTruss, 0);

    // A stored pure truss opens as one, its hinges put in order.
    model->PureTruss = 1;
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->SystemOption[1]->isChecked());
    EXPECT_EQ(d->Tabelle2->TextMatrix(3, 11), QStringLiteral("1"));
    EXPECT_EQ(model->BarTable(BarHingeStartM, 2).toInt(), 1);
    d->ComAbbruch_Click();
}

// Opening the input clears the main window's drawing; "Eingabe beenden"
// draws the system again, "Abbruch" leaves the area empty.
TEST_F(SystemInput, OnlyTheCommitDrawsTheSystemAgain)
{
    // Counts the pixels that differ from the top left corner, which is taken as background,
    // looking at every second pixel in both directions. An empty area gives 0.
    const auto inked = [this] {
        const QImage img = window->Picture1->Image();
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                n += img.pixel(x, y) != img.pixel(0, 0);
        return n;
    };
    setSystem(1, {{0, 0, {0, 0, 1}}, {6, 0, {1, 0, 1}}}, {{1, 2}});
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Abbruch" : "Eingabe beenden");
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(inked(), 0);
        cancel ? d->ComAbbruch_Click() : d->ComEnde_Click();
        EXPECT_FALSE(d->isLoaded());
        if (cancel)
            EXPECT_EQ(inked(), 0);
        else
            EXPECT_GT(inked(), 20);
    }
}

TEST_F(SystemInput, CommitRefusesAnInclinedRelease)
{
    // The bar rises 4 over a length of 3, so it lies along neither axis. The release is one for
    // the normal force at its end, set straight in the model so that the commit is the first to
    // object.
    setSystem(1, {{0, 0, {0, 0, 1}}, {3, 4, {0, 0, 1}}}, {{1, 2}});
    model->BarTable(BarHingeEndN, 1) = Cell(1);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    ScriptedMessages box;
    box.expectExactly(QStringLiteral("Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !"),
                      applicationTitle());
    d->ComEnde_Click();
    EXPECT_TRUE(d->isLoaded());
    EXPECT_EQ(d->Register->Tab(), Form2::TabBars);
    d->ComAbbruch_Click();
}

TEST_F(SystemInput, CommitKeepsOrDropsTheResults)
{
    struct Case {
        const char* what;
        bool changeSpring;
        bool named;
    };
    for (const Case c : {Case{"spring changed", true, true}, Case{"unedited 2.3", false, true}, Case{"no file name", true, false}}) {
        // A flag file left by the pass before would spoil the check that the other cases write
        // none.
        QFile::remove(flagFile());
        // 2.3 has no exact binary form. Its way through the formatted table and back must not pass
        // for a change, or an input that was merely opened and committed would cost the results.
        setSystem(1, {{0, 0, {0, 0, 0}}, {2.3, 0}}, {{1, 2}});
        model->LoadCaseCount = 1;
        model->ResultsPresent = true;
        model->ResultsFlagFileName = c.named ? Cell(flagFile()) : Cell(QString());
        Form2* d = open();
        ASSERT_NE(d, nullptr);
        if (c.changeSpring) {
            d->Register->setTab(Form2::TabSupports);
            // Entry 0 is node 1, which is held in its three components, so its spring box is open
            // for the 1500.
            d->KListe->setListIndex(0);
            d->Textbox1[1]->setValue(1500);
            d->Textbox1_LostFocus();
        }
        d->ComEnde_Click();
        EXPECT_FALSE(d->isLoaded()) << c.what;
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(model->ResultsPresent, !c.changeSpring) << c.what;
        EXPECT_TRUE(window->ComRechnen->isEnabled()) << c.what;
        // The main window shows the system without loads.
        EXPECT_EQ(window->drawings().lastResultSet, 2) << c.what;
        EXPECT_FALSE(window->WerteButton->isEnabled());
        QFile f(flagFile());
        // The file is written only if results were dropped and a name is known. In the case
        // without a name the results go just the same, with nothing written.
        if (c.changeSpring && c.named) {
            // Opened without the text flag, so the line end is compared as the two bytes that are
            // in the file.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(f.readAll(), QByteArray("#FALSE#\r\n"));
        } else {
            EXPECT_FALSE(f.exists()) << c.what;
        }
    }
}

TEST_F(SystemInput, ViewButtonsReopenTheScaleAfterCommit)
{
    setSystem(1, {{0, 0, {0, 0, 0}}, {4, 0}}, {{1, 2}});
    model->LoadCaseCount = 1;
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComEnde_Click();
    ASSERT_FALSE(d->isLoaded());
    // The plain system view has no diagram to scale.
    EXPECT_FALSE(window->Textbox1->field()->isEnabled());

    // Brings the main window into the state in which result views can be picked; no calculation
    // runs in this test.
    window->BuildResultSetNames();
    window->buttonsonandoff1(2);
    struct Case {
        int button;
        bool usable;
    };
    // These are the buttons of the main window, not those of the dialog. The order matters: view 0
    // closes the scale field between two views that use it, so the step to 5 shows that it opens
    // again.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{5, true}, Case{10, true}}) {
        window->Comm1_Click(c.button);
        // The field is usable only when the box around it is, too.
        EXPECT_EQ(window->Textbox1->field()->isEnabled(), c.usable) << c.button;
    }
    window->Comm1_Click(3);
    platform::test::showActive(window.get());
    window->Textbox1->field()->setText(QStringLiteral("2,5"));
    window->Textbox1->field()->setModified(true);
    // Confirms the typed 2,5 in the box; the lost focus handler after it hands the value on as the
    // scale of the diagrams.
    window->Textbox1->commitEntry();
    window->Textbox1_LostFocus();
    EXPECT_FLOAT_EQ(window->values().DiagramScale, 2.5f);
}

TEST_F(SystemInput, SectionsAloneCommit)
{
    // Sections without a node or a bar are a valid stage of the input, so the commit goes through.
    // Calculating stays disabled even though a load case exists.
    setSystem(2, {}, {});
    model->LoadCaseCount = 1;
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->ComEnde_Click();
    EXPECT_FALSE(d->isLoaded());
    EXPECT_EQ(model->CrossSectionCount, 2);
    EXPECT_FALSE(window->ComRechnen->isEnabled());
}

TEST_F(SystemInput, EnterMovesOnInValueBoxesOnly)
{
    setSystem(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    // A disabled widget cannot take the focus in Qt, so the field is enabled by hand before it
    // gets the key.
    d->Text1->setEnabled(true);
    d->Text1->setFocus();
    platform::test::pressEnter(d->Text1);
    EXPECT_NE(QApplication::focusWidget(), d->Text1);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    d->ComAbbruch_Click();
}

} // namespace
} // namespace planeframe::test
