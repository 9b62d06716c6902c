/*
 * Builds lists of load combinations from characteristic loads, checks their stability and runs the
 * footing analysis over them. Pattern tables of leading and accompanying load kinds are expanded
 * once into static entries. A pass multiplies the loads by an entry's factors, writing design sums
 * into the model's collective arrays and characteristic sums into the results. Stability has its
 * own shorter numbering, mapped back to the entries afterwards. The order is fixed: reset, build,
 * stability, geometry, cases, summary. The snow-accident pass adds accidental entries and, behind
 * any impact cases, persistent entries with accompanying snow.
 */
#include "programs/padfooting/analysis/combinations.h"

#include "programs/padfooting/analysis/collective_pass.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

constexpr double Leading = 1.5;
constexpr double SnowAccidentFactor = 2.3, AccidentalQFactor = 0.5;
constexpr double WaterUnitWeight = 10;

// Share of an accompanying kind: 0.5 for snow, 0.7 for Q and 0.6 for the rest. The last value is
// meant for the four wind kinds, but G would get it too, so callers pass variable kinds only.
double combinationFactor(int k)
{
    return k == KindS ? 0.5 : k == KindQ ? 0.7 : 0.6;
}

const char* symbolOf(int k)
{
    // The position in the array is the kind number, so the order must follow the numbering of the
    // kinds. Kinds above 7 have no symbol and must not be passed, as the index is not checked.
    static const char* const symbols[] = {"", "G", "S", "W+x", "Q", "W-x", "W+y", "W-y"};
    return symbols[k];
}

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A pattern: the leading kind (0 none, -1 the wind of the block) and up to two
// accompanying kinds.
struct Pattern {
    int lead;
    int acc1, acc2;
};
// A placeholder that entryOf replaces by the wind kind of the block, which lets one table serve
// the four wind directions.
constexpr int W = -1;
// The order fixes the numbers of the combinations, and other tables refer to these positions.
// Inserting or moving a pattern means adapting WindPatterns, the snow list and the table of
// accompanying snow as well.
constexpr Pattern Patterns[] = {
    {0, 0, 0},         {W, 0, 0},         {KindS, 0, 0},     {KindQ, 0, 0},     {W, KindS, 0},
    {KindS, W, 0},     {W, KindQ, 0},     {KindQ, W, 0},     {KindS, KindQ, 0}, {KindQ, KindS, 0},
    {W, KindS, KindQ}, {KindS, W, KindQ}, {KindQ, W, KindS},
};
// Patterns with wind, in list order (0-based).
constexpr int WindPatterns[] = {1, 4, 5, 6, 7, 10, 11, 12};

// Turns a pattern into factors and a label. Wind leading with snow and Q for +x and 1.35 on G
// gives the factors 1.35, 1.5, 0.5 * 1.5 = 0.75 and 0.7 * 1.5 = 1.05, and the label "1,35*G +
// 1,50*W+x + 1,50*0,50*S + 1,50*0,70*Q".
CombinationEntry entryOf(const Pattern& p, int wind, double gFactor)
{
    auto kindOf = [&](int k) { return k == W ? wind : k; };
    CombinationEntry e;
    e.factor[KindG] = gFactor;
    if (p.lead != 0)
        e.factor[kindOf(p.lead)] = Leading;
    for (int a : {p.acc1, p.acc2})
        if (a != 0)
            e.factor[kindOf(a)] = Leading * combinationFactor(kindOf(a));
    e.label = twoDecimals(gFactor) + QStringLiteral("*G");
    // Terms in the order wind, snow, Q, whichever leads.
    for (int k : {wind, int(KindS), int(KindQ)}) {
        // A wind kind is passed for patterns without wind too; its factor is then 0 and the term
        // is left out of the label.
        if (!e.contains(k))
            continue;
        e.label += QStringLiteral(" + 1,50*");
        // The exact comparison works because a leading kind was given this very constant, while an
        // accompanying one carries a product below it.
        if (e.factor[k] != Leading)
            e.label += twoDecimals(combinationFactor(k)) + QLatin1Char('*');
        e.label += QLatin1String(symbolOf(k));
    }
    return e;
}

std::array<CombinationEntry, PersistentCombinations + 1> makeList()
{
    std::array<CombinationEntry, PersistentCombinations + 1> list{};
    int i = 1;
    // Permanent load is taken once as favourable with 1.00 and once with 1.35, so odd numbers have
    // 1.00 and even numbers 1.35.
    auto addPair = [&](const Pattern& p, int wind) {
        list[i++] = entryOf(p, wind, 1.0);
        list[i++] = entryOf(p, wind, 1.35);
    };
    for (const Pattern& p : Patterns)
        addPair(p, KindWindPlusX);
    // The first block takes the 13 patterns and fills 1..26. These three blocks repeat just the 8
    // patterns with wind and fill 27..42, 43..58 and 59..74, because patterns without wind would
    // come out as duplicates.
    for (int wind : {int(KindWindPlusY), int(KindWindMinusX), int(KindWindMinusY)})
        for (int p : WindPatterns)
            addPair(Patterns[p], wind);
    return list;
}

const std::array<CombinationEntry, PersistentCombinations + 1>& combinationList()
{
    // Built on first use and kept for the life of the program, so references and pointers to its
    // entries stay valid.
    static const auto list = makeList();
    return list;
}

// The list with accidental snow: no persistent entry with accompanying snow,
// snow leading only with 1,35 on G, and the 2,30-fold snow of the accidental
// situation, once per wind group.
std::array<CombinationEntry, SnowAccidentCombinations + 1> makeSnowList()
{
    std::array<CombinationEntry, SnowAccidentCombinations + 1> list{};
    int i = 1;
    auto addPair = [&](int pattern, int wind) {
        list[i++] = entryOf(Patterns[pattern], wind, 1.0);
        list[i++] = entryOf(Patterns[pattern], wind, 1.35);
    };
    // The parameter offWith names a wind kind that has no factor in the entry. It is only
    // remembered, so that the entry can be switched off together with the wind group it was listed
    // for.
    auto addAccidental = [&](bool withQ, int offWith) {
        CombinationEntry e;
        e.factor[KindG] = 1.0;
        e.factor[KindS] = SnowAccidentFactor;
        e.accidental = true;
        e.alsoOffWith = offWith;
        if (withQ) {
            e.factor[KindQ] = AccidentalQFactor;
            e.label = QStringLiteral("1,00*G + 2,30*S + 0,50*Q (außergew.LFK)");
        } else {
            e.label = QStringLiteral("1,00*G + 2,30*S (außergew.LFK)");
        }
        list[i++] = e;
    };
    // Patterns (0-based): 0 G, 1 wind, 2 snow, 3 Q, 6 wind + Q, 7 Q + wind,
    // 8 snow + Q, 11 snow + wind + Q.
    addPair(0, KindWindPlusX);
    addPair(1, KindWindPlusX);
    addAccidental(false, 0);
    addPair(3, KindWindPlusX);
    addPair(6, KindWindPlusX);
    addPair(7, KindWindPlusX);
    addAccidental(true, 0);
    addAccidental(true, KindWindPlusX);
    // Entries 1..13 come before this loop. Each wind direction then adds three pairs and one
    // accidental entry: 14..20, 21..27 and 28..34. The fixed map to the stability combinations
    // depends on this sequence.
    for (int wind : {int(KindWindPlusY), int(KindWindMinusX), int(KindWindMinusY)}) {
        addPair(1, wind);
        addPair(6, wind);
        addPair(7, wind);
        addAccidental(true, wind);
    }
    // These last six entries, 35..40, have snow leading and exist with 1.35 on G alone, so they
    // are added singly and break the odd and even pairing of the pairs above.
    list[i++] = entryOf(Patterns[2], KindWindPlusX, 1.35);
    list[i++] = entryOf(Patterns[8], KindWindPlusX, 1.35);
    for (int wind : {int(KindWindPlusX), int(KindWindPlusY), int(KindWindMinusX), int(KindWindMinusY)})
        list[i++] = entryOf(Patterns[11], wind, 1.35);
    return list;
}

