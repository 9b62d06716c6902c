#include "programs/planeframe/app/input/standard_systems.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/core/text_records.h"
#include "platform/core/file_read.h"
#include "programs/planeframe/model/sections/section_table.h"
#include "programs/planeframe/model/analysis_arrays.h"

namespace planeframe {

namespace {

// The arch's angle constant: the stored systems were built with it.
constexpr double ArchPi = 3.141592654;

enum class SectionKind { Timber, Concrete, ConcreteArch };

struct Node {
    double x = 0, z = 0;
    int fx = 1, fz = 1, fr = 1; // 1 free, 0 held
};

struct Bar {
    int start = 0, end = 0;
    int hingeStart = 0, hingeEnd = 0; // moment hinges
    int section = 1;
};

struct Built {
    std::vector<Node> nodes;
    std::vector<Bar> bars;
    SectionKind section = SectionKind::Timber;
    Int16 pureTruss = 0;
};

bool outside(double v, double lo, double hi) { return v < lo || v > hi; }

int whole(double v) { return int(std::nearbyint(v)); }

void writeDefaultSection(Model& m, SectionKind kind)
{
    const bool timber = kind == SectionKind::Timber;
    auto row = [&](int r, const Cell& v) { m.CrossSectionTable(1, r) = v; };
    row(1, Cell(timber ? QStringLiteral("Nadelholz C24") : QStringLiteral("Beton C20/25")));
    row(2, Cell(timber ? 1100.0 : 2491.4));
    row(3, Cell(timber ? 200.0 : 2000.0));
    row(4, Cell(timber ? 6666.666 : 416666.666));
    row(5, Cell(timber ? 8e-06 : 1.2e-05));
    row(6, Cell(timber ? 1666.67 : (kind == SectionKind::ConcreteArch ? 266666.666 : 266666.67)));
    row(7, Cell(timber ? 666.666 : 16666.666));
    row(8, Cell(timber ? 666.666 : 16666.666));
    row(9, Cell(timber ? 200.0 : 2000.0));
    row(10, Cell(timber ? 11 : 35));
    row(11, Cell(1));
    row(13, Cell(timber ? 10.0 : 40.0));
    row(14, Cell(timber ? 20.0 : 50.0));
    row(21, Cell(4.0));
    row(22, Cell(4.0));
    row(23, Cell(2));
    const double a = m.CrossSectionTable(1, 3).num();
    row(19, Cell(std::sqrt(m.CrossSectionTable(1, 4).num() / a)));
    row(20, Cell(std::sqrt(m.CrossSectionTable(1, 6).num() / a)));
}

// Nodes and bars into freshly dimensioned arrays.
void writeSystem(Model& m, const std::vector<Node>& nodes, const std::vector<Bar>& bars, int nodeRoom, int barRoom)
{
    const int n = int(nodes.size());
    const int b = int(bars.size());
    m.CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows});
    m.NodeX.redim(Bounds{1, std::max(nodeRoom, 1)});
    m.NodeZ.redim(Bounds{1, std::max(nodeRoom, 1)});
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, std::max(nodeRoom, 1)});
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, std::max(barRoom, 1)});
    for (int i = 1; i <= m.NodeFreedom.ubound(2); ++i)
        for (int d = 1; d <= NodeComponents; ++d)
            m.NodeFreedom(d, i) = Cell(1);
    for (int i = 1; i <= n; ++i) {
        const Node& k = nodes[i - 1];
        m.NodeX(i) = Cell(k.x);
        m.NodeZ(i) = Cell(k.z);
        m.NodeFreedom(1, i) = Cell(k.fx);
        m.NodeFreedom(2, i) = Cell(k.fz);
        m.NodeFreedom(3, i) = Cell(k.fr);
    }
    for (int j = 1; j <= b; ++j) {
        const Bar& s = bars[j - 1];
        m.BarTable(BarStartNode, j) = Cell(s.start);
        m.BarTable(BarEndNode, j) = Cell(s.end);
        m.BarTable(BarStartSection, j) = Cell(s.section);
        for (int c = BarHingeStartN; c <= BarHingeEndM; ++c)
            m.BarTable(c, j) = Cell(0);
        m.BarTable(BarHingeStartM, j) = Cell(s.hingeStart);
        m.BarTable(BarHingeEndM, j) = Cell(s.hingeEnd);
        m.BarTable(BarEndSection, j) = Cell(s.section);
    }
    m.NodeCount = Cell(n);
    m.BarCount = Cell(b);
}

