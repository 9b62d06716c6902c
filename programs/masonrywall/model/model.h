#pragma once

#include "common/core/array.h"
#include "common/core/remarks.h"
#include "common/core/value_cell.h"
#include "platform/core/colors.h"

#include <QString>

#include <array>
#include <cstdint>

namespace masonrywall {

using Int16 = std::int16_t;

inline constexpr int kMaterialCount = 62;
inline constexpr int kLastMasonryRow = 56;
inline constexpr int kDefaultMaterialRow = 8;
inline constexpr int kLoadRows = 20;

// One row of the built-in material table: masonry rows carry their brick
// strength class and the initial shear strength of their mortar group.
struct MaterialRow {
    const char* name;
    double strength;       // fk or fck [MN/m²]
    float brickClass;      // [N/mm²], 0 for concrete
    double fvk0;           // [N/mm²]
    double concreteModulus; // [MN/m²], 0 for masonry
};

// Row 1 to 62.
const MaterialRow& materialRow(int row);
QString materialName(int row);
inline bool isMasonryRow(int row) { return row >= 1 && row <= kLastMasonryRow; }

// The result line colours.
inline constexpr platform::ColorValue kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::ColorValue kDarkRed = platform::RGB(128, 0, 0);

// The three result lines of the frame "Nachweise": 0 compression, 3 shear,
// 4 edge strain. A line that a run does not write keeps its text.
struct ResultLine {
    QString text;
    platform::ColorValue color = kBlack;
};

struct WallResults {
    bool EccentricityInvalid = false;
    // The refusal text of the last run; empty when the run went through.
    QString Refusal;
    bool checked = false; // false until the first run
    float CrossSectionArea = 0;
    float WallSelfWeight = 0;
    double DesignAxialForce = 0;
    double PermanentAxialLoad = 0;
    float VariableAxialLoad = 0;
    float MinAxialForce = 0;
    double WallElasticModulus = 0;
    float PierSafetyFactor = 1;
    float MaterialSafetyFactor = 1.5f;
    double DesignCompressiveStrength = 0;
    Int16 EffectiveSupportKind = 1;
    float BucklingLengthFactor = 1;
    float BucklingLength = 0;
    double ReductionFactorPhi1 = 1;
    double ReductionFactorPhi2 = 1;
    double ReductionFactorPhi3 = 1;
    float ReductionFactorPhi = 1;
    double AxialResistance = 0;
    double Eccentricity = 0;
    double CompressedLength = 0;
    double OpenJointLength = 0;
    double EdgeStress = 0;
    double CompressedEdgeStrain = 0;
    double EdgeStrain = 0;
    float BrickStrengthClass = 0;
    double ShearStrengthMaxFvk = 0;
    double ShearStrengthFvk0 = 0;
    double ShearAlphaS = 0;
    double ShearFactorC = 0;
    float ShearNormalStress = 0;
    double ShearStrengthFvk = 0;
    double ShearStrengthFvd = 0;
    double ShearResistance = 0;
    bool ShearNotPossible = false; // no brick type to cap fvk
};

// The program-wide values of one position and run.
struct Model {
    Model();

    // System values
    Int16 SupportKind = 1;
    Int16 WallOrPier = 1;
    Int16 SupportPosition = 1;
    float WallHeight = 2.65f;
    float WallWidth = 2.5f;
    float WallThickness = 24;
    float SlabSpan = 5;
    bool SlabBearsFully = true;
    bool RoofSlab = false;

    // Material
    Int16 MaterialIndex = kDefaultMaterialRow;
    double CompressiveStrength = 2.2;
    float UnitWeight = 10;
    Int16 BrickType = 1;
    bool HeadJointsMortared = true;

    // Loads
    float AxialLoad = 50;
    double DesignMoment = 0;
    float ShearForce = 0;
    bool HasShearForce = false;
    double MinAxialLoad = 5;
    bool AccidentalCombination = false;
    Int16 ShearWallKind = 2;
    Int16 DesignSituation = 1;

    // Load compilation, indexed (column, row): 1 remark, 2 value, 3 formula
    // (only after a take-over).
    common::Array<common::Cell, 2> PermanentLoads;
    common::Array<common::Cell, 2> VariableLoads;
    // A variant: a count read from a file keeps a fraction ("3.5" is three
    // rows and is saved back as 3.5) or a truth word (#TRUE# is -1, no rows,
    // saved back as the word); the dialog stores whole rows.
    common::Cell PermanentLoadCount = common::Cell(0);
    Int16 VariableLoadCount = 0;
    // A variant too: a sum read from a file is held and saved back as it
    // stands; the load compilation stores its single-precision sum.
    common::Cell PermanentLoadSum = common::Cell(0);
    float VariableLoadSum = 0;
    common::Cell LastFormulaValue;
    bool PrintLoadCompilation = false;

    // Remarks of the position
    common::PositionRemarks remarks;

    // State
    int DataSaved = 1;
    double ZoomFactor = 1;

    WallResults results;
    std::array<ResultLine, 5> lines;

    // The inputs of a new position (the results and state stay).
    void setNewPositionInputs();
    // Both load tables with two columns and 20 empty rows, no counts, no sums.
    void resetLoadTables();
};

} // namespace masonrywall
