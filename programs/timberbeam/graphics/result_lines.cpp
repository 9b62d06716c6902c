/*
 * Plots design moments, design shear forces and final deflections as pairs of lines over a
 * horizontal beam axis. The public functions pass a graphic code and a flag to one of three
 * drawers, which take their numbers from m.Results, so the analysis has to run first. A drawer
 * starts with beginLineDrawing, which writes zoom, text scale and CurrentGraphic to the model,
 * clears the canvas and returns the Frame that converts metres and values to drawing units. Pen,
 * colour and font stay set on the canvas from one step to the next, so the order of the steps
 * matters.
 */
#include "programs/timberbeam/graphics/result_lines.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>
#include <exception>
#include <functional>

namespace timberbeam {

namespace {

// Left end of the beam axis and its height, in drawing units; Frame::x and Frame::y count from
// this point.
constexpr double X0 = 500;
constexpr double Y0 = 2300;

// Hatch lines at 48, 98, ..., 448: nine per member.
constexpr int hatchPoints[] = {48, 98, 148, 198, 248, 298, 348, 398, 448};

// A step that fails (an array the analysis has not made yet) is passed over.
void step(const std::function<void()>& f)
{
    // What f drew before the exception stays on the canvas and the rest of f is lost. Pieces that
    // should survive each other's failure therefore need a step of their own.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// The quantities one line drawing runs on.
struct Frame {
    platform::Canvas& c;
    Model& m;
    int n = 1;
    double L = 0;  // beam length [m]
    double hs = 0; // units per m
    double vs = 0; // units per kNm or kN
    // The canvas y grows upward, so -1 lowers a positive value on the picture. The drawers set it
    // before they call y() or vertical().
    double sign = -1; // -1: positive values below the axis

    double x(double e) const { return X0 + hs * e; }
    double y(double v) const { return Y0 + sign * vs * v; }
    // Start of span i from the left end [m]; a(n + 1) is the last support.
    double a(int i) const
    {
        // Adds up the spans before i: with a left cantilever of 1 m and spans of 4 m and 5 m, a(1)
        // = 1, a(2) = 5 and a(3) = 10.
        double e = m.LeftCantileverLength;
        for (int k = 1; k < i; ++k)
            e += m.spanLength(k);
        return e;
    }
    void vertical(double e, double v, platform::ColorValue col) { c.Line(x(e), Y0, x(e), y(v), col); }
    void penTo(double px, double py)
    {
        // Sets the start point for the LineTo calls that follow; without it a line would continue
        // from wherever the pen last stood. The point takes the current ForeColor, so the line's
        // colour has to be set first.
        c.PSet(px, py, c.ForeColor());
    }
};

// The frame of a result line drawing: scales, axis and support ticks.
// units: the height of the reference value above the axis.
Frame beginLineDrawing(platform::Canvas& c, Model& m, int code, double reference, double units = 1300)
{
    // A changed ordinate factor lasts only while the print dialog is open; otherwise a new drawing
    // starts again at 1.
    if (m.PrintDialogOpen == 0)
        m.OrdinateScaleFactor = 1;
    m.CurrentGraphic = std::int16_t(code);
    // A zoom of 0 counts as not set; left at 0 it would make the canvas scale and the beam scale
    // 0.
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    if (m.DrawingScale == 0)
        m.DrawingScale = 1;
    m.DrawingScale *= m.ZoomFactor;
    // Keeps the division for vs defined when the results are all 0; a value of 0 still lands on
    // the axis.
    const double M = reference == 0 ? 0.0001 : reference;
    c.Cls();
    Frame f{c, m};
    // At least one span, so the loops over spans and a(n + 1) have something to work on.
    f.n = std::max<int>(1, m.SpanCount);
    f.L = m.LeftCantileverLength + m.RightCantileverLength;
    for (int s = 1; s <= f.n; ++s)
        f.L += m.spanLength(s);
    c.setScaleLeft(0);
    c.setScaleTop(4455);
    // The negative height from a top of 4455 makes y run upward. Width and hs grow by the same
    // zoom, so the axis keeps covering 87 % of the canvas width.
    c.setScaleHeight(-4455 * m.ZoomFactor);
    c.setScaleWidth(10000 * m.ZoomFactor);
    // At zoom 1 a beam of 10 m gets 870 units per m, and its right end falls on 500 + 8700 = 9200.
    // A length of 0 gives 0 instead of a division by zero.
    f.hs = f.L > 0 ? m.ZoomFactor * 8700 / f.L : 0.0;
    // With a reference of 50 kNm, units 1300 and both factors 1, vs is 26, so a moment of 50 drawn
    // with sign -1 ends at 2300 - 1300 = 1000.
    f.vs = m.OrdinateScaleFactor * m.ZoomFactor * units / M;
    const auto blue = platform::QBColor(1);
    c.setDrawStyle(platform::vbSolid);
    c.setForeColor(blue);
    c.setDrawWidth(2);
    c.setFontUnderline(false);
    c.Line(X0, Y0, f.x(f.L), Y0, blue);
    const auto tick = [&](double e) { c.Line(f.x(e), Y0 - 50, f.x(e), Y0 + 50, blue); };
    for (int k = 2; k <= f.n; ++k)
        tick(f.a(k));
    // The end supports; with a cantilever they lie inside the ends of the axis line.
    tick(f.a(1));
    tick(f.a(f.n + 1));
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    return f;
}

// Closes a result line drawing: the title with gamma and the per-girder note.
void endLineDrawing(Frame& f, const QString& title, int code)
{
    platform::Canvas& c = f.c;
    const auto text = [&](double x, double y, const QString& s) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(s);
    };
    c.setFontBold(false);
    c.setForeColor(platform::QBColor(9));
    c.setFontSize(12);
    // Title, gamma and "- fach" are three prints at fixed x because the font changes between them.
    // A title reaching beyond x 1800 would run into the gamma.
    text(500, 500, title);
    // The Symbol face shows "g" as gamma.
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontSize(12);
    text(1800, 500, QStringLiteral("g"));
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(12);
    text(2000, 500, QStringLiteral("- fach"));
    // The design lines hold the values of one girder, which needs saying once several share the
    // load.
    if (f.m.GirderCount > 1) {
        c.setFontSize(10);
        text(8000, 350, QStringLiteral("Werte je Träger!"));
    }
    f.m.CurrentGraphic = std::int16_t(code);
}

QString label(double v, const char* pattern = "0.00")
{
    return platform::formatNumber(v, pattern);
}

// Both lines of one envelope along the whole beam, with the hatch and the
// closing lines at the end supports. shear: closing verticals at the
// cantilever supports.
void drawEnvelopeLines(Frame& f, const common::Array<double, 3>& D, platform::ColorValue col1,
                       platform::ColorValue col2, bool shear)
{
    Model& m = f.m;
    const AnalysisResults& r = m.Results;
    platform::Canvas& c = f.c;
    const int n = f.n;
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;
    for (int l = 1; l <= 2; ++l) {
        const auto col = l == 1 ? col1 : col2;
        c.setForeColor(col);
        c.setDrawWidth(1);
        if (L1 > 0)
            step([&] {
                // Cantilever points count from the free end, so the pen starts there on the axis
                // and point PointCount lies at the support.
                f.penTo(X0, Y0);
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(r.CantileverPointX(p, 1)), f.y(D(p, l, 1)), col);
                if (shear)
                    f.vertical(f.a(1), D(PointCount, l, 1), col);
            });
        step([&] {
            // One continuous line through all spans. The last point of a span and the first of the
            // next share their x, so a jump of the shear force at an inner support comes out as a
            // vertical.
            f.penTo(f.x(f.a(1)), f.y(D(0, l, 3)));
            for (int i = 1; i <= n; ++i) {
                const double ai = f.a(i);
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(ai + r.PointX(p, i)), f.y(D(p, l, i + 2)), col);
            }
        });
        if (L2 > 0)
            step([&] {
                // Mirrored: the points count from the right free end, so x is taken back from L
                // and the line runs from right to left.
                f.penTo(f.x(f.L), Y0);
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(f.L - r.CantileverPointX(p, 2)), f.y(D(p, l, 2)), col);
                if (shear)
                    f.vertical(f.a(n + 1), D(PointCount, l, 2), col);
            });
    }
}

