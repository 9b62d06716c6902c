/*
 * Moves loads between the text fields of the load input, the load arrays of the model and the rows
 * of the load lists. Inserting or applying a load first checks the fields, then confirms that the
 * arrays have a slot, and only then writes; a refusal carries a message number and the index of
 * the field at fault. Loads of a load case occupy the numbers 1 to its count without gaps, so
 * deletion moves the later ones down. Row and edit texts are read back from the arrays by the same
 * type and direction table that storing uses.
 */
#include "programs/planeframe/app/input/load_tables.h"

#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/box_limits.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace planeframe {

namespace {

// Smallest projection of a bar that still counts as one; below it the bar is treated as exactly
// vertical or horizontal.
constexpr double NoProjection = 0.0001;

QString fmt0(double v) { return platform::formatNumber(v, "0"); }
QString fmt3(double v) { return platform::formatNumber(v, "####,##0.000"); }

// Infinity equals its own floor, so it has to be excluded separately; NaN fails both tests.
bool isWhole(double v) { return std::isfinite(v) && std::floor(v) == v; }

// The bar that field 0 names for a lookup (rounded half to even).
int barOf(double v)
{
    // Converting NaN or a number beyond the range of int is undefined in C++, so such input
    // becomes bar 0 before the cast.
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return 0;
    // A tie goes to the even neighbour: 2.5 gives bar 2 and 3.5 gives bar 4.
    return int(platform::roundHalfEven(v));
}

// On false, out keeps its previous value, so callers set it before the call and must test the
// result.
bool lookup(const Array<Cell, 1>& a, int i, double& out)
{
    if (!a.inRange(i))
        return false;
    out = a(i).num();
    return true;
}

// An index outside the array reads as 0, which lets the row texts be built even where one of the
// arrays is too small.
template <typename T>
double num(const Array<T, 2>& a, int lc, int n)
{
    if (!a.inRange(lc, n))
        return 0.0;
    if constexpr (std::is_same_v<T, Cell>)
        return a(lc, n).num();
    else
        return double(a(lc, n));
}

// The bounds are compared first, so an array that already has the wanted shape is not reallocated
// on each insertion.
template <typename T>
void resizeLoads(Array<T, 2>& a, int loads)
{
    if (a.lbound(1) != 1 || a.ubound(1) != LoadCaseSlots || a.lbound(2) != 1 || a.ubound(2) != loads)
        a.redimPreserve(Bounds{1, LoadCaseSlots}, Bounds{1, loads});
}

template <typename T>
void resizeCases(Array<T, 1>& a)
{
    if (a.lbound() != 1 || a.ubound() != LoadCaseSlots)
        a.redimPreserve(Bounds{1, LoadCaseSlots});
}

void resizeBarLoads(Model& m, int loads)
{
    forEachBarLoadArray(m, [loads](auto& a) { resizeLoads(a, loads); });
}

void resizeNodeLoads(Model& m, int loads)
{
    forEachNodeLoadArray(m, [loads](auto& a) { resizeLoads(a, loads); });
}

// Each of the fourteen arrays has its own bounds, so all are tested. The functions that store,
// copy and clear a load index without a check of their own and rely on this having returned true.
bool barLoadSlot(const Model& m, int lc, int n)
{
    return m.BarLoadBar.inRange(lc, n) && m.BarLoadType.inRange(lc, n) && m.BarLoadDirection.inRange(lc, n)
        && m.BarLoadQxStart.inRange(lc, n) && m.BarLoadQxEnd.inRange(lc, n) && m.BarLoadQzStart.inRange(lc, n)
        && m.BarLoadQzEnd.inRange(lc, n) && m.BarLoadQnStart.inRange(lc, n) && m.BarLoadQnEnd.inRange(lc, n)
        && m.BarLoadPx.inRange(lc, n) && m.BarLoadPz.inRange(lc, n) && m.BarLoadPEntered.inRange(lc, n)
        && m.BarLoadMoment.inRange(lc, n) && m.BarLoadX.inRange(lc, n);
}

bool nodeLoadSlot(const Model& m, int lc, int n)
{
    return m.NodeLoadNode.inRange(lc, n) && m.NodeLoadFx.inRange(lc, n) && m.NodeLoadFz.inRange(lc, n)
        && m.NodeLoadM.inRange(lc, n);
}

// Matters for type 4 only: an inserted load gets direction 3, an applied one direction 1.
enum class StoreKind { Insert, Apply };

// Writes the fields into bar load (lc, n) by the field table of its type and
// direction; every value array that the row does not name gets 0.
void storeBarLoad(Model& m, int lc, int n, const BarLoadFields& f, StoreKind kind)
{
    // Index 0 is the bar, 1 the type, 2 the direction, 3 the load or start value, 4 the end value
    // and 5 the distance.
    double v[BarLoadFieldCount];
    for (int i = 0; i < BarLoadFieldCount; ++i)
        v[i] = loadFieldValue(f[std::size_t(i)]);
    m.BarLoadBar(lc, n) = Cell(v[0]);
    m.BarLoadType(lc, n) = Cell(v[1]);
    // A direction that does not fit into Int16 is stored as 0, which matches no row for types 1
    // and 2.
    const auto dir = platform::toInt16(platform::roundHalfEven(v[2]));
    m.BarLoadDirection(lc, n) = dir ? Int16(*dir) : Int16(0);

    const double t = v[1];
    const int d = m.BarLoadDirection(lc, n);
    const bool known = (t == 1 && d >= 1 && d <= 3) || (t == 2 && d >= 1 && d <= 4) || t == 3 || t == 4;
    if (!known)
        return;
    // Clearing comes before the branches because an applied load may change its type: a former
    // line load that becomes a point load would otherwise keep its qx or qz values beside the new
    // one.
    for (Array<Cell, 2>* a : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd,
                              &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered, &m.BarLoadX})
        (*a)(lc, n) = Cell(0.0);
    m.BarLoadQnEnd(lc, n) = 0.0f;
    m.BarLoadMoment(lc, n) = 0.0f;

