/*
 * Checks the socket input rules and the choice of design method directly on values, with no window
 * involved. A parameterised case starts from a default Model made into an attached socket, edits a
 * few fields and compares the returned message with the expected text. A second table feeds kind,
 * wall finish and requested method to socketChoiceFor and compares the resulting method and its
 * enable flags. The message cases build on the Model defaults, so a changed default can make a
 * case meet another rule than the one it is named for.
 */
#include "programs/padfooting/app/socket_input.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

// The name becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
struct InputCase {
    const char* name;
    std::function<void(Model&)> change;
    const char* text; // empty: accepted
};

class PadfootingSocketInput : public ::testing::TestWithParam<InputCase> {};

} // namespace

// Start: attached socket, DBV, bo = bu = 40, to 20, hk = tk = 60, tf 5, d1 = d2 = ds = 6,
// column 30 x 30 at 100 / 100 on 200 x 200 x 80 with covers 5, 5, 6, 6.
TEST_P(PadfootingSocketInput, FirstFailureWins)
{
    Model m;
    // Set before the case's own edit, so a case can still replace the kind: noSocketIsNotChecked
    // sets 1 and the block cases set 3.
    m.SocketKind = 2;
    GetParam().change(m);
    // The whole text is compared because several messages differ only in a few words, such as the
    // two for tk. toStdString gives UTF-8, so the literals in the table must be UTF-8 as well.
    EXPECT_EQ(socketInputFailure(m).toStdString(), std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PadfootingSocketInput,
    ::testing::Values(
        InputCase{"defaults", [](Model&) {}, ""},
        InputCase{"noSocketIsNotChecked", [](Model& m) { m.SocketKind = 1; m.SocketBottomWidthX = 90; }, ""},
        InputCase{"topNarrowerThanBottom", [](Model& m) { m.SocketBottomWidthX = 45; },
                  "bo,x < bu,x --> nicht zulässig, bitte ändern!"},
        InputCase{"topNarrowerThanBottomY", [](Model& m) { m.SocketBottomWidthY = 41; },
                  "bo,y < bu,y --> nicht zulässig, bitte ändern!"},
        // required above provided: refused only while it is entered by hand
        InputCase{"requiredByHand", [](Model& m) { m.AutoColumnRebar = false; m.ColumnRebarRequired34 = 12; },
                  "erf.As,3 > vorh.As,3 bzw. erf.As,4 > vorh.As,4 --> nicht zulässig, bitte ändern!"},
        InputCase{"requiredComputed", [](Model& m) { m.ColumnRebarRequired12 = 12; }, ""},
        InputCase{"columnWiderThanSocket", [](Model& m) { m.ColumnWidthY = 45; },
                  "bo,y < Stützenbreite in y - Richtung --> nicht zulässig, bitte ändern!"},
        // ds > 30 / 2 - 3 = 12
        InputCase{"columnBarAxis", [](Model& m) { m.SocketCoverDs = 12.5; },
                  "Achsabstand der Bewehrung in der Stütze zu groß, bitte ändern!"},
        // Heft 411: mean wall ((40 + 40 - 40)/2 + 20)/2 = 20 < 0.5 * 42
        InputCase{"heft411Wall", [](Model& m) { m.SocketDesignMethod = 1; m.SocketDepth = 0; m.ColumnWidthY = 42;
                                    // A column of 42 is wider than the starting socket width of 40
                                    // in y, so both y widths go up to 50. Otherwise the rule on
                                    // the column width could answer in place of the Heft 411 rule.
                                    m.SocketTopWidthY = 50; m.SocketBottomWidthY = 50; },
                  "Die Dicke der Köcherwandung in x-Richtung muss nach Heft 411 mindestens 0,5*max.d,Stütze "
                  "betragen, bitte ändern!"},
        InputCase{"jointAgainstDepth", [](Model& m) { m.SocketDepth = 20; m.SocketTf = 16; },
                  "Fugentiefe tf zu groß, bitte ändern!"},
        // tk 0 skips tf against tk, tf against hk - 10 still counts
        InputCase{"noDepthJointFits", [](Model& m) { m.SocketDesignMethod = 1; m.SocketDepth = 0; m.SocketTf = 20; },
                  ""},
        InputCase{"noDepthJointAgainstHeight", [](Model& m) { m.SocketDesignMethod = 1; m.SocketDepth = 0;
                                                  // 29 - 10 = 19 is one short of tf 20, so the joint
                                                  // is refused. With the starting height of 60 the
                                                  // limit is 50, and the same tf passes in the case
                                                  // before.
                                                  m.SocketTf = 20; m.SocketHeight = 29; },
                  "Fugentiefe tf zu groß --> bitte ändern!"},
        InputCase{"tooDeep", [](Model& m) { m.SocketDepth = 75; }, "Köchertiefe tk zu groß, bitte ändern !"},
        InputCase{"intoTheBars", [](Model& m) { m.SocketDepth = 72; },
                  "Köchertiefe tk zu groß, bitte ändern (Konflikt mit Bewehrung im Fundament)!"},
        InputCase{"overhangY", [](Model& m) { m.ColumnAxisY = 165; },
                  "Köcher steht über Fundamentkante in y-Richtung über --> bitte ändern!"},
        // to,x 14 < 6 + 6 + 3
        InputCase{"thinRim", [](Model& m) { m.SocketWallX = 14; },
                  "Breite Köcherrand in x-Richtung wegen Achsabständen der Bewehrung zu gering --> bitte ändern!"},
        InputCase{"blockWithoutDepth", [](Model& m) { m.SocketKind = 3; m.SocketDepth = 0; },
                  "Köchertiefe tk muss größer Null sein, bitte ändern!"},
        // bo/2 + d1 + 5 = 31
        InputCase{"blockNearEdge", [](Model& m) { m.SocketKind = 3; m.ColumnAxisX = 30; },
                  "Köcher steht in x-Richtung über bzw. zu nah am Rand --> bitte ändern!"},
        InputCase{"blockThinRimIsFine", [](Model& m) { m.SocketKind = 3; m.SocketWallX = 8; }, ""},
        InputCase{"blockSmoothNoBarAxis", [](Model& m) { m.SocketKind = 3; m.SocketDesignMethod = 3;
                                             // ds 20 is beyond the limit of 12 worked out for
                                             // columnBarAxis, yet it is accepted here because the
                                             // block method does not apply that rule.
                                             m.SocketCoverDs = 20; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The requested method is only a wish: when kind and wall finish do not allow it, the result falls
// back to one they do allow. Asking for 3 on a profiled attached socket gives 1, asking for 2 on a
// smooth block footing gives 3.
TEST(PadfootingSocketChoice, KindAndWallDecideTheMethod)
{
    struct Case {
        std::int16_t kind;
        bool profiled;
        std::int16_t method;
        SocketChoice expected;
    };
    const Case cases[] = {
        {2, true, 2, {2, true, true, false, false}},
        {2, true, 3, {1, true, true, false, true}},   // block method on an attached socket: Heft 411
        {2, false, 2, {1, true, false, false, true}}, // smooth attached: Heft 411 only, tk locked
        {3, true, 1, {2, false, true, false, false}}, // profiled block: DBV only
        {3, false, 2, {3, false, false, true, false}},
    };
    for (const Case& c : cases) {
        const SocketChoice s = socketChoiceFor(c.kind, c.profiled, c.method);
        // The streamed values run together in a failure: 213 means kind 2, profiled, requested
        // method 3.
        EXPECT_EQ(s.method, c.expected.method) << c.kind << c.profiled << c.method;
        EXPECT_EQ(s.heft411Enabled, c.expected.heft411Enabled) << c.kind << c.profiled;
        EXPECT_EQ(s.dbvEnabled, c.expected.dbvEnabled) << c.kind << c.profiled;
        EXPECT_EQ(s.blockMethodEnabled, c.expected.blockMethodEnabled) << c.kind << c.profiled;
        // In this table the depth is locked exactly where the resulting method is 1, also when
        // that method was a fallback and not the one requested.
        EXPECT_EQ(s.depthLocked, c.expected.depthLocked) << c.kind << c.profiled;
    }
}
