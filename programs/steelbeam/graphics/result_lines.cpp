#include "programs/steelbeam/graphics/beam_graphics.h"

#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/graphics/graphic_frame.h"

#include "platform/ui/canvas.h"

#include <cmath>
#include <functional>
#include <vector>

namespace steelbeam {

using namespace graphics;

namespace {

constexpr double Axis = 2300;
const platform::ColorValue kDarkBlue = platform::QBColor(1);
const platform::ColorValue kDarkRed = platform::QBColor(4);
const platform::ColorValue kOlive = platform::QBColor(6);
const platform::ColorValue kBlue = platform::QBColor(9);
const platform::ColorValue kMagenta = platform::QBColor(13);

// Where the members lie along the beam [m from its left end].
struct Beam {
    explicit Beam(const Model& m)
        : n(m.SpanCount)
        , left(m.LeftCantileverLength)
        , right(m.RightCantileverLength)
        , L(totalLength(m))
    {
        support.push_back(0);
        support.push_back(left);
        for (int i = 1; i <= n; ++i)
            support.push_back(support.back() + m.spanLength(i));
        support.back() = L - right;
    }
    int n;
    double left, right, L;
    std::vector<double> support; // [1..n + 1]
    double spanStart(int i) const { return support[std::size_t(i)]; }
};

// One member's value at a point: member 1 left, 2 right cantilever, i + 2 span i.
using MemberValue = std::function<double(int point, int member)>;

void polyFrom(platform::Canvas& c, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
}

void supportMarks(platform::Canvas& c, const Beam& b, double X0, double sx)
{
    for (int i = 2; i <= b.n; ++i)
        c.Line(X0 + b.support[std::size_t(i)] * sx, 2250, X0 + b.support[std::size_t(i)] * sx, 2350, kDarkBlue);
    c.Line(X0 + b.support[1] * sx, 2250, X0 + b.support[1] * sx, 2350, kDarkBlue);
    c.Line(X0 + b.support[std::size_t(b.n + 1)] * sx, 2250, X0 + b.support[std::size_t(b.n + 1)] * sx, 2350, kDarkBlue);
}

// --- design shear line ---------------------------------------------------------

void shearLines(platform::Canvas& c, const Model& m, const Beam& b, double sx, double sy)
{
    const AnalysisResults& r = m.Results;
    auto X = [sx](double a) { return 500 + a * sx; };
    auto Y = [sy](double v) { return Axis + v * sy; };
    const platform::ColorValue colours[3] = {0, kBlue, kMagenta};
    for (int line = 1; line <= 2; ++line) {
        const auto col = colours[line];
        if (b.left > 0)
            step([&] {
                polyFrom(c, X(0), Axis);
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(X(r.CantileverPointX(p, 1)), Y(r.DesignShearLine(p, line, 1)), col);
                c.Line(X(b.support[1]), Axis, X(b.support[1]), Y(r.DesignShearLine(500, line, 1)), col);
            });
        step([&] {
            polyFrom(c, X(b.support[1]), Y(r.DesignShearLine(0, line, 3)));
            for (int i = 1; i <= b.n; ++i)
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(X(b.spanStart(i) + r.PointX(p, i)), Y(r.DesignShearLine(p, line, i + 2)), col);
        });
        if (b.right > 0)
            step([&] {
                polyFrom(c, X(b.L), Axis);
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(X(b.L - r.CantileverPointX(p, 2)), Y(r.DesignShearLine(p, line, 2)), col);
                c.Line(X(b.L - b.right), Axis, X(b.L - b.right), Y(r.DesignShearLine(500, line, 2)), col);
            });
    }
    for (int line = 1; line <= 2; ++line) {
        const auto col = colours[line];
        auto hatch = [&](double x, double v) { c.Line(X(x), Axis, X(x), Y(v), col); };
        if (b.left > 0)
            step([&] {
                for (int h = 48; h <= PointCount - 5; h += 50)
                    hatch(r.CantileverPointX(h, 1), r.DesignShearLine(h, line, 1));
            });
        for (int i = 1; i <= b.n; ++i)
            step([&] {
                if (i >= 2)
                    hatch(b.support[std::size_t(i)], r.DesignShearLine(0, line, i + 2));
                for (int h = 48; h <= PointCount - 5; h += 50)
                    hatch(b.spanStart(i) + r.PointX(h, i), r.DesignShearLine(h, line, i + 2));
            });
        if (b.right > 0)
            step([&] {
                for (int h = 48; h <= PointCount - 5; h += 50)
                    hatch(b.L - r.CantileverPointX(h, 2), r.DesignShearLine(h, line, 2));
            });
        step([&] { hatch(b.support[std::size_t(b.n + 1)], r.DesignShearLine(500, line, b.n + 2)); });
    }
    for (int line = 1; line <= 2; ++line)
        step([&] { c.Line(X(b.support[1]), Axis, X(b.support[1]), Y(r.DesignShearLine(0, line, 3)), colours[line]); });
    if (m.GraphicValuesOn != 1)
        return;
    c.setFontSize(8 * m.DrawingScale);
    c.setFontItalic(false);
    for (int line = 1; line <= 2; ++line) {
        c.setForeColor(colours[line]);
        for (int i = 1; i <= b.n + 1; ++i)
            for (int side = 1; side <= 2; ++side)
                step([&] {
                    const double v = r.SupportShearExtremes(i, side, line);
                    const bool lastMax = line == 2 && side == 1 && i == b.n + 1;
                    text(c, X(b.support[std::size_t(i)]) + 50, Y(v) + 150, fmt(v, lastMax ? "0.000" : "0.00"));
                });
    }
}

} // namespace

void Zeichnen5(platform::Canvas& c, Model& m)
{
    startDrawing(m, 5);
    const double vmax = m.Results.MaxAbsDesignShear == 0 ? 0.0001 : m.Results.MaxAbsDesignShear;
    c.Cls();
    setFrameScale(c, m.ZoomFactor);
    // The value labels are printed in the weight the picture has.
    const bool bold = c.FontBold();
    beams::graphics::startPen(c);
    c.setFontBold(bold);
    const Beam b(m);
    const double sx = b.L != 0 ? std::abs((9200.0 - 500) / b.L) * m.ZoomFactor : 0.0;
    const double sy = std::abs((4100.0 - 2500) / vmax) * m.ZoomFactor;
    c.setFontSize(8 * m.DrawingScale);
    c.setFontUnderline(false);
    c.setDrawWidth(2);
    c.Line(500, Axis, 500 + b.L * sx, Axis, kDarkBlue);
    supportMarks(c, b, 500, sx);
    c.setDrawWidth(1);
    shearLines(c, m, b, sx, sy);

    c.setFontBold(false);
    c.setFontSize(12);
    c.setForeColor(kBlue);
    text(c, 500, 500, QStringLiteral("Vd [kN]"));
    c.setFontName(QStringLiteral("Symbol"));
    text(c, 1400, 500, QStringLiteral("g"));
    c.setFontName(QStringLiteral("Arial"));
    text(c, 1600, 500, QStringLiteral("- fach"));
    if (m.GirderCount > 1) {
        c.setFontSize(10);
        text(c, 8000, 350, QStringLiteral("Werte je Träger!"));
    }
    m.CurrentGraphic = 5;
}

// --- the result-line family --------------------------------------------------------

namespace {

struct ResultLine {
    MemberValue value;
    platform::ColorValue color;
};

struct LineGraphic {
    int code = 0;
    double peak = 0;
    bool keepZeroPeak = false; // η: a peak of 0 leaves the scale at 0
    double range = 1600;
    double sign = -1; // -1: positive values below the axis
    std::vector<ResultLine> lines;
    bool deflection = false;
    bool closingLines = false; // single-line graphics close the cantilevers at their supports
    // Dotted marks and labels, drawn with the scales.
    std::function<void(platform::Canvas&, double xs, double vs)> marks, labels;
    std::function<void(platform::Canvas&)> titles;
    double girderNoteX = 8000;
    std::function<void(platform::Canvas&)> notes; // after the girder note
};

void drawLineGraphic(platform::Canvas& c, Model& m, LineGraphic& g)
{
    startDrawing(m, g.code);
    double P = g.peak;
    if (P == 0 && !g.keepZeroPeak)
        P = 0.0001;
    c.Cls();
    const Beam b(m);
    setFrameScale(c, m.ZoomFactor);
    // The value labels are printed in the weight the picture has.
    const bool bold = c.FontBold();
    beams::graphics::startPen(c);
    c.setFontBold(bold);
    const double xs = b.L != 0 ? m.ZoomFactor * 8700 / b.L : 0.0;
    const double vs = P != 0 ? m.ZoomFactor * g.range / std::abs(P) : 0.0;
    auto X = [xs](double x) { return 500 + xs * x; };
    auto Y = [&](double v) { return Axis + g.sign * vs * v; };

    c.setFontSize(8 * m.DrawingScale);
    c.setForeColor(kDarkBlue);
    c.setFontUnderline(false);
    if (g.deflection)
        c.setFontName(QStringLiteral("Arial"));
    c.setDrawWidth(2);
    c.Line(500, Axis, X(b.L), Axis, kDarkBlue);
    supportMarks(c, b, 500, xs);

    const AnalysisResults& r = m.Results;
    const int n = b.n;
    // Deflection members: spans 1..n, n + 1 left and n + 2 right cantilever.
    const int leftMember = g.deflection ? n + 1 : 1, rightMember = g.deflection ? n + 2 : 2;
    auto spanMember = [&](int i) { return g.deflection ? i : i + 2; };
    auto leftX = [&](int k) { return g.deflection ? k * b.left / 500 : r.CantileverPointX(k, 1); };
    auto rightX = [&](int k) { return b.L - (g.deflection ? k * b.right / 500 : r.CantileverPointX(k, 2)); };

    c.setDrawWidth(1);
    for (const ResultLine& l : g.lines) {
        if (b.left > 0)
            step([&] {
                polyFrom(c, X(0), g.deflection ? Y(l.value(0, leftMember)) : Axis);
                for (int k = 0; k <= PointCount; ++k)
                    c.LineTo(X(leftX(k)), Y(l.value(k, leftMember)), l.color);
                if (g.closingLines)
                    c.Line(X(b.support[1]), Axis, X(b.support[1]), Y(l.value(500, leftMember)), l.color);
            });
        step([&] {
            polyFrom(c, X(b.support[1]), g.deflection ? Axis : Y(l.value(0, spanMember(1))));
            for (int i = 1; i <= n; ++i)
                for (int k = 0; k <= PointCount; ++k)
                    c.LineTo(X(b.spanStart(i) + r.PointX(k, i)), Y(l.value(k, spanMember(i))), l.color);
        });
        if (b.right > 0)
            step([&] {
                polyFrom(c, X(b.L), g.deflection ? Y(l.value(0, rightMember)) : Axis);
                for (int k = 0; k <= PointCount; ++k)
                    c.LineTo(X(rightX(k)), Y(l.value(k, rightMember)), l.color);
                if (g.closingLines)
                    c.Line(X(b.support[std::size_t(n + 1)]), Axis, X(b.support[std::size_t(n + 1)]),
                           Y(l.value(500, rightMember)), l.color);
            });
    }

    if (g.marks) {
        c.setDrawStyle(platform::vbDot);
        step([&] { g.marks(c, xs, vs); });
        c.setDrawStyle(platform::vbSolid);
    }

    if (!g.deflection) {
        for (const ResultLine& l : g.lines) {
            auto hatch = [&](double x, double v) { c.Line(X(x), Axis, X(x), Y(v), l.color); };
            if (b.left > 0)
                step([&] {
                    for (int h = 48; h <= 448; h += 50)
                        hatch(r.CantileverPointX(h, 1), l.value(h, 1));
                });
            for (int i = 1; i <= n; ++i)
                step([&] {
                    if (i > 1)
                        hatch(b.spanStart(i), l.value(0, i + 2));
                    for (int h = 48; h <= 448; h += 50)
                        hatch(b.spanStart(i) + r.PointX(h, i), l.value(h, i + 2));
                });
            if (b.right > 0)
                step([&] {
                    for (int h = 48; h <= 448; h += 50)
                        hatch(b.L - r.CantileverPointX(h, 2), l.value(h, 2));
                });
            step([&] { hatch(b.support[std::size_t(n + 1)], l.value(500, n + 2)); });
        }
        for (const ResultLine& l : g.lines)
            step([&] { c.Line(X(b.support[1]), Axis, X(b.support[1]), Y(l.value(0, 3)), l.color); });
        for (const ResultLine& l : g.lines)
            step([&] {
                const double xl = X(b.support[std::size_t(n + 1)]);
                c.Line(xl, Axis, xl, Y(l.value(500, n + 2)), l.color);
            });
    }

    if (m.GraphicValuesOn == 1 && g.labels) {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8 * m.DrawingScale);
        c.setFontItalic(false);
        g.labels(c, xs, vs);
    }

