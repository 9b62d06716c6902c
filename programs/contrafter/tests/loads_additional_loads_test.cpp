#include "programs/contrafter/analysis/loads/additional_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace contrafter;

namespace {

// Two spans of 6 and 4 m, cantilevers of 1.2 m (left) and 0.8 m (right).
FieldSystem rafter(double pitch = 30, double left = 1.2, double right = 0.8)
{
    FieldSystem s;
    s.spanCount = 2;
    s.spans = {6, 4};
    s.cantileverLeft = left;
    s.cantileverRight = right;
    s.roofPitch = pitch;
    return s;
}

} // namespace

TEST(AdditionalLoadFields, ListPositionsAndStoredCodesFollowTheCantilevers)
{
    const struct {
        double left, right;
        int code, position;
    } cases[] = {
        {1.2, 0.8, 2, 2},   {1.2, 0.8, 99, 3}, {1.2, 0.8, 100, 4}, {0, 0.8, 100, 3},
        {0, 0.8, 99, 0},    {1.2, 0, 100, 0},  {1.2, 0, 99, 3},    {0, 0, 3, 0},
    };
    for (const auto& c : cases) {
        const FieldSystem s = rafter(30, c.left, c.right);
        EXPECT_EQ(fieldListPosition(c.code, s), c.position) << c.left << " " << c.right << " " << c.code;
        if (c.position != 0) {
            EXPECT_EQ(fieldCodeOf(c.position, s), c.code);
        }
    }
    EXPECT_EQ(fieldListEntries(rafter(30, 0, 0.8)), QStringList({"1", "2", "Kragarm rechts"}));
    EXPECT_EQ(fieldListEntries(rafter()), QStringList({"1", "2", "Kragarm links", "Kragarm rechts"}));
    EXPECT_EQ(fieldCodeOf(5, rafter()), 0);
}

TEST(AdditionalLoadFields, ASpanCodeWithAFractionIsCarriedAsItStands)
{
    // Two spans; codes 1..2 go into the cell and back unchanged, the
    // cantilever codes by their list positions.
    const struct {
        double left, right;
        double code, cell, stored;
    } cases[] = {
        {1.2, 0.8, 1.7, 1.7, 1.7}, {1.2, 0.8, 1.3, 1.3, 1.3}, {1.2, 0.8, 1.5, 1.5, 1.5},
        {1.2, 0.8, 2, 2, 2},       {1.2, 0.8, 99, 3, 99},      {1.2, 0.8, 100, 4, 100},
        {0, 0.8, 100, 3, 100},     {0, 0.8, 99, 0, 0},
        // Below 1: a code that rounds to 1 is computed on span 1 and kept as
        // it stands; one that rounds to 0 or less matches no entry.
        {0, 0.8, 0.6, 0.6, 0.6},   {1.2, 0.8, 0.6, 0.6, 0.6},  {0, 0.8, 0.5, 0.5, 0.5},
        {0, 0.8, 0.4, 0, 0},       {1.2, 0.8, -0.6, 0, 0},
        // Beyond the last span, short of the cantilever codes: no entry.
        {0, 0.8, 2.4, 0, 0},       {1.2, 0.8, 2.4, 0, 0},      {1.2, 0.8, 99.4, 0, 0},
        {1.2, 0.8, 100.4, 0, 0},
    };
    for (const auto& c : cases) {
        const FieldSystem s = rafter(30, c.left, c.right);
        const double cell = fieldCellOf(c.code, s);
        EXPECT_EQ(cell, c.cell) << c.code << " " << c.left;
        EXPECT_EQ(fieldCodeAt(cell, s), c.stored) << c.code << " " << c.left;
    }
}

