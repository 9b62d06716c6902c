#include "families/column/graphics/column_drawing.h"

#include "families/column/model/load_code.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace columns {
namespace {

constexpr double xA = kColumnAxisX;
constexpr double yF = kColumnFootY;

struct NodeRow {
    int kind, direction, action;
    double value, e;
};
struct BarRow {
    int kind, direction, action;
    double lower, upper, start, length;
};

float cell(const common::Array<float, 2>& a, int row, int col)
{
    return a.inRange(row, col) ? a(row, col) : 0.0f;
}

// The rows as entered, with the eccentricity of the view in metres; rows
// past the array's end are left out rather than read.
std::vector<NodeRow> nodeRows(const ColumnDrawingData& m, ColumnView v)
{
    std::vector<NodeRow> rows;
    const int n = std::min(m.NodeLoadCount, m.NodeLoads.ubound(1));
    for (int i = 1; i <= n; ++i)
        rows.push_back({loadCode(float(cell(m.NodeLoads, i, 1))), loadCode(float(cell(m.NodeLoads, i, 2))), loadCode(float(cell(m.NodeLoads, i, 3))),
                        cell(m.NodeLoads, i, 4), cell(m.NodeLoads, i, v == ColumnView::Y ? 5 : 6) / 100.0});
    return rows;
}

std::vector<BarRow> barRows(const ColumnDrawingData& m)
{
    std::vector<BarRow> rows;
    const int n = std::min(m.BarLoadCount, m.BarLoads.ubound(1));
    for (int i = 1; i <= n; ++i)
        rows.push_back({loadCode(float(cell(m.BarLoads, i, 1))), loadCode(float(cell(m.BarLoads, i, 2))), loadCode(float(cell(m.BarLoads, i, 3))),
                        cell(m.BarLoads, i, 4), cell(m.BarLoads, i, 5), cell(m.BarLoads, i, 6),
                        cell(m.BarLoads, i, 7)});
    return rows;
}

int nodeDirection(ColumnView v) { return v == ColumnView::Y ? 2 : 3; }
int barDirection(ColumnView v) { return v == ColumnView::Y ? 1 : 2; }
double zoomOf(const ColumnDrawingOptions& o) { return o.zoom == 0 ? 1.0 : o.zoom; }

platform::ColorValue actionColor(int action) { return platform::QBColor(action == 1 ? 1 : 6); }

class Drawing {
public:
    Drawing(platform::Canvas& c, const ColumnDrawingData& m, const ColumnDrawingOptions& o)
        : c_(c), m_(m), o_(o), z_(zoomOf(o)), k_(columnScales(m, o)), nodes_(nodeRows(m, o.view)),
          bars_(barRows(m))
    {
        yH_ = yF + k_.s * m.ColumnHeight;
    }

    void draw()
    {
        c_.Cls();
        c_.Scale(0, 5750, 6060 * z_, 5750 - 5750 * z_);
        platform::FontSpec f = c_.Font();
        f.name = QStringLiteral("Arial");
        f.size = 10;
        f.underline = false;
        f.bold = false;
        c_.setFont(f);
        c_.setForeColor(platform::QBColor(0));
        c_.setFillStyle(platform::vbFSTransparent);
        c_.setDrawWidth(1);
        c_.setFontTransparent(true);
        column();
        dimension();
        supports();
        axis();
        if (m_.SystemKind == 3 && !timber())
            frameLoads();
        if (m_.NodeLoadCount != 0)
            nodeLoads();
        if (m_.BarLoadCount != 0)
            barLoads();
        if (!timber())
            impact();
        if (m_.SystemKind != 3 || timber())
            legend();
    }

private:
    bool y() const { return o_.view == ColumnView::Y; }
    bool timber() const { return o_.variant == ColumnDrawingVariant::Timber; }

    void text(double x, double yy, const QString& t, platform::ColorValue color)
    {
        c_.setForeColor(color);
        c_.setCurrentX(x);
        c_.setCurrentY(yy);
        c_.Print(t);
    }
    void value(double x, double yy, double v, platform::ColorValue color)
    {
        if (m_.ShowLoadValues)
            text(x, yy, platform::formatNumber(v, "0.00"), color);
    }
    void size(double points) { c_.setFontSize(points * z_ * z_); }
    double h(const QString& t) const { return c_.TextHeight(t); }