    if (t == 1 && d == 1) {
        m.BarLoadQxStart(lc, n) = Cell(v[3]);
        m.BarLoadQxEnd(lc, n) = Cell(v[4]);
    } else if (t == 1 && d == 2) {
        m.BarLoadQzStart(lc, n) = Cell(v[3]);
        m.BarLoadQzEnd(lc, n) = Cell(v[4]);
    } else if (t == 1 && d == 3) {
        m.BarLoadQnStart(lc, n) = Cell(v[3]);
        m.BarLoadQnEnd(lc, n) = float(v[4]);
    } else if (t == 2 && d == 1) {
        m.BarLoadPx(lc, n) = Cell(v[3]);
        m.BarLoadX(lc, n) = Cell(v[5]);
    } else if (t == 2 && d == 2) {
        m.BarLoadPz(lc, n) = Cell(v[3]);
        m.BarLoadX(lc, n) = Cell(v[5]);
    } else if (t == 2) {
        m.BarLoadPEntered(lc, n) = Cell(v[3]);
        m.BarLoadX(lc, n) = Cell(v[5]);
    } else if (t == 3) {
        m.BarLoadMoment(lc, n) = float(v[3]);
        m.BarLoadX(lc, n) = Cell(v[5]);
        // The direction field has no influence on type 3; an entered 2 is still stored as 1.
        m.BarLoadDirection(lc, n) = 1;
    } else {
        // Field 5 is not read for type 4, so the distance stays at the 0 written above.
        m.BarLoadPEntered(lc, n) = Cell(v[3]);
        m.BarLoadDirection(lc, n) = kind == StoreKind::Insert ? 3 : 1;
    }
    // Receives only the position of the load, not the fields, so type, direction and values must
    // all be in the arrays by now.
    DeriveBarLoadComponents(m, lc, n);
}

// Copies within one load case; both slots must exist. A new bar-load array has to be added here as
// well, or deleting a load would leave its values with the wrong neighbour.
void copyBarLoad(Model& m, int lc, int from, int to)
{
    m.BarLoadBar(lc, to) = m.BarLoadBar(lc, from);
    m.BarLoadType(lc, to) = m.BarLoadType(lc, from);
    m.BarLoadDirection(lc, to) = m.BarLoadDirection(lc, from);
    m.BarLoadQxStart(lc, to) = m.BarLoadQxStart(lc, from);
    m.BarLoadQxEnd(lc, to) = m.BarLoadQxEnd(lc, from);
    m.BarLoadQzStart(lc, to) = m.BarLoadQzStart(lc, from);
    m.BarLoadQzEnd(lc, to) = m.BarLoadQzEnd(lc, from);
    m.BarLoadQnStart(lc, to) = m.BarLoadQnStart(lc, from);
    m.BarLoadQnEnd(lc, to) = m.BarLoadQnEnd(lc, from);
    m.BarLoadPx(lc, to) = m.BarLoadPx(lc, from);
    m.BarLoadPz(lc, to) = m.BarLoadPz(lc, from);
    m.BarLoadPEntered(lc, to) = m.BarLoadPEntered(lc, from);
    m.BarLoadMoment(lc, to) = m.BarLoadMoment(lc, from);
    m.BarLoadX(lc, to) = m.BarLoadX(lc, from);
}