TEST(AdditionalLoadRows, AnEndedEditCorrectsEachKind)
{
    // Columns: field position, kind, Q left, Q right, distance, direction, reference, group.
    const struct {
        const char* what;
        double pitch;
        LoadRow in;
        bool perpendicularEqual;
        LoadRow out;
    } cases[] = {
        {"uniform: Q right = Q left, no distance", 30, {1, 1, 1, 0, 2, 1, 1, 1}, true, {1, 1, 1, 1, 0, 1, 1, 1}},
        {"point load beyond its span", 30, {1, 2, 5, 3, 7.5, 1, 1, 1}, true, {1, 2, 5, 0, 6, 1, 1, 1}},
        {"point load on a fraction of span 2", 30, {1.7, 2, 5, 0, 7.5, 1, 1, 1}, true, {1.7, 2, 5, 0, 4, 1, 1, 1}},
        {"moment on a fraction of span 1", 30, {1.3, 4, 2, 0, 7.5, 1, 1, 1}, true, {1.3, 4, 2, 0, 6, 1, 1, 1}},
        {"point load beyond the left cantilever", 30, {3, 2, 5, 0, 7.5, 1, 1, 1}, true, {3, 2, 5, 0, 1.2, 1, 1, 1}},
        {"point load vertical projection", 30, {2, 2, 5, 0, 1, 2, 1, 1}, true, {2, 2, 5, 0, 1, 1, 1, 1}},
        {"point load horizontal projection", 30, {2, 2, 5, 0, 1, 4, 1, 1}, true, {2, 2, 5, 0, 1, 3, 1, 1}},
        {"level roof: uniform horizontal", 0, {1, 1, 2, 0, 0, 3, 1, 1}, true, {1, 1, 2, 2, 0, 1, 1, 1}},
        {"level roof: point horizontal projection", 0, {1, 2, 2, 0, 1, 4, 1, 1}, true, {1, 2, 2, 0, 1, 1, 1, 1}},
        {"level roof: trapezoid horizontal", 0, {1, 3, 2, 3, 1, 3, 1, 1}, true, {1, 3, 2, 3, 0, 1, 1, 1}},
        {"level roof: moment keeps its direction", 0, {4, 4, 2, 3, 9, 3, 1, 1}, true, {4, 4, 2, 0, 0.8, 3, 1, 1}},
        {"trapezoid perpendicular", 30, {1, 3, 2, 3, 0, 5, 2, 3}, true, {1, 3, 2, 2, 0, 5, 2, 3}},
        {"trapezoid perpendicular, table left", 30, {1, 3, 2, 3, 0, 5, 2, 3}, false, {1, 3, 2, 3, 0, 5, 2, 3}},
    };
    for (const auto& c : cases) {
        LoadRow row = c.in;
        normalizeLoadRow(row, rafter(c.pitch), c.perpendicularEqual);
        EXPECT_EQ(row, c.out) << c.what;
    }
}

TEST(AdditionalLoadRows, AnEmptyFieldIsRefusedOnlyWhereItMovesTheLoadOntoTheLeftCantilever)
{
    // Behind a left cantilever of 1,2 m the members are: 1 the cantilever,
    // 2 and 3 the spans. A stored code c is computed on member
    // round(c) + 1, 99 on member 1; an empty cell is stored as 0, member 1.
    // So a row opened with a code on member 1 and left empty stays where it
    // acted; any other row would newly load the cantilever.
    const LoadRow now = {0, 4, 2, 0, 0.5, 1, 1, 1};
    const struct {
        const char* what;
        bool loaded; // the row was opened from the data
        double code, kind, group;
        int refused;
    } cases[] = {
        {"code 0 from the file", true, 0, 4, 1, 0},
        {"code 0,4 from the file", true, 0.4, 4, 1, 0},
        {"code -0,3 from the file", true, -0.3, 4, 1, 0},
        {"cantilever 99, field emptied", true, 99, 4, 1, 0},
        {"code 0,5 is span 1", true, 0.5, 4, 1, 1},
        {"code -0,5 acts nowhere", true, -0.5, 4, 1, 1},
        {"span 1, field emptied", true, 1, 4, 1, 1},
        {"span 2, field emptied", true, 2, 4, 1, 1},
        {"code 99,3 acts nowhere", true, 99.3, 4, 1, 1},
        {"code 0 without a kind", true, 0, 0, 1, 1},
        {"code 0 without a group", true, 0, 4, 0, 1},
        {"a new row", false, 0, 4, 1, 1},
    };
    for (const auto& c : cases) {
        std::vector<LoadRow> asLoaded;
        if (c.loaded)
            asLoaded.push_back({c.code, c.kind, 2, 0, 0.5, 1, 1, c.group});
        EXPECT_EQ(firstRowWithoutField({now}, rafter(30, 1.2, 0.8), asLoaded), c.refused) << c.what;
    }
}

TEST(AdditionalLoadRows, OnlyARowWithoutAFieldThatWouldActBesideALeftCantileverIsRefused)
{
    // An empty field is stored as 0, which the transfer puts on member 1:
    // the left cantilever where there is one, no member where there is none.
    // A row without a kind has no load type and one without a group no load
    // case, so such a row loads nothing wherever its field lies.
    // A moment of 2 kNm at 0,5 m, which acts whatever its direction or
    // reference.
    const LoadRow whole = {1, 4, 2, 0, 0.5, 1, 1, 1};
    const struct {
        std::vector<std::size_t> empty; // columns left without a choice
        double left;
        int refused;
    } cases[] = {
        {{}, 1.2, 0},
        {{0}, 1.2, 2},
        {{0}, 0, 0},
        {{0, 1}, 1.2, 0},
        {{0, 7}, 1.2, 0},
        {{0, 1, 7}, 1.2, 0},
        {{0, 5}, 1.2, 2},
        {{0, 6}, 1.2, 2},
        {{1}, 1.2, 0},
        {{5}, 1.2, 0},
        {{6}, 1.2, 0},
        {{7}, 1.2, 0},
    };
    for (const auto& c : cases) {
        LoadRow gap = whole;
        for (std::size_t column : c.empty)
            gap[column] = 0;
        std::string what;
        for (std::size_t column : c.empty)
            what += std::to_string(column) + " ";
        EXPECT_EQ(firstRowWithoutField({whole, gap}, rafter(30, c.left, 0.8)), c.refused) << what << c.left;
    }
}
