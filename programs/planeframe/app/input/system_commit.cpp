#include "programs/planeframe/app/input/system_commit.h"

#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/project_file.h"

#include "platform/core/number_format.h"

#include <cmath>
#include <type_traits>

namespace planeframe {

namespace {

double barField(const Model& m, int f, int bar)
{
    return m.BarTable.inRange(f, bar) ? m.BarTable(f, bar).num() : 0.0;
}

// A whole number that names an index, or 0.
int indexOf(const Cell& c)
{
    const double v = c.num();
    return v == std::floor(v) && std::fabs(v) < 1e9 ? int(v) : 0;
}

template <class T>
void shiftUp(Array<T, 2>& a, int lc, int place, int count)
{
    for (int k = place; k < count; ++k)
        if (a.inRange(lc, k + 1))
            a(lc, k) = a(lc, k + 1);
    if (a.inRange(lc, count))
        a(lc, count) = T{};
}

bool cellsDiffer(const Cell& a, const Cell& b)
{
    if (a.isText() || b.isText())
        return a.str() != b.str();
    return a.num() != b.num();
}

// Compares one element of two arrays; a missing element counts as a difference.
template <class A, class... I>
bool elementDiffers(const A& now, const A& then, I... idx)
{
    if (!now.inRange(idx...) || !then.inRange(idx...))
        return true;
    if constexpr (std::is_same_v<std::decay_t<decltype(now(idx...))>, Cell>)
        return cellsDiffer(now(idx...), then(idx...));
    else
        return !(now(idx...) == then(idx...));
}

} // namespace

// ------------------------------------------------------------ commit checks

bool BarIsInclined(const Model& m, int bar)
{
    if (!m.BarAngle.inRange(bar))
        return false;
    const double whole = platform::roundHalfEven(std::fabs(m.BarAngle(bar)));
    return std::fmod(whole, 90.0) != 0.0;
}

int CheckCommittedSystem(Model& m)
{
    const int nodes = m.nodeCount();
    const int bars = m.barCount();
    int lonely = 0;
    for (int n = 1; n <= nodes; ++n) {
        bool used = false;
        for (int b = 1; b <= bars && !used; ++b)
            used = barField(m, BarStartNode, b) == n || barField(m, BarEndNode, b) == n;
        if (!used)
            ++lonely;
    }
    if (lonely > 0)
        return 29;

    ComputeBarGeometry(m);
    int releases = 0;
    int zeroLength = 0;
    for (int b = 1; b <= bars; ++b) {
        if (BarIsInclined(m, b))
            for (int f : {BarHingeStartN, BarHingeStartQ, BarHingeEndN, BarHingeEndQ})
                if (barField(m, f, b) == 1)
                    ++releases;
        if (m.BarLength.inRange(b) && m.BarLength(b).num() == 0.0)
            ++zeroLength;
    }
    if (releases > 0)
        return 30;
    if (zeroLength > 0)
        return 72;
    // Sections alone, without bars, are a valid input.
    if (bars > 0 && bars == m.CompressionFailureBarCount)
        return 91;
    return 0;
}

// ------------------------------------------------------------ bar loads

void RemoveBarLoad(Model& m, int lc, int place)
{
    if (!m.BarLoadCount.inRange(lc))
        return;
    const int count = m.BarLoadCount(lc);
    if (place < 1 || place > count)
        return;
    shiftUp(m.BarLoadBar, lc, place, count);
    shiftUp(m.BarLoadType, lc, place, count);
    shiftUp(m.BarLoadDirection, lc, place, count);
    shiftUp(m.BarLoadQxStart, lc, place, count);
    shiftUp(m.BarLoadQxEnd, lc, place, count);
    shiftUp(m.BarLoadQzStart, lc, place, count);
    shiftUp(m.BarLoadQzEnd, lc, place, count);
    shiftUp(m.BarLoadQnStart, lc, place, count);
    shiftUp(m.BarLoadQnEnd, lc, place, count);
    shiftUp(m.BarLoadPx, lc, place, count);
    shiftUp(m.BarLoadPz, lc, place, count);
    shiftUp(m.BarLoadPEntered, lc, place, count);
    shiftUp(m.BarLoadMoment, lc, place, count);
    shiftUp(m.BarLoadX, lc, place, count);
    m.BarLoadCount(lc) = Int16(count - 1);
}

void AdaptBarLoads(Model& m)
{
    const int bars = m.barCount();
    bool told = false;
    for (int lc = 1; lc <= m.LoadCaseCount; ++lc) {
        if (!m.BarLoadCount.inRange(lc) || m.BarLoadCount(lc) <= 0)
            continue;
        if (!told) {
            ShowMessage(19);
            told = true;
        }
        int i = 1;
        while (i <= m.BarLoadCount(lc) && m.BarLoadBar.inRange(lc, i)) {
            const int b = indexOf(m.BarLoadBar(lc, i));
            // A load on a bar that does not exist is left to the load input.
            if (b < 1 || b > bars || !m.BarLength.inRange(b)) {
                ++i;
                continue;
            }
            const double length = m.BarLength(b).num();
            if (m.BarLoadX(lc, i).num() > length)
                m.BarLoadX(lc, i) = Cell(length);
            // The type as it stands: one read from a file need not be whole.
            const bool pointMoment = m.BarLoadType(lc, i).num() == 3;
            const int dir = m.BarLoadDirection(lc, i);
            const bool alongBar = (dir == 1 && m.BarAbsDz(b).num() < 0.00001) || (dir == 2 && m.BarAbsDx(b).num() < 0.00001);
            if (!pointMoment && alongBar) {
                RemoveBarLoad(m, lc, i);
                continue; // the load moved into place i comes next
            }
            // Loads across the bar follow its new direction; a load along
            // the bar keeps its components until the calculation derives them.
            if (dir == 3)
                DeriveBarLoadComponents(m, lc, i);
            ++i;
        }
    }
}

// ------------------------------------------------------------ backup

SystemBackup TakeSystemBackup(const Model& m)
{
    SystemBackup b;
    b.crossSectionCount = m.CrossSectionCount;
    b.nodeCount = m.NodeCount;
    b.barCount = m.BarCount;
    b.pureTruss = m.PureTruss;
    b.crossSectionTable = m.CrossSectionTable;
    b.nodeX = m.NodeX;
    b.nodeZ = m.NodeZ;
    b.nodeFreedom = m.NodeFreedom;
    b.nodeSpring = m.NodeSpring;
    b.supportRotation = m.SupportRotation;
    b.barTable = m.BarTable;
    b.barCompressionFailure = m.BarCompressionFailure;
    b.barBeddingModulus = m.BarBeddingModulus;
    b.barBeddingWidth = m.BarBeddingWidth;
    b.barSelfWeight = m.BarSelfWeight;
    b.barHaunchArrangement = m.BarHaunchArrangement;
    b.barDesignAsPlate = m.BarDesignAsPlate;
    b.steelDesignMethod = m.SteelDesignMethod;
    b.barBucklingBetaY = m.BarBucklingBetaY;
    b.barBucklingBetaZ = m.BarBucklingBetaZ;
    b.nodeLoadNode = m.NodeLoadNode;
    b.barLoadBar = m.BarLoadBar;
    b.nodeBarCount = m.NodeBarCount;
    b.nodeBars = m.NodeBars;
    return b;
}

void RestoreSystemBackup(Model& m, const SystemBackup& b)
{
    m.PureTruss = b.pureTruss;
    m.NodeCount = b.nodeCount;
    m.BarCount = b.barCount;
    m.CrossSectionCount = b.crossSectionCount;
    // The sections the input opened with go back; a slot above them keeps
    // what the input wrote there.
    for (int s = 1; s <= b.crossSectionCount; ++s)
        for (int r = 1; r <= CrossSectionRows; ++r)
            if (m.CrossSectionTable.inRange(s, r) && b.crossSectionTable.inRange(s, r))
                m.CrossSectionTable(s, r) = b.crossSectionTable(s, r);
    m.NodeX = b.nodeX;
    m.NodeZ = b.nodeZ;
    m.NodeFreedom = b.nodeFreedom;
    m.NodeSpring = b.nodeSpring;
    m.SupportRotation = b.supportRotation;
    // The bars the input opened with go back, the table sized to them; with
    // none the table stays as the input read it. The compression failures
    // and beddings go back in every slot: one cancelled behind the bars
    // would otherwise pass to a bar appended there later.
    if (m.barCount() > 0) {
        m.BarTable = b.barTable;
        m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, m.barCount()});
    }
    m.BarCompressionFailure = b.barCompressionFailure;
    m.BarBeddingModulus = b.barBeddingModulus;
    m.BarBeddingWidth = b.barBeddingWidth;
    m.BarSelfWeight = b.barSelfWeight;
    m.BarHaunchArrangement = b.barHaunchArrangement;
    m.BarDesignAsPlate = b.barDesignAsPlate;
    m.SteelDesignMethod = b.steelDesignMethod;
    m.BarBucklingBetaY = b.barBucklingBetaY;
    m.BarBucklingBetaZ = b.barBucklingBetaZ;
    m.NodeBarCount = b.nodeBarCount;
    m.NodeBars = b.nodeBars;
    // The load arrays keep their shape while the dialog is open; only the
    // numbers that removals changed go back.
    if (m.NodeLoadNode.bounds(1).count() == b.nodeLoadNode.bounds(1).count()
        && m.NodeLoadNode.bounds(2).count() == b.nodeLoadNode.bounds(2).count())
        m.NodeLoadNode = b.nodeLoadNode;
    if (m.BarLoadBar.bounds(1).count() == b.barLoadBar.bounds(1).count()
        && m.BarLoadBar.bounds(2).count() == b.barLoadBar.bounds(2).count())
        m.BarLoadBar = b.barLoadBar;
}

