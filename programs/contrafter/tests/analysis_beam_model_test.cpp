/*
 * Checks how BuildRafterModel turns spans, cantilevers and pitch into nodes, supports and members,
 * and how the section values and member geometry come out. The helper builds each model from a new
 * position with its own geometry, so the expected numbers can be worked out by hand.
 */
#include "programs/contrafter/analysis/rafter_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace contrafter;

namespace {

// Spans are numbered from 1 in the position, from 0 in the vector. Clearing all horizontal
// supports before setting the first means that one support alone holds the rafter horizontally.
Model geometry(std::vector<float> spans, double left, float right, double pitch)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        p.SpanLength(int(i) + 1) = spans[i];
    p.CantileverLeft = left;
    p.CantileverRight = right;
    p.RoofPitch = pitch;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    m.StiffnessModulus = 1100;
    BuildRafterModel(m);
    return m;
}

} // namespace

TEST(BeamModel, NodesSupportsAndFixityFromTheEaves)
{
    // A cantilever of 0 adds no node. For spans 4 and 3 with cantilevers 0.8 and 0.5 the nodes lie
    // at 0, 0.8, 4.8, 7.8 and 8.3, with both outer ends free. lastZ is the total horizontal length
    // times the tangent of the pitch: 5 * tan 30° = 2.886751.
    const struct {
        std::vector<float> spans;
        double left;
        float right;
        double pitch;
        std::vector<double> x;
        // Per node: horizontal and vertical fixity (1 free, 0 held).
        std::vector<std::pair<int, int>> fixity;
        double lastZ;
    } cases[] = {
        {{5}, 0, 0, 30, {0, 5}, {{0, 0}, {1, 0}}, 2.886751},
        {{4, 3}, 0.8, 0.5f, 0, {0, 0.8, 4.8, 7.8, 8.3}, {{1, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}}, 0},
        {{4, 4, 4}, 0, 1.0f, 20, {0, 4, 8, 12, 13}, {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}}, 13 * 0.3639702},
    };
    for (const auto& c : cases) {
        const Model m = geometry(c.spans, c.left, c.right, c.pitch);
        const RafterModel& r = m.rafter;
        ASSERT_EQ(r.NodeCount, int(c.x.size()));
        EXPECT_EQ(r.MemberCount, r.NodeCount - 1);
        for (int n = 1; n <= r.NodeCount; ++n) {
            EXPECT_NEAR(r.NodeX(n), c.x[std::size_t(n - 1)], 1e-6);
            EXPECT_EQ(r.SupportFixity(n, 1), c.fixity[std::size_t(n - 1)].first) << n;
            EXPECT_EQ(r.SupportFixity(n, 2), c.fixity[std::size_t(n - 1)].second) << n;
            EXPECT_EQ(r.SupportFixity(n, 3), 1);
        }
        EXPECT_NEAR(r.NodeZ(r.NodeCount), c.lastZ, 1e-5);
        for (int i = 1; i <= r.MemberCount; ++i) {
            EXPECT_EQ(r.MemberTable(i, 1), i);
            EXPECT_EQ(r.MemberTable(i, 2), i + 1);
            for (int col = 4; col <= 9; ++col)
                EXPECT_EQ(r.MemberTable(i, col), 0);
        }
    }
}

TEST(BeamModel, SectionsSideBySideMultiplyAreaAndInertia)
{
    Model m = geometry({4}, 0, 0, 0);
    m.in.SectionCount = 3;
    m.in.SectionWidth = 6;
    m.in.SectionHeight = 18;
    // The helper has already built the model with the old section, so it must be built again. One
    // section of 6 by 18 has an inertia of 6 * 18³ / 12 = 2916.
    BuildRafterModel(m);
    EXPECT_DOUBLE_EQ(m.rafter.SectionA, 3 * 6 * 18);
    EXPECT_NEAR(m.rafter.SectionI, 3 * 2916.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.rafter.SectionE, 1100);
    // 5 m at 30°: length 5 / cos 30°.
    const Model p = geometry({5}, 0, 0, 30);
    EXPECT_NEAR(p.rafter.MemberLength(1), 5 / 0.8660254, 1e-5);
    EXPECT_NEAR(p.rafter.MemberAngle(1), 30, 1e-5);
}
