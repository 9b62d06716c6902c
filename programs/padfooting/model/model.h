#pragma once

#include "common/core/value_cell.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace padfooting {

using common::Cell;

inline constexpr int MaxCollectives = 100;
inline constexpr int EditedCollectives = 10;
inline constexpr int CharLoadKinds = 9;
inline constexpr int MaxAdditionalLoads = 50;
inline constexpr int LoadRemarkRows = 100;
inline constexpr int SocketRebarItems = 14;

// Arrays are indexed from 1 as the rest of the program counts; entry 0 is unused.
template <class T, int N>
using Row = std::array<T, N + 1>;

// A number that stays empty until a value is taken over: it counts as 0
// and is saved as an empty item.
class NumberSlot {
public:
    NumberSlot() = default;
    NumberSlot(double v) : cell_(v) {}
    NumberSlot& operator=(double v)
    {
        cell_ = Cell(v);
        quoted_.clear();
        return *this;
    }
    NumberSlot& operator*=(double f) { return *this = value() * f; }
    NumberSlot& operator+=(double d) { return *this = value() + d; }
    operator double() const { return cell_.num(); }
    double value() const { return cell_.num(); }
    bool isEmpty() const { return cell_.isEmpty(); }
    // For the reader: an empty item stays empty.
    Cell& cell() { return cell_; }
    // A text the file held, kept until the next value is taken over.
    const Cell& cell() const { return cell_; }
    // A number the file held in quotes, as a text: the text, saved back in
    // quotes until the next value is taken over; empty otherwise. The cell
    // holds its number.
    QString& quotedText() { return quoted_; }
    const QString& quotedText() const { return quoted_; }

private:
    Cell cell_;
    QString quoted_;
};

// The input of the one pad-footing position being edited. Holds no widget.
struct Model {
    Model() { setArrayDefaults(); }

    // The values of a new position; project name and folder are kept.
    void setNewFileDefaults();

    // File and frame values
    QString CurrentFileName;
    int DataSaved = 1;
    Cell ReservedFileValue;
    Cell ProjectName;
    Cell PositionNumber;
    Cell ProjectDate;
    QString PositionText;
    QString ProjectPath;
    Row<QString, 3> PreliminaryRemarkLines;
    std::vector<QString> RemarkLines; // 1-based: entry 0 unused
    std::int16_t RemarkLineCount = 0;

    // Geometry, cm
    double FootingWidthX = 200, FootingWidthY = 200, FootingDepth = 80;
    double ColumnWidthX = 30, ColumnWidthY = 30, ColumnAxisX = 100, ColumnAxisY = 100;
    double RebarCoverD1 = 5, RebarCoverD2 = 5, RebarCoverD3 = 6;
    float RebarCoverD4 = 6;
    bool FootingHeldX = false, FootingHeldY = false;

    // Soil and outer stability
    double AllowableSoilPressure = 250, BaseFrictionAngle = 30;
    double GroundwaterLevel = -1000, BuoyantSoilUnitWeight = 12;
    float UndrainedCohesion = 5;
    std::int16_t SoilKind = 1;
    bool DeductBuoyancy = true, OverturningCheck = true, UsePassiveEarthPressure = false;
    double PassiveEarthPressure = 0;
    std::int16_t Din1054Edition = 2;
    bool GroundwaterAboveBase = false;
    NumberSlot GammaGl = 1.1, GammaEp = 1.4, GammaGStb = 0.95, GammaGDst = 1.05;
    float GammaQDst = 1.5f;

    // Concrete and design options
    double ConcreteClass = 3;
    bool MinimumReinforcement = false;
    double RebarDistribution = 2;
    std::int16_t BendingDesignSection = 1;
    bool PunchingCompactOnly = false, PunchingAlwaysHeft525 = true, AutoIncreaseLongitudinalRebar = true;
    bool ColumnConnectionRebar = true, NoeltingBeta = false, ShearAtDistanceD = true;
    double PunchingLoadFactor = 1.0;
    float StirrupRowSpacing = 0.75f, ColumnMomentFactor = 1;

    // Loads
    bool GenerateCombinations = true;
    int ActiveCollective = 1;
    Row<NumberSlot, MaxCollectives> CollectiveN{}, CollectiveHx{}, CollectiveHy{}, CollectiveMx{}, CollectiveMy{};
    Row<float, MaxCollectives> CollectiveSurcharge{};
    Row<NumberSlot, MaxCollectives> CollectiveSoilUnitWeight{}, CollectiveSoilHeight{};
    Row<NumberSlot, MaxCollectives> CollectiveStabilityFactor{};
    Row<float, MaxCollectives> CollectivePermanentShare{};
    Row<NumberSlot, CharLoadKinds> CharLoadN{}, CharLoadHx{}, CharLoadHy{}, CharLoadMx{};
    Row<float, CharLoadKinds> CharLoadMy{};
    bool SnowAccidental = false;
    NumberSlot PointLoadCount = 0;
    std::int16_t LineLoadCount = 0;
    std::array<Row<NumberSlot, 4>, MaxAdditionalLoads + 1> PointLoads{};
    std::array<Row<float, 6>, MaxAdditionalLoads + 1> LineLoads{};
    // [row][column]: column 1 unused, 2 point loads, 3 line loads
    std::array<Row<QString, 3>, LoadRemarkRows + 1> LoadRemarks{};
    bool ColumnLoadsRead = false;
    Cell ColumnPositionNumber; // the column's position number, usually a text
    QString ColumnLoadFile;
    bool WindAlternating = false, AutoRefreshColumnLoads = false;

    // Socket and column
    std::int16_t SocketKind = 1;
    bool ProfiledSocketWalls = true;
    std::int16_t SocketDesignMethod = 2;
    NumberSlot SocketTopWidthX = 40, SocketBottomWidthX = 40, SocketTopWidthY = 40;
    float SocketBottomWidthY = 40;
    NumberSlot SocketWallX = 20;
    float SocketWallY = 20;
    NumberSlot SocketDepth = 60, SocketHeight = 60;
    float SocketTf = 5;
    NumberSlot SocketCoverD1 = 6, SocketCoverDs = 6;
    float SocketCoverD2 = 6, SocketStrutAngle = 45;
    std::int16_t ColumnMaxBarSize = 6, ColumnConcreteClass = 3, ColumnBarAnchorage = 1, ColumnBondCondition = 1;
    NumberSlot ColumnRebarRequired12 = 10;
    float ColumnRebarRequired34 = 10;
    NumberSlot ColumnRebarProvided12 = 10;
    float ColumnRebarProvided34 = 10;
    bool CheckColumnAnchorage = true, AutoColumnRebar = true, ReservedSocketFlag = false;

    // Chosen reinforcement
    bool ReinforcementChosen = false;
    std::array<Row<float, 3>, 9> BendingBarsX{}, BendingBarsY{};
    Row<float, 2> BaseMesh{};
    Row<NumberSlot, 3> UniformBarsX{}, UniformBarsY{};
    std::array<Row<float, 2>, 4> PunchingExtraBars{}; // [q][1 x, 2 y]
    Row<NumberSlot, SocketRebarItems> SocketRebarSizes{}, SocketRebarCounts{};

    // Calculation results that the shell writes
    double SocketSelfWeight = 0, SocketSelfWeightReduced = 0;

private:
    void setArrayDefaults();
};

// Removes additional load row i (1-based) of the point or line loads and moves
// the remarks of the rows below up with their loads.
void deletePointLoad(Model& m, int i);
void deleteLineLoad(Model& m, int i);

} // namespace padfooting