const std::array<CombinationEntry, SnowAccidentCombinations + 1>& snowList()
{
    static const auto list = makeSnowList();
    return list;
}

// The persistent entries with snow accompanying a leading wind or Q, then
// those with snow leading and wind accompanying without Q.
constexpr std::array<int, SnowAccompanyingCombinations + 1> AccompanyingSnow = {
    0,  9,  10, 19, 20, 21, 22, 25, 26, 29, 30, 37, 38, 41, 42, 45, 46, 53,
    54, 57, 58, 61, 62, 69, 70, 73, 74, 11, 12, 31, 32, 47, 48, 63, 64,
};

// Stability combinations: ψ of each kind 2..7 (1 for the leading one).
struct StabilityCombination {
    // Indexed by kind number. The partial factor 1.5 is not included; checkStability multiplies it
    // into the loads.
    std::array<double, 8> psi{};
    bool accidental = false;
};

constexpr int StS = KindS, StQ = KindQ, StXp = KindWindPlusX, StXm = KindWindMinusX, StYp = KindWindPlusY,
              StYm = KindWindMinusY;
// The 37 variable parts behind the 74 persistent entries. G does not appear, because the stability
// check picks its factor from the sign of the load, so both entries of a pair share one row.
// Positions count from 1 in the mapping tables.
constexpr Pattern PersistentStabilityTerms[GeneratedStabilityCombinations] = {
    {0, 0, 0},        {StS, 0, 0},      {StXp, 0, 0},     {StQ, 0, 0},      {StXm, 0, 0},     {StYp, 0, 0},
    {StYm, 0, 0},     {StS, StXp, 0},   {StS, StQ, 0},    {StS, StXm, 0},   {StS, StYp, 0},   {StS, StYm, 0},
    {StXp, StS, 0},   {StXp, StQ, 0},   {StQ, StS, 0},    {StQ, StXp, 0},   {StQ, StXm, 0},   {StQ, StYp, 0},
    {StQ, StYm, 0},   {StXm, StS, 0},   {StXm, StQ, 0},   {StYp, StS, 0},   {StYp, StQ, 0},   {StYm, StS, 0},
    {StYm, StQ, 0},   {StS, StXp, StQ}, {StS, StXm, StQ}, {StS, StYp, StQ}, {StS, StYm, StQ}, {StXp, StS, StQ},
    {StXm, StS, StQ}, {StYp, StS, StQ}, {StYm, StS, StQ}, {StQ, StXp, StS}, {StQ, StXm, StS}, {StQ, StYp, StS},
    {StQ, StYm, StS},
};
// Accidental snow: 2 and 8 belong to the accidental situation.
constexpr Pattern SnowStabilityTerms[SnowListStabilityCombinations] = {
    {0, 0, 0},      {StS, 0, 0},    {StXp, 0, 0},   {StQ, 0, 0},    {StXm, 0, 0},   {StYp, 0, 0},
    {StYm, 0, 0},   {StS, StQ, 0},  {StXp, StQ, 0}, {StXm, StQ, 0}, {StYp, StQ, 0}, {StYm, StQ, 0},
    {StQ, StXp, 0}, {StQ, StXm, 0}, {StQ, StYp, 0}, {StQ, StYm, 0},
};
// Behind them, the persistent stability combinations of the accompanying-snow entries.
constexpr std::array<int, SnowStabilityCombinations - SnowListStabilityCombinations + 1> AccompanyingStability = {
    0, 13, 15, 20, 22, 24, 30, 31, 32, 33, 34, 35, 36, 37, 8, 11, 10, 12,
};
// Stability number of entries 1..40 of the snow list. Entries 14 and 15, wind in +y with 1.00 and
// 1.35 on G, both point to row 6; the accidental entry 5 points to row 2. The table is written by
// hand and has to follow a change of the entry order in makeSnowList.
constexpr std::array<int, SnowAccidentCombinations + 1> SnowStabilityMap = {
    0, 1, 1,  3,  3,  2,  4, 4, 9, 9,  13, 13, 8,  8, 6, 6, 11, 11, 15, 15, 8,
    5, 5, 10, 10, 14, 14, 8, 7, 7, 12, 12, 16, 16, 8, 2, 8, 8,  8,  8,  8,
};

// A leading kind gets 1 and an accompanying one its combination factor: wind in +x with snow and Q
// becomes 1, 0.5 and 0.7.
StabilityCombination stabilityOf(const Pattern& p, bool accidental)
{
    StabilityCombination s;
    if (p.lead != 0)
        s.psi[p.lead] = 1;
    for (int a : {p.acc1, p.acc2})
        if (a != 0)
            s.psi[a] = combinationFactor(a);
    s.accidental = accidental;
    return s;
}

std::array<StabilityCombination, GeneratedStabilityCombinations + 1> makeStabilityList()
{
    std::array<StabilityCombination, GeneratedStabilityCombinations + 1> list{};
    for (int c = 1; c <= GeneratedStabilityCombinations; ++c)
        list[c] = stabilityOf(PersistentStabilityTerms[c - 1], false);
    return list;
}

std::array<StabilityCombination, SnowStabilityCombinations + 1> makeSnowStabilityList()
{
    std::array<StabilityCombination, SnowStabilityCombinations + 1> list{};
    for (int c = 1; c <= SnowListStabilityCombinations; ++c)
        list[c] = stabilityOf(SnowStabilityTerms[c - 1], c == 2 || c == 8);
    // Rows behind the snow list's own 16 are taken from the persistent table. Row 17 reads
    // position 1 of AccompanyingStability, which is 13, and so becomes wind in +x with
    // accompanying snow. The subtraction of 1 converts to the zero-based table.
    for (int c = SnowListStabilityCombinations + 1; c <= SnowStabilityCombinations; ++c)
        list[c] = stabilityOf(PersistentStabilityTerms[AccompanyingStability[c - SnowListStabilityCombinations] - 1],
                              false);
    return list;
}

const std::array<StabilityCombination, GeneratedStabilityCombinations + 1>& stabilityList()
{
    static const auto list = makeStabilityList();
    return list;
}

const std::array<StabilityCombination, SnowStabilityCombinations + 1>& snowStabilityList()
{
    static const auto list = makeSnowStabilityList();
    return list;
}

// Buoyancy combinations: the kinds that take part, each with factor 1.
constexpr std::array<std::array<int, 3>, BuoyancyCombinations + 1> BuoyancyKinds = {{
    {0, 0, 0},
    {0, 0, 0},
    {KindS, 0, 0},
    {KindWindPlusX, 0, 0},
    {KindQ, 0, 0},
    {KindWindMinusX, 0, 0},
    {KindWindPlusY, 0, 0},
    {KindWindMinusY, 0, 0},
    {KindS, KindWindPlusX, 0},
    {KindS, KindQ, 0},
    {KindS, KindWindMinusX, 0},
    {KindS, KindWindPlusY, 0},
    {KindS, KindWindMinusY, 0},
    {KindWindPlusX, KindQ, 0},
    {KindWindMinusX, KindQ, 0},
    {KindWindPlusY, KindQ, 0},
    {KindWindMinusY, KindQ, 0},
    {KindS, KindWindPlusX, KindQ},
    {KindS, KindWindMinusX, KindQ},
    {KindS, KindWindPlusY, KindQ},
    {KindS, KindWindMinusY, KindQ},
}};