    if (g.code == 9 && g.peak > 1) {
        const double y = Axis + vs;
        c.setDrawStyle(platform::vbDot);
        c.Line(200, y, X(b.L) + 200, y, kDarkBlue);
        c.setDrawStyle(platform::vbSolid);
        c.setFontSize(8 * m.DrawingScale);
        c.setForeColor(kBlue);
        text(c, X(b.L) + 210, y + 100, QStringLiteral("1,00"));
    }

    c.setFontBold(false);
    c.setForeColor(kBlue);
    if (g.titles)
        g.titles(c);
    if (m.GirderCount > 1) {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(10);
        c.setFontBold(false);
        c.setForeColor(kBlue);
        text(c, g.girderNoteX, 350, QStringLiteral("Werte je Träger!"));
    }
    if (g.notes)
        g.notes(c);
    m.CurrentGraphic = std::int16_t(g.code);
}

void piece(platform::Canvas& c, const char* face, double size, double x, double y, const QString& s)
{
    c.setFontName(QString::fromLatin1(face));
    c.setFontSize(size);
    text(c, x, y, s);
}

// σ, τ and σv: the Greek letter, its unit, γ and the method.
std::function<void(platform::Canvas&)> stressTitle(const char* letter, const char* unit)
{
    return [=](platform::Canvas& c) {
        piece(c, "Symbol", 16, 500, 500, QString::fromLatin1(letter));
        piece(c, "Arial", 10, 650, 350, QString::fromUtf8(unit));
        piece(c, "Symbol", 16, 1700, 500, QStringLiteral("g"));
        piece(c, "Arial", 10, 1850, 350, QStringLiteral("- fach (elastisch)"));
    };
}

// Label "max. v" of a single-line graphic above its peak.
std::function<void(platform::Canvas&, double, double)> peakLabel(double v, double x, platform::ColorValue col)
{
    return [=](platform::Canvas& c, double xs, double vs) {
        c.setForeColor(col);
        text(c, 500 + xs * x - 300, Axis + vs * v + 200, QStringLiteral("max. ") + fmt(v, "0.00"));
    };
}

// A graphic of one line above the axis (τ, σv, η): closed at the
// cantilevers' supports, its peak labelled.
LineGraphic singleLine(int code, double peak, double peakX, MemberValue line)
{
    LineGraphic g;
    g.code = code;
    g.peak = peak;
    g.sign = 1;
    g.closingLines = true;
    g.lines.push_back({std::move(line), kBlue});
    g.labels = peakLabel(peak, peakX, kBlue);
    return g;
}

} // namespace

