#pragma once

// Load-carrying capacity of one laterally loaded fastener in the single-shear
// joint between a sheathing board and the timber rib below it, to DIN 1052
// (method 1 simplified, method 2 exact with six failure modes) and DIN 18182.
// Plain C++ over one input struct per sheathing layer; shared by
// timberdiaphragm and timberwall.

#include <array>
#include <optional>

namespace timber {

// Board material codes of a sheathing.
enum BoardMaterial : int {
    kOsb3 = 1,
    kOsb4 = 2,
    kGkb = 3,
    kGkbi = 4,
    kGkf = 5,
    kGkfi = 6,
    kGypsumFibre = 7,
    kParticleP4 = 8,
    kParticleP5 = 9,
    kParticleP6 = 10,
    kParticleP7 = 11,
    kKronoply = 12,
    kFreeMaterial = 13,
};

// Fastener type codes of a sheathing.
enum FastenerType : int {
    kNails = 1,
    kSpecialNails = 2,
    kStaples = 3,
    kWoodScrews = 4,     // DIN 7997
    kApprovedScrews = 5, // with technical approval
    kDrywallScrews = 6,  // DIN 18182-2
    kDin18182Nails = 7,
    kDin18182Staples = 8,
};

// The values of a user board ("freies Material") that the routines read.
struct BoardRow {
    double RequiredThicknessFactor = 0; // column 6: t1,req = factor x d
    int EmbedmentRule = 0;              // column 7: 1 plywood, 2 OSB, 3 fibreboard, 4 gypsum, else fixed
    double FixedEmbedmentStrength = 0;  // column 20 [N/mm²]
};

// Everything one capacity routine reads for one sheathing layer.
struct FastenerLayerInput {
    int Sheathing = 1; // 1 upper board, 2 lower board
    int Material = kOsb3;
    std::optional<BoardRow> Board; // the user board of code 13

    double d = 0;   // diameter [mm] (one leg of a staple)
    double fuk = 0; // tensile strength of the wire [N/mm²]
    double t = 0;   // board thickness as the calculation holds it [mm]
    double l = 0;   // length [mm]
    double lg = 0;  // thread or profiled length [mm]
    double dk = 0;  // head diameter [mm]
    float kmod = 0; // of the connection
    double RibDensity = 0;      // rho,k of the rib timber [kg/m³]
    double BoardDensity = 0;    // rho,k of the board [kg/m³]
    double EnteredThickness = 0; // as entered; a countersunk head in method 2 starts from it
    double EdgeRibHeight = 0;    // height of the rib the fastener goes into [mm]

    bool Predrilled = false;
    bool Countersunk = false;
    int FastenerVariant = 1;  // capacity class 1 ("1A") to 9 ("3C")
    int StapleAngleClass = 1; // 1: crown at 30° or more to the grain, else less
    bool RopeEffect = false;
};

// What one capacity routine leaves for its layer. Everything starts at 0:
// a value the path does not compute stays 0.
struct FastenerResult {
    double YieldMoment = 0;          // My,k [Nmm]
    double EmbedmentStrength = 0;    // fh,1,k of the board [N/mm²]
    double RibEmbedmentStrength = 0; // fh,2,k of the rib [N/mm²]
    double CapacityFactorA = 0;
    double RequiredSheathingThickness = 0; // t1,req [mm]
    double RequiredPenetrationDepth = 0;   // t2,req [mm]
    double SheathingThicknessRatio = 0;
    double PenetrationDepthRatio = 0;
    double DiameterReductionFactor = 0; // gypsum fibre board only
    double EmbedmentRatioBeta = 0;
    std::array<double, 6> FailureModeRk{}; // modes 1 to 6 at [0] to [5]
    std::array<double, 6> FailureModeRd{};
    double FastenerRk = 0; // [N], per leg for staples
    double FastenerRd = 0; // [N], per staple for staples

    // Rope effect
    double EffectiveThreadLength = 0;     // lef [mm]
    double WithdrawalParameter = 0;       // f1,k [N/mm²]
    double HeadPullThroughParameter = 0;  // f2,k [N/mm²]
    double WithdrawalCapacity = 0;        // Rax,k [N]
    double DesignWithdrawalCapacity = 0;  // Rax,d [N]
    double RopeDeltaRdSimplified = 0;     // [N]
    double RopeDeltaRdExact = 0;          // [N]

    // The board thickness the routine worked with: in method 2 a countersunk
    // head takes the entered thickness minus 2 mm, which the rest of the
    // calculation then uses.
    double Thickness = 0;
};

using FastenerCapacityRoutine = FastenerResult (*)(const FastenerLayerInput&);

// Nails (type 1)
FastenerResult CalcNailCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcNailCapacityExact(const FastenerLayerInput& in);
// Special nails (type 2)
FastenerResult CalcSpecialNailCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcSpecialNailCapacityExact(const FastenerLayerInput& in);
// Staples (type 3)
FastenerResult CalcStapleCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcStapleCapacityExact(const FastenerLayerInput& in);
// Screws to DIN 7997 (type 4)
FastenerResult CalcWoodScrewCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcWoodScrewCapacityExact(const FastenerLayerInput& in);
// Screws with technical approval (type 5)
FastenerResult CalcApprovedScrewCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcApprovedScrewCapacityExact(const FastenerLayerInput& in);
// Drywall screws DIN 18182-2 (type 6)
FastenerResult CalcDrywallScrewCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcDrywallScrewCapacityExact(const FastenerLayerInput& in);
// Nails DIN 18182-2 (type 7)
FastenerResult CalcDin18182NailCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcDin18182NailCapacityExact(const FastenerLayerInput& in);
// Staples DIN 18182-2 (type 8)
FastenerResult CalcDin18182StapleCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcDin18182StapleCapacityExact(const FastenerLayerInput& in);
// Nails, special nails and staples in the gypsum fibre board (code 7)
FastenerResult CalcGypsumFibreNailCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcGypsumFibreNailCapacityExact(const FastenerLayerInput& in);
FastenerResult CalcGypsumFibreSpecialNailCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcGypsumFibreSpecialNailCapacityExact(const FastenerLayerInput& in);
FastenerResult CalcGypsumFibreStapleCapacitySimplified(const FastenerLayerInput& in);
FastenerResult CalcGypsumFibreStapleCapacityExact(const FastenerLayerInput& in);

// Rope-effect increase. Each is called by the capacity routine of its kind
// and method and writes the rope values into r; method 1 reads r.FastenerRk,
// method 2 the governing r.FastenerRd. t is the thickness as the capacity
// routine holds it.
void CalcWoodScrewRopeEffectSimplified(const FastenerLayerInput& in, double t, FastenerResult& r);
void CalcWoodScrewRopeEffectExact(const FastenerLayerInput& in, double t, FastenerResult& r);
void CalcApprovedScrewRopeEffectSimplified(const FastenerLayerInput& in, double t, FastenerResult& r);
void CalcApprovedScrewRopeEffectExact(const FastenerLayerInput& in, double t, FastenerResult& r);
void CalcSpecialNailRopeEffectSimplified(const FastenerLayerInput& in, double t, double rhok, FastenerResult& r);
void CalcSpecialNailRopeEffectExact(const FastenerLayerInput& in, double t, double rhok, FastenerResult& r);

// Partial safety factors of the six failure modes of method 2.
inline constexpr std::array<double, 6> kFailureModeGammaM{1.3, 1.3, 1.3, 1.2, 1.2, 1.1};

} // namespace timber
