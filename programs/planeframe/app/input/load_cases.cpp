#include "programs/planeframe/app/input/load_cases.h"

#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/model/analysis_arrays.h"

namespace planeframe {

namespace {

template <typename T>
T at(const Array<T, 2>& a, int k, int j)
{
    return a.inRange(k, j) ? a(k, j) : T{};
}

template <typename T>
T at(const Array<T, 1>& a, int k)
{
    return a.inRange(k) ? a(k) : T{};
}

template <typename T>
void put(Array<T, 2>& a, int k, int j, const T& v)
{
    if (a.inRange(k, j))
        a(k, j) = v;
}

template <typename T>
void put(Array<T, 1>& a, int k, const T& v)
{
    if (a.inRange(k))
        a(k) = v;
}

// Numbers compare by value whatever kind of cell holds them.
bool same(const Cell& a, const Cell& b)
{
    const bool an = a.isNumber() || a.isEmpty();
    const bool bn = b.isNumber() || b.isEmpty();
    if (an && bn)
        return a.num() == b.num();
    return a == b;
}

int barLoads(const Model& m, int k) { return at(m.BarLoadCount, k); }
int nodeLoads(const Model& m, int k) { return at(m.NodeLoadCount, k).toInt(); }

// Every load of slot k zero, both counts 0, factor 1.0, action 1, no name.
void clearSlot(Model& m, int k)
{
    for (Array<Cell, 2>* a : {&m.BarLoadBar, &m.BarLoadType, &m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart,
                              &m.BarLoadQzEnd, &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered,
                              &m.BarLoadX, &m.NodeLoadNode, &m.NodeLoadFx, &m.NodeLoadFz, &m.NodeLoadM})
        for (int j = a->lbound(2); j <= a->ubound(2); ++j)
            put(*a, k, j, Cell(0.0));
    for (Array<float, 2>* a : {&m.BarLoadQnEnd, &m.BarLoadMoment})
        for (int j = a->lbound(2); j <= a->ubound(2); ++j)
            put(*a, k, j, 0.0f);
    for (int j = m.BarLoadDirection.lbound(2); j <= m.BarLoadDirection.ubound(2); ++j)
        put(m.BarLoadDirection, k, j, Int16(0));
    put(m.BarLoadCount, k, Int16(0));
    put(m.NodeLoadCount, k, Cell(0));
    put(m.LoadCaseFactor, k, 1.0f);
    put(m.LoadCaseCategory, k, Int16(1));
    put(m.LoadCaseName, k, QString());
}

// Slot `from` into slot `to`: factor, action, name, counts and the loads in use.
void moveSlot(Model& m, int from, int to)
{
    put(m.LoadCaseFactor, to, at(m.LoadCaseFactor, from));
    put(m.LoadCaseCategory, to, at(m.LoadCaseCategory, from));
    put(m.LoadCaseName, to, at(m.LoadCaseName, from));
    put(m.BarLoadCount, to, at(m.BarLoadCount, from));
    put(m.NodeLoadCount, to, at(m.NodeLoadCount, from));
    for (int j = 1; j <= barLoads(m, to); ++j) {
        for (Array<Cell, 2>* a : {&m.BarLoadBar, &m.BarLoadType, &m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart,
                                  &m.BarLoadQzEnd, &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered,
                                  &m.BarLoadX})
            put(*a, to, j, at(*a, from, j));
        put(m.BarLoadDirection, to, j, at(m.BarLoadDirection, from, j));
        put(m.BarLoadQnEnd, to, j, at(m.BarLoadQnEnd, from, j));
        put(m.BarLoadMoment, to, j, at(m.BarLoadMoment, from, j));
    }
    for (int j = 1; j <= nodeLoads(m, to); ++j)
        for (Array<Cell, 2>* a : {&m.NodeLoadNode, &m.NodeLoadFx, &m.NodeLoadFz, &m.NodeLoadM})
            put(*a, to, j, at(*a, from, j));
}

int termCount(const Model& m, int c) { return at(m.LfkTermCount, c); }

// The copy holds a number for every value: an empty one comes back as 0.
void emptyAsZero(Cell& v)
{
    if (v.isEmpty())
        v = Cell(0.0f);
}

BarLoadRecord copied(BarLoadRecord l)
{
    for (Cell* v : {&l.bar, &l.type, &l.qxStart, &l.qxEnd, &l.qzStart, &l.qzEnd, &l.qnStart, &l.px, &l.pz,
                    &l.pEntered, &l.x})
        emptyAsZero(*v);
    return l;
}

NodeLoadRecord copied(NodeLoadRecord l)
{
    for (Cell* v : {&l.node, &l.fx, &l.fz, &l.m})
        emptyAsZero(*v);
    return l;
}

} // namespace

void LoadInputBackup::take(const Model& m)
{
    selfWeights_.clear();
    for (int b = 1; b <= m.barCount(); ++b)
        selfWeights_.push_back(at(m.BarSelfWeight, b));
    imposedLoadCategory_ = m.ImposedLoadCategory;
    loadCaseCount_ = m.LoadCaseCount;
    cases_.clear();
    for (int k = 1; k <= m.LoadCaseCount; ++k) {
        LoadCase c;
        c.barLoadCount = at(m.BarLoadCount, k);
        c.nodeLoadCount = at(m.NodeLoadCount, k);
        emptyAsZero(c.nodeLoadCount);
        c.factor = at(m.LoadCaseFactor, k);
        c.category = at(m.LoadCaseCategory, k);
        c.name = at(m.LoadCaseName, k);
        for (int j = 1; j <= c.barLoadCount; ++j)
            c.barLoads.push_back(copied(ReadBarLoad(m, k, j)));
        for (int j = 1; j <= c.nodeLoadCount.toInt(); ++j)
            c.nodeLoads.push_back(copied(ReadNodeLoad(m, k, j)));
        cases_.push_back(std::move(c));
    }
    lfkTermCount_ = m.LfkTermCount;
    lfkTerms_ = m.LfkTerms;
}

void LoadInputBackup::restore(Model& m) const
{
    ResetLoadArraySizes(m);
    for (int b = 1; b <= m.barCount() && b <= int(selfWeights_.size()); ++b)
        put(m.BarSelfWeight, b, selfWeights_[std::size_t(b - 1)]);
    m.ImposedLoadCategory = imposedLoadCategory_;
    m.LoadCaseCount = loadCaseCount_;
    for (int k = 1; k <= int(cases_.size()); ++k) {
        const LoadCase& c = cases_[std::size_t(k - 1)];
        put(m.BarLoadCount, k, c.barLoadCount);
        put(m.NodeLoadCount, k, c.nodeLoadCount);
        put(m.LoadCaseFactor, k, c.factor);
        put(m.LoadCaseCategory, k, c.category);
        put(m.LoadCaseName, k, c.name);
        for (int j = 1; j <= int(c.barLoads.size()); ++j)
            WriteBarLoad(m, k, j, c.barLoads[std::size_t(j - 1)]);
        for (int j = 1; j <= int(c.nodeLoads.size()); ++j)
            WriteNodeLoad(m, k, j, c.nodeLoads[std::size_t(j - 1)]);
    }
    m.LfkTermCount = lfkTermCount_;
    m.LfkTerms = lfkTerms_;
}

bool LoadInputBackup::differs(const Model& m) const
{
    if (m.LoadCaseCount != loadCaseCount_ || m.ImposedLoadCategory != imposedLoadCategory_)
        return true;
    if (m.barCount() != int(selfWeights_.size()))
        return true;
    for (int b = 1; b <= m.barCount(); ++b)
        if (!m.BarSelfWeight.inRange(b) || m.BarSelfWeight(b) != selfWeights_[std::size_t(b - 1)])
            return true;
    for (int k = 1; k <= int(cases_.size()); ++k) {
        const LoadCase& c = cases_[std::size_t(k - 1)];
        if (!m.BarLoadCount.inRange(k) || !m.NodeLoadCount.inRange(k) || !m.LoadCaseFactor.inRange(k)
            || !m.LoadCaseCategory.inRange(k))
            return true;
        if (m.BarLoadCount(k) != c.barLoadCount || !same(m.NodeLoadCount(k), c.nodeLoadCount)
            || m.LoadCaseFactor(k) != c.factor || m.LoadCaseCategory(k) != c.category)
            return true;
        for (int j = 1; j <= int(c.barLoads.size()); ++j) {
            if (!m.BarLoadBar.inRange(k, j))
                return true;
            const BarLoad& l = c.barLoads[std::size_t(j - 1)];
            if (!same(m.BarLoadBar(k, j), l.bar) || !same(m.BarLoadType(k, j), l.type)
                || m.BarLoadDirection(k, j) != l.direction || !same(m.BarLoadQxStart(k, j), l.qxStart)
                || !same(m.BarLoadQxEnd(k, j), l.qxEnd) || !same(m.BarLoadQzStart(k, j), l.qzStart)
                || !same(m.BarLoadQzEnd(k, j), l.qzEnd) || !same(m.BarLoadQnStart(k, j), l.qnStart)
                || m.BarLoadQnEnd(k, j) != l.qnEnd || !same(m.BarLoadPx(k, j), l.px) || !same(m.BarLoadPz(k, j), l.pz)
                || !same(m.BarLoadPEntered(k, j), l.pEntered) || m.BarLoadMoment(k, j) != l.moment
                || !same(m.BarLoadX(k, j), l.x))
                return true;
        }
        for (int j = 1; j <= int(c.nodeLoads.size()); ++j) {
            if (!m.NodeLoadNode.inRange(k, j))
                return true;
            const NodeLoad& l = c.nodeLoads[std::size_t(j - 1)];
            if (!same(m.NodeLoadNode(k, j), l.node) || !same(m.NodeLoadFx(k, j), l.fx)
                || !same(m.NodeLoadFz(k, j), l.fz) || !same(m.NodeLoadM(k, j), l.m))
                return true;
        }
    }
    return false;
}

bool LoadCaseEmpty(const Model& m, int k) { return barLoads(m, k) == 0 && nodeLoads(m, k) == 0; }

int NewLoadCaseRefusal(const Model& m)
{
    // A file may bring more load cases than the input makes; one more must
    // still fit the result slots.
    if (m.LoadCaseCount == MaxLoadCases || !fitsResultSlots(m.LoadCaseCount + 1, m.LfkCount))
        return 81;
    if (m.LoadCaseCount != 1 && LoadCaseEmpty(m, m.LoadCaseCount))
        return 82;
    return 0;
}

void AppendLoadCase(Model& m)
{
    ResetLoadArraySizes(m);
    m.LoadCaseCount = Int16(m.LoadCaseCount + 1);
    // Loads of a load case added and cancelled earlier may still lie in the slot.
    clearSlot(m, m.LoadCaseCount);
    m.CurrentLoadCase = m.LoadCaseCount;
}

QString DeleteLoadCaseRefusal(const Model& m, int k)
{
    if (k == 1)
        return QStringLiteral("Der Lastfall Nummer 1 kann nicht gelöscht werden!");
    // In every calculation mode: a combination must not lose one of its load cases.
    for (int c = 1; c <= m.LfkCount; ++c)
        for (int j = 1; j <= termCount(m, c); ++j)
            if (m.LfkTerms.inRange(1, j, c) && m.LfkTerms(1, j, c) == double(k))
                return QStringLiteral("Der Lastfall kann nicht gelöscht werden, da er in mindestens einer LFK enthalten ist!");
    return QString();
}

void RemoveLoadCase(Model& m, int k)
{
    const int count = m.LoadCaseCount;
    if (k < 1 || k > count)
        return;
    ResetLoadArraySizes(m);
    if (k == count) {
        clearSlot(m, k);
    } else {
        for (int i = k + 1; i <= count; ++i)
            moveSlot(m, i, i - 1);
    }
    m.LoadCaseCount = Int16(std::max(1, count - 1));
    if (m.LoadCaseCount + 1 <= count)
        clearSlot(m, m.LoadCaseCount + 1);
    // Terms keep naming the same load cases under their new numbers.
    for (int c = 1; c <= m.LfkCount; ++c)
        for (int j = 1; j <= termCount(m, c); ++j)
            if (m.LfkTerms.inRange(1, j, c) && m.LfkTerms(1, j, c) > double(k))
                m.LfkTerms(1, j, c) -= 1.0;
    m.CurrentLoadCase = 1;
}

void RemoveAllLoadCases(Model& m)
{
    AllocateLoadArrays(m);
    ResetLoadArraySizes(m);
    m.LoadCaseCount = 1;
    m.CurrentLoadCase = 1;
}

void CopyLoads(Model& m, int s, int t, float f)
{
    if (!m.BarLoadCount.inRange(s) || !m.BarLoadCount.inRange(t) || !m.NodeLoadCount.inRange(s)
        || !m.NodeLoadCount.inRange(t))
        return;
    const double factor = double(f);
    auto scaled = [factor](const Cell& v) { return Cell(v.num() * factor); };
    m.NodeLoadCount(t) = m.NodeLoadCount(s);
    m.BarLoadCount(t) = m.BarLoadCount(s);
    for (int j = 1; j <= nodeLoads(m, t); ++j) {
        if (!m.NodeLoadNode.inRange(s, j) || !m.NodeLoadNode.inRange(t, j))
            break;
        m.NodeLoadNode(t, j) = m.NodeLoadNode(s, j);
        m.NodeLoadFx(t, j) = scaled(m.NodeLoadFx(s, j));
        m.NodeLoadFz(t, j) = scaled(m.NodeLoadFz(s, j));
        m.NodeLoadM(t, j) = scaled(m.NodeLoadM(s, j));
    }
    for (int j = 1; j <= barLoads(m, t); ++j) {
        if (!m.BarLoadBar.inRange(s, j) || !m.BarLoadBar.inRange(t, j))
            break;
        m.BarLoadBar(t, j) = m.BarLoadBar(s, j);
        m.BarLoadType(t, j) = m.BarLoadType(s, j);
        m.BarLoadDirection(t, j) = m.BarLoadDirection(s, j);
        m.BarLoadX(t, j) = m.BarLoadX(s, j);
        for (Array<Cell, 2>* a : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd,
                                  &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
            (*a)(t, j) = scaled((*a)(s, j));
        m.BarLoadQnEnd(t, j) = float(double(m.BarLoadQnEnd(s, j)) * factor);
        m.BarLoadMoment(t, j) = float(double(m.BarLoadMoment(s, j)) * factor);
    }
}

} // namespace planeframe