    void column()
    {
        c_.setFillColor(platform::QBColor(9));
        c_.setFillStyle(platform::vbFSSolid);
        c_.Line(xA - 30, yF, xA + 30, yH_ - 20, platform::QBColor(1), platform::LineKind::Box);
        c_.setFillStyle(platform::vbFSTransparent);
        c_.setDrawWidth(1);
    }

    void dimension()
    {
        const auto black = platform::QBColor(0);
        c_.Line(xA + 900, yF - 60, xA + 900, yH_ + 60, black);
        for (double yy : {yF, yH_}) {
            c_.Line(xA + 500, yy, xA + 960, yy, black);
            c_.Line(xA + 840, yy + 60, xA + 960, yy - 60, black);
        }
        size(10);
        c_.setFontBold(false);
        c_.setFontTransparent(false);
        text(xA + 600, yF + k_.s * m_.ColumnHeight / 2 + 40,
             QStringLiteral("H = ") + platform::formatNumber(m_.ColumnHeight, "0.000") + QStringLiteral(" m"), black);
        c_.setFontTransparent(true);
    }

    // The clamped foot: a black ground line (the timber column's symmetric)
    // and eight navy hatch strokes.
    void hatchedGround(double y0)
    {
        const auto black = platform::QBColor(0), navy = platform::QBColor(1);
        c_.Line(xA - 235.35, y0, xA + (timber() ? 235.35 : 235.25), y0, black);
        for (int i = 1; i <= 8; ++i)
            c_.Line(xA - 235.35 + 58.8375 * i, y0, xA - 335.35 + 58.8375 * i, y0 - 100, navy);
    }

    void headRoller()
    {
        const auto navy = platform::QBColor(1);
        c_.Circle(xA + 50, yH_, 50, navy);
        c_.Line(xA + 85.35, yH_ - 35.35, xA + 285.35, yH_ - 235.35, navy);
        c_.Line(xA + 85.35, yH_ + 35.35, xA + 285.35, yH_ + 235.35, navy);
        c_.Line(xA + 285.35, yH_ - 235.35, xA + 285.35, yH_ + 235.35, navy);
        c_.Line(xA + 335.35, yH_ - 235.35, xA + 335.35, yH_ + 235.35, navy);
        for (int i = 1; i <= 6; ++i)
            c_.Line(xA + 335.35, yH_ - 235.35 + 78.45 * i, xA + 435.35, yH_ - 335.35 + 78.45 * i, navy);
    }

    void supports()
    {
        const auto navy = platform::QBColor(1);
        c_.setDrawWidth(1);
        switch (m_.SystemKind) {
        case 1:
            c_.Circle(xA, 450, 50, navy);
            c_.Line(xA - 35.35, 414.64, xA - 235.35, 214.64, navy);
            c_.Line(xA + 35.35, 414.64, xA + 235.35, 214.64, navy);
            c_.Line(xA - 235.35, 214.64, xA + 235.35, 214.64, navy);
            for (int i = 1; i <= 6; ++i)
                c_.Line(xA - 235.35 + 78.45 * i, 214.64, xA - 335.35 + 78.45 * i, 114.64, navy);
            headRoller();
            break;
        case 2:
            hatchedGround(yF);
            break;
        case 3:
            c_.setDrawWidth(3);
            c_.Line(xA - 100, yF, xA + 100, yF, navy);
            c_.Line(xA - 100, yH_, xA + 100, yH_, navy);
            c_.setDrawWidth(1);
            break;
        case 4:
            hatchedGround(yF);
            headRoller();
            break;
        default:
            break;
        }
        if (m_.HeadRestraint == (y() ? 2 : 3) && m_.HeldAtHeadOnly)
            headRoller();
    }

    void axis()
    {
        const auto black = platform::QBColor(0);
        c_.setDrawWidth(2);
        c_.Line(200, 200, 700, 200, black);
        c_.Line(700, 200, 600, 300, black);
        c_.Line(700, 200, 600, 100, black);
        c_.setFontSize(10);
        c_.setFontBold(true);
        text(750, 320, y() ? QStringLiteral("y") : QStringLiteral("z"), black);
        c_.setFontBold(false);
    }

    // Circle and arc open to the left; the head shows the sense, legs of len.
    void momentSymbol(double xc, double yc, double moment, double len, platform::ColorValue color)
    {
        constexpr double r = 212.13, q = 192.13;
        c_.Circle(xc, yc, 15, color);
        c_.Circle(xc, yc, 300, color, 3.926875, 2.347399);
        if (moment < 0) {
            c_.Line(xc - r, yc + q, xc - r + len, yc + q, color);
            c_.Line(xc - r, yc + q, xc - r, yc + q + len, color);
        } else if (moment > 0) {
            c_.Line(xc - r, yc - q, xc - r + len, yc - q, color);
            c_.Line(xc - r, yc - q, xc - r, yc - q - len, color);
        }
    }

