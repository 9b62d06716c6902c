/*
 * Backs the graphic input with plain functions on the Model: finding the node or bar a click
 * means, editing supports, nodes and bars, and entering loads with a copy to go back to. Bars,
 * nodes, load cases and loads are numbered from 1, and 0 means none found or no refusal. Refusals
 * come back as message numbers, or as a text in a few bar checks, so the caller does the display.
 * Bar edits end with ComputeBarGeometry, because TakeOverLoad judges positions and directions by
 * the lengths kept in the model. TakeLoadCaseCopy, RestoreLoadCaseCopy and LoadCaseDiffers share
 * one copy type.
 */
#include "programs/planeframe/app/input/graphic_editing.h"

#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/app/input/system_tables.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/system_edits.h"
#include "programs/planeframe/model/box_limits.h"

#include <cmath>
#include <limits>

namespace planeframe {

namespace {

// A bar or column beyond the table reads as 0, which is no valid node number, so callers need no
// bounds check of their own.
double barField(const Model& m, int field, int bar)
{
    return m.BarTable.inRange(field, bar) ? m.BarTable(field, bar).num() : 0.0;
}

int nodeLoadsOf(const Model& m, int lc) { return m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc).toInt() : 0; }
int barLoadsOf(const Model& m, int lc) { return m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0; }

// A write outside the array's bounds is dropped without notice. Callers that need the place to
// exist must enlarge the array first, as AddNode does for the coordinates.
template <class A, class V>
void setIf(A& a, int i, const V& v)
{
    if (a.inRange(i))
        a(i) = v;
}

template <class A, class V>
void setIf(A& a, int i, int j, const V& v)
{
    if (a.inRange(i, j))
        a(i, j) = v;
}

// The return type follows the fallback, not the array: passing 0.0f yields a float, passing Cell()
// yields a Cell.
template <class A, class V>
V getIf(const A& a, int i, const V& fallback)
{
    return a.inRange(i) ? V(a(i)) : fallback;
}

template <class A, class V>
V getIf(const A& a, int i, int j, const V& fallback)
{
    return a.inRange(i, j) ? V(a(i, j)) : fallback;
}

// CommitBar relies on this before slotOf cuts the number to an int: 2.5 would otherwise be stored
// as node 2. With 4 nodes, 1 to 4 pass, while 0, 4.5 and 5 fail.
bool wholeNodeNumber(const Model& m, double n) { return n > 0 && n <= m.nodeCount() && n == std::floor(n); }

// The part of the model one bar commit writes.
struct BarSlot {
    // Zero-based, while the table columns count from 1, so column c sits in row[c - 1].
    std::array<Cell, BarTableColumns> row;
    Flag compressionFailure;
    float beddingModulus = 0;
    float beddingWidth = 0;
};

// Takes the state CommitBar puts back when a haunched bar is refused. Places outside an array come
// back as blank or zero values.
BarSlot readSlot(const Model& m, int bar)
{
    BarSlot s;
    for (int c = 1; c <= BarTableColumns; ++c)
        s.row[c - 1] = getIf(m.BarTable, c, bar, Cell());
    s.compressionFailure = getIf(m.BarCompressionFailure, bar, Flag());
    s.beddingModulus = getIf(m.BarBeddingModulus, bar, 0.0f);
    s.beddingWidth = getIf(m.BarBeddingWidth, bar, 0.0f);
    return s;
}

// Enlarges only the bar table. The new bound is the larger of the bar number and the bar count, so
// the rows of higher bars are kept. The three side arrays are not enlarged, and a value without a
// place there is dropped.
void writeSlot(Model& m, int bar, const BarSlot& s)
{
    if (!m.BarTable.inRange(BarTableColumns, bar))
        m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, std::max(bar, m.barCount())});
    for (int c = 1; c <= BarTableColumns; ++c)
        m.BarTable(c, bar) = s.row[c - 1];
    setIf(m.BarCompressionFailure, bar, s.compressionFailure);
    setIf(m.BarBeddingModulus, bar, s.beddingModulus);
    setIf(m.BarBeddingWidth, bar, s.beddingWidth);
}

