#include "programs/padfooting/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/data_file_read.h"
#include "programs/padfooting/model/box_limits.h"
#include "programs/padfooting/model/tables.h"

#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace padfooting {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.right(3) == QLatin1String("pd2");
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("pd2"));
}

namespace {

Field N(double v) { return Field::dbl(v); }
Field S(float v) { return Field::single(v); }
Field I(std::int16_t v) { return Field::int16(v); }
Field B(bool v) { return Field::boolean(v); }
Field T(const QString& v) { return Field::text(v); }

void charKind(common::TextWriter& w, const Model& m, int k)
{
    w.record({N(m.CharLoadN[k])});
    w.record({N(m.CharLoadHx[k])});
    w.record({N(m.CharLoadHy[k])});
    w.record({N(m.CharLoadMx[k])});
    w.record({S(m.CharLoadMy[k])});
}

common::TextWriter writerFor(const Model& m)
{
    common::TextWriter w;
    w.record({N(m.ConcreteClass)});
    w.record({Field::any(m.ReservedFileValue)});
    w.record({N(m.AllowableSoilPressure), N(m.BaseFrictionAngle), N(m.RebarCoverD1), N(m.RebarCoverD3),
              N(m.RebarCoverD2), S(m.RebarCoverD4)});
    w.record({Field::any(m.ProjectName), Field::any(m.PositionNumber), Field::any(m.ProjectDate)});
    w.record({B(m.MinimumReinforcement), B(m.UsePassiveEarthPressure)});
    for (int i = 1; i <= 3; ++i)
        w.record({T(m.PreliminaryRemarkLines[i])});
    w.record({T(m.PositionText)});
    w.record({B(m.ReinforcementChosen)});
    w.record({N(m.FootingWidthX), N(m.FootingWidthY), N(m.FootingDepth), N(m.ColumnWidthX), N(m.ColumnWidthY),
              N(m.ColumnAxisX), N(m.ColumnAxisY)});
    w.record({N(m.PunchingLoadFactor), S(m.StirrupRowSpacing)});
    w.record({N(m.RebarDistribution), I(m.BendingDesignSection), B(m.PunchingCompactOnly)});
    for (int k = 1; k <= EditedCollectives; ++k) {
        w.record({N(m.CollectiveN[k])});
        w.record({N(m.CollectiveHx[k])});
        w.record({N(m.CollectiveHy[k])});
        w.record({N(m.CollectiveMy[k])});
        w.record({N(m.CollectiveMx[k])});
        w.record({N(m.CollectiveSoilUnitWeight[k])});
        w.record({N(m.CollectiveSoilHeight[k])});
        w.record({S(m.CollectiveSurcharge[k])});
        w.record({N(m.CollectiveStabilityFactor[k])});
        w.record({S(m.CollectivePermanentShare[k])});
    }
    w.record({B(m.AutoIncreaseLongitudinalRebar)});
    w.record({B(m.ReinforcementChosen)});
    for (int i = 1; i <= 8; ++i)
        for (int q = 1; q <= 3; ++q) {
            w.record({S(m.BendingBarsX[i][q])});
            w.record({S(m.BendingBarsY[i][q])});
        }
    for (int q = 1; q <= 3; ++q) {
        w.record({N(m.UniformBarsX[q])});
        w.record({N(m.UniformBarsY[q])});
    }
    w.record({S(m.BaseMesh[1])});
    w.record({S(m.BaseMesh[2])});
    for (int q = 1; q <= 3; ++q) {
        w.record({S(m.PunchingExtraBars[q][1])});
        w.record({S(m.PunchingExtraBars[q][2])});
    }
    w.record({B(m.ColumnConnectionRebar), B(m.PunchingAlwaysHeft525)});
    w.record({B(m.GenerateCombinations)});
    for (int k = 1; k <= 7; ++k)
        charKind(w, m, k);
    w.record({B(m.SnowAccidental), B(m.ColumnLoadsRead), Field::any(m.ColumnPositionNumber), B(m.WindAlternating),
              T(m.ColumnLoadFile), B(m.AutoRefreshColumnLoads)});
    w.record({N(m.PointLoadCount), I(m.LineLoadCount)});
    const int p = std::clamp(int(m.PointLoadCount), 0, MaxAdditionalLoads);
    const int l = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    for (int i = 1; i <= p; ++i)
        for (int c = 1; c <= 4; ++c)
            w.record({N(m.PointLoads[i][c])});
    for (int i = 1; i <= l; ++i)
        for (int c = 1; c <= 6; ++c)
            w.record({S(m.LineLoads[i][c])});
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= LoadRemarkRows; ++i)
            w.record({T(m.LoadRemarks[i][j])});
    w.record({I(m.Din1054Edition), N(m.GammaGl), N(m.GammaEp), N(m.PassiveEarthPressure)});
    const int r = std::max(0, int(m.RemarkLineCount));
    w.record({I(std::int16_t(r))});
    for (int i = 1; i <= r; ++i)
        w.record({T(i < int(m.RemarkLines.size()) ? m.RemarkLines[i] : QString())});
    w.record({B(m.GroundwaterAboveBase), N(m.GroundwaterLevel), N(m.BuoyantSoilUnitWeight), S(m.UndrainedCohesion),
              N(m.GammaGStb), N(m.GammaGDst), S(m.GammaQDst), I(m.SoilKind), B(m.DeductBuoyancy),
              B(m.OverturningCheck)});
    w.record({B(m.NoeltingBeta)});
    for (int k = 8; k <= 9; ++k)
        charKind(w, m, k);
    w.record({I(m.SocketKind)});
    w.record({B(m.ProfiledSocketWalls)});
    w.record({N(m.SocketTopWidthX), N(m.SocketBottomWidthX), N(m.SocketTopWidthY), S(m.SocketBottomWidthY)});
    w.record({N(m.SocketWallX), S(m.SocketWallY)});
    w.record({N(m.SocketDepth), N(m.SocketHeight), S(m.SocketTf)});
    w.record({N(m.SocketCoverDs), N(m.SocketCoverD1), S(m.SocketCoverD2)});
    w.record({I(m.ColumnMaxBarSize)});
    w.record({N(m.ColumnRebarRequired12), S(m.ColumnRebarRequired34)});
    w.record({N(m.ColumnRebarProvided12), S(m.ColumnRebarProvided34)});
    w.record({I(m.ColumnConcreteClass)});
    w.record({I(m.ColumnBarAnchorage)});
    w.record({I(m.ColumnBondCondition)});
    w.record({I(m.SocketDesignMethod)});
    w.record({B(m.CheckColumnAnchorage)});
    w.record({B(m.ShearAtDistanceD), B(m.FootingHeldX), B(m.FootingHeldY), S(m.ColumnMomentFactor),
              B(m.AutoColumnRebar), S(m.SocketStrutAngle), B(m.ReservedSocketFlag)});
    for (const auto* a : {&m.SocketRebarSizes, &m.SocketRebarCounts}) {
        w.record({N((*a)[1]), N((*a)[2]), N((*a)[3]), I(std::int16_t((*a)[4]))});
        w.record({N((*a)[5]), N((*a)[6]), N((*a)[7]), I(std::int16_t((*a)[8]))});
        w.record({N((*a)[9]), N((*a)[10]), N((*a)[11]), N((*a)[12]), N((*a)[13]), I(std::int16_t((*a)[14]))});
    }
    return w;
}

