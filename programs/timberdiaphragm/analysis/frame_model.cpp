#include "programs/timberdiaphragm/analysis/frame_model.h"

#include <algorithm>
#include <cmath>

namespace timberdiaphragm {

using common::Bounds;

namespace {

struct LineInput {
    int lines = 0;
    int spans = 0;
    const common::Array<float, 1>* spanTable = nullptr;
    const common::Array<float, 1>* lengths = nullptr;
    double overhangStart = 0;
    double overhangEnd = 0;
    float longest = 0;
};

LineInput lineInput(const Model& m, std::int16_t direction)
{
    if (direction == DirectionX)
        return {m.WallLineCountX, m.WallLineSpanCountX, &m.WallLineSpansX, &m.WallLineLengthsX,
                m.OverhangStartX, m.OverhangEndX,       m.LongestWallLineX};
    return {m.WallLineCountY, m.WallLineSpanCountY, &m.WallLineSpansY, &m.WallLineLengthsY,
            m.OverhangStartY, m.OverhangEndY,       m.LongestWallLineY};
}

float tableValue(const common::Array<float, 1>* a, int i)
{
    return a && a->inRange(i) ? (*a)(i) : 0.0f;
}

} // namespace

int stripMemberCount(const FrameModel& f, int wallLineCount)
{
    return std::max(0, f.MemberCount - wallLineCount);
}

void BuildFrameModel(const Model& model, std::int16_t direction, FrameModel& f)
{
    const LineInput in = lineInput(model, direction);
    const int m = in.lines;
    const int n = in.spans;
    const int s = in.overhangStart > 0 ? 1 : 0;
    const int e = in.overhangEnd > 0 ? 1 : 0;
    f.MemberCount = std::int16_t(2 * n + 1 + s + e);
    f.NodeCount = 2 * (n + 1) + s + e;

    const Bounds nodes{1, f.NodeCount}, members{1, f.MemberCount};
    f.NodeX.redim(nodes);
    f.NodeZ.redim(nodes);
    f.SupportFixity.redim(Bounds{1, 3}, nodes);
    f.MemberTable.redim(Bounds{1, 9}, members);

    const float zL = in.longest;
    // Strip nodes along the strip, all at z = zL.
    double x = 0;
    if (s == 1) {
        f.NodeX(1) = 0;
        f.NodeZ(1) = zL;
        x = in.overhangStart;
    }
    for (int r = 1; r <= n; ++r) {
        f.NodeX(s + r) = x;
        f.NodeZ(s + r) = zL;
        x += tableValue(in.spanTable, r);
    }
    f.NodeX(s + n + 1) = x;
    f.NodeZ(s + n + 1) = zL;
    if (e == 1) {
        f.NodeX(s + n + 2) = x + in.overhangEnd;
        f.NodeZ(s + n + 2) = zL;
    }

    // Foot nodes under the wall lines: the wall member of line k is L(1)/L(k)
    // long, so its axial stiffness grows with the line's wall length.
    const int firstFoot = f.NodeCount - n;
    x = s == 1 ? in.overhangStart : 0.0;
    f.NodeX(firstFoot) = x;
    f.NodeZ(firstFoot) = zL - 1.0f;
    const float firstLength = tableValue(in.lengths, 1);
    for (int r = 1; r <= n; ++r) {
        x += tableValue(in.spanTable, r);
        f.NodeX(firstFoot + r) = x;
        const float length = tableValue(in.lengths, r + 1);
        f.NodeZ(firstFoot + r) = length != 0 ? zL - firstLength / length : 0.0f;
    }

    // Strip members, then the wall members hinged to the strip.
    if (s == 1) {
        f.MemberTable(1, 1) = 1;
        f.MemberTable(2, 1) = 2;
        f.MemberTable(3, 1) = 1;
    }
    for (int r = 1; r <= n; ++r) {
        f.MemberTable(1, s + r) = s + r;
        f.MemberTable(2, s + r) = s + r + 1;
        f.MemberTable(3, s + r) = 1;
    }
    if (e == 1) {
        f.MemberTable(1, s + n + 1) = s + n + 1;
        f.MemberTable(2, s + n + 1) = s + n + 2;
        f.MemberTable(3, s + n + 1) = 1;
    }
    for (int k = 1; k <= m; ++k) {
        const int member = f.MemberCount - m + k;
        f.MemberTable(1, member) = s + k;
        f.MemberTable(2, member) = f.NodeCount - m + k;
        f.MemberTable(3, member) = 2;
        f.MemberTable(6, member) = 1;
    }

    // Everything free, then the strip held along its axis at its last node
    // and every foot node held in x and z.
    for (int node = 1; node <= f.NodeCount; ++node)
        for (int d = 1; d <= 3; ++d)
            f.SupportFixity(d, node) = 1;
    if (f.NodeCount - m >= 1)
        f.SupportFixity(1, f.NodeCount - m) = 0;
    for (int node = f.NodeCount - m + 1; node <= f.NodeCount; ++node) {
        f.SupportFixity(1, node) = 0;
        f.SupportFixity(2, node) = 0;
    }

    f.SectionCount = 2;
    f.SectionTable.redim(Bounds{1, 2});
    f.SectionTable(1) = FrameSection{QStringLiteral("Scheibe"), 200000, 1000000000, 1000000000, 1234567};
    f.SectionTable(2) = FrameSection{QStringLiteral("Wände"), 12000, 1000, 10000, 1234567};

    ComputeMemberGeometry(f);
}

void ComputeMemberGeometry(FrameModel& f)
{
    const Bounds members{1, f.MemberCount < 1 ? 100 : int(f.MemberCount)};
    for (auto* a : {&f.MemberDx, &f.MemberLength, &f.MemberSin, &f.MemberCos, &f.MemberAbsDx, &f.MemberAbsDz})
        a->redim(members);
    f.MemberDz.redim(members);
    f.HingeCount = 0;
    if (f.MemberCount < 1)
        return;
    for (int i = 1; i <= f.MemberCount; ++i) {
        const int a = f.MemberTable(1, i), b = f.MemberTable(2, i);
        if (f.NodeX.inRange(a) && f.NodeX.inRange(b)) {
            const double dx = f.NodeX(b) - f.NodeX(a);
            const float dz = f.NodeZ(b) - f.NodeZ(a);
            const double l = std::sqrt(dx * dx + double(dz) * double(dz));
            f.MemberDx(i) = dx;
            f.MemberDz(i) = dz;
            f.MemberLength(i) = l;
            // A member of no length keeps sine and cosine 0.
            if (l > 0) {
                f.MemberSin(i) = dz / l;
                f.MemberCos(i) = dx / l;
            }
            f.MemberAbsDx(i) = std::fabs(dx);
            f.MemberAbsDz(i) = std::fabs(double(dz));
        }
        for (int c = 4; c <= 9; ++c)
            if (f.MemberTable(c, i) == 1)
                ++f.HingeCount;
    }
}

} // namespace timberdiaphragm