// Counterpart of StoredBarValues: the six hinges fill six consecutive columns from BarHingeStartN
// on. A column not set here stays blank and is written that way, so a new stored bar value has to
// be added in both functions.
BarSlot slotOf(const BarValues& v)
{
    BarSlot s;
    s.row[BarStartNode - 1] = Cell(int(v.start));
    s.row[BarEndNode - 1] = Cell(int(v.end));
    s.row[BarStartSection - 1] = Cell(v.startSection);
    s.row[BarEndSection - 1] = Cell(v.endSection);
    for (int k = 0; k < 6; ++k)
        s.row[BarHingeStartN - 1 + k] = Cell(v.hinges[size_t(k)]);
    s.compressionFailure = v.compressionFailure;
    s.beddingModulus = v.beddingModulus;
    s.beddingWidth = v.beddingWidth;
    return s;
}

} // namespace

// ------------------------------------------------------------ picking

int HitNode(const std::vector<QPointF>& markers, double x, double y)
{
    // The reach spans a square around the click, edges included, not a circle. Where markers
    // overlap, the first in the list wins; index 0 is returned as node 1, leaving 0 free for no
    // hit.
    const float x1 = float(x - PickReach), x2 = float(x + PickReach);
    const float y1 = float(y - PickReach), y2 = float(y + PickReach);
    for (size_t i = 0; i < markers.size(); ++i) {
        const QPointF p = markers[i];
        if (x1 <= p.x() && p.x() <= x2 && y1 <= p.y() && p.y() <= y2)
            return int(i) + 1;
    }
    return 0;
}

// Matches in either direction, so clicking 5 then 3 finds a bar stored from 3 to 5. If two bars
// join the same nodes, the lower number is returned.
int FindBar(const Model& m, int a, int e)
{
    for (int b = 1; b <= m.barCount(); ++b) {
        const double s = barField(m, BarStartNode, b), t = barField(m, BarEndNode, b);
        if ((s == a && t == e) || (s == e && t == a))
            return b;
    }
    return 0;
}

// Two clicks on the same node are refused in each mode. Only mode 2, which opens an existing bar,
// also needs a bar between the nodes.
int BarPickRefusal(const Model& m, int mode, int start, int end)
{
    if (start == end)
        return 54;
    if (mode == 2 && FindBar(m, start, end) == 0)
        return 55;
    return 0;
}

// ------------------------------------------------------------ supports

std::array<int, 3> SupportKindFreedoms(int kind)
{
    // One entry per node component: 0 holds it, 1 leaves it free. Kind 4 holds all three, kind 5
    // gives {1, 0, 0} and leaves only the first free. A kind outside 1 to 6 gives all ones, the
    // same state RemoveSupport writes.
    static const std::array<int, 3> kinds[6] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    if (kind < 1 || kind > 6)
        return {1, 1, 1};
    return kinds[kind - 1];
}

// Overwrites all three freedoms, so nothing of the previous kind remains. Springs and the support
// rotation are not touched here.
void SetSupportKind(Model& m, int node, int kind)
{
    const std::array<int, 3> f = SupportKindFreedoms(kind);
    for (int d = 1; d <= NodeComponents; ++d)
        setIf(m.NodeFreedom, d, node, Cell(f[size_t(d - 1)]));
}

void RemoveSupport(Model& m, int node)
{
    for (int d = 1; d <= NodeComponents; ++d)
        setIf(m.NodeFreedom, d, node, Cell(1));
}

// One held component is enough. A node without a place in the freedom table counts as free.
bool NodeHoldsDirection(const Model& m, int node)
{
    for (int d = 1; d <= NodeComponents; ++d)
        if (m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0)
            return true;
    return false;
}

// ------------------------------------------------------------ node deletion