bool SystemDiffers(const Model& m, const SystemBackup& b)
{
    if (m.PureTruss != b.pureTruss || m.nodeCount() != b.nodeCount.toInt() || m.barCount() != b.barCount.toInt()
        || m.CrossSectionCount != b.crossSectionCount)
        return true;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (elementDiffers(m.NodeX, b.nodeX, i) || elementDiffers(m.NodeZ, b.nodeZ, i)
            || elementDiffers(m.SupportRotation, b.supportRotation, i))
            return true;
        for (int d = 1; d <= NodeComponents; ++d)
            if (elementDiffers(m.NodeFreedom, b.nodeFreedom, d, i) || elementDiffers(m.NodeSpring, b.nodeSpring, d, i))
                return true;
    }
    for (int i = 1; i <= m.barCount(); ++i) {
        for (int c = 1; c <= BarTableColumns; ++c)
            if (elementDiffers(m.BarTable, b.barTable, c, i))
                return true;
        if (elementDiffers(m.BarCompressionFailure, b.barCompressionFailure, i)
            || elementDiffers(m.BarBeddingModulus, b.barBeddingModulus, i)
            || elementDiffers(m.BarBeddingWidth, b.barBeddingWidth, i))
            return true;
    }
    // Name, E, A, I and alpha,T; the design values do not change the results.
    for (int s = 1; s <= b.crossSectionCount; ++s)
        for (int r = CsName; r <= CsAlphaT; ++r)
            if (elementDiffers(m.CrossSectionTable, b.crossSectionTable, s, r))
                return true;
    return false;
}

void DropResultsIfSystemChanged(Model& m, const SystemBackup& b)
{
    if (!SystemDiffers(m, b))
        return;
    DropResults(m);
}

} // namespace planeframe