void Zeichnen2(platform::Canvas& c, Model& m)
{
    const DesignResults& d = m.Design;
    LineGraphic g;
    g.code = 2;
    g.peak = d.MaxAbsNormalStress;
    for (int line = 1; line <= 2; ++line)
        g.lines.push_back({[&d, line](int k, int mem) { return d.NormalStressLine(k, line, mem); },
                           line == 1 ? kDarkRed : kOlive});
    g.marks = [&d](platform::Canvas& c, double xs, double vs) {
        for (auto [x, v] : {std::pair{d.MaxCompressiveStressX, d.MaxCompressiveStress},
                            std::pair{d.MaxTensileStressX, d.MaxTensileStress}})
            c.Line(500 + xs * x, Axis, 500 + xs * x, Axis - vs * v, kDarkRed);
    };
    g.labels = [&d](platform::Canvas& c, double xs, double vs) {
        c.setForeColor(kDarkRed);
        text(c, 500 + xs * d.MaxCompressiveStressX - 300, Axis - vs * d.MaxCompressiveStress + 200,
             QStringLiteral("min. ") + fmt(d.MaxCompressiveStress, "0.00"));
        c.setForeColor(kOlive);
        text(c, 500 + xs * d.MaxTensileStressX - 300, Axis - vs * d.MaxTensileStress - 20,
             QStringLiteral("max. ") + fmt(d.MaxTensileStress, "0.00"));
    };
    g.titles = stressTitle("s", " [kN/cm²]");
    drawLineGraphic(c, m, g);
}

