#include "programs/planeframe/print/input_pages.h"
#include "programs/planeframe/print/ruled_table.h"

#include "platform/core/number_format.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace planeframe {

using platform::QBColor;

QString plainNumber(double v)
{
    return platform::numberText(v);
}

namespace {

// The dimension lines and arrows of the sketches: thin black lines, labels
// in bold beside them.
class SketchDimensions {
public:
    explicit SketchDimensions(QPainter& g) : g_(g)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(9);
        f.setBold(true);
        g_.setFont(f);
    }

    // A dimension line from a to b that ends in dots, the label centred on
    // the point at.
    void line(QPointF a, QPointF b, const QString& label, QPointF at)
    {
        g_.setPen(QPen(Qt::black, 1));
        g_.drawLine(a, b);
        g_.setBrush(Qt::black);
        g_.drawEllipse(a, 1.8, 1.8);
        g_.drawEllipse(b, 1.8, 1.8);
        text(label, at);
    }
    // Width above (y < shape top) or below the shape, label on the far side.
    void across(double x1, double x2, double y, const QString& label, bool above)
    {
        line({x1, y}, {x2, y}, label, {(x1 + x2) / 2, above ? y - 6 : y + 6});
    }
    // Height at the right of the shape, label to the right of the line.
    void down(double x, double y1, double y2, const QString& label)
    {
        line({x, y1}, {x, y2}, label, {x + 9, (y1 + y2) / 2});
    }
    // Widths b1, b2, ... above the shape between the given x, one after the other.
    void widths(double y, std::initializer_list<double> xs)
    {
        int i = 0;
        for (auto x = xs.begin(); x + 1 != xs.end(); ++x)
            across(*x, *(x + 1), y, QStringLiteral("b%1").arg(++i), true);
    }
    // Heights h1, h2, ... at the right between the given y, from the top down.
    void heights(double x, std::initializer_list<double> ys)
    {
        int i = 0;
        for (auto y = ys.begin(); y + 1 != ys.end(); ++y)
            down(x, *y, *(y + 1), QStringLiteral("h%1").arg(++i));
    }
    // A radius arrow from the centre, ending in a head at r and angle deg.
    void radius(QPointF centre, double r, double deg, const QString& label, QPointF at)
    {
        const double t = qDegreesToRadians(deg);
        const QPointF dir(std::cos(t), -std::sin(t));
        const QPointF tip = centre + r * dir;
        const QPointF side(-dir.y(), dir.x());
        g_.setPen(QPen(Qt::black, 1));
        g_.drawLine(centre, tip);
        g_.setBrush(Qt::black);
        g_.drawEllipse(centre, 1.8, 1.8);
        g_.drawPolygon(QPolygonF({tip, tip - 6 * dir + 2.5 * side, tip - 6 * dir - 2.5 * side}));
        text(label, at);
    }

private:
    void text(const QString& label, QPointF at)
    {
        g_.setPen(Qt::black);
        g_.drawText(QRectF(at.x() - 10, at.y() - 6, 20, 12), Qt::AlignCenter, label);
    }
    QPainter& g_;
};

QPolygonF polygon(std::initializer_list<QPointF> corners) { return QPolygonF(QList<QPointF>(corners)); }

} // namespace

