#include "programs/timberwall/analysis/calculation.h"
#include "programs/timberwall/analysis/construction_rules.h"
#include "programs/timberwall/analysis/deflection.h"
#include "programs/timberwall/analysis/fastener_dispatch.h"
#include "programs/timberwall/analysis/panel_actions.h"
#include "programs/timberwall/analysis/shear_capacities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace timberwall;

namespace {

using Edit = std::function<void(Model&)>;

// The start wall, changed by edit, through Zuweisen's two steps.
Model wall(double L = 5.0, double H = 2.5, double ar = 0.625, const Edit& edit = {})
{
    Model m;
    if (edit)
        edit(m);
    PrepareCalculationInput(m, L, H, ar);
    CalcDesignLoads(m);
    return m;
}

std::vector<std::string> messages(Model& m, const UserBoards& boards = {})
{
    MessageList list;
    CheckConstructionRules(m, boards, list);
    std::vector<std::string> out;
    for (int i = 1; i <= list.stored(); ++i)
        out.push_back(list.at(i));
    return out;
}

const std::string RibSpacingLonger = "Wandlänge ist kleiner als Rippenabstand - 2 x b,Randrippe --> unzulässig!";
const std::string PanelLonger1 = "Wandlänge ist kleiner Plattenbreite der Beplankung 1 --> unzulässig!";
const std::string PanelLonger2 = "Wandlänge ist kleiner Plattenbreite der Beplankung 2 --> unzulässig!";
const std::string Deflection1 = "Randbedingungen nach 8.7.5(8) nicht eingehalten! Nachweis der horizontalen Verformung "
                                "und Berücksichtigung von Imperfektionen erforderlich!";
const std::string Deflection2 = "Randbedingungen zur vereinfachten Berechnung von Wandtafeln unter horizontaler "
                                "Scheibenbeanspruchung nach 8.7.5(8) nicht eingehalten!";
const std::string PanelSlender =
    "Rippenabstand zu groß bzw. Beplankungsdicke zu klein! Der Rippenabstand ar darf maximal 50*t betragen!";
const std::string RibHeight = "Beplankung 1: Wegen Spaltgefahr des Holzes müssen die Rippen bei nicht vorgebohrten "
                              "Nagelverb. eine Mindesthöhe nach DIN 1052(2008) 12.5.2 (13) aufweisen!";

void oneSided(Model& m) { m.SingleSheathing = true; }

// The same user board on both layers: fv,k 6.8, fc,k 15, fm,k 18 N/mm²,
// G,mean 1080 N/mm², rho,k 550 kg/m³, 7 kN/m³, kmod 0.9 for short loads,
// t1,req = 9 d and fh,1,k like OSB.
UserBoards ownBoards()
{
    timber::UserBoardValues v;
    v.Fvk = 6.8;
    v.Fck = 15;
    v.Fmk = 18;
    v.GMean = 1080;
    v.Density = 550;
    v.UnitWeight = 7;
    for (auto& nkl : v.Kmod)
        nkl = {0.6f, 0.7f, 0.8f, 0.9f, 1.1f};
    UserBoards b;
    b.values = {v, v};
    b.rows = {timber::BoardRow{9, 2, 0}, timber::BoardRow{9, 2, 0}};
    return b;
}

// Both layers of the user board, with 0.5 kN/m² of wind across the wall.
void ownBoardInTheWind(Model& m)
{
    m.Sheathing1Material = 13;
    m.Sheathing2Material = 13;
    m.WindAcrossLoad = 0.5f;
}

// A nail 6 x 100 at 150 mm in a 90 mm deep wall: 14 d = 84 mm.
Edit thickNail(int grade)
{
    return [grade](Model& m) {
        m.SingleSheathing = true;
        m.FastenerDiameter1 = 6;
        m.FastenerLength1 = 100;
        m.HeadDiameter1 = 12;
        m.FastenerSpacing1 = 150;
        m.EdgeRibHeight = 90;
        m.RibMaterial = std::int16_t(grade);
    };
}

} // namespace

TEST(WallDesignLoads, PartialFactorsKeepTheSigns)
{
    Model m = wall(5, 2.5, 0.625, [](Model& w) {
        w.LineLoadG = 2.0;
        w.WallSelfWeightLoad = 0.35f;
        w.RackingLoad = -2;
        w.PointLoadG = 4;
        w.PointLoadQ = 2;
        w.LineLoadQ = 3;
        w.WindAcrossLoad = -0.6f;
    });
    EXPECT_NEAR(m.DesignLineLoadG, 3.1725, 1e-6); // 1.35 x (2.0 + 0.35)
    EXPECT_NEAR(m.DesignRackingLoad, -3.0, 1e-12);
    EXPECT_NEAR(m.DesignPointLoadG, 5.4, 1e-12);
    EXPECT_NEAR(m.DesignPointLoadQ, 3.0, 1e-12);
    EXPECT_NEAR(m.DesignLineLoadQ, 4.5, 1e-12);
    EXPECT_NEAR(m.DesignWindAcrossLoad, -0.9, 1e-6);
    EXPECT_DOUBLE_EQ(m.WallRibSpacing, 625);
}

