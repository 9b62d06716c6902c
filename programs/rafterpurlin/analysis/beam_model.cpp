#include "programs/rafterpurlin/analysis/beam_model.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

using common::Bounds;

void BuildBeamModel(Model& model)
{
    const Position& p = model.in;
    BeamModel& b = model.beam;
    const int n = std::clamp(int(p.SpanCount), 0, kMaxSupports - 1);
    const double CL = p.CantileverLeft, CR = p.CantileverRight;

    b.NodeX.redim(Bounds{1, kMaxNodes});
    b.NodeZ.redim(Bounds{1, kMaxNodes});
    b.SupportFixity.redim(Bounds{1, kMaxNodes}, Bounds{1, 3});
    b.MemberTable.redim(Bounds{1, kMaxNodes}, Bounds{1, 9});
    b.SupportX.redim(Bounds{1, kMaxSupports});

    // Supports: the running x in double, each stored in single precision.
    std::vector<double> supports;
    double x = CL;
    for (int k = 1; k <= n + 1; ++k) {
        supports.push_back(x);
        b.SupportX(k) = float(x);
        if (k <= n && p.SpanLength.inRange(k))
            x += p.SpanLength(k);
    }

    // Sorted hinges; one closer than the tolerance to a support sits on it,
    // so that no hinge is counted as a node and then never placed.
    std::vector<float> hinges;
    for (int j = 1; j <= p.HingeCount && j <= kMaxSortedHinges && p.HingePosition.inRange(j); ++j) {
        double h = p.HingePosition(j);
        for (double s : supports)
            if (std::fabs(h - s) < kHingeNodeTolerance)
                h = s;
        hinges.push_back(float(h));
    }
    std::sort(hinges.begin(), hinges.end());

    // Nodes: the left end, the supports with the hinges inside each span, the
    // right end. They start at the first support, also when a left cantilever
    // below 0 puts it there, so every support is a node. The count is what
    // was placed.
    std::vector<double> nodes;
    if (CL > 0)
        nodes.push_back(0);
    nodes.push_back(CL);
    for (int i = 1; i <= n; ++i) {
        const double start = supports[std::size_t(i - 1)], end = supports[std::size_t(i)];
        for (float h : hinges)
            if (h > start + kHingeNodeTolerance && h < end - kHingeNodeTolerance)
                nodes.push_back(h);
        nodes.push_back(end);
    }
    if (CR > 0)
        nodes.push_back(supports.back() + CR);
    const int count = std::min(int(nodes.size()), kMaxNodes);
    b.NodeCount = count;
    b.MemberCount = count - 1;
    for (int k = 1; k <= count; ++k)
        b.NodeX(k) = nodes[std::size_t(k - 1)];

    for (int mb = 1; mb <= b.MemberCount; ++mb) {
        b.MemberTable(mb, 1) = mb;
        b.MemberTable(mb, 2) = mb + 1;
        b.MemberTable(mb, 3) = 1;
        for (float h : hinges)
            if (std::fabs(b.NodeX(mb + 1) - double(h)) < kHingeNodeTolerance)
                b.MemberTable(mb, 9) = 1;
    }

    for (int k = 1; k <= count; ++k) {
        b.SupportFixity(k, 1) = b.SupportFixity(k, 2) = b.SupportFixity(k, 3) = 1;
        for (int s = 1; s <= n + 1; ++s)
            if (float(b.NodeX(k)) == b.SupportX(s))
                b.SupportFixity(k, 2) = 0;
    }
    const int first = CL > 0 ? 2 : 1;
    if (first <= count)
        b.SupportFixity(first, 1) = 0;

    b.SectionName = QStringLiteral("test");
    b.SectionTable.redim(Bounds{1, 6}, Bounds{1, 1});
    const double w = p.SectionWidth, h = p.SectionHeight;
    b.SectionTable(2, 1) = float(model.StiffnessModulus);
    b.SectionTable(3, 1) = w * h;
    b.SectionTable(4, 1) = w * h * h * h / 12;
    b.SectionTable(5, 1) = 8e-6;
    b.SectionTable(6, 1) = h * w * w * w / 12;

    ComputeMemberGeometry(b);
}

} // namespace rafterpurlin