using F = common::RecordField;
using common::BoxRange;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;

// The limits of the boxes, lists and table columns the reader follows
// (those of the main window's and the load dialog's boxes in box_limits.h).
// The nine classes of the concrete list, C12/15 to C50/60.
constexpr BoxRange kConcreteClassList{1, ConcreteClassCount};
constexpr BoxRange kCoverBox{3, 15};
// The plan check puts a column that stands off the footing back on its
// edge: the axis then reaches the footing's width, past its box.
constexpr BoxRange kColumnAxisRead{kColumnAxisBox.min, kFootingWidthBox.max};
constexpr BoxRange kPunchingFactorBox{0.01, 10};
constexpr BoxRange kStirrupSpacingBox{0.05, kAnyNumber.max};
// Two-entry lists: distribution after Heft 240 or uniform, design section
// at the column's face or middle, DIN 1054 of 1976 or 2005, soil
// non-cohesive or cohesive, anchorage, bond condition.
constexpr BoxRange kTwoEntries{1, 2};
// The entries of the diameter and mesh lists (0 none chosen).
constexpr int BarDiameters = 9;
constexpr int BaseMeshes = 14;
constexpr BoxRange kBarCountBox{0, 100};
constexpr BoxRange kBarDiameterList{0, BarDiameters};
// An area the program works out (no box; never negative).
constexpr BoxRange kWorkedArea{0, kAnyNumber.max};
constexpr BoxRange kAdditionalLoadCount{0, MaxAdditionalLoads};
// The remarks box takes any number of lines.
constexpr BoxRange kRemarkLineCount{0, 32767};
constexpr BoxRange kFactorBox{0.1, 1000};
// The boxes below have no lower limit.
constexpr BoxRange kSoilUnitWeightBox{kAnyNumber.min, 100};
constexpr BoxRange kSoilHeightBox{kAnyNumber.min, 1000};
constexpr BoxRange kStabilityFactorBox{kAnyNumber.min, 10};
constexpr BoxRange kUpTo1000{kAnyNumber.min, 1000};
constexpr BoxRange kBuoyantUnitWeightBox{kAnyNumber.min, 5000};
constexpr BoxRange kSocketTfBox{kAnyNumber.min, 20};
constexpr BoxRange kColumnRebarBox{kAnyNumber.min, 200};
constexpr BoxRange kSocketKindList{1, 3};
// An older file's 0 takes the column's width + 10, which may pass the
// box's 1000: the upper side stays free.
constexpr BoxRange kSocketWidthBox{10, kAnyNumber.max};
constexpr BoxRange kSocketWallBox{8, 1000};
constexpr BoxRange kSocketHeightBox{10, 1000};
constexpr BoxRange kSocketCoverBox{3, 20};
constexpr BoxRange kColumnMaxBarList{1, 10};
constexpr BoxRange kProvidedRebarBox{0.1, 200};
constexpr BoxRange kColumnConcreteList{1, ConcreteClassCount};
constexpr BoxRange kSocketMethodList{1, 3};
constexpr BoxRange kMomentFactorBox{1, 50};
constexpr BoxRange kStrutAngleBox{30, 60};
constexpr BoxRange kSocketBarCountBox{1, 50};
constexpr BoxRange kSocketBarDiameterList{1, BarDiameters};