// Sums of the additional point and line loads per kind 1..9.
struct AdditionalLoads {
    std::array<double, CharLoadKinds + 1> N{}, Mx{}, My{};
};

// Adds up the extra loads on the footing by kind. Rows whose kind is outside the range or not a
// whole number are skipped without a message, and the counts are limited to the table size before
// the loops use them.
AdditionalLoads additionalLoadsOf(const Model& m)
{
    AdditionalLoads a;
    const int points = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
    for (int j = 1; j <= points; ++j) {
        const auto& p = m.PointLoads[j];
        const int k = int(p[1]);
        if (k < 1 || k > CharLoadKinds || p[1] != k)
            continue;
        // Coordinates are in cm and serve as levers without any column offset. A load of 50 kN at
        // x = 40 and y = -30 gives Mx = -15 and My = -20 kNm.
        a.Mx[k] += p[2] * p[4] / 100;
        a.My[k] -= p[2] * p[3] / 100;
        a.N[k] += p[2];
    }
    const int lines = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    for (int j = 1; j <= lines; ++j) {
        const auto& l = m.LineLoads[j];
        const int k = int(l[1]);
        if (k < 1 || k > CharLoadKinds || l[1] != float(k))
            continue;
        const double xA = l[3], yA = l[4], xE = l[5], yE = l[6];
        // A line load is replaced by its resultant at mid-length. With 20 kN/m from (0, 0) to
        // (300, 400) cm the length is 5 m and F = 100 kN at (1.5, 2.0) m, so Mx = 200 and My =
        // -150. A line of zero length adds nothing.
        const double F = double(l[2]) * std::hypot(xE - xA, yE - yA) / 100;
        const double xm = (xA + (xE - xA) / 2) / 100, ym = (yA + (yE - yA) / 2) / 100;
        a.Mx[k] += ym * F;
        a.My[k] -= xm * F;
        a.N[k] += F;
    }
    return a;
}

// The characteristic loads of kinds 1..7 with the column-offset moments, the
// additional loads and, on G, the moments of the socket weight.
struct KindLoads {
    std::array<double, 8> N{}, Hx{}, Hy{}, Mx{}, My{};
};

// Collects what acts at the top of the footing. Moments from horizontal forces over the footing
// depth are not included; CombinationCaseLoads adds them later.
KindLoads augmentedLoads(const Model& m, double ex0, double ey0)
{
    const AdditionalLoads a = additionalLoadsOf(m);
    KindLoads l;
    for (int k = 1; k <= 7; ++k) {
        l.N[k] = m.CharLoadN[k] + a.N[k];
        l.Hx[k] = m.CharLoadHx[k];
        l.Hy[k] = m.CharLoadHy[k];
        // The offset moment uses the column's own N, because the additional loads already bring
        // moments from their own positions. Using the sum l.N here would count their lever twice.
        l.Mx[k] = m.CharLoadMx[k] + ey0 * m.CharLoadN[k] + a.Mx[k];
        l.My[k] = double(m.CharLoadMy[k]) - ex0 * m.CharLoadN[k] + a.My[k];
    }
    // The socket weight enters as a moment only. Its vertical part belongs to the footing self
    // weight, so adding it to N as well would count it double.
    l.Mx[KindG] += ey0 * m.SocketSelfWeight;
    l.My[KindG] -= ex0 * m.SocketSelfWeight;
    return l;
}

double momentFactorOf(const Model& m)
{
    // A stored 0 stands for the default.
    return m.ColumnMomentFactor == 0 ? 1.0 : double(m.ColumnMomentFactor);
}

using Absent = std::array<bool, 8>;

// Label, switch-off, characteristic sums, design values and column force of
// entry e under number i.
void writeEntry(Model& m, AnalysisResults& r, const KindLoads& l, const Absent& absent, int i,
                const CombinationEntry& e)
{
    r.CombinationNames[i] = e.label;
    r.CombinationAccidental[i] = e.accidental;
    // This can switch an entry off but not on, so the flag has to be true beforehand. An entry
    // that needs an absent kind would merely repeat a simpler combination.
    for (int k = 2; k <= 7; ++k)
        if (absent[k] && e.needs(k))
            r.CombinationActive[i] = false;
    // Two sums run side by side: characteristic values with factor 1 for the soil checks and
    // factored values for the design. With 400 kN from G and 100 kN from snow, the entry 1.35 G +
    // 1.5 S gives cN = 500 and dN = 690.
    double cN = 0, cHx = 0, cHy = 0, cMx = 0, cMy = 0;
    double dN = 0, dHx = 0, dHy = 0, dMx = 0, dMy = 0, column = 0;
    for (int k = 1; k <= 7; ++k) {
        if (!e.contains(k))
            continue;
        const double f = e.factor[k];
        cN += l.N[k];
        cHx += l.Hx[k];
        cHy += l.Hy[k];
        cMx += l.Mx[k];
        cMy += l.My[k];
        dN += f * l.N[k];
        dHx += f * l.Hx[k];
        dHy += f * l.Hy[k];
        dMx += f * l.Mx[k];
        dMy += f * l.My[k];
        // The force in the column leaves out the additional loads, which stand on the footing
        // beside it, and so differs from dN as soon as such loads exist.
        column += f * m.CharLoadN[k];
    }
    r.CombinationCharN[i] = cN;
    r.CombinationCharHx[i] = cHx;
    r.CombinationCharHy[i] = cHy;
    r.CombinationCharMx[i] = cMx;
    r.CombinationCharMy[i] = cMy;
    m.CollectiveN[i] = dN;
    m.CollectiveHx[i] = dHx;
    m.CollectiveHy[i] = dHy;
    m.CollectiveMx[i] = dMx;
    m.CollectiveMy[i] = dMy;
    r.ColumnDesignN[i] = column;
}

// The socket forces of entry e under number i, from the column's own loads.
void writeSocketEntry(const Model& m, AnalysisResults& r, int i, const CombinationEntry& e)
{
    const double F = momentFactorOf(m);
    // The horizontal forces are read back from the collectives. This step therefore has to follow
    // writeEntry for the same number and precede PrepareCombinationResults, which sets H of a held
    // direction to 0; the socket keeps the full force.
    r.SocketLoadHx[i] = m.CollectiveHx[i];
    r.SocketLoadHy[i] = float(m.CollectiveHy[i]);
    // The column's own force: the additional loads on the footing never reach it.
    r.SocketLoadN[i] = -r.ColumnDesignN[i];
    // Moments are summed anew from the column loads, because the collective moments contain the
    // column offset and the additional loads. The moment factor is applied here, since the
    // collectives receive it later.
    double Mx = 0, My = 0;
    for (int k = 1; k <= 7; ++k) {
        Mx += e.factor[k] * m.CharLoadMx[k];
        My += e.factor[k] * double(m.CharLoadMy[k]);
    }
    r.SocketLoadMx[i] = Mx * F;
    r.SocketLoadMy[i] = My * F;
}