// The board table of the fastener admission is worded in ranges ("1, 2 or
// 8 and above", "3 to 6") and one single code (7): a first-layer code with
// a fraction falls in the range it lies in and the message names the
// material it rounds to (half to even); between the ranges, and beside the
// single code 7, it meets no row and nothing is refused. A refused board
// beyond the name list's 20 entries cannot be named: the message is still
// counted, as an empty entry, and so still blocks the calculation.
TEST(WallConstructionRules, BoardCodeWithAFractionTakesTheRangeItLiesIn)
{
    const struct {
        double board;
        int type;
        const char* refused; // nullptr: no message; "": one empty entry
        int layer = 1;
    } cases[] = {
        {8, 6, "Schnellbauschrauben DIN 18182-2 sind für Spanplatte P4"},
        {8.5, 6, "Schnellbauschrauben DIN 18182-2 sind für Spanplatte P4"},
        {8.5, 1, nullptr},
        {12.5, 7, "Nägel DIN 18182-2 sind für Kronoply F****"},
        {3.5, 1, "Nägel sind für Gipskartonplatte GKBI"},
        {3.5, 6, nullptr},
        {5.5, 2, "Sondernägel sind für Gipskartonplatte GKFI"},
        {6.5, 1, nullptr},
        {2.5, 6, nullptr},
        {1.5, 7, nullptr},
        {7.5, 4, nullptr},
        // The name list has 20 entries, 14 to 20 empty.
        {14, 6, "Schnellbauschrauben DIN 18182-2 sind für "},
        {20.5, 7, "Nägel DIN 18182-2 sind für "},
        {20.6, 6, ""},
        {21, 6, ""},
        {1e10, 8, ""},
        {21, 1, nullptr},
        {14, 8, "Klammern DIN 18182-2 sind für ", 2},
        {21, 6, "", 2},
        {32767, 7, "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + " with type " + std::to_string(c.type) + " on layer " +
                     std::to_string(c.layer));
        Model m = wall(5, 2.5, 0.625, [&](Model& w) {
            if (c.layer == 1) {
                oneSided(w);
                w.Sheathing1Material = c.board;
                w.FastenerType1 = std::int16_t(c.type);
                w.FastenerDiameter1 = 4; // above the drywall screws' minimum
            } else {
                w.SingleSheathing = false;
                w.Sheathing2Material = std::int16_t(c.board);
                w.FastenerType2 = std::int16_t(c.type);
                w.FastenerDiameter2 = 4;
            }
        });
        MessageList list;
        CheckFastenerGeometry(m, list);
        std::vector<std::string> got;
        for (int i = 1; i <= list.stored(); ++i)
            got.push_back(list.at(i));
        std::vector<std::string> want;
        if (c.refused && *c.refused)
            want.push_back("Beplankung " + std::to_string(c.layer) + ": " + c.refused +
                           " nicht zulässig! Bitte ändern!");
        else if (c.refused)
            want.push_back("");
        EXPECT_EQ(list.MessageCount, int(want.size()));
        EXPECT_EQ(got, want);
    }
}

TEST(WallConstructionRules, MessagesInTheirOrder)
{
    const struct {
        const char* what;
        double L;
        Edit edit;
        std::vector<std::string> expected;
    } cases[] = {
        {"start wall", 5.0, {}, {}},
        {"L 0.4 below ar - 2 b", 0.4, {}, {RibSpacingLonger, PanelLonger1, PanelLonger2, Deflection1, Deflection2}},
        {"L 0.5 below lp 1250", 0.5, oneSided, {PanelLonger1, Deflection1, Deflection2}},
        {"staples DIN 18182-2 on OSB/3", 5.0,
         [](Model& m) {
             oneSided(m);
             m.FastenerType1 = 8;
             m.FastenerDiameter1 = 1.5;
             m.FastenerTensileStrength1 = 800;
         },
         {"Beplankung 1: Klammern DIN 18182-2 sind für OSB/3 nicht zulässig! Bitte ändern!"}},
        {"screws DIN 7997 in gypsum fibre", 5.0,
         [](Model& m) {
             oneSided(m);
             m.Sheathing1Material = 7;
             m.FastenerType1 = 4;
             m.FastenerDiameter1 = 4;
             m.FastenerLength1 = 50;
             m.ThreadLength1 = 30;
             m.HeadDiameter1 = 7.5;
             m.FastenerTensileStrength1 = 800;
             m.FastenerSpacing1 = 100;
         },
         {"Beplankung 1: Schrauben DIN 7997 sind für Fermacell Gipsfaserplatte nicht zulässig! Bitte ändern!"}},
        {"narrow panel, jointed", 5.0,
         [](Model& m) {
             oneSided(m);
             m.Sheathing1PanelWidth = 500;
             m.Sheathing1HorizontalJoint = true;
         },
         {Deflection1, Deflection2}},
        {"narrow panel, not jointed", 5.0,
         [](Model& m) {
             oneSided(m);
             m.Sheathing1PanelWidth = 500;
         },
         {Deflection1, Deflection2,
          "Beplankung 1: Breite der Platte zu klein! Muß mindestens ein Viertel der Tafelhöhe sein!"}},
        {"t1 10 at ar 625", 5.0,
         [](Model& m) {
             oneSided(m);
             m.Sheathing1Thickness = 10;
         },
         {PanelSlender}},
        {"t2 10 at ar 625, two sides", 5.0, [](Model& m) { m.Sheathing2Thickness = 10; }, {PanelSlender}},
        {"slender edge ribs, one side", 5.0,
         [](Model& m) {
             oneSided(m);
             m.EdgeRibWidth = 38;
             m.InnerRibWidth = 38;
         },
         {"Verhältnis b/h der Randrippen darf bei einseitiger Beplankung maximal 4 sein!"}},
        {"nail with l = lg: no thread rule", 5.0,
         [](Model& m) {
             oneSided(m);
             m.ThreadLength1 = 50;
         },
         {}},
        {"special nail with l = lg", 5.0,
         [](Model& m) {
             oneSided(m);
             m.FastenerType1 = 2;
             m.ThreadLength1 = 50;
         },
         {"Beplankung 1: Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!"}},
        {"errors on both sides, side 1 first", 5.0,
         [](Model& m) {
             m.HeadDiameter1 = 2.7;
             m.HeadDiameter2 = 2.7;
         },
         {"Beplankung 1: Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!",
          "Beplankung 2: Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!"}},
        {"nail longer than wall depth + t", 5.0,
         [](Model& m) {
             oneSided(m);
             m.FastenerLength1 = 180;
             m.FastenerDiameter1 = 3.0; // av 60 = 20 d
             m.HeadDiameter1 = 6.8;
         },
         {"Beplankung 1: Die Länge l des VM ist größer als die Wanddicke + Beplankung 1! Bitte ändern!",
          "Beplankung 1: Verbindungsmittel zu lang!"}},
    };
    for (const auto& c : cases) {
        Model m = wall(c.L, 2.5, 0.625, c.edit);
        EXPECT_EQ(messages(m), c.expected) << c.what;
    }
}

