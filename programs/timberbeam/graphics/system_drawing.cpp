/*
 * Draws the sketch of the beam: axis, support symbols, dimension chains, lengths and section text,
 * followed by the loads if there are any. Zeichnen1 sets up the canvas scale before anything is
 * drawn, because the small symbol helpers work at fixed heights in drawing units and expect an x
 * that is already scaled. Positions along the beam are metres times beamScale, counted from x 500.
 */
#include "programs/timberbeam/graphics/system_drawing.h"

#include "programs/timberbeam/graphics/load_drawing.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timberbeam {

namespace {

float totalLength(const Model& m)
{
    // Summed in single precision, as the scale always was.
    float total = float(m.LeftCantileverLength) + float(m.RightCantileverLength);
    for (int s = 1; s <= m.SpanCount; ++s)
        total += float(m.spanLength(s));
    return total;
}

// A triangle with its tip on the beam axis at y 1300 and a base 400 units wide at y 1100.
void pin(platform::Canvas& c, double x, platform::ColorValue col)
{
    c.Line(x, 1300, x - 200, 1100, col);
    c.Line(x, 1300, x + 200, 1100, col);
    c.Line(x - 200, 1100, x + 200, 1100, col);
}

void fixedPin(platform::Canvas& c, double x, platform::ColorValue col)
{
    pin(c, x, col);
    // Nine slanted ground strokes, 50 units apart: k = 4 gives r = 200 and a stroke starting right
    // below the tip.
    for (int k = 0; k <= 8; ++k) {
        const double r = 400.0 * k / 8;
        c.Line(x - 200 + r, 1100, x - 250 + r, 1050, col);
    }
}

// The gap between the base and the second line is the usual sign for a support that can slide
// along the beam.
void roller(platform::Canvas& c, double x, platform::ColorValue col)
{
    pin(c, x, col);
    c.Line(x - 200, 1050, x + 200, 1050, col);
    for (int k = 0; k <= 8; ++k) {
        const double r = 400.0 * k / 8;
        c.Line(x - 200 + r, 1050, x - 250 + r, 1000, col);
    }
}

// dir points away from the beam, -1 at the left end and 1 at the right, so the hatch falls outside
// it. Leaves the draw width at 1.
void clamp(platform::Canvas& c, double x, double dir, platform::ColorValue col)
{
    c.setDrawWidth(2);
    c.Line(x, 1100, x, 1500, col);
    c.setDrawWidth(1);
    for (int k = 0; k <= 8; ++k) {
        const double r = 400.0 * k / 8;
        c.Line(x, 1100 + r, x + dir * 100, 1050 + r, col);
    }
}

// The slanted stroke runs from y 600 to 800 and so crosses the dimension line at y 700 exactly at
// x.
void tick(platform::Canvas& c, double x, platform::ColorValue col)
{
    c.Line(x, 900, x, 600, col);
    c.Line(x - 100, 600, x + 100, 800, col);
}

} // namespace

double beamScale(const Model& m)
{
    // The model is const here, so a zoom of 0 is read as 1 without being stored.
    const double zoom = m.ZoomFactor == 0 ? 1 : m.ZoomFactor;
    const double total = totalLength(m);
    // At zoom 1 a beam of 9 m gets 1000 units per m; a beam without length gets 0 instead of a
    // division by zero.
    return total > 0 ? zoom * std::abs(9000.0 / total) : 0.0;
}

