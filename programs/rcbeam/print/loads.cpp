#include "programs/rcbeam/print/chapters.h"

#include "families/beam/print/load_table.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

using beams::loadRemark;

// Behind " kN/m": ", (remark)" where there is one.
QString withRemark(const QString& text, const QString& r) { return r.isEmpty() ? text : text + QStringLiteral(", (") + r + QStringLiteral(")"); }

// The header block ends the page once it reaches the foot of the page.
void keepAboveFooter(BeamPrintout& p)
{
    if (p.DiagramTopY < 264)
        return;
    p.finishPage();
    p.PrintPageFrame();
    setFont(p.c, 12);
    printAt(p.c, 20, 30, QStringLiteral("Fortsetzung Belastung Felder :"));
    p.DiagramTopY = p.PrintLineY = 40;
    setFont(p.c, 8);
}

void loadTable(BeamPrintout& p, bool cantilever)
{
    const Model& m = p.m;
    const auto& table = cantilever ? m.CantileverLoadTable : m.LoadTable;
    const int count = cantilever ? m.CantileverLoadCount : m.LoadCount;
    RuledTable t(p, beams::loadTableLayout(cantilever));
    t.header(p.DiagramTopY, beams::loadTableHeads(cantilever));
    for (int i = 1; i <= count; ++i)
        t.row(beams::loadTableRow(table, i, cantilever, beams::loadTablePlace(table, i, cantilever),
                                  loadRemark(m, cantilever ? 3 : 2, i)),
              i == count);
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

} // namespace

void PrintBeamLoads(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const bool strips = m.StripLoadG != 0 || m.StripLoadQ != 0;
    p.beginBlock(strips ? 190 : 205);
    heading(c, p.DiagramTopY,
            m.NoPsi0 ? QStringLiteral("Belastung: (EWA = Einwirkungsart) -> Psi0 - Werte nicht berücksichtigt !")
                     : QStringLiteral("Belastung: (EWA = Einwirkungsart)"));
    setFont(c, 8);
    p.DiagramTopY += 6;

    const char* legend[3][5] = {
        {"Einwirkungsart 1=Wohn-/Aufenthaltsräume", "Einwirkungsart 2=Büros", "Einwirkungsart 3=Versammlungsräume",
         "Einwirkungsart 4=Verkaufsräume", "Einwirkungsart 5=Lagerräume"},
        {"Einwirkungsart 6=Schneelasten H <= 1000m NN", "Einwirkungsart 7=Schneelasten H > 1000m NN",
         "Einwirkungsart 8=Windlasten", "Einwirkungsart 9=Temperatur (nicht Brand)",
         "Einwirkungsart 10=Kategorie F (F <=30 kN)"},
        {"Einwirkungsart 11=Kategorie G (F<=160 kN)", "Einwirkungsart 12=Kategorie H (Dächer)",
         "Einwirkungsart 13=sonstige Einwirkungen", nullptr, nullptr}};
    const double columns[3] = {20, 76, 140};
    for (int row = 0; row < 5; ++row) {
        if (row > 0)
            p.DiagramTopY += 3.5;
        for (int col = 0; col < 3; ++col)
            if (legend[col][row])
                printAt(c, columns[col], p.DiagramTopY, QString::fromUtf8(legend[col][row]));
    }
    p.DiagramTopY += 5;

    setFont(c, 10);
    auto line = [&](double before, const QString& text) {
        p.DiagramTopY += before;
        printAt(c, 20, p.DiagramTopY, text);
    };
    const QString qType = F(m.BeamLoadQActionType, "0");
    const QString gRemark = loadRemark(m, 1, 1);
    line(0, QStringLiteral("g über Gesamtlänge = ") + F(m.BeamLoadG, "0.000") +
                (gRemark.isEmpty() ? QStringLiteral(" kN/m") : QStringLiteral(" kN/m, (") + gRemark + QStringLiteral(")")));
    line(6, withRemark(QStringLiteral("q über Gesamtlänge = ") + F(m.BeamLoadQ, "0.000") +
                           QStringLiteral(" kN/m aus Einwirkungsart ") + qType,
                       loadRemark(m, 1, 2)));
    if (strips)
        line(6, QStringLiteral("Streichlasten werden für die Ermittlung der Auflagerlasten nicht angesetzt!"));
    if (m.StripLoadG != 0) {
        const QString r = loadRemark(m, 1, 3);
        line(5, QStringLiteral("Streichlast g über Gesamtlänge = ") + F(m.StripLoadG, "0.000") +
                    (r.isEmpty() ? QStringLiteral(" kN/m") : QStringLiteral(" kN/m, (") + r + QStringLiteral(")")));
    }
    if (m.StripLoadQ != 0)
        line(5, withRemark(QStringLiteral("Streichlast q über Gesamtlänge = ") + F(m.StripLoadQ, "0.000") +
                               QStringLiteral(" kN/m aus Einwirkungsart ") + qType,
                           loadRemark(m, 1, 4)));
    if (m.SelfWeightOn)
        line(6, QStringLiteral("Eigengewicht der Konstruktion wird mit 25,0 kN/m³ berücksichtigt"));
    if (!m.SnowWindPerSpan)
        line(6, QStringLiteral("Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!"));
    if (m.SnowExceptional23)
        line(6, QStringLiteral("Schneelasten werden als außergewöhnliche Einwirkungen erfasst (LFK mit gamma,F = 1,00)"));
    if (m.SnowExceptionalOnly)
        line(6, QStringLiteral("Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt! (nach DIN "
                               "1055-100 mit Psi-Werten)!"));
    p.DiagramTopY += 7;
    p.PrintLineY = p.DiagramTopY;

    if (m.LoadCount > 0 || m.CantileverLoadCount > 0) {
        keepAboveFooter(p);
        setFont(c, 8, true);
        printAt(c, 20, p.DiagramTopY, QStringLiteral("Lastarten : "));
        c.setFontUnderline(false);
        const std::pair<double, const char*> kinds[] = {{50, "1 = Einzellast"},
                                                        {80, "2 = Gleichlast"},
                                                        {110, "3 = Einzelmoment"},
                                                        {140, "4 = Trapezlast"},
                                                        {170, "5 = Teiltrapezlast"}};
        for (const auto& [x, text] : kinds)
            printAt(c, x, p.DiagramTopY, QString::fromUtf8(text));
        p.DiagramTopY += 7;
        p.PrintLineY = p.DiagramTopY;
    }
    if (m.LoadCount > 0) {
        keepAboveFooter(p);
        loadTable(p, false);
    }
    if (m.CantileverLoadCount >= 1) {
        p.beginBlock(240);
        heading(c, p.DiagramTopY, QStringLiteral("Belastung: (Kragarmlasten) "));
        p.DiagramTopY += 10;
        p.PrintLineY = p.DiagramTopY;
        loadTable(p, true);
    }
}

} // namespace rcbeam