// The record groups older versions did not write, as the notice names them.
const QString kAdditionalLoadsGroup =
    QStringLiteral("Zusatzlasten, Bemerkungen der Lastzeilen, Teilsicherheitsbeiwerte, passiver Erddruck");
const QString kRemarksGroup = QStringLiteral("Bemerkungszeilen");
const QString kSoilGroup = QStringLiteral("Grundwasser, Boden, Kippen");
const QString kLoads89Group = QStringLiteral("Lasten der Einwirkungen 8 und 9");
const QString kSocketGroup = QStringLiteral("Köcher und Stütze");
const QString kSocketRebarGroup = QStringLiteral("Köcherbewehrung");

// A value of a box that older files hold as 0 (not set): the 0 takes the
// program's value and is named; any other value lies in the box.
template <class T> F zeroOr(T& v, const BoxRange& box, double replacement, const QString& name)
{
    return F::number(v, box).orZero().zeroFilled(replacement, name);
}

// Taken from a column's load file as well as typed: the loads of another
// program's position may pass the boxes' +-50000 and are kept as they stand.
void readCharKind(common::TextRecords& rec, Model& m, int k, const QString& group = QString())
{
    rec.read({F::number(m.CharLoadN[k], kAnyNumber)}, group);
    rec.read({F::number(m.CharLoadHx[k], kAnyNumber)}, group);
    rec.read({F::number(m.CharLoadHy[k], kAnyNumber)}, group);
    rec.read({F::number(m.CharLoadMx[k], kAnyNumber)}, group);
    rec.read({F::number(m.CharLoadMy[k], kAnySingle)}, group);
}

