// The rules over fastener geometry and panels, and the fastener spacings.

#include "families/timber/core/panel_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace timber;

namespace {

PanelRuleInput base()
{
    PanelRuleInput in;
    in.DiaphragmLength = 12;
    in.DiaphragmHeight = 10;
    in.RibSpacing = 625;
    in.EdgeRibWidth = 100;
    in.EdgeRibHeight = 200;
    in.InnerRibWidth = 60;
    in.InnerRibHeight = 200;
    in.RibDensity = 350;
    for (PanelLayerInput& p : in.layers) {
        p.fastener = {1, 1, 15, 3.1, 60, 0, 7, 600};
        p.PanelWidth = 1250;
        p.PanelLength = 2500;
        p.FastenerSpacing = 100;
    }
    return in;
}

RuleNames names()
{
    return {{"", "Nägel", "Sondernägel", "Klammern", "Schrauben DIN 7997", "Schrauben mit Zulassung",
             "Schnellbauschrauben DIN 18182-2", "Nägel DIN 18182-2", "Klammern DIN 18182-2"},
            {"", "OSB/3", "OSB/4", "Gipskartonplatte GKB", "Gipskartonplatte GKBI", "Gipskartonplatte GKF",
             "Gipskartonplatte GKFI", "Fermacell Gipsfaserplatte"}};
}

TEST(PanelRules, GeometryOrderAndAdmission)
{
    PanelRuleInput in = base();
    in.SingleSheathing = false;
    in.layers[0].fastener.FastenerType = 6; // drywall screw on OSB/3, d 3.1
    in.layers[0].fastener.dk = 3.1;         // dk = d
    in.layers[1].fastener.l = 215.1;        // h + t + 0.1
    in.layers[1].fastener.Material = 7;
    in.layers[1].fastener.FastenerType = 4;
    in.layers[1].fastener.lg = 300;
    MessageList list;
    CheckFastenerGeometry(list, in, names());
    ASSERT_EQ(list.MessageCount, 6);
    EXPECT_EQ(list.at(1), "Beplankung 1: Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!");
    EXPECT_EQ(list.at(2), "Beplankung 2: Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!");
    EXPECT_EQ(list.at(3), "Beplankung 2: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 2! Bitte ändern!");
    EXPECT_EQ(list.at(4), "Beplankung 1: Schnellbauschrauben DIN 18182-2 sind für OSB/3 nicht zulässig! Bitte ändern!");
    EXPECT_EQ(list.at(5), "Beplankung 1: Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!");
    EXPECT_EQ(list.at(6), "Beplankung 2: Schrauben DIN 7997 sind für Fermacell Gipsfaserplatte nicht zulässig! Bitte "
                          "ändern!");

    // One sheathing: nothing of layer 2.
    in.SingleSheathing = true;
    list.clear();
    CheckFastenerGeometry(list, in, names());
    EXPECT_EQ(list.MessageCount, 3);
}

// A type code outside a board's admitted set is refused, one from a file
// that names no fastener too; the name lists hold 10 fastener types, 8 of
// them filled, so a code beyond them leaves a blank line.
TEST(PanelRules, TypesOutsideTheAdmittedSetAreRefused)
{
    RuleNames tenTypes = names();
    tenTypes.FastenerTypeNames.resize(11);
    struct Case {
        int material, type;
        bool tenNames;
        const char* message; // nullptr: none
    } cases[] = {
        {1, 5, false, nullptr},
        {1, 9, true, "Beplankung 1:  sind für OSB/3 nicht zulässig! Bitte ändern!"},
        {1, 11, true, ""},
        {1, 0, false, ""},
        {3, 0, false, ""},
        {3, 7, false, nullptr},
        {7, 3, false, nullptr},
        {7, 9, true, "Beplankung 1:  sind für Fermacell Gipsfaserplatte nicht zulässig! Bitte ändern!"},
        {7, -1, false, ""},
    };
    for (const Case& c : cases) {
        PanelRuleInput in = base();
        in.layers[0].fastener.Material = c.material;
        in.layers[0].fastener.FastenerType = c.type;
        MessageList list;
        CheckFastenerGeometry(list, in, c.tenNames ? tenTypes : names());
        if (!c.message) {
            EXPECT_EQ(list.MessageCount, 0) << c.material << " " << c.type;
            continue;
        }
        ASSERT_EQ(list.MessageCount, 1) << c.material << " " << c.type;
        EXPECT_EQ(list.at(1), c.message) << c.material << " " << c.type;
    }
}

TEST(PanelRules, FlagsOfProportionsAndSlenderness)
{
    struct Case {
        double bx;
        float by;
        int flag;
    };
    for (const Case& c : std::vector<Case>{{20, 5, 0}, {20, 4.9f, 1}, {10, 10, 0}, {4.9, 20, 1}}) {
        PanelRuleInput in = base();
        in.DiaphragmLength = c.bx;
        in.DiaphragmHeight = c.by;
        PanelRuleState s;
        CheckDiaphragmProportions(in, s);
        EXPECT_EQ(s.DiaphragmProportionFlag, c.flag) << c.bx << " " << c.by;
    }
    PanelRuleInput in = base();
    in.layers[1].PanelWidth = 600;
    PanelRuleState s;
    CheckDiaphragmProportions(in, s);
    EXPECT_EQ(s.NarrowPanels, 0);
    in.SingleSheathing = false;
    CheckDiaphragmProportions(in, s);
    EXPECT_EQ(s.NarrowPanels, 1);

    in = base();
    in.EdgeRibWidth = 60;
    in.EdgeRibHeight = 240; // h/b = 4 passes
    in.InnerRibHeight = 260;
    CheckRibSlenderness(in, s);
    EXPECT_EQ(s.RibSlendernessFlag, 1);
    in.InnerRibHeight = 240;
    CheckRibSlenderness(in, s);
    EXPECT_EQ(s.RibSlendernessFlag, 0);
    // A rib of no width (a file may hold one) is not held either: edge ribs
    // 0 x 240 beside inner ribs 60 x 240, then the other way round.
    in.EdgeRibWidth = 0;
    CheckRibSlenderness(in, s);
    EXPECT_EQ(s.RibSlendernessFlag, 1);
    in.EdgeRibWidth = 60;
    CheckRibSlenderness(in, s);
    EXPECT_EQ(s.RibSlendernessFlag, 0);
    in.InnerRibWidth = 0;
    CheckRibSlenderness(in, s);
    EXPECT_EQ(s.RibSlendernessFlag, 1);

    in = base();
    in.layers[0].fastener.Thickness = in.layers[1].fastener.Thickness = 12.5; // 50 t = 625
    CheckPanelSlenderness(in, s);
    EXPECT_EQ(s.PanelSlendernessFlag, 0);
    in.layers[1].fastener.Thickness = 12;
    CheckPanelSlenderness(in, s);
    EXPECT_EQ(s.PanelSlendernessFlag, 1);
}

TEST(PanelRules, FreeEdges)
{
    struct Case {
        double windX;
        int pointLoads;
        bool message;
    };
    for (const Case& c : std::vector<Case>{{2, 0, false}, {2, 1, true}, {2.5, 0, true}}) {
        PanelRuleInput in = base();
        in.FreePanelEdges = true;
        in.WindPressureX = c.windX;
        in.WindSuctionX = 1;
        in.LoadCount = c.pointLoads;
        in.LargestWallGapX = 10;
        in.LargestWallGapY = 10;
        MessageList list;
        CheckFreeEdges(list, in);
        EXPECT_EQ(list.MessageCount, c.message ? 1 : 0) << c.windX << " " << c.pointLoads;
    }
}

TEST(PanelRules, SplittingOverlapSpacingAndLength)
{
    // d 4, rho 350: hmin = max(56; (52 - 30) x 350 / 200 = 38.5) = 56 mm.
    PanelRuleInput in = base();
    in.layers[0].fastener.d = 4;
    in.EdgeRibHeight = 55;
    PanelRuleState s;
    s.FastenerRd = {500, 500};
    MessageList list;
    CheckRibMinimumHeight(list, in, 1, s);
    ASSERT_EQ(list.MessageCount, 1);
    EXPECT_EQ(list.at(1), "Beplankung 1: Wegen Spaltgefahr des Holzes müssen die Rippen bei nicht vorgebohrten "
                          "Nagelverb. eine Mindesthöhe nach DIN 1052(2008) 12.5.2 (13) aufweisen!");
    EXPECT_EQ(s.FastenerRd[0], 0);
    EXPECT_EQ(s.FastenerRd[1], 500);

    // d 6 in GL36h: max(84; (78 - 30) x 450 / 200 = 108) = 108 mm.
    in.layers[0].fastener.d = 6;
    in.RibDensity = 450;
    in.EdgeRibHeight = 90;
    list.clear();
    CheckRibMinimumHeight(list, in, 1, s);
    EXPECT_EQ(list.MessageCount, 1);
    in.EdgeRibHeight = 108;
    list.clear();
    CheckRibMinimumHeight(list, in, 1, s);
    EXPECT_EQ(list.MessageCount, 0);

    // Overlap: d 3, h 60, t 15: l 60 leaves 15 > 12, l 65 leaves 10.
    in = base();
    in.SingleSheathing = false;
    in.EdgeRibHeight = 60;
    for (PanelLayerInput& p : in.layers)
        p.fastener.d = 3;
    list.clear();
    CheckOverlappingFasteners(list, in);
    EXPECT_EQ(list.MessageCount, 0);
    in.layers[0].fastener.l = 65;
    CheckOverlappingFasteners(list, in);
    ASSERT_EQ(list.MessageCount, 1);
    EXPECT_EQ(list.at(1), "Achtung! Laut DIN 1052(2008) 12.5.2 (12) dürfen sich Verbindungsmittel nicht übergreifen "
                          "wenn (t2-lwand) größer als 4*d ist! ");
    in.layers[1].Predrilled = true;
    list.clear();
    CheckOverlappingFasteners(list, in);
    EXPECT_EQ(list.MessageCount, 0);

    // Staples d 1.5: 20 d = 30, 80 d = 120.
    struct Spacing {
        double av;
        const char* message;
    };
    for (const Spacing& c : std::vector<Spacing>{
             {30, ""},
             {29, "Beplankung 1: Verbindungsmittelabstand av zu klein! av muss mindestens 20*d sein!"},
             {120, ""},
             {121, "Beplankung 1: Verbindungsmittelabstand av zu groß! Darf bei Nägeln und Klammern höchstens 80*d bzw. "
                   "150 mm betragen!"}}) {
        in = base();
        in.layers[0].fastener.FastenerType = 3;
        in.layers[0].fastener.d = 1.5;
        in.layers[0].FastenerSpacing = c.av;
        list.clear();
        CheckFastenerSpacing(list, in, 1);
        EXPECT_EQ(list.MessageCount, *c.message ? 1 : 0) << c.av;
        if (*c.message) {
            EXPECT_EQ(list.at(1), c.message);
        }
    }

    // h 160, t 15: l 176 is too long, 175 is not.
    in = base();
    in.EdgeRibHeight = 160;
    in.layers[0].fastener.l = 175;
    s.FastenerRd = {500, 500};
    list.clear();
    CheckFastenerTooLong(list, in, 1, s);
    EXPECT_EQ(list.MessageCount, 0);
    in.layers[0].fastener.l = 176;
    CheckFastenerTooLong(list, in, 1, s);
    ASSERT_EQ(list.MessageCount, 1);
    EXPECT_EQ(list.at(1), "Beplankung 1: Verbindungsmittel zu lang!");
    EXPECT_EQ(s.FastenerRd[0], 0);
}

TEST(FastenerSpacings, MultiplesOfDiameter)
{
    struct Case {
        int material, type;
        double d;
        bool predrilled;
        double rho, beta;
        FastenerSpacings expected;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, 3.1, false, 350, 0, {15.5, 15.5, 21.7, 37.2, 21.7, 9.3, 21.7}},
             {1, 1, 3.1, false, 430, 0, {21.7, 21.7, 27.9, 62, 46.5, 9.3, 21.7}},
             {1, 4, 5.0, false, 380, 0, {25, 25, 50, 75, 50, 15, 35}},
             {1, 4, 5.0, true, 380, 0, {15, 15, 35, 60, 35, 15, 35}},
             {3, 6, 3.9, false, 350, 0, {19.5, 19.5, 27.3, 46.8, 27.3, 27.3, 39}},
             {1, 3, 1.5, false, 350, 90, {22.5, 15, 15, 30, 22.5, 15, 15}},
             {1, 3, 1.5, false, 350, 30, {15, 11.25, 15, 30, 22.5, 11.25, 15}},
             {7, 3, 1.5, false, 350, 90, {0, 0, 0, 0, 0, 13.5, 18}},
         }) {
        FastenerSpacings s;
        RuleLayerInput in;
        in.Material = c.material;
        in.FastenerType = c.type;
        in.d = c.d;
        CalcFastenerSpacings(in, c.predrilled, c.rho, c.beta, s);
        const FastenerSpacings& e = c.expected;
        EXPECT_NEAR(s.MinSpacingAcross, e.MinSpacingAcross, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinEdgeDistanceUnloaded, e.MinEdgeDistanceUnloaded, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinEdgeDistanceLoaded, e.MinEdgeDistanceLoaded, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinEndDistanceLoaded, e.MinEndDistanceLoaded, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinEndDistanceUnloaded, e.MinEndDistanceUnloaded, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinBoardEdgeDistanceUnloaded, e.MinBoardEdgeDistanceUnloaded, 1e-9) << c.type << " " << c.d;
        EXPECT_NEAR(s.MinBoardEdgeDistanceLoaded, e.MinBoardEdgeDistanceLoaded, 1e-9) << c.type << " " << c.d;
    }
}

} // namespace
