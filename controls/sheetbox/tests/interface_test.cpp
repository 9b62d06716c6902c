/*
 * Checks the callable surface of both table controls: dispatch numbers and names, limits on rows,
 * columns and the cell store, the per-column members, and the settings saved through a property
 * bag. Typed tests run one body against SheetBox3 and SheetBox2 and branch on kAutoRows where the
 * two differ, while plain tests pin behaviour of one build. Hosts are made anew for each test, so
 * table state does not carry over, but the about window is shared by tables of the same build.
 * Where a message box is expected, a ScriptedMessages must exist before the call that raises it.
 */
#include "controls/sheetbox/tests/test_host.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

using common::Cell;
using sheetbox::Invoke;
using sheetbox::SheetBox2;
using sheetbox::SheetBox3;
using sheetbox::test::Host;
using platform::test::ScriptedMessages;

namespace {

// GoogleTest makes a new fixture for every test, so rows, columns and stored values start from a
// new placement each time. The base class depends on the type parameter, which is why test bodies
// reach its members through this->.
template <class Box>
class SheetBoxInterface : public ::testing::Test {
protected:
    Host<Box> host;
    Box& box() { return *host.box; }
};

using Builds = ::testing::Types<SheetBox3, SheetBox2>;
// Must stand before the first TYPED_TEST of the suite, as the macro registers the list of types
// the bodies are compiled for.
TYPED_TEST_SUITE(SheetBoxInterface, Builds);

struct DispatchCase {
    const char* name;
    std::uint32_t id3;
    std::uint32_t id2; // 0: absent from sheetbox2
};

// Kept in the slot order of sheetbox3, because the first test also compares names by index. A
// member that both builds have is numbered two lower in sheetbox2, since AutoRow and maxRow take
// the two lowest property numbers in sheetbox3: Rows is 0x68030014 there and 0x68030012 in
// sheetbox2.
const DispatchCase kDispatch[] = {
    {"BackColor", 0x68030018, 0x68030016}, {"Enabled", 0x68030017, 0x68030015},
    {"BackStyle", 0x68030016, 0x68030014}, {"BorderStyle", 0x68030015, 0x68030013},
    {"Refresh", 0x60030019, 0x60030017},   {"AddRow", 0x6003001a, 0x60030018},
    {"AddInRow", 0x6003001b, 0x60030019},  {"RemoveRow", 0x6003001c, 0x6003001a},
    {"Clear", 0x6003001d, 0x6003001b},     {"AboutBox", 0x6003001e, 0x6003001c},
    {"Rows", 0x68030014, 0x68030012},      {"SelRow", 0x68030013, 0x68030011},
    {"Value", 0x68030012, 0x68030010},     {"CellEnabled", 0x68030011, 0x6803000f},
    {"CellColor", 0x68030010, 0x6803000e}, {"CellValidation", 0x6803000f, 0x6803000d},
    {"CellmaxValue", 0x6803000e, 0x6803000c}, {"CellminValue", 0x6803000d, 0x6803000b},
    {"CellLocked", 0x6803000c, 0x6803000a}, {"ColCaption", 0x6803000b, 0x68030009},
    {"ColWidth", 0x6803000a, 0x68030008},  {"CellPrec", 0x68030009, 0x68030007},
    {"CellmaxLength", 0x68030008, 0x68030006}, {"Rowcount", 0x68030007, 0x68030005},
    {"Col", 0x68030006, 0x68030004},       {"Cols", 0x68030005, 0x68030003},
    {"Element", 0x68030004, 0x68030002},   {"ListCount", 0x68030003, 0x68030001},
    {"ListItem", 0x68030002, 0x68030000},  {"AutoRow", 0x68030001, 0},
    {"maxRow", 0x68030000, 0},
};

TEST(SheetBoxDispatch, EachBuildHasItsOwnNumbers)
{
    const auto t3 = SheetBox3::dispatchTable();
    const auto t2 = SheetBox2::dispatchTable();
    EXPECT_EQ(t3.size(), 31);
    EXPECT_EQ(t2.size(), 29);
    for (const DispatchCase& c : kDispatch) {
        SCOPED_TRACE(c.name);
        const auto e3 = SheetBox3::dispatchEntry(c.id3);
        // An assertion, so that the test ends here instead of dereferencing an empty entry on the
        // next line.
        ASSERT_TRUE(e3);
        EXPECT_EQ(e3->name, QLatin1String(c.name));
        bool in2 = false;
        // Searches by name rather than by number, because a member missing from sheetbox2 has no
        // number to look up. AutoRow must leave in2 false, which matches its id2 of 0.
        for (const auto& e : t2)
            if (e.name == QLatin1String(c.name)) {
                in2 = true;
                EXPECT_EQ(e.id, c.id2);
            }
        EXPECT_EQ(in2, c.id2 != 0);
    }
    // The order of the slots is part of the interface.
    for (int i = 0; i < t3.size(); ++i)
        EXPECT_EQ(t3[i].name, QLatin1String(kDispatch[i].name));
    // The same number means different members in the two builds: 0x68030000 is maxRow in sheetbox3
    // and ListItem here. Numbers taken from one build must not be used on the other.
    EXPECT_EQ(SheetBox2::dispatchEntry(0x68030000)->name, QStringLiteral("ListItem"));
    EXPECT_EQ(SheetBox2::dispatchEntry(0x68030001)->name, QStringLiteral("ListCount"));
    // 0x68030013 is SelRow, which callers can read but which only the table itself moves.
    EXPECT_EQ(SheetBox3::dispatchEntry(0x68030013)->kind, sheetbox::MemberKind::ReadOnlyProperty);
    EXPECT_EQ(SheetBox2::dispatchEntry(0x60030017)->description,
              QStringLiteral("Erzwingt eine vollständige Neudarstellung eines Objekts."));
    EXPECT_TRUE(SheetBox3::dispatchEntry(0x68030012)->description.isEmpty());
}

TEST(SheetBoxDispatch, IdentityPerBuild)
{
    EXPECT_EQ(SheetBox3::identity().progId, QStringLiteral("sheetboxlib3.SheetBox"));
    EXPECT_EQ(SheetBox3::identity().classId, QStringLiteral("{3BDA6D0C-A7CB-433F-B467-82D118EC1610}"));
    EXPECT_EQ(SheetBox2::identity().progId, QStringLiteral("sheetbox2.SheetBox"));
    EXPECT_EQ(SheetBox2::identity().classId, QStringLiteral("{EC85929E-68FB-4F2F-B0DC-0C7BC4083BE9}"));
    EXPECT_EQ(SheetBox2::identity().helpString, QStringLiteral("Bramil - Tabellen - Steuerelement  -->  sheetbox2"));
    const auto events = sheetbox::eventTable();
    // Asserted because the lines below index up to slot 10. Slots count from 0 while the event
    // number at slot 8 is 9, so slot and number are not interchangeable.
    ASSERT_EQ(events.size(), 11);
    EXPECT_EQ(events[8].name, QStringLiteral("OnStartEditing"));
    EXPECT_EQ(events[8].id, 9);
    EXPECT_EQ(events[10].name, QStringLiteral("ClickRow"));
}

TEST(SheetBoxDispatch, LateBoundCallsReachTheirMembers)
{
    Host<SheetBox2> h2;
    h2.box->invoke(0x68030003, Invoke::Put, {Cell(2)});             // Cols
    // Indices come first and the value last, so this is the same as setListItem(2, 1,
    // Cell("Schnee")).
    h2.box->invoke(0x68030000, Invoke::Put, {Cell(2), Cell(1), Cell("Schnee")}); // ListItem
    EXPECT_EQ(h2.box->invoke(0x68030001, Invoke::Get, {Cell(2)}).toInt(), 1);  // ListCount
    h2.box->invoke(0x68030012, Invoke::Put, {Cell(3)});              // Rows
    h2.box->invoke(0x68030010, Invoke::Put, {Cell(2), Cell(1), Cell(4.5)}); // Value
    EXPECT_EQ(h2.box->invoke(0x68030010, Invoke::Get, {Cell(2), Cell(1)}).num(), 4.5);
    // Reads through the ordinary getter what was written by number, which shows that both ways
    // reach the same state.
    EXPECT_EQ(h2.box->Rows(), 3);

    Host<SheetBox3> h3;
    h3.box->invoke(0x68030000, Invoke::Put, {Cell(7)}); // maxRow
    EXPECT_EQ(h3.box->maxRow(), 7);
    h3.box->invoke(0x68030001, Invoke::Put, {Cell(false)}); // AutoRow
    EXPECT_FALSE(h3.box->AutoRow());
    // A number in no table yields an empty cell instead of an error.
    EXPECT_TRUE(h3.box->invoke(0x12345678, Invoke::Get).isEmpty());
}

TYPED_TEST(SheetBoxInterface, RowAndColumnLimits)
{
    auto& b = this->box();
    b.setCols(3);
    b.setRows(3);
    {
        ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Unzulässige Anzahl von Zeilen !"), QStringLiteral("Achtung"));
        // One more than the bound of 100. The refused write leaves both the count and the row
        // buttons at 3, as checked after the block.
        b.setRows(101);
        EXPECT_EQ(msgs.shown().at(0).icon(), platform::vbExclamation);
    }
    EXPECT_EQ(b.Rows(), 3);
    EXPECT_EQ(b.rowLabelCount(), 3);
    {
        ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Unzulässige Anzahl von Spalten !"), QStringLiteral("Achtung"));
        // Ten columns are the most there are. A refused 11 keeps the old count, whereas 0 below is
        // raised to 1.
        b.setCols(11);
    }
    EXPECT_EQ(b.Cols(), 3);
    b.setCols(0);
    EXPECT_EQ(b.Cols(), 1);
    b.setCols(3);
    EXPECT_TRUE(b.ColumnActive(3));
    EXPECT_FALSE(b.ColumnActive(4));
    // Rowcount follows Rows and a write to it does not change the number of rows: 7 is passed and
    // 3 is read back.
    b.setRowcount(7);
    EXPECT_EQ(b.Rowcount(), 3);

    b.setRows(100);
    EXPECT_EQ(b.Rows(), 100);
    // Only a Rows write is bound to 100: inserting adds a 101st row, and in
    // sheetbox2 appending does too.
    b.setValue(100, 1, 5.5);
    // Inserting at row 2 moves the later rows down by one, so the 5.5 written to row 100 is found
    // in row 101.
    b.AddInRow(Cell(2));
    EXPECT_EQ(b.Rows(), 101);
    EXPECT_EQ(b.Rowcount(), 101);
    EXPECT_EQ(b.cell(101, 1).num(), 5.5);
    ASSERT_NE(b.rowLabel(101), nullptr);
    // Row r starts at 270 * (r - 1) - 5, so row 101 starts at 26995 and the canvas ends one row
    // height further down, at 27265.
    EXPECT_EQ(b.rowLabelGeometry(101).top, 270 * 100 - 5);
    EXPECT_EQ(b.canvasGeometry().height, 270 * 101 - 5);
    // Sheetbox3 is left out because its appending is bound by maxRow: with the default of 100 and
    // 101 rows present, AddRow would set Rows back instead of adding one.
    if constexpr (!TypeParam::kAutoRows) {
        b.AddRow();
        EXPECT_EQ(b.Rows(), 102);
    }
    // A count below 0 is taken and builds no rows.
    b.setRows(-1);
    EXPECT_EQ(b.Rows(), -1);
    EXPECT_EQ(b.Rowcount(), -1);
    EXPECT_EQ(b.rowLabelCount(), 0);
}

TEST(SheetBoxLimits, MaxRowBoundsAppendingOnly)
{
    Host<SheetBox3> h;
    h.box->setmaxRow(10);
    h.box->setRows(100); // a Rows write is not bound by maxRow
    EXPECT_EQ(h.box->Rows(), 100);
    h.box->setRows(10);
    // Emptied so that the check below speaks of AddRow alone and not of the Rows writes before it.
    h.changed.clear();
    h.box->AddRow(); // silently nothing at maxRow
    EXPECT_EQ(h.box->Rows(), 10);
    EXPECT_TRUE(h.changed.isEmpty());
    h.box->AddInRow(Cell(3)); // inserting ignores maxRow
    EXPECT_EQ(h.box->Rows(), 11);
    // Above maxRow appending only sets Rows back to it: no notification, the
    // buttons stay until the rows are built again.
    h.box->setRows(50);
    h.changed.clear();
    h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 10);
    EXPECT_TRUE(h.changed.isEmpty());
    EXPECT_EQ(h.box->rowLabelCount(), 50);
    // Writing Rows builds the buttons again, which brings their number back in line with the
    // count.
    h.box->setRows(12);
    EXPECT_EQ(h.box->rowLabelCount(), 12);
    // A maxRow above 100 lets appending go past it.
    h.box->setmaxRow(200);
    h.box->setRows(100);
    h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 101);
    // Appending selects the new row in this build, also past 100.
    EXPECT_EQ(h.box->SelRow(), 101);
}