void drawHatch(Frame& f, const common::Array<double, 3>& D, platform::ColorValue col1, platform::ColorValue col2)
{
    Model& m = f.m;
    const AnalysisResults& r = m.Results;
    const int n = f.n;
    for (int l = 1; l <= 2; ++l) {
        const auto col = l == 1 ? col1 : col2;
        f.c.setForeColor(col);
        if (m.LeftCantileverLength > 0)
            step([&] {
                for (int h : hatchPoints)
                    f.vertical(r.CantileverPointX(h, 1), D(h, l, 1), col);
            });
        for (int i = 1; i <= n; ++i)
            step([&] {
                // An inner support takes the value at the start of the span to its right. Support
                // 1 is left out here and drawn after the loop.
                if (i > 1)
                    f.vertical(f.a(i), D(0, l, i + 2), col);
                for (int h : hatchPoints)
                    f.vertical(f.a(i) + r.PointX(h, i), D(h, l, i + 2), col);
            });
        if (m.RightCantileverLength > 0)
            step([&] {
                for (int h : hatchPoints)
                    f.vertical(f.L - r.CantileverPointX(h, 2), D(h, l, 2), col);
            });
        step([&] { f.vertical(f.a(n + 1), D(PointCount, l, n + 2), col); });
    }
    // The lines at the end supports.
    step([&] {
        f.vertical(f.a(1), D(0, 1, 3), col1);
        f.vertical(f.a(1), D(0, 2, 3), col2);
        f.vertical(f.a(n + 1), D(PointCount, 1, n + 2), col1);
        f.vertical(f.a(n + 1), D(PointCount, 2, n + 2), col2);
    });
}

