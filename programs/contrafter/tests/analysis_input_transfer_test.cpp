#include "programs/contrafter/analysis/input_transfer.h"
#include "programs/contrafter/analysis/rafter_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace contrafter;

namespace {

// Records the order of the load steps.
class RecordingSteps : public InputTransferServices {
public:
    std::vector<std::string> calls;
    bool partialLoad = false;
    void PrepareWindCoefficients(Model&) override { calls.push_back("cpe"); }
    void PrepareAdditionalLoads(Model& m) override
    {
        calls.push_back("additional");
        m.PartialLoadOn = partialLoad ? -1 : 0;
    }
    void ComputeDeadAndSnowLoads(Model& m) override
    {
        // The model is there when the loads are worked out.
        calls.push_back("dead and snow " + std::to_string(m.rafter.MemberCount));
    }
    void BuildLoadCases(Model& m) override
    {
        calls.push_back("cases");
        MemberLoad line;
        line.member = 1;
        line.type = 1;
        line.direction = 3;
        line.qnStart = 2;
        line.qnEnd = 5;
        m.loads.of(3).push_back(line);
        MemberLoad point;
        point.member = 2;
        point.type = 2;
        point.direction = 3;
        point.pLocal = 10;
        m.loads.of(3).push_back(point);
    }
    void AddPartialTrapezoidLoads(Model&) override { calls.push_back("partial"); }
    void TransferAdditionalLoads(Model&) override { calls.push_back("transfer"); }
};

Model transferred(const MainInputs& in, RecordingSteps& steps)
{
    Model m;
    setNewPosition(m);
    ReadMainInputs(m, in, steps);
    return m;
}

} // namespace

TEST(ContrafterInputTransfer, FifthPercentileModuliAndShearStrengthFollowTheClass)
{
    // Factor 2/3 for softwood, 5/6 for the others; fv,k by the class.
    const struct {
        int listIndex;
        double e0mean, gmean;
        double e005, g005, fvk;
    } cases[] = {
        {5, 11000, 690, 7333.333333, 460, 2},   // C24
        {11, 16000, 1000, 10666.66667, 666.6666667, 2}, // C50, the last softwood
        {12, 10000, 600, 8333.333333, 500, 3},  // D30
        {18, 11600, 720, 9666.666667, 600, 2.5}, // GL24h
        {26, 13800, 500, 11500, 416.6666667, 2.3}, // KERTO-S flat
        {27, 13800, 500, 11500, 416.6666667, 4.4}, // KERTO-S edgewise
    };
    for (const auto& c : cases) {
        RecordingSteps steps;
        MainInputs in;
        in.MaterialListIndex = c.listIndex;
        in.E0Mean = c.e0mean;
        in.GMean = c.gmean;
        const Model m = transferred(in, steps);
        EXPECT_NEAR(m.E005, c.e005, 1e-5) << c.listIndex;
        EXPECT_NEAR(m.G005, c.g005, 1e-5) << c.listIndex;
        EXPECT_DOUBLE_EQ(m.in.Fvk, c.fvk) << c.listIndex;
        EXPECT_DOUBLE_EQ(m.StiffnessModulus, c.e0mean / 10) << c.listIndex;
    }
}

// A list without an entry has no class: E0,05 and G05 are not known, and the
// GL24h values before (5/6 · 11600 = 9666,7) must not stay.
TEST(ContrafterInputTransfer, NoMaterialLeavesNoFifthPercentileModuli)
{
    RecordingSteps steps;
    Model m;
    setNewPosition(m);
    MainInputs in;
    in.MaterialListIndex = 18;
    in.E0Mean = 11600;
    in.GMean = 720;
    ReadMainInputs(m, in, steps);
    ASSERT_NEAR(m.E005, 9666.666667, 1e-5);
    in.MaterialListIndex = -1;
    in.E0Mean = 7000;
    ReadMainInputs(m, in, steps);
    EXPECT_EQ(m.in.MaterialIndex, 0);
    EXPECT_EQ(m.E005, 0);
    EXPECT_EQ(m.G005, 0);
}

