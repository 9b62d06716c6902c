#include "programs/timberbeam/print/timber_printout.h"

#include "programs/timberbeam/print/page_frames.h"

#include "families/beam/print/load_table.h"
#include "families/beam/print/printout_run.h"

#include "common/ui/suite_host.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timberbeam {

using common::at;
using common::F;
using common::printAt;
using common::setFont;
using common::step;

TimberPrintout::TimberPrintout(platform::PagedCanvas& printer, Model& model, common::SuiteHost& h)
    : PageFlow(printer)
    , m(model)
    , host(h)
{
}

void TimberPrintout::PrintPageFrame()
{
    if (onFrame)
        onFrame();
    timberbeam::PrintPageFrame(c, host);
}

void TimberPrintout::Projektdaten() { timberbeam::Projektdaten(c, host); }

void TimberPrintout::section(double limit, double size, bool underline, bool count)
{
    if (PrintY >= limit)
        finishPage();
    if (PrintY == 0) {
        PrintPageFrame();
        PrintY = BodyTop;
    }
    BlockY = PrintY;
    setFont(c, size, underline);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    if (count)
        ++FrameCount;
}

namespace {

QString endLine(const Model& m, int side)
{
    const int condition = side == 1 ? m.LeftEndCondition : m.RightEndCondition;
    switch (condition) {
    case 0:
        return side == 1 ? QStringLiteral("linkes Trägerende gelenkig gelagert")
                         : QStringLiteral("rechtes Trägerende gelenkig gelagert");
    case 1:
        return side == 1 ? QStringLiteral("linkes Trägerende fest eingespannt")
                         : QStringLiteral("rechtes Trägerende eingespannt");
    case 2:
        return (side == 1 ? QStringLiteral("linkes Trägerende:  Kragarm, l = ")
                          : QStringLiteral("rechtes Trägerende:  Kragarm, l = ")) +
               F(side == 1 ? m.LeftCantileverLength : m.RightCantileverLength, "0.000") + QStringLiteral(" m ");
    default: return QString();
    }
}

using beams::loadRemark;

QString remarkBoxLine(const Model& m, int i) { return m.RemarkLines.inRange(i) ? m.RemarkLines(i) : QString(); }

void systemTables(TimberPrintout& p)
{
    const Model& m = p.m;
    p.section(190, 10, false);
    common::TableLayout spans;
    spans.edges = {20, 35, 60};
    common::TableLayout supports;
    supports.edges = {70, 85, 110, 130};
    common::RuledTable s(p, spans);
    common::RuledTable b(p, supports);
    setFont(p.c, 8);
    const double top = p.BlockY;
    s.header(top, {{23, QStringLiteral("Feld")}, {38, QStringLiteral("Feldlänge [m]")}});
    b.header(top, {{73, QStringLiteral("Lager")}, {87, QStringLiteral("Lagerbreite [cm]")}, {112, QStringLiteral("kc90 [-]")}});
    double lastSpanTop = top;
    for (int i = 1; i <= m.supportCount(); ++i) {
        if (i <= m.SpanCount) {
            lastSpanTop = s.headerBottom() + (i - 1) * s.rowHeight();
            s.row({{23, F(double(i), "0")}, {38, F(at(m.SpanData, i, 1), "0.000")}}, true);
        }
        const double width = common::valueOr0(m.SupportWidths, i);
        if (width > 0)
            b.row({{73, F(double(i), "0")}, {88, F(width, "0.0")}, {112, F(at(m.SupportKc90, i), "0.00")}}, true);
        else
            b.row({{73, F(double(i), "0")}, {88, QStringLiteral("---")}, {112, QStringLiteral("---")}}, true);
    }
    p.PrintY = lastSpanTop + 13;
    p.BlockY = p.PrintY;
}

} // namespace