// Each shape lies in x 8..56, y 16..64 of the 80-pixel square: widths are
// dimensioned above (y 11) or below (y 69), heights at the right (x 62).
QImage shapeSketch(int code)
{
    QImage img(80, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath shape;
    switch (code) {
    case 1: shape.addRect(14, 16, 36, 48); break;
    case 2: shape.addPolygon(polygon({{8, 16}, {56, 16}, {56, 26}, {38, 26}, {38, 64}, {26, 64}, {26, 26}, {8, 26}, {8, 16}})); break;
    case 3: shape.addPolygon(polygon({{8, 16}, {18, 16}, {18, 54}, {46, 54}, {46, 16}, {56, 16}, {56, 64}, {8, 64}, {8, 16}})); break;
    case 4: shape.addPolygon(polygon({{8, 16}, {18, 16}, {18, 54}, {56, 54}, {56, 64}, {8, 64}, {8, 16}})); break;
    case 5:
        shape.addRect(8, 16, 48, 48);
        shape.addRect(18, 26, 28, 28);
        break;
    case 6: shape.addPolygon(polygon({{8, 16}, {56, 16}, {56, 24}, {36, 24}, {36, 56}, {56, 56}, {56, 64}, {8, 64}, {8, 56},
                                      {28, 56}, {28, 24}, {8, 24}, {8, 16}})); break;
    case 7: shape.addEllipse(QPointF(40, 40), 28, 28); break;
    case 8:
        shape.addEllipse(QPointF(40, 40), 28, 28);
        shape.addEllipse(QPointF(40, 40), 16, 16);
        break;
    default: break;
    }
    shape.setFillRule(Qt::OddEvenFill);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(255, 255, 192));
    g.drawPath(shape);

    SketchDimensions d(g);
    const QString b = QStringLiteral("b"), h = QStringLiteral("h");
    auto n = [](const QString& s, int i) { return s + QString::number(i); };
    switch (code) {
    case 1:
        d.across(14, 50, 69, b, false);
        d.down(62, 16, 64, h);
        break;
    case 2:
        d.across(8, 56, 11, n(b, 1), true);
        d.across(26, 38, 69, n(b, 2), false);
        d.heights(62, {16, 26, 64});
        break;
    case 3:
        d.widths(11, {8, 18, 46, 56});
        d.heights(62, {16, 54, 64});
        break;
    case 4:
        d.widths(11, {8, 18, 56});
        d.heights(62, {16, 54, 64});
        break;
    case 5:
        d.widths(11, {8, 18, 46, 56});
        d.heights(62, {16, 26, 54, 64});
        break;
    case 6:
        d.across(8, 56, 11, n(b, 1), true);
        d.line({28, 40}, {36, 40}, n(b, 2), {46, 40});
        d.across(8, 56, 69, n(b, 3), false);
        d.heights(62, {16, 24, 56, 64});
        break;
    case 7: d.radius({40, 40}, 28, 35, QStringLiteral("R"), {46, 27}); break;
    case 8:
        // Ra outside the ring, Ri inside the hole, each beside its arrow.
        d.radius({40, 40}, 28, 35, QStringLiteral("Ra"), {70, 14});
        d.radius({40, 40}, 16, 215, QStringLiteral("Ri"), {35, 33});
        break;
    default: break;
    }
    return img;
}

namespace {

void resetText(platform::Canvas& c, double y)
{
    c.setFontBold(false);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("arial"));
    c.setCurrentX(20);
    c.setCurrentY(y);
    c.setFontUnderline(false);
    c.setForeColor(QBColor(0));
    c.setFontSize(10);
}

// The section starts on a new page once the cursor reached its threshold.
void startSection(Printout& p, double threshold)
{
    if (p.PageCursorY >= threshold) {
        p.pageBreak();
        p.PageCursorY = 30;
        p.SectionY = 30;
    }
}

double cell(const Array<Cell, 2>& a, int i, int j)
{
    return a.inRange(i, j) ? a(i, j).num() : 0.0;
}

template <class T>
T at(const Array<T, 1>& a, int i)
{
    return a.inRange(i) ? a(i) : T{};
}