TEST(ContrafterInputTransfer, UserMaterialGivesItsShearStrength)
{
    RecordingSteps steps;
    Model m;
    setNewPosition(m);
    m.userMaterials.materials.resize(2);
    m.userMaterials.at(2).values[common::UserMaterial::Fvk] = common::Cell(3.7);
    m.in.UserMaterialIndex = 2;
    MainInputs in;
    in.MaterialListIndex = 28;
    in.E0Mean = 12000;
    ReadMainInputs(m, in, steps);
    EXPECT_DOUBLE_EQ(m.in.Fvk, 3.7);
    EXPECT_DOUBLE_EQ(m.E005, 10000);

    // A user material beyond the list keeps the fv,k the position held.
    m.in.UserMaterialIndex = 7;
    ReadMainInputs(m, in, steps);
    EXPECT_DOUBLE_EQ(m.in.Fvk, 3.7);

    // One whose fv,k is a text but no number has none, as one with 0: the
    // shear check in fire then cannot be made.
    m.userMaterials.at(2).values[common::UserMaterial::Fvk] = common::Cell(QStringLiteral("hoch"));
    m.in.UserMaterialIndex = 2;
    ReadMainInputs(m, in, steps);
    EXPECT_DOUBLE_EQ(m.in.Fvk, 0);
}

// The file's fv,k held as a text stays until a material gives one: a
// timber of the list (C24 and the like: 2), or a user material in the
// table. Without either the text is what a save writes back. A user
// material whose fv,k is no number gives that value to be saved, and its
// number to the checks: a text 0, an empty value 0, #TRUE# -1.
TEST(ContrafterInputTransfer, AShearStrengthTextStaysUntilAMaterialGivesOne)
{
    using common::Cell;
    const Cell x(QStringLiteral("x"));
    const struct {
        const char* what;
        int listIndex;
        double userIndex;
        std::optional<Cell> held;
        double fvk;
    } cases[] = {
        {"user material beyond the table", 28, 7, x, 0},
        {"no material, no such user material", -1, 7, x, 0},
        {"user material in the table", 28, 2, std::nullopt, 3.7},
        {"a timber of the list", 5, 7, std::nullopt, 2},
        {"user material with fv,k a text", 28, 1, Cell(QStringLiteral("hoch")), 0},
        {"no material, user material with fv,k a text", -1, 1, Cell(QStringLiteral("hoch")), 0},
        {"user material with fv,k empty", 28, 3, Cell(), 0},
        {"material 30, user material with fv,k empty", 29, 3, Cell(), 0},
        {"user material with fv,k #TRUE#", 28, 4, Cell(true), -1},
        {"no material, user material with fv,k #FALSE#", -1, 5, Cell(false), 0},
        {"a timber of the list, user material with fv,k #TRUE#", 5, 4, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSteps steps;
        Model m;
        setNewPosition(m);
        m.userMaterials.materials.resize(5);
        m.userMaterials.at(1).values[common::UserMaterial::Fvk] = Cell(QStringLiteral("hoch"));
        m.userMaterials.at(2).values[common::UserMaterial::Fvk] = Cell(3.7);
        // Row 3's fv,k never set.
        m.userMaterials.at(4).values[common::UserMaterial::Fvk] = Cell(true);
        m.userMaterials.at(5).values[common::UserMaterial::Fvk] = Cell(false);
        m.in.Fvk = 0;
        m.in.FvkHeld = x;
        m.in.UserMaterialIndex = c.userIndex;
        MainInputs in;
        in.MaterialListIndex = c.listIndex;
        ReadMainInputs(m, in, steps);
        EXPECT_DOUBLE_EQ(m.in.Fvk, c.fvk);
        EXPECT_EQ(m.in.FvkHeld, c.held);
    }
}

// A user material index with a fraction picks the row it rounds to, half
// to even, as a table index is taken.
TEST(ContrafterInputTransfer, AFractionalUserMaterialIndexTakesTheRowItRoundsTo)
{
    const struct {
        double index;
        double fvk; // fv,k of rows 1..3: 3.1, 3.7, 4.2
    } cases[] = {
        {2, 3.7}, {2.4, 3.7}, {2.5, 3.7}, {1.5, 3.7}, {2.6, 4.2}, {0.6, 3.1},
        {3.5, 2.0}, // row 4 is not in the table: fv,k stays as held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        RecordingSteps steps;
        Model m;
        setNewPosition(m);
        m.in.Fvk = 2.0;
        m.userMaterials.materials.resize(3);
        const double fvk[3] = {3.1, 3.7, 4.2};
        for (int row = 1; row <= 3; ++row)
            m.userMaterials.at(row).values[common::UserMaterial::Fvk] = common::Cell(fvk[row - 1]);
        m.in.UserMaterialIndex = c.index;
        MainInputs in;
        in.MaterialListIndex = 28;
        in.E0Mean = 12000;
        ReadMainInputs(m, in, steps);
        EXPECT_DOUBLE_EQ(m.in.Fvk, c.fvk);
        EXPECT_EQ(m.in.UserMaterialIndex, c.index) << "kept as read";
    }
}

TEST(ContrafterInputTransfer, NodesSupportsAndMembersOfTwoSpansWithCantilevers)
{
    RecordingSteps steps;
    MainInputs in;
    in.SpanCount = 2;
    in.SpanLengths = {4, 3};
    in.CantileverLeft = 0.8;
    in.CantileverRight = 0.5;
    in.RoofPitch = 0;
    Model m;
    setNewPosition(m);
    m.in.HorizontalSupport(1) = 1;
    ReadMainInputs(m, in, steps);
    const RafterModel& r = m.rafter;
    ASSERT_EQ(r.NodeCount, 5);
    ASSERT_EQ(r.MemberCount, 4);
    const double x[5] = {0, 0.8, 4.8, 7.8, 8.3};
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(r.NodeX(k), x[k - 1], 1e-6) << k;
    EXPECT_NEAR(m.TotalLength, 8.3, 1e-6);
    // Supports at nodes 2, 3 and 4; support 1 (node 2) also holds horizontally.
    const int fixity[5][3] = {{1, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 1, 1}};
    for (int k = 1; k <= 5; ++k)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(r.SupportFixity(k, d), fixity[k - 1][d - 1]) << k << "/" << d;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.MemberTable(i, 1), i);
        EXPECT_EQ(r.MemberTable(i, 2), i + 1);
    }
}