TEST(SheetBoxLimits, BeyondTheCanvasHeightTheCanvasStaysAsHighAsItWas)
{
    // 270 * 122 - 5 no longer fits the 16-bit height: the rows are there,
    // the canvas keeps the height of 121 rows.
    Host<SheetBox2> h;
    h.box->setCols(1);
    h.box->setRows(100);
    // Appending is used because a Rows write stops at 100. Row 121 gives 270 * 121 - 5 = 32665,
    // which still fits; row 122 would need 32935, above the 16-bit limit of 32767.
    for (int i = 0; i < 22; ++i)
        h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 122);
    EXPECT_EQ(h.box->canvasGeometry().height, 270 * 121 - 5);
    ASSERT_NE(h.box->rowLabel(122), nullptr);
}

TEST(SheetBoxLimits, ARowTheCellStoreCannotHoldIsRefused)
{
    Host<SheetBox2> h;
    h.box->setCols(1);
    h.box->setRows(100);
    // Inserts take the count past 100 without a message, up to the last row of the 500-row store.
    // The loop ends because each insert adds one row.
    while (h.box->Rows() < 500)
        h.box->AddInRow(Cell(1));
    ScriptedMessages msgs;
    msgs.expectExactly(QStringLiteral("Unzulässige Anzahl von Zeilen !"), QStringLiteral("Achtung"));
    // Row 501 has no place in the store, so the append shows the same message as a refused Rows
    // write and the count stays.
    h.box->AddRow();
    EXPECT_EQ(h.box->Rows(), 500);
}