NodeDeletion DeleteNode(Model& m, int node)
{
    // An unknown node number returns this untouched result and changes nothing, just as a refusal
    // leaves the model as it was.
    NodeDeletion result;
    const int nodes = m.nodeCount();
    if (node < 1 || node > nodes)
        return result;
    result.refusal = NodeRemovalRefusal(m, node);
    if (result.refusal != 0)
        return result;
    // Notices are collected before the edit, while the old counts still apply. 14 appears only if
    // higher nodes move down, and 15 is added once for each load case that has node loads.
    if (node < nodes)
        result.notices.push_back(14);
    for (int lc = 1; lc <= m.LoadCaseCount; ++lc)
        if (nodeLoadsOf(m, lc) > 0)
            result.notices.push_back(15);
    if (m.barCount() > 0)
        result.notices.push_back(16);

    // Works with the old node count, so NodeCount is lowered only at the end. Deleting node 2 of 5
    // moves the coordinates of 3, 4 and 5 to 2, 3 and 4, clears place 5 and leaves a count of 4.
    RenumberForNodeRemoval(m, node, nodes);
    for (int k = node + 1; k <= nodes; ++k) {
        setIf(m.NodeX, k - 1, getIf(m.NodeX, k, Cell()));
        setIf(m.NodeZ, k - 1, getIf(m.NodeZ, k, Cell()));
    }
    setIf(m.NodeX, nodes, Cell(0));
    setIf(m.NodeZ, nodes, Cell(0));
    m.NodeCount = Cell(nodes - 1);
    return result;
}

// ------------------------------------------------------------ node dialog

CoordinateRefusal CheckNodeCoordinates(double x, double z)
{
    // The limits themselves are accepted. The second number tells which entry failed, 1 for x and
    // 2 for z; x is tested first, so two bad values report x.
    if (x < kCoordinateBox.min || x > kCoordinateBox.max)
        return {56, 1};
    if (z < kCoordinateBox.min || z > kCoordinateBox.max)
        return {56, 2};
    return {};
}

bool AddNode(Model& m)
{
    // The new node takes the number after the last one. At the limit nothing is changed and false
    // is returned.
    const int n = m.nodeCount() + 1;
    if (n > MaxNodes)
        return false;
    m.NodeCount = Cell(n);
    if (!m.NodeX.inRange(n))
        m.NodeX.redimPreserve(Bounds{1, n});
    if (!m.NodeZ.inRange(n))
        m.NodeZ.redimPreserve(Bounds{1, n});
    if (!m.NodeFreedom.inRange(NodeComponents, n))
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, n});
    // The coordinates stay blank until SetNodeCoordinates fills them.
    m.NodeX(n) = Cell();
    m.NodeZ(n) = Cell();
    // The slot may still hold a deleted node's spring or turn.
    for (int d = 1; d <= NodeComponents; ++d) {
        // 1 means free, so a new node starts without a support.
        m.NodeFreedom(d, n) = Cell(1);
        setIf(m.NodeSpring, d, n, 0.0f);
    }
    setIf(m.SupportRotation, n, 0.0f);
    return true;
}

// Does not test the coordinate limits; CheckNodeCoordinates has to be asked beforehand. An unknown
// node is ignored.
void SetNodeCoordinates(Model& m, int node, double x, double z)
{
    if (node < 1 || node > m.nodeCount())
        return;
    setIf(m.NodeX, node, Cell(x));
    setIf(m.NodeZ, node, Cell(z));
}

// ------------------------------------------------------------ bar dialog

BarValues StoredBarValues(const Model& m, int bar)
{
    // Reads the table row back into dialog values, the reverse of slotOf. A bar outside the table
    // yields zeros instead of an error.
    BarValues v;
    v.start = barField(m, BarStartNode, bar);
    v.end = barField(m, BarEndNode, bar);
    v.startSection = int(barField(m, BarStartSection, bar));
    v.endSection = int(barField(m, BarEndSection, bar));
    for (int k = 0; k < 6; ++k)
        v.hinges[size_t(k)] = int(barField(m, BarHingeStartN + k, bar));
    v.compressionFailure = getIf(m.BarCompressionFailure, bar, Flag());
    v.beddingModulus = getIf(m.BarBeddingModulus, bar, 0.0f);
    v.beddingWidth = getIf(m.BarBeddingWidth, bar, 0.0f);
    return v;
}