// Fills one pass from number 1 upwards: list entries, impact cases and, in snow mode, the
// accompanying-snow entries. The offsets are stored first because both the augmented loads and the
// geometry at the end read them.
void buildList(Model& m, AnalysisResults& r, bool snowAccidental)
{
    const int n = snowAccidental ? SnowAccidentCombinations : PersistentCombinations;
    r.ColumnOffsetX = (m.ColumnAxisX - m.FootingWidthX / 2) / 100;
    r.ColumnOffsetY = (m.ColumnAxisY - m.FootingWidthY / 2) / 100;
    const KindLoads l = augmentedLoads(m, r.ColumnOffsetX, r.ColumnOffsetY);

    // A kind is absent when its force and moment sums, additional loads included, are exactly 0. G
    // is not tested, since it takes part in every entry.
    Absent absent{};
    for (int k = 2; k <= 7; ++k)
        absent[k] = l.N[k] == 0 && l.Hx[k] == 0 && l.Hy[k] == 0 && l.Mx[k] == 0 && l.My[k] == 0;
    // The surcharge on the ground is imposed load: it brings the combinations
    // with Q whatever the column carries.
    if (m.CollectiveSurcharge[1] != 0)
        absent[KindQ] = false;

    // The snow list is shorter than the persistent one. The numbers behind it were preset as
    // active and are switched off here; impact cases and accompanying-snow entries turn theirs on
    // again.
    if (snowAccidental)
        for (int i = n + 1; i <= PersistentCombinations; ++i)
            r.CombinationActive[i] = false;
    for (int i = 1; i <= n; ++i) {
        writeEntry(m, r, l, absent, i, snowAccidental ? SnowAccidentCombination(i) : GeneratedCombination(i));
        // In snow mode the number is 0 for these entries, which tells ListEntry to look in the
        // snow list instead of the persistent one.
        r.PersistentNumber[i] = snowAccidental ? 0 : i;
    }
    // The column forces of the persistent list, in either mode.
    for (int i = 1; i <= PersistentCombinations; ++i) {
        double column = 0;
        for (int k = 1; k <= 7; ++k)
            column += GeneratedCombination(i).factor[k] * m.CharLoadN[k];
        r.StandardColumnN[i] = column;
    }
    // Impact cases are appended without raising this count. In the persistent pass they lie beyond
    // it; in snow mode the later entries push the count past them, which is why loops up to the
    // count also test ImpactCase.
    r.CombinationCount = n;
    if (m.SocketKind != 1)
        AddImpactCombinations(m, r, snowAccidental);
    if (snowAccidental) {
        // Behind the impact cases: the entries with accompanying snow.
        const int first = (m.SocketKind != 1 ? std::max(r.SocketLoadCount, n) : n) + 1;
        // The entries start behind the last socket load. With impact in both directions the 40
        // snow entries are followed by 4 impact cases, so the first number is 45 and the 34
        // entries end at 78, as far as MaxCases allows.
        r.FirstAccompanyingSnow = first;
        for (int j = 1; j <= SnowAccompanyingCombinations && first + j - 1 <= MaxCases; ++j) {
            const int i = first + j - 1;
            const CombinationEntry& e = GeneratedCombination(SnowAccompanyingEntry(j));
            // Set before writeEntry, which may switch the entry off again when one of its kinds is
            // absent.
            r.CombinationActive[i] = true;
            writeEntry(m, r, l, absent, i, e);
            r.PersistentNumber[i] = SnowAccompanyingEntry(j);
            if (m.SocketKind != 1) {
                writeSocketEntry(m, r, i, e);
                r.SocketLoadCount = i;
            }
            r.CombinationCount = i;
        }
    }
    // Runs last because it overwrites collective loads that the socket entries above have read in
    // full.
    PrepareCombinationResults(m, r);
    ComputeFootingGeometry(m, r);
}

void analysePass(Model& m, const common::DesignTables& t, AnalysisResults& r, bool snowAccidental)
{
    // Empties the collective loads of the model; the builder then fills them with design values. A
    // caller that still needs the entered loads must have saved them.
    ResetCombinationResults(m, r);
    if (snowAccidental) {
        BuildSnowAccidentCombinations(m, r);
        CheckStabilitySnowAccidentCombinations(m, r);
    } else {
        BuildCombinations(m, r);
        CheckStabilityGeneratedCombinations(m, r);
    }
    // Has to follow the build, which computes the geometry in r that this reads. The column widths
    // go back from metres to centimetres and replace the ones the stability check stored.
    const PassGeometry g = CombinationGeometry(m, r);
    r.EffectiveColumnWidthX = g.cx * 100;
    r.EffectiveColumnWidthY = g.cy * 100;
    r.PositionSafetyTooLow = false;
    const FootingCover cover = CombinationCover(m, g);
    const int count = std::clamp(r.CombinationCount, 0, MaxCases);
    for (int i = 1; i <= count; ++i) {
        r.SoilPressureCorners[i].fill(0);
        r.DesignSoilPressureCorners[i].fill(0);
        // Impact cases serve the socket design alone and have no base loads, so they get no soil
        // or bending analysis. The corner pressures are cleared first, also for entries that are
        // skipped.
        if (!r.CombinationActive[i] || r.ImpactCase[i])
            continue;
        if (!r.CaseEmpty[i]) {
            const CaseLoadSet c = CombinationCaseLoads(m, g, cover, i, r);
            // The safety comes from the row mapped to combination numbers; LiftOffSafety itself is
            // numbered by stability combination. The negated comparison also catches NaN.
            if (!(r.CombinationLiftOffSafety[i] >= 1))
                r.PositionSafetyTooLow = true;
            AnalyseCase(m, t, g, c, i, r);
        }
        r.MaxDesignMomentMy = std::max(r.MaxDesignMomentMy, r.DesignMomentMy[i]);
        r.MaxDesignMomentMx = std::max(r.MaxDesignMomentMx, r.DesignMomentMx[i]);
    }
    SummarizeCombinationReinforcement(m, t, r);
}