void clearBarLoad(Model& m, int lc, int n)
{
    for (Array<Cell, 2>* a : {&m.BarLoadBar, &m.BarLoadType, &m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart,
                              &m.BarLoadQzEnd, &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered,
                              &m.BarLoadX})
        (*a)(lc, n) = Cell(0.0);
    m.BarLoadQnEnd(lc, n) = 0.0f;
    m.BarLoadMoment(lc, n) = 0.0f;
    // An emptied slot has direction 1, not 0 like the other arrays.
    m.BarLoadDirection(lc, n) = 1;
}

void storeNodeLoad(Model& m, int lc, int n, const NodeLoadFields& f)
{
    m.NodeLoadNode(lc, n) = Cell(loadFieldValue(f[0]));
    m.NodeLoadFx(lc, n) = Cell(loadFieldValue(f[1]));
    m.NodeLoadFz(lc, n) = Cell(loadFieldValue(f[2]));
    m.NodeLoadM(lc, n) = Cell(loadFieldValue(f[3]));
}

// A load case outside the count array has no loads, so applying or deleting there finds no valid
// load number and changes nothing.
int barLoadCount(const Model& m, int lc) { return m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0; }
int nodeLoadCount(const Model& m, int lc) { return m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc).toInt() : 0; }

} // namespace