Node pinned(double x, double z) { return Node{x, z, 0, 0, 1}; }

StandardSystemOutcome refuse(int code, int box) { return StandardSystemOutcome{code, box, {}}; }

StandardSystemOutcome refuse(const QString& text, int box) { return StandardSystemOutcome{0, box, text}; }

StandardSystemOutcome parallelChordTruss(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.FieldCount, 1, 20))
        return refuse(45, 0);
    if (outside(p.SystemLength, 0.5, 100))
        return refuse(46, 2);
    if (outside(p.SystemHeight, 0.5, 50))
        return refuse(47, 3);
    const int n = whole(p.FieldCount);
    const double a = p.SystemLength / n;
    const double h = p.SystemHeight;
    out.nodes.resize(2 * (n + 1));
    for (int k = 0; k <= n; ++k) {
        out.nodes[k] = Node{k * a, 0};
        out.nodes[k + n + 1] = Node{k * a, h};
    }
    out.nodes[0].fx = out.nodes[0].fz = 0;
    out.nodes[n].fz = 0;
    out.bars.resize(5 * n + 1);
    auto bar = [&](int no, int s, int e) { out.bars[no - 1] = Bar{s, e, 1, 1}; };
    for (int k = 1; k <= n; ++k) {
        bar(k, k, k + 1);
        bar(k + n, k + n + 1, k + n + 2);
    }
    for (int k = 1; k <= n + 1; ++k)
        bar(k + 2 * n, k, k + n + 1);
    for (int k = 2; k <= n + 1; ++k)
        bar(k + 3 * n, k, k + n);
    for (int k = 1; k <= n; ++k)
        bar(k + 4 * n + 1, k, k + n + 2);
    out.pureTruss = 1;
    return {};
}

StandardSystemOutcome gableTruss(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.FieldCount, 4, 20))
        return refuse(48, 0);
    if (std::fmod(whole(p.FieldCount), 2) > 0)
        return refuse(49, 0);
    if (outside(p.SystemLength, 0.5, 100))
        return refuse(46, 2);
    if (outside(p.SystemHeight, 0.5, 50))
        return refuse(47, 3);
    const int n = whole(p.FieldCount);
    const double a = p.SystemLength / n;
    const double h = p.SystemHeight;
    const double r = 2 * (h / n);
    out.nodes.resize(2 * n);
    for (int k = 0; k <= n; ++k)
        out.nodes[k] = Node{k * a, 0};
    for (int k = 1; k <= n / 2; ++k)
        out.nodes[k + n] = Node{k * a, k * r};
    int m = 0;
    for (int k = n / 2 + 1; k <= n - 1; ++k) {
        ++m;
        out.nodes[k + n] = Node{k * a, h - m * r};
    }
    out.nodes[0].fx = out.nodes[0].fz = 0;
    out.nodes[n].fz = 0;
    out.bars.resize(5 * n - 5);
    auto bar = [&](int no, int s, int e) { out.bars[no - 1] = Bar{s, e, 1, 1}; };
    for (int k = 1; k <= n; ++k)
        bar(k, k, k + 1);
    for (int k = 2; k <= n; ++k)
        bar(2 * n - 1 + k, k, n + k);
    for (int i = n + 2; i <= 2 * n - 1; ++i)
        bar(i, i, i + 1);
    bar(n + 1, 1, n + 2);
    bar(2 * n, 2 * n, n + 1);
    for (int i = n + 2; i <= 2 * n - 1; ++i)
        bar(i + 2 * (n - 1), i, i - (n - 1));
    for (int i = 2; i <= n - 1; ++i)
        bar(i + 4 * (n - 1), i, i + n + 1);
    out.pureTruss = 1;
    return {};
}

StandardSystemOutcome frameSystem(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.FieldCount, 1, 10))
        return refuse(50, 0);
    if (outside(p.StoreyCount, 1, 10))
        return refuse(51, 1);
    if (outside(p.SystemLength, 0.5, 100))
        return refuse(46, 2);
    if (outside(p.SystemHeight, 0.5, 100))
        return refuse(52, 3);
    const int f = whole(p.FieldCount);
    const int s = whole(p.StoreyCount);
    const double a = p.SystemLength / f;
    const double h = p.SystemHeight / s;
    out.nodes.resize((f + 1) * (s + 1));
    for (int j = 0; j <= f; ++j)
        for (int i = 0; i <= s; ++i)
            out.nodes[(s + 1) * j + i] = Node{j * a, i * h};
    for (int j = 0; j <= f; ++j) {
        Node& foot = out.nodes[(s + 1) * j];
        foot.fx = foot.fz = foot.fr = 0;
    }
    out.bars.resize(s + 2 * s * f);
    for (int j = 0; j <= f; ++j)
        for (int k = 0; k < s; ++k)
            out.bars[s * j + k] = Bar{(s + 1) * j + k + 1, (s + 1) * j + k + 2};
    for (int k = 0; k < s; ++k)
        for (int j = 0; j < f; ++j)
            out.bars[s * (f + 1) + k * f + j] = Bar{(s + 1) * j + k + 2, (s + 1) * (j + 1) + k + 2};
    out.section = SectionKind::Concrete;
    return {};
}

