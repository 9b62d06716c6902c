#include "families/timber/core/panel_entry_rules.h"

#include <gtest/gtest.h>

using namespace timber;

namespace {

const QString kNkl1 = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!");
const QString kNkl2 = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!");
const QString kThin = QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 und "
                                     "der Dicke t1<12mm unzulässig! Bitte ändern!");
const QString kKind =
    QStringLiteral("Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 unzulässig! Bitte ändern!");

struct SheathingCase {
    const char* what;
    bool single;
    int mat1;
    double t1;
    int nkl1;
    int mat2;
    int nkl2;
    QString expected;
};

class SheathingRules : public ::testing::TestWithParam<SheathingCase> {};

TEST_P(SheathingRules, FirstRefusingRuleOrNone)
{
    const SheathingCase& c = GetParam();
    SheathingEntry e;
    e.single = c.single;
    e.layer[0] = {c.mat1, c.mat1 == 13 ? 0 : 1, c.t1, 1250, 2500, c.nkl1};
    e.layer[1] = {c.mat2, c.mat2 == 13 ? 0 : 1, 15, 1250, 2500, c.nkl2};
    EXPECT_EQ(checkSheathing(e), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheathingRules,
    ::testing::Values(
        SheathingCase{"OSB/3 11,9 over gypsum fibre", false, 1, 11.9, 1, 7, 1, kThin},
        SheathingCase{"OSB/3 12,0 over gypsum fibre", false, 1, 12.0, 1, 7, 1, QString()},
        SheathingCase{"P7 11 over gypsum fibre", false, 11, 11, 1, 7, 1, kThin},
        SheathingCase{"Kronoply thin over gypsum fibre", false, 12, 8, 1, 7, 1, QString()},
        SheathingCase{"free board thin over gypsum fibre", false, 13, 8, 1, 7, 1, QString()},
        // No rule looks at the user board: a layer without one gets no
        // strength in the calculation.
        SheathingCase{"free material without a board", false, 13, 15, 2, 13, 2, QString()},
        SheathingCase{"GKBI over gypsum fibre", false, 4, 15, 1, 7, 1, kKind},
        SheathingCase{"gypsum fibre over GKF", false, 7, 15, 1, 5, 1, kKind},
        // Service class 2 refuses P4 and P5, and P6, a board for dry
        // conditions only; P7 passes.
        SheathingCase{"P5 in NKL 2", true, 9, 15, 2, 1, 1, kNkl1},
        SheathingCase{"P7 in NKL 2", true, 11, 15, 2, 1, 1, QString()},
        SheathingCase{"P6 in NKL 2", true, 10, 15, 2, 1, 1, kNkl1},
        SheathingCase{"P4 in NKL 2", true, 8, 15, 2, 1, 1, kNkl1},
        SheathingCase{"GKB in NKL 2", true, 3, 15, 2, 1, 1, kNkl1},
        SheathingCase{"GKBI in NKL 2", true, 4, 15, 2, 1, 1, QString()},
        SheathingCase{"layer 2 GKF in NKL 2", false, 1, 15, 1, 5, 2, kNkl2},
        // A hidden layer 2 keeps its values, and the rules read them.
        SheathingCase{"hidden layer 2 GKB in NKL 2", true, 1, 15, 1, 3, 2, kNkl2},
        SheathingCase{"hidden gypsum fibre under thin OSB", true, 1, 10, 1, 7, 1, kThin},
        SheathingCase{"hidden gypsum fibre under GKF", true, 5, 15, 1, 7, 1, kKind}));

// --- fasteners ----------------------------------------------------------------

struct FastenerCase {
    const char* what;
    int layer;  // layer the fastener under test sits in
    int type;
    double material; // a program may hold a code with a fraction
    double d, l, dk, lg;
    QString expected;
    bool refusedWithoutMessage = false;
};

class FastenerChecks : public ::testing::TestWithParam<FastenerCase> {};

TEST_P(FastenerChecks, FirstFailingCheckOrNone)
{
    const FastenerCase& c = GetParam();
    FastenerEntry e;
    FastenerLayerEntry good{1, 1, 4, 2.7, 50, 60, 600, 6.1, 25, false, false, false};
    e.layer = {good, good};
    FastenerLayerEntry& f = e.layer[std::size_t(c.layer - 1)];
    f.type = c.type;
    f.d = c.d;
    f.l = c.l;
    f.dk = c.dk;
    f.lg = c.lg;
    FastenerContext ctx;
    ctx.single = false;
    ctx.material1 = c.layer == 1 ? c.material : 1;
    ctx.material2 = c.layer == 2 ? c.material : 1;
    ctx.ribHeight = 200;
    ctx.thickness1 = 15;
    ctx.thickness2 = 12;
    bool refused = false;
    EXPECT_EQ(checkFasteners(e, ctx, &refused), c.expected) << c.what;
    EXPECT_EQ(refused, !c.expected.isEmpty() || c.refusedWithoutMessage) << c.what;
}

const QString kP1 = QStringLiteral("Beplankung 1: ");
const QString kP2 = QStringLiteral("Beplankung 2: ");
const QString kLg = QStringLiteral("Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!");
const QString kDk = QStringLiteral("Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!");

INSTANTIATE_TEST_SUITE_P(
    Cases, FastenerChecks,
    ::testing::Values(
        FastenerCase{"nail 2,7x50 on OSB/3", 1, 1, 1, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"nail lg = l is not checked", 1, 1, 1, 2.7, 50, 6.1, 50, QString()},
        FastenerCase{"special nail lg = l", 1, 2, 1, 3.1, 60, 7, 60, kP1 + kLg},
        FastenerCase{"screw 7997 lg = l", 2, 4, 1, 4, 60, 8, 60, kP2 + kLg},
        FastenerCase{"dk = d on a nail", 1, 1, 1, 3, 60, 3, 25, kP1 + kDk},
        FastenerCase{"dk = d on a staple", 1, 3, 1, 1.5, 50, 1.5, 25, QString()},
        // Drywall screws are checked although their dk box is closed.
        FastenerCase{"dk 0 on drywall screws", 1, 6, 3, 4, 40, 0, 0, kP1 + kDk},
        // l = h + t passes: 200 + 15 = 215, 200 + 12 = 212.
        FastenerCase{"l = h + t1", 1, 1, 1, 5, 215, 12, 25, QString()},
        FastenerCase{"l > h + t1", 1, 1, 1, 5, 215.1, 12, 25,
                     QStringLiteral("Beplankung 1: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 1! "
                                    "Bitte ändern!")},
        FastenerCase{"l = h + t2", 2, 1, 1, 5, 212, 12, 25, QString()},
        FastenerCase{"l > h + t2", 2, 1, 1, 5, 213, 12, 25,
                     QStringLiteral("Beplankung 2: Die Länge l des VM ist größer als die Rippenhöhe + Beplankung 2! "
                                    "Bitte ändern!")},
        FastenerCase{"type 7 on OSB/3", 1, 7, 1, 2.5, 40, 6, 20,
                     QStringLiteral("Beplankung 1: Nägel DIN 18182-2 sind für OSB/3 nicht zulässig! Bitte ändern!")},
        FastenerCase{"nails on GKB", 2, 1, 3, 2.7, 50, 6.1, 25,
                     QStringLiteral("Beplankung 2: Nägel sind für Gipskartonplatte GKB nicht zulässig! Bitte ändern!")},
        FastenerCase{"screws 7997 on gypsum fibre", 1, 4, 7, 4, 50, 8, 25,
                     QStringLiteral("Beplankung 1: Schrauben DIN 7997 sind für Fermacell Gipsfaserplatte nicht "
                                    "zulässig! Bitte ändern!")},
        FastenerCase{"type 7 on GKB", 1, 7, 3, 2.5, 40, 6, 20, QString()},
        // A type list without a choice (0) is refused on no board.
        FastenerCase{"no type on OSB/3", 1, 0, 1, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"no type on GKB", 1, 0, 3, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"no type on gypsum fibre", 2, 0, 7, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"drywall screw 3,9", 1, 6, 4, 3.9, 40, 8, 0,
                     kP1 + QStringLiteral("Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!")},
        FastenerCase{"drywall screw 4,0", 1, 6, 4, 4.0, 40, 8, 0, QString()},
        // The board groups are ranges (3 to 6, 8 and above) and single codes
        // (1, 2, 7): a fraction inside a range belongs to it and is named by
        // the entry it rounds to (half to even); one beside the single codes
        // or between the groups takes part in no rule.
        FastenerCase{"nails on code 3,5", 1, 1, 3.5, 2.7, 50, 6.1, 25,
                     kP1 + QStringLiteral("Nägel sind für Gipskartonplatte GKBI nicht zulässig! Bitte ändern!")},
        FastenerCase{"screws 7997 on code 5,5", 2, 4, 5.5, 4, 50, 8, 25,
                     kP2 + QStringLiteral("Schrauben DIN 7997 sind für Gipskartonplatte GKFI nicht zulässig! "
                                          "Bitte ändern!")},
        FastenerCase{"drywall screws on code 8,5", 1, 6, 8.5, 4, 40, 8, 0,
                     kP1 + QStringLiteral("Schnellbauschrauben DIN 18182-2 sind für Spanplatte P4 nicht zulässig! "
                                          "Bitte ändern!")},
        FastenerCase{"drywall screws on code 12,5", 2, 6, 12.5, 4, 40, 8, 0,
                     kP2 + QStringLiteral("Schnellbauschrauben DIN 18182-2 sind für Kronoply F**** nicht zulässig! "
                                          "Bitte ändern!")},
        FastenerCase{"drywall screws on code 1,5", 1, 6, 1.5, 4, 40, 8, 0, QString()},
        FastenerCase{"drywall screws on code 2,5", 1, 6, 2.5, 4, 40, 8, 0, QString()},
        FastenerCase{"nails on code 6,5", 1, 1, 6.5, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"screws 7997 on code 7,5", 1, 4, 7.5, 4, 50, 8, 25, QString()},
        FastenerCase{"drywall screws on code 7,5", 1, 6, 7.5, 4, 40, 8, 0, QString()},
        // The name list has room for 20 materials, 14 to 20 empty: a code
        // there is refused with an empty name, one beyond it with no message
        // at all; either refusal ends the checks.
        FastenerCase{"drywall screws on code 14", 1, 6, 14, 4, 40, 8, 0,
                     kP1 + QStringLiteral("Schnellbauschrauben DIN 18182-2 sind für  nicht zulässig! Bitte ändern!")},
        FastenerCase{"drywall screws on code 20,5", 2, 6, 20.5, 4, 40, 8, 0,
                     kP2 + QStringLiteral("Schnellbauschrauben DIN 18182-2 sind für  nicht zulässig! Bitte ändern!")},
        FastenerCase{"drywall screws on code 20,6", 1, 6, 20.6, 4, 40, 8, 0, QString(), true},
        FastenerCase{"staples DIN 18182-2 on code 21", 2, 8, 21, 4, 40, 4, 0, QString(), true},
        FastenerCase{"drywall screws on code 1e10", 1, 6, 1e10, 4, 40, 8, 0, QString(), true},
        FastenerCase{"thin drywall screws on code 21", 1, 6, 21, 3.9, 40, 8, 0, QString(), true},
        FastenerCase{"nails on code 21", 1, 1, 21, 2.7, 50, 6.1, 25, QString()},
        FastenerCase{"approved screw 8,0", 1, 5, 1, 8.0, 120, 14, 60, QString()},
        FastenerCase{"approved screw 8,01", 2, 5, 1, 8.01, 120, 14, 60,
                     kP2 + QStringLiteral("Durchmesser der Schrauben darf max. 8 mm betragen! Bitte ändern!")}));

// dk = d passes for the two kinds of staples only, each on a board it is
// admitted for and clear of every other check.
TEST(FastenerChecks, HeadNotLargerThanTheShankRefusedButForStaples)
{
    for (int type = 1; type <= 8; ++type)
        for (int layer : {1, 2}) {
            FastenerEntry e;
            const FastenerLayerEntry good{1, 1, 4, 2.7, 50, 60, 600, 6.1, 25, false, false, false};
            e.layer = {good, good};
            FastenerLayerEntry& f = e.layer[std::size_t(layer - 1)];
            f.type = type;
            f.d = f.dk = 4.0;
            f.l = 50;
            f.lg = 25;
            FastenerContext ctx;
            ctx.single = false;
            const int board = type >= 6 ? 3 : 1; // GKB, OSB/3
            ctx.material1 = layer == 1 ? board : 1;
            ctx.material2 = layer == 2 ? board : 1;
            ctx.ribHeight = 200;
            ctx.thickness1 = 15;
            ctx.thickness2 = 12;
            const bool staples = type == 3 || type == 8;
            EXPECT_EQ(checkFasteners(e, ctx), staples ? QString() : (layer == 1 ? kP1 : kP2) + kDk)
                << "type " << type << ", layer " << layer;
        }
}

TEST(FastenerChecks, OneLayerSkipsLayerTwo)
{
    FastenerEntry e;
    e.layer[0] = {1, 1, 4, 2.7, 50, 60, 600, 6.1, 25, false, false, false};
    e.layer[1] = {7, 1, 4, 2.7, 500, 60, 600, 1, 600, false, false, false};
    FastenerContext ctx;
    ctx.single = true;
    ctx.ribHeight = 200;
    ctx.thickness1 = 15;
    EXPECT_TRUE(checkFasteners(e, ctx).isEmpty());
}

struct FieldCase {
    int type, layer;
    bool nail, cls;
    double fuk; // 0: kept
    bool fukReadOnly, dk, dkReadOnly, lg, dlReadOnly, predrilled;
};

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, StateOfEachField)
{
    const FieldCase& c = GetParam();
    const FastenerFieldState s = fastenerFieldState(c.type, c.layer);
    EXPECT_EQ(s.nailEnabled, c.nail);
    EXPECT_EQ(s.classEnabled, c.cls);
    EXPECT_EQ(s.fukPreset.value_or(0), c.fuk);
    EXPECT_EQ(s.fukReadOnly, c.fukReadOnly);
    EXPECT_EQ(s.dkEnabled, c.dk);
    EXPECT_EQ(s.dkReadOnly, c.dkReadOnly);
    EXPECT_EQ(s.lgEnabled, c.lg);
    EXPECT_EQ(s.dlReadOnly, c.dlReadOnly);
    EXPECT_EQ(s.predrilledEnabled, c.predrilled);
}

INSTANTIATE_TEST_SUITE_P(Types, FieldRules,
                         ::testing::Values(FieldCase{1, 1, true, false, 600, true, true, true, false, true, true},
                                           FieldCase{2, 1, false, true, 600, true, true, false, true, false, true},
                                           FieldCase{3, 1, false, false, 800, true, false, false, false, false, false},
                                           FieldCase{3, 2, false, false, 800, false, false, false, false, false, false},
                                           FieldCase{4, 1, false, false, 600, true, true, false, true, false, true},
                                           FieldCase{4, 2, false, false, 600, false, true, false, true, false, true},
                                           FieldCase{5, 1, false, true, 0, false, true, false, true, false, true},
                                           FieldCase{6, 1, false, false, 400, true, false, false, false, false, false},
                                           FieldCase{7, 2, false, false, 600, true, true, false, true, false, false},
                                           FieldCase{8, 1, false, false, 950, false, false, false, false, false,
                                                     false}));

} // namespace
