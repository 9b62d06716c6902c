#include "programs/masonrywall/graphics/wall_drawing.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture_box.h"

#include <QPainter>

#include <cmath>

namespace masonrywall {

using platform::LineKind;

namespace {

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

void text(platform::Canvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

// Offsets to the right of the wall's right face, and the thickness line, of
// the two layouts.
struct Layout {
    double x0;
    double dimensionLine, extensionFrom, extensionTo, tickFrom, tickTo, heightLabel;
    double thicknessFrom, thicknessToOffset, thicknessLabel;
    bool thicknessOpaque;
};

constexpr Layout kIntermediate{3000, 900, 500, 960, 840, 960, 600, 1500, 60, 1600, false};
constexpr Layout kEnd{1000, 1400, 1000, 1460, 1340, 1460, 1100, 940, 1200, 1450, true};

} // namespace

void DrawWallSection(platform::Canvas& c, Model& m)
{
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    const double Z = m.ZoomFactor;
    // Units per metre: the clear height fills the 4200 units from y 600 to 4800.
    float s0 = m.WallHeight == 0 ? 0.0f : std::fabs(4200.0f / m.WallHeight);
    if (s0 == 0)
        s0 = 1;
    const double s = Z * s0;
    const double H = s * m.WallHeight;
    const double W = s * float(m.WallThickness / 100.0f);
    const double y0 = 400;
    const bool intermediate = m.SupportPosition == 1;
    const Layout& L = intermediate ? kIntermediate : kEnd;
    const double x0 = L.x0;
    const double xr = x0 + W;
    const double xc = x0 + W / 2;
    const double yd = y0 + H / 3.5;
    const platform::ColorValue black = platform::QBColor(0);
    const platform::ColorValue blue = platform::QBColor(1);
    const platform::ColorValue red = platform::QBColor(4);

    c.Cls();
    c.Scale(0, 6121, 6000 * Z, 6121 - 6121 * Z);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setFontUnderline(false);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setForeColor(black);
    c.setDrawStyle(platform::vbSolid);

    // The wall, hatched.
    c.setFillStyle(platform::vbHorizontalLine);
    c.setFillColor(blue);
    c.setDrawWidth(1);
    c.Line(x0, y0, xr, y0 + H, blue, LineKind::Box);

    // Height dimension.
    c.setFillStyle(platform::vbFSTransparent);
    c.Line(xr + L.dimensionLine, y0 - 60, xr + L.dimensionLine, y0 + H + 60, black);
    for (double y : {y0, y0 + H}) {
        c.Line(xr + L.extensionFrom, y, xr + L.extensionTo, y, black);
        c.Line(xr + L.tickFrom, y + 60, xr + L.tickTo, y - 60, black);
    }
    c.setFontTransparent(false);
    text(c, xr + L.heightLabel, y0 + H / 2 + 40, QStringLiteral("hs = ") + fmt(m.WallHeight, "0.000") + QStringLiteral(" m"));
    if (!L.thicknessOpaque)
        c.setFontTransparent(true);

    // Thickness dimension.
    c.Line(L.thicknessFrom, yd, xr + L.thicknessToOffset, yd, black);
    for (double x : {x0, xr})
        c.Line(x - 60, yd - 60, x + 60, yd + 60, black);
    text(c, L.thicknessLabel, yd + 240, QStringLiteral(" d = ") + fmt(m.WallThickness, "0.00") + QStringLiteral(" cm"));
    c.setFontTransparent(true);

    // The slabs at head and foot.
    c.setFillStyle(platform::vbDownwardDiagonal);
    c.setFillColor(blue);
    c.Line(1000, y0 + H, 5500, y0 + H + 200, blue, LineKind::Box);
    c.Line(1000, y0, 5500, y0 - 200, blue, LineKind::Box);
    c.setFillStyle(platform::vbFSTransparent);

    // Axes of the slabs' other supports.
    c.setDrawStyle(platform::vbDashDot);
    c.setDrawWidth(1);
    if (intermediate)
        c.Line(1000, y0 - 250, 1000, y0 + H + 250, black);
    c.Line(5500, y0 - 250, 5500, y0 + H + 250, black);
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);