    // A vertical arrow from lower to upper; a positive load points down.
    void verticalArrow(double x, double lower, double upper, double v, platform::ColorValue color)
    {
        c_.Line(x, lower, x, upper, color);
        if (v > 0) {
            c_.Line(x, lower, x - 50, lower + 100, color);
            c_.Line(x, lower, x + 50, lower + 100, color);
        } else {
            c_.Line(x, upper, x - 50, upper - 100, color);
            c_.Line(x, upper, x + 50, upper - 100, color);
        }
    }

    // A horizontal arrow from the inner end xi to the outer end xo at y;
    // toward the column when positive.
    void horizontalArrow(double xi, double xo, double yy, bool towardColumn, double dx, double dy,
                         platform::ColorValue color)
    {
        c_.Line(xi, yy, xo, yy, color);
        const double tip = towardColumn ? xi : xo;
        const double sx = towardColumn ? -dx : dx;
        c_.Line(tip, yy, tip + sx, yy + dy, color);
        c_.Line(tip, yy, tip + sx, yy - dy, color);
    }

    void frameLoads()
    {
        const auto navy = platform::QBColor(1);
        c_.setDrawWidth(2);
        if (m_.FrameDesignNd != 0) {
            const double top = yH_ + 1100 * k_.kV;
            verticalArrow(xA, yH_, top, m_.FrameDesignNd, navy);
            c_.setFontBold(true);
            size(6);
            value(xA + 60, top - 20, m_.FrameDesignNd, navy);
        }
        const double head = y() ? m_.FrameDesignMzdHead : m_.FrameDesignMydHead;
        const double foot = y() ? m_.FrameDesignMzdFoot : m_.FrameDesignMydFoot;
        if (head != 0) {
            momentSymbol(xA, yH_, head, 100, navy);
            size(6);
            value(xA + 300, yH_ + 350, head, navy);
        }
        if (foot != 0) {
            momentSymbol(xA, yF, foot, 100, navy);
            size(6);
            value(xA + 300, yF + 350, foot, navy);
        }
        const double shear = y() ? m_.FrameDesignVydMax : m_.FrameDesignVzdMax;
        if (shear != 0 && m_.ShowLoadValues) {
            c_.setFontBold(true);
            size(8);
            text(xA + 1400, yF,
                 (y() ? QStringLiteral("Vyd,max = ") : QStringLiteral("Vzd,max = "))
                     + platform::formatNumber(shear, "0.00") + QStringLiteral(" kN"),
                 navy);
        }
    }

    void nodeLoads()
    {
        const int dir = nodeDirection(o_.view);
        double horizontalSoFar = 0;
        int momentsSoFar = 0;
        c_.setDrawWidth(2);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const NodeRow& r = nodes_[i];
            const auto color = actionColor(r.action);
            if (r.kind == 1 && r.direction == 1) {
                double below = 0;
                for (std::size_t j = 0; j < i; ++j)
                    if (nodes_[j].kind == 1 && nodes_[j].direction == 1 && nodes_[j].e == r.e)
                        below += std::abs(nodes_[j].value);
                const double x = xA + r.e * k_.s;
                const double lower = yH_ + below * k_.kV;
                const double upper = yH_ + (below + std::abs(r.value)) * k_.kV;
                verticalArrow(x, lower, upper, r.value, color);
                c_.setFontBold(true);
                size(6);
                value(x + 60, upper - 20, r.value, color);
            } else if (r.kind == 1 && r.direction == dir) {
                const double xi = xA - horizontalSoFar * k_.kH;
                const double xo = xA - (horizontalSoFar + std::abs(r.value)) * k_.kH;
                horizontalSoFar += std::abs(r.value);
                c_.Line(xi, yH_, xo, yH_, color);
                if (r.value > 0) {
                    c_.Line(xi, yH_, xi - 50, yH_ + 60, color);
                    c_.Line(xi, yH_, xi - 50, yH_ - 50, color);
                } else {
                    c_.Line(xo, yH_, xo + 50, yH_ + 60, color);
                    c_.Line(xo, yH_, xo + 50, yH_ - 50, color);
                }
                c_.setFontBold(true);
                size(6);
                value(xo + 20, yH_ + 20 + h(QStringLiteral("lal")), r.value, color);
            } else if (r.kind == 2 && r.direction == dir) {
                const double yc = yH_ + momentsSoFar * h(QStringLiteral("la"));
                ++momentsSoFar;
                momentSymbol(xA, yc, r.value, 100, color);
                size(6);
                value(xA + 300, yc + 350, r.value, color);
            }
        }
    }