// Concrete, soil, covers, project data, preliminary remarks, dimensions,
// punching and the bending design switches.
void readFootingData(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.ConcreteClass, kConcreteClassList)});
    // Written back as read; no box sets it.
    rec.read({F::value(m.ReservedFileValue)});
    rec.read({F::number(m.AllowableSoilPressure, kSoilBox), F::number(m.BaseFrictionAngle, kSoilBox),
              F::number(m.RebarCoverD1, kCoverBox), F::number(m.RebarCoverD3, kCoverBox),
              F::number(m.RebarCoverD2, kCoverBox), F::number(m.RebarCoverD4, kCoverBox)});
    rec.read({F::value(m.ProjectName), F::value(m.PositionNumber), F::value(m.ProjectDate)});
    rec.read({F::checkBox(m.MinimumReinforcement), F::checkBox(m.UsePassiveEarthPressure)});
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(m.PreliminaryRemarkLines[i])});
    rec.read({F::text(m.PositionText)});
    rec.read({F::checkBox(m.ReinforcementChosen)});
    rec.read({F::number(m.FootingWidthX, kFootingWidthBox), F::number(m.FootingWidthY, kFootingWidthBox),
              F::number(m.FootingDepth, kFootingDepthBox), F::number(m.ColumnWidthX, kColumnWidthBox),
              F::number(m.ColumnWidthY, kColumnWidthBox), F::number(m.ColumnAxisX, kColumnAxisRead),
              F::number(m.ColumnAxisY, kColumnAxisRead)});
    rec.read({F::number(m.PunchingLoadFactor, kPunchingFactorBox), F::number(m.StirrupRowSpacing, kStirrupSpacingBox)});
    rec.read({F::number(m.RebarDistribution, kTwoEntries), F::number(m.BendingDesignSection, kTwoEntries),
              F::checkBox(m.PunchingCompactOnly)});
}

void readCollectives(common::TextRecords& rec, Model& m)
{
    for (int k = 1; k <= EditedCollectives; ++k) {
        rec.read({F::number(m.CollectiveN[k], kLoadBox)});
        rec.read({F::number(m.CollectiveHx[k], kLoadBox)});
        rec.read({F::number(m.CollectiveHy[k], kLoadBox)});
        rec.read({F::number(m.CollectiveMy[k], kLoadBox)});
        rec.read({F::number(m.CollectiveMx[k], kLoadBox)});
        rec.read({F::number(m.CollectiveSoilUnitWeight[k], kSoilUnitWeightBox)});
        rec.read({F::number(m.CollectiveSoilHeight[k], kSoilHeightBox)});
        rec.read({F::number(m.CollectiveSurcharge[k], kSoilHeightBox)});
        rec.read({F::number(m.CollectiveStabilityFactor[k], kStabilityFactorBox)});
        // Its box takes any value.
        rec.read({F::number(m.CollectivePermanentShare[k], kAnySingle)});
    }
}

// A value of chosen bars, by its place q: count, diameter (list entry),
// both whole numbers, or the area the program works out from them.
template <class T> void readBarValue(common::TextRecords& rec, T& v, int q)
{
    if (q == 3)
        rec.read({F::number(v, kWorkedArea)});
    else
        rec.read({F::number(v, q == 1 ? kBarCountBox : kBarDiameterList).whole()});
}

