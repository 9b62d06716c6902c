#include "programs/padfooting/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"
#include "programs/padfooting/model/tables.h"

#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace padfooting {

using common::Field;
using common::zeroTo;

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.right(3) == QLatin1String("pd2");
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("pd2"));
}

namespace {

// The side of a box that takes any value.
constexpr double kFree = std::numeric_limits<double>::infinity();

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

// Reads fields in file order; a field that is missing or not of its kind
// leaves its target at the new-file value.
class Fields {
public:
    explicit Fields(const QByteArray& bytes) : r_(bytes) {}
    // Where an older version's file may end: from an end there on, nothing
    // more is read and the rest keeps the new-file values.
    void mayEndHere()
    {
        if (!ended() && r_.onlyBlankLinesLeft()) {
            endedHere_ = true;
            groups_.endedAfterOpenGroup();
        }
    }
    void operator()(std::int16_t& v) { if (!endedHere_) r_.readInt16(v); }
    void operator()(double& v) { if (!endedHere_) r_.readDouble(v); }
    void operator()(float& v) { if (!endedHere_) r_.readSingle(v); }
    void operator()(bool& v) { if (!endedHere_) r_.readBool(v); }
    void operator()(QString& v) { if (!endedHere_) r_.readText(v); }
    void any(Cell& v) { if (!endedHere_) r_.readAny(v); }
    // A value of a box, table column or list, lo..hi: any other marks the
    // file damaged and is never taken.
    void in(double& v, double lo, double hi) { if (!endedHere_) r_.readDouble(v, lo, hi); }
    void in(float& v, double lo, double hi) { if (!endedHere_) r_.readSingle(v, lo, hi); }
    void in(std::int16_t& v, int lo, int hi)
    {
        int i = 0;
        if (!endedHere_ && r_.readInt32(i, lo, hi))
            v = std::int16_t(i);
    }
    // A value of a box lo..hi that older files hold as 0 (not set, the
    // program's own value taken after reading).
    template <class T> void zeroOr(T& v, double lo, double hi)
    {
        if (endedHere_)
            return;
        // Read whole first: a value past the box is named with the box's
        // limits.
        std::conditional_t<std::is_integral_v<T>, int, T> read = 0;
        if (!readNumber(read))
            return;
        if (read != 0 && !(read >= lo && read <= hi)) {
            r_.refuseLastField(
                hi == kFree ? QStringLiteral("Der Wert liegt unter dem zulässigen Mindestwert %1 (0 für den "
                                             "Standardwert).")
                                  .arg(platform::plainNumber(lo))
                            : QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2 (0 für "
                                             "den Standardwert).")
                                  .arg(platform::plainNumber(lo), platform::plainNumber(hi)));
            return;
        }
        v = T(read);
    }
    // After the last record: any line but blank ones that follows damages
    // the file, and so does a last field that does not end its line (a
    // comma too many behind it).
    void finish()
    {
        if (ended() || r_.failed())
            return;
        if (!r_.lastFieldEndedItsLine()) {
            r_.refuseLastField(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
            return;
        }
        if (r_.atEnd() || r_.onlyBlankLinesLeft())
            return;
        Cell extra;
        r_.readAny(extra);
        r_.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    }
    // Refuses the value just read for a reason of the reader's own.
    void refuse(const QString& why) { r_.refuseLastField(why); }
    // The line and the reason of the damage, for the message ("Zeile 24: ...").
    QString problem() const { return damaged() ? r_.failureText() : QString(); }
    // A value that is both a number and a switch in older files (-1/0, 1
    // as on as a box's value is): any other number is no state of a box.
    void flag(bool& v)
    {
        Cell c;
        if (endedHere_ || !r_.readAny(c) || c.isEmpty())
            return;
        if (c.isBoolean())
            v = c.isOn();
        else if (c.isText() || (c.num() != 0 && c.num() != -1 && c.num() != 1))
            r_.refuseLastField(QStringLiteral("Der Wert ist weder #TRUE# noch #FALSE#, -1, 0 oder 1."));
        else
            v = c.num() != 0;
    }
    // The file has ended (what follows keeps the new-file values).
    bool ended() const { return endedHere_ || r_.firstFailure() == common::TextReader::Failure::PastEnd; }
    // A field that is no value of its kind or outside its range: the file
    // is damaged.
    bool damaged() const
    {
        using F = common::TextReader::Failure;
        return r_.firstFailure() == F::BadField || r_.firstFailure() == F::OutOfRange;
    }
    void mark(const char* group) { groups_.mark(QString::fromUtf8(group), ended()); }
    QStringList unread() { return groups_.unread(ended()); }

private:
    bool readNumber(int& x) { return r_.readInt32(x); }
    bool readNumber(float& x) { return r_.readSingle(x); }
    bool readNumber(double& x) { return r_.readDouble(x); }

    common::TextReader r_;
    bool endedHere_ = false;
    common::UnreadGroups groups_;
};

// Taken from a column's load file as well as typed: the loads of another
// program's position may pass the boxes' +-50000 and are kept as they stand.
void readCharKind(Fields& f, Model& m, int k)
{
    f(m.CharLoadN[k]);
    f(m.CharLoadHx[k]);
    f(m.CharLoadHy[k]);
    f(m.CharLoadMx[k]);
    f(m.CharLoadMy[k]);
}

constexpr double kLoadLimit = 50000;
// The entries of the diameter and mesh lists.
constexpr int BarDiameters = 9;
constexpr int BaseMeshes = 14;

// Concrete, soil, covers, project data, preliminary remarks, dimensions,
// punching and the bending design switches.
void readFootingData(Fields& f, Model& m)
{
    // The nine classes of the concrete list, C12/15 to C50/60.
    f.in(m.ConcreteClass, 1, 9);
    // Written back as read; no box sets it.
    f.any(m.ReservedFileValue);
    f.in(m.AllowableSoilPressure, 10, 2000);
    f.in(m.BaseFrictionAngle, 10, 2000);
    f.in(m.RebarCoverD1, 3, 15);
    f.in(m.RebarCoverD3, 3, 15);
    f.in(m.RebarCoverD2, 3, 15);
    f.in(m.RebarCoverD4, 3, 15);
    f.any(m.ProjectName);
    f.any(m.PositionNumber);
    f.any(m.ProjectDate);
    f.flag(m.MinimumReinforcement);
    f(m.UsePassiveEarthPressure);
    for (int i = 1; i <= 3; ++i)
        f(m.PreliminaryRemarkLines[i]);
    f(m.PositionText);
    f(m.ReinforcementChosen);
    f.in(m.FootingWidthX, 25, 3000);
    f.in(m.FootingWidthY, 25, 3000);
    f.in(m.FootingDepth, 10, 300);
    f.in(m.ColumnWidthX, 10, 2000);
    f.in(m.ColumnWidthY, 10, 2000);
    // The plan check puts a column that stands off the footing back on its
    // edge: the axis then reaches the footing's width, past its box.
    f.in(m.ColumnAxisX, 5, 3000);
    f.in(m.ColumnAxisY, 5, 3000);
    f.in(m.PunchingLoadFactor, 0.01, 10);
    f.in(m.StirrupRowSpacing, 0.05, kFree);
    // 1 after Heft 240, 2 uniform.
    f.in(m.RebarDistribution, 1, 2);
    // 1 at the column's face, 2 at its middle.
    f.in(m.BendingDesignSection, 1, 2);
    f.flag(m.PunchingCompactOnly);
}

void readCollectives(Fields& f, Model& m)
{
    for (int k = 1; k <= EditedCollectives; ++k) {
        f.in(m.CollectiveN[k], -kLoadLimit, kLoadLimit);
        f.in(m.CollectiveHx[k], -kLoadLimit, kLoadLimit);
        f.in(m.CollectiveHy[k], -kLoadLimit, kLoadLimit);
        f.in(m.CollectiveMy[k], -kLoadLimit, kLoadLimit);
        f.in(m.CollectiveMx[k], -kLoadLimit, kLoadLimit);
        // The soil's, surcharge's and factors' boxes have no lower limit.
        f.in(m.CollectiveSoilUnitWeight[k], -kFree, 100);
        f.in(m.CollectiveSoilHeight[k], -kFree, 1000);
        f.in(m.CollectiveSurcharge[k], -kFree, 1000);
        f.in(m.CollectiveStabilityFactor[k], -kFree, 10);
        // Its box takes any value.
        f.in(m.CollectivePermanentShare[k], -kFree, kFree);
    }
}

// A value of chosen bars, by its place q: count (box 0..100), diameter
// (list entry, 0 none chosen) or the area the program works out from them
// (no box; never negative).
template <class T> void readBarValue(Fields& f, T& v, int q)
{
    if (q == 1)
        f.in(v, 0, 100);
    else if (q == 2)
        f.in(v, 0, BarDiameters);
    else
        f.in(v, 0, kFree);
}

// The chosen bars of the footing and of punching.
void readReinforcement(Fields& f, Model& m)
{
    f(m.AutoIncreaseLongitudinalRebar);
    f(m.ReinforcementChosen);
    for (int i = 1; i <= 8; ++i)
        for (int q = 1; q <= 3; ++q) {
            readBarValue(f, m.BendingBarsX[i][q], q);
            readBarValue(f, m.BendingBarsY[i][q], q);
        }
    for (int q = 1; q <= 3; ++q) {
        readBarValue(f, m.UniformBarsX[q], q);
        readBarValue(f, m.UniformBarsY[q], q);
    }
    // The mesh list's entry (0 none) and its area, worked out.
    f.in(m.BaseMesh[1], 0, BaseMeshes);
    f.in(m.BaseMesh[2], 0, kFree);
    for (int q = 1; q <= 3; ++q) {
        readBarValue(f, m.PunchingExtraBars[q][1], q);
        readBarValue(f, m.PunchingExtraBars[q][2], q);
    }
    f(m.ColumnConnectionRebar);
    f(m.PunchingAlwaysHeft525);
}

// The combinations switch, the characteristic loads of the actions 1 to 7
// and the settings of the loads taken from a column.
void readCharacteristicLoads(Fields& f, Model& m)
{
    f(m.GenerateCombinations);
    for (int k = 1; k <= 7; ++k)
        readCharKind(f, m, k);
    f(m.SnowAccidental);
    f(m.ColumnLoadsRead);
    f.any(m.ColumnPositionNumber);
    f(m.WindAlternating);
    f(m.ColumnLoadFile);
    f(m.AutoRefreshColumnLoads);
}

// Point and line loads with their counts, the remarks of the load rows,
// the partial factors and the passive earth pressure.
void readAdditionalLoads(Fields& f, Model& m)
{
    double p = 0;
    std::int16_t l = 0;
    f.in(p, 0, MaxAdditionalLoads);
    if (p != std::floor(p))
        f.refuse(QStringLiteral("Die Anzahl der Punktlasten ist keine ganze Zahl."));
    f.in(l, 0, MaxAdditionalLoads);
    if (f.damaged())
        return;
    m.PointLoadCount = p;
    m.LineLoadCount = l;
    // The tables' number limits; the first column's load case code, where
    // it is none of the list's (files hold such), is skipped by the
    // analysis and kept as read.
    for (int i = 1; i <= int(p); ++i)
        for (int c = 1; c <= 4; ++c)
            f.in(m.PointLoads[i][c], -kLoadLimit, kLoadLimit);
    for (int i = 1; i <= l; ++i)
        for (int c = 1; c <= 6; ++c)
            f.in(m.LineLoads[i][c], -kLoadLimit, kLoadLimit);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= LoadRemarkRows; ++i)
            f(m.LoadRemarks[i][j]);
    // 1 of 1976, 2 of 2005.
    f.in(m.Din1054Edition, 1, 2);
    f.zeroOr(m.GammaGl, 0.1, 1000);
    f.zeroOr(m.GammaEp, 0.1, 1000);
    f.in(m.PassiveEarthPressure, -kFree, 1000);
}

void readRemarkLines(Fields& f, Model& m)
{
    std::int16_t r = 0;
    // The remarks box takes any number of lines.
    f.in(r, 0, std::numeric_limits<std::int16_t>::max());
    if (f.damaged())
        return;
    m.RemarkLineCount = r;
    m.RemarkLines.assign((r >= 1 ? r : 200) + 1, QString());
    for (int i = 1; i <= r; ++i)
        f(m.RemarkLines[i]);
}

void readGroundwaterAndSoil(Fields& f, Model& m)
{
    f(m.GroundwaterAboveBase);
    // Its box allows -1000 m, but the level is cut to the soil's height,
    // whose box has no lower limit.
    f.in(m.GroundwaterLevel, -kFree, 1000);
    f.in(m.BuoyantSoilUnitWeight, -kFree, 5000);
    f.in(m.UndrainedCohesion, -kFree, 1000);
    f.zeroOr(m.GammaGStb, 0.1, 1000);
    f.zeroOr(m.GammaGDst, 0.1, 1000);
    f.zeroOr(m.GammaQDst, 0.1, 1000);
    // 1 non-cohesive, 2 cohesive.
    f.in(m.SoilKind, 1, 2);
    f(m.DeductBuoyancy);
    f(m.OverturningCheck);
    f(m.NoeltingBeta);
}

void readSocketAndColumn(Fields& f, Model& m)
{
    // None, attached, embedded.
    f.zeroOr(m.SocketKind, 1, 3);
    f(m.ProfiledSocketWalls);
    // An older file's 0 takes the column's width + 10, which may pass the
    // box's 1000: the upper side stays free.
    f.zeroOr(m.SocketTopWidthX, 10, kFree);
    f.zeroOr(m.SocketBottomWidthX, 10, kFree);
    f.zeroOr(m.SocketTopWidthY, 10, kFree);
    f.zeroOr(m.SocketBottomWidthY, 10, kFree);
    f.zeroOr(m.SocketWallX, 8, 1000);
    f.zeroOr(m.SocketWallY, 8, 1000);
    f.in(m.SocketDepth, -kFree, 1000);
    f.zeroOr(m.SocketHeight, 10, 1000);
    f.in(m.SocketTf, -kFree, 20);
    f.zeroOr(m.SocketCoverDs, 3, 20);
    f.zeroOr(m.SocketCoverD1, 3, 20);
    f.zeroOr(m.SocketCoverD2, 3, 20);
    // The list of the column's largest bar.
    f.in(m.ColumnMaxBarSize, 1, 10);
    f.in(m.ColumnRebarRequired12, -kFree, 200);
    f.in(m.ColumnRebarRequired34, -kFree, 200);
    f.zeroOr(m.ColumnRebarProvided12, 0.1, 200);
    f.zeroOr(m.ColumnRebarProvided34, 0.1, 200);
    f.zeroOr(m.ColumnConcreteClass, 1, ConcreteClassCount);
    // 1 or 2 each: anchorage, bond condition; Heft 411, DBV, block method.
    f.zeroOr(m.ColumnBarAnchorage, 1, 2);
    f.zeroOr(m.ColumnBondCondition, 1, 2);
    f.zeroOr(m.SocketDesignMethod, 1, 3);
    f(m.CheckColumnAnchorage);
    f(m.ShearAtDistanceD);
    f(m.FootingHeldX);
    f(m.FootingHeldY);
    f.zeroOr(m.ColumnMomentFactor, 1, 50);
    f(m.AutoColumnRebar);
    f.zeroOr(m.SocketStrutAngle, 30, 60);
    f(m.ReservedSocketFlag);
}

// The socket's bars: each item's diameter (list entry) and count (box
// 1..50); older files hold 0 for either.
void readSocketRebar(Fields& f, Model& m)
{
    for (auto* a : {&m.SocketRebarSizes, &m.SocketRebarCounts}) {
        const double hi = a == &m.SocketRebarSizes ? BarDiameters : 50;
        for (int i = 1; i <= SocketRebarItems; ++i) {
            if (i == 4 || i == 8 || i == 14) {
                std::int16_t v = std::int16_t((*a)[i]);
                f.zeroOr(v, 1, hi);
                (*a)[i] = v;
            } else {
                f.zeroOr((*a)[i], 1, hi);
            }
        }
    }
}

// The records in file order; false where the file is refused before its end.
bool readRecords(Fields& f, Model& m)
{
    readFootingData(f, m);
    readCollectives(f, m);
    readReinforcement(f, m);
    readCharacteristicLoads(f, m);
    // Every file of the program holds the records up to here; one that
    // ends before them is cut short.
    if (f.ended())
        return false;
    f.mayEndHere();
    f.mark("Zusatzlasten, Bemerkungen der Lastzeilen, Teilsicherheitsbeiwerte, passiver Erddruck");
    readAdditionalLoads(f, m);
    f.mayEndHere();
    f.mark("Bemerkungszeilen");
    readRemarkLines(f, m);
    f.mark("Grundwasser, Boden, Kippen");
    readGroundwaterAndSoil(f, m);
    f.mark("Lasten der Einwirkungen 8 und 9");
    for (int k = 8; k <= 9; ++k)
        readCharKind(f, m, k);
    f.mark("Köcher und Stütze");
    readSocketAndColumn(f, m);
    f.mark("Köcherbewehrung");
    readSocketRebar(f, m);
    f.finish();
    return true;
}

// Values an older file holds as 0 take the values the program works with;
// where the file holds them (their group was read), filled names each.
void replaceZeroValues(Model& m, QStringList& filled, const QStringList& unread)
{
    const auto held = [&](const char* group) {
        return unread.contains(QString::fromUtf8(group)) ? nullptr : &filled;
    };
    QStringList* factors = held("Zusatzlasten, Bemerkungen der Lastzeilen, Teilsicherheitsbeiwerte, passiver Erddruck");
    QStringList* soil = held("Grundwasser, Boden, Kippen");
    QStringList* socket = held("Köcher und Stütze");
    QStringList* rebar = held("Köcherbewehrung");
    zeroTo(m.GammaGl, 1.1, factors, QStringLiteral("Teilsicherheitsbeiwert Gleiten"));
    zeroTo(m.GammaEp, 1.4, factors, QStringLiteral("Teilsicherheitsbeiwert Erdwiderstand"));
    zeroTo(m.GammaGStb, 0.95, soil, QStringLiteral("Teilsicherheitsbeiwert G,stb"));
    zeroTo(m.GammaGDst, 1.05, soil, QStringLiteral("Teilsicherheitsbeiwert G,dst"));
    zeroTo(m.GammaQDst, 1.5f, soil, QStringLiteral("Teilsicherheitsbeiwert Q,dst"));
    zeroTo(m.SocketKind, std::int16_t(1), socket, QStringLiteral("Köcherart"));
    zeroTo(m.SocketStrutAngle, 45.0f, socket, QStringLiteral("Druckstrebenneigung im Köcher"));
    zeroTo(m.ColumnMomentFactor, 1.0f, socket, QStringLiteral("Momentenfaktor der Stütze"));
    zeroTo(m.ColumnRebarProvided12, 1.0, socket, QStringLiteral("vorhandene Stützenbewehrung Seiten 1 und 2"));
    zeroTo(m.ColumnRebarProvided34, 1.0f, socket, QStringLiteral("vorhandene Stützenbewehrung Seiten 3 und 4"));
    zeroTo(m.ColumnConcreteClass, std::int16_t(3), socket, QStringLiteral("Betonfestigkeitsklasse der Stütze"));
    zeroTo(m.ColumnBarAnchorage, std::int16_t(1), socket, QStringLiteral("Verankerung der Stützenbewehrung"));
    zeroTo(m.ColumnBondCondition, std::int16_t(1), socket, QStringLiteral("Verbundbedingung der Stützenbewehrung"));
    zeroTo(m.SocketDesignMethod, std::int16_t(2), socket, QStringLiteral("Bemessungsverfahren des Köchers"));
    zeroTo(m.SocketTopWidthX, m.ColumnWidthX + 10, socket, QStringLiteral("Köcherbreite oben in x"));
    zeroTo(m.SocketBottomWidthX, m.ColumnWidthX + 10, socket, QStringLiteral("Köcherbreite unten in x"));
    zeroTo(m.SocketTopWidthY, m.ColumnWidthY + 10, socket, QStringLiteral("Köcherbreite oben in y"));
    zeroTo(m.SocketBottomWidthY, float(m.ColumnWidthY + 10), socket, QStringLiteral("Köcherbreite unten in y"));
    zeroTo(m.SocketWallX, 20.0, socket, QStringLiteral("Köcherwand in x"));
    zeroTo(m.SocketWallY, 20.0f, socket, QStringLiteral("Köcherwand in y"));
    zeroTo(m.SocketHeight, 50.0, socket, QStringLiteral("Köcherhöhe"));
    zeroTo(m.SocketCoverDs, 5.0, socket, QStringLiteral("Betondeckung ds"));
    zeroTo(m.SocketCoverD1, 6.0, socket, QStringLiteral("Betondeckung d1"));
    zeroTo(m.SocketCoverD2, 6.0f, socket, QStringLiteral("Betondeckung d2"));
    for (int i = 1; i <= SocketRebarItems; ++i) {
        zeroTo(m.SocketRebarSizes[i], 3.0, rebar, QStringLiteral("Köcherbewehrung Pos. %1: Durchmesser").arg(i));
        zeroTo(m.SocketRebarCounts[i], 4.0, rebar, QStringLiteral("Köcherbewehrung Pos. %1: Anzahl").arg(i));
    }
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

ReadOutcome readDataFile(const QString& path, Model& m, QStringList* defaulted, QString* problem)
{
    return common::readReportingDataFile(path, ReadOutcome::Missing, readDataBytes, m, defaulted, problem);
}

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, QStringList* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    // Read into a new position, so a short file never keeps values of the
    // open one and a refused file changes nothing.
    Model m = target;
    m.setNewFileDefaults();
    m.CurrentFileName = target.CurrentFileName;
    m.RemarkLines.assign(201, QString());
    m.OverturningCheck = true;
    Fields f(bytes);

    // A field that does not convert or lies outside its list, lines after
    // the last record, or a file that ends before the fields every version
    // holds, refuses the file.
    if (!readRecords(f, m) || f.damaged()) {
        if (problem)
            *problem = f.problem();
        return ReadOutcome::Refused;
    }

    QStringList unread = f.unread();
    QStringList filled;
    replaceZeroValues(m, filled, unread);
    m.ActiveCollective = 1;
    m.DataSaved = 0;
    target = std::move(m);
    if (defaulted)
        *defaulted = unread + filled;
    return ReadOutcome::Loaded;
}

} // namespace padfooting