// A straight member of equal parts between node positions at(i), i = 0..count.
template <typename At>
void straightMember(Built& out, int count, At at)
{
    out.nodes.resize(count + 1);
    for (int i = 0; i <= count; ++i)
        out.nodes[i] = at(i);
    out.bars.resize(count);
    for (int b = 1; b <= count; ++b)
        out.bars[b - 1] = Bar{b, b + 1};
}

StandardSystemOutcome continuousBeam(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.FieldCount, 1, 20))
        return refuse(45, 0);
    if (outside(p.SystemLength, 0.5, 300))
        return refuse(69, 2);
    const int f = whole(p.FieldCount);
    const double l = p.SystemLength / f;
    straightMember(out, f, [&](int i) { return Node{i * l, 0, 1, 0, 1}; });
    out.nodes[0].fx = 0;
    return {};
}

StandardSystemOutcome continuousColumn(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.StoreyCount, 1, 10))
        return refuse(51, 1);
    if (outside(p.SystemHeight, 0.5, 100))
        return refuse(52, 3);
    const int s = whole(p.StoreyCount);
    const double h = p.SystemHeight / s;
    straightMember(out, s, [&](int i) { return Node{5, i * h, 0, 1, 1}; });
    out.nodes[0].fz = 0;
    out.section = SectionKind::Concrete;
    return {};
}

StandardSystemOutcome continuousRafter(const StandardSystemParameters& p, Built& out)
{
    if (outside(p.FieldCount, 1, 20))
        return refuse(84, 0);
    if (outside(p.SystemLength, 1, 20))
        return refuse(85, 2);
    if (outside(p.SystemHeight, 0, 20))
        return refuse(86, 3);
    const double slope = std::tan(std::atan(p.SystemHeight / p.SystemLength));
    const int f = whole(p.FieldCount);
    const double l = p.SystemLength / f;
    straightMember(out, f, [&](int i) { return Node{i * l, slope * (i * l), 1, 0, 1}; });
    out.nodes[0].fx = 0;
    return {};
}

StandardSystemOutcome roofChecks(const StandardSystemParameters& p)
{
    if (outside(p.SystemLength, 1, 20))
        return refuse(85, 2);
    if (outside(p.SystemHeight, 0, 20))
        return refuse(86, 3);
    return {};
}

StandardSystemOutcome collarBeamRoof(const StandardSystemParameters& p, Built& out)
{
    if (auto r = roofChecks(p); !r.ok())
        return r;
    const double l = p.SystemLength, h = p.SystemHeight;
    out.nodes = {pinned(0, 0), Node{l / 4, h / 2}, Node{l / 2, h}, Node{3 * (l / 4), h / 2}, pinned(l, 0)};
    out.bars = {Bar{1, 2}, Bar{2, 3}, Bar{3, 4, 1, 0}, Bar{4, 5}, Bar{2, 4, 1, 1}};
    return {};
}

StandardSystemOutcome rafterRoof(const StandardSystemParameters& p, Built& out)
{
    if (auto r = roofChecks(p); !r.ok())
        return r;
    const double l = p.SystemLength, h = p.SystemHeight;
    out.nodes = {pinned(0, 0), Node{l / 2, h}, pinned(l, 0)};
    out.bars = {Bar{1, 2}, Bar{2, 3, 1, 0}};
    out.pureTruss = 1;
    return {};
}

