/*
 * Tests pin how the text fields of a bar load or node load become entries of a planeframe model.
 * Fields are checked, converted into stored components, rendered as list rows, handed back as edit
 * texts and finally deleted, and the tests compare each stage with values worked out by hand.
 * Tests that touch loads build their own model with smallSystem(), so a load index restarts at 1
 * in each. The decimal separator is the exception: it lives in the shared platform::Context, so
 * tests that change it must put it back before others run.
 */
#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/app/input/tests/load_fixture.h"
#include "programs/planeframe/model/messages.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

namespace planeframe {
namespace {

using test::smallSystem;

// Argument order is the field order that a refusal's field index counts from 0: bar number, load
// type, direction, value (at the start for a line load), end value, distance. Texts go through
// fromUtf8 and are otherwise passed on untouched, so a table row can hold an empty or malformed
// field.
BarLoadFields bar(const char* b, const char* t, const char* d, const char* a, const char* e, const char* x)
{
    return {QString::fromUtf8(b), QString::fromUtf8(t), QString::fromUtf8(d),
            QString::fromUtf8(a), QString::fromUtf8(e), QString::fromUtf8(x)};
}

// --- stored components, worked by hand from the bar geometry of the fixture

struct StoreCase {
    // Printed with a failed expectation, since the generated parameter index alone doesn't say
    // which row broke.
    const char* what;
    BarLoadFields fields;
    // Expected line load at bar start and end in x and z, then the single load's components.
    // Columns that the load type doesn't use are expected to be 0, so a value written to the wrong
    // column fails too.
    double qxs, qxe, qzs, qze, px, pz;
    // The direction as stored, which for moments and temperature loads differs from the one
    // entered.
    int direction;
};

// The instantiation prefix makes this suite FieldTable/BarLoadStore, which keeps it apart from the
// plain TEST that also uses the name BarLoadStore.
class BarLoadStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(BarLoadStore, ComponentsFollowTheBar)
{
    auto model = smallSystem();
    Model& m = *model;
    const StoreCase& c = GetParam();
    int n = 0;
    // Fatal on refusal, because the reads below need load 1 to exist.
    ASSERT_FALSE(InsertBarLoad(m, 1, c.fields, n).refused()) << c.what;
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(m.BarLoadQxStart(1, 1).num(), c.qxs) << c.what;
    EXPECT_DOUBLE_EQ(m.BarLoadQxEnd(1, 1).num(), c.qxe) << c.what;
    EXPECT_DOUBLE_EQ(m.BarLoadQzStart(1, 1).num(), c.qzs) << c.what;
    EXPECT_DOUBLE_EQ(m.BarLoadQzEnd(1, 1).num(), c.qze) << c.what;
    // Px and Pz come from multiplying by sine and cosine, and 0.8 and 0.6 have no exact binary
    // form, so a small tolerance replaces the near-exact comparison used for the line loads.
    EXPECT_NEAR(m.BarLoadPx(1, 1).num(), c.px, 1e-12) << c.what;
    EXPECT_NEAR(m.BarLoadPz(1, 1).num(), c.pz, 1e-12) << c.what;
    EXPECT_EQ(m.BarLoadDirection(1, 1), c.direction) << c.what;
}

// A horizontal trapezoid fills only the x pair, so 2 and 3 arrive as qxs = 2 and qxe = 3, and an
// emptied start counts as 0. The last two rows enter a direction that insertion replaces: a moment
// entered with 3 is stored with 1, a temperature load entered with 1 is stored with 3.
INSTANTIATE_TEST_SUITE_P(
    FieldTable, BarLoadStore,
    ::testing::Values(
        // q across 5 on dx 3, dz 4: Qx = sgn(4)·5, Qz = sgn(3)·5
        StoreCase{"q across, dx 3 dz 4", bar("1", "1", "3", "5", "5", ""), 5, 5, 5, 5, 0, 0, 3},
        // dx -3, dz 0: Qx = 0, Qz = -5
        StoreCase{"q across, dx -3", bar("2", "1", "3", "5", "5", ""), 0, 0, -5, -5, 0, 0, 3},
        // dx 1, dz -4: Qx = -5, Qz = 5
        StoreCase{"q across, dz < 0", bar("5", "1", "3", "5", "5", ""), -5, -5, 5, 5, 0, 0, 3},
        // P 10 across on sin 0.8, cos 0.6: Px = 8, Pz = 6; along: Px = 6, Pz = 8
        StoreCase{"P across", bar("1", "2", "3", "10", "", "2"), 0, 0, 0, 0, 8, 6, 3},
        StoreCase{"P along", bar("1", "2", "4", "10", "", "2"), 0, 0, 0, 0, 6, 8, 4},
        StoreCase{"trapezoid horizontal", bar("1", "1", "1", "2", "3", "4"), 2, 3, 0, 0, 0, 0, 1},
        StoreCase{"trapezoid, start emptied", bar("1", "1", "1", "", "3", ""), 0, 3, 0, 0, 0, 0, 1},
        StoreCase{"P vertical, value emptied", bar("1", "2", "2", "", "", "2"), 0, 0, 0, 0, 0, 0, 2},
        StoreCase{"moment stored horizontal", bar("1", "3", "3", "7", "", "1"), 0, 0, 0, 0, 0, 0, 1},
        StoreCase{"temperature stored across", bar("1", "4", "1", "20", "", "3"), 0, 0, 0, 0, 0, 0, 3}));

// Inserts a temperature load, a moment and a single load as loads 1 to 3, then overwrites the
// first two through ApplyBarLoad. The later indices depend on this order.
TEST(BarLoadStore, TypeColumnsAndDistance)
{
    auto model = smallSystem();
    Model& m = *model;
    int n = 0;
    ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "4", "1", "20", "20", "3"), n).refused());
    EXPECT_DOUBLE_EQ(m.BarLoadPEntered(1, 1).num(), 20);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 1).num(), 0); // temperature has no distance
    ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "3", "1", "7.5", "", "1.25"), n).refused());
    // The moment is compared in single precision, unlike the neighbouring cells that are read
    // through num().
    EXPECT_FLOAT_EQ(m.BarLoadMoment(1, 2), 7.5f);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 2).num(), 1.25);
    // An emptied distance puts the load at the bar's start.
    ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "2", "2", "7", "", ""), n).refused());
    // A vertical load goes into Pz unscaled: 7 stays 7 although the bar is inclined.
    EXPECT_DOUBLE_EQ(m.BarLoadPz(1, 3).num(), 7);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 3).num(), 0);
    // Apply gives a temperature load direction 1 and a changed load all new values.
    ASSERT_FALSE(ApplyBarLoad(m, 1, 1, bar("1", "4", "3", "20", "", "")).refused());
    // The two routes differ for temperature loads: insertion stored direction 3 for an entered 1,
    // while applying an entered 3 leaves 1.
    EXPECT_EQ(m.BarLoadDirection(1, 1), 1);
    ASSERT_FALSE(ApplyBarLoad(m, 1, 2, bar("1", "2", "2", "7", "", "1.5")).refused());
    EXPECT_DOUBLE_EQ(m.BarLoadPz(1, 2).num(), 7);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, 2).num(), 1.5);
    // Load 2 was a moment of 7.5 before it became a single load, so the old moment must be cleared
    // and not linger beside the new Pz.
    EXPECT_FLOAT_EQ(m.BarLoadMoment(1, 2), 0.0f);
    // Apply of load 0 (no row taken) stores nothing.
    const Cell before = m.BarLoadBar(1, 1);
    // Index 0 is not reported as a refusal, so the unchanged bar number and count are what prove
    // that nothing was written.
    ASSERT_FALSE(ApplyBarLoad(m, 1, 0, bar("2", "1", "2", "1", "1", "")).refused());
    EXPECT_EQ(m.BarLoadBar(1, 1), before);
    EXPECT_EQ(m.BarLoadCount(1), 3);
}