void printCrossSections(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    startSection(p, 240);
    resetText(c, p.startY());
    c.setFontBold(true);
    printAt(c, 20, p.startY(), QStringLiteral("Querschnitte:"));
    p.SectionY = p.startY() + 5;
    RuledTableLayout t;
    t.lines = {20, 30, 65, 85, 105, 125, 145, 165, 185, 205};
    t.heads = {{23, QStringLiteral("Nr.")},        {31, QStringLiteral("Bezeichnung")},
               {66, QStringLiteral("E [kN/cm²]")}, {86, QStringLiteral("A [cm²]")},
               {106, QStringLiteral("I [cm^4]")},  {126, QStringLiteral("Wo [cm³]")},
               {146, QStringLiteral("Wu [cm³]")},  {166, QStringLiteral("Aq [cm²]")},
               {186, QStringLiteral("AlphaT [1/K]")}};
    t.fontSize = 6;
    t.rowThreshold = 260;
    t.continuation = QStringLiteral("Fortsetzung Querschnittswerte :");
    t.continuationTop = 35;
    RuledTable table(p, t);
    const double headingY = p.startY();
    table.head(p.SectionY);
    p.PageCursorY = float(headingY);
    const Array<Cell, 2>& cs = m.CrossSectionTable;
    const int n = m.CrossSectionCount;
    for (int i = 1; i <= n; ++i) {
        const QString name = cs.inRange(i, CsName) ? cs(i, CsName).str().left(36) : QString();
        table.row({{23, QString::number(i)},
                   {31, name},
                   {66, formatNumber(cell(cs, i, CsE), 2)},
                   {86, formatNumber(cell(cs, i, CsArea), 2)},
                   {106, formatNumber(cell(cs, i, CsInertia), 2)},
                   {126, formatNumber(cell(cs, i, CsWo), 2)},
                   {146, formatNumber(cell(cs, i, CsWu), 2)},
                   {166, formatNumber(cell(cs, i, CsShearArea), 2)},
                   {186, formatNumber(cell(cs, i, CsAlphaT), 8)}},
                  i < n);
    }
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
}

int standardisedSectionCount(const Model& m)
{
    int count = 0;
    for (int i = 1; i <= m.CrossSectionCount; ++i)
        count += cell(m.CrossSectionTable, i, CsMaterial) > 2;
    return count;
}

// The blocks of the standardised shapes by shape code 1..8.
struct ShapeBlock {
    const char* type;
    double sketchX, sketchSize;
    std::vector<std::pair<const char*, int>> first, second; // name and row of each value
    bool turnNote;
};

const ShapeBlock& shapeBlock(int code)
{
    static const ShapeBlock blocks[] = {
        {"Querschnittstyp: Rechteck", 18, 17, {{"b = ", 13}}, {{"h = ", 14}}, false},
        {"Querschnittstyp: T-Querschnitt", 20, 17, {{"b1 = ", 13}, {"b2 = ", 14}}, {{"h1 = ", 15}, {"h2 = ", 16}}, true},
        {"Querschnittstyp: U-Querschnitt", 17, 17, {{"b1 = ", 13}, {"b2 = ", 14}, {"b3 = ", 15}},
         {{"h1 = ", 16}, {"h2 = ", 17}}, true},
        {"Querschnittstyp: L-Querschnitt", 17, 17, {{"b1 = ", 13}, {"b2 = ", 14}}, {{"h1 = ", 15}, {"h2 = ", 16}}, true},
        {"Querschnittstyp: Kasten", 17, 17, {{"b1 = ", 13}, {"b2 = ", 14}, {"b3 = ", 15}},
         {{"h1 = ", 16}, {"h2 = ", 17}, {"h3 = ", 18}}, false},
        {"Querschnittstyp: Doppel-T", 17, 17, {{"b1 = ", 13}, {"b2 = ", 14}, {"b3 = ", 15}},
         {{"h1 = ", 16}, {"h2 = ", 17}, {"h3 = ", 18}}, true},
        {"Querschnittstyp: Kreisquerschnitt", 18, 15, {{"Radius R = ", 13}}, {}, false},
        {"Querschnittstyp: Kreisring / Rohr", 18, 15, {{"Radius Ra = ", 13}}, {{"Radius Ri = ", 14}}, false},
    };
    return blocks[code - 1];
}

QString dimensionLine(const Model& m, int section, const std::vector<std::pair<const char*, int>>& values)
{
    QStringList parts;
    for (const auto& [name, row] : values)
        parts << QString::fromLatin1(name) + formatNumber(cell(m.CrossSectionTable, section, row), 1);
    return parts.join(QStringLiteral(" cm,  ")) + QStringLiteral(" cm");
}