// Evaluates the stability combinations and hands their safeties to the list entries. In snow mode
// the build must have run before, because the position of the accompanying-snow entries is read
// from r. Soil and surcharge data come from collective 1.
void checkStability(const Model& m, AnalysisResults& r, bool snowAccidental)
{
    for (CaseRow* row :
         {&r.StabilisingLoad, &r.DestabilisingLoad, &r.LiftOffSafety, &r.StabilityPermanentMomentX,
          &r.StabilityPermanentMomentY, &r.StabilityVariableMomentX, &r.StabilityVariableMomentY,
          &r.StabilityEccentricityX, &r.StabilityEccentricityY, &r.BuoyancyPermanentLoad, &r.BuoyancyVariableLoad,
          &r.BuoyancySafety, &r.EccentricityVariableLoad, &r.CombinationLiftOffSafety})
        row->fill(0);

    const double bx = m.FootingWidthX, by = m.FootingWidthY, h = m.FootingDepth;
    const double A = (bx / 100) * (by / 100);
    const double ex0 = (m.ColumnAxisX - bx / 2) / 100, ey0 = (m.ColumnAxisY - by / 2) / 100;
    const AdditionalLoads add = additionalLoadsOf(m);
    std::array<double, 8> N{}, Mxb{}, Myb{};
    // Base moments are built per kind and unfactored, so that a combination is later just a
    // weighted sum. The horizontal force acts with the footing depth as lever.
    for (int k = 1; k <= 7; ++k) {
        N[k] = m.CharLoadN[k] + add.N[k];
        // The column offset acts on the column's own load only.
        Mxb[k] = m.CharLoadMx[k] + add.Mx[k] + ey0 * m.CharLoadN[k] + m.CharLoadHy[k] * h / 100;
        Myb[k] = double(m.CharLoadMy[k]) + add.My[k] - ex0 * m.CharLoadN[k] - m.CharLoadHx[k] * h / 100;
    }
    const bool attached = m.SocketKind == 2;
    const double cx = attached ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double cy = attached ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    const double soilArea = A - (cx / 100) * (cy / 100);
    const bool water = m.GroundwaterAboveBase;
    const double w = m.GroundwaterLevel;
    const double B = !water ? 0 : w > 0 ? WaterUnitWeight * A * h / 100 : WaterUnitWeight * A * (h / 100 - std::abs(w));
    const double gamma1 = m.CollectiveSoilUnitWeight[1], t1 = m.CollectiveSoilHeight[1];
    // With water above the footing, w metres of the soil count with the buoyant unit weight and
    // the remaining height with the full one, which relies on the soil reaching at least w.
    const double Ws = water && w > 0 ? gamma1 * (t1 / 100 - w) * soilArea + m.BuoyantSoilUnitWeight * w * soilArea
                                     : gamma1 * (t1 / 100) * soilArea;
    r.FootingArea = A;
    r.ColumnOffsetX = ex0;
    r.ColumnOffsetY = ey0;
    r.EffectiveColumnWidthX = cx;
    r.EffectiveColumnWidthY = cy;

    const double W25 = 25 * A * h / 100, W23 = 23 * A * h / 100;
    const double S25 = m.SocketSelfWeight, S23 = m.SocketSelfWeightReduced;
    const double concrete = water ? W23 : W25, socket = water ? S23 : S25;
    const double gInf = water ? 0.95 : 0.90, gSup = water ? 1.05 : 1.10;
    const double N1 = N[KindG];
    const double VG = gInf * concrete + socket + gInf * Ws + (N1 >= 0 ? gInf : gSup) * N1;
    // The accidental situation has milder factors: without water a lifting permanent load of -100
    // kN counts as -100 here and as -110 in the persistent sum above.
    const double VGAccidental = 0.95 * concrete + socket + (water ? 0.95 : 0.90) * Ws + (N1 >= 0 ? 0.95 : 1.00) * N1;

    std::array<double, 8> v{}, e{}, mx{}, my{};
    for (int k = 2; k <= 7; ++k) {
        v[k] = N[k] < 0 ? 1.5 * N[k] : 0;
        // A kind with a moment or a horizontal force brings its column load with it.
        const bool acting = N[k] < 0 || m.CharLoadHx[k] != 0 || m.CharLoadHy[k] != 0 || m.CharLoadMx[k] + add.Mx[k] != 0
            || double(m.CharLoadMy[k]) + add.My[k] != 0;
        // Two variable loads per kind are kept. A kind with N = 40 and a horizontal force gives v
        // = 0, as pressing loads must not help against lift-off, but e = 60, because its moment
        // cannot act without its vertical load when the eccentricity is formed.
        e[k] = acting ? 1.5 * N[k] : 0;
        mx[k] = 1.5 * Mxb[k];
        my[k] = 1.5 * Myb[k];
    }

    const int count = snowAccidental ? SnowStabilityCombinations : GeneratedStabilityCombinations;
    for (int c = 1; c <= count; ++c) {
        const StabilityCombination& s = snowAccidental ? snowStabilityList()[c] : stabilityList()[c];
        // Buoyancy counts with 1.1 in persistent combinations and unfactored in accidental ones.
        const double Bf = s.accidental ? 1.0 : 1.1;
        double dst = 0, ecc = 0, vmx = 0, vmy = 0;
        for (int k = 2; k <= 7; ++k) {
            dst += s.psi[k] * v[k];
            ecc += s.psi[k] * e[k];
            vmx += s.psi[k] * mx[k];
            vmy += s.psi[k] * my[k];
        }
        r.StabilisingLoad[c] = s.accidental ? VGAccidental : VG;
        r.DestabilisingLoad[c] = dst - Bf * B;
        r.EccentricityVariableLoad[c] = ecc - Bf * B;
        r.StabilityPermanentMomentX[c] = gInf * Mxb[KindG];
        r.StabilityPermanentMomentY[c] = gInf * Myb[KindG];
        r.StabilityVariableMomentX[c] = vmx;
        r.StabilityVariableMomentY[c] = vmy;
    }

    r.BuoyancyMinEta = NothingActsUpward;
    if (water) {
        const bool global = m.Din1054Edition == 1;
        // The permanent part is the same for all buoyancy combinations, so it is formed once; the
        // loop varies the lifting variable load only. Negative permanent load takes the
        // destabilising factor in the partial-factor form.
        const double P = global ? W23 + S23 + Ws + N1
                                : m.GammaGStb * (W23 + S23 + Ws) + (N1 >= 0 ? m.GammaGStb : m.GammaGDst) * N1;
        for (int c = 1; c <= BuoyancyCombinations; ++c) {
            double Q = 0;
            // Pressing loads are ignored. Row 9 combines snow and Q: with -20 and -30 kN the
            // global form gives Q = -50, while +20 and -30 give -30. Zeros in a row are fillers.
            for (int k : BuoyancyKinds[c])
                if (k != 0 && N[k] < 0)
                    Q += global ? N[k] : double(m.GammaQDst) * N[k];
            r.BuoyancyPermanentLoad[c] = P;
            r.BuoyancyVariableLoad[c] = Q;
            if (global) {
                r.BuoyancySafety[c] = P + Q < 0 ? FavourableLoadNegative
                    : B > 0                     ? std::abs((P + Q) / B)
                                                : NothingActsUpward;
            } else {
                const double D = Q - m.GammaGDst * B;
                r.BuoyancySafety[c] = P < 0 ? FavourableLoadNegative : D < 0 ? std::abs(P / D) : NothingActsUpward;
            }
            if (r.BuoyancySafety[c] < r.BuoyancyMinEta) {
                r.BuoyancyMinEta = r.BuoyancySafety[c];
                r.BuoyancyStabilisingLoad = global ? P + Q : P;
                r.BuoyancyDestabilisingLoad = global ? B : Q;
            }
        }
    }

    r.MinLiftOffSafety = NothingActsUpward;
    for (int c = 1; c <= count; ++c) {
        const double Vstb = r.StabilisingLoad[c], Vdst = r.DestabilisingLoad[c];
        // A negative stabilising sum is caught before the quotient, whose absolute value would
        // hide the sign. With no upward load the quotient is skipped as well.
        r.LiftOffSafety[c] = Vstb < 0 ? FavourableLoadNegative : Vdst < 0 ? std::abs(Vstb / Vdst) : NothingActsUpward;
        if (r.LiftOffSafety[c] < r.MinLiftOffSafety) {
            r.MinLiftOffSafety = r.LiftOffSafety[c];
            r.GoverningStabilisingLoad = Vstb;
            r.GoverningDestabilisingLoad = Vdst;
        }
    }
    // Copies the safeties from stability numbers to combination numbers, so several entries share
    // one value. Without this step the case loop would find 0 and report the position safety as
    // too low.
    if (snowAccidental) {
        for (int j = 1; j <= SnowAccidentCombinations; ++j)
            r.CombinationLiftOffSafety[j] = r.LiftOffSafety[SnowStabilityCombinationOf(j)];
        const int first = r.FirstAccompanyingSnow;
        // The same start and limit as in buildList are needed here, so that the safeties land on
        // the numbers under which the entries were written.
        for (int j = 1; first > 0 && j <= SnowAccompanyingCombinations && first + j - 1 <= MaxCases; ++j)
            r.CombinationLiftOffSafety[first + j - 1] = r.LiftOffSafety[SnowAccompanyingStabilityOf(j)];
    } else {
        for (int j = 1; j <= PersistentCombinations; ++j)
            r.CombinationLiftOffSafety[j] = r.LiftOffSafety[StabilityCombinationOf(j)];
    }

    r.MaxStabilityEccentricityX = r.MaxStabilityEccentricityY = 0;
    r.AllowableEccentricityX = bx / 200;
    r.AllowableEccentricityY = by / 200;
    for (int c = 1; c <= count; ++c) {
        // The eccentricity uses the variable load that goes with the moments, not the purely
        // lifting one of the lift-off check. The absolute value makes the direction of the shift
        // irrelevant for the comparison with the half width.
        const double V = r.StabilisingLoad[c] + r.EccentricityVariableLoad[c];
        const double momentY = r.StabilityPermanentMomentY[c] + r.StabilityVariableMomentY[c];
        const double momentX = r.StabilityPermanentMomentX[c] + r.StabilityVariableMomentX[c];
        r.StabilityEccentricityX[c] = V != 0 ? std::abs(momentY / V) : UnboundedEccentricity;
        r.StabilityEccentricityY[c] = V != 0 ? std::abs(momentX / V) : UnboundedEccentricity;
        r.MaxStabilityEccentricityX = std::max(r.MaxStabilityEccentricityX, r.StabilityEccentricityX[c]);
        r.MaxStabilityEccentricityY = std::max(r.MaxStabilityEccentricityY, r.StabilityEccentricityY[c]);
    }

    // The analysis deducts the uplift of the footing and of the soil above it.
    r.BuoyancyForce = !water ? 0
        : w > 0              ? WaterUnitWeight * A * h / 100 + (gamma1 - m.BuoyantSoilUnitWeight) * w * soilArea
                             : WaterUnitWeight * A * (h / 100 - std::abs(w));
}

} // namespace