// --- the field checks with the texts they show

struct CheckCase {
    BarLoadFields fields;
    // 0 means the fields pass; otherwise it is the code that messageText turns into the text
    // below.
    int message;
    // Zero-based position of the offending field in BarLoadFields, or -1 when nothing is refused.
    int field;
    const char* text;
};

class BarLoadCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BarLoadCheck, FirstRefusalWithItsText)
{
    auto model = smallSystem();
    const CheckCase& c = GetParam();
    const FieldRefusal r = CheckBarLoadFields(*model, c.fields);
    EXPECT_EQ(r.message, c.message) << c.fields[0].toStdString() << " " << c.fields[1].toStdString();
    // An accepted row has neither code nor text, and then the field must be -1 whatever the table
    // says.
    EXPECT_EQ(r.field, c.message || *c.text ? c.field : -1);
    if (!c.message) { // a field that is no number: the reason, no message code
        EXPECT_EQ(r.text, QString::fromUtf8(c.text));
    }
    if (c.message) {
        QString text, title;
        // Looks the code up as well, so a changed wording or title fails here even if the check
        // still returns the right number.
        ASSERT_TRUE(messageText(c.message, 0, text, title));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(title, QStringLiteral("Hinweis"));
    }
}

// Rows sit on both sides of each limit. Temperature differences run from -1000 to 1000 and single
// loads from -5000 to 10000, with the end values allowed. The distance may reach 5, the length of
// bar 1 (dx 3, dz 4), while 5.01 is refused. Bars 3 and 4 lack a projection in one direction,
// which refuses line and single loads with 35 on the direction field; a moment on bar 3 passes
// because it needs no projection.
INSTANTIATE_TEST_SUITE_P(
    CheckOrder, BarLoadCheck,
    ::testing::Values(
        CheckCase{bar("1", "1", "1", "2", "2", ""), 0, -1, ""},
        CheckCase{bar("5", "2", "4", "10", "", "0"), 0, -1, ""},
        CheckCase{bar("0", "1", "1", "2", "2", ""), 37, 0, "Stabnummer ist unzulässig !"},
        CheckCase{bar("6", "1", "1", "2", "2", ""), 37, 0, "Stabnummer ist unzulässig !"},
        CheckCase{bar("", "1", "1", "2", "2", ""), 37, 0, "Stabnummer ist unzulässig !"},
        CheckCase{bar("1.5", "1", "1", "2", "2", ""), 37, 0, "Stabnummer ist unzulässig !"},
        CheckCase{bar("3.5", "1", "3", "2", "2", ""), 37, 0, "Stabnummer ist unzulässig !"},
        CheckCase{bar("1", "5", "1", "2", "2", ""), 38, 1, "Gewählte Lastart ist nicht definiert !"},
        CheckCase{bar("1", "0", "1", "2", "2", ""), 38, 1, "Gewählte Lastart ist nicht definiert !"},
        CheckCase{bar("1", "-", "1", "2", "2", ""), 38, 1, "Gewählte Lastart ist nicht definiert !"},
        CheckCase{bar("1", "1", "4", "2", "2", ""), 39, 2, "Richtung ist unzulässig !"},
        CheckCase{bar("1", "2", "5", "2", "", "1"), 39, 2, "Richtung ist unzulässig !"},
        CheckCase{bar("1", "4", "3", "1000", "", ""), 0, -1, ""},
        CheckCase{bar("1", "4", "3", "-1000", "", ""), 0, -1, ""},
        CheckCase{bar("1", "4", "3", "1000.5", "", ""), 71, 3, "Temperaturunterschied ist unzulässig !"},
        CheckCase{bar("1", "4", "3", "-1001", "", ""), 71, 3, "Temperaturunterschied ist unzulässig !"},
        CheckCase{bar("1", "2", "3", "10000", "", "1"), 0, -1, ""},
        CheckCase{bar("1", "2", "3", "-5000", "", "1"), 0, -1, ""},
        CheckCase{bar("1", "2", "3", "10000.5", "", "1"), 40, 3, "Lastgröße ist unzulässig !"},
        CheckCase{bar("1", "2", "3", "-5001", "", "1"), 40, 3, "Lastgröße ist unzulässig !"},
        CheckCase{bar("1", "1", "1", "1", "10001", ""), 40, 4, "Lastgröße ist unzulässig !"},
        CheckCase{bar("1", "1", "3", "2", "4", ""), 36, 4, "Bei dieser Lastart und der gewählten Richtung gilt qa = qe !"},
        CheckCase{bar("1", "2", "3", "1", "", "5"), 0, -1, ""},
        CheckCase{bar("1", "2", "3", "1", "", "5.01"), 41, 5, "Unzulässiger Lastabstand !"},
        CheckCase{bar("1", "2", "3", "1", "", "-0.5"), 41, 5, "Unzulässiger Lastabstand !"},
        CheckCase{bar("3", "1", "1", "2", "2", ""), 35, 2, "Der Stab hat keine Projektion in diese Richtung !"},
        CheckCase{bar("4", "2", "2", "2", "", "1"), 35, 2, "Der Stab hat keine Projektion in diese Richtung !"},
        CheckCase{bar("3", "3", "1", "2", "", "1"), 0, -1, ""},
        // An emptied (or blank) value field reads as 0 and is judged as 0.
        CheckCase{bar("1", "1", "2", "", "3", ""), 0, -1, ""},
        CheckCase{bar("1", "2", "2", " ", "", "1"), 0, -1, ""},
        CheckCase{bar("1", "4", "3", "", "", ""), 0, -1, ""},
        CheckCase{bar("1", "1", "2", "3", "", ""), 0, -1, ""},
        CheckCase{bar("1", "2", "2", "3", "", ""), 0, -1, ""},
        CheckCase{bar("1", "3", "1", "3", " ", ""), 0, -1, ""},
        CheckCase{bar("1", "1", "3", "", "3", ""), 36, 4, "Bei dieser Lastart und der gewählten Richtung gilt qa = qe !"},
        CheckCase{bar("1", "2", "2", "3", " ", "0"), 0, -1, ""},
        CheckCase{bar("1", "4", "3", "20", " ", " "), 0, -1, ""}));

