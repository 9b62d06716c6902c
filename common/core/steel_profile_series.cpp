#include "common/core/steel_profile_series.h"

namespace common {

const std::array<ProfileSeriesInfo, kSteelProfileSeriesCount>& SteelProfileSeries()
{
    static const std::array<ProfileSeriesInfo, kSteelProfileSeriesCount> list = {{
        {"IPE", "IPE.dat", 8},
        {"IPEa", "IPEa.dat", 8},
        {"IPEo", "IPEo.dat", 8},
        {"IPEv", "IPEv.dat", 8},
        {"HEA", "HEA.dat", 8},
        {"HEAA", "HEAA.dat", 8},
        {"HEB", "HEB.dat", 8},
        {"HEM", "HEM.dat", 8},
        {"HD", "HD.dat", 8},
        {"HL", "HL.dat", 8},
        {"HP", "HP.dat", 8},
        {"L - gleichsch.", "Lgleich.dat", 6},
        {"L - ungleichsch.", "Lungleich.dat", 6},
        {"U - Profil", "U.dat", 15},
        {"UAP", "UAP.dat", 6},
        {"UPE", "UPE.dat", 6},
        {"Quadratrohr - kalt", "QROk.dat", 6},
        {"Quadratrohr - warm", "QROw.dat", 6},
        {"Rechteckrohr - kalt", "RROk.dat", 6},
        {"Rechteckrohr - warm", "RROw.dat", 6},
        {"Rohre - kalt", "ROk.dat", 3},
        {"Rohre - warm", "ROw.dat", 3},
        {"T - Profil", "T.dat", 11},
        {"1/2 IPE", "IPEhalb.dat", 11},
        {"1/2 HEA", "HEAhalb.dat", 11},
        {"1/2 HEB", "HEBhalb.dat", 11},
        {"1/2 HEM", "HEMhalb.dat", 11},
        {"Z - Profil", "Z.dat", 10},
        {"I-Profil", "I.dat", 11},
        }};
    return list;
}

} // namespace common