const CombinationEntry& GeneratedCombination(int i)
{
    // A number outside the list is moved to the nearest valid one, so 0 yields the first entry and
    // no call reads past the array.
    return combinationList()[std::clamp(i, 1, PersistentCombinations)];
}

const CombinationEntry& SnowAccidentCombination(int i)
{
    return snowList()[std::clamp(i, 1, SnowAccidentCombinations)];
}

int SnowAccompanyingEntry(int j)
{
    return AccompanyingSnow[std::clamp(j, 1, SnowAccompanyingCombinations)];
}

// Finds the list entry behind a case number. Impact cases, numbers out of range and cases without
// an entry yield null, so callers must test the result. The pointer refers to a static list and
// must not be deleted.
const CombinationEntry* ListEntry(const AnalysisResults& r, int i)
{
    if (i < 1 || i > MaxCases || r.ImpactCase[i])
        return nullptr;
    if (r.PersistentNumber[i] > 0)
        return &GeneratedCombination(r.PersistentNumber[i]);
    // A stored start of the accompanying entries shows that a snow list was built. They themselves
    // were answered above by their persistent number.
    if (r.FirstAccompanyingSnow > 0 && i <= SnowAccidentCombinations)
        return &SnowAccidentCombination(i);
    return nullptr;
}

// Searches for the row with the same variable factors and ignores G, so entries 9 and 10, wind in
// +x with snow, both give 13. If no row matches, the result is 1, the combination without variable
// loads.
int StabilityCombinationOf(int i)
{
    const CombinationEntry& e = GeneratedCombination(i);
    const auto& list = stabilityList();
    for (int c = 1; c <= GeneratedStabilityCombinations; ++c) {
        bool same = true;
        // Exact comparison is possible because entryOf forms its factors as the same product of
        // the same constants. Computing either side differently could let rounding break the match
        // and send the entry to the fallback.
        for (int k = 2; k <= 7 && same; ++k)
            same = e.factor[k] == Leading * list[c].psi[k];
        if (same)
            return c;
    }
    return 1;
}

int SnowStabilityCombinationOf(int i)
{
    return SnowStabilityMap[std::clamp(i, 1, SnowAccidentCombinations)];
}

// Goes from list position to persistent entry, to its stability row, to the place behind the snow
// rows. Position 1 is entry 9 with row 13, the first in AccompanyingStability, so the result is 16
// + 1 = 17.
int SnowAccompanyingStabilityOf(int j)
{
    const int c = StabilityCombinationOf(SnowAccompanyingEntry(j));
    for (int t = 1; t < int(AccompanyingStability.size()); ++t)
        if (AccompanyingStability[t] == c)
            return SnowListStabilityCombinations + t;
    return 1;
}

void BuildCombinations(Model& m, AnalysisResults& r)
{
    buildList(m, r, false);
}

void BuildSnowAccidentCombinations(Model& m, AnalysisResults& r)
{
    buildList(m, r, true);
}

// Writes the socket loads of the list entries, then appends two cases for each direction in which
// an impact is entered. The collectives must hold the full design values at this point.
void AddImpactCombinations(const Model& m, AnalysisResults& r, bool snowAccidental)
{
    const int n = snowAccidental ? SnowAccidentCombinations : PersistentCombinations;
    const double F = momentFactorOf(m);
    r.SocketLoadCount = n;
    for (int i = 1; i <= n; ++i)
        writeSocketEntry(m, r, i, snowAccidental ? SnowAccidentCombination(i) : GeneratedCombination(i));

    const double NG = m.CharLoadN[KindG], NQ = m.CharLoadN[KindQ];
    const double HxG = m.CharLoadHx[KindG], HxQ = m.CharLoadHx[KindQ];
    const double HyG = m.CharLoadHy[KindG], HyQ = m.CharLoadHy[KindQ];
    const double MxG = m.CharLoadMx[KindG], MxQ = m.CharLoadMx[KindQ];
    const double MyG = m.CharLoadMy[KindG], MyQ = m.CharLoadMy[KindQ];
    // Raises the socket count before writing, so the new case sits directly behind the last one.
    // The force in the column is stored positive for pressure and negated for the socket, as in
    // the other entries.
    auto append = [&](const QString& label, double N, double Hx, double Hy, double Mx, double My) {
        const int j = ++r.SocketLoadCount;
        r.ImpactCase[j] = true;
        r.CombinationActive[j] = true;
        r.CaseEmpty[j] = false;
        r.CombinationAccidental[j] = true;
        r.CombinationNames[j] = label;
        r.ColumnDesignN[j] = N;
        r.SocketLoadN[j] = -N;
        r.SocketLoadHx[j] = Hx;
        r.SocketLoadHy[j] = float(Hy);
        r.SocketLoadMx[j] = Mx;
        r.SocketLoadMy[j] = My;
    };
    // A horizontal force or a moment is enough to trigger the cases. A vertical load entered for
    // the impact kind is not read.
    if (m.CharLoadHx[KindImpactX] != 0 || m.CharLoadMy[KindImpactX] != 0) {
        const double Hx8 = m.CharLoadHx[KindImpactX], My8 = m.CharLoadMy[KindImpactX];
        // The moment factor scales the moments of G and Q but not the impact moment. With Q the
        // variable part counts half: 400 kN from G and 100 kN from Q give 450 kN.
        append(QStringLiteral("1,00*G + Anprall,x (nur für Köcherbemessung)"), NG, HxG + Hx8, HyG, F * MxG,
               F * MyG + My8);
        append(QStringLiteral("1,00*G + Anprall,x + 0.5*Q (nur für Köcherbemessung)"), NG + 0.5 * NQ,
               HxG + Hx8 + 0.5 * HxQ, HyG + 0.5 * HyQ, F * MxG + 0.5 * F * MxQ, F * MyG + My8 + 0.5 * F * MyQ);
    }
    if (m.CharLoadHy[KindImpactY] != 0 || m.CharLoadMx[KindImpactY] != 0) {
        const double Hy9 = m.CharLoadHy[KindImpactY], Mx9 = m.CharLoadMx[KindImpactY];
        append(QStringLiteral("1,00*G + Anprall,y (nur für Köcherbemessung)"), NG, HxG, HyG + Hy9, F * MxG + Mx9,
               F * MyG);
        append(QStringLiteral("1,00*G + Anprall,y + 0.5*Q (nur für Köcherbemessung)"), NG + 0.5 * NQ, HxG + 0.5 * HxQ,
               HyG + Hy9 + 0.5 * HyQ, F * MxG + Mx9 + 0.5 * F * MxQ, F * MyG + 0.5 * F * MyQ);
    }
}

