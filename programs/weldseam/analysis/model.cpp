#include "programs/weldseam/analysis/model.h"

namespace weldseam {

namespace {

constexpr common::ProfileSeriesInfo kSeries[kTableFamilyCount] = {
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
    {"I-Profil", "I.dat", 11},
};

} // namespace

std::span<const common::ProfileSeriesInfo> ProfileSeriesList()
{
    return kSeries;
}

QString familyLabel(int family)
{
    if (family >= 1 && family <= kTableFamilyCount)
        return QString::fromUtf8(kSeries[family - 1].label);
    switch (family) {
    case kOwnSectionFamily: return QStringLiteral("Standardprofile");
    case kPlatePlateFamily: return QStringLiteral("Anschluss flach-flach");
    case kRoundBarPlateFamily: return QStringLiteral("Anschluss rund-flach");
    default: return QString();
    }
}

Model::Model()
    : SeamDims(common::Bounds{1, 2}, common::Bounds{1, kSeamCount})
    , OwnSectionDims(common::Bounds{1, 10})
    , WeldStressTable(common::Bounds{1, 3}, common::Bounds{1, kSeamCount})
{
    setNewSeamsAndOwnSection();
}

void Model::setNewSeamsAndOwnSection()
{
    SeamDims.redim(common::Bounds{1, 2}, common::Bounds{1, kSeamCount});
    OwnSectionDims.redim(common::Bounds{1, 10});
    for (int i = 1; i <= kSeamCount; ++i) {
        SeamDims(1, i) = kDefaultSeams[i - 1][0];
        SeamDims(2, i) = kDefaultSeams[i - 1][1];
    }
    for (int i = 1; i <= 5; ++i)
        OwnSectionDims(i) = kDefaultOwnSectionDims[i - 1];
    OwnSectionShape = 2;
    OwnSectionName.clear();
}

} // namespace weldseam