    void barLoads()
    {
        const int dir = barDirection(o_.view);
        const double H = m_.ColumnHeight;
        double beside = 0; // D: what earlier distributed loads and moments take up
        c_.setDrawWidth(1);
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            const BarRow& r = bars_[i];
            if (r.direction != dir)
                continue;
            const auto color = actionColor(r.action);
            const double qL = r.lower, qU = r.upper;
            if (r.kind == 1) {
                c_.setDrawWidth(2);
                double stacked = 0;
                for (std::size_t j = 0; j < i; ++j)
                    if (bars_[j].direction == dir && bars_[j].kind == 1 && bars_[j].start == r.start)
                        stacked += std::abs(bars_[j].lower);
                const double yy = yF + r.start * k_.s;
                const double xi = xA - (100 + stacked * k_.kH);
                const double xo = xi - std::abs(qL) * k_.kH;
                horizontalArrow(xi, xo, yy, qL > 0, 70, 60, color);
                size(6);
                value(xo, yy + 20 + h(QStringLiteral("la")), qL, color);
            } else if (r.kind >= 2 && r.kind <= 4) {
                c_.setDrawWidth(1);
                const double xi = xA - (100 + beside);
                if (r.kind == 2) {
                    const double xo = xi - std::abs(qL) * k_.kH;
                    const double top = yF + H * k_.s;
                    c_.Line(xi, yF, xo, top, color, platform::LineKind::Box);
                    for (int j = 0; j <= 10; ++j)
                        horizontalArrow(xi, xo, yF + j * H * k_.s / 10, qL >= 0, 60, 40, color);
                    size(6);
                    value(xo, top + 20 + h(QStringLiteral("la")), qL, color);
                    value(xo, yF - 20, qL, color);
                } else {
                    const double y0 = yF + r.start * k_.s, y1 = y0 + r.length * k_.s;
                    const double L0 = std::abs(qL) * k_.kH, L1 = std::abs(qU) * k_.kH;
                    c_.Line(xi, y0, xi - L0, y0, color);
                    c_.Line(xi, y1, xi - L1, y1, color);
                    c_.Line(xi - L0, y0, xi - L1, y1, color);
                    c_.Line(xi, y0, xi, y1, color);
                    for (int j = 0; j <= 10; ++j) {
                        const double L = L0 + (L1 - L0) * j / 10;
                        horizontalArrow(xi, xi - L, y0 + j * r.length * k_.s / 10, qL >= 0, 60, 40, color);
                    }
                    size(6);
                    value(xi - L1, y1 + 20 + h(QStringLiteral("la")), qU, color);
                    value(xi - L0, y0 - 20, qL, color);
                }
            } else if (r.kind == 5) {
                c_.setDrawWidth(2);
                const double yc = yF + r.start * k_.s;
                c_.Circle(xA, yc, 15, color);
                c_.Circle(xA, yc, 300, color, 3.926875, 2.347399);
                if (qL < 0) {
                    c_.Line(xA - 212.13, yc + 192.13, xA - 62.13, yc + 192.13, color);
                    c_.Line(xA - 212.13, yc + 192.13, xA - 212.13, yc + 342.13, color);
                } else if (qL > 0) {
                    c_.Line(xA - 212.13, yc - 202.13, xA - 62.13, yc - 202.13, color);
                    c_.Line(xA - 212.13, yc - 192.13, xA - 212.13, yc - 392.13, color);
                }
                size(6);
                value(xA + 350, yc + 10 + h(QStringLiteral("la")), qL, color);
            }
            if (r.kind >= 2 && r.kind <= 5)
                beside += std::max(std::abs(qL), std::abs(qU)) * k_.kH + 30;
        }
    }

    void impact()
    {
        const double load = y() ? m_.ImpactLoadY : m_.ImpactLoadZ;
        if (load == 0)
            return;
        const auto navy = platform::QBColor(1);
        c_.setDrawWidth(2);
        const double yy = yF + (y() ? m_.ImpactHeightY : m_.ImpactHeightZ) * k_.s;
        horizontalArrow(xA - 100, xA - 600, yy, load > 0, 70, 60, navy);
        if (m_.ShowLoadValues) {
            size(8);
            const QString label = y() ? QStringLiteral("Fy,Anprall") : QStringLiteral("Fz,Anprall");
            text(xA - 600 - c_.TextWidth(label) - 60, yy - 100 + h(QStringLiteral("la")), label, navy);
        }
    }

    void legend()
    {
        const auto navy = platform::QBColor(1), olive = platform::QBColor(6);
        c_.setFillStyle(platform::vbFSSolid);
        c_.Line(xA + 1600, yF - 200, xA + 1700, yF - 300, navy, platform::LineKind::FilledBox);
        c_.Line(xA + 2300, yF - 200, xA + 2400, yF - 300, olive, platform::LineKind::FilledBox);
        c_.setFontSize(8);
        c_.setFontBold(true);
        text(xA + 1750, yF - 130, QStringLiteral("g"), navy);
        text(xA + 2450, yF - 130, QStringLiteral("q"), olive);
        c_.setFontBold(false);
        c_.setFillStyle(platform::vbFSTransparent);
    }

    platform::Canvas& c_;
    const ColumnDrawingData& m_;
    const ColumnDrawingOptions& o_;
    double z_;
    ColumnScales k_;
    std::vector<NodeRow> nodes_;
    std::vector<BarRow> bars_;
    double yH_ = 0;
};

} // namespace