double fieldValue(const QString& text)
{
    // The fields carry a point; a comma can only come in by the clipboard and
    // is never a grouping mark here, so it is read as the separator too.
    return platform::val(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
}

// The checks and the storing both read the fields through this function, so the number tested is
// the number stored.
double loadFieldValue(const QString& text) { return platform::val(text); }

// Returns the first rule broken, as message number and field index; an empty refusal means that
// the fields are accepted. The type is tested before the direction because the permitted
// directions depend on it.
FieldRefusal CheckBarLoadFields(const Model& m, const BarLoadFields& f)
{
    double v[BarLoadFieldCount];
    for (int i = 0; i < BarLoadFieldCount; ++i)
        v[i] = loadFieldValue(f[std::size_t(i)]);
    const int bar = barOf(v[0]);

    // Bar numbers are whole: a fraction would be listed but never reach the equations.
    if (v[0] < 1 || v[0] > m.barCount() || !isWhole(v[0]))
        return {37, 0, {}};
    if (v[1] < 1 || v[1] > 4)
        return {38, 1, {}};
    if (v[1] != 2 && (v[2] < 1 || v[2] > 3))
        return {39, 2, {}};
    // Only type 2 has the fourth direction, parallel to the bar.
    if (v[1] == 2 && (v[2] < 1 || v[2] > 4))
        return {39, 2, {}};
    // Type 4 has a narrower range with its own message, so it is tested ahead of the general
    // limits: 1500 gives message 71 here whatever the general range is.
    if (v[1] == 4 && (v[3] < -1000 || v[3] > 1000))
        return {71, 3, {}};
    if (v[3] < kEnteredLoadBox.min || v[3] > kEnteredLoadBox.max)
        return {40, 3, {}};
    if (v[4] < kEnteredLoadBox.min || v[4] > kEnteredLoadBox.max)
        return {40, 4, {}};
    // A line load across the bar is calculated with its start value at both ends.
    if (v[1] == 1 && v[2] == 3 && v[3] != v[4])
        return {36, 4, {}};
    // Both ends of the bar are permitted: on a length of 5, a distance of 5 passes and 5.1 gives
    // message 41. The test applies to every type, including those that store no distance.
    double length = 0;
    if (!lookup(m.BarLength, bar, length) || v[5] < 0 || v[5] > length)
        return {41, 5, {}};
    // A horizontal load needs a vertical extent to act on. A level bar has dz = 0, so direction 1
    // gives message 35 while direction 2 passes this group. Types 3 and 4 are exempt because
    // storing replaces their direction anyway.
    if (v[2] == 1 && v[1] != 3 && v[1] != 4) {
        double dz = 0;
        if (!lookup(m.BarAbsDz, bar, dz) || dz < NoProjection)
            return {35, 2, {}};
    }
    if (v[2] == 2 && v[1] != 3 && v[1] != 4) {
        double dx = 0;
        if (!lookup(m.BarAbsDx, bar, dx) || dx < NoProjection)
            return {35, 2, {}};
    }
    return {};
}

// Returns just a message number, or 0 for none, and does not test the ranges of bar, type or
// direction first. The bar lookup comes before the exemption of types 3 and 4, so an unknown bar
// gives 35 for them too.
int DirectionWarning(const Model& m, const BarLoadFields& f)
{
    const double type = loadFieldValue(f[1]);
    const double dir = loadFieldValue(f[2]);
    const int bar = barOf(loadFieldValue(f[0]));
    double dx = 0, dz = 0;
    // A bar that cannot be looked up counts as one without projection.
    if (!lookup(m.BarAbsDx, bar, dx) || !lookup(m.BarAbsDz, bar, dz))
        return 35;
    if (dir == 1 && dz < NoProjection && type != 3 && type != 4)
        return 35;
    if (dir == 2 && dx < NoProjection && type != 3 && type != 4)
        return 35;
    // The full check refuses the same combination with message 39; here it has a message of its
    // own.
    if (type != 2 && dir == 4)
        return 67;
    return 0;
}

// Applies the equal-ends rule of the full check by itself: type 1, direction 3 with start 5 and
// end 4 gives 36, while equal values give 0.
int EndValueWarning(const BarLoadFields& f)
{
    const double start = loadFieldValue(f[3]), end = loadFieldValue(f[4]);
    if (loadFieldValue(f[1]) == 1 && loadFieldValue(f[2]) == 3 && end != start)
        return 36;
    return 0;
}

FieldRefusal CheckNodeLoadFields(const Model& m, const NodeLoadFields& f)
{
    const double node = loadFieldValue(f[0]);
    // Node numbers are whole: the equations compare them exactly.
    if (node < 1 || node > m.nodeCount() || !isWhole(node))
        return {43, 0, {}};
    // The three load components share one range, and the loop index doubles as the index of the
    // field that the refusal names.
    for (int i = 1; i <= 3; ++i) {
        const double v = loadFieldValue(f[std::size_t(i)]);
        if (v < kNodeLoadBox.min || v > kNodeLoadBox.max)
            return {40, i, {}};
    }
    return {};
}

void ResetLoadArraySizes(Model& m)
{
    resizeCases(m.BarLoadCount);
    resizeCases(m.NodeLoadCount);
    resizeCases(m.LoadCaseFactor);
    resizeCases(m.LoadCaseCategory);
    resizeCases(m.LoadCaseName);
    resizeBarLoads(m, LoadsPerCase);
    resizeNodeLoads(m, LoadsPerCase);
}

// newLoad is written only when a load was really added. An empty refusal also comes back when the
// load case or the slot does not exist, so a caller that needs to tell the cases apart must preset
// newLoad.
FieldRefusal InsertBarLoad(Model& m, int lc, const BarLoadFields& f, int& newLoad)
{
    const FieldRefusal r = CheckBarLoadFields(m, f);
    if (r.refused())
        return r;
    ComputeBarGeometry(m);
    if (!m.BarLoadCount.inRange(lc))
        return {};
    const int n = m.BarLoadCount(lc) + 1;
    // The -1 names no field, since the table is full and no entry is at fault. Writing the count
    // back also brings a larger count down to the limit.
    if (n > LoadsPerCase) {
        m.BarLoadCount(lc) = Int16(LoadsPerCase);
        return {32, -1, {}};
    }
    resizeBarLoads(m, LoadsPerCase);
    if (!barLoadSlot(m, lc, n))
        return {};
    // The count rises only after the slot test, so it cannot include a load that has no storage.
    m.BarLoadCount(lc) = Int16(n);
    storeBarLoad(m, lc, n, f, StoreKind::Insert);
    newLoad = n;
    return {};
}

// A load number k outside 1 to the count changes nothing and is not reported as a refusal.
FieldRefusal ApplyBarLoad(Model& m, int lc, int k, const BarLoadFields& f)
{
    const FieldRefusal r = CheckBarLoadFields(m, f);
    if (r.refused())
        return r;
    if (k >= 1 && k <= barLoadCount(m, lc) && barLoadSlot(m, lc, k))
        storeBarLoad(m, lc, k, f, StoreKind::Apply);
    return {};
}

void DeleteBarLoad(Model& m, int lc, int k)
{
    const int count = barLoadCount(m, lc);
    if (k < 1 || k > count || !barLoadSlot(m, lc, count))
        return;
    // The order must ascend, because each copy overwrites the slot that the previous step has
    // already moved. With four loads and k = 2, load 3 goes to 2 and 4 goes to 3; then slot 4 is
    // cleared and the count becomes 3.
    for (int i = k + 1; i <= count; ++i)
        copyBarLoad(m, lc, i, i - 1);
    clearBarLoad(m, lc, count);
    m.BarLoadCount(lc) = Int16(count - 1);
}

FieldRefusal InsertNodeLoad(Model& m, int lc, const NodeLoadFields& f, int& newLoad)
{
    const FieldRefusal r = CheckNodeLoadFields(m, f);
    if (r.refused())
        return r;
    if (!m.NodeLoadCount.inRange(lc))
        return {};
    const int n = m.NodeLoadCount(lc).toInt() + 1;
    // 200 is the table's limit; a count above it (from a file) is left alone.
    if (n > NodeLoadTableLimit)
        return {42, -1, {}};
    // The arrays keep room for 300 loads, the capacity that files and copies fill.
    resizeNodeLoads(m, std::max(LoadsPerCase, m.NodeLoadNode.ubound(2)));
    if (!nodeLoadSlot(m, lc, n))
        return {};
    // Unlike the bar-load count, this one is held in a Cell and has to be converted with toInt
    // wherever it is used as a number.
    m.NodeLoadCount(lc) = Cell(n);
    storeNodeLoad(m, lc, n, f);
    newLoad = n;
    return {};
}

FieldRefusal ApplyNodeLoad(Model& m, int lc, int k, const NodeLoadFields& f)
{
    const FieldRefusal r = CheckNodeLoadFields(m, f);
    if (r.refused())
        return r;
    if (k >= 1 && k <= nodeLoadCount(m, lc) && nodeLoadSlot(m, lc, k))
        storeNodeLoad(m, lc, k, f);
    return {};
}

// Closes the gap as for bar loads, but the slot behind the new last load keeps its old values.
// Readers must therefore stop at the count; the next insertion overwrites all four values.
void DeleteNodeLoad(Model& m, int lc, int k)
{
    const int count = nodeLoadCount(m, lc);
    if (k < 1 || k > count || !nodeLoadSlot(m, lc, count))
        return;
    for (int i = k + 1; i <= count; ++i) {
        m.NodeLoadNode(lc, i - 1) = m.NodeLoadNode(lc, i);
        m.NodeLoadFx(lc, i - 1) = m.NodeLoadFx(lc, i);
        m.NodeLoadFz(lc, i - 1) = m.NodeLoadFz(lc, i);
        m.NodeLoadM(lc, i - 1) = m.NodeLoadM(lc, i);
    }
    m.NodeLoadCount(lc) = Cell(count - 1);
}

// Any other direction gives an empty string, so its list column stays blank.
QString DirectionWord(int direction)
{
    switch (direction) {
    case 1: return QStringLiteral("horizontal");
    case 2: return QStringLiteral("vertikal");
    case 3: return QStringLiteral("rechtwinklig");
    case 4: return QStringLiteral("parallel");
    default: return QString();
    }
}

namespace {

// The occasions on which a row is written. They differ in whether the direction appears as word or
// number, in how a zero is written, and in which unused columns show stored values.
enum class RowKind { Refresh, Insert, Refill };

// Yields six texts in the order of the input fields: three common ones, then exactly three from
// one of the branches. A new branch must also add three, or the row no longer fits the columns.
QStringList rowTexts(const Model& m, int lc, int n, RowKind kind)
{
    const double t = num(m.BarLoadType, lc, n);
    const int d = m.BarLoadDirection.inRange(lc, n) ? m.BarLoadDirection(lc, n) : 0;
    QStringList out;
    out << fmt0(num(m.BarLoadBar, lc, n)) << fmt0(t)
        << (kind == RowKind::Refill ? fmt0(d) : DirectionWord(d));
    const double x = num(m.BarLoadX, lc, n);
    const double px = num(m.BarLoadPx, lc, n);
    const double pz = num(m.BarLoadPz, lc, n);
    const double pe = num(m.BarLoadPEntered, lc, n);
    const QString zero = kind == RowKind::Insert ? QStringLiteral("0") : fmt3(0.0);
    // Affects line loads only; point loads and type 3 show their stored distance in every kind of
    // row.
    const QString distance = kind == RowKind::Refill ? fmt3(0.0) : fmt3(x);
    if (t == 1 && d == 1)
        out << fmt3(num(m.BarLoadQxStart, lc, n)) << fmt3(num(m.BarLoadQxEnd, lc, n)) << distance;
    else if (t == 1 && d == 2)
        out << fmt3(num(m.BarLoadQzStart, lc, n)) << fmt3(num(m.BarLoadQzEnd, lc, n)) << distance;
    else if (t == 1 && d == 3)
        out << fmt3(num(m.BarLoadQnStart, lc, n)) << fmt3(num(m.BarLoadQnEnd, lc, n)) << distance;
    else if (t == 2 && d == 1)
        out << fmt3(px) << (kind == RowKind::Refill ? zero : fmt3(pz)) << fmt3(x);
    else if (t == 2 && d == 2)
        out << fmt3(pz) << (kind == RowKind::Refill ? zero : fmt3(px)) << fmt3(x);
    else if (t == 2 && (d == 3 || d == 4))
        out << fmt3(pe) << zero << fmt3(x);
    else if (t == 3)
        out << fmt3(num(m.BarLoadMoment, lc, n)) << (kind == RowKind::Refresh ? fmt3(pz) : zero) << fmt3(x);
    else if (t == 4)
        out << fmt3(pe) << (kind == RowKind::Refresh ? fmt3(pz) : zero) << (kind == RowKind::Refresh ? fmt3(x) : zero);
    else
        out << QString() << QString() << QString();
    return out;
}

} // namespace

QStringList BarLoadRowTexts(const Model& m, int lc, int n) { return rowTexts(m, lc, n, RowKind::Refresh); }
QStringList InsertedBarLoadRowTexts(const Model& m, int lc, int n) { return rowTexts(m, lc, n, RowKind::Insert); }
QStringList RefillBarLoadRowTexts(const Model& m, int lc, int n) { return rowTexts(m, lc, n, RowKind::Refill); }

QStringList NodeLoadRowTexts(const Model& m, int lc, int n)
{
    return {fmt0(num(m.NodeLoadNode, lc, n)), fmt3(num(m.NodeLoadFx, lc, n)), fmt3(num(m.NodeLoadFz, lc, n)),
            fmt3(num(m.NodeLoadM, lc, n))};
}

// The fields take a point as their decimal separator in every locale.
QString EditText(double value) { return platform::plainNumber(value).replace(QLatin1Char(','), QLatin1Char('.')); }
// Hands the value on as a float. Widened to double beforehand, 0.1f would be 0.10000000149 and
// could show those digits in the field.
QString EditText(float value) { return platform::plainNumber(value).replace(QLatin1Char(','), QLatin1Char('.')); }

// Fills fields 3 to 5 from the arrays that storeBarLoad writes for the same type and direction, so
// the two tables must be changed together. Without a slot, or with an unlisted combination, the
// default texts are returned.
BarLoadEditTexts EditTextsOfBarLoad(const Model& m, int lc, int p)
{
    BarLoadEditTexts e;
    if (!barLoadSlot(m, lc, p))
        return e;
    const double t = m.BarLoadType(lc, p).num();
    const int d = m.BarLoadDirection(lc, p);
    const QString blank = QStringLiteral(" ");
    auto cell = [&](const Array<Cell, 2>& a) { return EditText(a(lc, p).num()); };
    const QString x = cell(m.BarLoadX);
    if (t == 1 && d == 1)
        e.values = {cell(m.BarLoadQxStart), cell(m.BarLoadQxEnd), blank};
    else if (t == 1 && d == 2)
        e.values = {cell(m.BarLoadQzStart), cell(m.BarLoadQzEnd), blank};
    else if (t == 1 && d == 3)
        e.values = {cell(m.BarLoadQnStart), EditText(m.BarLoadQnEnd(lc, p)), blank};
    else if (t == 2 && d == 1)
        e.values = {cell(m.BarLoadPx), blank, x};
    else if (t == 2 && d == 2)
        e.values = {cell(m.BarLoadPz), blank, x};
    else if (t == 2 && (d == 3 || d == 4))
        e.values = {cell(m.BarLoadPEntered), blank, x};
    else if (t == 3) {
        e.values = {EditText(m.BarLoadMoment(lc, p)), blank, x};
        // Storing fixes the direction of this type, so an entry there would have no effect.
        e.disableDirection = true;
    } else if (t == 4) {
        e.values = {cell(m.BarLoadPEntered), blank, blank};
        e.disableDirection = true;
        // Type 4 is stored without a distance, so this field is locked along with the direction.
        e.disableDistance = true;
    }
    return e;
}

} // namespace planeframe