TEST(ContrafterInputTransfer, PitchedSpanRisesAndTheSectionHasItsValues)
{
    RecordingSteps steps;
    MainInputs in;
    in.SpanCount = 1;
    in.SpanLengths = {5};
    in.CantileverLeft = 0;
    in.RoofPitch = 30;
    in.SectionCount = 2;
    in.SectionWidth = 8;
    in.SectionHeight = 20;
    const Model m = transferred(in, steps);
    const RafterModel& r = m.rafter;
    ASSERT_EQ(r.NodeCount, 2);
    // 5 m * tan 30° = 2.88675 m; the member 5 / cos 30° = 5.7735 m long.
    EXPECT_NEAR(r.NodeZ(2), 2.88675, 1e-5);
    EXPECT_NEAR(r.MemberLength(1), 5.773503, 1e-5);
    EXPECT_NEAR(r.MemberSin(1), 0.5, 1e-6);
    EXPECT_NEAR(r.MemberAngle(1), 30, 1e-4);
    // Support 1 at node 1 (no left cantilever).
    EXPECT_EQ(r.SupportFixity(1, 1), 0);
    EXPECT_EQ(r.SupportFixity(2, 1), 1);
    EXPECT_EQ(r.SupportFixity(2, 2), 0);
    // A = 2 * 8 * 20 = 320 cm², I = 2 * 8 * 20³ / 12 = 10666.7 cm⁴.
    EXPECT_NEAR(r.SectionA, 320, 1e-9);
    EXPECT_NEAR(r.SectionI, 10666.6667, 1e-3);
}