void PrintTitleAndSystem(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    Model& m = p.m;
    p.FrameCount = 1;
    p.PrintPageFrame();
    p.FrameCount = 3;
    beams::printPositionTitle(p, QStringLiteral("Timbrava nach DIN 1052 (2008)"));
    p.PrintY = p.BlockY = 45;

    if (p.opt.OptSystemGraphic) {
        beams::printSystemPicture(p, p.BlockY);
        p.BlockY = p.PrintY;
    }

    if (p.opt.OptRemarks) {
        p.section(225, 12, false);
        int n = 0;
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            if (!remarkBoxLine(m, i).isEmpty())
                n = i;
        p.RemarkLineTally = n;
        if (n > 0)
            for (int i = 1; i <= RemarkBoxLineCount; ++i)
                step([&] {
                    setFont(c, 10, false, QStringLiteral("Courier New"));
                    const QString line = remarkBoxLine(m, i);
                    if (!line.isEmpty())
                        printAt(c, 20, p.BlockY + 5 * (i - 1), line);
                    setFont(c, 12);
                });
        p.BlockY += 5 * n + 5;
        p.PrintY = p.BlockY;
        if (!m.PrintPicturePath.isEmpty()) {
            const beams::PrintPicturePlace place = beams::placePrintPicture(
                p.BlockY, m.PrintPictureWidth, m.PrintPictureHeight.num(), c.ScaleWidth(), c.ScaleHeight(), [&] {
                    p.finishPage();
                    p.PrintPageFrame();
                    p.PrintY = common::PageFlow::BodyTop;
                });
            p.BlockY = place.top;
            const double w = place.width;
            const double h = place.height;
            setFont(c, 12);
            ++p.FrameCount;
            step([&] {
                if (!p.printPicture.isNull())
                    c.PaintPicture(p.printPicture, 20, place.y, w, h);
            });
            p.BlockY += place.advance + 10;
        }
    }

    p.PrintY = p.BlockY;
    p.section(235, 12, true);
    printAt(c, 20, p.BlockY, QStringLiteral("Systemwerte :"));
    setFont(c, 10);
    printAt(c, 20, p.BlockY + 8, endLine(m, 1));
    printAt(c, 20, p.BlockY + 14, endLine(m, 2));
    p.BlockY += 21;
    p.PrintY = p.BlockY;
    systemTables(p);
}

