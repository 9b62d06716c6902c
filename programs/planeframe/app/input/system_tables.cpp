#include "programs/planeframe/app/input/system_tables.h"

#include "programs/planeframe/model/messages.h"

#include "platform/core/number_format.h"

#include <algorithm>

namespace planeframe {

namespace {

// A cell text as a number in the user's locale; empty when it is none.
Cell numberCell(const QString& text)
{
    const auto v = platform::parseLocaleNumber(text.trimmed());
    return v ? Cell(*v) : Cell();
}

double field(const Model& m, int f, int bar)
{
    return m.BarTable.inRange(f, bar) ? m.BarTable(f, bar).num() : 0.0;
}

void setField(Model& m, int f, int bar, int v)
{
    if (m.BarTable.inRange(f, bar))
        m.BarTable(f, bar) = Cell(v);
}

double section(const Model& m, double number, int row)
{
    const int s = int(number);
    if (double(s) != number || !m.CrossSectionTable.inRange(s, row))
        return 0.0;
    return m.CrossSectionTable(s, row).num();
}

} // namespace

// ------------------------------------------------------------ TextGrid

QString TextGrid::text(int row, int col) const
{
    if (row < 1 || row > rows() || col < 1 || col > cols_)
        return {};
    return cells_[std::size_t(row - 1)][std::size_t(col - 1)];
}

void TextGrid::setText(int row, int col, const QString& text)
{
    if (row < 1 || row > rows() || col < 1 || col > cols_)
        return;
    cells_[std::size_t(row - 1)][std::size_t(col - 1)] = text;
}

void TextGrid::addRow(const std::vector<QString>& texts)
{
    std::vector<QString> row(static_cast<std::size_t>(cols_));
    for (std::size_t i = 0; i < texts.size() && i < row.size(); ++i)
        row[i] = texts[i];
    cells_.push_back(std::move(row));
}

// ------------------------------------------------------------ node table

int barColumnOfField(int f)
{
    if (f == BarEndSection)
        return BarColumnEndSection;
    if (f >= BarHingeStartN && f <= BarHingeEndM)
        return f + 2;
    return f + 1; // start node, end node, start section
}

void TakeNodeTexts(Model& m, const TextTable& nodes)
{
    const int n = nodes.rows();
    m.NodeCount = Cell(n);
    if (n <= 0)
        return;
    m.NodeX.redim(Bounds{1, n});
    m.NodeZ.redim(Bounds{1, n});
    for (int i = 1; i <= n; ++i) {
        m.NodeX(i) = numberCell(nodes.text(i, 2));
        m.NodeZ(i) = numberCell(nodes.text(i, 3));
    }
}

bool ReadNodeGrid(Model& m, const TextTable& nodes)
{
    TakeNodeTexts(m, nodes);
    const int n = nodes.rows();
    if (n <= 0)
        return true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (j != i && m.NodeX(j).num() == m.NodeX(i).num() && m.NodeZ(j).num() == m.NodeZ(i).num()) {
                ShowMessage(20);
                return false;
            }
    return true;
}

void FitSupportArrays(Model& m, int nodes)
{
    if (nodes > 0) {
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, nodes});
    } else {
        // An empty node table: the freedoms start anew.
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 300});
    }
    // Springs and rotations keep one slot per node that can be entered; the
    // slots beyond the nodes are emptied, as if the arrays had shrunk to the
    // nodes. An empty node table leaves the springs as they are.
    const int slotCount = std::max(nodes, NodeSlots);
    m.NodeSpring.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, slotCount});
    m.SupportRotation.redimPreserve(Bounds{1, slotCount});
    for (int n = std::max(nodes, 0) + 1; n <= slotCount; ++n) {
        if (nodes > 0)
            for (int d = 1; d <= NodeComponents; ++d)
                m.NodeSpring(d, n) = 0.0f;
        m.SupportRotation(n) = 0.0f;
    }
}

// ------------------------------------------------------------ bar table

void TakeBarTexts(Model& m, const TextTable& bars)
{
    const int n = bars.rows();
    m.BarCount = Cell(n);
    if (n <= 0)
        return;
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, n});
    for (int i = 1; i <= n; ++i)
        for (int f = 1; f <= BarTableColumns; ++f)
            m.BarTable(f, i) = numberCell(bars.text(i, barColumnOfField(f)));
}

void ApplyTrussHinges(Model& m)
{
    const int bars = m.barCount();
    for (int i = 1; i <= bars; ++i) {
        for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
            setField(m, f, i, 0);
        setField(m, BarHingeStartM, i, 1);
        setField(m, BarHingeEndM, i, 1);
    }
    const int nodes = m.nodeCount();
    for (int n = 1; n <= nodes; ++n)
        for (int j = 1; j <= bars; ++j) {
            if (field(m, BarStartNode, j) == n) {
                setField(m, BarHingeStartM, j, 0);
                break;
            }
            if (field(m, BarEndNode, j) == n) {
                setField(m, BarHingeEndM, j, 0);
                break;
            }
        }
}