StandardSystemOutcome semicircularArch(const StandardSystemParameters& p, Built& out)
{
    // The boxes hold these limits; a zero part count or radius would give a
    // division by zero or all nodes on one point.
    if (outside(p.ArchPartCount, 4, 90))
        return refuse(QStringLiteral("Anzahl Teile muß größer/gleich 4 und kleiner/gleich 90 sein!"), 5);
    if (outside(p.ArchRadius, 0.5, 200))
        return refuse(QStringLiteral("Radius größer/gleich 0.5 m und kleiner/gleich 200 m!"), 4);
    const int n = p.ArchPartCount;
    const double r = double(p.ArchRadius);
    const double step = 180.0 / n;
    out.nodes.resize(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double phi = (i * step * ArchPi) / 180;
        out.nodes[i] = Node{r - r * std::cos(phi), r * std::sin(phi)};
    }
    out.nodes[0].fx = out.nodes[0].fz = 0;
    out.nodes[n].fx = out.nodes[n].fz = 0;
    out.bars.resize(n);
    for (int k = 1; k <= n; ++k)
        out.bars[k - 1] = Bar{k, k + 1};
    out.section = SectionKind::ConcreteArch;
    return {};
}

} // namespace

void ClearLoadInput(Model& m)
{
    // Only the loads go: the load-case factors and categories and the
    // combinations keep what they held.
    const auto factors = m.LoadCaseFactor;
    const auto categories = m.LoadCaseCategory;
    const auto terms = m.LfkTerms;
    const auto termCounts = m.LfkTermCount;
    AllocateLoadArrays(m);
    if (factors.inRange(LoadCaseSlots) && categories.inRange(LoadCaseSlots)) {
        m.LoadCaseFactor = factors;
        m.LoadCaseCategory = categories;
    }
    if (terms.inRange(LfkTermValues, LfkTermSlots, LfkSlots) && termCounts.inRange(LfkSlots)) {
        m.LfkTerms = terms;
        m.LfkTermCount = termCounts;
    }
    m.LoadCaseCount = 0;
}

void ConnectBarsAtNodes(Model& m)
{
    const int nodes = m.nodeCount();
    const int bars = std::min(m.barCount(), m.BarTable.ubound(2));
    for (int i = 1; i <= nodes; ++i) {
        for (int j = 1; j <= bars; ++j) {
            if (m.BarTable(BarStartNode, j).toInt() == i) {
                m.BarTable(BarHingeStartM, j) = Cell(0);
                break;
            }
            if (m.BarTable(BarEndNode, j).toInt() == i) {
                m.BarTable(BarHingeEndM, j) = Cell(0);
                break;
            }
        }
    }
}

StandardSystemOutcome GenerateStandardSystem(Model& m, int type, const StandardSystemParameters& p)
{
    // The load input goes first, also when a value is then refused.
    ClearLoadInput(m);
    if (type == CadImport) {
        m.PureTruss = 0;
        ConnectBarsAtNodes(m);
        return {};
    }
    Built built;
    StandardSystemOutcome r;
    switch (type) {
    case ParallelChordTruss: r = parallelChordTruss(p, built); break;
    case FrameSystem: r = frameSystem(p, built); break;
    case GableTruss: r = gableTruss(p, built); break;
    case ContinuousBeam: r = continuousBeam(p, built); break;
    case ContinuousColumn: r = continuousColumn(p, built); break;
    case ContinuousRafter: r = continuousRafter(p, built); break;
    case CollarBeamRoof: r = collarBeamRoof(p, built); break;
    case RafterRoof: r = rafterRoof(p, built); break;
    case SemicircularArch: r = semicircularArch(p, built); break;
    default: return refuse(QStringLiteral("Unbekannter Systemtyp!"), -1);
    }
    if (!r.ok())
        return r;
    writeSystem(m, built.nodes, built.bars, int(built.nodes.size()), int(built.bars.size()));
    m.CrossSectionCount = 1;
    writeDefaultSection(m, built.section);
    m.PureTruss = built.pureTruss;
    ConnectBarsAtNodes(m);
    return {};
}

// --- CAD exchange file

namespace {

constexpr int CadSections = 8;
constexpr int CadNodeSlots = 21;
constexpr int CadBarSlots = 35;
constexpr int CadSupportLimit = 100;
// Support entries name the nodes of the node table's room; others are passed over.
constexpr int CadSupportNodeRoom = 300;
constexpr float CadEmpty = 555.0f;

// The CAD program's file, read value after value through the records of
// the text form: how it spreads the values over its lines does not matter.
// Blanks around a value are its layout and are taken out first; an empty
// value (between commas, before a line end, a blank line) is a 0 in its place.
class CadValues {
public:
    explicit CadValues(const QByteArray& text) : rec_(withoutBlanksAroundValues(text)) {}