TEST(ContrafterInputTransfer, FlatRoofTotalLengthAndSnowGuard)
{
    const struct {
        double pitch;
        bool flat;
    } pitches[] = {{4.9, true}, {5.0, false}, {0, true}};
    for (const auto& c : pitches) {
        RecordingSteps steps;
        MainInputs in;
        in.RoofPitch = c.pitch;
        EXPECT_EQ(transferred(in, steps).FlatRoof, c.flat) << c.pitch;
    }
    // Three spans of 4 m with 0.8 m and 0.5 m cantilevers: 13.3 m.
    const struct {
        float guard, after;
    } guards[] = {{13.3f, 0}, {14, 0}, {13, 13}};
    for (const auto& g : guards) {
        RecordingSteps steps;
        MainInputs in;
        in.SpanCount = 3;
        in.SpanLengths = {4, 4, 4};
        in.CantileverRight = 0.5;
        Model m;
        setNewPosition(m);
        m.in.SnowGuardPosition = g.guard;
        ReadMainInputs(m, in, steps);
        EXPECT_NEAR(m.TotalLength, 13.3, 1e-6);
        EXPECT_EQ(m.in.SnowGuardPosition, g.after) << g.guard;
    }
}

// A cantilever of 0 or less builds no member, so the rafter is its spans
// alone: 5 + 5 = 10 m, and a snow guard at 9,5 m stays where it is.
TEST(ContrafterInputTransfer, NegativeCantileversAddNoLength)
{
    RecordingSteps steps;
    MainInputs in;
    in.SpanCount = 2;
    in.SpanLengths = {5, 5};
    in.CantileverLeft = -1;
    in.CantileverRight = -0.5;
    Model m;
    setNewPosition(m);
    m.in.SnowGuardPosition = 9.5f;
    ReadMainInputs(m, in, steps);
    EXPECT_NEAR(m.TotalLength, 10, 1e-9);
    EXPECT_EQ(m.in.SnowGuardPosition, 9.5f);
    EXPECT_EQ(m.in.CantileverLeft, -1);
    EXPECT_EQ(m.in.CantileverRight, -0.5f);
    EXPECT_EQ(m.rafter.NodeCount, 3);
}

TEST(ContrafterInputTransfer, StepsRunInOrderAndPerpendicularRowsAreResolved)
{
    RecordingSteps steps;
    MainInputs in;
    in.RoofPitch = 30;
    Model m = transferred(in, steps);
    const std::vector<std::string> order = {"cpe", "additional", "dead and snow 3", "cases", "transfer"};
    EXPECT_EQ(steps.calls, order);
    // A perpendicular line load acts as a uniform load of its start ordinate.
    const MemberLoad& line = m.loads.of(3)[0];
    EXPECT_EQ(line.qxStart, 2);
    EXPECT_EQ(line.qxEnd, 2);
    EXPECT_EQ(line.qzStart, 2);
    EXPECT_EQ(line.qzEnd, 2);
    EXPECT_EQ(line.direction, 3);
    // A perpendicular point force of 10 kN at 30°: 5 kN across, 8.66 kN down.
    const MemberLoad& point = m.loads.of(3)[1];
    EXPECT_NEAR(point.px, 5, 1e-6);
    EXPECT_NEAR(point.pz, 8.660254, 1e-6);
    EXPECT_EQ(m.loads.LoadItemCount(3), 2);
    EXPECT_EQ(m.loads.LoadItemCount(1), 0);

    RecordingSteps withPartial;
    withPartial.partialLoad = true;
    transferred(in, withPartial);
    EXPECT_EQ(withPartial.calls[4], "partial");
}

TEST(ContrafterInputTransfer, ResultArraysTakeTheModelBounds)
{
    RecordingSteps steps;
    MainInputs in;
    in.SpanCount = 10;
    in.SpanLengths = std::vector<double>(10, 3.0);
    in.CantileverRight = 1;
    Model m = transferred(in, steps);
    DimensionResultArrays(m);
    EXPECT_EQ(m.rafter.NodeCount, 13);
    EXPECT_EQ(m.rafter.MemberCount, 12);
    EXPECT_TRUE(m.results.MomentLeft.inRange(12, 300, 14));
    EXPECT_FALSE(m.results.MomentLeft.inRange(13, 0, 1));
    EXPECT_TRUE(m.results.SupportReactions.inRange(13, 3, 14));
    // The first member is the 0.8 m cantilever: point 150 at 0.4 m.
    EXPECT_NEAR(m.results.MemberPointX(1, 150), 0.4 / std::cos(35 * M_PI / 180), 1e-6);
}