// These functions return a bare message code, with 0 for no warning. Direction 4 on a line load
// gives 67 here, whereas CheckBarLoadFields refuses the same choice with 39.
TEST(BarLoadWarnings, LeavingDirectionAndEndValue)
{
    auto model = smallSystem();
    QString text, title;
    EXPECT_EQ(DirectionWarning(*model, bar("1", "1", "4", "", "", "")), 67);
    ASSERT_TRUE(messageText(67, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Bei der gewählten Lastart ist diese Richtung unzulässig!"));
    EXPECT_EQ(DirectionWarning(*model, bar("3", "2", "1", "", "", "")), 35);
    EXPECT_EQ(DirectionWarning(*model, bar("", "2", "3", "", "", "")), 35); // no bar named
    EXPECT_EQ(DirectionWarning(*model, bar("1", "2", "4", "", "", "")), 0);
    // Across the bar (direction 3) start and end must be equal, so 2 and 4 warn; the horizontal
    // load on the next line may be a trapezoid.
    EXPECT_EQ(EndValueWarning(bar("1", "1", "3", "2", "4", "")), 36);
    EXPECT_EQ(EndValueWarning(bar("1", "1", "1", "2", "4", "")), 0);
}

// --- list texts in both decimal separators

struct RowCase {
    QChar decimal;
    BarLoadFields fields;
    // Expected row right after insertion, and the row as rebuilt later from the model. They are
    // kept apart because the two functions format unused columns differently.
    QStringList inserted, refreshed;
};

class BarLoadRows : public ::testing::TestWithParam<RowCase> {
protected:
    // Runs even after a fatal assertion has ended the test body, so a point separator can't leak
    // into later tests.
    void TearDown() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

TEST_P(BarLoadRows, InsertedRowAgainstRefresh)
{
    const RowCase& c = GetParam();
    // Set before any row text is produced, since the formatting follows the shared separator.
    platform::Context::instance().setDecimalSeparator(c.decimal);
    auto model = smallSystem();
    int n = 0;
    ASSERT_FALSE(InsertBarLoad(*model, 1, c.fields, n).refused());
    // A column the type doesn't use shows a bare "0" here and a formatted "0,000" after a refresh.
    // For a line load the distance column is formatted in both.
    EXPECT_EQ(InsertedBarLoadRowTexts(*model, 1, n), c.inserted);
    EXPECT_EQ(BarLoadRowTexts(*model, 1, n), c.refreshed);
}

// The grouping sign is the opposite of the decimal sign: 1234.5 becomes "1.234,500" with a comma
// and "1,234.500" with a point. The input itself uses a point in both settings. The direction word
// follows the stored direction, so a temperature load entered with 2 reads "rechtwinklig" and a
// moment entered with 2 reads "horizontal".
INSTANTIATE_TEST_SUITE_P(
    BothSeparators, BarLoadRows,
    ::testing::Values(
        RowCase{QLatin1Char(','), bar("1", "2", "3", "1234.5", "", "2"),
                {"1", "2", "rechtwinklig", "1.234,500", "0", "2,000"},
                {"1", "2", "rechtwinklig", "1.234,500", "0,000", "2,000"}},
        RowCase{QLatin1Char('.'), bar("1", "2", "3", "1234.5", "", "2"),
                {"1", "2", "rechtwinklig", "1,234.500", "0", "2.000"},
                {"1", "2", "rechtwinklig", "1,234.500", "0.000", "2.000"}},
        RowCase{QLatin1Char(','), bar("1", "4", "2", "-15", "", ""),
                {"1", "4", "rechtwinklig", "-15,000", "0", "0"},
                {"1", "4", "rechtwinklig", "-15,000", "0,000", "0,000"}},
        RowCase{QLatin1Char(','), bar("2", "3", "2", "2.5", "", "1"),
                {"2", "3", "horizontal", "2,500", "0", "1,000"},
                {"2", "3", "horizontal", "2,500", "0,000", "1,000"}},
        RowCase{QLatin1Char('.'), bar("1", "1", "3", "2", "2", ""),
                {"1", "1", "rechtwinklig", "2.000", "2.000", "0.000"},
                {"1", "1", "rechtwinklig", "2.000", "2.000", "0.000"}}));

// A plain TEST, so the TearDown of the BarLoadRows fixture doesn't run for it; it leaves the
// separator alone.
TEST(BarLoadRows, StoredPairWithoutRowAndDirectionWords)
{
    auto model = smallSystem();
    Model& m = *model;
    // The load is written straight into the model, bypassing InsertBarLoad, so its value cells are
    // never filled. Such cells must show as empty texts, not as "0,000".
    m.BarLoadCount(1) = 1;
    m.BarLoadBar(1, 1) = Cell(1.0);
    m.BarLoadType(1, 1) = Cell(1.0);
    m.BarLoadDirection(1, 1) = 4;
    EXPECT_EQ(BarLoadRowTexts(m, 1, 1), (QStringList{"1", "1", "parallel", "", "", ""}));
    // A direction without a word gives an empty column instead of failing.
    m.BarLoadDirection(1, 1) = 7;
    EXPECT_EQ(BarLoadRowTexts(m, 1, 1)[2], QString());
}

// --- capacities

TEST(LoadCapacity, ThreeHundredBarLoadsAndTwoHundredNodeLoads)
{
    auto model = smallSystem();
    Model& m = *model;
    int n = 0;
    for (int i = 1; i <= 300; ++i)
        ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "1", "2", "1", "1", ""), n).refused());
    // n holds the index of the load inserted last, which here equals the count.
    EXPECT_EQ(n, 300);
    // The fields are valid, so the refusal with 32 can come only from the full table, and the
    // count must stay at 300.
    const FieldRefusal full = InsertBarLoad(m, 1, bar("2", "1", "2", "9", "9", ""), n);
    EXPECT_EQ(full.message, 32);
    EXPECT_EQ(m.BarLoadCount(1), 300);
    QString text, title;
    ASSERT_TRUE(messageText(32, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Zulässige Anzahl an Stablasten ist erreicht !"));

    // Node loads have their own, lower limit of 200, unaffected by the 300 bar loads already
    // stored.
    for (int i = 1; i <= 200; ++i)
        ASSERT_FALSE(InsertNodeLoad(m, 1, {"2", "1", "", ""}, n).refused());
    EXPECT_EQ(InsertNodeLoad(m, 1, {"2", "1", "", ""}, n).message, 42);
    EXPECT_EQ(InsertNodeLoad(m, 1, {"", "1", "", ""}, n).message, 43); // the field check comes first
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 200);
    ASSERT_TRUE(messageText(42, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Zulässige Anzahl an Knotenlasten ist erreicht !"));
}

TEST(LoadCapacity, NodeLoadsOfAFileSurviveAnInsertElsewhere)
{
    auto model = smallSystem();
    Model& m = *model;
    m.LoadCaseCount = 2;
    // Count and cells are set directly because InsertNodeLoad stops at 200, and this test needs a
    // case that already holds more.
    m.NodeLoadCount(1) = Cell(250);
    for (int j = 1; j <= 250; ++j) {
        m.NodeLoadNode(1, j) = Cell(3.0);
        // Each load carries its own index as Fx, so load 250 must read 250.0 and a lost or shifted
        // entry shows up.
        m.NodeLoadFx(1, j) = Cell(double(j));
    }
    int n = 0;
    ASSERT_FALSE(InsertNodeLoad(m, 2, {"1", "5", "", ""}, n).refused());
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 250);
    // Fatal, so that storage cut back by the insert into case 2 ends the test before the next line
    // reads outside it.
    ASSERT_TRUE(m.NodeLoadFx.inRange(1, 250));
    EXPECT_DOUBLE_EQ(m.NodeLoadFx(1, 250).num(), 250.0);
    // The case of the file itself takes no further load, and keeps its 250.
    EXPECT_EQ(InsertNodeLoad(m, 1, {"1", "5", "", ""}, n).message, 42);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 250);
}

struct NodeCheckCase {
    NodeLoadFields fields;
    int message;
    int field;
};

class NodeLoadCheck : public ::testing::TestWithParam<NodeCheckCase> {};

TEST_P(NodeLoadCheck, Refusals)
{
    auto model = smallSystem(); // five nodes
    const NodeCheckCase& c = GetParam();
    const FieldRefusal r = CheckNodeLoadFields(*model, c.fields);
    EXPECT_EQ(r.message, c.message);
    // Accepted fields must report -1, as with the bar loads.
    EXPECT_EQ(r.field, c.message ? c.field : -1);
}

// Node numbers must be whole and lie between 1 and 5. Values may reach 10000 in either direction,
// unlike the bar loads with their lower limit of -5000. Empty value fields pass: the last row gets
// past two of them before its moment is refused at index 3.
INSTANTIATE_TEST_SUITE_P(
    CheckOrder, NodeLoadCheck,
    ::testing::Values(NodeCheckCase{{"5", "-10000", "10000", ""}, 0, -1},
                      NodeCheckCase{{"0", "", "", ""}, 43, 0},
                      NodeCheckCase{{"6", "", "", ""}, 43, 0},
                      NodeCheckCase{{"", "", "", ""}, 43, 0},
                      NodeCheckCase{{"3.5", "", "", ""}, 43, 0},
                      NodeCheckCase{{"2", "10001", "", ""}, 40, 1},
                      NodeCheckCase{{"2", "", "-10001", ""}, 40, 2},
                      NodeCheckCase{{"2", "", "", "10000.5"}, 40, 3}));

TEST(NodeLoadCheck, MessageTexts)
{
    QString text, title;
    ASSERT_TRUE(messageText(43, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Knotennummer ist unzulässig !"));
    EXPECT_EQ(title, QStringLiteral("Hinweis"));
}

// --- edit texts and deletion

// "Bearbeiten" writes the values with a decimal point in either setting, and
// taking the load over reads back what was stored.
TEST(BarLoadEdit, ValuesWithAPointReadBackUnchanged)
{
    // Both separators must give identical edit texts, because the fields are read back with the
    // point as decimal sign.
    for (const char sep : {',', '.'}) {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(sep));
        auto model = smallSystem();
        Model& m = *model;
        int n = 0;
        ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "1", "3", "2.75", "2.75", ""), n).refused());
        ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "4", "1", "3", "", ""), n).refused());
        ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "2", "3", "12.345", "", "1.125"), n).refused());
        const QString point = QStringLiteral(".");
        const BarLoadEditTexts line = EditTextsOfBarLoad(m, 1, 1);
        // The three texts are start value, end value and distance. One that doesn't apply to the
        // load type is a single blank, which reads as 0 when the load is taken over again.
        EXPECT_EQ(line.values, (std::array<QString, 3>{"2" + point + "75", "2" + point + "75", " "}));
        const BarLoadEditTexts temp = EditTextsOfBarLoad(m, 1, 2);
        EXPECT_EQ(temp.values, (std::array<QString, 3>{"3", " ", " "}));
        EXPECT_TRUE(temp.disableDirection);
        EXPECT_TRUE(temp.disableDistance);
        const BarLoadEditTexts single = EditTextsOfBarLoad(m, 1, 3);
        EXPECT_EQ(single.values, (std::array<QString, 3>{"12" + point + "345", " ", "1" + point + "125"}));
        // Feeds the edit texts back unchanged; 12.345 and 1.125 must survive the trip, including
        // the blank end value.
        const FieldRefusal r = ApplyBarLoad(m, 1, 3, {"1", "2", "3", single.values[0], single.values[1], single.values[2]});
        EXPECT_FALSE(r.refused()) << r.text.toStdString();
        EXPECT_DOUBLE_EQ(m.BarLoadPEntered(1, 3).num(), 12.345);
        EXPECT_DOUBLE_EQ(m.BarLoadX(1, 3).num(), 1.125);
    }
    // The loop leaves the point set in the shared context, so it is reset for the tests that
    // follow.
    platform::Context::instance().reset();
}

