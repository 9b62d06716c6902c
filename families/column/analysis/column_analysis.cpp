/*
 * Turns the loads entered on a one-field column into sets of loads, lines of internal forces along
 * the height, support reactions and factored combinations. Sets 1-4 hold actions 1-4 in y, sets
 * 5-8 the same actions in z, and sets 9 and 10 the impacts in y and z. BuildLoadSets comes first;
 * each set is then solved as a field (ComputeFixedEndForces, then ComputeFieldForceLines) or as a
 * cantilever (force lines and reactions). CollectSupportReactions must follow while the moment
 * lines are still stored by load direction, because BuildLoadCombinations swaps them in place.
 * SetFrameColumnDesignForces bypasses this chain and fills the combination results straight from
 * given design forces. The steps share their data through the arrays of ColumnAnalysis, which
 * InitAnalysisArrays has to dimension beforehand.
 */
#include "families/column/analysis/column_analysis.h"

#include <algorithm>
#include <cmath>

namespace columns {

using common::Bounds;

ColumnAnalysis::ColumnAnalysis()
{
    // Ten set slots leave room for the eight action sets and both impact sets, so hasImpactSets
    // holds for a newly constructed object.
    InitAnalysisArrays(*this, 10);
}

namespace {

// Point 0 is the foot and point kLinePoints the head, so a line has one value more than it has
// steps.
const Bounds kPoints{0, kLinePoints};
const Bounds kSets{1, kLoadSetSlots};
const Bounds kSupports{0, kSupportSlots};

// Gives every load list the same two ranges, so that one pair (load, set) addresses a load's
// field, type, position and values throughout.
void dimensionLoadLists(ColumnAnalysis& a)
{
    // At least one slot keeps the range from running backwards when loadSlots is zero or negative.
    const Bounds kLoads{1, std::max(1, a.loadSlots)};
    a.SetLoadCount.redim(kSets);
    a.SetLoadField.redim(kLoads, kSets);
    a.SetLoadType.redim(kLoads, kSets);
    a.SetLoadDistance.redim(kLoads, kSets);
    a.SetLoadLength.redim(kLoads, kSets);
    a.SetLoadLowerValue.redim(kLoads, kSets);
    a.SetLoadUpperValue.redim(kLoads, kSets);
    a.LoadSetCategory.redim(kSets);
    a.LoadSetOrder.redim(kSets);
}

// Appends a load; a set that is full takes no more (the steel column's tables
// cannot fill one past 21).
void append(ColumnAnalysis& a, int set, int type, double distance, double length, double lower, double upper)
{
    // Loads are numbered from 1, and SetLoadCount is both the count and the index of the last
    // load. The lists must therefore have been started afresh before the first append of a build.
    const int k = a.SetLoadCount(set) + 1;
    if (k > a.loadSlots)
        return;
    a.SetLoadCount(set) = std::int16_t(k);
    // The column is a single field, so each load belongs to field 1; the solvers skip loads whose
    // field number differs from the one they work on.
    a.SetLoadField(k, set) = 1;
    a.SetLoadType(k, set) = std::int16_t(type);
    a.SetLoadDistance(k, set) = distance;
    a.SetLoadLength(k, set) = length;
    a.SetLoadLowerValue(k, set) = lower;
    a.SetLoadUpperValue(k, set) = upper;
}

// Sets 9 and 10 need slots of their own in the arrays sized by setSlots. With fewer than ten,
// impact loads are left out of the sets, the reactions and the combinations.
bool hasImpactSets(const ColumnAnalysis& a)
{
    return a.setSlots >= 10;
}

// Fixed-end moments of a triangle rising from 0 at the start of the field
// to p at distance u.
double triangleMa(double u, double p, double l)
{
    // With u = l this gives -p*l*l/30, the same as the full trapezoid formula with q1 = 0, which
    // is a quick check after a change.
    return -(p * u * u / 3) * (1 - 1.5 * u / l + 0.6 * u * u / (l * l));
}
// The matching moment at the far end; with u = l it gives -p*l*l/20.
double triangleMb(double u, double p, double l)
{
    return -(p * u * u * u / (4 * l)) * (1 - 0.8 * u / l);
}

// Moments and shears at the foot end (a) and head end (b) of a field clamped at both ends. Shears
// carry the sign of the internal force, so rb is negative for a positive load: q = 10 on l = 4
// gives ra = 20 and rb = -20.
struct EndValues {
    double ma = 0, mb = 0, ra = 0, rb = 0;
};

// Gives the clamped-end values of one load, with a and c as its distance from the foot and its
// length. Unknown types and partial loads without length yield zeros, so they add nothing to the
// sums.
EndValues fixedEndValues(int type, double a, double c, double q1, double q2, double l)
{
    // alpha is the relative position of the load, taken at the middle of a partial load and at its
    // distance otherwise.
    const double alpha = (type == kSetPartialTrapezoidLoad ? a + c / 2 : a) / l, beta = 1 - alpha;
    EndValues e;
    switch (type) {
    case kSetPointLoad:
        e = {-q1 * l * alpha * beta * beta, -q1 * l * alpha * alpha * beta, beta * q1, -alpha * q1};
        break;
    case kSetUniformLoad:
        e = {-q1 * l * l / 12, -q1 * l * l / 12, q1 * l / 2, -q1 * l / 2};
        break;
    case kSetPointMoment:
        e = {(3 * alpha - 1) * beta * q1, -(3 * beta - 1) * alpha * q1, -q1 / l, -q1 / l};
        break;
    case kSetTrapezoidLoad:
        e = {-l * l * (3 * q1 + 2 * q2) / 60, -l * l * (2 * q1 + 3 * q2) / 60, l * q1 / 2 + l * (q2 - q1) / 6,
             -l * q1 / 2 - l * (q2 - q1) / 3};
        break;
    case kSetPartialTrapezoidLoad: {
        // The slope below divides by c, so a load without length has to leave here.
        if (c <= 0)
            break;
        // The partial trapezoid is split into a uniform part q0 over c plus a triangle from the
        // foot to its end, less the triangle up to its start. With a = 1, c = 2, q1 = 4, q2 = 8: g
        // = 2, q0 = 2, w = 6, which gives back 2 + 2 = 4 at the start and 2 + 6 = 8 at the end.
        const double end = a + c, g = (q2 - q1) / c, q0 = q1 - g * a, w = g * end;
        e.ma = triangleMa(end, w, l) - triangleMa(a, g * a, l)
               - q0 * c * (alpha * beta * beta * l + (1 - 3 * beta) * c * c / (12 * l));
        e.mb = triangleMb(end, w, l) - triangleMb(a, g * a, l)
               - q0 * c * (beta * alpha * alpha * l + (1 - 3 * alpha) * c * c / (12 * l));
        e.ra = (end * w / 6) * (3 - 2 * end / l) - (a * g * a / 6) * (3 - 2 * a / l) + beta * c * q0;
        e.rb = -end * end * w / (3 * l) + a * a * g * a / (3 * l) - alpha * c * q0;
        break;
    }
    default: break;
    }
    return e;
}

// The simply supported lines of one load at x (alpha, beta related to h).
struct LoadLines {
    double v = 0, m = 0;
};

// Evaluates one load on a field hinged at both ends; v0 is the load's own shear at the foot, which
// the caller gets by a first call at x = 0. A point load of 12 at a = 1 with l = h = 4 has v0 = 9,
// shear 9 up to the load and -3 beyond, and moment 9 at the load.
LoadLines ownLines(int type, double a, double c, double q1, double q2, double l, double h, double x, double v0)
{
    const double alpha = (type == kSetPartialTrapezoidLoad ? a + c / 2 : a) / h, beta = 1 - alpha;
    switch (type) {
    case kSetPointLoad:
        // A point exactly at the load takes the shear of the foot side, which is why distances and
        // points must compare equal when they are meant to coincide.
        if (x <= a)
            return {beta * q1, x * v0};
        return {-alpha * q1, x * v0 - (x - a) * q1};
    case kSetUniformLoad: return {(l / 2 - x) * q1, x * v0 - q1 * x * x / 2};
    case kSetPointMoment: return {-q1 / l, x <= a ? x * v0 : x * v0 + q1};
    case kSetTrapezoidLoad:
        return {l * (2 * q1 + q2) / 6 - q1 * x - (q2 - q1) * x * x / (2 * l),
                x * v0 - q1 * x * x / 2 - (q2 - q1) * x * x * x / (6 * l)};
    case kSetPartialTrapezoidLoad: {
        if (c <= 0)
            return {};
        // On the foot side the shear is the constant support force: the uniform part q1 acts at
        // the middle of the load, the triangle q2 - q1 at two thirds of its length.
        if (x <= a)
            return {beta * c * q1 + (c * (q2 - q1) / 2) * (l - a - 2 * c / 3) / l, x * v0};
        const double u = x - a;
        if (x <= a + c)
            return {v0 - q1 * u - (q2 - q1) * u * u / (2 * c),
                    x * v0 - q1 * u * u / 2 - (q2 - q1) * u * u * u / (6 * c)};
        // Beyond the load just the head support force is left, so the moment is taken from the
        // head end and comes out as zero at x = l.
        const double v = -alpha * c * q1 - (c * (q2 - q1) / 2) * (a + 2 * c / 3) / l;
        return {v, -(l - x) * v};
    }
    default: return {};
    }
}

// Foot clamping moment of a set for the reactions. A free cantilever takes the signed sum left by
// ComputeCantileverReactions; a clamped foot with a held head takes the magnitude of the moment
// line at the foot; other systems have none. The line must still be in its order by load
// direction, before BuildLoadCombinations.
double clampingMoment(const ColumnAnalysis& a, const ColumnInput& in, int set)
{
    if (in.SystemKind == 2 && !in.HeldAtHeadOnly)
        return a.CantileverFootMoments.inRange(set) ? a.CantileverFootMoments(set) : 0.0;
    if (in.SystemKind == 4 || in.SystemKind == 2)
        return std::fabs(a.ForceLineM(0, 1, set));
    return 0;
}

// One row of factors: g, w, s and q belong to actions 1, 2, 3 and 4. The impact set has no factor
// of its own and enters with 1.00.
struct Combination {
    const char* name;
    double g, w, s, q;
    int impactSet; // 0 none, 9 Fy, 10 Fz
};

// The position in this table is the combination number, and the code that fills the reactions
// relies on these ten standing first. Moments of 10 from action 1 and 4 from action 2 give 1.35 *
// 10 + 1.50 * 4 = 19.5 in the fourth row.
const Combination kRegular[10] = {
    {"1,00*G", 1.00, 0, 0, 0, 0},
    {"1,35*G", 1.35, 0, 0, 0, 0},
    {"1,00*G + 1,50*W", 1.00, 1.50, 0, 0, 0},
    {"1,35*G + 1,50*W", 1.35, 1.50, 0, 0, 0},
    {"1,00*G + 1,50*S", 1.00, 0, 1.50, 0, 0},
    {"1,35*G + 1,50*S", 1.35, 0, 1.50, 0, 0},
    {"1,00*G + 1,50*Q", 1.00, 0, 0, 1.50, 0},
    {"1,35*G + 1,50*Q", 1.35, 0, 0, 1.50, 0},
    {"1,00*G + 1,35*W + 1,35*S + 1,35*Q", 1.00, 1.35, 1.35, 1.35, 0},
    {"1,35*G + 1,35*W + 1,35*S + 1,35*Q", 1.35, 1.35, 1.35, 1.35, 0},
};
// When used, these take numbers 11 and 12, directly behind the regular rows; BuildLoadCombinations
// counts on that when it limits the reactions to 12.
const Combination kSnow[2] = {
    {"1,00*G + 2,30*S (außergew. LFK)", 1.00, 0, 2.30, 0, 0},
    {"1,00*G + 2,30*S + 0,90*Q (außergew. LFK)", 1.00, 0, 2.30, 0.90, 0},
};
const Combination kImpactY[2] = {
    {"1,00*G + 1,00*Fy,Anprall (außergew. LFK)", 1.00, 0, 0, 0, 9},
    {"1,00*G + 1,00*Fy,Anprall + 0,90*(W+S+Q) (außergew. LFK)", 1.00, 0.90, 0.90, 0.90, 9},
};
const Combination kImpactZ[2] = {
    {"1,00*G + 1,00*Fz,Anprall (außergew. LFK)", 1.00, 0, 0, 0, 10},
    {"1,00*G + 1,00*Fz,Anprall + 0,90*(W+S+Q) (außergew. LFK)", 1.00, 0.90, 0.90, 0.90, 10},
};

} // namespace

// setSlots sizes the head and foot moment arrays and decides whether impact sets exist; the other
// arrays keep fixed ranges. It must be at least 8, since BuildLoadSets writes head moments for
// sets 1 to 8.
void InitAnalysisArrays(ColumnAnalysis& a, int setSlots)
{
    a.setSlots = setSlots;
    // This resets the load capacity too, so a call to DimensionLoadSets has to come after this one
    // to have an effect.
    a.loadSlots = kMaxLoadsPerSet;
    a.FieldStiffness.redim(Bounds{1, 20});
    a.SupportMoments.redim(kSupports, kSets);
    a.ShearLeftOfSupport.redim(kSupports, kSets);
    a.ShearRightOfSupport.redim(kSupports, kSets);
    a.SupportForces.redim(Bounds{1, 20}, Bounds{1, 10});
    a.ForceLineM.redim(kPoints, kSupports, kSets);
    a.ForceLineV.redim(kPoints, kSupports, kSets);
    a.ForceLineN.redim(kPoints, kSupports, kSets);
    a.PointX.redim(kPoints, Bounds{0, 20});
    a.SetHeadMoment.redim(Bounds{1, setSlots});
    a.CantileverFootMoments.redim(Bounds{1, setSlots});
    dimensionLoadLists(a);
    a.FieldTable.redim(Bounds{1, 1}, Bounds{1, 2});
    a.LoadSetCount = 0;
    a.FootClamped = 0;
}

// Changes how many loads a set can take. It re-dimensions the load lists themselves, so it belongs
// before BuildLoadSets, which keeps the capacity chosen here.
void DimensionLoadSets(ColumnAnalysis& a, int loadsPerSet)
{
    a.loadSlots = std::max(1, loadsPerSet);
    dimensionLoadLists(a);
}

// Tells whether a set is measured and solved from the free head. BuildLoadSets turns the load
// distances around by this answer, so the solver chosen for a set must follow the same answer.
// With HeldAtHeadOnly and HeadRestraint 2, set 3 is solved as a field and set 7 as a cantilever.
bool solvedAsCantilever(const ColumnInput& in, int set)
{
    if (in.SystemKind != 2)
        return false;
    if (!in.HeldAtHeadOnly)
        return true;
    // Held in y: the loads in y (1-4, 9) are a field; held in z the others.
    const bool ySet = set <= 4 || set == 9;
    if (in.HeadRestraint == 2)
        return !ySet;
    if (in.HeadRestraint == 3)
        return ySet;
    return true;
}

// Sorts the entered loads into the sets and prepares the normal forces. Bar loads count y and z as
// directions 1 and 2, whereas node loads use 1 for the axis, 2 for y and 3 for z.
void BuildLoadSets(ColumnAnalysis& a, const ColumnInput& in)
{
    const double h = in.ColumnHeight;
    // Starts the load lists anew, since append continues from the count it finds.
    dimensionLoadLists(a);
    a.FieldCount = 1;
    a.FieldTable(1, 1) = float(h);
    // Relative stiffness of the single field. It cancels out of the support moments as long as
    // there is just one field.
    a.FieldTable(1, 2) = 1;

    // One impact load is enough to raise the count to ten; the set of the other direction then
    // simply holds no load.
    const bool impacts = hasImpactSets(a) && (in.ImpactLoadY != 0 || in.ImpactLoadZ != 0);
    a.LoadSetCount = impacts ? 10 : 8;
    for (int i = 1; i <= 10; ++i) {
        a.LoadSetOrder(i) = std::int16_t(i);
        a.LoadSetCategory(i) = std::int16_t(i == 1 || i == 5 ? 1 : 2);
    }
    // The area is divided by 10000 to go from square centimetres to square metres. This total is
    // stored whether or not the self weight is included in the normal forces.
    a.ColumnSelfWeight = float(kSteelUnitWeight * (in.SectionArea / 10000) * h);

    // Normal forces: head loads constant, the self weight growing to the foot.
    for (int k = 0; k <= kLinePoints; ++k)
        for (int s = 1; s <= kLoadSetSlots; ++s)
            a.ForceLineN(k, 1, s) = 0;
    // Index 0 stays unused so that the index is the action number.
    std::vector<double> n[5];
    for (int s = 1; s <= 4; ++s)
        n[s].assign(kLinePoints + 1, 0.0);
    for (int s = 1; s <= 4; ++s)
        for (const NodeLoadRow& r : in.nodeLoads)
            if (r.kind == 1 && r.direction == 1 && r.action == s)
                for (double& v : n[s])
                    v += r.value;
    // Self weight belongs to action 1. The index runs from the head down: i = 0 adds nothing at
    // the head, and i = kLinePoints adds the whole weight at point 0, the foot.
    if (in.IncludeSelfWeight)
        for (int i = 0; i <= kLinePoints; ++i)
            n[1][std::size_t(kLinePoints - i)] += kSteelUnitWeight * i * (h * in.SectionArea / 10000) / kLinePoints;
    for (int k = 0; k <= kLinePoints; ++k)
        for (int s = 1; s <= 4; ++s) {
            // Compression is stored as negative, and the z set gets the same line as the y set of
            // its action. The combinations read sets 1 to 4 alone, so the normal force is not
            // counted twice.
            a.ForceLineN(k, 1, s) = float(-n[s][std::size_t(k)]);
            a.ForceLineN(k, 1, s + 4) = a.ForceLineN(k, 1, s);
        }

    // Head moments of eccentric head loads and of head moments.
    for (int s = 1; s <= a.setSlots; ++s)
        a.SetHeadMoment(s) = 0;
    for (int s = 1; s <= 4; ++s)
        for (const NodeLoadRow& r : in.nodeLoads) {
            if (r.action != s)
                continue;
            if (r.kind == 1 && r.direction == 1) {
                // Eccentricities are divided by 100 to go from centimetres to metres. An axial
                // load of 50 with ey = 4 gives a head moment of 50 * 4 / 100 = 2 in the y set.
                a.SetHeadMoment(s) += r.value * r.ey / 100;
                a.SetHeadMoment(s + 4) += r.value * r.ez / 100;
            } else if (r.kind == 2 && r.direction == 2) {
                a.SetHeadMoment(s) += r.value;
            } else if (r.kind == 2 && r.direction == 3) {
                a.SetHeadMoment(s + 4) += r.value;
            }
        }

    for (int s = 1; s <= 8; ++s) {
        const int action = s <= 4 ? s : s - 4, direction = s <= 4 ? 1 : 2;
        // The head moment goes in as a load even when it is zero, so each of sets 1 to 8 has at
        // least one load and one slot fewer for the entered ones.
        append(a, s, kSetPointMoment, h, 0, a.SetHeadMoment(s), 0);
        for (const BarLoadRow& r : in.barLoads) {
            if (r.direction != direction || r.action != action)
                continue;
            switch (r.kind) {
            case 1: append(a, s, kSetPointLoad, r.distance, 0, r.lower, 0); break;
            case 2: append(a, s, kSetUniformLoad, 0, h, r.lower, r.lower); break;
            case 3: append(a, s, kSetTrapezoidLoad, 0, h, r.lower, r.upper); break;
            case 4: append(a, s, kSetPartialTrapezoidLoad, r.distance, r.length, r.lower, r.upper); break;
            case 5: append(a, s, kSetPointMoment, r.distance, 0, r.lower, 0); break;
            default: break;
            }
        }
    }
    // The impact heights enter in single precision, as the table loads do, so
    // that a line point at the impact's height compares equal with it.
    if (hasImpactSets(a)) {
        if (in.ImpactLoadY != 0)
            append(a, 9, kSetPointLoad, float(in.ImpactHeightY), 0, in.ImpactLoadY, 0);
        if (in.ImpactLoadZ != 0)
            append(a, 10, kSetPointLoad, float(in.ImpactHeightZ), 0, in.ImpactLoadZ, 0);
    }
    // The action becomes the set index directly here, so values outside 1 to 4 must be sorted out
    // first. The bar loads above need no such test because they are matched against the set.
    for (const NodeLoadRow& r : in.nodeLoads) {
        if (r.kind != 1 || r.action < 1 || r.action > 4)
            continue;
        if (r.direction == 2)
            append(a, r.action, kSetPointLoad, h, 0, r.value, 0);
        else if (r.direction == 3)
            append(a, r.action + 4, kSetPointLoad, h, 0, r.value, 0);
    }

    // The cantilever method measures from the free head; the held direction
    // of a cantilever held at its head stays measured from the foot. The
    // distances from the head are held in single precision, as the line
    // points are, so that a point at a load compares equal with it.
    if (in.SystemKind != 2)
        return;
    // A partial load is turned end for end: its new start is its former upper end. With h = 5,
    // distance 1 and length 2 it begins 5 - 1 - 2 = 2 below the head. The lower and upper values
    // are not exchanged, so the cantilever formulas read q2 as the value nearer the head.
    for (int s = 1; s <= 8; ++s)
        if (solvedAsCantilever(in, s))
            for (int j = 1; j <= a.SetLoadCount(s); ++j)
                a.SetLoadDistance(j, s) = float(h - a.SetLoadDistance(j, s) - a.SetLoadLength(j, s));
    // An impact is the sole load of its set, hence load number 1. Its distance is worked out again
    // from the entered height instead of from the stored single.
    if (hasImpactSets(a)) {
        if (in.ImpactLoadY != 0 && solvedAsCantilever(in, 9))
            a.SetLoadDistance(1, 9) = float(h - in.ImpactHeightY);
        if (in.ImpactLoadZ != 0 && solvedAsCantilever(in, 10))
            a.SetLoadDistance(1, 10) = float(h - in.ImpactHeightZ);
    }
}

// Finds support moments and shears of a set by carrying moment and rotation from foot to head. The
// loads must be measured from the foot. ComputeFieldForceLines needs these results for the same
// set.
void ComputeFixedEndForces(ColumnAnalysis& a, const ColumnInput& in, int set)
{
    // A held cantilever counts as clamped at the foot, like system 4; otherwise the foot is a
    // hinge and its rotation is the unknown.
    a.FootClamped = (in.SystemKind == 4 || (in.SystemKind == 2 && in.HeldAtHeadOnly)) ? 1 : 0;
    const int fields = std::clamp(a.FieldCount, 1, 20);
    std::vector<double> termA(std::size_t(fields) + 1), termB(termA), ra(termA), rb(termA), k(termA), len(termA);
    for (int i = 1; i <= fields; ++i) {
        len[i] = a.FieldTable.inRange(i, 1) ? a.FieldTable(i, 1) : 0.0;
        const double r = a.FieldTable.inRange(i, 2) ? a.FieldTable(i, 2) : 0.0;
        // A field without length or stiffness ends the calculation, and the support values of this
        // set stay as they were.
        if (len[i] <= 0 || r <= 0)
            return;
        k[i] = 2 * r / len[i];
        a.FieldStiffness(i) = k[i];
        for (int j = 1; j <= a.SetLoadCount(set); ++j) {
            if (a.SetLoadField(j, set) != i)
                continue;
            const EndValues e = fixedEndValues(a.SetLoadType(j, set), a.SetLoadDistance(j, set),
                                               a.SetLoadLength(j, set), a.SetLoadLowerValue(j, set),
                                               a.SetLoadUpperValue(j, set), len[i]);
            // Loads enter the transfer from foot to head through these two terms: termA feeds the
            // moment at the next support, termB the rotation there.
            termA[i] += 2 * e.ma + e.mb;
            termB[i] += -e.ma / k[i];
            ra[i] += e.ra;
            rb[i] += e.rb;
        }
    }
    // Carries the state from the foot to the head; the open foot value is t.
    auto carry = [&](double t, bool loads, std::vector<double>* moments) {
        // Of the two foot values one is known to be zero: the rotation when clamped, the moment
        // when hinged. The other is t.
        double m = a.FootClamped ? t : 0.0, phi = a.FootClamped ? 0.0 : t;
        if (moments)
            (*moments)[1] = m;
        for (int i = 1; i <= fields; ++i) {
            const double mNext = (loads ? termA[i] : 0.0) - 2 * m + 3 * k[i] * phi;
            const double phiNext = (loads ? termB[i] : 0.0) + m / k[i] - 2 * phi;
            m = mNext;
            phi = phiNext;
            if (moments)
                (*moments)[std::size_t(i) + 1] = m;
        }
        return m;
    };
    // The head moment is linear in t, so two trial runs with t = 1 settle the value that makes it
    // zero. For a clamped foot with q = 10 on l = 4, termA is -40, free is -2 and loaded is -42,
    // so t = 1 - 21 = -20, which is -q*l*l/8.
    const double free = carry(1, false, nullptr), loaded = carry(1, true, nullptr);
    const double t = free != 0 ? 1 - loaded / free : 0.0;
    std::vector<double> moments(std::size_t(fields) + 2);
    carry(t, true, &moments);
    for (int i = 1; i <= fields + 1; ++i)
        a.SupportMoments(i, set) = moments[std::size_t(i)];
    for (int i = 1; i <= fields; ++i) {
        // The slope of the moment between the supports corrects the clamped-end shears. In the
        // same example d = 20 / 4 = 5, giving 25 at the foot and -15 at the head.
        const double d = (moments[std::size_t(i) + 1] - moments[std::size_t(i)]) / len[i];
        a.ShearRightOfSupport(i, set) = ra[i] + d;
        a.ShearLeftOfSupport(i + 1, set) = rb[i] + d;
    }
    // A support force is the jump in shear at the support, 25 and 15 in that example. The shear
    // left of the first support and right of the last is not written in this function, so whatever
    // stands there enters the result.
    if (set >= 1 && set <= 10)
        for (int j = 1; j <= fields + 1; ++j)
            a.SupportForces(j, set) = a.ShearRightOfSupport(j, set) - a.ShearLeftOfSupport(j, set);
}

// Adds the hinged-beam lines of each load to the straight line between the support moments.
// ComputeFixedEndForces must have run for this set, or the ends belong to another state.
void ComputeFieldForceLines(ColumnAnalysis& a, const ColumnInput& in, int field, int points, int set)
{
    // The line arrays end at kLinePoints; with a count outside the range nothing is touched.
    if (points < 1 || points > kLinePoints)
        return;
    a.PointCount = points;
    const double l = a.FieldTable(field, 1), h = in.ColumnHeight;
    if (l <= 0 || h <= 0)
        return;
    const double mf = a.SupportMoments(field, set), mh = a.SupportMoments(field + 1, set);
    std::vector<double> v(std::size_t(points) + 1), m(v);
    // Every line takes x as the point list holds it, so a point that lies at
    // a load's distance (both held as floats) falls on the foot side of it.
    for (int i = 0; i <= points; ++i) {
        a.PointX(i, field) = float(double(i) * l / points);
        const double x = a.PointX(i, field);
        v[std::size_t(i)] = (mh - mf) / l;
        m[std::size_t(i)] = mf + x * (mh - mf) / l;
    }
    for (int j = 1; j <= a.SetLoadCount(set); ++j) {
        if (a.SetLoadField(j, set) != field)
            continue;
        const int type = a.SetLoadType(j, set);
        const double ad = a.SetLoadDistance(j, set), c = a.SetLoadLength(j, set);
        const double q1 = a.SetLoadLowerValue(j, set), q2 = a.SetLoadUpperValue(j, set);
        const double v0 = ownLines(type, ad, c, q1, q2, l, h, 0, 0).v;
        for (int i = 0; i <= points; ++i) {
            const double x = a.PointX(i, field);
            LoadLines k = ownLines(type, ad, c, q1, q2, l, h, x, v0);
            // A moment applied at the head shows its value just before the jump, whichever side
            // the rounded point falls on. With q1 = 12 and l = 4, v0 is -3 and the head point gets
            // -12.
            if (type == kSetPointMoment && i == points && ad == l)
                k.m = l * v0;
            v[std::size_t(i)] += k.v;
            m[std::size_t(i)] += k.m;
        }
    }
    // The end shears come from the support calculation, because the load lines can miss a load
    // right at a support. A point load at the head has alpha = 1 and its own line gives 0 there,
    // while rb holds the full -q1.
    v[0] = a.ShearRightOfSupport(field, set);
    v[std::size_t(points)] = a.ShearLeftOfSupport(field + 1, set);
    for (int i = 0; i <= points; ++i) {
        a.ForceLineV(i, field, set) = float(v[std::size_t(i)]);
        a.ForceLineM(i, field, set) = float(m[std::size_t(i)]);
    }
}

// Sums the loads from the free head down to the foot, with x and the load distances measured from
// the head. The set must have been turned around by BuildLoadSets.
void ComputeCantileverForceLines(ColumnAnalysis& a, const ColumnInput& in, int field, int set)
{
    const double h = in.ColumnHeight;
    a.PointCount = kLinePoints;
    std::vector<double> m(kLinePoints + 1, 0.0), v(m);
    for (int i = 0; i <= kLinePoints; ++i)
        a.PointX(i, field) = float(double(i) * h / kLinePoints);
    for (int j = 1; j <= a.SetLoadCount(set); ++j) {
        if (a.SetLoadField(j, set) != field)
            continue;
        const int type = a.SetLoadType(j, set);
        const double ad = a.SetLoadDistance(j, set), c = a.SetLoadLength(j, set);
        const double q1 = a.SetLoadLowerValue(j, set), q2 = a.SetLoadUpperValue(j, set);
        for (int i = 0; i <= kLinePoints; ++i) {
            const double x = a.PointX(i, field);
            double& mi = m[std::size_t(i)];
            double& vi = v[std::size_t(i)];
            switch (type) {
            case kSetPointLoad:
                // A point at the load itself does not count it yet; the shear jump appears at the
                // next point towards the foot.
                if (x > ad) {
                    mi -= (x - ad) * q1;
                    vi += q1;
                }
                break;
            case kSetUniformLoad:
                mi -= q1 * x * x / 2;
                vi += q1 * x;
                break;
            case kSetPointMoment:
                if (x > ad)
                    mi -= q1;
                break;
            case kSetTrapezoidLoad: {
                // x starts at the head, so the load runs from q2 there to q1 at the foot. With h =
                // 4, q1 = 6, q2 = 2 and x = 2, qx is 4 and the shear 2 * (2 + 4) / 2 = 6.
                const double qx = q2 + (q1 - q2) * x / h;
                mi -= q2 * x * x / 2 + (qx - q2) * x * x / 6;
                vi += x * (q2 + qx) / 2;
                break;
            }
            case kSetPartialTrapezoidLoad: {
                if (x <= ad || c <= 0)
                    break;
                const double u = x - ad;
                if (x <= ad + c) {
                    const double qx = q2 + (q1 - q2) * u / c;
                    mi -= q2 * u * u / 2 + (qx - q2) * u * u / 6;
                    vi += u * (q2 + qx) / 2;
                } else {
                    // Below the load its resultants act at fixed points: the uniform part q2 at
                    // half its length, the triangle q1 - q2 at two thirds, both counted from its
                    // upper end.
                    mi -= (u - c / 2) * c * q2 + (u - 2 * c / 3) * c * (q1 - q2) / 2;
                    vi += c * (q1 + q2) / 2;
                }
                break;
            }
            default: break;
            }
        }
    }
    // The sums were built from the head, while the stored lines run from the foot, so the index is
    // reversed.
    for (int i = 0; i <= kLinePoints; ++i) {
        a.ForceLineM(i, field, set) = float(m[std::size_t(kLinePoints - i)]);
        a.ForceLineV(i, field, set) = float(v[std::size_t(kLinePoints - i)]);
    }
    a.ForceLineM(kLinePoints, field, set) = 0;
    // A moment acting at the very head counts for x > 0 only, so the head point would show none.
    // It takes the value of the point next to it, which also contains the other loads over that
    // one step.
    if (a.SetHeadMoment.inRange(set) && a.SetHeadMoment(set) != 0)
        a.ForceLineM(kLinePoints, field, set) = a.ForceLineM(kLinePoints - 1, field, set);
}

// Foot force and moment of a cantilever set straight from the loads. The moment is positive where
// the cantilever's moment line is negative. Distances are from the head, so h - ad is the lever
// arm to the foot.
void ComputeCantileverReactions(ColumnAnalysis& a, const ColumnInput& in, int set)
{
    // An empty set returns before anything is written, so its earlier reaction values stay.
    if (a.SetLoadCount(set) == 0)
        return;
    const double h = in.ColumnHeight;
    float r = 0, m = 0;
    for (int j = 1; j <= a.SetLoadCount(set); ++j) {
        if (a.SetLoadField(j, set) != 1)
            continue;
        const double ad = a.SetLoadDistance(j, set), c = a.SetLoadLength(j, set);
        const double q1 = a.SetLoadLowerValue(j, set), q2 = a.SetLoadUpperValue(j, set);
        switch (a.SetLoadType(j, set)) {
        case kSetPointLoad:
            m += float((h - ad) * q1);
            r += float(q1);
            break;
        case kSetUniformLoad:
            m += float(h * h * q1 / 2);
            r += float(h * q1);
            break;
        case kSetPointMoment: m += float(q1); break;
        case kSetTrapezoidLoad:
            // The full rectangle q1 less the missing triangle, whose centre lies two thirds of the
            // height above the foot. With h = 3, q1 = 4 and q2 = 1 the moment is 18 - 9 = 9 and
            // the force 12 - 4.5 = 7.5.
            m += float(h * h * q1 / 2 - h * h * (q1 - q2) / 3);
            r += float(h * q1 - h * (q1 - q2) / 2);
            break;
        case kSetPartialTrapezoidLoad:
            m += float((h - ad - c / 2) * c * q2 + (h - ad - 2 * c / 3) * c * (q1 - q2) / 2);
            r += float(c * q1 - c * (q1 - q2) / 2);
            break;
        default: break;
        }
    }
    const int slot = a.LoadSetOrder(set);
    if (slot >= 1 && slot <= 10)
        a.SupportForces(1, slot) = r;
    if (a.CantileverFootMoments.inRange(slot))
        a.CantileverFootMoments(slot) = m;
}

// Gathers the reactions by end (1 foot, 2 head), kind (1 normal force, 2 transverse force, 3
// clamping moment), direction and action. The sets must be solved, and BuildLoadCombinations must
// not yet have swapped their moment lines.
void CollectSupportReactions(ColumnAnalysis& a, const ColumnInput& in)
{
    a.SupportReactions.redim(Bounds{1, 2}, Bounds{1, 3}, Bounds{1, 2}, Bounds{1, 10});
    common::Array<double, 4>& r = a.SupportReactions;
    const bool impacts = hasImpactSets(a);
    for (int act = 1; act <= 4; ++act) {
        // The sign is turned so that compression in the column becomes a positive support force.
        r(1, 1, 1, act) = -a.ForceLineN(0, 1, act);
        r(1, 1, 2, act) = -a.ForceLineN(0, 1, act);
        for (int end = 1; end <= 2; ++end) {
            r(end, 2, 1, act) = a.SupportForces(end, act);
            r(end, 2, 2, act) = a.SupportForces(end, act + 4);
        }
        // Moments cross over: loads in z turn the column about y and loads in y about z. The
        // clamping of set act + 4 therefore goes to direction 1.
        r(1, 3, 1, act) = clampingMoment(a, in, act + 4);
        r(1, 3, 2, act) = clampingMoment(a, in, act);
    }
    if (!impacts)
        return;
    for (int end = 1; end <= 2; ++end) {
        // Impacts take action numbers 5 and 6 here, and each fills just its own direction.
        r(end, 2, 1, 5) = a.SupportForces(end, 9);
        r(end, 2, 2, 6) = a.SupportForces(end, 10);
    }
    r(1, 3, 1, 6) = clampingMoment(a, in, 10);
    r(1, 3, 2, 5) = clampingMoment(a, in, 9);
}

// Superposes the set lines with the factors and picks the design values. It changes the set moment
// lines, so a second call needs freshly solved sets; otherwise the swap is undone and the axes are
// exchanged.
void BuildLoadCombinations(ColumnAnalysis& a, const ColumnInput& in)
{
    const Bounds combos{1, kCombinationSlots};
    a.CombinationNames.assign(kCombinationSlots + 1, std::string());
    a.CombinationMomentLines.redim(kPoints, combos, Bounds{1, 2});
    a.CombinationShearLines.redim(kPoints, combos, Bounds{1, 2});
    a.CombinationNormalLine.redim(kPoints, combos);
    a.CombinationDesignValues.redim(Bounds{1, kDesignValueRows}, Bounds{1, 5});
    a.CombinationReactions.redim(Bounds{1, 2}, Bounds{1, 3}, combos, Bounds{1, 2});

    // The list can grow to 10 + 2 + 2 + 2 = 16 entries, and the combination arrays must have room
    // for that many. Which combination stands at number 11 depends on the options chosen.
    std::vector<Combination> list(std::begin(kRegular), std::end(kRegular));
    if (in.AccidentalSnow)
        list.insert(list.end(), std::begin(kSnow), std::end(kSnow));
    const bool impacts = hasImpactSets(a);
    if (impacts && in.ImpactLoadY != 0)
        list.insert(list.end(), std::begin(kImpactY), std::end(kImpactY));
    if (impacts && in.ImpactLoadZ != 0)
        list.insert(list.end(), std::begin(kImpactZ), std::end(kImpactZ));
    a.CombinationCount = int(list.size());
    for (int c = 1; c <= a.CombinationCount; ++c)
        a.CombinationNames[std::size_t(c)] = list[std::size_t(c) - 1].name;

    // From here on sets 1-4 hold the moments about y, 5-8 those about z.
    for (int p = 0; p <= kLinePoints; ++p)
        for (int s = 1; s <= 4; ++s)
            std::swap(a.ForceLineM(p, 1, s), a.ForceLineM(p, 1, s + 4));

    for (int c = 1; c <= a.CombinationCount; ++c) {
        const Combination& k = list[std::size_t(c) - 1];
        // The leading zero lets the action number index the factors directly.
        const double f[5] = {0, k.g, k.w, k.s, k.q};
        for (int p = 0; p <= kLinePoints; ++p) {
            double my = 0, mz = 0, vy = 0, vz = 0, n = 0;
            for (int s = 1; s <= 4; ++s) {
                my += f[s] * a.ForceLineM(p, 1, s);
                mz += f[s] * a.ForceLineM(p, 1, s + 4);
                vy += f[s] * a.ForceLineV(p, 1, s);
                vz += f[s] * a.ForceLineV(p, 1, s + 4);
                n += f[s] * a.ForceLineN(p, 1, s);
            }
            // Sets 9 and 10 are not part of the swap above, so their moments are assigned to the
            // axis here: an impact in y adds to the moment about z.
            if (k.impactSet == 9) {
                mz += a.ForceLineM(p, 1, 9);
                vy += a.ForceLineV(p, 1, 9);
            } else if (k.impactSet == 10) {
                my += a.ForceLineM(p, 1, 10);
                vz += a.ForceLineV(p, 1, 10);
            }
            a.CombinationMomentLines(p, c, 1) = float(my);
            a.CombinationMomentLines(p, c, 2) = float(mz);
            a.CombinationShearLines(p, c, 1) = float(vy);
            a.CombinationShearLines(p, c, 2) = float(vz);
            a.CombinationNormalLine(p, c) = float(n);
        }
    }
    // Moments below 0.01 are set to zero in slots 1 to 12 before the extremes are sought, so such
    // remainders do not become design values. With accidental snow the lines stay as calculated.
    if (!in.AccidentalSnow)
        for (int c = 1; c <= 12; ++c)
            for (int d = 1; d <= 2; ++d)
                for (int p = 0; p <= kLinePoints; ++p)
                    if (std::fabs(double(a.CombinationMomentLines(p, c, d))) < 0.01)
                        a.CombinationMomentLines(p, c, d) = 0;

    for (int c = 1; c <= a.CombinationCount; ++c) {
        float my = a.CombinationMomentLines(0, c, 1), mz = a.CombinationMomentLines(0, c, 2);
        float vy = std::fabs(a.CombinationShearLines(0, c, 1)), vz = std::fabs(a.CombinationShearLines(0, c, 2));
        for (int p = 0; p <= kLinePoints; ++p) {
            // Moments are compared by magnitude but keep their sign; on a tie the point nearer the
            // foot stays. Shears are kept as magnitudes.
            if (std::fabs(a.CombinationMomentLines(p, c, 1)) > std::fabs(my))
                my = a.CombinationMomentLines(p, c, 1);
            if (std::fabs(a.CombinationMomentLines(p, c, 2)) > std::fabs(mz))
                mz = a.CombinationMomentLines(p, c, 2);
            vy = std::max(vy, std::fabs(a.CombinationShearLines(p, c, 1)));
            vz = std::max(vz, std::fabs(a.CombinationShearLines(p, c, 2)));
        }
        a.CombinationDesignValues(c, 1) = my;
        // The normal force is taken at the foot, where the self weight has reached its full
        // amount.
        a.CombinationDesignValues(c, 2) = a.CombinationNormalLine(0, c);
        a.CombinationDesignValues(c, 3) = mz;
        a.CombinationDesignValues(c, 4) = vy;
        a.CombinationDesignValues(c, 5) = vz;
    }

    const common::Array<double, 4>& r = a.SupportReactions;
    // The range test is passed once CollectSupportReactions has dimensioned the array; otherwise
    // the reactions are skipped. Impact combinations get no reactions in this loop.
    if (r.inRange(2, 3, 2, 4)) {
        const int withReactions = in.AccidentalSnow ? 12 : 10;
        for (int c = 1; c <= withReactions; ++c) {
            const Combination& k = list[std::size_t(c) - 1];
            const double f[5] = {0, k.g, k.w, k.s, k.q};
            CombineReactions(a, c, f);
        }
    }
    MarkHeadReactions(a);
}

// Applies one row of factors, indexed by action 1 to 4, to the collected reactions and stores them
// for combination c.
void CombineReactions(ColumnAnalysis& a, int c, const double (&f)[5])
{
    const common::Array<double, 4>& r = a.SupportReactions;
    double n = 0, foot[3] = {}, head[3] = {}, clamp[3] = {};
    for (int act = 1; act <= 4; ++act) {
        n += f[act] * r(1, 1, 1, act);
        for (int d = 1; d <= 2; ++d) {
            foot[d] += f[act] * r(1, 2, d, act);
            head[d] += f[act] * r(2, 2, d, act);
            clamp[d] += f[act] * r(1, 3, d, act);
        }
    }
    a.CombinationReactions(1, 1, c, 1) = float(n);
    for (int d = 1; d <= 2; ++d) {
        a.CombinationReactions(1, 2, c, d) = float(foot[d]);
        a.CombinationReactions(2, 2, c, d) = float(head[d]);
        // The clamping moment is that of the foot, yet it is stored under end index 2; readers of
        // the combined reactions must look for it there.
        a.CombinationReactions(2, 3, c, d) = float(clamp[d]);
    }
}

// Compares with exact zero, so the smallest remainder in either direction counts as a head
// reaction. Without combinations the flag stays true.
void MarkHeadReactions(ColumnAnalysis& a)
{
    a.HeadReactionsAllZero = true;
    for (int c = 1; c <= a.CombinationCount; ++c)
        if (a.CombinationReactions(2, 2, c, 1) != 0 || a.CombinationReactions(2, 2, c, 2) != 0)
            a.HeadReactionsAllZero = false;
}

// Fills the combination results from design forces given at head and foot, without load sets. It
// dimensions the line and design value arrays itself, but PointX must already exist.
void SetFrameColumnDesignForces(ColumnAnalysis& a, const ColumnInput& in)
{
    const Bounds combos{1, 10};
    a.CombinationMomentLines.redim(kPoints, combos, Bounds{1, 2});
    a.CombinationShearLines.redim(kPoints, combos, Bounds{1, 2});
    a.CombinationNormalLine.redim(kPoints, combos);
    a.CombinationDesignValues.redim(Bounds{1, kDesignValueRows}, Bounds{1, 5});
    a.CombinationNames.assign(11, std::string());
    for (int c = 1; c <= 10; ++c)
        a.CombinationNames[std::size_t(c)] = "Bemessungslasten";
    // Only the first slot has whole lines, so it is the one the frame column shows.
    a.CombinationCount = 1;
    const double h = in.ColumnHeight;
    a.PointCount = kLinePoints;
    for (int i = 0; i <= kLinePoints; ++i) {
        a.PointX(i, 1) = float(double(i) * h / kLinePoints);
        a.CombinationNormalLine(i, 1) = float(-in.FrameDesignNd);
        a.CombinationShearLines(i, 1, 1) = float(in.FrameDesignVydMax);
        a.CombinationShearLines(i, 1, 2) = float(in.FrameDesignVzdMax);
    }
    for (int c = 1; c <= 10; ++c) {
        // All ten slots get the end moments, while the points between them and the other lines are
        // filled for slot 1. The lines hold the moments with reversed sign; the design values
        // below keep the entered sign.
        a.CombinationMomentLines(kLinePoints, c, 1) = float(-in.FrameDesignMydHead);
        a.CombinationMomentLines(0, c, 1) = float(-in.FrameDesignMydFoot);
        a.CombinationMomentLines(kLinePoints, c, 2) = float(-in.FrameDesignMzdHead);
        a.CombinationMomentLines(0, c, 2) = float(-in.FrameDesignMzdFoot);
    }
    // The straight line between the end moments divides by the height, so without one just the two
    // end points are set.
    if (h > 0)
        for (int d = 1; d <= 2; ++d) {
            const double m0 = a.CombinationMomentLines(0, 1, d), m1 = a.CombinationMomentLines(kLinePoints, 1, d);
            for (int i = 1; i < kLinePoints; ++i)
                a.CombinationMomentLines(i, 1, d) = float(m0 + a.PointX(i, 1) * (m1 - m0) / h);
        }
    // Takes the end moment of larger magnitude with its sign; equal magnitudes give the foot, so
    // head 12 and foot -12 yield -12.
    auto pick = [](double head, double foot) { return std::fabs(head) <= std::fabs(foot) ? foot : head; };
    for (int c = 1; c <= 10; ++c) {
        a.CombinationDesignValues(c, 1) = float(pick(in.FrameDesignMydHead, in.FrameDesignMydFoot));
        a.CombinationDesignValues(c, 2) = float(-in.FrameDesignNd);
        a.CombinationDesignValues(c, 3) = float(pick(in.FrameDesignMzdHead, in.FrameDesignMzdFoot));
        a.CombinationDesignValues(c, 4) = float(in.FrameDesignVydMax);
        a.CombinationDesignValues(c, 5) = float(in.FrameDesignVzdMax);
    }
}

} // namespace columns