// Finishes the loads and clears the per-case results before analysis. It scales the moments in
// place, so running it twice on the same list would apply the moment factor twice.
void PrepareCombinationResults(Model& m, AnalysisResults& r)
{
    // The generated entries, without the impact cases behind them.
    const int n = std::clamp(r.CombinationCount, 0, MaxCases);
    if (m.GenerateCombinations) {
        const double F = momentFactorOf(m);
        for (int i = 1; i <= n; ++i) {
            if (r.ImpactCase[i])
                continue;
            // Design and characteristic H both go to 0, since one feeds the design and the other
            // the soil and sliding checks. The moment factor below affects the design moments
            // alone.
            if (m.FootingHeldX)
                m.CollectiveHx[i] = r.CombinationCharHx[i] = 0;
            if (m.FootingHeldY)
                m.CollectiveHy[i] = r.CombinationCharHy[i] = 0;
            m.CollectiveMx[i] *= F;
            m.CollectiveMy[i] *= F;
        }
    }
    const int count = std::clamp(r.CombinationCount, 0, MaxCases);
    int empty = 0, cases = 0;
    for (int i = 1; i <= count; ++i) {
        if (r.ImpactCase[i])
            continue;
        ++cases;
        // The surcharge and soil of the entered collective with the same number.
        const bool entered = i <= EditedCollectives;
        double q = entered ? m.CollectiveSurcharge[i] : 0;
        // The ground surcharge acts in every generated entry with Q, whatever
        // the column carries.
        const CombinationEntry* e = m.GenerateCombinations ? ListEntry(r, i) : nullptr;
        // Beyond the entered collectives q is 0 so far. An entry with Q, for example number 40 of
        // the persistent list, then takes the surcharge of collective 1 and is not dismissed as
        // empty when the column carries nothing.
        if (q == 0 && e && e->contains(KindQ))
            q = m.CollectiveSurcharge[1];
        const double gamma = entered ? m.CollectiveSoilUnitWeight[i].value() : 0;
        r.CaseEmpty[i] = q == 0 && gamma == 0 && m.CollectiveHy[i] == 0 && m.CollectiveHx[i] == 0
            && m.CollectiveN[i] == 0 && m.CollectiveMx[i] == 0 && m.CollectiveMy[i] == 0;
        if (r.CaseEmpty[i])
            ++empty;
        r.GapingJoint[i] = r.CentricCase[i] = false;
        r.GapingJointInadmissibleTotal[i] = r.GapingJointInadmissiblePermanent[i] = false;
        r.SoilPressureCorners[i].fill(0);
        r.EffectiveSoilPressure[i] = r.MaxCornerPressure[i] = 0;
        r.DesignMomentMx[i] = r.DesignMomentMy[i] = 0;
        r.CombinationEccentricityX[i] = r.CombinationEccentricityY[i] = 0;
        r.PermanentEccentricityX[i] = r.PermanentEccentricityY[i] = 0;
        r.DesignColumnLoad[i] = 0;
        r.BaseMomentX[i] = r.DesignBaseMomentX[i] = r.BaseMomentY[i] = r.DesignBaseMomentY[i] = 0;
        // The start value stands for a case without horizontal force; the analysis replaces it
        // where sliding is checked.
        r.SlidingSafety[i] = NoHorizontalForce;
    }
    for (int j = 1; j <= 8; ++j) {
        r.StripReinforcementX[j].fill(0);
        r.StripReinforcementY[j].fill(0);
    }
    // Impact cases are not counted on either side. An empty list also ends here with 0 == 0 and is
    // reported as having no loads.
    if (empty == cases)
        r.NoLoadsEntered = true;
}

void ComputeFootingGeometry(const Model& m, AnalysisResults& r)
{
    r.GoverningCaseSoilPressure = r.GoverningCasePunching = r.GoverningCaseSliding = r.GoverningCaseEccentricity = 1;
    r.MaxEccentricityX = r.MaxEccentricityY = 0;
    r.MinSlidingSafety = 100000000;
    const double bx = m.FootingWidthX, by = m.FootingWidthY;
    const bool atFace = m.BendingDesignSection != 2;
    // Only a profiled attached socket moves the sections to its outer faces.
    const bool socketFaces = m.SocketKind == 2 && m.ProfiledSocketWalls && atFace;
    const double wx = socketFaces ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double wy = socketFaces ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    // The offsets are read from r before the end of this function stores them again, so the caller
    // must have set them already, as buildList does.
    const double ex = r.ColumnOffsetX, ey = r.ColumnOffsetY;
    if (atFace) {
        // Near, column and far parts add up to the footing width. In x, a 200 cm footing with a 40
        // cm column and an offset of 0.1 m gives near = 1.0 + 0.1 - 0.2 = 0.9 m and far = 2.0 -
        // 0.9 - 0.4 = 0.7 m.
        r.CantileverFarY = by / 200 - ey - wy / 200;
        r.CantileverNearY = by / 100 - r.CantileverFarY - wy / 100;
        r.CantileverNearX = bx / 200 + ex - wx / 200;
        r.CantileverFarX = bx / 100 - r.CantileverNearX - wx / 100;
    } else {
        r.CantileverFarY = by / 200 - ey;
        r.CantileverNearY = by / 100 - r.CantileverFarY - wy / 200;
        r.CantileverNearX = bx / 200 + ex;
        r.CantileverFarX = bx / 100 - r.CantileverNearX - wx / 200;
    }
    for (double* v : {&r.CantileverFarY, &r.CantileverNearY, &r.CantileverNearX, &r.CantileverFarX})
        *v = std::round(*v * 1000) / 1000; // whole millimetres
    // Bending about x is resisted by the extent in y and the reverse. A base of 2 m in x and 3 m
    // in y has 2 * 9 / 6 = 3 m³ for Mx and 3 * 4 / 6 = 2 m³ for My.
    r.FootingModulusMx = (bx / 100) * (by / 100) * (by / 100) / 6;
    r.FootingModulusMy = (by / 100) * (bx / 100) * (bx / 100) / 6;
    r.FootingArea = (bx / 100) * (by / 100);
    r.FootingSelfWeight = 25 * r.FootingArea * m.FootingDepth / 100 + m.SocketSelfWeight;
    r.ColumnOffsetX = (m.ColumnAxisX - bx / 2) / 100;
    r.ColumnOffsetY = (m.ColumnAxisY - by / 2) / 100;
}

void CheckStabilityGeneratedCombinations(const Model& m, AnalysisResults& r)
{
    checkStability(m, r, false);
}