TYPED_TEST(SheetBoxInterface, ValueStoreAndLastValue)
{
    auto& b = this->box();
    b.setCols(2);
    b.setRows(3);
    b.setValue(2, 1, 4.25);
    EXPECT_EQ(b.Value(2, 1).num(), 4.25);
    EXPECT_EQ(b.Value(0, 1).num(), 4.25); // outside: the value last passed
    b.setValue(501, 1, 9.0);               // stored nowhere
    EXPECT_EQ(b.Value(0, 1).num(), 9.0);
    b.setValue(500, 500, 1.5);             // the store reaches 500 x 500
    EXPECT_EQ(b.Value(500, 500).num(), 1.5);
    // The neighbour of the far corner stays empty, so the write to (500, 500) landed in that one
    // cell.
    EXPECT_TRUE(b.Value(499, 500).isEmpty());
    // Text that is no number names no row. It must not fall back to row 1, hence the check that
    // (1, 1) is still empty.
    b.setValue(Cell(QStringLiteral("x")), 1, 2.0);
    EXPECT_TRUE(b.cell(1, 1).isEmpty());

    // A write elsewhere reloads the editors from their own row, unchanged.
    b.setValue(1, 2, 7.0);
    b.setValue(3, 2, 5.0);
    // Editors are indexed from 0 and columns from 1, so this is column 2. The current row is still
    // 1, so it shows 7 and not the 5 just written to row 3.
    EXPECT_EQ(b.textEditor(1)->value(), 7.0);
    EXPECT_EQ(b.CurrentRow(), 1);
    EXPECT_TRUE(this->host.changed.contains(QStringLiteral("Value")));
}