void printStandardisedSections(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    startSection(p, 245);
    resetText(c, p.PageCursorY);
    c.setFontBold(true);
    printAt(c, 20, p.PageCursorY, QStringLiteral("standardisierte Querschnitte:"));
    c.setFontBold(false);
    p.SectionY = p.PageCursorY + 5;
    if (standardisedSectionCount(m) == 0)
        printAt(c, 20, p.SectionY, QStringLiteral("Es sind keine standardisierten Querschnitte vorhanden!"));
    for (int i = 1; i <= m.CrossSectionCount; ++i) {
        if (cell(m.CrossSectionTable, i, CsMaterial) <= 2)
            continue;
        if (p.PageCursorY >= 250) {
            p.pageBreak();
            p.PageCursorY = 30;
            p.SectionY = 30;
        }
        resetText(c, p.SectionY);
        c.setFontSize(8);
        const double y0 = p.SectionY;
        // The code as stored: a fraction selects no block.
        const double stored = cell(m.CrossSectionTable, i, CsSeries);
        const int code = stored >= 1 && stored <= 8 && stored == std::floor(stored) ? int(stored) : 0;
        if (code != 0) {
            const ShapeBlock& b = shapeBlock(code);
            c.PaintPicture(shapeSketch(code), b.sketchX, y0, b.sketchSize, b.sketchSize);
            // The ring's lines start at the block top.
            double y = code == 8 ? y0 : y0 + 2;
            printAt(c, 45, y, QStringLiteral("Querschnitt Nr.: ") + QString::number(i));
            printAt(c, 45, y += 4, QString::fromUtf8(b.type));
            if (code == 7) {
                printAt(c, 45, y += 4, dimensionLine(m, i, b.first));
                y += 2;
            } else if (code == 8) {
                printAt(c, 45, y += 4, dimensionLine(m, i, b.first) + QStringLiteral(" (außen)"));
                printAt(c, 45, y += 4, dimensionLine(m, i, b.second) + QStringLiteral(" (innen)"));
            } else {
                printAt(c, 45, y += 4, dimensionLine(m, i, b.first));
                printAt(c, 45, y += 4, dimensionLine(m, i, b.second));
                if (b.turnNote && cell(m.CrossSectionTable, i, CsOrientation) == 1)
                    printAt(c, 45, y += 4, QStringLiteral("Querschnitt wird um 90° gedreht angesetzt!"));
            }
            p.SectionY = y;
        }
        p.SectionY += 6;
        p.PageCursorY = float(p.SectionY);
    }
    p.SectionY += 6;
    p.PageCursorY = float(p.SectionY);
}

void printBars(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    startSection(p, 236);
    resetText(c, p.startY());
    p.SectionY = p.startY();
    c.setFontBold(true);
    printAt(c, 20, p.SectionY, QStringLiteral("Stabwerte:"), false);
    c.setFontBold(false);
    printAt(c, 40, p.SectionY,
            QStringLiteral("--> x-/y-/ bzw. M-Gelenke: ax, az, am, ex, ez, em: 0 = fest, 1 = gelenkig"));
    const double headingY = p.SectionY;
    p.SectionY += 4;
    printAt(c, 40, p.SectionY,
            QStringLiteral("--> Qa = Querschnittsnummer am Stabanfang, Qe = Querschnittsnummer am Stabende"));
    if (m.CompressionFailureBarCount > 0) {
        p.SectionY += 4;
        printAt(c, 40, p.SectionY, QStringLiteral("--> Index d = Stab mit Druckausfall"));
    }
    p.SectionY += 5;
    RuledTableLayout t;
    t.lines = {20, 30, 50, 70, 80, 90, 105, 120, 130, 140, 150, 160, 170, 180, 205};
    t.heads = {{21, QStringLiteral("Nr.")},      {31, QStringLiteral("Knoten a")}, {51, QStringLiteral("Knoten e")},
               {71, QStringLiteral("Qa")},       {81, QStringLiteral("Qe")},       {91, QStringLiteral("l [m]")},
               {106, QStringLiteral("ß [°]")},   {122, QStringLiteral("ax")},      {132, QStringLiteral("az")},
               {142, QStringLiteral("am")},      {152, QStringLiteral("ex")},      {162, QStringLiteral("ez")},
               {172, QStringLiteral("em")},      {181, QStringLiteral("Gamma [kN/m³]")}};
    t.continuationHeads = t.heads;
    t.continuationHeads.back().first = 182;
    t.rowThreshold = 263;
    t.continuation = QStringLiteral("Fortsetzung Stabwerte :");
    RuledTable table(p, t);
    table.head(p.SectionY);
    p.PageCursorY = float(headingY);
    const Array<Cell, 2>& b = m.BarTable;
    const int n = m.barCount();
    for (int i = 1; i <= n; ++i) {
        QString number = QString::number(i);
        if (at(m.BarCompressionFailure, i))
            number += QStringLiteral("  d");
        TableCells cells = {{21, number},
                            {35, plainNumber(cell(b, BarStartNode, i))},
                            {55, plainNumber(cell(b, BarEndNode, i))},
                            {71, plainNumber(cell(b, BarStartSection, i))},
                            {81, plainNumber(cell(b, BarEndSection, i))},
                            {91, formatNumber(m.BarLength.inRange(i) ? m.BarLength(i).num() : 0, 3)},
                            {106, formatNumber(at(m.BarAngle, i), 3)}};
        const double hingeX[] = {123, 133, 143, 153, 163, 173};
        for (int h = 0; h < 6; ++h)
            cells.push_back({hingeX[h], plainNumber(cell(b, BarHingeStartN + h, i))});
        cells.push_back({183, formatNumber(at(m.BarSelfWeight, i), 2)});
        table.row(cells, i < n);
    }
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
}