// A field reads as the number at its start, with the point as the only
// decimal separator (a comma can come in only by a paste and ends the
// number); an empty text or one that does not begin with a number reads as
// 0, and no field is refused for its text.
TEST(BarLoadCheck, FieldsReadAsTheNumberAtTheirStart)
{
    // "1.500" gives 1.5 and not 1500, as the point never groups thousands. A second point or a
    // sign inside the text ends the number, so "1.2.3" gives 1.2 and "12-4" gives 12.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0}, {" ", 0}, {"x", 0}, {"-", 0}, {".", 0}, {"1x", 1}, {"1.2.3", 1.2},
                 {"2,5", 2}, {",5", 0}, {"1.500", 1.5}, {"-3.25", -3.25}, {"12-4", 12}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(loadFieldValue(QString::fromUtf8(c.text)), c.value) << c.text;
    auto model = smallSystem();
    // "1x" reads as bar 1 and passes, whereas an empty bar field reads as 0 and is refused for its
    // number, not for its text.
    EXPECT_FALSE(CheckBarLoadFields(*model, bar("1x", "1", "2", "3", "3", "")).refused());
    EXPECT_FALSE(CheckBarLoadFields(*model, bar("1", "1", "2", "1.500", "x", "")).refused());
    EXPECT_FALSE(CheckNodeLoadFields(*model, {"2", "1", "2.000", "x"}).refused());

    // A pasted comma value is stored as the number before the comma.
    Model& m = *model;
    int n = 0;
    ASSERT_FALSE(InsertBarLoad(m, 1, bar("1", "2", "2", "7,5", "", "1,25"), n).refused());
    EXPECT_DOUBLE_EQ(m.BarLoadPz(1, n).num(), 7);
    EXPECT_DOUBLE_EQ(m.BarLoadX(1, n).num(), 1);
    // Truncation at the comma keeps the sign and doesn't round: "-2,25" is stored as -2 and "0,5"
    // as 0.
    ASSERT_FALSE(InsertNodeLoad(m, 1, {"2", "1,5", "-2,25", "0,5"}, n).refused());
    EXPECT_DOUBLE_EQ(m.NodeLoadFx(1, n).num(), 1);
    EXPECT_DOUBLE_EQ(m.NodeLoadFz(1, n).num(), -2);
    EXPECT_DOUBLE_EQ(m.NodeLoadM(1, n).num(), 0);
}

