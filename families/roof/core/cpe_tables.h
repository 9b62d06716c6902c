#pragma once

// External pressure coefficients: the six constant tables and the values
// picked from them for the roof, its pitch and the purlin's load area.

#include <array>

namespace roof {

// Row r, column c, both from 1; column 1 is the key (pitch or hp/h), then
// the pairs cpe,10 and cpe,1 of each area.
template <typename T, int Rows, int Cols>
struct CpeTable {
    std::array<std::array<T, Cols + 1>, Rows + 1> cell{};
    T& operator()(int r, int c) { return cell.at(std::size_t(r)).at(std::size_t(c)); }
    T operator()(int r, int c) const { return cell.at(std::size_t(r)).at(std::size_t(c)); }
    static constexpr int rows = Rows;
    static constexpr int cols = Cols;
};

struct CpeTables {
    CpeTable<float, 4, 11> FlatRoofCpeTable;
    CpeTable<double, 11, 7> MonopitchCpeTable0;
    CpeTable<double, 7, 7> MonopitchCpeTable180;
    CpeTable<float, 7, 11> MonopitchCpeTable90;
    CpeTable<double, 9, 9> DuopitchCpeTable0;
    CpeTable<float, 7, 9> DuopitchCpeTable90;
};

// What the picking leaves; a value not written by the current roof keeps
// what the last calculation left there.
struct PickedCpe {
    float WindLoadArea = 0;
    double CpeF10 = 0, CpeF1 = 0, CpeF = 0;
    double CpeG10 = 0, CpeG1 = 0, CpeG = 0;
    double CpeH10 = 0, CpeH1 = 0, CpeH = 0;
    double CpeI10 = 0, CpeI1 = 0, CpeI = 0;
    double CpeIPos10 = 0, CpeIPos1 = 0, CpeIPos = 0;
    double CpeINeg10 = 0, CpeINeg1 = 0;
    float CpeINeg = 0;
    double CpeF10At90 = 0, CpeF1At90 = 0, CpeFAt90 = 0;
    double CpeFHigh10At90 = 0, CpeFHigh1At90 = 0, CpeFHighAt90 = 0;
    float CpeFLow10At90 = 0;
    double CpeFLow1At90 = 0, CpeFLowAt90 = 0;
    double CpeG10At90 = 0, CpeG1At90 = 0, CpeGAt90 = 0;
    double CpeH10At90 = 0, CpeH1At90 = 0, CpeHAt90 = 0;
    float CpeI10At90 = 0;
    double CpeI1At90 = 0;
    float CpeIAt90 = 0;
    double CpeF10At180 = 0, CpeF1At180 = 0, CpeFAt180 = 0;
    double CpeG10At180 = 0, CpeG1At180 = 0, CpeGAt180 = 0;
    float CpeH10At180 = 0;
    double CpeH1At180 = 0, CpeHAt180 = 0;
    float UnderwindCpe = 0;
};

// The inputs of the picking.
struct CpeInputs {
    double RoofPitch = 0;        // °
    double InfluenceWidth = 0;   // cm
    double TotalLength = 0;      // m
    bool PositiveCpeOn = false;
    double UnderwindCpe10 = 0;
    double UnderwindCpe1 = 0;
    double ParapetHeight = 0;    // hp, m
    double BuildingHeight = 1;   // h, m
};

// Writes every cell of the six tables.
void FillCpeTable(CpeTables& t);

// cpe for the load area A (m²): cpe,10 above 10 m², cpe,1 below 1 m²,
// between them linear in log10 A.
double loadAreaCpe(double cpe10, double cpe1, double area);

void InterpolateCpeDuopitch(const CpeInputs& in, const CpeTables& t, PickedCpe& p);
void InterpolateCpeMonopitch(const CpeInputs& in, const CpeTables& t, PickedCpe& p);
void PickFlatRoofCpe(const CpeInputs& in, const CpeTables& t, PickedCpe& p);

} // namespace roof
