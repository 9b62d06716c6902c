#include "programs/rcbeam/graphics/beam_graphics.h"

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rcbeam {

namespace {

int sign(double v) { return (v > 0) - (v < 0); }

// Kinds 6 to 10 count as 1 to 5.
int countedKind(double kind)
{
    const int k = int(kind);
    return k >= 6 && k <= 10 ? k - 5 : k;
}

struct Row {
    double kind, gl, ql, gr, qr, x, length, factor;
};

Row readRow(const Array<double, 2>& t, int r)
{
    auto v = [&](int c) { return t.inRange(r, c) ? t(r, c) : 0.0; };
    return {v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(10)};
}

// The rows of one member, in table order.
std::vector<Row> memberRows(const Array<double, 2>& t, int count, int member)
{
    std::vector<Row> rows;
    for (int r = 1; r <= count; ++r)
        if (t.inRange(r, 1) && t(r, 1) == member)
            rows.push_back(readRow(t, r));
    return rows;
}

// A load value's magnitude times its row's factor as entered: a negative
// factor reduces the stack.
double magnitude(double value, double factor) { return std::abs(value) * factor; }

void examineMember(const std::vector<Row>& rows, Array<double, 2>& t, int member)
{
    auto cell = [&](int c) -> double& { return t(member, c); };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& a = rows[k];
        const int kind = countedKind(a.kind);
        if (kind == 2) {
            for (double v : {a.gl, a.ql})
                if (v != 0) {
                    cell(1) += 1;
                    cell(2) += magnitude(v, a.factor);
                }
        } else if (kind == 4) {
            for (auto [l, r] : {std::pair{a.gl, a.gr}, std::pair{a.ql, a.qr}}) {
                if (sign(l) == sign(r)) {
                    if (l != 0 || r != 0) {
                        cell(1) += 1;
                        cell(2) += std::max(std::abs(l), std::abs(r)) * a.factor;
                    }
                } else {
                    cell(1) += 1;
                    cell(2) += magnitude(l, a.factor) + magnitude(r, a.factor);
                }
            }
        } else if (kind == 5) {
            double layers = 0, sum = 0;
            auto join = [&](const Row& j) {
                for (auto [l, r] : {std::pair{j.gl, j.gr}, std::pair{j.ql, j.qr}}) {
                    const double big = std::max(std::abs(l), std::abs(r));
                    if (big != 0) {
                        layers += 1;
                        sum += big * j.factor;
                    }
                }
            };
            join(a);
            for (std::size_t j = 0; j < rows.size(); ++j) {
                const Row& b = rows[j];
                if (j == k || countedKind(b.kind) != 5)
                    continue;
                if (b.x == a.x || (a.x < b.x && b.x < a.x + a.length) || (b.x < a.x && a.x < b.x + b.length))
                    join(b);
            }
            if (sum > cell(6)) {
                cell(6) = sum;
                cell(5) = layers;
            }
        } else if (kind == 1) {
            double layers = 0, sum = 0;
            auto join = [&](const Row& j) {
                for (double v : {j.gl, j.ql})
                    if (v != 0) {
                        layers += 1;
                        sum += magnitude(v, j.factor);
                    }
            };
            join(a);
            for (std::size_t j = 0; j < rows.size(); ++j)
                if (j != k && countedKind(rows[j].kind) == 1 && rows[j].x == a.x)
                    join(rows[j]);
            if (sum > cell(4)) {
                cell(4) = sum;
                cell(3) = layers;
            }
        }
    }
    cell(1) += cell(5);
    cell(2) += cell(6);
}

double loadScale(double layers, double stack)
{
    const double room = std::max(0.0, (layers != 1 ? 3300.0 : 2100.0) - 1350 - 50 * layers - 50);
    return stack == 0 ? 1.0 : room / stack;
}

} // namespace

double LoadDrawingScales::LineLoadScale() const { return loadScale(MaxLineLoadLayers, MaxLineLoadStack); }
double LoadDrawingScales::PointLoadScale() const { return loadScale(MaxPointLoadLayers, MaxPointLoadStack); }

LoadDrawingScales FindLoadDrawingScales(const Model& m)
{
    LoadDrawingScales s;
    auto& t = s.LoadStackTable;
    t.redim(Bounds{1, 20}, Bounds{1, 6});
    const int n = std::clamp<int>(m.SpanCount, 0, 18);
    const bool left = m.LeftCantileverLength > 0, right = m.RightCantileverLength > 0;
    std::vector<int> present;
    for (int i = 1; i <= n; ++i)
        present.push_back(i);
    if (left)
        present.push_back(n + 1);
    if (right)
        present.push_back(n + 2);

    for (double beamLoad : {m.BeamLoadG, m.BeamLoadQ})
        if (std::abs(beamLoad) != 0)
            for (int member : present) {
                t(member, 1) += 1;
                t(member, 2) += std::abs(beamLoad);
            }
    for (int i = 1; i <= n; ++i)
        examineMember(m.LoadCount > 0 ? memberRows(m.LoadTable, m.LoadCount, i) : std::vector<Row>{}, t, i);
    if (left)
        examineMember(m.CantileverLoadCount > 0 ? memberRows(m.CantileverLoadTable, m.CantileverLoadCount, 1)
                                                : std::vector<Row>{},
                      t, n + 1);
    if (right)
        examineMember(m.CantileverLoadCount > 0 ? memberRows(m.CantileverLoadTable, m.CantileverLoadCount, 2)
                                                : std::vector<Row>{},
                      t, n + 2);

    for (int member : present) {
        s.MaxLineLoadLayers = std::max(s.MaxLineLoadLayers, t(member, 1));
        s.MaxLineLoadStack = std::max(s.MaxLineLoadStack, t(member, 2));
        s.MaxPointLoadLayers = std::max(s.MaxPointLoadLayers, t(member, 3));
        s.MaxPointLoadStack = std::max(s.MaxPointLoadStack, t(member, 4));
    }
    return s;
}

float totalBeamLength(const Model& m)
{
    float l = 0;
    for (int i = 1; i <= m.SpanCount; ++i)
        if (m.SpanData.inRange(i, 1))
            l += float(m.SpanData(i, 1));
    return l + float(m.LeftCantileverLength) + float(m.RightCantileverLength);
}

double LengthScale(double widthOverHeight, double totalLength)
{
    // A beam of no length leaves the scale 0: everything stands at x = 500.
    if (totalLength == 0 || !std::isfinite(totalLength))
        return 0;
    return std::abs((4000 * widthOverHeight - 500) / totalLength);
}

double setGraphicScale(platform::Canvas& c)
{
    const QSizeF size = c.deviceSize();
    const double ratio = size.height() > 0 ? size.width() / size.height() : 1.0;
    c.Scale(0, 4455, 4455 * ratio, 0);
    return ratio;
}

void drawBeamGraphic(int code, platform::Canvas& c, const GraphicInput& in)
{
    switch (code) {
    case 1: Zeichnen1(c, in); break;
    case 2: Zeichnen2(c, in); break;
    case 3: Zeichnen3(c, in); break;
    case 4: Zeichnen4(c, in); break;
    case 5: Zeichnen5(c, in); break;
    case 7: Zeichnen7(c, in); break;
    case 8: Zeichnen8(c, in); break;
    case 9: Zeichnen9(c, in); break;
    case 10: Zeichnen10(c, in); break;
    default: break;
    }
}

} // namespace rcbeam
