// Chapters 4.4 to 7 of the printout: offset moments, sheathing bending,
// wall loads, the design checks, the summary and the boundary conditions.

#include "programs/timberdiaphragm/print/report.h"

#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

namespace timberdiaphragm {

void PrintReportPart2(DiaphragmReport& r)
{
    ++r.PrintStepCount;
    r.PrintPageHeader();
    step([&] { PrintOffsetMomentsAndWallLoads(r); });
    step([&] { PrintChecks(r); });
    step([&] { PrintSummary(r); });
}

void PrintOffsetMomentsAndWallLoads(DiaphragmReport& r)
{
    const Model& m = r.m;
    const DistributionResults& d = r.st.Distribution;
    const CheckValues& v = r.st.Checks;
    const bool x = m.LoadItemCountX > 0, y = m.LoadItemCountY >= 1;
    r.check(6, 240);

    r.sectionHeading(QStringLiteral("4.4 Versatzmomente aus Exzentrizität Wandschwerpunkt/Lastschwerpunkt"));
    r.line(5, QStringLiteral("Diese Momente sind durch die jeweils quer zur Belastung stehenden Wände aufzunehmen!"));
    r.line(5, x ? QStringLiteral("Wind in x-Richtung: M,k = ") + F(d.OffsetMomentX, "0.00") + QStringLiteral(" kNm (e = ")
                      + F(d.OffsetEccentricityX, "0.000") + QStringLiteral(" m)")
                : QStringLiteral("Wind in x-Richtung: nicht vorhanden"));
    r.line(5, y ? QStringLiteral("Wind in y-Richtung: M,k = ") + F(d.OffsetMomentY, "0.00") + QStringLiteral(" kNm (e = ")
                      + F(d.OffsetEccentricityY, "0.000") + QStringLiteral(" m)")
                : QStringLiteral("Wind in y-Richtung: nicht vorhanden"));
    r.check(6, 240);

    r.sectionHeading(QStringLiteral("4.5 Biegemomente in oberer Beplankung aus Flächenlasten"));
    if (m.AreaLoadQ != 0 || m.AreaLoadG.num() != 0) {
        r.line(5, QStringLiteral("|max.My,d| = ") + F(v.SheathingMomentMd, "0.000") + QStringLiteral(" kNm"));
        r.line(4, QStringLiteral("|max.Sigma,M,d| = ") + F(v.SheathingBendingStress, "0.000") + QStringLiteral(" N/mm²"));
    } else {
        r.line(5, QStringLiteral("Keine Flächenlasten vorhanden"));
    }
    r.check(6, 240);

    auto table = [&](int extentColumn, auto load) {
        DiaphragmReport::Table t;
        t.bounds = {20, 40, 70};
        t.titles = {QStringLiteral("Wand"), QStringLiteral("Fh,k [kN]")};
        for (int i = 1; i <= m.WallCount; ++i)
            if (m.wall(i, extentColumn) > 0)
                t.rows.push_back({F(i, "0"), F(load(i), "0.00")});
        t.continuation = QStringLiteral("Fortsetzung Wandlasten:");
        t.continuationSize = 10;
        t.rowSize = 10;
        r.c.setFontSize(10);
        r.ruledTable(t);
    };
    r.sectionHeading(QStringLiteral("4.6 horizontale Wandlasten (charakteristische Werte, ohne Versatzmomente nach "
                                    "Pkt. 4.4)"));
    r.PrintY += 6;
    if (x) {
        r.line(0, QStringLiteral("Wind in x-Richtung:"));
        r.PrintY += 5;
        table(8, [&](int i) { return d.WallLoadsX.inRange(i) ? d.WallLoadsX(i) : 0.0; });
    } else {
        r.line(0, QStringLiteral("Wind in x-Richtung: nicht vorhanden"));
        r.PrintY += 6;
        r.PageBreakY = r.PrintY;
    }
    r.CheckPageBreak(245);
    if (!y) {
        r.line(0, QStringLiteral("Wind in y-Richtung: nicht vorhanden"));
        r.PrintY += 6;
        r.PageBreakY = r.PrintY;
    } else {
        r.line(0, QStringLiteral("Wind in y-Richtung:"));
        r.PrintY += 5;
        table(9, [&](int i) { return d.WallLoadsY.inRange(i) ? double(d.WallLoadsY(i)) : 0.0; });
    }
    r.CheckPageBreak(245);
}

namespace {

QString verdict(double u, const char* pass, const char* fail)
{
    return QString::fromUtf8(u > 1 ? fail : pass);
}

} // namespace

void PrintChecks(DiaphragmReport& r)
{
    const Model& m = r.m;
    const CheckValues& v = r.st.Checks;
    const PanelRuleState& rules = r.st.Rules;
    const bool x = m.LoadItemCountX > 0, y = m.LoadItemCountY >= 1;

    r.c.setFontSize(10);
    r.chapterHeading(QStringLiteral("5. Nachweise"));
    r.PrintY += 6;

    r.sectionHeading(QStringLiteral("5.1 Nachweis der Scheibenbeanspruchung"));
    r.PrintY += 5;
    // The figures stand rounded, the verdicts go by the unrounded ratios.
    auto shear = [&](bool loaded, const QString& dir, const DirectionUtilizations& u, const DirectionActions& a,
                     const char* failFirst) {
        const QString label = QStringLiteral("Wind in ") + dir + QStringLiteral("-Richtung:");
        if (!loaded) {
            r.line(0, label + QStringLiteral(" nicht vorhanden"));
            return;
        }
        const ShearRatios eta = unroundedShearRatios(v, u, a);
        r.line(0, label);
        r.line(0, QStringLiteral("Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = ")
                      + common::utilisationText(u.Shear0) + verdict(eta.Shear0, " <= 1,00 ", failFirst), 55);
        if (a.ShearFlow90 > 0) {
            r.line(4, QStringLiteral("Ausnutzung Druckbeanspr. senkrecht zu Rändern: eta = sv,90,d / fv,90,d = ")
                          + common::utilisationText(u.Shear90) + verdict(eta.Shear90, " <= 1,00 ", " > 1,00!!! "), 55);
            r.line(4, QStringLiteral("Ausnutzung kombiniert: eta = ((sv,0,d / fv,0,d)² + (sv,90,d / fv,90,d)²)^1/2 = ")
                          + common::utilisationText(u.ShearCombined) + verdict(eta.ShearCombined, " <= 1,00 ", " > 1,00!!! "), 55);
        } else {
            r.line(4, QStringLiteral("Ausnutzung Druckbeanspr. senkrecht zu Rändern: Nachweis nicht erforderlich"), 55);
            r.line(4, QStringLiteral("Ausnutzung Scheibenschub kombiniert: Nachweis nicht erforderlich"), 55);
        }
    };
    shear(x, QStringLiteral("x"), v.x, v.actions.x, " > 1,00 !!!");
    r.check(5, 245);
    shear(y, QStringLiteral("y"), v.y, v.actions.y, " > 1,00!!! ");
    r.check(6, 230);

    auto chord = [&](bool loaded, const QString& dir, const DirectionUtilizations& u) {
        const QString label = QStringLiteral("Wind in ") + dir + QStringLiteral("-Richtung:");
        if (!loaded) {
            r.line(0, label + QStringLiteral(" nicht vorhanden"));
            return;
        }
        r.line(0, label);
        r.line(0, QStringLiteral("Ausnutzung Druck und Biegung = ") + common::utilisationText(u.ChordCompression, 3)
                      + verdict(u.ChordCompression, " <= 1,00", " > 1,00!!!"), 55);
        r.line(4, QStringLiteral("Ausnutzung Zug und Biegung = ") + common::utilisationText(u.ChordTension, 3)
                      + verdict(u.ChordTension, " <= 1,00", " > 1,00!!!"), 55);
    };
    r.sectionHeading(QStringLiteral("5.2 Nachweis der Randgurte (Anteil Biegung nur, wenn Moment vorhanden)"));
    r.PrintY += 6;
    chord(x, QStringLiteral("x"), v.x);
    r.PrintY += 5;
    chord(y, QStringLiteral("y"), v.y);
    r.check(6, 240);

    auto edgeRib = [&](bool loaded, const QString& dir, const DirectionUtilizations& u) {
        return loaded ? QStringLiteral("Wind in ") + dir + QStringLiteral("-Richtung: Ausnutzung Druck und Biegung = ")
                            + common::utilisationText(u.EdgeRib, 3) + verdict(u.EdgeRib, " <= 1,00", " > 1,00!!!")
                      : QStringLiteral("Wind in ") + dir + QStringLiteral("-Richtung: nicht vorhanden");
    };
    r.sectionHeading(QStringLiteral("5.3 Nachweis der Randrippen (Anteil Biegung nur, wenn Moment vorhanden)"));
    r.line(6, edgeRib(x, QStringLiteral("x"), v.x));
    r.line(5, edgeRib(y, QStringLiteral("y"), v.y));
    r.check(6, 245);

    r.sectionHeading(QStringLiteral("5.4 Nachweis der Beplankung auf Biegung"));
    r.line(6, (m.AreaLoadQ != 0 || m.AreaLoadG.num() != 0)
                  ? QStringLiteral("Ausnutzung Biegung = ") + common::utilisationText(v.UtilizationSheathingBending, 3)
                        + verdict(v.UtilizationSheathingBending, " <= 1,00", " > 1,00!!!")
                  : QStringLiteral("Keine Biegung in der Beplankung vorhanden!"));
    r.check(6, 245);

    r.sectionHeading(QStringLiteral("5.5 Nachweis der Halterung der Randgurte / Randrippen gegen Kippen/Knicken"));
    QStringList restraint;
    if (m.SingleSheathing) {
        if (rules.RibSlendernessFlag == 0)
            restraint = {QStringLiteral("Verhältnis h/b der Querschnitte <= 4: Bedingung erfüllt"),
                         QStringLiteral("Bedingung eingehalten, d.h. Gurte / Randrippen in Scheibenebene ausreichend "
                                        "gegen Kippen / Knicken gesichert!")};
        else
            restraint = {QStringLiteral("Verhältnis h/b der Querschnitte <= 4: Bedingung nicht erfüllt !!!"),
                         QStringLiteral("Bedingung nicht eingehalten, d.h. Gurte / Randrippen in Scheibenebene nicht "
                                        "ausreichend gegen Kippen / Knicken gesichert!!!")};
    } else if (rules.PanelSlendernessFlag == 0) {
        restraint = {QStringLiteral("Abstand Rippen ar <= 50-fache Beplankungsdicke: Bedingung erfüllt"),
                     QStringLiteral("Bedingung eingehalten, d.h. Gurte / Randrippen in Scheibenebene ausreichend "
                                    "gegen Kippen / Knicken gesichert!")};
    } else {
        restraint = {QStringLiteral("Abstand Rippen ar <= 50-fache Beplankungsdicke: Bedingung nicht erfüllt !!!"),
                     QStringLiteral("Bedingung nicht erfüllt, d.h. Gurte / Randrippen in Scheibenebene nicht "
                                    "ausreichend gegen "),
                     QStringLiteral("Kippen / Knicken gesichert!!! Querschnitte sind ggf. zusätzlich auf "
                                    "Knicken/Kippen nachzuweisen!")};
    }
    for (int i = 0; i < restraint.size(); ++i)
        r.line(i == 0 ? 6 : 4, restraint[i]);
    r.check(6, 245);

    r.sectionHeading(QStringLiteral("5.6 Nachweis der Scheibendurchbiegung"));
    if (rules.DiaphragmProportionFlag != 0 || rules.NarrowPanels != 0) {
        r.line(6, QStringLiteral("Bedingungen für Entfall Nachweis Durchbiegung nicht eingehalten, d.h. Verformung"));
        r.line(4, QStringLiteral("muss ggf. zusätzlich nachgewiesen werden!"));
    } else {
        r.line(6, QStringLiteral("Bedingungen für Entfall Nachweis Durchbiegung eingehalten, d.h. keine weiteren "
                                 "Nachweise notwendig!"));
    }
    r.check(6, 250);
}

void PrintSummary(DiaphragmReport& r)
{
    r.c.setFontSize(12);
    r.chapterHeading(QStringLiteral("6. Zusammenfassung"));
    r.PrintY += 6;
    r.subsectionHeading(r.st.AllChecksPassed ? QStringLiteral("--> Alle Nachweise werden erfüllt!")
                                             : QStringLiteral("--> Achtung, es werden nicht alle Nachweise erfüllt!"));
    r.PrintY += 12;
    r.PageBreakY = r.PrintY;
}

void PrintBoundaryConditions(DiaphragmReport& r)
{
    r.CheckPageBreak(90);
    r.chapterHeading(QStringLiteral("7. Randbedingungen"));
    r.c.setFontSize(8);
    static const char* const lines[][2] = {
        {"6", "Freie Ränder der Beplankung sind nur rechtwinklig zu den Innenrippen zulässig. Außerdem sind die"},
        {"4", "Platten der Beplankung auch auf den Rippen, auf denen die Platten nicht gestoßen sind, mit Verbindungsmitteln"},
        {"4", "im Abstand av zu befestigen. Die Platten sind weiterhin mit mindestens einem Rippenabstand ar versetzt anzuordnen."},
        {"4", "Die weiteren Bedingungen werden vom Programm geprüft. Sind diese Bedingungen nicht eingehalten, wird ein"},
        {"4", "entsprechender Hinweis gegeben."},
        {"6", "Einzelne Öffnungen in der Beplankung dürfen bei der Berechnung der Beanspruchungen vernachlässigt werden,"},
        {"4", "wenn sie kleiner als 200 x 200 mm sind. Ein kreisrundes Loch darf im Durchmesser nicht größer sein als 280 mm."},
        {"4", "Die Summe der Länge bzw. Höhe von mehreren Öffnungen muss kleiner sein, als 10% der Tafellänge bzw. -höhe."},
        {"4", "Sind größere Öffnungen vorhanden, so muss deren Auswirkung nachgewiesen werden."},
        {"6", "Wenn Tafeln aus mehreren einzelnen Elementen zusammengesetzt werden, dann müssen die Elemente so verbunden werden,"},
        {"4", "dass der Schubfluss sv,0,d der angrenzenden Plattenränder von Element zu Element übertragen werden kann. "},
        {"6", "Das Programm prüft, ob die Randrippen / Gurte gemäß DIN 1052 (2008) in der Tafelebene gegen Kippen und Knicken"},
        {"4", "gesichert sind und gibt einen entsprechenden Hinweis, falls dies nicht der Fall ist."},
        {"6", "Die Längskraft in den Randrippen (Verteiler) aus der Querkraft der Scheibe wird nur in Ansatz gebracht,"},
        {"4", "wenn die Randrippen am Plattenrand liegen oder die Rippen parallel zur Belastungsrichtung liegen."},
        {"6", "Die Randrippen / Verteiler werden für die Kombination aus Längsdruckkraft und Biegung nachgewiesen"},
        {"4", "(Biegung nur, wenn vom Nutzer ein entsprechendes Moment eingegeben wurde). Streng genommen kann die"},
        {"4", "Längskraft auch eine Zugkraft sein, dann ist die Ausnutzung in der Kombi- nation mit Biegung kleiner"},
        {"4", "als bei Druck und Biegung, der Nachweis liegt jedoch auf der sicheren Seite."},
        {"6", "Die Gurte werden jeweils für Längsdruckkraft und Biegung sowie für Längszugkraft und Biegung nachgewiesen"},
        {"4", "(Biegung nur, wenn vom Nutzer ein Biegemoment eingegeben wurde)."},
        {"6", "Die obere Beplankung wird bei Eingabe von entsprechenden Flächenlasten zusätzlich auf Biegung nachgewiesen. Dabei wird"},
        {"4", "in Abhängigkeit von der Plattenbreite / Plattenhöhe und dem Abstand der Rippen ein entsprechendes statisches System angesetzt."},
        {"6", "Wenn zusätzliche Einzellasten vorhanden sind, dann ermittelt das Programm für den Nachweis des Scheibenschubes automatisch"},
        {"4", " die effektive Scheibenhöhe h,eff. Dies erfolgt auch dann, wenn der Nutzer bei den Bemessungsoptionen die Option für den "},
        {"4", "Nachweis aus Kombination von sv,0,d und sv,90,d ausgewählt hat. Der Nachweis liegt dann auf der sicheren Seite."},
        {"6", "Das Programm ermittelt automatisch die Versatzmomente aus dem exzentrischen Lastangriff mit der Exzentrizität, welche sich aus der"},
        {"4", "Differenz des Massenschwerpunkts der Wände und dem Lastschwerpunkt ergibt. Die Versatzmomente werden ausgegeben. Es wird dabei"},
        {"4", " davon ausgegangen, dass diese Momente durch die jeweils senkrecht zur Belastungsrichtung stehenden Wände aufgenommen werden"},
        {"4", "können. "},
        {"6", "Das Programm ermittelt die effekive Scheibenhöhe h,eff automatisch in Abhängigkeit von der Verlegerichtung der Platten und Rippen."},
        {"6", "Die Erhöhung der Tragfähigkeit der Verbindungsmittel Rd um 20% für allseitig schubsteife Verbindung nach DIN 1052(2008) 10.6 (4)"},
        {"4", "wird bei freien Plattenrändern nicht vorgenommen, auch wenn diese Erhöhung vom Nutzer definiert wurde."},
        {"6", "Das Programm überführt die Deckenscheibe jeweils in x - und y-Richtung in ein Stabwerkssystem wobei die Wände als elastische"},
        {"4", "Auflager mit den Federn angesetzt werden, welche sich aus der jeweiligen Wandlänge ergibt. Die Deckenscheibe selbst wird dabei"},
        {"4", "als Stab mit quasi unendlicher Steifigkeit angesetzt. Das Verfahren liefert dann in etwa die gleichen Werte wie das Verfahren"},
        {"4", "nach STEINMETZ. Allerdings werden mit dem im Programm verwendeten Verfahren bei großen Auskragungen der Deckenscheibe"},
        {"4", "genauere Werte ermittelt."},
    };
    for (const auto& l : lines)
        r.line(l[0][0] == '6' ? 6 : 4, QString::fromUtf8(l[1]));
    r.PrintY += 7;
    r.PageBreakY = r.PrintY;
    r.c.setFontSize(10);
}

} // namespace timberdiaphragm