// The chosen bars of the footing and of punching.
void readReinforcement(common::TextRecords& rec, Model& m)
{
    rec.read({F::checkBox(m.AutoIncreaseLongitudinalRebar)});
    rec.read({F::checkBox(m.ReinforcementChosen)});
    for (int i = 1; i <= 8; ++i)
        for (int q = 1; q <= 3; ++q) {
            readBarValue(rec, m.BendingBarsX[i][q], q);
            readBarValue(rec, m.BendingBarsY[i][q], q);
        }
    for (int q = 1; q <= 3; ++q) {
        readBarValue(rec, m.UniformBarsX[q], q);
        readBarValue(rec, m.UniformBarsY[q], q);
    }
    // The mesh list's entry (0 none) and its area, worked out.
    rec.read({F::number(m.BaseMesh[1], {0, BaseMeshes}).whole()});
    rec.read({F::number(m.BaseMesh[2], kWorkedArea)});
    for (int q = 1; q <= 3; ++q) {
        readBarValue(rec, m.PunchingExtraBars[q][1], q);
        readBarValue(rec, m.PunchingExtraBars[q][2], q);
    }
    rec.read({F::checkBox(m.ColumnConnectionRebar), F::checkBox(m.PunchingAlwaysHeft525)});
}

// The combinations switch, the characteristic loads of the actions 1 to 7
// and the settings of the loads taken from a column.
void readCharacteristicLoads(common::TextRecords& rec, Model& m)
{
    rec.read({F::checkBox(m.GenerateCombinations)});
    for (int k = 1; k <= 7; ++k)
        readCharKind(rec, m, k);
    rec.read({F::checkBox(m.SnowAccidental), F::checkBox(m.ColumnLoadsRead), F::value(m.ColumnPositionNumber),
              F::checkBox(m.WindAlternating), F::text(m.ColumnLoadFile), F::checkBox(m.AutoRefreshColumnLoads)});
}

// Point and line loads with their counts, the remarks of the load rows,
// the partial factors and the passive earth pressure.
void readAdditionalLoads(common::TextRecords& rec, Model& m)
{
    const QString& g = kAdditionalLoadsGroup;
    double p = 0;
    std::int16_t l = 0;
    if (!rec.read({F::number(p, kAdditionalLoadCount).whole(), F::number(l, kAdditionalLoadCount)}, g))
        return;
    m.PointLoadCount = p;
    m.LineLoadCount = l;
    // The tables' number limits; the first column's load case code, where
    // it is none of the list's (files hold such), is skipped by the
    // analysis and kept as read.
    for (int i = 1; i <= int(p); ++i)
        for (int c = 1; c <= 4; ++c)
            rec.read({F::number(m.PointLoads[i][c], kLoadBox)}, g);
    for (int i = 1; i <= l; ++i)
        for (int c = 1; c <= 6; ++c)
            rec.read({F::number(m.LineLoads[i][c], kLoadBox)}, g);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= LoadRemarkRows; ++i)
            rec.read({F::text(m.LoadRemarks[i][j])}, g);
    rec.read({F::number(m.Din1054Edition, kTwoEntries),
              zeroOr(m.GammaGl, kFactorBox, 1.1, QStringLiteral("Teilsicherheitsbeiwert Gleiten")),
              zeroOr(m.GammaEp, kFactorBox, 1.4, QStringLiteral("Teilsicherheitsbeiwert Erdwiderstand")),
              F::number(m.PassiveEarthPressure, kUpTo1000)},
             g);
}

void readRemarkLines(common::TextRecords& rec, Model& m)
{
    std::int16_t r = 0;
    if (!rec.read({F::count(r, kRemarkLineCount)}, kRemarksGroup))
        return;
    m.RemarkLineCount = r;
    m.RemarkLines.assign((r >= 1 ? r : 200) + 1, QString());
    for (int i = 1; i <= r; ++i)
        rec.read({F::text(m.RemarkLines[i])}, kRemarksGroup);
}