BarDialogOpening OpenBarDialog(Model& m, float mode, int picked, int pickedEnd)
{
    BarDialogOpening o;
    // The new bar counts in barCount() from here on, although its row holds zeros until CommitBar.
    // The picked nodes go only into the dialog values, not into the table.
    if (mode == 1) {
        const int n = m.barCount() + 1;
        if (n > MaxBars) {
            o.message = 17;
            o.close = true;
            return o;
        }
        m.BarCount = Cell(n);
        if (!m.BarTable.inRange(BarTableColumns, n))
            m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, n});
        // Drawn as nothing until it is committed.
        for (int c = 1; c <= BarTableColumns; ++c)
            m.BarTable(c, n) = Cell(0);
        o.bar = n;
        o.values.start = picked;
        o.values.end = pickedEnd;
        return o;
    }
    // Looks the bar up again by its nodes and offers deletion only here.
    if (mode == 2) {
        o.bar = FindBar(m, picked, pickedEnd);
        if (o.bar == 0) {
            o.message = 55;
            o.close = true;
            return o;
        }
        o.canDelete = true;
        // The stored direction, whichever end was clicked first.
        o.values = StoredBarValues(m, o.bar);
        return o;
    }
    // Any other mode closes the dialog without a message.
    o.close = true;
    return o;
}

// Input checks come first and leave the model unchanged. In a refusal the last number names the
// entry at fault, 1 for the start node and 2 for the end node, or 0 where no single entry is to
// blame.
BarCommitRefusal CommitBar(Model& m, int bar, const BarValues& v)
{
    BarCommitRefusal r;
    if (m.CrossSectionCount == 0) {
        r.message = 77;
        return r;
    }
    if (!wholeNodeNumber(m, v.start))
        return {57, QString(), 1};
    if (!wholeNodeNumber(m, v.end))
        return {58, QString(), 2};
    if (v.start == v.end)
        return {59, QString(), 1};
    // A bar counts as haunched as soon as its two section numbers differ. Bedding, compression
    // failure and a haunch exclude each other, so each of the three pairs is tested; a bedding
    // modulus of 0 means no bedding.
    const bool haunched = v.endSection != v.startSection;
    if (v.beddingModulus != 0 && v.compressionFailure)
        return {0, QStringLiteral("Bei gebetteten Stäben ist kein Druckstabausfall möglich!"), 0};
    if (v.beddingModulus != 0 && haunched)
        return {0, QStringLiteral("Bei gebetteten Stäben ist kein gevouteter Stab möglich!"), 0};
    if (v.compressionFailure && haunched)
        return {0, QStringLiteral("Bei Stäben mit Druckausfall ist kein gevouteter Stab möglich!"), 0};

    // CheckHaunchedBar gets only the model and the bar number, so the new values must be stored
    // before it can judge them. The saved slot undoes that write if it refuses.
    const BarSlot before = readSlot(m, bar);
    writeSlot(m, bar, slotOf(v));
    if (haunched) {
        const int haunch = CheckHaunchedBar(m, bar);
        if (haunch != 0) {
            writeSlot(m, bar, before);
            return {haunch, QString(), 0};
        }
    }
    // Both calls work on the model, so they must follow the final write of the row. The hinge step
    // is left out when PureTruss is 1.
    if (m.PureTruss != 1)
        FixFullyHingedNodes(m);
    ComputeBarGeometry(m);
    return r;
}

// DeleteBar does not ask this itself; the caller has to do so first.
int BarDeletionRefusal(const Model& m, int bar) { return BarCarriesLoads(m, bar) ? 18 : 0; }

bool DeleteBar(Model& m, int bar)
{
    const int bars = m.barCount();
    if (bar < 1 || bar > bars)
        return false;
    // Closes the gap from below: deleting bar 2 of 4 copies row 3 to 2 and row 4 to 3, then row 4
    // is zeroed. Going upwards matters, since each row must be read before it is overwritten.
    for (int i = bar; i < bars; ++i)
        for (int c = 1; c <= BarTableColumns; ++c)
            setIf(m.BarTable, c, i, getIf(m.BarTable, c, i + 1, Cell(0)));
    for (int c = 1; c <= BarTableColumns; ++c)
        setIf(m.BarTable, c, bars, Cell(0));
    // Needs the old bar count, so it runs before BarCount is lowered.
    ShiftBarPropertiesForRemoval(m, bar, bars);
    m.BarCount = Cell(bars - 1);
    // Bar loads refer to bars by number and must follow the shift. The result tells the caller
    // whether to show a notice; false is also returned for an unknown bar.
    const bool notice = RenumberBarLoadsForRemoval(m, bar);
    ComputeBarGeometry(m);
    return notice;
}

