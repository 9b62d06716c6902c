#include "programs/planeframe/model/combinations.h"

#include <algorithm>

namespace planeframe {

LfkTable LfkTable::of(const Model& m)
{
    return LfkTable{m.LfkCount, m.LfkTermCount, m.LfkTerms, m.LfkAccidental};
}

void LfkTable::restoreInto(Model& m) const
{
    m.LfkCount = count;
    m.LfkTermCount = termCount;
    m.LfkTerms = terms;
    m.LfkAccidental = accidental;
}

namespace {

template <class T, class... I>
bool sameElement(const T& a, const T& b, I... idx)
{
    const bool inA = a.inRange(idx...), inB = b.inRange(idx...);
    if (inA != inB)
        return false;
    return !inA || a(idx...) == b(idx...);
}

} // namespace

bool LfkTable::sameCombinations(const LfkTable& other) const
{
    if (count != other.count)
        return false;
    for (int k = 1; k <= std::min<int>(count, LfkSlots); ++k) {
        if (!sameElement(termCount, other.termCount, k) || !sameElement(accidental, other.accidental, k))
            return false;
        const int n = termCount.inRange(k) ? std::clamp<int>(termCount(k), 0, LfkTermSlots) : 0;
        for (int t = 1; t <= n; ++t)
            for (int v = 1; v <= LfkTermValues; ++v)
                if (!sameElement(terms, other.terms, v, t, k))
                    return false;
    }
    return true;
}

double defaultGammaF(const Model& m, int loadCase)
{
    const bool permanent = m.LoadCaseCategory.inRange(loadCase) && m.LoadCaseCategory(loadCase) == 1;
    return permanent ? 1.35 : 1.5;
}

int DeclareLfkTerms(Model& m, int k, const std::vector<int>& tickedLoadCases)
{
    if (!m.LfkTermCount.inRange(k) || !m.LfkTerms.inRange(LfkTermValues, LfkTermSlots, k))
        return 0;
    struct Term {
        int loadCase;
        double gamma;
        double psi;
    };
    // The factors stay with their load case, not with the term's position.
    std::vector<Term> old;
    for (int t = 1; t <= std::min<int>(m.LfkTermCount(k), LfkTermSlots); ++t)
        old.push_back({int(std::lround(m.LfkTerms(1, t, k))), m.LfkTerms(2, t, k), m.LfkTerms(3, t, k)});

    std::vector<int> ticked = tickedLoadCases;
    std::sort(ticked.begin(), ticked.end());
    ticked.erase(std::unique(ticked.begin(), ticked.end()), ticked.end());
    int n = 0;
    for (int lc : ticked) {
        if (n == LfkTermSlots)
            break;
        ++n;
        double gamma = 0, psi = 0;
        const auto it = std::find_if(old.begin(), old.end(), [lc](const Term& t) { return t.loadCase == lc; });
        if (it != old.end()) {
            gamma = it->gamma;
            psi = it->psi;
        } else if (std::lround(m.LfkTerms(1, n, k)) == lc) {
            // The free slot still holds this load case's own factors.
            gamma = m.LfkTerms(2, n, k);
            psi = m.LfkTerms(3, n, k);
        }
        m.LfkTerms(1, n, k) = lc;
        m.LfkTerms(2, n, k) = gamma != 0 ? gamma : defaultGammaF(m, lc);
        m.LfkTerms(3, n, k) = psi != 0 ? psi : DefaultPsi0;
    }
    m.LfkTermCount(k) = Int16(n);
    return n;
}

void DeleteLfk(Model& m, int k)
{
    const int count = m.LfkCount;
    if (count <= 0 || k < 1 || k > count)
        return;
    for (int from = k + 1; from <= count; ++from) {
        const int to = from - 1;
        m.LfkTermCount(to) = m.LfkTermCount(from);
        m.LfkAccidental(to) = m.LfkAccidental(from);
        for (int t = 1; t <= std::min<int>(m.LfkTermCount(from), LfkTermSlots); ++t)
            for (int v = 1; v <= LfkTermValues; ++v)
                m.LfkTerms(v, t, to) = m.LfkTerms(v, t, from);
    }
    m.LfkCount = Int16(count - 1);
    if (m.LfkTermCount.inRange(count))
        m.LfkTermCount(count) = 0;
}

void DeleteAllLfk(Model& m)
{
    m.LfkTerms.redim(Bounds{1, LfkTermValues}, Bounds{1, LfkTermSlots}, Bounds{1, LfkSlots});
    m.LfkTermCount.redim(Bounds{1, LfkSlots});
    for (int k = 1; k <= LfkSlots; ++k)
        for (int t = 1; t <= LfkTermSlots; ++t) {
            m.LfkTerms(1, t, k) = 1;
            m.LfkTerms(2, t, k) = 1.35;
            m.LfkTerms(3, t, k) = DefaultPsi0;
        }
    m.LfkCount = 0;
    if (m.LfkAccidental.inRange(1))
        m.LfkAccidental(1) = false;
}

} // namespace planeframe