void readGroundwaterAndSoil(common::TextRecords& rec, Model& m)
{
    // The level's box allows -1000 m, but the level is cut to the soil's
    // height, whose box has no lower limit.
    rec.read({F::checkBox(m.GroundwaterAboveBase), F::number(m.GroundwaterLevel, kUpTo1000),
              F::number(m.BuoyantSoilUnitWeight, kBuoyantUnitWeightBox), F::number(m.UndrainedCohesion, kUpTo1000),
              zeroOr(m.GammaGStb, kFactorBox, 0.95, QStringLiteral("Teilsicherheitsbeiwert G,stb")),
              zeroOr(m.GammaGDst, kFactorBox, 1.05, QStringLiteral("Teilsicherheitsbeiwert G,dst")),
              zeroOr(m.GammaQDst, kFactorBox, 1.5, QStringLiteral("Teilsicherheitsbeiwert Q,dst")),
              F::number(m.SoilKind, kTwoEntries), F::checkBox(m.DeductBuoyancy), F::checkBox(m.OverturningCheck)},
             kSoilGroup);
    rec.read({F::checkBox(m.NoeltingBeta)}, kSoilGroup);
}

// The socket's shape and covers; the 0 of a width takes the column's
// width + 10.
void readSocket(common::TextRecords& rec, Model& m)
{
    const QString& g = kSocketGroup;
    const double x = m.ColumnWidthX + 10;
    const double y = m.ColumnWidthY + 10;
    rec.read({zeroOr(m.SocketKind, kSocketKindList, 1, QStringLiteral("Köcherart"))}, g);
    rec.read({F::checkBox(m.ProfiledSocketWalls)}, g);
    rec.read({zeroOr(m.SocketTopWidthX, kSocketWidthBox, x, QStringLiteral("Köcherbreite oben in x")),
              zeroOr(m.SocketBottomWidthX, kSocketWidthBox, x, QStringLiteral("Köcherbreite unten in x")),
              zeroOr(m.SocketTopWidthY, kSocketWidthBox, y, QStringLiteral("Köcherbreite oben in y")),
              zeroOr(m.SocketBottomWidthY, kSocketWidthBox, y, QStringLiteral("Köcherbreite unten in y"))},
             g);
    rec.read({zeroOr(m.SocketWallX, kSocketWallBox, 20, QStringLiteral("Köcherwand in x")),
              zeroOr(m.SocketWallY, kSocketWallBox, 20, QStringLiteral("Köcherwand in y"))},
             g);
    rec.read({F::number(m.SocketDepth, kUpTo1000),
              zeroOr(m.SocketHeight, kSocketHeightBox, 50, QStringLiteral("Köcherhöhe")),
              F::number(m.SocketTf, kSocketTfBox)},
             g);
    rec.read({zeroOr(m.SocketCoverDs, kSocketCoverBox, 5, QStringLiteral("Betondeckung ds")),
              zeroOr(m.SocketCoverD1, kSocketCoverBox, 6, QStringLiteral("Betondeckung d1")),
              zeroOr(m.SocketCoverD2, kSocketCoverBox, 6, QStringLiteral("Betondeckung d2"))},
             g);
}

// The column's bars and their anchorage in the socket.
void readColumn(common::TextRecords& rec, Model& m)
{
    const QString& g = kSocketGroup;
    rec.read({F::number(m.ColumnMaxBarSize, kColumnMaxBarList)}, g);
    rec.read({F::number(m.ColumnRebarRequired12, kColumnRebarBox), F::number(m.ColumnRebarRequired34, kColumnRebarBox)},
             g);
    rec.read({zeroOr(m.ColumnRebarProvided12, kProvidedRebarBox, 1,
                     QStringLiteral("vorhandene Stützenbewehrung Seiten 1 und 2")),
              zeroOr(m.ColumnRebarProvided34, kProvidedRebarBox, 1,
                     QStringLiteral("vorhandene Stützenbewehrung Seiten 3 und 4"))},
             g);
    rec.read({zeroOr(m.ColumnConcreteClass, kColumnConcreteList, 3, QStringLiteral("Betonfestigkeitsklasse der Stütze"))},
             g);
    rec.read({zeroOr(m.ColumnBarAnchorage, kTwoEntries, 1, QStringLiteral("Verankerung der Stützenbewehrung"))}, g);
    rec.read({zeroOr(m.ColumnBondCondition, kTwoEntries, 1, QStringLiteral("Verbundbedingung der Stützenbewehrung"))}, g);
    // Heft 411, DBV, block method.
    rec.read({zeroOr(m.SocketDesignMethod, kSocketMethodList, 2, QStringLiteral("Bemessungsverfahren des Köchers"))}, g);
    rec.read({F::checkBox(m.CheckColumnAnchorage)}, g);
    rec.read({F::checkBox(m.ShearAtDistanceD), F::checkBox(m.FootingHeldX), F::checkBox(m.FootingHeldY),
              zeroOr(m.ColumnMomentFactor, kMomentFactorBox, 1, QStringLiteral("Momentenfaktor der Stütze")),
              F::checkBox(m.AutoColumnRebar),
              zeroOr(m.SocketStrutAngle, kStrutAngleBox, 45, QStringLiteral("Druckstrebenneigung im Köcher")),
              F::checkBox(m.ReservedSocketFlag)},
             g);
}