void Zeichnen3(platform::Canvas& c, Model& m)
{
    const DesignResults& d = m.Design;
    LineGraphic g = singleLine(3, d.BeamMaxShearStress, d.BeamMaxShearStressX,
                               [&d](int k, int mem) { return d.ShearStressLine(k, mem); });
    g.titles = stressTitle("t", " [kN/cm²]");
    drawLineGraphic(c, m, g);
}

void Zeichnen4(platform::Canvas& c, Model& m)
{
    const AnalysisResults& r = m.Results;
    const Beam b(m);
    LineGraphic g;
    g.code = 4;
    g.peak = r.MaxAbsDesignMoment;
    for (int line = 1; line <= 2; ++line)
        g.lines.push_back({[&r, line](int k, int mem) { return r.DesignMomentLine(k, line, mem); },
                           line == 1 ? kDarkRed : kOlive});
    g.marks = [&r, b](platform::Canvas& c, double xs, double vs) {
        for (int i = 1; i <= b.n; ++i)
            step([&] {
                const double x = 500 + xs * (b.spanStart(i) + r.SpanMaxDesignMomentX(i));
                c.Line(x, Axis, x, Axis - vs * r.SpanMaxDesignMoment(i), kDarkRed);
            });
    };
    g.labels = [&r, b](platform::Canvas& c, double xs, double vs) {
        for (int line = 1; line <= 2; ++line) {
            c.setForeColor(line == 1 ? kDarkRed : kOlive);
            auto at = [&](double support, int point, int span) {
                step([&] {
                    const double v = r.DesignMomentLine(point, line, span + 2);
                    text(c, 500 + xs * support + 50, Axis - vs * v + 150, fmt(v, "0.00"));
                });
            };
            for (int i = 1; i <= b.n - 1; ++i)
                at(b.support[std::size_t(i + 1)], 500, i);
            at(b.support[1], 0, 1);
            at(b.support[std::size_t(b.n + 1)], 500, b.n);
        }
        c.setForeColor(kOlive);
        for (int i = 1; i <= b.n; ++i)
            step([&] {
                const double v = r.SpanMaxDesignMoment(i);
                text(c, 500 + xs * (b.spanStart(i) + r.SpanMaxDesignMomentX(i)) + 20, Axis - vs * v - 30,
                     fmt(v, "0.00"));
            });
    };
    g.titles = [](platform::Canvas& c) {
        piece(c, "Arial", 12, 500, 500, QStringLiteral("Md [kNm]"));
        piece(c, "Symbol", 12, 1600, 500, QStringLiteral("g"));
        piece(c, "Arial", 12, 1800, 500, QStringLiteral("- fach"));
    };
    drawLineGraphic(c, m, g);
}