namespace {

void loadTable(TimberPrintout& p, const Array<double, 2>& table, int count, bool cantilever)
{
    common::RuledTable t(p, beams::loadTableLayout(cantilever));
    setFont(p.c, 8);
    t.header(p.BlockY, beams::loadTableHeads(cantilever));
    for (int i = 1; i <= count; ++i) {
        QString where;
        if (cantilever) {
            // The side is taken rounded, as the load table shows it.
            const auto side = at(table, i, 1);
            where = side ? (std::lround(*side) == 1 ? QStringLiteral("links") : QStringLiteral("rechts")) : QString();
        } else {
            where = beams::loadTablePlace(table, i, false);
        }
        p.PrintY = t.row(beams::loadTableRow(table, i, cantilever, where, loadRemark(p.m, cantilever ? 3 : 2, i)),
                         i == count);
    }
    p.PrintY += 15;
    p.BlockY = p.PrintY;
}

struct BeamLoadLine {
    double Model::*value;
    const char* text;
    const char* ending;
    int remarkRow;
    bool y;
};

const BeamLoadLine beamLoadLines[] = {
    {&Model::BeamLoadGz, "gz über Gesamtlänge = ", " kN/m aus ständ. Last", 1, false},
    {&Model::BeamLoadQz, "qz über Gesamtlänge = ", " kN/m aus EW Nutzlast", 2, false},
    {&Model::BeamLoadSz, "qz über Gesamtlänge = ", " kN/m aus EW Schnee", 5, false},
    {&Model::BeamLoadWz, "qz über Gesamtlänge = ", " kN/m aus EW Wind", 6, false},
    {&Model::BeamLoadQsz, "qz über Gesamtlänge = ", " kN/m aus EW sonst. Nutzlast", 7, false},
    {&Model::BeamLoadGy, "gy über Gesamtlänge = ", " kN/m aus ständ. Last", 3, true},
    {&Model::BeamLoadQy, "qy über Gesamtlänge = ", " kN/m aus EW Nutzlast", 4, true},
    {&Model::BeamLoadSy, "qy über Gesamtlänge = ", " kN/m aus EW Schnee", 8, true},
    {&Model::BeamLoadWy, "qy über Gesamtlänge = ", " kN/m aus EW Wind", 9, true},
    {&Model::BeamLoadQsy, "qy über Gesamtlänge = ", " kN/m aus EW sonst. Nutzlast", 10, true},
};

QString durationLine(const Model& m)
{
    QString s;
    switch (m.LoadDurationClass) {
    case 1: s = QStringLiteral("KLED für Nutzlasten = lang, aus Kategorie: "); break;
    case 2: s = QStringLiteral("KLED für Nutzlasten = mittel, aus Kategorie: "); break;
    case 3: s = QStringLiteral("KLED für Nutzlasten = kurz, aus Kategorie: "); break;
    default: s = QStringLiteral("KLED für Nutzlasten = sehr kurz, aus Kategorie: "); break;
    }
    switch (m.ImposedLoadCategory) {
    case 1: s += QStringLiteral("A,B - Wohn-/Büroräume"); break;
    case 2: s += QStringLiteral("C,D - Versammlungsräume / Verkaufsräume"); break;
    case 3: s += QStringLiteral("E - Lagerräume"); break;
    case 4: s += QStringLiteral("sonstige Nutzlast"); break;
    default: break;
    }
    return s;
}

} // namespace

