#include "programs/planeframe/design/design_preparation.h"

#include "programs/planeframe/model/material_classes.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

namespace {

// Whether a combination compresses the bar at some point: only there does a
// buckling check read the bar's slenderness.
bool compressedInACombination(const Model& m, int bar)
{
    if (m.CalculationMode != 3)
        return false;
    const auto value = [&](const auto& a, int slot, int j) {
        return a.inRange(slot, j, bar) ? double(a(slot, j, bar)) : 0.0;
    };
    for (int k = 1; k <= m.LfkCount; ++k) {
        const int slot = m.LoadCaseCount + k;
        for (int j = 0; j <= ResultPoints; ++j)
            if (std::min(value(m.NormalLeft, slot, j), value(m.NormalRight, slot, j)) < 0.0)
                return true;
    }
    return false;
}

constexpr double kPi = 3.141592654;

double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

template <typename T>
double at(const Array<T, 1>& a, int i)
{
    return a.inRange(i) ? double(a(i)) : 0.0;
}

double at(const Array<Cell, 1>& a, int i)
{
    return a.inRange(i) ? a(i).num() : 0.0;
}

const TimberStrengths kTimber[] = {
    {14, 8, 16, 2},      {16, 10, 17, 2},     {18, 11, 18, 2},     {20, 12, 19, 2},     {22, 13, 20, 2},
    {24, 14, 21, 2},     {27, 16, 22, 2},     {30, 18, 23, 2},     {35, 21, 25, 2},     {40, 24, 26, 2},
    {45, 27, 27, 2},     {50, 30, 29, 2},     {30, 18, 23, 3},     {35, 21, 25, 3.4},   {40, 24, 26, 3.8},
    {50, 30, 29, 4.6},   {60, 36, 32, 5.3},   {70, 42, 34, 6},     {24, 16.5, 24, 2.5}, {24, 14, 21, 2.5},
    {28, 19.5, 26.5, 2.5}, {28, 16.5, 24, 2.5}, {32, 22.5, 29, 2.5}, {32, 19.5, 26.5, 2.5}, {36, 26, 31, 2.5},
    {36, 22.5, 29, 2.5}, {48, 38, 38, 4.4},
};
const TimberStrengths kTimber43{32, 20, 20, 4.8};
const TimberStrengths kTimber44{36, 27, 27, 4.8};

// fck and fctm [N/mm²] of codes 33..41.
const double kConcrete[9][2] = {{12, 1.6}, {16, 1.9}, {20, 2.2}, {25, 2.6}, {30, 2.9},
                                {35, 3.2}, {40, 3.5}, {45, 3.8}, {50, 4.1}};

} // namespace

double imperfectionFactor(double curve)
{
    // Compared as stored, so a value between two curve numbers is curve a.
    if (curve == 2)
        return 0.34;
    if (curve == 3)
        return 0.49;
    if (curve == 4)
        return 0.76;
    return 0.21;
}

