#include "programs/windbrace/model/model.h"

namespace windbrace {

const std::array<const char*, kTimberGradeCount + 1> TimberGradeNames = {"",
    "Nadelholz C14", "Nadelholz C16", "Nadelholz C18", "Nadelholz C20", "Nadelholz C22", "Nadelholz C24",
    "Nadelholz C27", "Nadelholz C30", "Nadelholz C35", "Nadelholz C40", "Nadelholz C45", "Nadelholz C50",
    "Laubholz D30", "Laubholz D35", "Laubholz D40", "Laubholz D50", "Laubholz D60", "Laubholz D70",
    "Brettschichtholz GL24h", "Brettschichtholz GL24c", "Brettschichtholz GL28h", "Brettschichtholz GL28c",
    "Brettschichtholz GL32h", "Brettschichtholz GL32c", "Brettschichtholz GL36h", "Brettschichtholz GL36c",
    "KERTO-S (Schichten flach = Platte)", "KERTO-S (Schichten hochkant = Scheibe)", "anderes Material"};

const std::array<const char*, kStrapProductCount + 1> StrapSizes = {"",
    "40 x 1,5", "40 x 2,0", "40 x 3,0", "60 x 1,5", "60 x 2,0", "80 x 1,5", "80 x 2,0"};

const std::array<const char*, kStrapProductCount + 1> StrapNames = {"",
    "SIMPSON / Strong-Tie© Windrispenband 40 x 1,5 mm", "SIMPSON / Strong-Tie© Windrispenband 40 x 2,0 mm",
    "SIMPSON / Strong-Tie© Windrispenband 40 x 3,0 mm", "SIMPSON / Strong-Tie© Windrispenband 60 x 1,5 mm",
    "SIMPSON / Strong-Tie© Windrispenband 60 x 2,0 mm", "SIMPSON / Strong-Tie© Windrispenband 80 x 1,5 mm",
    "SIMPSON / Strong-Tie© Windrispenband 80 x 2,0 mm"};

const std::array<const char*, kNailProductCount + 1> NailSizes = {"", "4,0 x 40", "4,0 x 50", "4,0 x 60"};

const std::array<const char*, kNailProductCount + 1> NailNames = {"",
    "CNA Kammnägel 4,0 x 40", "CNA Kammnägel 4,0 x 50", "CNA Kammnägel 4,0 x 60"};

const std::array<const char*, 4> AngleConnectorNames = {"",
    "SIMPSON / Strong-Tie© Winkelverbinder Typ 70 mit Rippe", "SIMPSON / Strong-Tie© Winkelverbinder Typ 90 mit Rippe",
    "SIMPSON / Strong-Tie© Winkelverbinder Typ 105 mit Rippe"};

const std::array<const char*, 7> PurlinAnchorNames = {"",
    "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 170", "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 210",
    "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 250", "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 290",
    "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 330", "SIMPSON / Strong-Tie© Sparrenpfettenanker Typ 370"};

const std::array<const char*, 6> BoltNames = {"",
    "Bolzen, d = 10 mm", "Bolzen, d = 12 mm", "Bolzen, d = 16 mm", "Bolzen, d = 20 mm", "Bolzen, d = 24 mm"};

double builtInDensity(int materialIndex)
{
    static constexpr std::array<double, 29> rho = {0,
        290, 310, 320, 330, 340, 350, 370, 380, 400, 420, 440, 460, // C14 to C50
        530, 560, 590, 650, 700, 900,                               // D30 to D70
        380, 350, 410, 380, 430, 410, 450, 430,                     // GL24h to GL36c
        480, 480};                                                  // KERTO-S
    return materialIndex >= 1 && materialIndex <= 28 ? rho[std::size_t(materialIndex)] : 0.0;
}

} // namespace windbrace