// Mends: more than 200 ribs; layer 2 of a one-sided wall; the density of
// the grade now entered.
TEST(WallConstructionRules, MoreThan200RibsAreRefused)
{
    Model m = wall(100, 2.5, 0.2);
    EXPECT_EQ(m.RibCount, 501);
    EXPECT_EQ(messages(m),
              std::vector<std::string>{"Zu viele Rippen (max. 200)! Bitte Wandlänge oder Rippenabstand ändern!"});
    Model justFits = wall(99.5, 2.5, 0.5); // 199 fields, 200 ribs
    EXPECT_EQ(justFits.RibCount, 200);
    EXPECT_TRUE(messages(justFits).empty());
}

TEST(WallConstructionRules, OneSidedWallReadsItsStoredLayer2)
{
    // 50 x 15 = 750 >= 625 for layer 1, but the stored layer 2 of 10 mm
    // gives 500 < 625: the rule fails also on a one-sided wall.
    Model thin = wall(5, 2.5, 0.625, [](Model& m) {
        oneSided(m);
        m.Sheathing2Thickness = 10;
    });
    EXPECT_EQ(messages(thin), std::vector<std::string>{"Rippenabstand zu groß bzw. Beplankungsdicke zu klein! Der "
                                                       "Rippenabstand ar darf maximal 50*t betragen!"});
    Model fibre = wall(5, 2.5, 0.5, [](Model& m) {
        oneSided(m);
        m.Sheathing1Thickness = 10;
        m.Sheathing2Material = 7;
    });
    EXPECT_TRUE(messages(fibre).empty());
}

