#include "programs/masonrywall/model/model.h"

#include <stdexcept>

namespace masonrywall {

namespace {

// fvk0 by mortar group.
constexpr double kMgI = 0.02, kMgII = 0.08, kMgIIa = 0.18, kMgIII = 0.22, kMgIIIa = 0.26, kThin = 0.22, kLm = 0.18;

const MaterialRow kRows[kMaterialCount] = {
    {"SFK 2 / MG I", 0.9, 2, kMgI, 0},
    {"SFK 2 / MG II", 1.5, 2, kMgII, 0},
    {"SFK 2 / MG IIa", 1.5, 2, kMgIIa, 0},
    {"SFK 2 / Dünnbettmörtel", 1.8, 2, kThin, 0},
    {"SFK 2 / LM 21", 1.5, 2, kLm, 0},
    {"SFK 2 / LM 36", 1.5, 2, kLm, 0},
    {"SFK 4 / MG I", 1.2, 4, kMgI, 0},
    {"SFK 4 / MG II", 2.2, 4, kMgII, 0},
    {"SFK 4 / MG IIa", 2.5, 4, kMgIIa, 0},
    {"SFK 4 / MG III", 2.8, 4, kMgIII, 0},
    {"SFK 4 / Dünnbettmörtel", 3.4, 4, kThin, 0},
    {"SFK 4 / LM 21", 2.2, 4, kLm, 0},
    {"SFK 4 / LM 36", 2.5, 4, kLm, 0},
    {"SFK 6 / MG I", 1.5, 6, kMgI, 0},
    {"SFK 6 / MG II", 2.8, 6, kMgII, 0},
    {"SFK 6 / MG IIa", 3.1, 6, kMgIIa, 0},
    {"SFK 6 / MG III", 3.7, 6, kMgIII, 0},
    {"SFK 6 / Dünnbettmörtel", 4.7, 6, kThin, 0},
    {"SFK 6 / LM 21", 2.2, 6, kLm, 0},
    {"SFK 6 / LM 36", 2.8, 6, kLm, 0},
    {"SFK 8 / MG I", 1.8, 8, kMgI, 0},
    {"SFK 8 / MG II", 3.1, 8, kMgII, 0},
    {"SFK 8 / MG IIa", 3.7, 8, kMgIIa, 0},
    {"SFK 8 / MG III", 4.4, 8, kMgIII, 0},
    {"SFK 8 / Dünnbettmörtel", 6.2, 8, kThin, 0},
    {"SFK 8 / LM 21", 2.5, 8, kLm, 0},
    {"SFK 8 / LM 36", 3.1, 8, kLm, 0},
    {"SFK 12 / MG I", 2.5, 12, kMgI, 0},
    {"SFK 12 / MG II", 3.7, 12, kMgII, 0},
    {"SFK 12 / MG IIa", 5, 12, kMgIIa, 0},
    {"SFK 12 / MG III", 5.6, 12, kMgIII, 0},
    {"SFK 12 / MG IIIa", 6, 12, kMgIIIa, 0},
    {"SFK 12 / Dünnbettmörtel", 6.9, 12, kThin, 0},
    {"SFK 12 / LM 21", 2.8, 12, kLm, 0},
    {"SFK 12 / LM 36", 3.4, 12, kLm, 0},
    {"SFK 20 / MG I", 3.1, 20, kMgI, 0},
    {"SFK 20 / MG II", 5, 20, kMgII, 0},
    {"SFK 20 / MG IIa", 6, 20, kMgIIa, 0},
    {"SFK 20 / MG III", 7.5, 20, kMgIII, 0},
    {"SFK 20 / MG IIIa", 9.4, 20, kMgIIIa, 0},
    {"SFK 20 / Dünnbettmörtel", 10, 20, kThin, 0},
    {"SFK 20 / LM 21", 2.8, 20, kLm, 0},
    {"SFK 20 / LM 36", 3.4, 20, kLm, 0},
    {"SFK 28 / MG II", 5.6, 28, kMgII, 0},
    {"SFK 28 / MG IIa", 7.2, 28, kMgIIa, 0},
    {"SFK 28 / MG III", 9.4, 28, kMgIII, 0},
    {"SFK 28 / MG IIIa", 11, 28, kMgIIIa, 0},
    {"SFK 28 / Dünnbettmörtel", 11.6, 28, kThin, 0},
    {"SFK 28 / LM 21", 2.8, 28, kLm, 0},
    {"SFK 28 / LM 36", 3.4, 28, kLm, 0},
    {"SFK 36 / MG III", 11, 36, kMgIII, 0},
    {"SFK 36 / MG IIIa", 12.5, 36, kMgIIIa, 0},
    {"SFK 48 / MG III", 12.5, 48, kMgIII, 0},
    {"SFK 48 / MG IIIa", 14, 48, kMgIIIa, 0},
    {"SFK 60 / MG III", 14, 60, kMgIII, 0},
    {"SFK 60 / MG IIIa", 15.5, 60, kMgIIIa, 0},
    {"C12/15", 12, 0, 0.18, 21800},
    {"C16/20", 16, 0, 0.18, 23400},
    {"C20/25", 20, 0, 0.18, 24900},
    {"C25/30", 25, 0, 0.18, 26700},
    {"C30/37", 30, 0, 0.18, 28300},
    {"C35/45", 35, 0, 0.18, 29900},
};

} // namespace

const MaterialRow& materialRow(int row)
{
    if (row < 1 || row > kMaterialCount)
        throw std::out_of_range("material row " + std::to_string(row));
    return kRows[row - 1];
}

QString materialName(int row)
{
    return QString::fromUtf8(materialRow(row).name);
}

Model::Model()
{
    resetLoadTables();
}

void Model::resetLoadTables()
{
    PermanentLoads.redim(common::Bounds{1, 2}, common::Bounds{1, kLoadRows});
    VariableLoads.redim(common::Bounds{1, 2}, common::Bounds{1, kLoadRows});
    PermanentLoadCount = common::Cell(0);
    VariableLoadCount = 0;
    PermanentLoadSum = 0;
    VariableLoadSum = 0;
}

void Model::setNewPositionInputs()
{
    SupportKind = 1;
    WallOrPier = 1;
    SupportPosition = 1;
    SlabBearsFully = true;
    RoofSlab = false;
    AccidentalCombination = false;
    WallHeight = 2.65f;
    WallWidth = 2.5f;
    WallThickness = 24;
    SlabSpan = 5;
    UnitWeight = 10;
    AxialLoad = 50;
    DesignMoment = 0;
    ShearForce = 0;
    MinAxialLoad = 5;
    BrickType = 1;
    ShearWallKind = 2;
    HeadJointsMortared = true;
    DesignSituation = 1;
    HasShearForce = false;
    MaterialIndex = kDefaultMaterialRow;
    CompressiveStrength = materialRow(kDefaultMaterialRow).strength;
    resetLoadTables();
    remarks.reset();
}

} // namespace masonrywall