// One of the two small tables of haunched and bedded bars.
void printBarList(Printout& p, const QString& heading, RuledTableLayout t, const std::vector<TableCells>& rows)
{
    platform::Canvas& c = p.printer();
    if (p.PageCursorY >= 240) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
    resetText(c, p.startY());
    p.SectionY = p.startY();
    c.setFontBold(true);
    printAt(c, 20, p.SectionY, heading);
    c.setFontBold(false);
    const double headingY = p.SectionY;
    p.SectionY += 5;
    t.rowThreshold = 265;
    t.continuation = QStringLiteral("Fortsetzung Stabwerte :");
    RuledTable table(p, std::move(t));
    table.head(p.SectionY);
    p.PageCursorY = float(headingY);
    for (std::size_t r = 0; r < rows.size(); ++r)
        table.row(rows[r], r + 1 < rows.size());
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
}

void printHaunchedAndBeddedBars(Printout& p, const Model& m)
{
    const int n = m.barCount();
    const Array<Cell, 2>& b = m.BarTable;
    if (m.HaunchedBarCount.num() > 0) {
        std::vector<TableCells> rows;
        for (int i = 1; i <= n; ++i) {
            if (cell(b, BarEndSection, i) == cell(b, BarStartSection, i))
                continue;
            const int kind = at(m.BarHaunchArrangement, i);
            const QString where = kind == 0   ? QStringLiteral("symmetrisch")
                                  : kind == 1 ? QStringLiteral("oberer Rand parallel zur Stabachse")
                                              : QStringLiteral("unterer Rand parallel zur Stabachse");
            rows.push_back({{21, QString::number(i)}, {31, where}});
        }
        RuledTableLayout t;
        t.lines = {20, 30, 100};
        t.heads = {{21, QStringLiteral("Stab")}, {31, QStringLiteral("Lage der Voute zur Stabachse")}};
        printBarList(p, QStringLiteral("Angaben zu Stäben mit gevoutetem Querschnitt (Anordnung der Voute)"), t, rows);
    }
    if (m.BeddedBarCount < 1)
        return;
    std::vector<TableCells> rows;
    for (int i = 1; i <= n; ++i) {
        const float c = at(m.BarBeddingModulus, i);
        if (c == 0)
            continue;
        rows.push_back({{21, QString::number(i)}, {31, formatNumber(c, 2)}, {71, formatNumber(at(m.BarBeddingWidth, i), 3)}});
    }
    RuledTableLayout t;
    t.lines = {20, 30, 70, 100};
    t.heads = {{21, QStringLiteral("Stab")}, {31, QStringLiteral("c [kN/m³]")}, {71, QStringLiteral("b,eff [m]")}};
    printBarList(p,
                 QStringLiteral("Angaben zu Stäben mit Bettung quer zur Stabachse: (c = Bettungsziffer und b,eff = "
                                "effektive Breite)"),
                 t, rows);
}

} // namespace

void PrintSectionsAndBars(Printout& p, const Model& m)
{
    printCrossSections(p, m);
    printStandardisedSections(p, m);
    printBars(p, m);
    printHaunchedAndBeddedBars(p, m);
}

} // namespace planeframe
