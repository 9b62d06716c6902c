#include "controls/widesheet/dispatch_table.h"
#include "controls/widesheet/tests/test_host.h"

#include "platform/core/colors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace widesheet;
using namespace widesheet::test;

namespace {

TEST(Persistence, NewControlSavesOnlyWhatDiffersFromTheDefaults)
{
    DesignSite site;
    WideSheet s(nullptr, &site);
    MemoryBag bag;
    s.WriteProperties(bag);
    const QStringList expected = {"Rows", "Cols", "Redraw", "ShowGrid", "GridSolid", "GridLineColor",
                                  "BackColorFixed", "Font", "FontFixed", "FontEdit"};
    EXPECT_EQ(bag.order, expected);
    EXPECT_EQ(bag.values["Rows"].toInt(), 1);
    EXPECT_EQ(bag.values["Cols"].toInt(), 5);
    EXPECT_EQ(bag.values["GridLineColor"].toInt(), 12632256);
    EXPECT_EQ(bag.values["BackColorFixed"].toInt(), 12632256);
    EXPECT_TRUE(bag.values["Redraw"].toBool());
    EXPECT_TRUE(bag.values["FontFixed"].value<QFont>().bold());
    EXPECT_FALSE(bag.values["Font"].value<QFont>().bold());
}

TEST(Persistence, MissingKeysReadAsTheirDefaults)
{
    DesignSite site;
    WideSheet s(nullptr, &site);
    MemoryBag empty;
    s.ReadProperties(empty);
    EXPECT_EQ(s.Rows(), 10);
    EXPECT_EQ(s.Cols(), 10);
    EXPECT_EQ(s.GridLineColor(), 0x8000000Fu);
    EXPECT_EQ(s.BackColorFixed(), 0x8000000Fu);
    EXPECT_EQ(s.ListBoxRows(), 6);
    EXPECT_EQ(s.BorderStyle(), Single);
    EXPECT_TRUE(s.AllowUserResizing());
}

TEST(Persistence, RoundTripKeepsEverySetting)
{
    DesignSite site;
    WideSheet a(nullptr, &site);
    a.setRows(7);
    a.setCols(4);
    a.setRow(3);
    a.setCol(2);
    a.setShowGrid(false);
    a.setGridSolid(false);
    a.setGridLineColor(0x123456);
    a.setBorderStyle(Bump);
    a.setAllowSelection(false);
    a.setBackColorFixed(0x00FF00);
    a.setForeColorFixed(0x0000FF);
    a.setFixedStyle(Flat);
    a.setColHeader(false);
    a.setSelectionMode(SelectionByCol);
    a.setBackColorBkg(0x111111);
    a.setAllowUserResizing(false);
    a.setFormatString(QStringLiteral("^A|>B"));
    a.setAutoNewRow(true);
    a.setListBoxRows(9);
    a.setUseItemData(true);
    a.setSelectText(true);
    a.setCellPrec(1, QStringLiteral("0.0"));
    a.setCellmaxValue(1, 99);
    QFont f(QStringLiteral("Serif"), 11);
    a.setFontEdit(f);
    MemoryBag bag;
    a.WriteProperties(bag);

    WideSheet b(nullptr, &site);
    b.ReadProperties(bag);
    EXPECT_EQ(b.Rows(), 7);
    EXPECT_EQ(b.Cols(), 4);
    EXPECT_EQ(b.Row(), 3);
    EXPECT_EQ(b.Col(), 2);
    EXPECT_FALSE(b.ShowGrid());
    EXPECT_FALSE(b.GridSolid());
    EXPECT_EQ(b.GridLineColor(), 0x123456u);
    EXPECT_EQ(b.BorderStyle(), Bump);
    EXPECT_FALSE(b.AllowSelection());
    EXPECT_EQ(b.BackColorFixed(), 0x00FF00u);
    EXPECT_EQ(b.ForeColorFixed(), 0x0000FFu);
    EXPECT_EQ(b.FixedStyle(), Flat);
    EXPECT_FALSE(b.ColHeader());
    EXPECT_EQ(b.SelectionMode(), SelectionByCol);
    EXPECT_EQ(b.BackColorBkg(), 0x111111u);
    EXPECT_FALSE(b.AllowUserResizing());
    EXPECT_EQ(b.FormatString(), QStringLiteral("^A|>B"));
    EXPECT_EQ(b.TextMatrix(0, 2), QStringLiteral("B"));
    EXPECT_EQ(b.ColAlign(2), 2);
    EXPECT_TRUE(b.AutoNewRow());
    EXPECT_EQ(b.ListBoxRows(), 9);
    EXPECT_TRUE(b.UseItemData());
    EXPECT_TRUE(b.SelectText());
    EXPECT_EQ(b.FontEdit().family(), QStringLiteral("Serif"));
    MemoryBag again;
    b.WriteProperties(again);
    EXPECT_EQ(again.values, bag.values);
    // Only the remembered values come back; the column tables start empty.
    EXPECT_EQ(bag.values["CellPrec"].toString(), QStringLiteral("0.0"));
    b.setTextMatrix(1, 1, QStringLiteral("2"));
    EXPECT_EQ(b.TextMatrix(1, 1), QStringLiteral("2"));
}

TEST(Persistence, LookupsAreSavedAtDesignTimeOnly)
{
    DesignSite site;
    site.userMode = false;
    MemoryBag saved;
    saved.values = {{"Count", 2}, {"Column1", 3}, {"Value1", "A"}, {"Column2", 3}, {"Value2", "B"}};
    WideSheet s(nullptr, &site);
    s.ReadProperties(saved);
    ASSERT_EQ(s.Lookups().size(), 2u);
    EXPECT_EQ(s.Lookups()[0].Column(), 3);
    EXPECT_EQ(s.Lookups()[0].value(), QStringLiteral("A"));
    EXPECT_EQ(s.Lookups()[1].value(), QStringLiteral("B"));
    EXPECT_EQ(s.Lookups()[1].ItemData(), 0);

    MemoryBag design;
    s.WriteProperties(design);
    EXPECT_EQ(design.values["Count"].toInt(), 2);
    EXPECT_EQ(design.values["Value2"].toString(), QStringLiteral("B"));

    site.userMode = true;
    MemoryBag run;
    s.WriteProperties(run);
    EXPECT_FALSE(run.values.contains("Count"));
    EXPECT_FALSE(run.values.contains("Column1"));
}

TEST(Persistence, LetsReportChangesExceptTheUnmarkedOnes)
{
    DesignSite site;
    WideSheet s(nullptr, &site);
    site.changedNames.clear();
    s.setRows(3);
    s.setShowGrid(false);
    s.setAutoRedraw(true);
    EXPECT_TRUE(site.changedNames.isEmpty());
    s.setColHeader(false);
    s.setGridLineColor(1);
    s.setCellPrec(1, QStringLiteral("0"));
    EXPECT_EQ(site.changedNames, QStringList({"ColHeader", "GridLineColor", "CellPrec"}));
}

TEST(DispatchTable, NumbersNameTheMembers)
{
    const auto table = WideSheetDispatchTable();
    struct Case {
        std::int32_t number;
        MemberKind kind;
        const char* member;
    };
    const Case cases[] = {
        {0x68030038, MemberKind::Property, "Rows"}, {0x68030037, MemberKind::Property, "Cols"},
        {0x68030025, MemberKind::Property, "TextMatrix"}, {0x68030034, MemberKind::Property, "CellBackColor"},
        {0x6003003a, MemberKind::Method, "Filtern"}, {0x60030076, MemberKind::Method, "AutoSetup"},
        {0x60030087, MemberKind::Method, "AddItem"}, {0x60030088, MemberKind::Method, "RemoveItem"},
        {0x60030089, MemberKind::Method, "Clear"}, {0x68030000, MemberKind::Property, "CellPrec"},
        {0x68030003, MemberKind::Property, "CellValidation"}, {0x40030051, MemberKind::Variable, "UserControlListBox"},
        {-552, MemberKind::Method, "ShowAbout"}, {0x6803002d, MemberKind::Property, "CellFontSize"},
        {12, MemberKind::Event, "AfterEdit"}, {15, MemberKind::Event, "BeforeDeleteRow"},
        {7, MemberKind::Event, "MouseDown"}, {16, MemberKind::Event, "AfterDeleteRow"},
    };
    for (const Case& k : cases)
        EXPECT_STREQ(memberOf(table, k.number, k.kind), k.member) << std::hex << k.number;
    EXPECT_EQ(memberOf(table, 0x68030099, MemberKind::Property), nullptr);

    std::set<std::pair<bool, std::int32_t>> seen;
    for (const DispatchEntry& e : table)
        EXPECT_TRUE(seen.insert({e.kind == MemberKind::Event, e.number}).second) << e.member;
    int events = 0;
    for (const DispatchEntry& e : table)
        events += e.kind == MemberKind::Event;
    EXPECT_EQ(events, 16);

    for (const DispatchEntry& e : table)
        EXPECT_GT(std::strlen(e.help), 0u) << e.member;
    EXPECT_STREQ(WideSheetIdentity().progId, "widesheetlib.WideSheet");
    EXPECT_STREQ(WideSheetButtonIdentity().progId, "widesheetlib.WideSheetButton");
    EXPECT_STRNE(WideSheetIdentity().classId, WideSheetButtonIdentity().classId);
    EXPECT_STREQ(memberOf(WideSheetButtonDispatchTable(), 0x68030004, MemberKind::Property), "value");
}

TEST(DispatchTable, ButtonColumnLookupEntryAndListRelayNumberTheirMembers)
{
    struct Case {
        std::span<const DispatchEntry> table;
        std::int32_t number;
        MemberKind kind;
        const char* member;
    };
    const Case cases[] = {
        {ClsButtonDispatchTable(), 0x68030000, MemberKind::Property, "Column"},
        {ClsLookupDispatchTable(), 0x68030000, MemberKind::Property, "Column"},
        {ClsLookupDispatchTable(), 0x68030001, MemberKind::Property, "value"},
        {ClsLookupDispatchTable(), 0x68030002, MemberKind::Property, "ItemData"},
        {ListRelayDispatchTable(), 0x68030000, MemberKind::Property, "hwnd"},
        {ListRelayDispatchTable(), 0x60030001, MemberKind::Method, "DoLostFocus"},
        {ListRelayDispatchTable(), 0x60030002, MemberKind::Method, "DoMouseUp"},
        {ListRelayDispatchTable(), 0x60030003, MemberKind::Method, "DoKeyDown"},
        {ListRelayDispatchTable(), 1, MemberKind::Event, "LostFocus"},
        {ListRelayDispatchTable(), 2, MemberKind::Event, "MouseUp"},
        {ListRelayDispatchTable(), 3, MemberKind::Event, "KeyDown"},
    };
    for (const Case& k : cases)
        EXPECT_STREQ(memberOf(k.table, k.number, k.kind), k.member) << std::hex << k.number;
    EXPECT_EQ(ClsButtonDispatchTable().size(), 1u);
    EXPECT_EQ(ClsLookupDispatchTable().size(), 3u);
    EXPECT_EQ(ListRelayDispatchTable().size(), 7u);
}

// The pop-up list form is drawn in the title-bar text colour behind and the
// highlighted-text colour in front.
TEST(ListFormLook, TitleBarTextBehindHighlightedTextInFront)
{
    const QPalette p = ListForm::instance()->palette();
    EXPECT_EQ(p.color(QPalette::Window), toQColor(platform::vbTitleBarText));
    EXPECT_EQ(p.color(QPalette::WindowText), toQColor(platform::vbHighlightText));
    EXPECT_TRUE(ListForm::instance()->autoFillBackground());
}

} // namespace