    // The next value, within lo..hi.
    bool read(double& v, double lo, double hi) { return rec_.read({common::RecordField::number(v, {lo, hi})}); }
    bool read(double& v) { return read(v, common::kAnyNumber.min, common::kAnyNumber.max); }
    // The next value as a 16-bit whole number: a fraction is taken to the
    // nearest one, halves to even, and the rounded number must fit.
    bool read(std::int16_t& v) { return rec_.read({common::RecordField::number(v, common::kAnyInt16).rounded()}); }
    // Refuses the file at the value read last, for a reason of its own.
    bool refuse(const QString& why)
    {
        rec_.refuse(why);
        return false;
    }
    // Where and why the file was refused, with the line of the file.
    QString problem() const { return rec_.problem(); }

private:
    static bool blank(char c) { return c == ' ' || c == '\t'; }

    // The text without blanks around its values, line for line; a line
    // ends in CR LF, LF or a lone CR, and its end stays as it stands.
    static QByteArray withoutBlanksAroundValues(const QByteArray& text)
    {
        QByteArray out;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype body = start;
            while (body < text.size() && text[body] != '\n' && text[body] != '\r')
                ++body;
            qsizetype end = body;
            if (end < text.size() && text[end++] == '\r' && end < text.size() && text[end] == '\n')
                ++end;
            qsizetype from = start;
            while (from <= body) {
                qsizetype comma = text.indexOf(',', from);
                if (comma < 0 || comma > body)
                    comma = body;
                qsizetype a = from, z = comma;
                while (a < z && blank(text[a]))
                    ++a;
                while (z > a && blank(text[z - 1]))
                    --z;
                out += text.mid(a, z - a);
                if (comma < body)
                    out += ',';
                from = comma + 1;
            }
            out += text.mid(body, end - body);
            start = end;
        }
        // A blank behind the file's last value shows that value whole: it
        // ends as its line end would. A value that runs into the end of the
        // file may be cut and stays so.
        if (!text.isEmpty() && blank(text.back()))
            out += '\n';
        return out;
    }

    common::TextRecords rec_;
};

struct CadBar {
    int start = 0, end = 0, section = 0;
    float hingeStart = 0, hingeEnd = 0;
};

struct CadSystem {
    double b[CadSections]{}, h[CadSections]{};
    std::vector<Node> nodes;
    // The node a slot names: the slot's number less the empty slots before
    // it. An empty slot so names the node of the next used one, and one
    // after the last node names none.
    int slotNode[CadNodeSlots + 1]{};
    std::vector<CadBar> bars;
    std::vector<int> supports;
};

bool isSlotValue(float v) { return v >= 1 && v <= CadNodeSlots && v == std::floor(v); }