ColumnScales columnScales(const ColumnDrawingData& m, const ColumnDrawingOptions& o)
{
    const std::vector<NodeRow> nodes = nodeRows(m, o.view);
    const std::vector<BarRow> bars = barRows(m);
    ColumnScales k;

    double eMax = 0;
    for (const NodeRow& r : nodes)
        eMax = std::max(eMax, std::abs(r.e));
    double s = 0;
    bool any = false;
    if (m.ColumnHeight != 0) {
        s = 3600 / double(m.ColumnHeight);
        any = true;
    }
    if (eMax != 0) {
        s = any ? std::min(s, 4800 / eMax) : 4800 / eMax;
        any = true;
    }
    k.s = (any ? s : 1) * zoomOf(o);

    const int dir = nodeDirection(o.view);
    double horizontal = 0;
    for (const NodeRow& r : nodes)
        if (r.kind == 1 && r.direction == dir)
            horizontal += std::abs(r.value);
    // Only the first ten rows enter the vertical total, as the table of
    // stack totals holds ten.
    double Fv = 0;
    for (std::size_t i = 0; i < nodes.size() && i < 10; ++i) {
        const NodeRow& r = nodes[i];
        if (r.kind != 1 || r.direction != 1)
            continue;
        double total = std::abs(r.value);
        for (std::size_t j = 0; j < nodes.size(); ++j)
            if (j != i && nodes[j].kind == 1 && nodes[j].direction == 1 && nodes[j].e == r.e)
                total += std::abs(nodes[j].value);
        Fv = std::max(Fv, total);
    }
    Fv = std::max(Fv, horizontal);
    k.kV = Fv == 0 ? 1 : 1100 / Fv;

    const int bdir = barDirection(o.view);
    double pointStack = 0, distributed = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const BarRow& r = bars[i];
        if (r.direction != bdir)
            continue;
        if (r.kind == 1) {
            double total = std::abs(r.lower);
            for (std::size_t j = 0; j < bars.size(); ++j)
                if (j != i && bars[j].direction == bdir && bars[j].kind == 1 && bars[j].start == r.start)
                    total += std::abs(bars[j].lower);
            pointStack = std::max(pointStack, total);
        } else if (r.kind == 2) {
            distributed += std::abs(r.lower);
        } else if (r.kind == 3 || r.kind == 4) {
            distributed += std::max(std::abs(r.lower), std::abs(r.upper));
        }
    }
    const double Fh = std::max({horizontal, pointStack, distributed});
    k.kH = Fh == 0 ? 1 : 1100 / Fh;
    if (k.kH > 60)
        k.kH = 60;
    if (o.equalLoadScaling)
        k.kH = k.kV;
    return k;
}

void drawColumn(platform::Canvas& c, const ColumnDrawingData& d, const ColumnDrawingOptions& o)
{
    Drawing(c, d, o).draw();
}

QImage columnPicture(const ColumnDrawingData& m, const ColumnDrawingOptions& o, double widthTwips,
                     double heightTwips)
{
    platform::PictureBox picture;
    picture.Move(0, 0, widthTwips, heightTwips);
    picture.setBackColor(platform::QBColor(15));
    drawColumn(picture, m, o);
    return picture.Image();
}

} // namespace columns