void printAt(platform::Canvas& c, double x, double y, const QString& s)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(s);
}

// Scaled by the largest absolute moment, which therefore reaches 1300 units from the axis at an
// ordinate factor and zoom of 1. The title follows even for a beam of length 0, where the lines
// are left out.
void drawMomentLines(platform::Canvas& c, Model& m, int code, bool aboutY)
{
    const AnalysisResults& r = m.Results;
    Frame f = beginLineDrawing(c, m, code, aboutY ? r.MaxAbsMomentMy : r.MaxAbsMomentMz);
    f.sign = -1;
    const auto& D = aboutY ? r.DesignMomentLineMy : r.DesignMomentLineMz;
    const auto& spanMax = aboutY ? r.SpanMaxMomentMy : r.SpanMaxMomentMz;
    const auto& spanMaxX = aboutY ? r.SpanMaxMomentMyX : r.SpanMaxMomentMzX;
    const auto red = platform::QBColor(4), yellow = platform::QBColor(6);
    const int n = f.n;
    if (f.L > 0) {
        drawEnvelopeLines(f, D, red, yellow, false);
        step([&] {
            // Dotted verticals mark the largest moment of each span; spanMaxX counts from the
            // span's left support.
            c.setDrawStyle(platform::vbDot);
            c.setForeColor(red);
            for (int i = 1; i <= n; ++i)
                f.vertical(f.a(i) + spanMaxX(i), spanMax(i), red);
        });
        // Reset outside the step, so the hatch is solid even if the step above broke off with the
        // dotted style set.
        c.setDrawWidth(1);
        c.setDrawStyle(platform::vbSolid);
        drawHatch(f, D, red, yellow);
        if (m.GraphicValuesOn == 1) {
            for (int l = 1; l <= 2; ++l)
                step([&] {
                    c.setForeColor(l == 1 ? red : yellow);
                    c.setFontSize(8 * m.DrawingScale);
                    c.setFontItalic(false);
                    const auto at = [&](double e, double v) { printAt(c, f.x(e) + 50, f.y(v) + 150, label(v)); };
                    // The moment at inner support k + 1 is read at the end of span k, which is
                    // member k + 2. A single span has no inner support and skips the loop.
                    for (int k = 1; k <= n - 1; ++k)
                        at(f.a(k + 1), D(PointCount, l, k + 2));
                    at(f.a(1), D(0, l, 3));
                    at(f.a(n + 1), D(PointCount, l, n + 2));
                });
            step([&] {
                c.setFontSize(8 * m.DrawingScale);
                c.setForeColor(yellow);
                for (int i = 1; i <= n; ++i)
                    printAt(c, f.x(f.a(i) + spanMaxX(i)) + 20, f.y(spanMax(i)) - 30, label(spanMax(i)));
            });
            c.setFontItalic(false);
        }
    }
    endLineDrawing(f, aboutY ? QStringLiteral("max.My,d [kNm]") : QStringLiteral("max.Mz,d [kNm]"), code);
}