QString parseCad(const QByteArray& text, CadSystem& cad)
{
    CadValues r(text);
    // A side of 0 or below gives a section without area or with a negative
    // one, which the calculation and the design meet as they meet such a
    // section read from a position. Every section's values are saved with
    // the position: a second moment of area beyond single precision would
    // keep the saved position from opening again.
    constexpr double most = common::kAnySingle.max;
    for (int i = 0; i < CadSections; ++i) {
        if (!r.read(cad.b[i]) || !r.read(cad.h[i]))
            return r.problem();
        const double b = std::fabs(cad.b[i] / 10), h = std::fabs(cad.h[i] / 10);
        if ((b > most || h > most || b * h * h * h / 12 > most || h * b * b * b / 12 > most)
            && !r.refuse(QStringLiteral("Die Querschnittswerte von Querschnitt %1 übersteigen den Zahlenbereich.").arg(i + 1)))
            return r.problem();
    }
    for (int s = 1; s <= CadNodeSlots; ++s) {
        // Coordinates in single precision; an empty slot's z is read and
        // passed over.
        double x = 0, z = 0;
        if (!r.read(x, common::kAnySingle.min, common::kAnySingle.max))
            return r.problem();
        const bool empty = float(x) == CadEmpty;
        if (!(empty ? r.read(z) : r.read(z, common::kAnySingle.min, common::kAnySingle.max)))
            return r.problem();
        cad.slotNode[s] = int(cad.nodes.size()) + 1;
        if (empty)
            continue;
        cad.nodes.push_back(Node{double(float(x) / 1000.0f), double(float(z) / 1000.0f)});
    }
    const int nodeCount = int(cad.nodes.size());
    for (int s = 1; s <= CadBarSlots; ++s) {
        float v[5];
        for (float& e : v) {
            double d = 0;
            if (!r.read(d))
                return r.problem();
            e = float(d);
        }
        if (v[0] == CadEmpty)
            continue;
        if (!isSlotValue(v[0]) || !isSlotValue(v[1]))
            return QStringLiteral("Stab %1 nennt einen Knotenplatz außerhalb 1 bis 21.").arg(s);
        if (cad.slotNode[int(v[0])] > nodeCount || cad.slotNode[int(v[1])] > nodeCount)
            return QStringLiteral("Stab %1 nennt einen leeren Knotenplatz hinter dem letzten Knoten.").arg(s);
        if (v[2] < 1 || v[2] > CadSections || v[2] != std::floor(v[2]))
            return QStringLiteral("Stab %1 nennt einen Querschnitt außerhalb 1 bis 8.").arg(s);
        // A hinge is released where its flag is 1; a flag is saved as a
        // whole-number field.
        for (int k = 3; k <= 4; ++k)
            if (!(v[k] >= float(std::numeric_limits<int>::min()) && v[k] < -float(std::numeric_limits<int>::min())))
                return QStringLiteral("Stab %1 hat ein Momentengelenk-Kennzeichen außerhalb des Zahlenbereichs.").arg(s);
        const int sec = int(v[2]);
        cad.bars.push_back(CadBar{cad.slotNode[int(v[0])], cad.slotNode[int(v[1])], sec, v[3], v[4]});
    }
    // The count and the entries are 16-bit whole numbers, a fraction taken
    // to the nearest one; a count below 1 names no support. Entries beyond
    // the hundredth and whatever follows the entries are not read.
    std::int16_t count = 0;
    if (!r.read(count))
        return r.problem();
    const int entries = std::min(int(count), CadSupportLimit);
    for (int i = 1; i <= entries; ++i) {
        std::int16_t node = 0;
        if (!r.read(node))
            return r.problem();
        cad.supports.push_back(node);
    }
    return {};
}

} // namespace

QString CadImportRefusalText(const QString& reason)
{
    return QStringLiteral("Die Importdatei ist fehlerhaft und wurde nicht übernommen: ") + reason;
}

QString ImportCadExchangeText(Model& m, const QByteArray& text)
{
    CadSystem cad;
    if (QString fault = parseCad(text, cad); !fault.isEmpty())
        return fault;
    std::vector<Bar> bars;
    for (const CadBar& b : cad.bars)
        bars.push_back(Bar{b.start, b.end, 0, 0, b.section});
    writeSystem(m, cad.nodes, bars, MaxNodes, BarSlots);
    for (int j = 1; j <= int(cad.bars.size()); ++j) {
        m.BarTable(BarHingeStartM, j) = Cell(double(cad.bars[j - 1].hingeStart));
        m.BarTable(BarHingeEndM, j) = Cell(double(cad.bars[j - 1].hingeEnd));
    }
    // A support beyond the nodes read holds a node of the table's room.
    for (int node : cad.supports)
        if (node >= 1 && node <= CadSupportNodeRoom)
            m.NodeFreedom(1, node) = m.NodeFreedom(2, node) = Cell(0);
    m.CrossSectionCount = CadSections;
    for (int i = 1; i <= CadSections; ++i) {
        m.CrossSectionTable(i, 1) = Cell(QStringLiteral("Nadelholz C24"));
        m.CrossSectionTable(i, 2) = Cell(1100.0);
        m.CrossSectionTable(i, 5) = Cell(0.000008);
        m.CrossSectionTable(i, 10) = Cell(11);
        m.CrossSectionTable(i, 11) = Cell(1);
        m.CrossSectionTable(i, 12) = Cell(1);
        m.CrossSectionTable(i, 21) = Cell(5.0);
        m.CrossSectionTable(i, 22) = Cell(5.0);
        m.CrossSectionTable(i, 23) = Cell(2);
        ComputeHaunchedSectionValues(m, ShapeRectangle, Int16(i), 0.0f, cad.b[i - 1] / 10, cad.h[i - 1] / 10, 0, 0, 0, 0,
                                     m.SectionValuesRecord);
    }
    return {};
}

QString ImportCadExchangeFile(Model& m, const QString& fileName)
{
    QByteArray text;
    const platform::FileRead read = platform::readRegularFile(fileName, text);
    if (read != platform::FileRead::Ok)
        return QStringLiteral("Die Datei kann nicht gelesen werden. ") + platform::fileReadProblem(read);
    return ImportCadExchangeText(m, text);
}

} // namespace planeframe
