#include "programs/planeframe/model/system_edits.h"

namespace planeframe {

namespace {

int loadCases(const Model& m) { return m.LoadCaseCount; }

int nodeLoadsOf(const Model& m, int lc) { return m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc).toInt() : 0; }

int barLoadsOf(const Model& m, int lc) { return m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0; }

template <class A>
void moveDown(A& a, int from, int to)
{
    if (a.inRange(from) && a.inRange(to))
        a(to) = a(from);
}

} // namespace

int NodeRemovalRefusal(const Model& m, int node)
{
    const int bars = m.barCount();
    for (int b = 1; b <= bars; ++b) {
        if (!m.BarTable.inRange(BarEndNode, b))
            break;
        if (m.BarTable(BarStartNode, b).num() == node || m.BarTable(BarEndNode, b).num() == node)
            return 11;
    }
    for (int d = 1; d <= NodeComponents; ++d)
        if (m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() != 1.0)
            return 12;
    for (int lc = 1; lc <= loadCases(m); ++lc)
        for (int k = 1; k <= nodeLoadsOf(m, lc) && m.NodeLoadNode.inRange(lc, k); ++k)
            if (m.NodeLoadNode(lc, k).num() == node)
                return 13;
    return 0;
}

NodeRemovalNotices RenumberForNodeRemoval(Model& m, int node, int nodes)
{
    NodeRemovalNotices notices;
    if (node < nodes) {
        notices.supports = true;
        for (int j = node + 1; j <= nodes; ++j) {
            for (int d = 1; d <= NodeComponents; ++d) {
                if (m.NodeFreedom.inRange(d, j) && m.NodeFreedom.inRange(d, j - 1))
                    m.NodeFreedom(d, j - 1) = m.NodeFreedom(d, j);
                if (m.NodeSpring.inRange(d, j) && m.NodeSpring.inRange(d, j - 1))
                    m.NodeSpring(d, j - 1) = m.NodeSpring(d, j);
            }
            moveDown(m.SupportRotation, j, j - 1);
        }
    }
    for (int lc = 1; lc <= loadCases(m); ++lc) {
        const int count = nodeLoadsOf(m, lc);
        if (count <= 0)
            continue;
        notices.nodeLoads = true;
        for (int k = 1; k <= count && m.NodeLoadNode.inRange(lc, k); ++k)
            if (m.NodeLoadNode(lc, k).num() > node)
                m.NodeLoadNode(lc, k) = Cell(m.NodeLoadNode(lc, k).toInt() - 1);
    }
    const int bars = m.barCount();
    if (bars > 0) {
        notices.bars = true;
        for (int b = 1; b <= bars; ++b)
            for (int f : {BarStartNode, BarEndNode})
                if (m.BarTable.inRange(f, b) && m.BarTable(f, b).num() > node)
                    m.BarTable(f, b) = Cell(m.BarTable(f, b).toInt() - 1);
    }
    return notices;
}

bool BarCarriesLoads(const Model& m, int bar)
{
    for (int lc = 1; lc <= loadCases(m); ++lc)
        for (int k = 1; k <= barLoadsOf(m, lc) && m.BarLoadBar.inRange(lc, k); ++k)
            if (m.BarLoadBar(lc, k).num() == bar)
                return true;
    return false;
}

bool RenumberBarLoadsForRemoval(Model& m, int bar)
{
    bool any = false;
    for (int lc = 1; lc <= loadCases(m); ++lc) {
        const int count = barLoadsOf(m, lc);
        if (count < 1)
            continue;
        any = true;
        for (int k = 1; k <= count && m.BarLoadBar.inRange(lc, k); ++k)
            if (m.BarLoadBar(lc, k).num() > bar)
                m.BarLoadBar(lc, k) = Cell(m.BarLoadBar(lc, k).toInt() - 1);
    }
    return any;
}

void ResetBarProperties(Model& m, int bar)
{
    if (m.BarSelfWeight.inRange(bar))
        m.BarSelfWeight(bar) = 0.0f;
    if (m.BarCompressionFailure.inRange(bar))
        m.BarCompressionFailure(bar) = false;
    if (m.BarBeddingModulus.inRange(bar))
        m.BarBeddingModulus(bar) = 0.0f;
    if (m.BarBeddingWidth.inRange(bar))
        m.BarBeddingWidth(bar) = 0.0f;
    if (m.BarHaunchArrangement.inRange(bar))
        m.BarHaunchArrangement(bar) = 0;
    if (m.BarDesignAsPlate.inRange(bar))
        m.BarDesignAsPlate(bar) = 1;
    if (m.BarBucklingBetaY.inRange(bar))
        m.BarBucklingBetaY(bar) = Cell(0);
    if (m.BarBucklingBetaZ.inRange(bar))
        m.BarBucklingBetaZ(bar) = 0.0f;
    if (m.SteelDesignMethod.inRange(bar))
        m.SteelDesignMethod(bar) = 1;
}

void ShiftBarPropertiesForRemoval(Model& m, int bar, int bars)
{
    if (bar < 1 || bar > bars)
        return;
    for (int i = bar; i < bars; ++i) {
        moveDown(m.BarSelfWeight, i + 1, i);
        moveDown(m.BarCompressionFailure, i + 1, i);
        moveDown(m.BarBeddingModulus, i + 1, i);
        moveDown(m.BarBeddingWidth, i + 1, i);
        moveDown(m.BarHaunchArrangement, i + 1, i);
        moveDown(m.BarDesignAsPlate, i + 1, i);
        moveDown(m.BarBucklingBetaY, i + 1, i);
        moveDown(m.BarBucklingBetaZ, i + 1, i);
        moveDown(m.SteelDesignMethod, i + 1, i);
    }
    // The freed slot must not hand its values to a bar appended later.
    ResetBarProperties(m, bars);
}

} // namespace planeframe