TYPED_TEST(SheetBoxInterface, PerColumnMembers)
{
    auto& b = this->box();
    b.setListItem(2, 1, Cell("erste"));
    // Filling an empty list chooses no entry.
    EXPECT_EQ(b.listEditor(1)->currentIndex(), -1);
    b.setListItem(2, 1, Cell("zweite"));
    EXPECT_EQ(b.listEditor(1)->count(), 2);
    EXPECT_EQ(b.listEditor(1)->currentIndex(), -1);
    EXPECT_EQ(b.listEditor(1)->itemText(0), QStringLiteral("erste"));
    // Both writes named position 1: the store keeps only the later text, while the editor's list
    // appended both. ListCount below gives 2, the number of entries in the list.
    EXPECT_EQ(b.ListItem(2, 1).str(), QStringLiteral("zweite"));
    EXPECT_EQ(b.ListCount(2), 2);
    b.setListItem(2, 11, Cell("dritte")); // appended, not kept in the store
    EXPECT_EQ(b.listEditor(1)->count(), 3);
    EXPECT_TRUE(b.ListItem(2, 11).isEmpty());

    b.setElement(4, 2);
    EXPECT_EQ(b.listTabIndex(3), 4);
    EXPECT_EQ(b.Element(4), 2);

    b.setCellColor(3, 0xC0FFC0);
    EXPECT_EQ(b.CellColor(3), 0xC0FFC0);
    EXPECT_EQ(b.textEditor(2)->backcolor(), 0xC0FFC0u);
    b.setCellmaxValue(1, Cell(50));
    b.setCellminValue(1, Cell(-5));
    EXPECT_EQ(b.textEditor(0)->maxvalue(), 50.0);
    EXPECT_EQ(b.textEditor(0)->minvalue(), -5.0);
    b.setCellLocked(1, true);
    EXPECT_TRUE(b.textEditor(0)->locked());
    b.setCellEnabled(2, false);
    EXPECT_FALSE(b.CellEnabled(2));
    // The setting reaches the editor widget itself and is not merely stored.
    EXPECT_FALSE(b.listEditor(1)->isEnabled());
    b.setCellmaxLength(1, 6);
    EXPECT_EQ(b.textEditor(0)->maxlength(), 6);
    b.setColCaption(2, QStringLiteral("Gamma,F"));
    EXPECT_EQ(b.headLabel(1)->text(), QStringLiteral("Gamma,F"));

    // Outside 1..10 only the last value moves.
    b.setColCaption(11, QStringLiteral("weit"));
    // An index outside the range reads the last value passed. Reading a valid column moves that
    // value too, so the order of these three reads matters: column 2 yields "Gamma,F", and column
    // 12 then repeats it instead of "weit".
    EXPECT_EQ(b.ColCaption(0), QStringLiteral("weit"));
    EXPECT_EQ(b.ColCaption(2), QStringLiteral("Gamma,F"));
    EXPECT_EQ(b.ColCaption(12), QStringLiteral("Gamma,F"));

    b.setValue(1, 2, 2);
    // Clear empties the lists of all ten editors but touches neither the cell store nor the stored
    // list items, as the two checks after the loop show.
    b.Clear();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(b.listEditor(k)->count(), 0);
    EXPECT_EQ(b.cell(1, 2).num(), 2.0);
    EXPECT_EQ(b.ListItem(2, 1).str(), QStringLiteral("zweite"));

    b.setBackColor(255);
    b.setBorderStyle(1);
    b.setCol(4);
    EXPECT_EQ(b.BackColor(), 255);
    EXPECT_EQ(b.BorderStyle(), 1);
    EXPECT_EQ(b.Col(), 4);
    EXPECT_TRUE(b.isEnabled()); // the stored Enabled changes nothing
    b.setEnabled(false);
    EXPECT_TRUE(b.isEnabled());
}