void FixFullyHingedNodes(Model& m)
{
    const int nodes = m.nodeCount();
    const int bars = m.barCount();
    m.NodeBarCount.redim(Bounds{1, std::max(nodes, 1)});
    m.NodeBars.redim(Bounds{1, std::max(nodes, 1)}, Bounds{1, std::max(bars, 1)});
    for (int n = 1; n <= nodes; ++n) {
        int count = 0;
        for (int b = 1; b <= bars; ++b)
            if (field(m, BarStartNode, b) == n || field(m, BarEndNode, b) == n)
                m.NodeBars(n, ++count) = Int16(b);
        m.NodeBarCount(n) = Cell(count);
        if (count == 0)
            continue;
        int hinged = 0;
        for (int k = 1; k <= count; ++k) {
            const int b = m.NodeBars(n, k);
            if (field(m, BarStartNode, b) == n) {
                if (field(m, BarHingeStartM, b) == 1)
                    ++hinged;
            } else if (field(m, BarHingeEndM, b) == 1) {
                ++hinged;
            }
        }
        if (hinged != count)
            continue;
        bool startCleared = false;
        bool endCleared = false;
        for (int k = 1; k <= count; ++k) {
            const int b = m.NodeBars(n, k);
            if (!startCleared && field(m, BarStartNode, b) == n) {
                setField(m, BarHingeStartM, b, 0);
                startCleared = true;
            } else if (!endCleared && field(m, BarEndNode, b) == n) {
                setField(m, BarHingeEndM, b, 0);
                endCleared = true;
            }
        }
    }
}

int CheckHaunchedBar(const Model& m, int bar)
{
    const double a = field(m, BarStartSection, bar);
    const double e = field(m, BarEndSection, bar);
    auto value = [&](double s, int row) { return section(m, s, row); };
    auto differs = [&](int row) { return value(a, row) != value(e, row); };

    if (m.BarBeddingModulus.inRange(bar) && m.BarBeddingModulus(bar) != 0.0f)
        return 94;
    if (m.BarCompressionFailure.inRange(bar) && m.BarCompressionFailure(bar))
        return 95;
    if (value(a, CsMaterial) < 3 || value(e, CsMaterial) < 3)
        return 92;
    if (differs(CsMaterial))
        return 112;
    if (value(a, CsOrientation) == 1 || value(e, CsOrientation) == 1)
        return 93;
    if (differs(CsSeries))
        return 96;
    // A section typed as bare values (shape 0) passes here: the run refuses a
    // haunch it cannot build stations for, on every road a bar comes in.
    const double shape = value(a, CsSeries);
    if (shape == 7)
        return 97;
    if (shape == 8)
        return 98;
    if (shape == 4)
        return 102;
    struct RowTest {
        int row;
        int message;
    };
    auto first = [&](std::initializer_list<RowTest> tests) {
        for (const RowTest& t : tests)
            if (differs(t.row))
                return t.message;
        return 0;
    };
    if (shape == 2)
        return first({{13, 99}, {14, 100}, {15, 101}});
    if (shape == 3)
        return first({{13, 103}, {14, 104}, {15, 103}, {17, 105}});
    if (shape == 5)
        return first({{13, 106}, {14, 107}, {15, 106}, {16, 108}, {18, 108}});
    if (shape == 6)
        return first({{13, 109}, {14, 110}, {15, 109}, {16, 111}, {18, 111}});
    if (shape == 1)
        return first({{13, 113}});
    return 0;
}

bool ReadBarGrid(Model& m, TextTable& bars, bool pureTruss)
{
    const int n = bars.rows();
    m.BarCount = Cell(n);
    if (n <= 0)
        return true;
    TakeBarTexts(m, bars);

    const int nodes = m.nodeCount();
    const int sections = m.CrossSectionCount;
    int nodeFaults = 0, sectionFaults = 0, sameNode = 0, duplicates = 0;
    int sectionBar = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = field(m, BarStartNode, i);
        const double e = field(m, BarEndNode, i);
        if (a < 1 || a > nodes)
            ++nodeFaults;
        if (e < 1 || e > nodes)
            ++nodeFaults;
        // The analysis reads the start section, so it must exist. An end
        // section below 1 differs from it and fails the haunch tests.
        const double start = field(m, BarStartSection, i);
        if (start < 1 || start > sections || field(m, BarEndSection, i) > sections) {
            ++sectionFaults;
            sectionBar = i;
        }
        if (e == a)
            ++sameNode;
        for (int j = 1; j <= n; ++j) {
            if (j == i)
                continue;
            const double ja = field(m, BarStartNode, j);
            const double je = field(m, BarEndNode, j);
            if (ja == a && je == e)
                ++duplicates;
            if (ja == e && je == a)
                ++duplicates;
        }
    }

    if (pureTruss)
        ApplyTrussHinges(m);
    for (int i = 1; i <= n; ++i)
        for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
            bars.setText(i, barColumnOfField(f), QString::number(int(field(m, f, i))));

    FixFullyHingedNodes(m);

    int message = 0;
    int number = 0;
    if (nodeFaults > 0)
        message = 22;
    else if (sectionFaults > 0)
        message = 23, number = sectionBar;
    else if (sameNode > 0)
        message = 25;
    else if (duplicates > 0)
        message = 26;
    if (message != 0) {
        ShowMessage(message, number);
        return false;
    }

    for (int i = 1; i <= n; ++i) {
        if (field(m, BarEndSection, i) == field(m, BarStartSection, i))
            continue;
        if (const int code = CheckHaunchedBar(m, i)) {
            ShowMessage(code, i);
            return false;
        }
    }
    return true;
}

} // namespace planeframe
