#include "programs/timberwall/print/report.h"

#include "platform/ui/canvas.h"

namespace timberwall {

namespace {

void line(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    step([&] { r.at(20, r.PrintLineY, text); });
}

void heading(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.sectionHeading(text);
}

void boldLine(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.c.setFontBold(true);
    r.at(20, r.PrintLineY, text);
    r.c.setFontBold(false);
}

QString nmm2(const char* label, double v)
{
    return QString::fromUtf8(label) + F(v, "0.000") + QStringLiteral(" N/mm² ");
}

bool isStaple(int type)
{
    return type == 3 || type == 8;
}

void sheathingBlock(WallReport& r, int layer, double firstStep)
{
    const timberdiaphragm::MaterialValues& v = r.m.Materials;
    const std::size_t i = std::size_t(layer - 1);
    const timberdiaphragm::SheathingMaterialValues& s = v.sheathing[i];
    line(r, firstStep, QStringLiteral("kmod = ") + F(v.KmodSheathing[i], "0.00") + QStringLiteral(" [-] "));
    line(r, 4, QStringLiteral("kmod,VM = ") + F(v.KmodConnection[i], "0.00") + QStringLiteral(" [-] "));
    line(r, 4, nmm2("Schubfestigkeit fv,d = ", s.Fvd));
    line(r, 4, nmm2("Druckfestigkeit fc,d = ", s.Fcd));
    line(r, 4, nmm2("Biegefestigkeit fm,d = ", s.Fmd));
    line(r, 4, nmm2("G,mean = ", s.GMean));
    line(r, 4, nmm2("G,05 = ", s.G05));
    // The note follows what the capacity routine did, not the geometry alone:
    // under vertical load only nothing is reduced.
    const bool reduced = layer == 1 ? r.m.Sheathing1JointReduced : r.m.Sheathing2JointReduced;
    if (reduced)
        line(r, 4,
             QStringLiteral("Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und "
                            "Plattenlänge < halbe Wandhöhe!"));
}

} // namespace

void PrintDesignParameters(WallReport& r)
{
    const Model& m = r.m;
    r.chapterHeading(QStringLiteral("3. Bemessungsparameter / Festigkeiten etc."));
    heading(r, 6, QStringLiteral("3.1 Bemessungsparameter"));
    line(r, 6,
         m.FastenerMethod == 1
             ? QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. DIN "
                              "1052(2008), 12.2 bis 12.8")
             : QStringLiteral("-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren gem. DIN "
                              "1052(2008), Anhang G.2.2"));
    line(r, 4,
         m.RdIncrease20 ? QStringLiteral("-> Erhöhung von Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                                         "DIN 1052(2008) 10.6 (4)!")
                        : QStringLiteral("-> Keine von Rd für VM um 20% für allseitig schubsteife Verbindung nach DIN "
                                         "1052(2008) 10.6 (4)!"));
    line(r, 4,
         m.RopeEffect ? QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird angesetzt!")
                      : QStringLiteral("-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird nicht angesetzt!"));
    if (m.VerticalLoadDistribution == 1) {
        line(r, 4, QStringLiteral("-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt "));
    } else {
        line(r, 4,
             QStringLiteral("-> Verteilung der Vertikallasten genau gemäß der jeweiligen Beanspruchbarkeit von "
                            "Platte/Rippe"));
        line(r, 4,
             QStringLiteral("   (Anteil Rippen = ") + F(100 * r.RibLoadShare, "0.00") +
                 QStringLiteral("%, Anteil Beplankung = ") + F(100 * r.SheathingLoadShare, "0.00") +
                 QStringLiteral("%)"));
    }
    // The stored type of layer 2 counts also on a one-sided wall.
    if (isStaple(m.FastenerType1) || isStaple(m.FastenerType2)) {
        line(r, 4,
             m.StapleAngleClass == 1
                 ? QStringLiteral("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des "
                                  "Holzes mit ") +
                       F(m.StapleAngle, "0.0") + QStringLiteral("° angesetzt")
                 : QStringLiteral(
                       "-> Der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30°"));
    }
    r.PrintLineY += 7;
    r.CheckPageBreak(205);
    r.c.setFontSize(10);
}

void PrintStrengths(WallReport& r)
{
    const timberdiaphragm::MaterialValues& v = r.m.Materials;
    r.sectionHeading(QStringLiteral("3.2 Festigkeiten"));
    boldLine(r, 6, QStringLiteral("Rippen:"));
    line(r, 4, QStringLiteral("kmod,Rippen = ") + F(v.KmodRib, "0.00") + QStringLiteral(" [-]"));
    line(r, 4, nmm2("Biegefestigkeit fm,d = ", v.rib.RibFmd));
    line(r, 4, nmm2("Druckfestigkeit fc0,d = ", v.rib.RibFc0d));
    line(r, 4, QStringLiteral("Druckfestigkeit fc90,d = ") + F(v.rib.RibFc90d, "0.000") + QStringLiteral(" N/mm²"));
    line(r, 4, QStringLiteral("Zugfestigkeit ft0,d = ") + F(v.rib.RibFt0d, "0.000") + QStringLiteral(" N/mm²"));
    boldLine(r, 5, QStringLiteral("Beplankung 1:"));
    sheathingBlock(r, 1, 4);
    if (!r.m.SingleSheathing) {
        r.PrintLineY += 6;
        r.CheckPageBreak(230);
        r.c.setFontSize(10);
        boldLine(r, 0, QStringLiteral("Beplankung 2:"));
        sheathingBlock(r, 2, 5);
    }
}

} // namespace timberwall