void Zeichnen7(platform::Canvas& c, Model& m)
{
    const AnalysisResults& r = m.Results;
    const Beam b(m);
    LineGraphic g;
    g.code = 7;
    g.peak = r.MaxAbsDeflection;
    g.range = 1100;
    g.deflection = true;
    g.lines.push_back({[&r](int k, int mem) { return r.DeflectionLine(k, mem, 2); }, kBlue});
    g.lines.push_back({[&r](int k, int mem) { return r.DeflectionLine(k, mem, 1); }, kMagenta});
    g.labels = [&r, b](platform::Canvas& c, double xs, double vs) {
        c.setForeColor(kDarkBlue);
        if (b.left > 0)
            step([&] {
                const double v = r.CantileverMaxDeflection(1);
                text(c, 500, Axis - vs * v - 50, fmt(v, "0.00"));
            });
        if (b.right > 0)
            step([&] {
                const double v = r.CantileverMaxDeflection(2);
                text(c, 500 + xs * b.L - 150, Axis - vs * v - 50, fmt(v, "0.00"));
            });
        for (int i = 1; i <= b.n; ++i)
            step([&] {
                const double v = r.SpanMaxDeflection(i);
                text(c, 500 + xs * (b.spanStart(i) + r.SpanMaxDeflectionX(i)), Axis - vs * v - 50, fmt(v, "0.00"));
            });
    };
    g.titles = [](platform::Canvas& c) {
        piece(c, "Arial", 12, 500, 500, QStringLiteral("f [cm]"));
        piece(c, "Symbol", 12, 1600, 500, QStringLiteral("g"));
        piece(c, "Arial", 12, 1800, 500, QStringLiteral(" = 1,00"));
    };
    drawLineGraphic(c, m, g);
}