// ------------------------------------------------------------ load input

LoadCaseCopy TakeLoadCaseCopy(const Model& m, int lc)
{
    // Values are copied as stored. The loops stop at the end of the tables, so a list can be
    // shorter than its count. Self-weights belong to bars, not to the load case, yet are included
    // because TakeOverLoad can change them.
    LoadCaseCopy c;
    c.loadCase = lc;
    c.nodeLoadCount = m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc) : Cell(0);
    c.barLoadCount = Int16(barLoadsOf(m, lc));
    for (int j = 1; j <= nodeLoadsOf(m, lc) && m.NodeLoadM.inRange(lc, j); ++j)
        c.nodeLoads.push_back(ReadNodeLoad(m, lc, j));
    for (int j = 1; j <= c.barLoadCount && m.BarLoadX.inRange(lc, j); ++j)
        c.barLoads.push_back(ReadBarLoad(m, lc, j));
    for (int b = 1; b <= m.barCount() && m.BarSelfWeight.inRange(b); ++b)
        c.selfWeights.push_back(m.BarSelfWeight(b));
    return c;
}

// Like TakeLoadCaseCopy, but counts, node and bar numbers and load types become 16-bit integers
// and the load values single precision. A value such as 0.1 therefore comes back only to about
// seven digits.
LoadCaseCopy TakeUndoCopy(const Model& m, int lc)
{
    LoadCaseCopy c = TakeLoadCaseCopy(m, lc);
    // A value beyond single precision's range is not copied and comes back as 0.
    const auto single = [](Cell& v) {
        const double x = v.num();
        v = Cell(std::abs(x) <= std::numeric_limits<float>::max() ? float(x) : 0.0f);
    };
    const auto whole = [](Cell& v) { v = Cell::int16(v.int16()); };
    whole(c.nodeLoadCount);
    for (NodeLoadRecord& l : c.nodeLoads) {
        whole(l.node);
        for (Cell* v : {&l.fx, &l.fz, &l.m})
            single(*v);
    }
    for (BarLoadRecord& l : c.barLoads) {
        whole(l.bar);
        whole(l.type);
        for (Cell* v : {&l.qxStart, &l.qxEnd, &l.qzStart, &l.qzEnd, &l.qnStart, &l.px, &l.pz, &l.pEntered, &l.x})
            single(*v);
    }
    return c;
}

// Does nothing unless both counts have a place. Rows beyond the restored count are not cleared:
// going back from 3 loads to 2 leaves the third row in the table, where the count keeps it from
// being read. Self-weights of the bars are set back as well.
void RestoreLoadCaseCopy(Model& m, const LoadCaseCopy& c)
{
    const int lc = c.loadCase;
    if (!m.NodeLoadCount.inRange(lc) || !m.BarLoadCount.inRange(lc))
        return;
    m.NodeLoadCount(lc) = c.nodeLoadCount;
    m.BarLoadCount(lc) = c.barLoadCount;
    for (size_t k = 0; k < c.nodeLoads.size(); ++k) {
        const int j = int(k) + 1;
        if (!m.NodeLoadM.inRange(lc, j))
            break;
        WriteNodeLoad(m, lc, j, c.nodeLoads[k]);
    }
    for (size_t k = 0; k < c.barLoads.size(); ++k) {
        const int j = int(k) + 1;
        if (!m.BarLoadX.inRange(lc, j))
            break;
        WriteBarLoad(m, lc, j, c.barLoads[k]);
    }
    for (size_t k = 0; k < c.selfWeights.size(); ++k)
        setIf(m.BarSelfWeight, int(k) + 1, c.selfWeights[k]);
}