TYPED_TEST(SheetBoxInterface, AboutWindowOpensWithoutWaiting)
{
    auto& b = this->box();
    // The call returns while the window is still visible, so it does not wait for the window to be
    // closed.
    EXPECT_TRUE(b.AboutBox().isEmpty());
    ASSERT_NE(b.aboutWindow(), nullptr);
    EXPECT_TRUE(b.aboutWindow()->isVisible());
    QWidget* first = b.aboutWindow();
    b.aboutWindow()->close();
    b.tableLabel()->click();
    // The same pointer after closing and reopening: closing only hides the window, and the click
    // on the table label shows it again.
    EXPECT_EQ(b.aboutWindow(), first);
    EXPECT_TRUE(first->isVisible());
    first->close();
    // One window per library, whichever table shows it.
    Host<TypeParam> other;
    other.box->AboutBox();
    EXPECT_EQ(other.box->aboutWindow(), first);
    first->close();
}

// ---- design-time settings

struct BagDefault {
    const char* key;
    Cell value;
};

TYPED_TEST(SheetBoxInterface, NewPlacementWritesEveryKeyWithItsDefault)
{
    // Listed in the order the keys are written. AutoRow and maxRow stand last so that sheetbox2,
    // which lacks them, can be checked against the first 24 entries of the same list.
    const QList<BagDefault> expected{
        {"BackColor", Cell(0)}, {"Enabled", Cell(0)}, {"BackStyle", Cell(0)}, {"BorderStyle", Cell(0)},
        {"Rows", Cell(0)}, {"SelRow", Cell(0)}, {"Value", Cell(0)}, {"Rowcount", Cell(1)}, {"Col", Cell(1)},
        {"CellEnabled", Cell(1)}, {"CellColor", Cell(0xFFFFFF)}, {"CellValidation", Cell(1)},
        {"CellmaxValue", Cell(10)}, {"CellminValue", Cell(0)}, {"CellLocked", Cell(1)},
        {"ColCaption", Cell("Spalte ")}, {"ColWidth", Cell(1575)}, {"CellPrec", Cell("0.000")},
        {"CellmaxLength", Cell(0)}, {"CellCanGetFocus", Cell(1)}, {"Cols", Cell(5)}, {"Element", Cell(1)},
        {"ListCount", Cell(1)}, {"ListItem", Cell(0)}, {"AutoRow", Cell(true)}, {"maxRow", Cell(100)},
    };
    sheetbox::PropertyBag bag;
    this->box().WriteProperties(bag);
    const int n = TypeParam::kAutoRows ? 26 : 24;
    // Asserted because the loop indexes the bag up to n - 1.
    ASSERT_EQ(bag.entries().size(), n);
    for (int i = 0; i < n; ++i) {
        const auto& e = bag.entries()[i];
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(e.key, QLatin1String(expected[i].key));
        // Value and default agree in a new placement; a default 1 reads as True.
        if (expected[i].value.isText()) {
            EXPECT_EQ(e.defaultValue.str(), expected[i].value.str());
            EXPECT_EQ(e.value.str(), expected[i].value.str());
        } else {
            EXPECT_EQ(e.defaultValue.num(), expected[i].value.num());
            // Booleans are compared as on or off, because the value is True while its default may
            // be the number 1.
            if (e.value.isBoolean())
                EXPECT_EQ(e.value.isOn(), e.defaultValue.isOn());
            else
                EXPECT_EQ(e.value.num(), e.defaultValue.num());
        }
    }
}