// The socket's bars: each item's diameter (list entry) and count; older
// files hold 0 for either. Items 4, 8 and 14 close their line as 16-bit
// numbers.
void readSocketRebar(common::TextRecords& rec, Model& m)
{
    const int lines[][2] = {{1, 4}, {5, 8}, {9, 14}};
    for (auto* a : {&m.SocketRebarSizes, &m.SocketRebarCounts}) {
        const bool sizes = a == &m.SocketRebarSizes;
        const BoxRange box = sizes ? kSocketBarDiameterList : kSocketBarCountBox;
        const double fill = sizes ? 3 : 4;
        const auto name = [sizes](int i) {
            return QStringLiteral("Köcherbewehrung Pos. %1: %2").arg(i).arg(sizes ? QStringLiteral("Durchmesser")
                                                                                  : QStringLiteral("Anzahl"));
        };
        // A list entry or a count: a whole number, though kept in a double.
        const auto item = [&](auto& v, int i) { return zeroOr(v, box, fill, name(i)).whole(); };
        for (const auto& [first, last] : lines) {
            std::int16_t closing = std::int16_t((*a)[last]);
            double* v = &(*a)[first];
            // A line holds 3 or 5 doubles and the closing 16-bit number.
            if (last - first == 3)
                rec.read({item(v[0], first), item(v[1], first + 1), item(v[2], first + 2), item(closing, last)},
                         kSocketRebarGroup);
            else
                rec.read({item(v[0], first), item(v[1], first + 1), item(v[2], first + 2), item(v[3], first + 3),
                          item(v[4], first + 4), item(closing, last)},
                         kSocketRebarGroup);
            (*a)[last] = closing;
        }
    }
}

// The records in file order. Every file of the program holds the records
// up to the column-load settings; older ones may end before any record
// after them.
void readRecords(common::TextRecords& rec, Model& m)
{
    readFootingData(rec, m);
    readCollectives(rec, m);
    readReinforcement(rec, m);
    readCharacteristicLoads(rec, m);
    readAdditionalLoads(rec, m);
    readRemarkLines(rec, m);
    readGroundwaterAndSoil(rec, m);
    for (int k = 8; k <= 9; ++k)
        readCharKind(rec, m, k, kLoads89Group);
    readSocket(rec, m);
    readColumn(rec, m);
    readSocketRebar(rec, m);
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

ReadOutcome readDataFile(const QString& path, Model& m, common::FilledValues* defaulted, QString* problem)
{
    return common::readReportingDataFile(path, ReadOutcome::Missing, readDataBytes, m, defaulted, problem);
}

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, common::FilledValues* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    // Read into a new position, so a short file never keeps values of the
    // open one and a refused file changes nothing.
    Model m = target;
    m.setNewFileDefaults();
    m.CurrentFileName = target.CurrentFileName;
    m.RemarkLines.assign(201, QString());
    m.OverturningCheck = true;
    common::TextRecords rec(bytes);
    readRecords(rec, m);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Refused;
    }
    m.ActiveCollective = 1;
    m.DataSaved = 0;
    target = std::move(m);
    if (defaulted)
        *defaulted = rec.filledValues();
    return ReadOutcome::Loaded;
}

} // namespace padfooting