bool LoadCaseDiffers(const Model& m, const LoadCaseCopy& c)
{
    const LoadCaseCopy now = TakeLoadCaseCopy(m, c.loadCase);
    // Numbers compare by value, so an integer 5 equals a 5.0; once either cell holds text, the
    // cells are compared as they are.
    const auto same = [](const Cell& a, const Cell& b) {
        return a.isText() || b.isText() ? a == b : a.num() == b.num();
    };
    // The list sizes must agree before the loops below, which index both copies by the size of the
    // older one.
    if (!same(now.nodeLoadCount, c.nodeLoadCount) || now.barLoadCount != c.barLoadCount ||
        now.nodeLoads.size() != c.nodeLoads.size() || now.barLoads.size() != c.barLoads.size() ||
        now.selfWeights != c.selfWeights)
        return true;
    for (size_t k = 0; k < c.nodeLoads.size(); ++k) {
        const NodeLoadRecord &a = now.nodeLoads[k], &b = c.nodeLoads[k];
        if (!same(a.node, b.node) || !same(a.fx, b.fx) || !same(a.fz, b.fz) || !same(a.m, b.m))
            return true;
    }
    for (size_t k = 0; k < c.barLoads.size(); ++k) {
        const BarLoadRecord &a = now.barLoads[k], &b = c.barLoads[k];
        for (auto [x, y] : {std::pair{&a.bar, &b.bar}, {&a.type, &b.type}, {&a.qxStart, &b.qxStart},
                            {&a.qxEnd, &b.qxEnd}, {&a.qzStart, &b.qzStart}, {&a.qzEnd, &b.qzEnd},
                            {&a.qnStart, &b.qnStart}, {&a.px, &b.px}, {&a.pz, &b.pz},
                            {&a.pEntered, &b.pEntered}, {&a.x, &b.x}})
            if (!same(*x, *y))
                return true;
        if (a.direction != b.direction || a.qnEnd != b.qnEnd || a.moment != b.moment)
            return true;
    }
    return false;
}

namespace {
// Node and bar loads a case may get through the graphic input.
constexpr int GraphicLoadLimit = 5;
} // namespace