    // Support and span.
    c.setFontSize(8);
    c.setFontBold(true);
    c.setFontTransparent(true);
    static const char* const kHeld[3] = {"- zweiseitig gehaltene Wand, A = ", "- dreiseitig gehaltene Wand, A = ",
                                         "- vierseitig gehaltene Wand, A = "};
    if (m.SupportKind >= 1 && m.SupportKind <= 3) {
        const float area = float(m.WallThickness / 100.0f) * m.WallWidth;
        text(c, 1000, 6100, QString::fromUtf8(kHeld[m.SupportKind - 1]) + fmt(area, "0.000") + QStringLiteral(" m²"));
    }
    const QString bearing = m.SlabBearsFully ? QStringLiteral("flächig aufgelagerte Decke")
                                             : QStringLiteral("zentriert aufgelagerte Decke");
    text(c, 1000, 5900,
         (intermediate ? QStringLiteral("- Zwischenauflager, ") : QStringLiteral("- Endauflager, ")) + bearing);
    text(c, 1000, 5700, QStringLiteral("- Deckenstützweite l = ") + fmt(m.SlabSpan, "0.000") + QStringLiteral(" m"));
    c.setFontBold(false);

    // The design load on the wall head.
    if (m.AxialLoad > 0) {
        const double top = y0 + H;
        c.setDrawWidth(3);
        c.Line(xc, top, xc, top + 700, red);
        c.Line(xc, top, xc - 100, top + 200, red);
        c.Line(xc, top, xc + 100, top + 200, red);
        c.setDrawWidth(1);
        c.setForeColor(red);
        text(c, xc + 100, top + 740, QStringLiteral("Nd = ") + fmt(m.AxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m"));
        c.setForeColor(black);
    }
}

QImage WallSectionPicture(Model& m, double widthTwips, double heightTwips)
{
    platform::PictureBox picture;
    picture.Move(0, 0, widthTwips, heightTwips);
    picture.setBackColor(platform::QBColor(15));
    DrawWallSection(picture, m);
    return picture.Image();
}

QImage LoadingPicture(int w, int h)
{
    QImage pix(w, h, QImage::Format_RGB32);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    auto arialBold = [](double points) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(points);
        f.setBold(true);
        return f;
    };
    p.setFont(arialBold(8.25));
    // Laid out on 248 × 462 and stretched to the size asked for.
    p.scale(w / 248.0, h / 462.0);
    const int bw = 248;
    const QColor wall(200, 120, 90);
    auto wallBox = [&](int top, int height) {
        p.setPen(Qt::black);
        p.setBrush(wall);
        p.drawRect(bw / 4, top, bw / 2, height);
        p.drawText(QRect(bw / 4, top + height + 2, bw / 2, 16), Qt::AlignCenter, QStringLiteral("b"));
    };
    // Line load Nd and the moment MEd.
    wallBox(60, 120);
    p.setPen(QPen(Qt::blue, 2));
    for (int x = bw / 4; x <= 3 * bw / 4; x += bw / 16)
        p.drawLine(x, 30, x, 56);
    p.drawText(QRect(0, 8, bw, 18), Qt::AlignCenter, QStringLiteral("Nd [kN/m]"));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(bw / 2 - 30, 90, 60, 60), 30 * 16, 300 * 16);
    p.drawText(QRect(0, 150, bw, 18), Qt::AlignCenter, QStringLiteral("MEd [kNm]"));
    // In-plane shear.
    p.setPen(Qt::black);
    p.drawText(QRect(0, 220, bw, 18), Qt::AlignCenter, QStringLiteral("Scheibenschub"));
    wallBox(250, 130);
    p.drawText(QRect(bw / 4 - 22, 250, 20, 130), Qt::AlignCenter, QStringLiteral("h"));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(bw / 4 - 40, 376, 3 * bw / 4, 376);
    p.drawLine(3 * bw / 4, 376, 3 * bw / 4 - 8, 370);
    p.drawLine(3 * bw / 4, 376, 3 * bw / 4 - 8, 382);
    p.drawText(QRect(0, 390, bw / 4, 18), Qt::AlignCenter, QStringLiteral("VEd"));
    p.setPen(Qt::black);
    p.setFont(arialBold(7));
    p.drawText(QRect(8, 420, bw - 16, 462 - 424), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Das Programm setzt VEd am Wandfuß an; VEd wird nicht mit der Wandhöhe multipliziert "
                              "und nicht zu MEd addiert."));
    return pix;
}

} // namespace masonrywall
