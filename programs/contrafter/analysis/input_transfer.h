#pragma once

#include "programs/contrafter/model/model.h"

#include <vector>

namespace contrafter {

// What the main window shows, as plain values: the window fills it, the
// input transfer reads it.
struct MainInputs {
    double SectionWidth = 8;
    double SectionHeight = 16;
    // Entry of the built-in material list, counted from 0.
    int MaterialListIndex = 5;
    double SectionCount = 1;
    double InfluenceWidth = 67;
    double BuildingLength = 10;
    double Fmk = 24;
    double Ft0k = 14;
    double Fc0k = 21;
    double GammaM = 1.3;
    double E0Mean = 11000;
    double GMean = 690;
    double SpanCount = 2;
    // The rows of the span table, row 1 first.
    std::vector<double> SpanLengths{3.0, 2.5};
    double CantileverLeft = 0.8;
    double CantileverRight = 0;
    double RoofPitch = 35;
    double ClawDepth = 3;
};

// The load steps of the input transfer.
class InputTransferServices {
public:
    virtual ~InputTransferServices() = default;
    // The cpe tables and the coefficients of the roof form.
    virtual void PrepareWindCoefficients(Model& m) = 0;
    // Fits the additional loads to the spans and sets PartialLoadOn.
    virtual void PrepareAdditionalLoads(Model& m) = 0;
    virtual void ComputeDeadAndSnowLoads(Model& m) = 0;
    virtual void BuildLoadCases(Model& m) = 0;
    virtual void AddPartialTrapezoidLoads(Model& m) = 0;
    virtual void TransferAdditionalLoads(Model& m) = 0;
};

// E0,05 / E0,mean and G0,05 / G,mean: 2/3 for the softwood classes (1..12),
// 5/6 for the others (13..29); 0 outside 1..29.
double fifthPercentileFactor(int materialIndex);

// Takes the main window's values into the model, derives the material values,
// the lengths and the flat-roof flag, then builds the beam model and the load
// cases in their fixed order.
void ReadMainInputs(Model& m, const MainInputs& in, InputTransferServices& services);

} // namespace contrafter