// Works like drawMomentLines, but with positive values upward and with verticals where a
// cantilever meets its support, since the shear force jumps there.
void drawShearLines(platform::Canvas& c, Model& m, int code, bool inZ)
{
    const AnalysisResults& r = m.Results;
    Frame f = beginLineDrawing(c, m, code, inZ ? r.MaxAbsShearVz : r.MaxAbsShearVy);
    f.sign = 1;
    const auto& D = inZ ? r.DesignShearLineVz : r.DesignShearLineVy;
    const auto& E = inZ ? r.SupportShearExtremesVz : r.SupportShearExtremesVy;
    const auto blue = platform::QBColor(9), magenta = platform::QBColor(13);
    const int n = f.n;
    if (f.L > 0) {
        drawEnvelopeLines(f, D, blue, magenta, true);
        c.setDrawWidth(1);
        c.setDrawStyle(platform::vbSolid);
        drawHatch(f, D, blue, magenta);
        if (m.GraphicValuesOn == 1)
            for (int l = 1; l <= 2; ++l)
                step([&] {
                    c.setForeColor(l == 1 ? blue : magenta);
                    c.setFontSize(8 * m.DrawingScale);
                    c.setFontItalic(false);
                    // The numbers come from the support extremes, side 1 left and side 2 right of
                    // support k. Both sides print at the same x and differ in height by their
                    // values.
                    const auto at = [&](int k, int side, const char* pattern) {
                        const double v = E(k, side, l);
                        printAt(c, f.x(f.a(k)) + 50, f.y(v) + 150, label(v, pattern));
                    };
                    for (int k = 1; k <= n; ++k) {
                        at(k, 1, "0.00");
                        at(k, 2, "0.00");
                    }
                    // The one value with three decimals: line 2 just left of
                    // the last support.
                    at(n + 1, 1, l == 2 ? "0.000" : "0.00");
                    at(n + 1, 2, "0.00");
                });
    }
    endLineDrawing(f, inZ ? QStringLiteral("max.Vz,d [kN]") : QStringLiteral("max.Vy,d [kN]"), code);
}

