// Chapters 1 and 2 of the printout: position, system, walls, ribs,
// sheathing, fasteners and loads.

#include "programs/timberdiaphragm/print/report.h"
#include "programs/timberdiaphragm/print/value_line.h"
#include "programs/timberdiaphragm/graphics/load_graphic.h"

#include "programs/timberdiaphragm/graphics/laying_pictures.h"

#include "platform/ui/canvas.h"

namespace timberdiaphragm {

namespace {

QString listEntry(const QStringList& list, int code)
{
    return code >= 1 && code <= list.size() ? list[code - 1] : QString();
}

bool on(const common::Cell& c)
{
    return !c.isEmpty() && c.num() != 0;
}

QString cellText(const common::Cell& c)
{
    return c.isEmpty() ? QString() : c.str();
}

} // namespace

void PrintReportPart1(DiaphragmReport& r)
{
    step([&] { PrintOpeningAndSystem(r); });
    step([&] { PrintWalls(r); });
    step([&] { PrintRibs(r); });
    step([&] { PrintSheathing(r); });
    step([&] { PrintFasteners(r); });
    step([&] { PrintLoads(r); });
    step([&] { PrintDesignParameters(r); });
    step([&] { PrintStrengths(r); });
    step([&] { PrintCapacities(r); });
    step([&] { PrintActions(r); });
}

void PrintOpeningAndSystem(DiaphragmReport& r)
{
    platform::PagedCanvas& c = r.c;
    const Model& m = r.m;
    ++r.PrintStepCount;
    r.PrintPageHeader();
    r.PrintStepCount += 2;
    r.defaultStyle();
    c.setFontSize(12);
    const common::ProjectData& p = r.st.suite.project;
    r.at(20, 28, QStringLiteral("Position: ") + cellText(p.PositionNumber) + QStringLiteral("  ") + p.PositionText);
    c.setFontUnderline(true);
    r.at(20, 34, QStringLiteral("Bemessung von Deckenscheiben nach DIN 1052 (2008)"));
    c.setFontUnderline(false);
    r.PageBreakY = r.PrintY = 45;

    if (r.opt.PrintRemarksOption) {
        r.defaultStyle();
        ++r.PrintStepCount;
        int filled = 0;
        for (int i = 1; i <= 3; ++i)
            if (m.PreliminaryRemarkLines.inRange(i) && !m.PreliminaryRemarkLines(i).isEmpty())
                ++filled;
        if (filled > 0)
            for (int i = 1; i <= 3; ++i)
                if (m.PreliminaryRemarkLines.inRange(i))
                    r.at(20, r.PrintY + 5 * (i - 1), m.PreliminaryRemarkLines(i));
        r.PrintY += 5 * filled + 5;
    }
    r.PageBreakY = r.PrintY;

    c.setDrawWidth(1);
    r.chapterHeading(QStringLiteral("1. System"));
    r.PrintY += 6;
    if (r.opt.PrintSystemGraphicOption) {
        const double y = r.PrintY;
        step([&] { c.PaintPicture(planPicture(m), 15, y, 130, 102); });
        // Any direction outside 1 to 3 shows the sketch of direction 4.
        const int laying = m.LayingDirection >= 1 && m.LayingDirection <= 3 ? m.LayingDirection : 4;
        step([&] { c.PaintPicture(layingDirectionPicture(laying), 130, y + 53, 70, 49); });
        r.PrintY += 108;
        r.PageBreakY = r.PrintY;
    }

    r.sectionHeading(QStringLiteral("1.1 Abmessungen / Verlegerichtung"));
    r.line(5, QStringLiteral("Scheibenlänge in x-Richtung = ") + F(m.bx(), "0.000") + QStringLiteral(" m"));
    r.line(5, QStringLiteral("Scheibenhöhe in y-Richtung = ") + F(m.DiaphragmHeight, "0.000") + QStringLiteral(" m"));
    r.line(5, QStringLiteral("Abstand der Rippen ar = ") + F(m.RibSpacing / 1000, "0.000") + QStringLiteral(" m"));
    QString laying;
    switch (m.LayingDirection) {
    case 1:
        laying = QStringLiteral("Verlegung der Innenrippen in x-Richtung, Verlegung der Beplankung in x-Richtung");
        break;
    case 2:
        laying = QStringLiteral("Verlegung der Innenrippen in x-Richtung, Verlegung der Beplankung in y-Richtung");
        break;
    case 3:
        laying = QStringLiteral("Verlegung der Innenrippen in y-Richtung, Verlegung der Beplankung in y-Richtung");
        break;
    default:
        laying = QStringLiteral("Verlegung der Innenrippen in y-Richtung, Verlegung der Beplankung in x-Richtung");
    }
    r.line(5, laying);
    r.PrintY += 7;
}

void PrintWalls(DiaphragmReport& r)
{
    const Model& m = r.m;
    r.sectionHeading(QStringLiteral("1.2 Wände"));
    r.c.setFontSize(10);
    r.PrintY += 6;
    DiaphragmReport::Table t;
    for (int x = 20; x <= 200; x += 20)
        t.bounds.push_back(x);
    t.titles = {QStringLiteral("Wand"),   QStringLiteral("xa [m]"), QStringLiteral("ya [m]"),
                QStringLiteral("xe [m]"), QStringLiteral("ye [m]"), QStringLiteral("lx [m]"),
                QStringLiteral("ly [m]"), QStringLiteral("xs [m]"), QStringLiteral("ys [m]")};
    for (int i = 1; i <= m.WallCount; ++i) {
        QStringList row{F(i, "0")};
        for (int col : {1, 2, 3, 4, 8, 9, 10, 11})
            row << F(m.wall(i, col), "0.000");
        t.rows.push_back(row);
    }
    t.continuation = QStringLiteral("Fortsetzung Wanddaten:");
    t.continuationSize = 12;
    t.rowSize = 10;
    r.ruledTable(t);
    r.CheckPageBreak(220);
}

void PrintRibs(DiaphragmReport& r)
{
    const Model& m = r.m;
    auto section = [&](double b, double h, double area, double modulus) {
        r.line(5, QStringLiteral("b/h = ") + F(b / 10, "0.0") + QStringLiteral("/") + F(h / 10, "0.0")
                      + QStringLiteral(" cm"));
        r.line(4, QStringLiteral("A = ") + F(area, "0.000") + QStringLiteral(" cm²"));
        r.line(4, QStringLiteral("Wy = ") + F(modulus, "0.000") + QStringLiteral(" cm³"));
    };
    r.sectionHeading(QStringLiteral("1.3 Querschnittswerte/Material Rippen"));
    r.line(5, QStringLiteral("Holzfestigkeitsklasse = ") + listEntry(RibMaterialNames(), m.RibMaterial));
    r.line(4, QStringLiteral("Nutzungsklasse für Rippen: NKL ") + cellText(m.RibServiceClass));
    r.PrintY += 6;
    r.subsectionHeading(QStringLiteral("1.3.1 Randrippen/Gurte"));
    section(m.EdgeRibWidth, m.EdgeRibHeight, r.st.EdgeRib.EdgeRibArea, r.st.EdgeRib.EdgeRibSectionModulusY);
    r.PrintY += 6;
    r.subsectionHeading(QStringLiteral("1.3.2 Innenrippen"));
    section(m.InnerRibWidth, m.InnerRibHeight, r.st.InnerRib.InnerRibArea, r.st.InnerRib.InnerRibSectionModulusY);
    r.PrintY += 7;
    r.PageBreakY = r.PrintY;
}

void PrintSheathing(DiaphragmReport& r)
{
    const Model& m = r.m;
    const bool freeEdges = on(m.FreePanelEdges);
    r.CheckPageBreak(freeEdges ? 240 : 255);
    r.sectionHeading(QStringLiteral("1.4 Beplankung"));
    r.line(5, m.SingleSheathing ? QStringLiteral("Die Deckenscheibe ist nur einseitig beplankt!")
                                : QStringLiteral("Die Deckenscheibe ist zweiseitig beplankt!"));
    if (freeEdges) {
        r.line(5, QStringLiteral("Die Beplankung wird mit freien Ränder verlegt. Freie Ränder sind dabei nur quer zu "
                                 "den Innenrippen zulässig!"));
        r.line(4, QStringLiteral("Zusätzlich sind die Platten auch auf den Rippen, auf denen sie nicht gestoßen "
                                 "werden, mit Verbindungsmitteln"));
        r.line(4, QStringLiteral("im Abstand av zu befestigen. Weiterhin sind die Platten jeweils um mindestens einen "
                                 "Rippenabstand ar versetzt"));
        r.line(4, QStringLiteral("anzuordnen. Die weiteren Bedingungen für freie Ränder gemäß DIN 1052(2008), "
                                 "8.7.3(2) wurden"));
        r.line(4, QStringLiteral("vom Programm geprüft und sind eingehalten."));
    } else {
        r.line(5, QStringLiteral("Die Beplankung wird ohne freie Ränder verlegt."));
    }

    auto block = [&](int layer) {
        r.check(6, 245);
        r.c.setFontSize(10);
        const bool one = layer == 1;
        r.subsectionHeading(one ? QStringLiteral("1.4.1 Beplankung 1 (oben)") : QStringLiteral("1.4.2 Beplankung 2 (unten)"));
        const double material = one ? m.Sheathing1Material.num() : m.Sheathing2Material;
        // A material code or board row outside its list leaves the line
        // empty; a fraction below 13 names the entry of its whole number
        // (half to even).
        QString materialLine;
        if (material < 13) {
            const int entry = one ? listEntryOf(m.Sheathing1Material) : m.Sheathing2Material;
            if (entry >= 1 && entry <= SheathingMaterialNames().size())
                materialLine = QStringLiteral("Material = ") + listEntry(SheathingMaterialNames(), entry);
        } else {
            const int row = one ? boardIndexOf(m.Sheathing1BoardIndex) : m.Sheathing2BoardIndex;
            if (r.st.Boards.contains(row))
                materialLine = QStringLiteral("Material = ") + r.st.Boards.at(row).name();
        }
        r.line(one ? 5 : 4, materialLine);
        r.line(4, (one ? QStringLiteral("Nutzungsklasse für Beplankung 1: NKL ")
                       : QStringLiteral("Nutzungsklasse für Beplankung 2: NKL "))
                      + (one ? cellText(m.Sheathing1ServiceClass) : QString::number(m.Sheathing2ServiceClass)));
        const double t = one ? m.Sheathing1Thickness.num() : double(m.Sheathing2Thickness);
        r.line(4, QStringLiteral("Plattendicke t = ") + F(t, "0.0") + QStringLiteral(" mm"));
        r.line(4, QStringLiteral("Plattenbreite bp = ")
                      + F((one ? m.Sheathing1PanelWidth : m.Sheathing2PanelWidth) / 1000, "0.000")
                      + QStringLiteral(" m"));
        r.line(4, QStringLiteral("Plattenlänge lp = ")
                      + F((one ? m.Sheathing1PanelLength : m.Sheathing2PanelLength) / 1000, "0.000")
                      + QStringLiteral(" m"));
    };
    block(1);
    if (!m.SingleSheathing)
        block(2);
    r.PrintY += 7;
    r.PageBreakY = r.PrintY;
}

void PrintFasteners(DiaphragmReport& r)
{
    const Model& m = r.m;
    r.CheckPageBreak(195);
    r.c.setFontSize(10);
    r.sectionHeading(QStringLiteral("1.5 Verbindungsmittel VM"));

    auto block = [&](int layer) {
        const bool one = layer == 1;
        const int type = one ? m.FastenerType1 : m.FastenerType2;
        const int size = one ? m.NailSize1 : m.NailSize2;
        QString vm;
        if (type == 1) {
            const auto& sizes = StandardNailSizes();
            if (size >= 1 && std::size_t(size) <= sizes.size())
                vm = QStringLiteral("VM = ") + listEntry(FastenerTypeNames(), 1) + QStringLiteral(" ")
                    + sizes[std::size_t(size) - 1].name;
        } else if (type >= 2 && type <= 10) {
            vm = QStringLiteral("VM = ") + listEntry(FastenerTypeNames(), type);
        }
        r.line(5, vm);
        r.line(4, QStringLiteral("Abstand av = ") + F(one ? m.FastenerSpacing1 : m.FastenerSpacing2, "0")
                      + QStringLiteral(" mm"));
        if (type != 1) {
            r.line(4, QStringLiteral("Nenndurchmesser d = ") + F(one ? m.FastenerDiameter1 : m.FastenerDiameter2, "0.00")
                          + QStringLiteral(" mm"));
            r.line(4, QStringLiteral("Nennlänge ln = ")
                          + (one ? F(m.FastenerLength1, "0.00") : F(m.FastenerLength2, "0.0")) + QStringLiteral(" mm"));
        }
        if (type == 2 || type == 4 || type == 5)
            r.line(4, QStringLiteral("Gewindelänge lg = ") + F(one ? m.ThreadLength1 : m.ThreadLength2, "0.0")
                          + QStringLiteral(" mm"));
        if (type != 3 && type != 6 && type != 8)
            r.line(4, QStringLiteral("Kopfdurchmesser dk = ") + F(one ? m.HeadDiameter1 : m.HeadDiameter2, "0.0")
                          + QStringLiteral(" mm"));
        r.line(4, QStringLiteral("Zugfestigkeit fuk = ")
                      + F(one ? m.FastenerTensileStrength1 : m.FastenerTensileStrength2, "0.0")
                      + QStringLiteral(" N/mm²"));
        if (one ? m.StaggeredRows1 : m.StaggeredRows2)
            r.line(4, QStringLiteral("VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)"));
        if (type < 6 && type != 3)
            r.line(4, (one ? m.Predrilled1 : m.Predrilled2) ? QStringLiteral("VM wird vorgebohrt")
                                                            : QStringLiteral("VM wird nicht vorgebohrt"));
        r.line(4, (one ? m.Countersunk1 : m.Countersunk2)
                      ? QStringLiteral("VM wird versenkt eingeschlagen / eingeschraubt")
                      : QStringLiteral("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt"));
    };
    r.PrintY += 6;
    r.subsectionHeading(QStringLiteral("1.5.1 für Beplankung 1"));
    block(1);
    if (!m.SingleSheathing) {
        r.check(6, 200);
        r.c.setFontSize(10);
        r.subsectionHeading(QStringLiteral("1.5.2 für Beplankung 2"));
        block(2);
    }
}

void PrintLoads(DiaphragmReport& r)
{
    platform::PagedCanvas& c = r.c;
    const Model& m = r.m;
    r.check(7, m.AutomaticWindLoads ? 200 : 225);
    r.chapterHeading(QStringLiteral("2. Belastung"));
    r.PrintY += 6;

    if (m.AutomaticWindLoads) {
        // The stored codes are matched as they stand: a value that is no
        // code (1.5 from a file) takes the last text, not its whole part's.
        // A text that is no number fails the first test of the zone's texts
        // and of the terrain rule, and so gets their first branches.
        double zone = 0.0;
        const bool zoneIsNumber = m.WindZone.toNumber(zone);
        static const char* const zones[] = {
            "- Windzone = 1 (Binnenland)",
            "- Windzone = 2 (Binnenland)",
            "- Windzone = 2 (Küste und Inseln der Ostsee)",
            "- Windzone = 3 (Binnenland)",
            "- Windzone = 3 (Küste und Inseln der Ostsee)",
            "- Windzone = 4 (Binnenland)",
            "- Windzone = 4 (Küste der Nord- und Ostsee und Inseln der Ostsee)",
            "- Windzone = 4 (Inseln der Nordsee)",
        };
        const double z = m.ReferenceHeight;
        QString terrain = QStringLiteral("- Gelände-Kategorie = nicht erforderlich, da vereinfachtes Verfahren!");
        if (!zoneIsNumber || (zone == 8 && z > 10) || z > 25) {
            // The text names the category whose profile formed q (the
            // program holds no snow zone); a text that is no number fails
            // the first test and gets its text, as the profile takes it.
            double category = 0.0;
            if (!m.TerrainCategory.toNumber(category))
                category = 1;
            if (category == 1)
                terrain = QStringLiteral("- Gelände-Kategorie = Mischprofil Geländekategorie II und III (Binnenland)");
            else if (category == 2)
                terrain = QStringLiteral("- Gelände-Kategorie = Mischprofil Geländekategorie I und II (küstennahe "
                                         "Gebiete und Inseln der Ostsee)");
            else if (category == 3)
                terrain = QStringLiteral("- Gelände-Kategorie = Geländekategorie I (Inseln der Nordsee)");
            else
                terrain.clear();
        }
        r.line(0, QStringLiteral("Automatische Lastermittlung für Windlasten:"));
        c.setFontSize(8);
        r.line(5, QStringLiteral("- Standort = ") + m.SiteName);
        int row = zoneIsNumber ? 8 : 1;
        for (int k = 1; k <= 7 && zoneIsNumber; ++k)
            if (zone == k)
                row = k;
        r.line(4, QString::fromUtf8(zones[row - 1]));
        r.line(4, QStringLiteral("- Bezugshöhe z über Gelände = ") + F(z, "0.000") + QStringLiteral(" m"));
        r.line(4, QStringLiteral("- Geschwindigkeitsdruck qref = ") + F(m.ZoneVelocityPressure, "0.00")
                      + QStringLiteral(" kN/m²"));
        r.line(4, terrain);
        r.line(4, valueLine(QStringLiteral("- Winddruck q = "), m.WindVelocityPressure, "0.00", QStringLiteral(" kN/m²")));
        r.line(4, QStringLiteral("- |cpE,10(D),0°| = ") + F(m.Wind.CpeZoneD0, "0.00") + QStringLiteral(" [-]"));
        r.line(4, QStringLiteral("- |cpE,10(E),0°| = ") + F(m.Wind.CpeZoneE0, "0.00") + QStringLiteral(" [-]"));
        r.line(4, QStringLiteral("- |cpE,10(D),90°| = ") + F(m.Wind.CpeZoneD90, "0.00") + QStringLiteral(" [-]"));
        r.line(4, QStringLiteral("- |cpE,10(E),90°| = ") + F(m.Wind.CpeZoneE90, "0.00") + QStringLiteral(" [-]"));
        r.line(4, QStringLiteral("- Gebäudehöhe h = ") + F(m.BuildingHeight, "0.00") + QStringLiteral(" m"));
        r.line(4, valueLine(QStringLiteral("- Einflusshöhe für Wind in x-Richtung = "), m.WindInfluenceHeightX, "0.000",
                            QStringLiteral(" m")));
        r.line(4, valueLine(QStringLiteral("- Einflusshöhe für Wind in y-Richtung = "), m.WindInfluenceHeightY, "0.000",
                            QStringLiteral(" m")));
        r.line(4, valueLine(QStringLiteral("- zusätzliche Last wx in x-Richtung = "), m.AdditionalWindLoadX, "0.000",
                            QStringLiteral(" kN/m")));
        r.line(4, QStringLiteral("- zusätzliche Last wy in y-Richtung = ") + F(m.AdditionalWindLoadY, "0.000")
                      + QStringLiteral(" kN/m"));
        r.PrintY += 6;
    }

    r.PageBreakY = r.PrintY;
    c.setFontSize(10);
    r.CheckPageBreak(230);
    r.line(0, QStringLiteral("Winddruck wx,d,k in x-Richtung = ") + F(m.WindPressureX.num(), "0.000") + QStringLiteral(" kN/m"));
    r.line(5, QStringLiteral("Windsog wx,s,k in x-Richtung = ") + F(m.WindSuctionX.num(), "0.000") + QStringLiteral(" kN/m"));
    r.line(5, QStringLiteral("Winddruck wy,d,k in y-Richtung = ") + F(m.WindPressureY.num(), "0.000") + QStringLiteral(" kN/m"));
    r.line(5, QStringLiteral("Windsog wy,s,k in y-Richtung = ") + F(m.WindSuctionY, "0.000") + QStringLiteral(" kN/m"));
    if (m.ChordMomentMyd.num() != 0)
        r.line(5, QStringLiteral("|max.My,d| = ") + F(m.ChordMomentMyd.num(), "0.000")
                      + QStringLiteral(" kNm (zusätzliches Moment in Gurten)"));
    if (m.EdgeRibMomentMyd != 0)
        r.line(5, QStringLiteral("|max.My,d| = ") + F(m.EdgeRibMomentMyd, "0.000")
                      + QStringLiteral(" kNm (zusätzliches Moment in Randrippen/Verteilern)"));
    if (m.AreaLoadG.num() != 0 || m.AreaLoadQ != 0) {
        r.line(5, QStringLiteral("g = ") + F(m.AreaLoadG.num(), "0.000")
                      + QStringLiteral(" kN/m² (ständige Flächenlast auf Decke für Nachweis Biegung der Beplankung)"));
        r.line(5, QStringLiteral("q = ") + F(m.AreaLoadQ, "0.000")
                      + QStringLiteral(" kN/m² (veränderliche Flächenlast auf Decke für Nachweis Biegung der Beplankung)"));
    }
    r.PrintY += 6;
    r.PageBreakY = r.PrintY;

    if (m.LoadCount > 0) {
        r.CheckPageBreak(240);
        c.setFontSize(10);
        r.subsectionHeading(QStringLiteral("Zusätzliche Einzellasten:"));
        r.PrintY += 5;
        DiaphragmReport::Table t;
        t.bounds = {20, 40, 70, 110, 140, 190};
        t.titles = {QStringLiteral("Last Nr."), QStringLiteral("Richtung"), QStringLiteral("Zuordnung"),
                    QStringLiteral("Fk [kN]"), QStringLiteral("Abstand zum Nullpunkt [m]")};
        auto load = [&](int i, int v) { return m.LoadTable.inRange(i, v) ? m.LoadTable(i, v) : 0.0f; };
        for (int i = 1; i <= m.LoadCount; ++i)
            t.rows.push_back({F(i, "0"), load(i, 1) == 1 ? QStringLiteral("x-Richtung") : QStringLiteral("y-Richtung"),
                              load(i, 2) == 1 ? QStringLiteral("Winddruck") : QStringLiteral("Windsog"),
                              F(load(i, 3), "0.000"), F(load(i, 4), "0.000")});
        t.continuation = QStringLiteral("Fortsetzung Einzellasten:");
        t.continuationSize = 10;
        t.rowSize = 8;
        r.ruledTable(t);
    }

    if (r.opt.PrintLoadGraphicsOption) {
        const bool x = m.LoadItemCountX > 0, y = m.LoadItemCountY > 0;
        auto graphic = [&](int direction, double left) {
            r.CheckPageBreak(195);
            c.setFontSize(10);
            c.setFontUnderline(false);
            c.setFontBold(false);
            const double top = r.PrintY;
            step([&] { c.PaintPicture(loadGraphicPicture(m, direction), left, top, 90, 61); });
        };
        if (x)
            graphic(1, 20);
        if (y)
            graphic(2, x ? 110 : 20);
        if (x || y)
            r.PrintY += 65;
    }
}

} // namespace timberdiaphragm