// A node mode of 1 to 3 takes precedence over the bar mode. In the results, the second number is
// the entry at fault, 0 to 2 for t0 to t2, or -1 for none; the last is true only when a value was
// stored.
TakeOverResult TakeOverLoad(Model& m, int lc, const LoadPick& pick, double t0, double t1, double t2)
{
    TakeOverResult r;
    if (pick.nodeMode >= 1 && pick.nodeMode <= 3) {
        for (double t : {t0, t1, t2})
            if (t < kNodeLoadBox.min || t > kNodeLoadBox.max)
                return {40, 0, false, false};
        const int count = nodeLoadsOf(m, lc);
        // Tables sized by a read have room for what the file held only.
        if (count < NodeLoadTableLimit)
            ReserveLoadPlaces(m, 0, LoadsPerCase);
        // The graphic input takes five loads a case; a load case that holds
        // more from the tables keeps them all.
        if (count >= GraphicLoadLimit || count >= NodeLoadTableLimit || !m.NodeLoadM.inRange(lc, count + 1))
            return {42, -1, true, false};
        // With two loads present the new one takes place 3. nodeMode picks the one component that
        // receives t0, the others become 0; t1 and t2 are range-checked but not stored.
        const int n = count + 1;
        m.NodeLoadCount(lc) = Cell(n);
        m.NodeLoadNode(lc, n) = Cell(pick.node);
        m.NodeLoadFx(lc, n) = Cell(pick.nodeMode == 1 ? t0 : 0.0);
        m.NodeLoadFz(lc, n) = Cell(pick.nodeMode == 2 ? t0 : 0.0);
        m.NodeLoadM(lc, n) = Cell(pick.nodeMode == 3 ? t0 : 0.0);
        return {0, -1, true, true};
    }
    const int mode = pick.barMode;
    if (mode < 1 || mode > 10)
        return r;
    const int bar = pick.bar;
    // A bar without computed geometry reads as length 0, and then only a position t2 of 0 passes.
    const double length = m.BarLength.inRange(bar) ? m.BarLength(bar).num() : 0.0;
    const double absDx = m.BarAbsDx.inRange(bar) ? m.BarAbsDx(bar).num() : 0.0;
    const double absDz = m.BarAbsDz.inRange(bar) ? m.BarAbsDz(bar).num() : 0.0;
    if (mode == 10 && t0 < 0)
        return {90, 0, false, false};
    if (mode == 9 && (t0 < -1000 || t0 > 1000))
        return {71, 0, false, false};
    if (t0 < kEnteredLoadBox.min || t0 > kEnteredLoadBox.max)
        return {40, 0, false, false};
    if (t1 < kEnteredLoadBox.min || t1 > kEnteredLoadBox.max)
        return {40, 1, false, false};
    // Tested for every bar mode, even those that store no position. On a bar of length 4, both 0
    // and 4 are accepted and 4.1 is refused.
    if (t2 > length || t2 < 0)
        return {41, 2, false, false};
    // Modes 2 and 5 store x loads and need a bar with some extent in z, so a horizontal bar is
    // refused. Modes 1 and 4 are the reverse: z loads need an extent in x.
    if ((mode == 2 || mode == 5) && absDz < 0.0001)
        return {35, -1, false, false};
    if ((mode == 1 || mode == 4) && absDx < 0.0001)
        return {35, -1, false, false};

    // Mode 10 sets a property of the bar and takes no load place, so it is finished before the
    // limit on loads is tested.
    if (mode == 10) {
        if (!m.BarSelfWeight.inRange(bar))
            return r;
        m.BarSelfWeight(bar) = float(t0);
        return {0, -1, true, true};
    }
    const int count = barLoadsOf(m, lc);
    // Must precede the range test below, which would otherwise refuse a load just because the
    // table was still short.
    if (count < LoadsPerCase)
        ReserveLoadPlaces(m, LoadsPerCase, 0);
    if (count >= GraphicLoadLimit || count >= LoadsPerCase || !m.BarLoadX.inRange(lc, count + 1))
        return {32, -1, true, false};
    const int n = count + 1;
    m.BarLoadCount(lc) = Int16(n);
    // Both tables are indexed by mode - 1. Mode 7 gives type 2 and direction 4; mode 6 fills the
    // same columns and differs only in direction 3. The tenth entries are never read, since mode
    // 10 has already returned.
    static const int types[10] = {1, 1, 1, 2, 2, 2, 2, 3, 4, 0};
    static const int directions[10] = {2, 1, 3, 2, 1, 3, 4, 3, 3, 0};
    m.BarLoadBar(lc, n) = Cell(bar);
    m.BarLoadType(lc, n) = Cell(types[mode - 1]);
    m.BarLoadDirection(lc, n) = Int16(directions[mode - 1]);
    // The place may still hold values of an earlier load, for instance after RestoreLoadCaseCopy
    // lowered the count, so everything is zeroed before the switch fills the columns of this mode.
    for (auto* a : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                    &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered, &m.BarLoadX})
        (*a)(lc, n) = Cell(0.0);
    m.BarLoadQnEnd(lc, n) = 0.0f;
    m.BarLoadMoment(lc, n) = 0.0f;
    // Modes 1 to 3 store a start and an end value from t0 and t1, modes 4 to 8 a single value at
    // position t2.
    switch (mode) {
    case 1:
        m.BarLoadQzStart(lc, n) = Cell(t0);
        m.BarLoadQzEnd(lc, n) = Cell(t1);
        break;
    case 2:
        m.BarLoadQxStart(lc, n) = Cell(t0);
        m.BarLoadQxEnd(lc, n) = Cell(t1);
        break;
    case 3:
        m.BarLoadQnStart(lc, n) = Cell(t0);
        m.BarLoadQnEnd(lc, n) = float(t1);
        break;
    case 4:
        m.BarLoadPz(lc, n) = Cell(t0);
        m.BarLoadX(lc, n) = Cell(t2);
        break;
    case 5:
        m.BarLoadPx(lc, n) = Cell(t0);
        m.BarLoadX(lc, n) = Cell(t2);
        break;
    case 6:
    case 7:
        m.BarLoadPEntered(lc, n) = Cell(t0);
        m.BarLoadX(lc, n) = Cell(t2);
        break;
    case 8:
        m.BarLoadMoment(lc, n) = float(t0);
        m.BarLoadX(lc, n) = Cell(t2);
        break;
    // Stores t0 alone, already limited to -1000 to 1000 above; the position stays 0.
    case 9:
        m.BarLoadPEntered(lc, n) = Cell(t0);
        break;
    default:
        break;
    }
    return {0, -1, true, true};
}

} // namespace planeframe