// The two lines of wz,fin or wy,fin, positive below the axis, with the
// largest deflection of every span and cantilever.
void drawFinalDeflections(platform::Canvas& c, Model& m, int code, bool inZ)
{
    const AnalysisResults& r = m.Results;
    Frame f = beginLineDrawing(c, m, code, inZ ? r.WzFinAbsMax : r.WyFinAbsMax, 1100);
    f.sign = -1;
    c.setFontSize(8 * m.DrawingScale);
    c.setFontName(QStringLiteral("Arial"));
    // The axis colour set by beginLineDrawing, kept for the numbers because the loop below changes
    // ForeColor.
    const auto labelColor = c.ForeColor();
    // Indexed (point, member, line), unlike the design lines' (point, line, member), and with
    // other member numbers: for two spans, 3 is the left cantilever here but span 1 there.
    const auto& W = inZ ? r.WzFinLine : r.WyFinLine;
    const auto& spanExt = inZ ? r.WzFinSpanExtreme : r.WyFinSpanExtreme;
    const auto& spanX = inZ ? r.WzFinSpanExtremeX : r.WyFinSpanExtremeX;
    const auto& cantExt = inZ ? r.WzFinCantileverExtreme : r.WyFinCantileverExtreme;
    const int n = f.n;
    const double L1 = m.LeftCantileverLength, L2 = m.RightCantileverLength;
    // The lower line comes last and so lies on top where both coincide.
    for (int line : {2, 1}) {
        const auto col = platform::QBColor(line == 2 ? 9 : 13);
        c.setForeColor(col);
        c.setDrawWidth(1);
        if (L1 > 0)
            step([&] {
                // A free end deflects, so the pen starts at its value and not on the axis; the
                // spans below start on the axis at their support.
                f.penTo(X0, f.y(W(0, n + 1, line)));
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(p * L1 / PointCount), f.y(W(p, n + 1, line)), col);
            });
        step([&] {
            f.penTo(f.x(f.a(1)), Y0);
            for (int i = 1; i <= n; ++i)
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(f.a(i) + r.PointX(p, i)), f.y(W(p, i, line)), col);
        });
        if (L2 > 0)
            step([&] {
                f.penTo(f.x(f.L), f.y(W(0, n + 2, line)));
                for (int p = 0; p <= PointCount; ++p)
                    c.LineTo(f.x(f.L - p * L2 / PointCount), f.y(W(p, n + 2, line)), col);
            });
    }
    if (m.GraphicValuesOn == 1) {
        c.setForeColor(labelColor);
        if (L1 > 0)
            step([&] { printAt(c, X0, f.y(cantExt(1)) - 50, label(cantExt(1))); });
        if (L2 > 0)
            step([&] { printAt(c, f.x(f.L) - 150, f.y(cantExt(2)) - 50, label(cantExt(2))); });
        for (int i = 1; i <= n; ++i)
            step([&] { printAt(c, f.x(f.a(i) + spanX(i)), f.y(spanExt(i)) - 50, label(spanExt(i))); });
    }
    // The title is written here because endLineDrawing would add the gamma text, which does not
    // belong to a quasi-permanent deflection.
    c.setFontBold(false);
    c.setForeColor(platform::QBColor(9));
    c.setFontSize(12);
    printAt(c, 500, 500,
            inZ ? QStringLiteral("wz,fin [cm] -> quasi-ständig") : QStringLiteral("wy,fin [cm] -> quasi-ständig"));
    if (m.GirderCount > 1) {
        c.setFontSize(10);
        printAt(c, 8000, 350, QStringLiteral("Werte je Träger!"));
    }
    m.CurrentGraphic = std::int16_t(code);
}

} // namespace

// In these six functions true selects wz, My or Vz and false selects wy, Mz or Vy; the number is
// the code left in CurrentGraphic.
void Zeichnen7(platform::Canvas& c, Model& m)
{
    drawFinalDeflections(c, m, 7, true);
}

void Zeichnen10(platform::Canvas& c, Model& m)
{
    drawFinalDeflections(c, m, 10, false);
}

void Zeichnen4(platform::Canvas& c, Model& m)
{
    drawMomentLines(c, m, 4, true);
}

void Zeichnen8(platform::Canvas& c, Model& m)
{
    drawMomentLines(c, m, 8, false);
}

void Zeichnen5(platform::Canvas& c, Model& m)
{
    drawShearLines(c, m, 5, true);
}

void Zeichnen9(platform::Canvas& c, Model& m)
{
    drawShearLines(c, m, 9, false);
}

} // namespace timberbeam