void CheckStabilitySnowAccidentCombinations(const Model& m, AnalysisResults& r)
{
    checkStability(m, r, true);
}

// Keeps widths, depth and column faces from FootingGeometry and replaces the rest with the values
// stored in r, among them the rounded cantilevers. ComputeFootingGeometry must therefore have run
// for the same model.
PassGeometry CombinationGeometry(const Model& m, const AnalysisResults& r)
{
    PassGeometry g = FootingGeometry(m);
    g.area = r.FootingArea;
    g.modulusMx = r.FootingModulusMx;
    g.modulusMy = r.FootingModulusMy;
    g.selfWeight = r.FootingSelfWeight;
    g.ex0 = r.ColumnOffsetX;
    g.ey0 = r.ColumnOffsetY;
    g.nearX = r.CantileverNearX;
    g.farX = r.CantileverFarX;
    g.nearY = r.CantileverNearY;
    g.farY = r.CantileverFarY;
    return g;
}

FootingCover CombinationCover(const Model& m, const PassGeometry& g)
{
    const double soilArea = g.area - g.cx * g.cy;
    FootingCover cover;
    // The full unit weight is used even below the water level. The uplift of the soil is part of
    // r.BuoyancyForce, so using the buoyant weight here would deduct it twice.
    cover.soil = soilArea * (m.CollectiveSoilHeight[1] / 100) * m.CollectiveSoilUnitWeight[1];
    cover.surcharge = soilArea * double(m.CollectiveSurcharge[1]);
    const KindLoads l = augmentedLoads(m, g.ex0, g.ey0);
    cover.kindN = l.N;
    return cover;
}

// Derives the loads of one combination from the sums the builder stored, and writes V, base
// moments and eccentricities into r for AnalyseCase to read. Characteristic values feed the soil
// and sliding checks, design values the bending design.
CaseLoadSet CombinationCaseLoads(const Model& m, const PassGeometry& g, const FootingCover& cover, int i,
                                 AnalysisResults& r)
{
    const bool accidental = r.CombinationAccidental[i];
    const CombinationEntry* entry = ListEntry(r, i);
    const bool withQ = entry && entry->contains(KindQ);
    const double G = g.selfWeight, Ws = cover.soil, Qs = cover.surcharge, B = r.BuoyancyForce, h = g.h;
    // The accidental situation takes footing, soil and surcharge unfactored.
    const double weights = accidental ? G + Ws + Qs : 1.35 * G + 1.35 * Ws + 1.50 * Qs;

    CaseLoadSet c;
    // The weights are spread evenly over the base and taken per metre of span across the full
    // other width: 270 kN on 2 m by 3 m is 45 kN/m², or 135 kN/m for spans in x.
    c.reliefX = weights / g.area * g.by;
    c.reliefY = weights / g.area * g.bx;

    // The surcharge joins the soil-check load just in entries with Q, because it is an imposed
    // load, whereas the relief above contains it in every case.
    const double V = G + r.CombinationCharN[i] + Ws + (withQ ? Qs : 0) - B;
    r.BaseVerticalLoad[i] = V;
    const double N = m.CollectiveN[i];
    r.DesignColumnLoad[i] = std::max(N, 0.0);
    r.BaseMomentX[i] = r.CombinationCharMx[i] + r.CombinationCharHy[i] * h;
    r.BaseMomentY[i] = r.CombinationCharMy[i] - r.CombinationCharHx[i] * h;
    r.DesignBaseMomentX[i] = m.CollectiveMx[i] + m.CollectiveHy[i] * h;
    r.DesignBaseMomentY[i] = m.CollectiveMy[i] - m.CollectiveHx[i] * h;
    if (V != 0) {
        // A load at positive x gives a negative My, so the sign is turned: My = -50 and V = 500
        // give ex = 0.1 m. With V = 0 the eccentricities keep the 0 from the preparation.
        r.CombinationEccentricityX[i] = -r.BaseMomentY[i] / V;
        r.CombinationEccentricityY[i] = r.BaseMomentX[i] / V;
    }
    const double ex = r.CombinationEccentricityX[i], ey = r.CombinationEccentricityY[i];
    // The reduced area has the resultant at its centre. For a 2 m square base with ex = 0.1 it is
    // 1.8 * 2 = 3.6 m², and N = 720 kN gives 200 kN/m².
    const double effectiveArea = (g.bx - 2 * std::abs(ex)) * (g.by - 2 * std::abs(ey));
    if (effectiveArea > 0)
        r.DesignEffectivePressure[i] = N / effectiveArea;

    // The permanent load alone stands for the permanent share of every entry.
    const double VG = G + r.CombinationCharN[1] + Ws;
    // Entry 1 is G alone with factor 1.00 in both lists, so its characteristic sums are the
    // permanent loads. The same pair of eccentricities is stored for every analysed case.
    if (VG != 0) {
        r.PermanentEccentricityY[i] = (r.CombinationCharMx[1] + r.CombinationCharHy[1] * h) / VG;
        r.PermanentEccentricityX[i] = (r.CombinationCharMy[1] - r.CombinationCharHx[1] * h) / VG;
    }
    const Admissibility adm
        = CheckGapingLimits(ex, ey, r.PermanentEccentricityX[i], r.PermanentEccentricityY[i], g.bx, g.by);
    if (adm.exceeded() > 0)
        r.SlidingSafety[i] = 0;
    // The buoyancy is added back after the eccentricities and the gaping check have used V without
    // it. Moving this line up would make both more favourable than intended.
    if (!m.DeductBuoyancy)
        r.BaseVerticalLoad[i] = V + B;

    c.V = r.BaseVerticalLoad[i];
    c.Mx = r.BaseMomentX[i];
    c.My = r.BaseMomentY[i];
    // Design corner pressures rest on the factored column load and weights, with no buoyancy
    // deducted.
    c.pressureV = N + weights;
    c.designMx = r.DesignBaseMomentX[i];
    c.designMy = r.DesignBaseMomentY[i];
    c.designN = r.DesignColumnLoad[i];
    c.columnN = N;
    c.exG = r.PermanentEccentricityX[i];
    c.eyG = r.PermanentEccentricityY[i];
    c.Hx = r.CombinationCharHx[i];
    c.Hy = r.CombinationCharHy[i];
    c.slidingFactor = 1;
    c.generated = true;
    c.designHx = m.CollectiveHx[i];
    c.designHy = m.CollectiveHy[i];
    // DIN 1054: only the permanent vertical load holds the base by friction;
    // a variable load counts only where it lifts (unfavourable), never the
    // surcharge. After buoyancy, whatever the soil pressure shows.
    double lifting = 0;
    // Pressing variable loads add nothing and lifting ones count in full, unfactored. With no list
    // entry the sum stays 0.
    for (int k = 2; k <= 7 && entry; ++k)
        if (entry->contains(k))
            lifting += std::min(cover.kindN[k], 0.0);
    // With G = 60, 400 kN from the permanent kind, 40 kN of soil, 50 kN of buoyancy and wind
    // lifting 30 kN, 60 + 400 + 40 - 50 - 30 = 420 kN remain for friction.
    c.frictionV = G + cover.kindN[KindG] + Ws - B + lifting;
    return c;
}

void AnalyseGeneratedCombinations(Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    analysePass(m, t, r, false);
}

void AnalyseSnowAccidentCombinations(Model& m, const common::DesignTables& t, AnalysisResults& r)
{
    analysePass(m, t, r, true);
}

} // namespace padfooting