double steelBucklingReduction(double lambdaBar, double alpha)
{
    if (lambdaBar <= 0.2)
        return 1.0;
    if (lambdaBar > 3.0)
        return 1.0 / (lambdaBar * (lambdaBar + alpha));
    const double k = 0.5 * (1.0 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    return 1.0 / (k + std::sqrt(k * k - lambdaBar * lambdaBar));
}

void CountBucklingBars(const Model& m, DesignState& d)
{
    d.BucklingBarCount = 0;
    d.TimberBucklingBarCount = 0;
    d.SteelBucklingBarCount = 0;
    for (int i = 1; i <= m.barCount(); ++i) {
        if (at(m.BarBucklingBetaY, i) == 0.0 && float(at(m.BarBucklingBetaZ, i)) == 0.0f)
            continue;
        const int s = startSectionOf(m, i);
        const double code = materialCodeOf(m, s);
        ++d.BucklingBarCount;
        // A marked profile of a code below 5 counts once for its code and
        // once for its marker.
        if (hasSteelDesignCode(m, s))
            ++d.SteelBucklingBarCount;
        if (s != 0 && hasSteelMarker(m, s))
            ++d.SteelBucklingBarCount;
        if (isTimberCode(code))
            d.TimberBucklingBarCount += 1;
    }
}

void PrepareBucklingData(const Model& m, DesignState& d)
{
    const Bounds bars{1, m.barCount()};
    for (auto* a : {&d.BucklingLengthY, &d.BucklingLengthZ, &d.BucklingSlendernessY, &d.ReferenceSlenderness,
                    &d.RelativeSlendernessY, &d.RelativeSlendernessZ, &d.BucklingReductionY, &d.BucklingReductionZ})
        a->redim(bars);
    d.BucklingSlendernessZ.redim(bars);
    CountBucklingBars(m, d);
    for (auto* a : {&d.BucklingNotCheckable, &d.BucklingNotCheckableY, &d.BucklingNotCheckableZ})
        if (a->ubound() < m.barCount())
            a->redimPreserve(bars);

    for (int i = 1; i <= m.barCount(); ++i) {
        const int s = startSectionOf(m, i);
        const double betaY = at(m.BarBucklingBetaY, i);
        const float betaZ = float(at(m.BarBucklingBetaZ, i));
        // A code between 4 and 5 names no grade: no steel for the buckling
        // data, so the steel check finds no kappa and marks what it reads.
        const bool steel = s != 0 && isSteelOrMarked(m, s) && (materialCodeOf(m, s) <= 4 || hasSteelMarker(m, s));
        const double length = at(m.BarLength, i);
        d.BucklingLengthY(i) = betaY * length;
        d.BucklingLengthZ(i) = double(betaZ) * length;
        const double iy = row(m, s, 19);
        const double iz = row(m, s, 20);
        // A buckling length without a radius of gyration leaves no slenderness:
        // for a bar that a buckling check reads, timber or steel, that is no
        // check, not a stocky bar.
        // A bar no combination compresses is checked nowhere, and its 0 is right.
        const bool compressed = compressedInACombination(m, i);
        if (compressed && (isTimberCode(materialCodeOf(m, s)) || countsAsSteel(m, s)))
            MarkBucklingNotCheckable(d, i, d.BucklingLengthY(i) != 0.0 && iy == 0.0,
                                     d.BucklingLengthZ(i) != 0.0 && iz == 0.0);
        if (iy != 0.0)
            d.BucklingSlendernessY(i) = 100.0 * d.BucklingLengthY(i) / iy;
        if (iz != 0.0)
            d.BucklingSlendernessZ(i) = float(100.0 * d.BucklingLengthZ(i) / iz);
        if (!steel)
            continue;
        const double alphaY = imperfectionFactor(row(m, s, 27));
        const float alphaZ = float(imperfectionFactor(row(m, s, 28)));
        const double fy = steelYieldStrength(m, s);
        const double e = row(m, s, CsE);
        // No E above 0, or no yield strength (a code 0 without the marker),
        // leaves no lambda,a: kappa 1 would pass the bar, so it is marked.
        if (fy > 0.0)
            d.ReferenceSlenderness(i) = kPi * std::sqrt(10.0 * std::max(e, 0.0) / fy);
        if (d.ReferenceSlenderness(i) != 0.0) {
            d.RelativeSlendernessY(i) = d.BucklingSlendernessY(i) / d.ReferenceSlenderness(i);
            d.RelativeSlendernessZ(i) = double(d.BucklingSlendernessZ(i)) / d.ReferenceSlenderness(i);
        } else if (compressed && countsAsSteel(m, s)) {
            // Only the steel buckling check reads lambda,a.
            MarkBucklingNotCheckable(d, i, betaY != 0.0, betaZ != 0.0f);
        }
        d.BucklingReductionY(i) = steelBucklingReduction(d.RelativeSlendernessY(i), alphaY);
        d.BucklingReductionZ(i) = steelBucklingReduction(d.RelativeSlendernessZ(i), double(alphaZ));
    }
}

const TimberStrengths* timberStrengthsOf(double code)
{
    // A fraction names no strength class.
    if (!isWholeCode(code))
        return nullptr;
    if (code >= 6 && code <= 32)
        return &kTimber[int(code) - 6];
    if (code == 43)
        return &kTimber43;
    if (code == 44)
        return &kTimber44;
    return nullptr;
}

void LoadTimberStrengths(const Model& m, DesignState& d)
{
    const Bounds bars{1, m.barCount()};
    for (auto* a : {&d.TimberBendingStrength, &d.TimberTensionStrength, &d.TimberCompressionStrength,
                    &d.TimberShearStrength})
        a->redim(bars);
    d.TimberElasticModulus.redim(bars);
    if (m.TimberBarCount == 0)
        return;
    for (int i = 1; i <= m.barCount(); ++i) {
        const int s = startSectionOf(m, i);
        d.TimberElasticModulus(i) = float(10.0 * row(m, s, CsE));
        if (const TimberStrengths* t = timberStrengthsOf(materialCodeOf(m, s))) {
            d.TimberBendingStrength(i) = t->fmk;
            d.TimberTensionStrength(i) = t->ft0k;
            d.TimberCompressionStrength(i) = t->fc0k;
            d.TimberShearStrength(i) = t->fvk;
        }
    }
}

void PrepareLfkDesignData(const Model& m, DesignState& d)
{
    d.LfkKmod.redim(Bounds{1, m.LfkCount});
    const int nkl = m.ServiceClass == 1 || m.ServiceClass == 2 ? m.ServiceClass : 3;
    const auto kmod = [&](int duration) {
        return m.KmodTable.inRange(nkl, duration) ? m.KmodTable(nkl, duration) : 0.0f;
    };
    const float permanent = kmod(1);
    const float snow = kmod(m.SiteAltitude > 1000 ? 3 : 4);
    const float wind = kmod(4);
    const float imposed = kmod(m.ImposedLoadCategory == 3 ? 2 : 3);
    for (int j = 1; j <= m.LfkCount; ++j) {
        bool present[5] = {};
        const int terms = m.LfkTermCount.inRange(j) ? m.LfkTermCount(j) : 0;
        for (int t = 1; t <= terms; ++t) {
            if (!m.LfkTerms.inRange(3, t, j))
                break;
            // A term that carries no load does not shorten the load duration.
            if (m.LfkTerms(2, t, j) * m.LfkTerms(3, t, j) == 0.0)
                continue;
            const int lc = int(std::nearbyint(m.LfkTerms(1, t, j)));
            const int category = m.LoadCaseCategory.inRange(lc) ? m.LoadCaseCategory(lc) : 0;
            if (category >= 1 && category <= 4)
                present[category] = true;
        }
        float value = present[1] ? permanent : 0.0f;
        const float byCategory[5] = {0, permanent, snow, wind, imposed};
        for (int c = 2; c <= 4; ++c)
            if (present[c] && byCategory[c] > value)
                value = byCategory[c];
        d.LfkKmod(j) = value;
    }
}

void CopySectionProperties(const Model& m, DesignState& d)
{
    const int count = m.CrossSectionCount;
    d.SectionCharacteristicValues.redim(Bounds{1, count}, Bounds{1, SectionCharacteristicColumns});
    const auto copy = [&](int s, int column, int r) {
        if (m.CrossSectionTable.inRange(s, r))
            d.SectionCharacteristicValues(s, column) = m.CrossSectionTable(s, r);
    };
    // Only the whole numbers 1 to 4 name a curve; any other value writes nothing.
    const auto curve = [&](int s, int column, int r) {
        const double c = row(m, s, r);
        if (c == 1 || c == 2 || c == 3 || c == 4)
            d.SectionCharacteristicValues(s, column) = Cell(QString(QChar(char16_t(u'a' + int(c) - 1))));
    };
    for (int s = 1; s <= count; ++s) {
        const double code = materialCodeOf(m, s);
        copy(s, 18, CsWo);
        copy(s, 19, CsWu);
        copy(s, 20, CsArea);
        copy(s, 21, CsShearArea);
        copy(s, 22, 19);
        copy(s, 23, 20);
        if (isSteelCode(code) || hasSteelMarker(m, s)) {
            copy(s, 2, 24);
            copy(s, 3, 29);
            d.SectionCharacteristicValues(s, 4) = Cell(row(m, s, 25) / 100.0);
            curve(s, 16, 27);
            curve(s, 17, 28);
            d.SectionCharacteristicValues(s, 5) = Cell(steelYieldStrength(m, s));
        }
        copy(s, 13, 22);
        copy(s, 14, 21);
        if (isConcreteCode(code) && isWholeCode(code)) {
            const std::size_t grade = std::size_t(code) - 33;
            d.SectionCharacteristicValues(s, 6) = Cell(kConcrete[grade][0]);
            d.SectionCharacteristicValues(s, 15) = Cell(kConcrete[grade][1]);
        }
        if (const TimberStrengths* t = timberStrengthsOf(code)) {
            d.SectionCharacteristicValues(s, 7) = Cell(t->fc0k);
            d.SectionCharacteristicValues(s, 8) = Cell(t->ft0k);
            d.SectionCharacteristicValues(s, 9) = Cell(t->fmk);
            d.SectionCharacteristicValues(s, 10) = Cell(t->fvk);
        }
    }
}

} // namespace planeframe