void PrintLoads(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    double limit = 235;
    if (m.LoadCount != 0 || m.CantileverLoadCount != 0)
        limit -= 25;
    for (const BeamLoadLine& l : beamLoadLines)
        if (m.*l.value != 0)
            limit -= 5;
    p.section(limit, 12, true);
    printAt(c, 20, p.BlockY, QStringLiteral("Belastung: (EWA = Einwirkungsart)    y = horizontal,   z = vertikal"));
    setFont(c, 8);
    p.BlockY += 6;
    printAt(c, 20, p.BlockY, QStringLiteral("Einwirkungsart 1 = Nutzlasten "));
    p.BlockY += 3.5;
    printAt(c, 20, p.BlockY,
            m.SiteAltitude > 1000 ? QStringLiteral("Einwirkungsart 2 = Schneelasten (Höhe über NN > 1000m)")
                                  : QStringLiteral("Einwirkungsart 2 = Schneelasten (Höhe über NN <= 1000m)"));
    p.BlockY += 3.5;
    printAt(c, 20, p.BlockY, QStringLiteral("Einwirkungsart 3 = Windlasten"));
    p.BlockY += 3.5;
    printAt(c, 20, p.BlockY, QStringLiteral("Einwirkungsart 4 = sonstige veränderliche Einwirkungen"));

    setFont(c, 10);
    const bool yLoads = m.LoadsOnBothAxes || m.LoadsOnYOnly;
    for (const BeamLoadLine& l : beamLoadLines) {
        if (m.*l.value == 0 || (l.y && !yLoads))
            continue;
        QString s = QString::fromUtf8(l.text) + F(m.*l.value, "0.000") + QString::fromUtf8(l.ending);
        const QString r = loadRemark(m, 1, l.remarkRow);
        if (!r.isEmpty())
            s += QStringLiteral(", (") + r + QStringLiteral(")");
        p.BlockY += 5;
        printAt(c, 20, p.BlockY, s);
    }
    QStringList notes;
    if (m.SelfWeightOn)
        notes << QStringLiteral("Eigengewicht der Konstruktion wird mit ") + F(m.TimberUnitWeight, "0.00") +
                     QStringLiteral(" kN/m³ berücksichtigt");
    if (!m.SnowWindPerSpan)
        notes << QStringLiteral("Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!");
    if (m.AccidentalSnow)
        notes << QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergew. LFK angesetzt (nach DIN "
                                "1055-100 mit Psi-Werten)!");
    if (m.SnowExceptionalOnly)
        notes << QStringLiteral("Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt! (nach DIN "
                                "1055-100 mit Psi-Werten)!");
    notes << durationLine(m);
    for (const QString& n : notes) {
        p.BlockY += 5;
        printAt(c, 20, p.BlockY, n);
    }
    p.BlockY += 7;
    p.PrintY = p.BlockY;

    if (m.LoadCount > 0 || m.CantileverLoadCount > 0) {
        setFont(c, 8, true);
        printAt(c, 20, p.BlockY, QStringLiteral("Lastarten : "));
        setFont(c, 6);
        const double xs[] = {20, 50, 80, 115, 145};
        const char* first[] = {"1 = Einzellast z - Richtung", "2 = Gleichlast z - Richtung",
                               "3 = Einzelmoment um y -Achse", "4 = Trapezlast z - Richtung",
                               "5 = Teiltrapezlast  z - Richtung"};
        const char* second[] = {"6 = Einzellast y - Richtung", "7 = Gleichlast y - Richtung",
                                "8 = Einzelmoment um z -Achse", "9 = Trapezlast y - Richtung",
                                "10 = Teiltrapezlast  y - Richtung"};
        p.BlockY += 5;
        for (int k = 0; k < 5; ++k)
            printAt(c, xs[k], p.BlockY, QString::fromUtf8(first[k]));
        p.BlockY += 4;
        for (int k = 0; k < 5; ++k)
            printAt(c, xs[k], p.BlockY, QString::fromUtf8(second[k]));
        p.BlockY += 7;
        p.PrintY = p.BlockY;
    }
    if (m.LoadCount > 0)
        loadTable(p, m.LoadTable, m.LoadCount, false);
    if (m.CantileverLoadCount >= 1) {
        p.section(240, 12, true);
        printAt(c, 20, p.BlockY, QStringLiteral("Belastung: (Kragarmlasten) "));
        c.setFontUnderline(false);
        p.BlockY += 10;
        p.PrintY = p.BlockY;
        loadTable(p, m.CantileverLoadTable, m.CantileverLoadCount, true);
    }
}

void PrintRemarks(TimberPrintout& p)
{
    const Model& m = p.m;
    p.section(264, 10, false);
    if (m.AdditionalRemarkLineCount <= 0)
        return;
    beams::printRemarkLines(p, p.BlockY, m.AdditionalRemarkLines, m.AdditionalRemarkLineCount,
                            QStringLiteral("lala"));
}

bool RunTimberPrintout(TimberPrintout& p)
{
    return beams::runPrintout(p, [&] {
        PrintTitleAndSystem(p);
        if (!p.m.NoLoadsEntered) {
            PrintLoads(p);
            if (p.forcesChapter)
                p.forcesChapter(p);
            else
                PrintInternalForces(p);
            for (int box : {MdLineBox, VdLineBox, WfinLineBox}) {
                if (p.opt.lineOn && !p.opt.lineOn(box))
                    continue;
                if (p.lineChapter)
                    p.lineChapter(p, box);
                else if (box == MdLineBox)
                    PrintMomentLimitLines(p);
                else if (box == VdLineBox)
                    PrintShearLimitLines(p);
                else
                    PrintFinalDeflectionLines(p);
            }
            if (p.opt.OptDesign == -1) {
                if (p.designChapter)
                    p.designChapter(p);
                else
                    PrintDesign(p);
            }
            if (p.opt.OptRemarks && p.m.AdditionalRemarkLineCount > 0)
                PrintRemarks(p);
        }
    });
}

} // namespace timberbeam