void Zeichnen8(platform::Canvas& c, Model& m)
{
    const DesignResults& d = m.Design;
    LineGraphic g = singleLine(8, d.MaxEquivalentStress, d.MaxEquivalentStressX,
                               [&d](int k, int mem) { return d.EquivalentStressLine(k, mem); });
    g.titles = stressTitle("s", "v [kN/cm²]");
    drawLineGraphic(c, m, g);
}

void Zeichnen9(platform::Canvas& c, Model& m)
{
    const DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    // The line is the stress check's; the buckling result stands in the title.
    LineGraphic g = singleLine(9, d.StressUtilizationMax, d.StressUtilizationMaxX,
                               [&d](int k, int mem) { return d.StressUtilization(k, mem); });
    g.keepZeroPeak = true;
    g.girderNoteX = 8500;
    // A check that could not be made says so and labels no peak of 0.
    const bool checked = StressCheckPossible(m);
    if (!checked)
        g.labels = nullptr;
    const bool plastic = m.StressMethod != 1;
    const bool cantilever = m.LeftCantileverLength != 0 || m.RightCantileverLength != 0;
    g.titles = [plastic](platform::Canvas& c) {
        piece(c, "Symbol", 16, 500, 500, QStringLiteral("h"));
        piece(c, "Arial", 10, 650, 350,
              plastic ? QStringLiteral("[-] (Ausnutzung elastisch - plastisch)")
                      : QStringLiteral("[-] (Ausnutzung elastisch - elastisch)"));
    };
    // A failed buckling check leaves the picture bold for what comes next.
    g.notes = [&m, &d, &r, cantilever, checked](platform::Canvas& c) {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(10);
        // The deflections stand as computed; the note goes below them.
        if (!checked)
            text(c, 4500, 1050, QString::fromUtf8(CheckNotPossibleText));
        text(c, 4500, 350,
             QStringLiteral("max.Durchbiegung (Felder) = ") + fmt(r.SpanMaxAbsDeflection, "0.000")
                 + QStringLiteral(" cm = L/") + fmt(r.SpanMaxDeflectionRatio, "0.0"));
        if (cantilever)
            text(c, 4500, 550,
                 QStringLiteral("max.Durchbiegung (Kragarm) = ") + fmt(r.CantileverMaxAbsDeflection, "0.000")
                     + QStringLiteral(" cm = L/") + fmt(r.CantileverMaxDeflectionRatio, "0.0"));
        // A buckling check that could check no member says so in its place.
        if (d.LtbCheckNeeded && d.LtbAnyMemberRequired && !d.LtbPossible) {
            c.setFontBold(false);
            text(c, 4500, 850, QString::fromUtf8(CheckNotPossibleText));
        } else if (d.LtbCheckNeeded && d.LtbAnyMemberRequired) {
            const bool over = d.LtbMaxUtilization > 1;
            c.setFontBold(over);
            text(c, 4500, 850,
                 QStringLiteral("max. Ausnutzung Biegedrillknicken = ") + formatUtilisation(d.LtbMaxUtilization)
                     + (over ? QStringLiteral(" > 1,00 !!!") : QStringLiteral(" <= 1,00")));
            // A pass is no pass of a member that could not be checked; the
            // line goes under the stress check's note where that stands.
            if (!over && d.ltbAnyUnchecked())
                text(c, 4500, checked ? 1050 : 1250, UncheckedBucklingMembersText(m));
        }
    };
    drawLineGraphic(c, m, g);
}

} // namespace steelbeam
