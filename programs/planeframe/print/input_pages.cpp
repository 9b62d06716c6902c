#include "programs/planeframe/print/input_pages.h"

#include "programs/planeframe/print/ruled_table.h"

#include <QPainter>

#include <vector>

namespace planeframe {

QImage axesSymbol()
{
    QImage img(84, 84, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::blue, 3));
    g.setBrush(Qt::blue);
    g.drawLine(12, 72, 72, 72);
    g.drawLine(12, 72, 12, 12);
    g.drawPolygon(QPolygon({QPoint(78, 72), QPoint(66, 66), QPoint(66, 78)}));
    g.drawPolygon(QPolygon({QPoint(12, 6), QPoint(6, 18), QPoint(18, 18)}));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(58, 46, 20, 18), Qt::AlignCenter, QStringLiteral("x"));
    g.drawText(QRect(22, 4, 20, 18), Qt::AlignCenter, QStringLiteral("z"));
    return img;
}

namespace {

using platform::QBColor;

QString supportText(const Model& m, int node, int d)
{
    const float spring = m.NodeSpring.inRange(d, node) ? m.NodeSpring(d, node) : 0.0f;
    if (spring != 0) {
        static const char* const prefix[] = {"c,x = ", "c,z = ", "c,Phi = "};
        static const char* const unit[] = {" kN/m", " kN/m", " kNm/rad"};
        return QString::fromLatin1(prefix[d - 1]) + formatNumber(spring, 1) + QString::fromLatin1(unit[d - 1]);
    }
    return m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0 ? QStringLiteral("fest")
                                                                                : QStringLiteral("frei");
}

bool isSupport(const Model& m, int node)
{
    for (int d = 1; d <= 3; ++d)
        if (m.NodeFreedom.inRange(d, node) && m.NodeFreedom(d, node).num() == 0)
            return true;
    return false;
}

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

} // namespace

void PrintSystemInput(Printout& p, const Model& m, const QImage& systemPicture, const QImage& axes)
{
    platform::Canvas& c = p.printer();
    p.PrintPageFrame();
    p.SectionCounter += 2;
    resetText(c, 28);
    c.setFontSize(12);
    const common::ProjectData& project = m.project();
    printAt(c, 20, 28,
            QStringLiteral("Position: ") + project.PositionNumber.str() + QStringLiteral("  ") + project.PositionText);
    p.SectionY = 40;
    c.setFontSize(10);
    c.setFontName(QStringLiteral("Courier New"));
    for (int i = 1; i <= PreliminaryRemarkSlots; ++i) {
        if (!m.PreliminaryRemarkLines.inRange(i) || m.PreliminaryRemarkLines(i).isEmpty())
            continue;
        printAt(c, 20, p.SectionY, m.PreliminaryRemarkLines(i));
        p.SectionY += 5;
    }
    c.setFontName(QStringLiteral("Arial"));
    p.SectionY += 5;
    double pictureBottomY = p.SectionY;

    // The picture stays on the page right of the axes sign: x 100 to 195.
    if (!systemPicture.isNull() && systemPicture.width() > 0) {
        const double ratio = double(systemPicture.height()) / systemPicture.width();
        const double width = 95;
        c.PaintPicture(systemPicture, 100, p.SectionY, width, width * ratio);
        // The held area is that of the full-size picture, 130 mm wide, so
        // that the later lines of the page stand where they would below it.
        pictureBottomY = p.SectionY + 135.0 * ratio + 4;
    }
    if (!axes.isNull())
        c.PaintPicture(axes, 80, p.SectionY + 7, 15, 15);

    c.setFontSize(12);
    c.setFontBold(true);
    c.setFontUnderline(true);
    printAt(c, 20, p.SectionY, QStringLiteral("Systemwerte :"));
    c.setFontUnderline(false);
    c.setFontSize(10);
    c.setFontBold(false);
    p.SectionY += 7;
    const struct {
        const char* label;
        int value;
        double step;
    } counts[] = {
        {"Anzahl Querschnitte : ", m.CrossSectionCount, 5},
        {"Anzahl Knoten       : ", m.nodeCount(), 5},
        {"Anzahl Stäbe        : ", m.barCount(), 7},
    };
    for (const auto& k : counts) {
        printAt(c, 20, p.SectionY, QString::fromUtf8(k.label), false);
        printAt(c, 70, p.SectionY, QString::number(k.value));
        p.SectionY += k.step;
    }

    // Node table.
    c.setFontBold(true);
    printAt(c, 20, p.SectionY, QStringLiteral("Knotenkoordinaten:"));
    p.SectionY += 5;
    p.PageCursorY = float(p.SectionY);
    RuledTableLayout nodes;
    nodes.lines = {20, 40, 70, 100};
    nodes.heads = {{21, QStringLiteral("Knoten Nr.")}, {43, QStringLiteral("x - Koordinate [m]")},
                   {73, QStringLiteral("z - Koordinate [m]")}};
    nodes.rowThreshold = 260;
    nodes.continuation = QStringLiteral("Fortsetzung Knotenkoordinaten :");
    RuledTable nodeTable(p, nodes);
    nodeTable.onBreak = [&] { pictureBottomY = 0; };
    nodeTable.head(p.SectionY);
    const int n = m.nodeCount();
    for (int i = 1; i <= n; ++i)
        nodeTable.row({{28, QString::number(i)},
                       {43, formatNumber(m.NodeX.inRange(i) ? m.NodeX(i).num() : 0, 3)},
                       {73, formatNumber(m.NodeZ.inRange(i) ? m.NodeZ(i).num() : 0, 3)}},
                      i < n);
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
    if (p.PageCursorY < pictureBottomY) {
        p.PageCursorY = float(pictureBottomY);
        p.SectionY = pictureBottomY;
    }

    // Support table.
    if (p.PageCursorY >= 240) {
        p.pageBreak();
        p.PageCursorY = 30;
        p.SectionY = 30;
    }
    resetText(c, p.startY());
    c.setFontBold(true);
    printAt(c, 20, p.startY(), QStringLiteral("Auflagerknoten:"));
    p.SectionY += 5;
    RuledTableLayout supports;
    supports.lines = {20, 40, 70, 100, 130};
    supports.heads = {{21, QStringLiteral("Knoten Nr.")}, {41, QStringLiteral("x - Richtung")},
                      {71, QStringLiteral("z - Richtung")}, {101, QStringLiteral("Einspannung")}};
    supports.rowThreshold = 260;
    supports.continuation = QStringLiteral("Fortsetzung Auflagerknoten :");
    RuledTable supportTable(p, supports);
    supportTable.head(p.SectionY);
    std::vector<int> held;
    for (int i = 1; i <= n; ++i)
        if (isSupport(m, i))
            held.push_back(i);
    // Without a support row the section ends below its heading.
    p.PageCursorY = float(p.SectionY - 5);
    for (std::size_t r = 0; r < held.size(); ++r) {
        const int i = held[r];
        TableCells cells = {{28, QString::number(i)},
                            {41, supportText(m, i, 1)},
                            {71, supportText(m, i, 2)},
                            {101, supportText(m, i, 3)}};
        const float turn = m.SupportRotation.inRange(i) ? m.SupportRotation(i) : 0.0f;
        if (turn != 0)
            cells.push_back({132, QStringLiteral("(Lager ist um ") + formatNumber(turn, 1) +
                                      QStringLiteral("° gedreht, x-/z-Richtung = lokal)")});
        supportTable.row(cells, r + 1 < held.size());
    }
    p.PageCursorY += 10;
    p.SectionY = p.PageCursorY;
}

} // namespace planeframe