// A wall calculated with 15 mm boards, then given a thickness of 0. By
// hand for the first run: ms,d = 0.625² x 1.5 x 0.5 / 8 = 0.036621 kNm/m,
// W = 15² x 1000 / 6 = 37500 mm³/m, sigma = 0.9766 N/mm², fm,d =
// 0.9 x 18 / 1.3 = 12.4615 N/mm², eta = 0.0784. A board of at most 2 mm
// gets no 50 t message; one of 0 mm has W = 0, so its bending under the
// wind moment fails instead of keeping the first run's stress. A board of
// 1.5 mm: W = 375 mm³/m, sigma = 97.65625 N/mm², eta = 7.8366.
TEST(WallConstructionRules, SheathingWithoutThicknessIsExemptAndFailsItsBending)
{
    const struct {
        const char* what;
        Edit edit;
        double sigma, eta;
    } cases[] = {
        {"t1 0 on two sides", [](Model& m) { m.Sheathing1Thickness = 0; }, 0.9765625, 10},
        {"t1 0 on one side",
         [](Model& m) {
             oneSided(m);
             m.Sheathing1Thickness = 0;
         },
         0.9765625, 10},
        {"t1 0 of Kronoply F****, which has no thickness rule",
         [](Model& m) {
             m.Sheathing1Material = 12;
             m.Sheathing1Thickness = 0;
         },
         0.9765625, 10},
        {"t1 0 without wind",
         [](Model& m) {
             m.Sheathing1Thickness = 0;
             m.WindAcrossLoad = 0;
         },
         0, 0},
        {"t2 0 on two sides", [](Model& m) { m.Sheathing2Thickness = 0; }, 0.9765625, 0.0784},
        {"t2 0 on the hidden layer",
         [](Model& m) {
             oneSided(m);
             m.Sheathing2Thickness = 0;
         },
         0.9765625, 0.0784},
        {"t1 1.5 on one side",
         [](Model& m) {
             oneSided(m);
             m.Sheathing1Thickness = 1.5;
         },
         97.65625, 7.8366},
    };
    for (const auto& c : cases) {
        Model m = wall(5, 2.5, 0.625, ownBoardInTheWind);
        ASSERT_TRUE(messages(m, ownBoards()).empty()) << c.what;
        RunCalculation(m, ownBoards());
        EXPECT_NEAR(m.SheathingWindStress, 0.9765625, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(m.SheathingBendingUtilisation, 0.0784) << c.what;
        c.edit(m);
        PrepareCalculationInput(m, 5, 2.5, 0.625);
        CalcDesignLoads(m);
        EXPECT_TRUE(messages(m, ownBoards()).empty()) << c.what;
        RunCalculation(m, ownBoards());
        EXPECT_NEAR(m.SheathingWindStress, c.sigma, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(m.SheathingBendingUtilisation, c.eta) << c.what;
        if (c.eta > 1) {
            EXPECT_FALSE(m.AllChecksPassed) << c.what;
        }
    }
}

// A board with a thickness rule of its own (OSB, particle boards) is
// refused by that rule alone when its thickness is 0; the 50 t rule exempts
// it as a board of at most 2 mm.
TEST(WallConstructionRules, ZeroThicknessOfARuledBoardGivesOnlyItsThicknessMessage)
{
    const struct {
        const char* what;
        Edit edit;
        std::vector<std::string> expected;
    } cases[] = {
        {"OSB t1 0", [](Model& m) { m.Sheathing1Thickness = 0; },
         {"Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! OSB-Platten müssen mindestens 6mm dick sein!"}},
        {"OSB t2 0", [](Model& m) { m.Sheathing2Thickness = 0; },
         {"Beplankung 2: Keine Plattendicke nach DIN 1052(2008)! OSB-Platten müssen mindestens 6mm dick sein!"}},
        {"P5 t1 0",
         [](Model& m) {
             m.Sheathing1Material = 9;
             m.Sheathing1Thickness = 0;
         },
         {"Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! Kunstharzgebundene Spanplatten müssen mindestens "
          "6mm dick sein!"}},
    };
    for (const auto& c : cases) {
        Model m = wall(5, 2.5, 0.625, c.edit);
        EXPECT_EQ(messages(m), c.expected) << c.what;
    }
}

// A wall calculated with a user board on both sides, then given a board
// number that names no board. By hand for the first run: fm,d =
// 0.9 x 18 / 1.3 = 12.4615 N/mm², G,mean 1080 N/mm², rho,k 550 kg/m³.
// The layer that names no board has no strength, density or modulus, so
// no rule refuses it and the checks that need the board cannot pass: with
// no bending strength the first layer's bending fails, with no shear
// modulus the deflection fails, and with no board on any layer used the
// shear fails too.
TEST(WallConstructionRules, UserBoardNumberBeyondTheBoardsLeavesNoBoardValues)
{
    const struct {
        const char* what;
        Edit edit;
        std::vector<int> missing; // layers whose number names no board
        std::vector<int> empty;   // layers left with no board values
        bool noShear;             // no layer in use has a board
    } cases[] = {
        {"layer 1, two sides", {}, {1}, {1}, false},
        {"layer 1, one side", oneSided, {1}, {1}, true},
        {"layer 2, two sides", {}, {2}, {2}, false},
        {"both layers, two sides", {}, {1, 2}, {1, 2}, true},
        // The hidden layer 2, and a built-in board whatever its number.
        {"layer 2 on the hidden layer", oneSided, {2}, {}, false},
        {"OSB/3 on layer 1", [](Model& m) { m.Sheathing1Material = 1; }, {1}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = wall(5, 2.5, 0.625, ownBoardInTheWind);
        ASSERT_TRUE(messages(m, ownBoards()).empty());
        RunCalculation(m, ownBoards());
        for (const auto& s : m.Materials.sheathing) {
            EXPECT_NEAR(s.Fmd, 0.9 * 18 / 1.3, 1e-6);
            EXPECT_EQ(s.GMean, 1080);
            EXPECT_EQ(s.Density, 550);
        }
        ASSERT_TRUE(m.AllChecksPassed);
        if (c.edit)
            c.edit(m);
        PrepareCalculationInput(m, 5, 2.5, 0.625);
        CalcDesignLoads(m);
        UserBoards boards = ownBoards();
        for (int layer : c.missing) {
            boards.values[std::size_t(layer - 1)].reset();
            boards.rows[std::size_t(layer - 1)].reset();
        }
        EXPECT_EQ(messages(m, boards), std::vector<std::string>{});
        RunCalculation(m, boards);
        for (int layer : c.empty) {
            const auto& s = m.Materials.sheathing[std::size_t(layer - 1)];
            EXPECT_EQ(s.Fmd, 0) << layer;
            EXPECT_EQ(s.Fvd, 0) << layer;
            EXPECT_EQ(s.GMean, 0) << layer;
            EXPECT_EQ(s.Density, 0) << layer;
        }
        const bool layer1Empty = std::find(c.empty.begin(), c.empty.end(), 1) != c.empty.end();
        EXPECT_EQ(m.SheathingBendingUtilisation > 1, layer1Empty);
        EXPECT_EQ(m.ShearUtilisation0 > 1, c.noShear);
        EXPECT_EQ(m.DeflectionService > m.DeflectionLimitService, !c.empty.empty());
        EXPECT_EQ(m.AllChecksPassed, c.empty.empty());
        for (double v : {m.ShearUtilisation0, m.ShearUtilisation90, m.ShearUtilisationCombined,
                         m.SheathingBendingUtilisation, m.DeflectionService, m.DeflectionUltimate})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(WallConstructionRules, MinimumRibHeightReadsTheCurrentGrade)
{
    // GL32h, rho 430: hmin = max(84; 48 x 430 / 200) = 103.2 mm > 90.
    Model glulam = wall(5, 2.5, 0.625, thickNail(10));
    glulam.FastenerRd1 = 500;
    EXPECT_EQ(messages(glulam), std::vector<std::string>{RibHeight});
    EXPECT_EQ(glulam.FastenerRd1, 0);
    // C24, rho 350: hmin = max(84; 84) = 84 mm <= 90.
    Model softwood = wall(5, 2.5, 0.625, thickNail(2));
    EXPECT_TRUE(messages(softwood).empty());
}

TEST(WallFastenerDispatch, FloorAndIncrease)
{
    const struct {
        double rd;
        bool raise;
        double expected;
    } cases[] = {{19.9, false, 0}, {19.9, true, 0}, {20, false, 20}, {20, true, 24}, {500, true, 600}};
    for (const auto& c : cases) {
        for (int layer : {1, 2}) {
            Model m;
            m.RdIncrease20 = c.raise;
            (layer == 1 ? m.FastenerRd1 : m.FastenerRd2) = c.rd;
            ApplyFastenerRdRules(m, layer, 15);
            EXPECT_NEAR(layer == 1 ? m.FastenerRd1 : m.FastenerRd2, c.expected, 1e-9) << c.rd << " " << c.raise;
        }
    }
}

TEST(WallFastenerDispatch, BoardBesideGypsumFibreNeeds12mm)
{
    const struct {
        int material1;
        double t1;
        int material2;
        double t2;
        bool single;
        bool rd1Zero, rd2Zero;
    } cases[] = {
        {7, 10, 1, 10, false, false, true},  // OSB 10 beside fibre board
        {7, 10, 1, 12, false, false, false}, // 12 mm is enough
        {1, 10, 7, 10, false, true, false},  // OSB 10 on side 1
        {1, 10, 7, 10, true, false, false},  // one side: layer 2 is not there
    };
    for (const auto& c : cases) {
        Model m = wall(5, 2.5, 0.5, [&c](Model& w) {
            w.Sheathing1Material = std::int16_t(c.material1);
            w.Sheathing1Thickness = c.t1;
            w.Sheathing2Material = std::int16_t(c.material2);
            w.Sheathing2Thickness = float(c.t2);
            w.SingleSheathing = c.single;
        });
        SetMaterialValues(m, {});
        m.Materials.KmodConnection[1] = 0.9f; // as CalcKmod2 leaves it on a two-sided wall
        DispatchFastenerCapacity1(m, fastenerLayerInput(m, {}, 1));
        DispatchFastenerCapacity2(m, fastenerLayerInput(m, {}, 2));
        EXPECT_EQ(m.FastenerRd1 == 0, c.rd1Zero) << c.material1 << "/" << c.material2 << " " << m.FastenerRd1;
        EXPECT_EQ(m.FastenerRd2 == 0, c.rd2Zero) << c.material1 << "/" << c.material2 << " " << m.FastenerRd2;
    }
}

// The user board asks t1,req = t2,req = 9 x 2,7 = 24,3 mm of the 2,7 x 50
// nail. The simplified method sets both factors of each layer on every
// call, 0 too; the exact method leaves the 1 the calculation starts with,
// and so does a division that cannot be made (d = 0: nothing required).
TEST(WallFastenerDispatch, SimplifiedMethodSetsBothFactors)
{
    const double ratio15 = 15 / 24.3;
    const struct {
        const char* what;
        int method;
        double t1, d1, l1;
        double thickness1, penetration1, thickness2;
    } cases[] = {
        {"t1 15", 1, 15, 2.7, 50, ratio15, 1, ratio15},
        {"t1 0", 1, 0, 2.7, 50, 0, 1, ratio15},
        {"l1 30", 1, 15, 2.7, 30, ratio15, 15 / 24.3, ratio15},
        {"exact method, t1 0", 2, 0, 2.7, 50, 1, 1, 1},
        {"d1 0, t1 0, l1 0", 1, 0, 0, 0, 1, 1, ratio15},
    };
    for (const auto& c : cases) {
        Model m = wall(5, 2.5, 0.625, [&c](Model& w) {
            ownBoardInTheWind(w);
            w.FastenerMethod = std::int16_t(c.method);
            w.Sheathing1Thickness = c.t1;
            w.FastenerDiameter1 = c.d1;
            w.FastenerLength1 = c.l1;
        });
        RunCalculation(m, ownBoards());
        EXPECT_NEAR(m.Fastener1ThicknessFactor, c.thickness1, 1e-12) << c.what;
        EXPECT_NEAR(m.Fastener1PenetrationFactor, c.penetration1, 1e-12) << c.what;
        EXPECT_NEAR(m.Fastener2ThicknessFactor, c.thickness2, 1e-12) << c.what;
        EXPECT_EQ(m.Fastener2PenetrationFactor, 1) << c.what;
    }
}

TEST(WallShearCapacity, TermsReductionsAndSum)
{
    // One side: F = 500 / 50 = 10, P = 0.33 x 3 x 12 = 11.88,
    // B = 144 x 0.33 x 3 x 35 / 625 = 7.98336.
    auto base = [] {
        Model m;
        m.SingleSheathing = true;
        m.WallRibSpacing = 625;
        m.WallHeight = 2.75;
        m.FastenerRd1 = m.FastenerRd2 = 500;
        m.FastenerSpacing1 = m.FastenerSpacing2 = 50;
        m.Sheathing1ThicknessValue = m.Sheathing2ThicknessValue = 12;
        m.Materials.sheathing[0].Fvd = m.Materials.sheathing[1].Fvd = 3.0;
        m.Sheathing1PanelWidth = m.Sheathing2PanelWidth = 1250;
        return m;
    };
    Model one = base();
    one.ShearCapacity0Sheathing2 = -1;
    CalcShearCapacity0(one);
    EXPECT_DOUBLE_EQ(one.ShearFactorKv1, 1.0);
    EXPECT_DOUBLE_EQ(one.ShearFactorKv2, 0.33);
    EXPECT_NEAR(one.Sheathing1FastenerShearCapacity, 10.0, 1e-12);
    EXPECT_NEAR(one.Sheathing1PanelShearCapacity, 11.88, 1e-12);
    EXPECT_NEAR(one.Sheathing1SlendernessShearCapacity, 7.98336, 1e-5);
    EXPECT_NEAR(one.ShearCapacity0, 7.98336, 1e-9);
    EXPECT_EQ(one.ShearCapacity0Sheathing2, -1); // untouched with one side

    const struct {
        const char* what;
        std::function<void(Model&)> edit;
        double c1, c2, total;
        bool reduced1;
    } cases[] = {
        // kv2 0.5: F 10, P 18, B 12.096 -> 10 each, equal: no 0.8.
        {"two equal", [](Model& m) { m.SingleSheathing = false; }, 10, 10, 20, false},
        // layer 2 at Rd 300: F2 = 6 -> 0.8 x 6.
        {"weaker layer 2",
         [](Model& m) {
             m.SingleSheathing = false;
             m.FastenerRd2 = 300;
         },
         10, 4.8, 14.8, false},
        {"jointed, kind 1",
         [](Model& m) {
             m.Sheathing1HorizontalJoint = true;
             m.PanelLoadingKind = 1;
         },
         7.98336 * 5 / 6, 0, 7.98336 * 5 / 6, true},
        {"jointed, kind 3",
         [](Model& m) {
             m.Sheathing1HorizontalJoint = true;
             m.PanelLoadingKind = 3;
         },
         7.98336 * 5 / 6, 0, 7.98336 * 5 / 6, true},
        {"jointed, kind 2",
         [](Model& m) {
             m.Sheathing1HorizontalJoint = true;
             m.PanelLoadingKind = 2;
         },
         7.98336, 0, 7.98336, false},
        {"jointed, lp = H/2",
         [](Model& m) {
             m.Sheathing1HorizontalJoint = true;
             m.Sheathing1PanelWidth = 1375;
         },
         7.98336, 0, 7.98336, false},
        // Rd 150 in two rows: F = 2 x 150 / 50 = 6 below B.
        {"staggered rows",
         [](Model& m) {
             m.FastenerRd1 = 150;
             m.StaggeredRows1 = true;
         },
         6.0, 0, 6.0, false},
    };
    for (const auto& c : cases) {
        Model m = base();
        c.edit(m);
        CalcShearCapacity0(m);
        EXPECT_NEAR(m.ShearCapacity0Sheathing1, c.c1, 1e-9) << c.what;
        if (!m.SingleSheathing) {
            EXPECT_NEAR(m.ShearCapacity0Sheathing2, c.c2, 1e-9) << c.what;
        }
        EXPECT_NEAR(m.ShearCapacity0, c.total, 1e-9) << c.what;
        EXPECT_EQ(m.Sheathing1JointReduced, c.reduced1) << c.what;
    }

    // The 5/6 reaches the three printed terms too.
    Model jointed = base();
    jointed.Sheathing1HorizontalJoint = true;
    CalcShearCapacity0(jointed);
    EXPECT_NEAR(jointed.Sheathing1FastenerShearCapacity, 10.0 * 5 / 6, 1e-9);
    EXPECT_NEAR(jointed.Sheathing1PanelShearCapacity, 11.88 * 5 / 6, 1e-9);
    EXPECT_NEAR(jointed.Sheathing1SlendernessShearCapacity, 7.98336 * 5 / 6, 1e-5);
}

// The joint flag of layer 1 keeps the value it was given. The panel
// edges and the 5/6 reduction of the shear capacity take any number but 0 as
// jointed, and a text that is no number as not jointed, whatever edge counts
// a wall calculated before left behind. The panel-width rule cannot compare
// an empty flag or a text that is no number and stays silent for them.
TEST(WallShearCapacity, JointFlagOfLayerOneHeldAsGiven)
{
    // One side as above: min(F 10, P 11.88, B 7.98336) = 7.98336, reduced x 5/6
    // = 6.6528 (bp 1.25 m < H/2 = 1.375 m, racking). Panel-width rule with
    // bp 0.6 m < H/4 = 0.6875 m: the message only for an unjointed layer.
    const struct {
        common::Cell flag;
        double capacity;
        int edges;
        bool widthMessage;
    } cases[] = {{common::Cell(-1), 6.6528, 4, false},     {common::Cell(true), 6.6528, 4, false},
                 {common::Cell(2), 6.6528, 4, false},      {common::Cell(0.5), 6.6528, 4, false},
                 {common::Cell(1), 6.6528, 4, false},     {common::Cell(0), 7.98336, 2, true},
                 {common::Cell(), 7.98336, 2, false},      {common::Cell(false), 7.98336, 2, true},
                 {common::Cell(u"ja"), 7.98336, 2, false}, {common::Cell(u""), 7.98336, 2, false},
                 {common::Cell(u"-1"), 6.6528, 4, false},  {common::Cell(u"0"), 7.98336, 2, true}};
    for (const auto& c : cases) {
        for (const int before : {0, 4}) {
            SCOPED_TRACE(c.flag.str().toStdString() + " after " + std::to_string(before));
            Model m;
            // The edge counts of a wall calculated before (4: jointed).
            m.HorizontalPanelEdges1 = before;
            m.SingleSheathing = true;
            m.WallRibSpacing = 625;
            m.WallHeight = 2.75;
            m.WallLength = 5.0;
            m.PanelLoadingKind = 1;
            m.FastenerRd1 = 500;
            m.FastenerSpacing1 = 50;
            m.Sheathing1ThicknessValue = 12;
            m.Materials.sheathing[0].Fvd = 3.0;
            m.Sheathing1PanelWidth = 1250;
            m.Sheathing1HorizontalJoint = c.flag;
            CalcShearCapacity0(m);
            EXPECT_NEAR(m.ShearCapacity0, c.capacity, 1e-5);
            CalcPanelJointCounts(m);
            EXPECT_EQ(m.HorizontalPanelEdges1, c.edges);
            m.Sheathing1PanelWidth = 600;
            MessageList list;
            CheckPanelWidth1(m, list);
            EXPECT_EQ(list.stored() == 1, c.widthMessage);
            // Whatever the flag, the narrow panel keeps the wall from being
            // calculated.
            const std::vector<std::string> all = messages(m);
            EXPECT_NE(std::find(all.begin(), all.end(), Deflection1), all.end());
        }
    }
}

TEST(WallShearCapacity, PerpendicularToTheEdges)
{
    // One side, fc,d 5: F 10, P 0.33 x 5 x 12 = 19.8, B = 144 x 0.33 x 5 x 20 / 625 = 7.6032;
    // never reduced for a joint. Two rows double F: 2 x 150 / 50 = 6.
    const struct {
        bool staggered, joint;
        double rd, expected;
    } cases[] = {{false, false, 500, 7.6032}, {false, true, 500, 7.6032}, {true, false, 150, 6.0}};
    for (const auto& c : cases) {
        Model m;
        m.SingleSheathing = true;
        m.WallRibSpacing = 625;
        m.WallHeight = 2.75;
        m.FastenerRd1 = c.rd;
        m.FastenerSpacing1 = 50;
        m.StaggeredRows1 = c.staggered;
        m.Sheathing1HorizontalJoint = c.joint;
        m.Sheathing1PanelWidth = 1250;
        m.Sheathing1ThicknessValue = 12;
        m.Materials.sheathing[0].Fcd = 5.0;
        CalcShearCapacity90(m);
        EXPECT_NEAR(m.ShearCapacity90, c.expected, 1e-9) << c.staggered << c.joint;
    }
    // No spacing: nothing is formed.
    Model none;
    none.FastenerSpacing1 = 0;
    none.ShearCapacity90 = 4;
    CalcShearCapacity90(none);
    EXPECT_EQ(none.ShearCapacity90, 4);
}

TEST(WallPanelActions, RackingOnTheEdgeAndInnerRibs)
{
    // Fv,d 3.0 on L 2.5, H 2.75: sv = 1.2 N/mm, Fr = 3.0 x 2.75 / 2.5 = 3.3 kN; 5 ribs.
    auto racked = [](bool single, double L, float fvk) {
        Model m = wall(L, 2.75, 0.625, [single, fvk](Model& w) {
            w.SingleSheathing = single;
            w.RackingLoad = fvk;
            w.WallSelfWeightLoad = 0;
        });
        CalcWallPanelActions(m);
        return m;
    };
    Model m = racked(true, 2.5, 2);
    ASSERT_EQ(m.RibCount, 5);
    EXPECT_NEAR(m.ShearFlow0, 1.2, 1e-9);
    EXPECT_NEAR(m.RackingTensionForce, 3.3, 1e-9);
    EXPECT_NEAR(m.RibTensionForce(1), 3.3, 1e-9);
    EXPECT_EQ(m.RibSillCompressionForce(1), 0);
    EXPECT_NEAR(m.RibCompressionVariable(5), 3.3, 1e-9);
    EXPECT_NEAR(m.RibSillCompressionForce(5), 0.75 * 3.3, 1e-9);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_NEAR(m.RibCompressionVariable(i), 0.66, 1e-9);
        EXPECT_NEAR(m.RibSillCompressionForce(i), 0.66, 1e-9);
        EXPECT_EQ(m.RibTensionForce(i), 0);
    }
    EXPECT_NEAR(racked(false, 2.5, 2).RibSillCompressionForce(5), 2.211, 1e-9);
    // L 1.2 <= H / 2: the full Fr; Fv,d 1.44 gives Fr = 1.44 x 2.75 / 1.2 = 3.3.
    Model shortWall = racked(true, 1.2, 0.96f);
    ASSERT_EQ(shortWall.RibCount, 3);
    EXPECT_NEAR(shortWall.RibSillCompressionForce(3), 3.3, 1e-6);
    // From the other side rib n is in tension, rib 1 pressed.
    Model mirrored = racked(true, 2.5, -2);
    EXPECT_NEAR(mirrored.ShearFlow0, 1.2, 1e-9);
    EXPECT_NEAR(mirrored.RibTensionForce(5), 3.3, 1e-9);
    EXPECT_NEAR(mirrored.RibSillCompressionForce(1), 2.475, 1e-9);
    EXPECT_EQ(mirrored.RibTensionForce(1), 0);
}

TEST(WallPanelActions, WindAcrossTheWall)
{
    // wd = -0.9: inner qw = 0.9 x 0.625 = 0.5625 kN/m, My = qw x 2.75² / 8,
    // Fax = 1.25 x 0.5625 x 50; edge rib qw 0.28125, Fax = 0.28125 x 50.
    for (float wk : {-0.6f, 0.6f}) {
        Model m = wall(2.5, 2.75, 0.625, [wk](Model& w) {
            w.WindAcrossLoad = wk;
            w.FastenerSpacing1 = 50;
        });
        CalcWallPanelActions(m);
        EXPECT_NEAR(m.RibWindLineLoad(3), 0.5625, 1e-6);
        EXPECT_NEAR(m.RibWindMoment(3), 0.5317, 5e-5);
        EXPECT_NEAR(m.RibWindLineLoad(1), 0.28125, 1e-6);
        EXPECT_NEAR(m.RibFastenerPullOutForce(3), wk < 0 ? 35.156 : 0.0, 1e-3);
        EXPECT_NEAR(m.RibFastenerPullOutForce(1), wk < 0 ? 14.0625 : 0.0, 1e-4);
        // Sheathing 15 mm: ms = 0.625² x 0.9 / 8 kNm/m, W = 37500 mm³/m.
        EXPECT_NEAR(m.SheathingWindStress, 0.625 * 0.625 * 0.9 / 8 * 1e6 / 37500, 1e-5);
    }
}

TEST(WallPanelActions, VerticalLoadsByTributaryWidth)
{
    // L 5.2: ribs 1, 9 and 10 carry 312.5, 412.5 and 100 mm.
    Model rest = wall(5.2);
    EXPECT_DOUBLE_EQ(RibTributaryWidth(rest, 1), 312.5);
    EXPECT_DOUBLE_EQ(RibTributaryWidth(rest, 5), 625);
    EXPECT_DOUBLE_EQ(RibTributaryWidth(rest, 9), 412.5);
    EXPECT_DOUBLE_EQ(RibTributaryWidth(rest, 10), 100);

    // The start wall: Fv,d 4.5, gd = 1.35 x 0.35 = 0.4725, 9 ribs.
    Model m = wall();
    CalcWallPanelActions(m);
    EXPECT_NEAR(m.ShearFlow0, 0.9, 1e-9);
    EXPECT_NEAR(m.RackingTensionForce, 2.25, 1e-9);
    EXPECT_NEAR(m.RibSillCompressionForce(9), 0.67 * 2.25 + 0.4725 * 0.3125, 1e-6);
    EXPECT_NEAR(m.RibTensionForce(1), 2.25, 1e-9);
    EXPECT_NEAR(m.RibSillCompressionForce(5), 0.2 * 2.25 + 0.4725 * 0.625, 1e-6);
    EXPECT_NEAR(m.RibCompressionPermanent(5), 0.4725 * 0.625, 1e-6);
    EXPECT_EQ(m.ShearFlow90, 0);

    // An upward line load lifts the inner ribs: tension, no compression.
    Model lifted = wall(5, 2.5, 0.625, [](Model& w) {
        w.RackingLoad = 0;
        w.WallSelfWeightLoad = 0;
        w.LineLoadG = -2;
    });
    CalcWallPanelActions(lifted);
    EXPECT_NEAR(lifted.RibTensionForce(5), 2.7 * 0.625, 1e-9);
    EXPECT_EQ(lifted.RibCompressionPermanent(5), 0);
    EXPECT_EQ(lifted.RibSillCompressionForce(5), 0);
}

TEST(WallCalculation, StartWallThroughTheCapacityRoutines)
{
    // Nails 2.7 x 50 (fu,k 600) through OSB/3 15 mm into C24, exact method,
    // kmod = sqrt(0.9 x 0.9): My,k = 0.3 x 600 x 2.7^2.6 = 2381.3 Nmm,
    // fh,1 = 65 x 2.7^-0.7 x 15^0.1 = 42.52, fh,2 = 0.082 x 350 x 2.7^-0.3 = 21.30,
    // t2 = 35; the governing mode (one hinge in the rib, yM 1.2) gives
    // Rk 620.49 N, Rd = 0.9 x 620.49 / 1.2 = 465.37 N. fv,0,d per side
    // min(465.37 / 60; 0.5 x 4.708 x 15; 225 x 0.5 x 4.708 x 35 / 625) = 7.756, both sides equal.
    Model m = wall();
    RunCalculation(m, {});
    EXPECT_NEAR(m.Materials.KmodConnection[0], 0.9, 1e-6);
    EXPECT_NEAR(m.FastenerRd1, 465.37, 0.01);
    EXPECT_NEAR(m.FastenerRd2, 465.37, 0.01);
    EXPECT_NEAR(m.ShearCapacity0Sheathing1, 465.37 / 60, 1e-3);
    EXPECT_NEAR(m.ShearCapacity0, 2 * 465.37 / 60, 1e-3);
    EXPECT_NEAR(m.Sheathing1PanelShearCapacity, 0.5 * 0.9 * 6.8 / 1.3 * 15, 1e-6);
    EXPECT_NEAR(m.ShearFlow0, 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(m.Sheathing1UnitWeight, 6.0);
}

// The unit-weight table is worded in ranges: codes 3 to 7 weigh 9,0 kN/m³,
// 1, 2, 8 to 11 and 12 weigh 6,0. A first-layer code
// with a fraction inside a range weighs as that range, before the first
// calculation and after it; one between the rows names no board, and the
// calculation leaves it without a weight.
TEST(WallCalculation, BoardCodeWithAFractionWeighsAsTheRangeItLiesIn)
{
    const struct {
        double code;
        double before, after; // [kN/m³]
    } cases[] = {
        {4, 9.0, 9.0}, {3.5, 9.0, 9.0}, {6.5, 9.0, 9.0}, {8.5, 6.0, 6.0},
        {10.5, 6.0, 6.0}, {7.5, 6.0, 0.0}, {2.5, 6.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(sheathingUnitWeight(c.code, 7.0), c.before);
        Model m = wall(5, 2.5, 0.625, [&](Model& w) { w.Sheathing1Material = c.code; });
        SetMaterialValues(m, {});
        EXPECT_EQ(m.Sheathing1UnitWeight, c.after);
    }
}

TEST(WallCalculation, OneSidedWallKeepsItsCapacityBesideAHiddenFibreBoard)
{
    // OSB/3 10 mm at ar 500, layer 2 stored as gypsum fibre: t2 = 40,
    // Rd = 370.15 N by the same modes; fv,0,d = min(6.169; 15.54; 10.87).
    Model m = wall(5, 2.5, 0.5, [](Model& w) {
        oneSided(w);
        w.Sheathing1Thickness = 10;
        w.Sheathing2Material = 7;
    });
    RunCalculation(m, {});
    EXPECT_NEAR(m.FastenerRd1, 370.15, 0.01);
    EXPECT_NEAR(m.ShearCapacity0, 370.15 / 60, 1e-3);
    // Layer 2's kmod and board values are not formed on a one-sided wall.
    EXPECT_EQ(m.Materials.KmodConnection[1], 0);
    EXPECT_EQ(m.Materials.sheathing[1].Fvd, 0);
}
