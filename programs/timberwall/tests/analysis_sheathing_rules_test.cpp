#include "programs/timberwall/analysis/sheathing_rules.h"

#include <gtest/gtest.h>

using namespace timberwall;

namespace {
const char* const Nkl1 = "Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!";
const char* const Nkl2 = "Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!";
const char* const Thin = "Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 und der Dicke "
                         "t1<12mm unzulässig! Bitte ändern!";
const char* const Kind =
    "Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 unzulässig! Bitte ändern!";
} // namespace

TEST(WallSheathingRules, RefusedCombinationsInTheirOrder)
{
    const struct {
        int m1, m2;
        double t1;
        int nkl1, nkl2;
        const char* message; // "" accepted
    } cases[] = {
        {1, 1, 15, 1, 1, ""},
        {1, 1, 15, 2, 2, ""},
        // GKB, GKF and the particle boards P4, P5 and P6 not in NKL 2.
        {3, 1, 15, 2, 1, Nkl1},
        {5, 1, 15, 2, 1, Nkl1},
        {8, 1, 15, 2, 1, Nkl1},
        {9, 1, 15, 2, 1, Nkl1},
        {10, 1, 15, 2, 1, Nkl1},
        {4, 1, 15, 2, 1, ""},
        {6, 1, 15, 2, 1, ""},
        {11, 1, 15, 2, 1, ""},
        {9, 1, 15, 1, 1, ""},
        {1, 3, 15, 1, 2, Nkl2},
        {1, 9, 15, 1, 2, Nkl2},
        {1, 10, 15, 1, 2, Nkl2},
        {1, 11, 15, 1, 2, ""},
        // Layer 1 comes first.
        {3, 3, 15, 2, 2, Nkl1},
        // Gypsum fibre on side 2 behind thin OSB or particle board.
        {1, 7, 10, 1, 1, Thin},
        {1, 7, 12, 1, 1, ""},
        {2, 7, 11.9, 1, 1, Thin},
        {8, 7, 10, 1, 1, Thin},
        {11, 7, 10, 1, 1, Thin},
        {11, 7, 12, 1, 1, ""},
        // Gypsum fibre with plasterboard, either way round.
        {3, 7, 15, 1, 1, Kind},
        {6, 7, 15, 1, 1, Kind},
        {7, 4, 15, 1, 1, Kind},
        {7, 7, 10, 1, 1, ""},
        // Kronoply and the free material take part in no rule.
        {12, 7, 10, 2, 1, ""},
        {13, 7, 10, 2, 1, ""},
    };
    for (const auto& c : cases) {
        SheathingChoice s;
        s.material1 = c.m1;
        s.material2 = c.m2;
        s.thickness1 = c.t1;
        s.serviceClass1 = c.nkl1;
        s.serviceClass2 = c.nkl2;
        EXPECT_EQ(checkSheathingChoice(s), QString::fromUtf8(c.message)) << c.m1 << "/" << c.m2 << " t1 " << c.t1;
    }
}
