// Chapters 3 and 4 of the printout: design parameters, strengths,
// capacities and the actions.

#include "programs/timberdiaphragm/print/report.h"

#include "platform/ui/canvas.h"

namespace timberdiaphragm {

namespace {

bool on(const common::Cell& c)
{
    return !c.isEmpty() && c.num() != 0;
}

} // namespace

void PrintDesignParameters(DiaphragmReport& r)
{
    const Model& m = r.m;
    r.PageBreakY = r.PrintY;
    r.CheckPageBreak(230);
    r.c.setFontSize(10);
    r.chapterHeading(QStringLiteral("3. Bemessungsparameter / Festigkeiten etc."));
    r.PrintY += 6;
    r.sectionHeading(QStringLiteral("3.1 Bemessungsparameter"));
    r.line(6, m.FastenerMethod == 1
                  ? QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. "
                                   "DIN 1052(2008), 12.2 bis 12.8")
                  : QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren gem. "
                                   "DIN 1052(2008), Anhang G.2.2"));
    r.line(4, m.RdIncrease20 && !on(m.FreePanelEdges)
                  ? QStringLiteral("-> Erhöhung von Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                                   "DIN 1052(2008) 10.6 (4)!")
                  : QStringLiteral("-> Keine von Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                                   "DIN 1052(2008) 10.6 (4)!"));
    r.line(4, m.RopeEffect
                  ? QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird angesetzt!")
                  : QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird nicht angesetzt!"));
    auto staples = [](int t) { return t == 3 || t == 8; };
    if (staples(m.FastenerType1) || staples(m.FastenerType2))
        r.line(4, m.StapleAngleClass == 1
                      ? QStringLiteral("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und "
                                       "Faserrichtung des Holzes mit ")
                            + F(m.StapleAngle, "0.0") + QStringLiteral("° angesetzt")
                      : QStringLiteral("-> Der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes "
                                       "ist kleiner 30°"));
    r.line(4, (m.EffectiveHeightOption == 1 || m.PointLoadCountX > 0 || m.PointLoadCountY > 0)
                  ? QStringLiteral("-> h,eff wird beim Nachweis sv,0,d / fv,0,d  gemäß DIN 1052-2008, 8.7.3 (3) "
                                   "und (4) begrenzt, sv,90,d ohne Ansatz")
                  : QStringLiteral("-> Nachweis sv,0,d / fv,0,d wird mit voller Scheibenhöhe geführt und sv,90,d "
                                   "wird berücksichtigt"));
    r.PrintY += 7;
    r.PageBreakY = r.PrintY;
}

void PrintStrengths(DiaphragmReport& r)
{
    const MaterialValues& v = r.st.Materials;
    r.CheckPageBreak(205);
    r.c.setFontSize(10);
    r.sectionHeading(QStringLiteral("3.2 Festigkeiten"));
    r.boldLine(6, QStringLiteral("Rippen:"));
    r.line(4, QStringLiteral("kmod,Rippen = ") + F(v.KmodRib, "0.00") + QStringLiteral(" [-]"));
    r.line(4, QStringLiteral("Biegefestigkeit fm,d = ") + F(v.rib.RibFmd, "0.000") + QStringLiteral(" N/mm² "));
    r.line(4, QStringLiteral("Druckfestigkeit fc0,d = ") + F(v.rib.RibFc0d, "0.000") + QStringLiteral(" N/mm² "));
    r.line(4, QStringLiteral("Druckfestigkeit fc90,d = ") + F(v.rib.RibFc90d, "0.000") + QStringLiteral(" N/mm²"));
    r.line(4, QStringLiteral("Zugfestigkeit ft0,d = ") + F(v.rib.RibFt0d, "0.000") + QStringLiteral(" N/mm²"));
    auto layer = [&](int n, double firstStep) {
        const std::size_t i = std::size_t(n - 1);
        const SheathingMaterialValues& s = v.sheathing[i];
        r.boldLine(firstStep, QStringLiteral("Beplankung %1:").arg(n));
        r.line(n == 1 ? 4 : 5, QStringLiteral("kmod = ") + F(v.KmodSheathing[i], "0.00") + QStringLiteral(" [-] "));
        r.line(4, QStringLiteral("kmod,VM = ") + F(v.KmodConnection[i], "0.00") + QStringLiteral(" [-] "));
        r.line(4, QStringLiteral("Schubfestigkeit fv,d = ") + F(s.Fvd, "0.000") + QStringLiteral(" N/mm² "));
        r.line(4, QStringLiteral("Druckfestigkeit fc,d = ") + F(s.Fcd, "0.000") + QStringLiteral(" N/mm² "));
        r.line(4, QStringLiteral("Biegefestigkeit fm,d = ") + F(s.Fmd, "0.000") + QStringLiteral(" N/mm² "));
        r.line(4, QStringLiteral("G,mean = ") + F(s.GMean, "0.000") + QStringLiteral(" N/mm² "));
        r.line(4, QStringLiteral("G,05 = ") + F(s.G05, "0.000") + QStringLiteral(" N/mm² "));
    };
    layer(1, 5);
    if (!r.m.SingleSheathing) {
        r.check(6, 230);
        r.c.setFontSize(10);
        layer(2, 0);
    }
}

void PrintCapacities(DiaphragmReport& r)
{
    platform::PagedCanvas& c = r.c;
    const Model& m = r.m;
    const ShearCapacityValues& v = r.st.Checks.capacities;
    const bool two = !m.SingleSheathing;
    r.check(6, 180);
    c.setFontSize(10);
    r.sectionHeading(QStringLiteral("3.3 Tragfähigkeiten"));
    r.boldLine(5, QStringLiteral("Verbindungsmittel:"));
    auto rd = [&](int n) {
        const FastenerResult& f = r.st.Fasteners.results[std::size_t(n - 1)];
        const bool reduced = m.FastenerMethod == 1 && (f.SheathingThicknessRatio < 1 || f.PenetrationDepthRatio < 1);
        r.line(4, QStringLiteral("Abscherfestigkeit Rd = ") + F(f.FastenerRd, "0.000")
                      + QStringLiteral(" N (je VM, Beplankung %1)").arg(n)
                      + (reduced ? QStringLiteral(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)")
                                 : QString()));
    };
    rd(1);
    if (two)
        rd(2);
    r.boldLine(6, QStringLiteral("Beplankung:"));
    r.line(4, QStringLiteral("kv1 = ") + F(v.Kv1, "0.00") + QStringLiteral(" [-]"));
    r.line(4, QStringLiteral("kv2 = ") + F(v.Kv2, "0.00") + QStringLiteral(" [-]"));

    const QString weaker1 = QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung 1 weniger tragfähig als Beplankung 2!");
    const QString weaker2 = QStringLiteral("-> Wird nur zu 80% angesetzt, da Beplankung 2 weniger tragfähig als Beplankung 1!");
    auto direction = [&](const QString& name, const QString& where, const std::array<double, 2>& layers, double total,
                         const QString& formula, const std::array<double, 2>& fastener,
                         const std::array<double, 2>& strength, const std::array<float, 2>& buckling,
                         double firstStep) {
        r.line(firstStep, name + QStringLiteral(",1 = ") + F(layers[0], "0.000") + QStringLiteral(" N/mm (längenbezogene Schubfestigkeit ")
                              + where + QStringLiteral(", Beplankung 1)"));
        if (two && layers[0] < layers[1])
            r.line(4, weaker1);
        if (two)
            r.line(4, name + QStringLiteral(",2 = ") + F(layers[1], "0.000") + QStringLiteral(" N/mm (längenbezogene Schubfestigkeit ")
                          + where + QStringLiteral(", Beplankung 2)"));
        if (two && layers[1] < layers[0])
            r.line(4, weaker2);
        r.PrintY += 5;
        r.subsectionHeading(name + QStringLiteral(",gesamt = ") + F(total, "0.000")
                            + QStringLiteral(" N/mm (längenbezogene Schubfestigkeit ") + where + QStringLiteral(", gesamt)"));
        c.setFontSize(8);
        r.line(5, formula);
        auto terms = [&](int n) {
            const std::size_t i = std::size_t(n - 1);
            r.line(4, name + QStringLiteral(",%1 = min[").arg(n) + F(fastener[i], "0.000") + QStringLiteral("; ")
                          + F(strength[i], "0.000") + QStringLiteral("; ") + F(buckling[i], "0.000")
                          + QStringLiteral("] (Beplankung %1)").arg(n));
        };
        terms(1);
        if (two)
            terms(2);
        c.setFontSize(10);
    };
    direction(QStringLiteral("fv,0,d"), QStringLiteral("parallel zum Plattenrand"), v.SheathingShearCapacity0,
              v.ShearCapacity0, QStringLiteral("fv,0,d = min[kv1*Rd/av; kv1*kv2*fv,d*t; kv1*kv2*fv,d*35*t²/ar]"),
              v.ShearCapacity0FastenerTerm, v.ShearCapacity0StrengthTerm, v.ShearCapacity0BucklingTerm, 5);
    direction(QStringLiteral("fv,90,d"), QStringLiteral("senkrecht zum Plattenrand"), v.SheathingShearCapacity90,
              v.ShearCapacity90, QStringLiteral("(fv,90,d = min[Rd/av; kv2*fc,d*t; kv2*fc,d*20*t²/ar])"),
              v.ShearCapacity90FastenerTerm, v.ShearCapacity90StrengthTerm, v.ShearCapacity90BucklingTerm, 5);
}

void PrintActions(DiaphragmReport& r)
{
    const Model& m = r.m;
    const ActionValues& a = r.st.Checks.actions;
    const DistributionResults& d = r.st.Distribution;
    const CheckValues& v = r.st.Checks;
    const bool x = m.LoadItemCountX > 0, y = m.LoadItemCountY > 0;
    const QString noneX = QStringLiteral("Wind in x-Richtung: nicht vorhanden");
    const QString noneY = QStringLiteral("Wind in y-Richtung: nicht vorhanden");

    r.check(7, 245);
    r.c.setFontSize(10);
    r.chapterHeading(QStringLiteral("4. Beanspruchungen"));
    r.PrintY += 6;
    r.sectionHeading(QStringLiteral("4.1 Schubfluss parallel zu den Plattenrändern"));
    auto shear = [&](const QString& dir, const DirectionActions& da, double vd) {
        return QStringLiteral("Wind in ") + dir + QStringLiteral("-Richtung: sv,0,d = ") + F(da.ShearFlow0, "0.000")
            + QStringLiteral(" N/mm  (Vd = ") + F(vd, "0.000") + QStringLiteral(" kN / h,eff = ")
            + F(da.EffectiveHeight, "0.000") + QStringLiteral(" m)");
    };
    r.line(5, x ? shear(QStringLiteral("x"), a.x, d.DiaphragmShearX) : noneX);
    r.line(5, y ? shear(QStringLiteral("y"), a.y, d.DiaphragmShearY) : noneY);

    r.check(6, 250);
    r.sectionHeading(QStringLiteral("4.2 längenbez. Druckbeanspruchung senkrecht zu den Plattenrändern"));
    if (a.x.ShearFlow90 == 0 && a.y.ShearFlow90 == 0) {
        r.line(5, QStringLiteral("Bei Berücksichtigung der effektiven Scheibenhöhe h,eff ohne Ansatz!"));
    } else {
        r.line(5, x ? QStringLiteral("Wind in x-Richtung: sv,90,d = ") + F(a.x.ShearFlow90, "0.000") + QStringLiteral(" N/mm")
                    : noneX);
        r.line(5, y ? QStringLiteral("Wind in y-Richtung: sv,90,d = ") + F(a.y.ShearFlow90, "0.000") + QStringLiteral(" N/mm")
                    : noneY);
    }

    auto forces = [&](double moment, const DirectionActions& da, double edgeRib, const DirectionUtilizations& u) {
        r.at(55, r.PrintY, QStringLiteral("|max.Md,Scheibe| = ") + F(moment, "0.000") + QStringLiteral(" kNm  /  h,eff = ")
                               + F(da.EffectiveHeight, "0.000") + QStringLiteral(" m"));
        r.line(4, QStringLiteral("|Nd,Gurte| = ") + F(da.ChordForce, "0.000") + QStringLiteral(" kN"), 55);
        r.line(4, QStringLiteral("|Nd,Randrippen| = ") + F(edgeRib, "0.000") + QStringLiteral(" kN"), 55);
        r.line(4, QStringLiteral("|max.Sigma,N,Gurt| = ") + F(u.ChordAxialStress, "0.000")
                      + QStringLiteral(" N/mm² (Anteil Längskraft)"), 55);
        r.line(4, QStringLiteral("|max.Sigma,M,Gurt| = ") + F(u.ChordBendingStress, "0.000")
                      + QStringLiteral(" N/mm² (Anteil Biegung)"), 55);
        r.line(4, QStringLiteral("|max.Sigma,N,Randrippe| = ") + F(u.EdgeRibCompressionStress, "0.000")
                      + QStringLiteral(" N/mm² (Anteil Längskraft)"), 55);
        r.line(4, QStringLiteral("|max.Sigma,M,Randrippe| = ") + F(u.EdgeRibBendingStress, "0.000")
                      + QStringLiteral(" N/mm² (Anteil Biegung)"), 55);
    };
    r.check(6, 230);
    r.sectionHeading(QStringLiteral("4.3 Längskräfte in den Randgurten / Randrippen"));
    if (x) {
        r.line(5, QStringLiteral("Wind in x-Richtung:"));
        forces(d.DiaphragmMomentX, a.x, d.EdgeRibForceX, v.x);
    } else {
        r.line(5, noneX);
    }
    r.check(6, 230);
    if (y) {
        r.line(0, QStringLiteral("Wind in y-Richtung:"));
        forces(d.DiaphragmMomentY, a.y, d.EdgeRibForceY, v.y);
    } else {
        r.line(0, noneY);
    }

    r.PrintY += 6;
    r.PageBreakY = r.PrintY;
    PrintReportPart2(r);
    r.PageBreakY = r.PrintY;
}

} // namespace timberdiaphragm