void Zeichnen1(platform::Canvas& c, Model& m)
{
    m.CurrentGraphic = 1;
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    if (m.DrawingScale == 0)
        m.DrawingScale = 1;
    m.DrawingScale = m.ZoomFactor * m.DrawingScale;
    c.Cls();
    const double total = totalLength(m);
    c.setScaleLeft(0);
    c.setScaleTop(4455);
    c.setScaleHeight(-4455 * m.ZoomFactor);
    c.setScaleWidth(10000 * m.ZoomFactor);
    const double sx = beamScale(m);
    const auto blue = platform::QBColor(1), black = platform::QBColor(0);
    c.setFontSize(8 * m.DrawingScale);
    c.setForeColor(blue);
    c.setFontUnderline(false);

    // At zoom 1 this is 9500 for a beam of any positive length.
    const double xe = 500 + sx * total;
    c.setDrawWidth(2);
    c.Line(500, 1300, xe, 1300, blue);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbDash);
    c.Line(500, 1250, xe, 1250, blue);
    c.setDrawStyle(platform::vbSolid);

    // 0 is hinged, 1 clamped, 2 a cantilever. With a cantilever the support moves inward by its
    // length and the free end gets no symbol.
    switch (m.LeftEndCondition) {
    case 0: fixedPin(c, 500, blue); break;
    case 1: clamp(c, 500, -1, blue); break;
    case 2: fixedPin(c, 500 + sx * m.LeftCantileverLength, blue); break;
    default: break;
    }
    // Same codes as on the left, but a hinged support becomes a roller here, so the pin that holds
    // the beam lengthwise stands on the left.
    switch (m.RightEndCondition) {
    case 0: roller(c, xe, blue); break;
    case 1: clamp(c, xe, 1, blue); break;
    case 2: roller(c, 500 + sx * (total - m.RightCantileverLength), blue); break;
    default: break;
    }
    double at = m.LeftCantileverLength;
    // Stops before the last span, whose right support the switch above has drawn. With a
    // cantilever of 1 m and spans of 4 m and 5 m, one roller is set at 5 m.
    for (int i = 1; i < m.SpanCount; ++i) {
        at += m.spanLength(i);
        roller(c, 500 + sx * at, blue);
    }

    // Dimension chain under the beam.
    c.Line(400, 700, xe + 100, 700, black);
    tick(c, 500, black);
    if (m.LeftCantileverLength > 0)
        tick(c, 500 + sx * m.LeftCantileverLength, black);
    at = m.LeftCantileverLength;
    // Includes the last span, so its end is ticked too; with a right cantilever the beam end xe
    // then needs its own tick.
    for (int i = 1; i <= m.SpanCount; ++i) {
        at += m.spanLength(i);
        tick(c, 500 + sx * at, black);
    }
    if (m.RightCantileverLength > 0)
        tick(c, xe, black);

    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10 * m.DrawingScale);
    c.setForeColor(black);
    c.setFontTransparent(true);
    auto text = [&c](double x, double y, const QString& s) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(s);
    };
    at = m.LeftCantileverLength;
    for (int i = 1; i <= m.SpanCount; ++i) {
        const double L = m.spanLength(i);
        at += L;
        // Middle of the span, moved left by about half the width of the text.
        text(500 + sx * (at - L / 2) - 300, 1000, platform::formatNumber(L, "0.00"));
    }
    if (m.LeftCantileverLength > 0)
        text(500 + sx * m.LeftCantileverLength / 2 - 200, 1000, platform::formatNumber(m.LeftCantileverLength, "0.00"));
    // The loop above has left at on the last support, where the right cantilever begins.
    if (m.RightCantileverLength > 0)
        text(500 + sx * at + sx * m.RightCantileverLength / 2 - 200, 1000,
             platform::formatNumber(m.RightCantileverLength, "0.00"));

    // A single span without cantilevers skips the overall chain, which would only repeat its
    // length.
    if (m.SpanCount != 1 || m.LeftCantileverLength != 0 || m.RightCantileverLength != 0) {
        c.Line(400, 300, xe + 100, 300, black);
        c.Line(500, 900, 500, 200, black);
        c.Line(xe, 900, xe, 200, black);
        c.Line(400, 200, 600, 400, black);
        c.Line(xe - 100, 200, xe + 100, 400, black);
        text(500 + sx * total / 2 - 200, 550, platform::formatNumber(total, "0.00"));
    }

    // The section just below the beam at the start of the first span.
    c.setFontSize(8 * m.ZoomFactor);
    c.setFontBold(false);
    c.setForeColor(blue);
    QString section = platform::formatNumber(m.SectionWidth, "0.0") + QStringLiteral(" / ")
                      + platform::formatNumber(m.SectionHeight, "0.0");
    // The number of girders goes in front unless it is 1, as in "2 x 10.0 / 20.0".
    if (m.GirderCount != 1)
        section = platform::formatNumber(m.GirderCount, "0") + QStringLiteral(" x ") + section;
    text(500 + sx * m.LeftCantileverLength + 400, 1250, section);
    c.setFontSize(10 * m.ZoomFactor);
    // Comes last, because it draws onto the system with the scale and font size set here.
    if (!m.NoLoadsEntered)
        Zeichnen6_2(c, m);
}

} // namespace timberbeam