TYPED_TEST(SheetBoxInterface, SavedSettingsComeBack)
{
    auto& b = this->box();
    b.setCols(3);
    b.setRows(3);
    b.setColCaption(2, QStringLiteral("Psi,0"));
    b.setColWidth(1, 1200);
    sheetbox::PropertyBag bag;
    b.WriteProperties(bag);
    // The bag holds one entry per key, not one per column, so it carries the caption and the width
    // last passed, whichever column they were for.
    EXPECT_EQ(bag.read(QStringLiteral("ColCaption"), Cell()).str(), QStringLiteral("Psi,0"));
    EXPECT_EQ(bag.read(QStringLiteral("ColWidth"), Cell()).num(), 1200.0);

    Host<TypeParam> other;
    other.box->ReadProperties(bag);
    EXPECT_EQ(other.box->Rows(), 3);
    EXPECT_EQ(other.box->rowLabelCount(), 3);
    EXPECT_EQ(other.box->Cols(), 3);
    // Columns show once the host writes Cols again; captions are not taken over.
    for (int c = 1; c <= 10; ++c)
        EXPECT_FALSE(other.box->ColumnActive(c));
    EXPECT_NE(other.box->headLabel(1)->text(), QStringLiteral("Psi,0"));
    // The loaded caption arrives only as the last value, which index 0 reads; the head button of
    // column 2 above does not show it.
    EXPECT_EQ(other.box->ColCaption(0), QStringLiteral("Psi,0"));
}

TYPED_TEST(SheetBoxInterface, EmptyOrForeignBagLoadsDefaults)
{
    sheetbox::PropertyBag bag;
    // Sheetbox2 has no such members, so for it these two keys are foreign and must not disturb the
    // loading.
    bag.write(QStringLiteral("AutoRow"), Cell(false), Cell(true));
    bag.write(QStringLiteral("maxRow"), Cell(12), Cell(100));
    bag.write(QStringLiteral("Cols"), Cell(QStringLiteral("viele")), Cell(5)); // not a number: kept
    auto& b = this->box();
    b.ReadProperties(bag);
    // Keys missing from the bag take their defaults, here 0 rows and the format 0.000.
    EXPECT_EQ(b.Rows(), 0);
    EXPECT_EQ(b.rowLabelCount(), 0);
    EXPECT_EQ(b.Cols(), 5);
    EXPECT_EQ(b.CellPrec(0), QStringLiteral("0.000"));
    if constexpr (TypeParam::kAutoRows) {
        EXPECT_FALSE(b.AutoRow());
        EXPECT_EQ(b.maxRow(), 12);
    }
}

} // namespace