TEST(BarLoadDelete, LaterLoadsMoveUp)
{
    auto model = smallSystem();
    Model& m = *model;
    int n = 0;
    for (const char* b : {"1", "2", "3"})
        ASSERT_FALSE(InsertBarLoad(m, 1, bar(b, "1", "2", "1", "1", ""), n).refused());
    // Removes the middle load, so bar 3 moves from index 3 to index 2. Any index held beyond the
    // deleted one is stale afterwards.
    DeleteBarLoad(m, 1, 2);
    EXPECT_EQ(m.BarLoadCount(1), 2);
    EXPECT_DOUBLE_EQ(m.BarLoadBar(1, 2).num(), 3);
    // The vacated slot goes back to its defaults: bar 0 and direction 1, not the 2 the load was
    // entered with.
    EXPECT_DOUBLE_EQ(m.BarLoadBar(1, 3).num(), 0);
    EXPECT_EQ(m.BarLoadDirection(1, 3), 1);

    for (const char* node : {"1", "2", "3"})
        ASSERT_FALSE(InsertNodeLoad(m, 1, {node, "1", "", ""}, n).refused());
    // Node loads close the gap the same way, so node 3 ends up at index 2.
    DeleteNodeLoad(m, 1, 2);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(m.NodeLoadNode(1, 2).num(), 3);
}

} // namespace
} // namespace planeframe
