#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <exception>

namespace padfooting {

namespace {

template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

void snowNotes(ReportWriter& w)
{
    (w << QStringLiteral("LFK mit Schneelasten werden zusätzlich in außergewöhnlichen LFK erfasst!")).br();
    (w << QStringLiteral("Bei außergewöhnlichen LFK gamma,c = 1,30 und gamma,s = 1,00!")).br(2);
}

} // namespace

QImage shearSectionsPicture()
{
    QImage img(266, 245, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(205, 205, 205));
    p.drawRect(43, 32, 180, 180);
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(113, 102, 40, 40);
    const QColor blue(0, 0, 200);
    auto arrowHead = [&](QPointF tip, QPointF dir) {
        const QPointF n(-dir.y(), dir.x());
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({tip, tip - 8 * dir + 4 * n, tip - 8 * dir - 4 * n}));
    };
    // Axes at the top left.
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(10, 10, 40, 10);
    p.drawLine(10, 10, 10, 40);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(44, 10), QPointF(37, 7), QPointF(37, 13)}));
    p.drawPolygon(QPolygonF({QPointF(10, 44), QPointF(7, 37), QPointF(13, 37)}));
    p.drawText(QPointF(46, 14), QStringLiteral("x"));
    p.drawText(QPointF(6, 56), QStringLiteral("y"));
    QPen dashed(blue, 1.5, Qt::DashLine);
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    p.setFont(f);
    struct Section {
        QPointF a, b, tip, dir, label;
        const char* name;
    };
    const Section s[4] = {
        {{113, 22}, {113, 222}, {100, 232}, {-1, 0}, {96, 244}, "I"},
        {{153, 22}, {153, 222}, {166, 232}, {1, 0}, {160, 244}, "II"},
        {{33, 102}, {233, 102}, {243, 89}, {0, -1}, {248, 94}, "III"},
        {{33, 142}, {233, 142}, {243, 155}, {0, 1}, {248, 162}, "IV"},
    };
    for (const Section& x : s) {
        p.setPen(dashed);
        p.drawLine(x.a, x.b);
        const QPointF end = x.dir.x() != 0 ? x.b : x.b;
        p.setPen(QPen(blue, 1.5));
        p.drawLine(end, x.tip);
        arrowHead(x.tip, x.dir);
        p.setPen(blue);
        p.drawText(x.label - QPointF(0, 2), QString::fromUtf8(x.name));
    }
    return img;
}

void appendBending(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const AnalysisResults& a = in.a;
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Bemessung für Biegung:")).br();
    (w << QString(22, QLatin1Char('-'))).br();
    if (m.SnowAccidental)
        snowNotes(w);
    w.bold(false);
    static const char* const concrete[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                           "C35/45", "C40/50", "C45/55", "C50/60"};
    const int cls = int(m.ConcreteClass);
    if (cls >= 1 && cls <= 9)
        w << QStringLiteral("-Beton : ") << QString::fromUtf8(concrete[cls - 1]);
    w.br();
    (w << QStringLiteral("-Betonstahl : Bst 500 (A,B)")).br();
    (w << QStringLiteral("-Grenze x/d <= 0.45 eingehalten (Biegung)")).br();
    (w << (m.MinimumReinforcement
               ? QStringLiteral("-Mindestbewehrung (Mindestmomente nach DIN 1045-1) wird berücksichtigt")
               : QStringLiteral("-Mindestbewehrung (Mindestmomente nach DIN 1045-1) werden nicht berücksichtigt")))
        .br();
    const bool graded = int(m.RebarDistribution) == 1;
    (w << (graded ? QStringLiteral("-Verteilung der Längsbewehrung nach Heft 240 DAfStb")
                  : QStringLiteral("-Verteilung der Bewehrung konstant über bx bzw. by")))
        .br();
    (w << (m.BendingDesignSection == 1 ? QStringLiteral("-Bemessungsmomente werden am Stützenanschnitt ermittelt")
                                       : QStringLiteral("-Bemessungsmomente werden in Stützenmitte ermittelt")))
        .br(2);

    w.size(10);
    w.heading(QStringLiteral("Bemessungsmomente:"));
    (w << QStringLiteral("Fett gedruckte Werte = Max.Werte, Mxd bzw. Myd = -1 -> unzul. klaffende Fuge")).br(2);
    if (m.MinimumReinforcement) {
        (w << QStringLiteral("Mindestmoment minMxd = ") << fmt(a.MinMxd, "0.000") << QStringLiteral(" kNm (DIN 1045-1)"))
            .br();
        (w << QStringLiteral("Mindestmoment minMyd = ") << fmt(a.MinMyd, "0.000") << QStringLiteral(" kNm (DIN 1045-1)"))
            .br(2);
    }
    w.bold(true);
    w << QStringLiteral("LFK Nr.");
    w.tab() << QStringLiteral("Mxd [kNm]");
    w.tab() << QStringLiteral("Myd [kNm]");
    w.br();
    w.bold(false);
    const int n = std::clamp(a.CombinationCount, 0, MaxCases);
    for (int i = 1; i <= n; ++i) {
        if (!listed(a, i))
            continue;
        w << fmt(i, "0");
        w.bold(a.DesignMomentMx[i] == a.MaxDesignMomentMx);
        w.tab(2) << fmt(a.DesignMomentMx[i], "0.0");
        w.bold(false);
        w.bold(a.DesignMomentMy[i] == a.MaxDesignMomentMy);
        w.tab(2) << fmt(a.DesignMomentMy[i], "0.0");
        w.br();
        w.bold(false);
    }
    w.br();

    w.size(10);
    w.heading(QStringLiteral("Bemessung für Biegung / erf. Längsbewehrung:"));
    if (!graded) {
        (w << QStringLiteral("erf.Asx,unten = ") << fmt(a.RequiredAsXBottom, "0.0") << QStringLiteral(" cm²")).br();
        (w << QStringLiteral("erf.Asx,oben = ") << fmt(a.RequiredAsXTop, "0.0") << QStringLiteral(" cm²")).br(2);
        (w << QStringLiteral("erf.Asy,unten = ") << fmt(a.RequiredAsYBottom, "0.0") << QStringLiteral(" cm²")).br();
        (w << QStringLiteral("erf.Asy,oben = ") << fmt(a.RequiredAsYTop, "0.0") << QStringLiteral(" cm²")).br();
    } else {
        auto table = [&](const char* dir, const char* strip, const auto& as) {
            const QString d = QString::fromUtf8(dir);
            w.size(10);
            w.bold(true);
            w << d << QStringLiteral("-Richtung");
            w.tab() << QStringLiteral("erf.As") << d << QStringLiteral(",u [cm²]");
            w.tab() << QStringLiteral("erf.As") << d << QStringLiteral(",o [cm²]");
            w.br();
            w.bold(false);
            for (int j = 1; j <= 8; ++j) {
                w << QString::fromUtf8(strip);
                w.tab(2) << fmt(as[std::size_t(j)][2], "0.0");
                w.tab(3) << fmt(as[std::size_t(j)][1], "0.0");
                w.br();
            }
        };
        table("x", "bx/8", a.StripReinforcementX);
        w.br();
        table("y", "by/8", a.StripReinforcementY);
    }
    // A section the tables could not design says so here, not as a zero.
    if (a.BendingDesignImpossible) {
        w.bold(true);
        (w << bendingDesignImpossibleText(a.BendingDesignTablesMissing)).br();
        w.bold(false);
    }
    w.br();
    if (m.MinimumReinforcement)
        (w << QStringLiteral("Mindestbewehrung nach DIN 1045-1 wurde bei Bemessung berücksichtigt!")).br();
    if (in.d.punching.checked && in.d.punching.check.longitudinalRaised)
        (w << QStringLiteral("Die Bewehrung muss infolge Durchstanznachweis erhöht werden (s. weiter hinten)!")).br();
    w.br();
}

void appendUpliftBending(ReportWriter& w, const ReportInput& in)
{
    const AnalysisResults& a = in.a;
    w.size(10);
    w.heading(QStringLiteral("Biegebemessung für abhebende Fundamentteile durch klaffende Fuge:"));
    (w << QStringLiteral("erf.As,x,oben = ") << fmt(a.UpliftAsX, "0.0") << QStringLiteral(" cm², (as,x,oben =")
       << fmt(a.UpliftAsPerMetreX, "0.0") << QStringLiteral(" cm²/m, Md = ") << fmt(a.UpliftMomentX, "0.000")
       << QStringLiteral(" kNm)"))
        .br();
    (w << QStringLiteral("erf.As,y,oben = ") << fmt(a.UpliftAsY, "0.0") << QStringLiteral(" cm², (as,y,oben =")
       << fmt(a.UpliftAsPerMetreY, "0.0") << QStringLiteral(" cm²/m, Md = ") << fmt(a.UpliftMomentY, "0.000")
       << QStringLiteral(" kNm)"))
        .br();
    w.br();
}

QString betaLine(double beta, bool noelting)
{
    const QString b = fmt(beta, "0.00");
    if (noelting)
        return QStringLiteral("Bemessung als verschiebliches System nach NÖLTING, beta = ") + b;
    if (beta == 1.05)
        return QStringLiteral("Bemessung als Innenstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
    if (beta == 1.4)
        return QStringLiteral("Bemessung als Randstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
    return QStringLiteral("Bemessung als Eckstütze, d.h. beta = ") + b + QStringLiteral(" (unverschiebliches System)");
}

void AppendPunchingResults(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const PunchingResults& p = in.d.punching;
    const PunchingCheck& c = p.check;
    const PunchingClassification& k = p.classification;
    const double dm = p.dm;
    (w << QStringLiteral("dm = ") << fmt(dm, "0.000") << QStringLiteral(" m (mittlere stat. Höhe) ")).br();
    if (m.PunchingAlwaysHeft525)
        w << QStringLiteral("1.0 x dm = ") << fmt(dm, "0.000");
    else
        w << QStringLiteral("1.5 x dm = ") << fmt(1.5 * dm, "0.000");
    (w << QStringLiteral(" m (Abstand kritischer Rundschnitt) ")).br();
    if (k.compact && k.cutCheckedAsCompact)
        w << QStringLiteral("Fundament wird bei < 1.5xdm abgeschnitten, zusätzlicher Nachweis für 1.0xdm als gedrungen!");
    else if (k.compact)
        w << QStringLiteral("Alle Randabstände sind kleiner als 1.5 x dm --> gedrungenes Fundament!");
    else
        w << QStringLiteral("Alle oder mehrere Randabstände sind gößer als 1.5 x dm --> kein gedrungenes Fundament!");
    w.br();
    if (!p.checked) {
        w.bold(true);
        w << ((m.PunchingAlwaysHeft525 || m.PunchingCompactOnly)
                  ? QStringLiteral("Alle Randabstände sind kleiner 1.0 x dm --> Stanznachweis kann entfallen (Heft 525)!")
                  : QStringLiteral(
                        "Alle Randabstände sind kleiner 1.5 x dm --> Stanznachweis kann entfallen (DIN 1045-1)!"));
        w.bold(false);
        return;
    }
    const bool oneDm = k.compact || m.PunchingAlwaysHeft525;
    if (oneDm)
        w << QStringLiteral("Kritischer Rundschnitt im Abstand von 1,00 x dm = ") << fmt(dm, "0.000");
    else
        w << QStringLiteral("Kritischer Rundschnitt im Abstand von 1,50 x dm = ") << fmt(1.5 * dm, "0.000");
    (w << QStringLiteral(" m vom Stützenrand:")).br();
    (w << QStringLiteral("Ansetzbare Stützenabmessungen a / b nach DIN 1045-1 (10.5.1) = ") << fmt(p.a, "0.000")
       << QStringLiteral(" / ") << fmt(float(p.b), "0.000") << QStringLiteral(" m"))
        .br();
    (w << betaLine(c.beta, m.NoeltingBeta)).br();
    (w << QStringLiteral("Vd,Stanz = ") << fmt(float(p.load), "0.000") << QStringLiteral(" kN")).br();
    (w << QStringLiteral("SigmaBm = ") << fmt(float(p.soilPressure), "0.000")
       << QStringLiteral(" kN/m² (mittlere Bodenpressung als Bemessungswert)"))
        .br();
    (w << QStringLiteral("u,crit = ") << fmt(c.uCrit, "0.000") << QStringLiteral(" m")).br();
    (w << QStringLiteral("A,crit = ") << fmt(c.aCrit, "0.000") << QStringLiteral(" m²")).br();
    (w << QStringLiteral("Ved,cal = ") << fmt(c.vedCal, "0.000")
       << (oneDm ? QStringLiteral(" kN (Ved,cal = Ved - A,crit x SigmaBm)")
                 : QStringLiteral(" kN (Ved,cal = Ved - A,crit x SigmaBm / 2)")))
        .br();
    (w << QStringLiteral("ved,crit = ") << fmt(c.vedCrit, "0.000") << QStringLiteral(" kN/m (ved,crit = Ved,cal/u,crit)"))
        .br();
    const QString raised = c.longitudinalRaised ? QStringLiteral(" ->(Längsbewehrung wurde autom. erhöht!)") : QString();
    (w << QStringLiteral("rho,l,x = ") << fmt(100 * c.rhoLX, "0.000") << QStringLiteral(" % (Bewehrungsgehalt x - Richtung)")
       << raised)
        .br();
    (w << QStringLiteral("rho,l,y = ") << fmt(100 * c.rhoLY, "0.000") << QStringLiteral(" % (Bewehrungsgehalt y - Richtung)")
       << raised)
        .br();
    (w << QStringLiteral("rho,l,m = ") << fmt(100 * c.rhoL, "0.000") << QStringLiteral(" % (mittl. Bewehrungsgehalt)")).br();
    (w << QStringLiteral("rho,l,max = ") << fmt(100 * c.rhoLMax, "0.000") << QStringLiteral(" % (max. zul. Bewehrungsgehalt)"))
        .br();
    (w << QStringLiteral("vRd,ct = ") << fmt(c.vRdct, "0.000") << QStringLiteral(" kN/m (Querkrafttragfähigkeit)")).br();
    (w << QStringLiteral("vRd,max = ") << fmt(c.vRdmax, "0.000") << QStringLiteral(" kN/m (max. Querkrafttragfähigkeit)")).br();

    auto extraBlock = [&] {
        w.br(2);
        w.bold(true);
        (w << QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")).br();
        w.bold(false);
        (w << QStringLiteral("x-Richtung: erf.As = ") << fmt(c.extraAsX, "0.00") << QStringLiteral(" cm² zu verteilen auf ")
           << fmt(c.extraWidthX, "0.00") << QStringLiteral(" m"))
            .br();
        (w << QStringLiteral("y-Richtung: erf.As = ") << fmt(c.extraAsY, "0.00") << QStringLiteral(" cm² zu verteilen auf ")
           << fmt(c.extraWidthY, "0.00") << QStringLiteral(" m"))
            .br();
        (w << QStringLiteral("Die Zusatzbewehrung ist im Stanzbereich auf die angegebene Breite zu verlegen und "
                             "ausreichend zu verankern!"))
            .br(2);
    };
    w.bold(true);
    if (c.impossible) {
        w << QStringLiteral("==> vRd,max < ved,crit ==> keine Bemessung möglich !!!");
        w.bold(false);
        return;
    }
    if (!c.reinforcementRequired) {
        w << QStringLiteral("==> vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !");
        if (c.longitudinalRaised)
            extraBlock();
        w.bold(false);
        return;
    }
    w << QStringLiteral("==> vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung erforderlich!");
    if (c.longitudinalRaised)
        extraBlock();
    w.br();
    w.bold(false);

    w.br();
    w.size(10);
    w.heading(QStringLiteral("Durchstanzbewehrung:"));
    w.size(8);
    (w << QStringLiteral("(min.As = Mindestbewehrung nach DIN 1045-1 (13.3.3); ai = Abstand vom Stützenrand), kappa,S = ")
       << fmt(c.kappaS, "0.000"))
        .br();
    w.bold(true);
    w << QStringLiteral("Schnitt");
    w.tab() << QStringLiteral("ai [m]");
    w.tab(2) << QStringLiteral("ui [m]");
    w.tab(2) << QStringLiteral("ved,i [kN/m]");
    w.tab() << QStringLiteral("erf.As [cm²]");
    w.tab() << QStringLiteral("min.As [cm²]");
    w.br();
    w.bold(false);
    const int rows = std::clamp(c.rowCount, 0, PunchingRowCapacity);
    for (int i = 1; i <= rows; ++i) {
        const auto& r = c.rows[std::size_t(i)];
        if (!(r[3] > 0))
            continue;
        w << fmt(i, "0");
        w.tab(2) << fmt(r[1], "0.000");
        w.tab(tabsAfter(r[1])) << fmt(r[2], "0.000");
        w.tab(tabsAfter(r[2])) << fmt(r[5], "0.000");
        w.tab(tabsAfter(r[5])) << fmt(r[3], "0.00");
        w.tab(tabsAfter(r[3])) << fmt(r[4], "0.00");
        w.br();
    }
    w.br();
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Äußerer Rundschnitt:")).br();
    (w << QString(20, QLatin1Char('-'))).br();
    w.bold(false);
    if (c.outerPerimeterChecked) {
        (w << QStringLiteral("la = ") << fmt(c.la, "0.000") << QStringLiteral(" m (Abstand vom Stützenrand)")).br();
        (w << QStringLiteral("ua = ") << fmt(float(c.ua), "0.000") << QStringLiteral(" m (Umfang äußerer Rundschnitt)")).br();
        (w << QStringLiteral("ved,a = ") << fmt(c.vedA, "0.000") << QStringLiteral(" kN/m (Querkraft im äußeren Rundschnitt)"))
            .br();
        (w << QStringLiteral("kappa,a = ") << fmt(c.kappaA, "0.000")
           << QStringLiteral(" (Beiwert Übergang zu Querkraftnachweis)"))
            .br();
        (w << QStringLiteral("vRd,ct,a = ") << fmt(c.vRdctA, "0.000")
           << QStringLiteral(" kN/m (Querkrafttragfähigkeit im äußeren Rundschnitt)"))
            .br();
        (w << (c.vRdctA >= c.vedA ? QStringLiteral("vRd,ct,a >= ved,a ==> kein weiterer Nachweis erforderlich !")
                                  : QStringLiteral("vRd,ct,a < ved,a !!! ==> zusätzliche Querkraftbewehrung erforderlich !")))
            .br();
    } else {
        w.bold(true);
        (w << QStringLiteral("Der äußere Rundschnitt im Abstand 1,5 x dm von der letzten Bewehrungsreihe")).br();
        (w << QStringLiteral("liegt größtenteils oder ganz außerhalb der Fundamentfläche !")).br();
        (w << QStringLiteral("=> kein weiterer Nachweis erforderlich !")).br();
        w.bold(false);
    }
}

void appendPunching(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const PunchingResults& p = in.d.punching;
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Durchstanznachweis:")).br();
    (w << QString(19, QLatin1Char('-'))).br();
    if (m.SnowAccidental)
        snowNotes(w);
    w.bold(false);

    const bool cutOff = p.classification.outcome == PunchingOutcome::ReplacedByShear;
    if (p.onlyUplift) {
        w.bold(true);
        (w << QStringLiteral("Durchstanznachweis nicht möglich, da nur abhebende Vertikallasten!")).br();
        w.bold(false);
        w.br(2);
        return;
    }
    if (cutOff || p.classification.perimeterOutside) {
        w.bold(true);
        w << (cutOff ? QStringLiteral("Aufgrund der Abmessungen wird durch den kritischen Rundschnitt das Fundament "
                                      "abgeschnitten!")
                     : QStringLiteral("Aufgrund der Abmessungen liegt der kritische Rundschnitt auch bei 1,00 x dm "
                                      "außerhalb des Fundamentes!"));
        w.br();
        (w << QStringLiteral("Es wird jedoch ein separater Querkraftnachweis geführt!")).br();
        w.bold(false);
        w.br();
        const QString face = m.SocketKind == 2 ? QStringLiteral("Köcherrand") : QStringLiteral("Stützenrand");
        if (m.ShearAtDistanceD)
            w << QStringLiteral("--> Querkraftbemessung jeweils im Abstand d vom ") << face;
        else
            w << QStringLiteral("--> Querkraftbemessung jeweils am ") << face << QStringLiteral(" (nicht im Abstand d)");
        w.br();
        w.picture(shearSectionsPicture());
        w.br();
        static const char* const names[] = {"", "Schnitt I-I", "Schnitt II-II", "Schnitt III-III", "Schnitt IV-IV"};
        const ShearResults& s = in.d.shear;
        for (int k = 1; k <= 4; ++k) {
            const QString L = QString::fromUtf8(names[k]);
            if (!p.shearSectionActive[std::size_t(k)])
                w << L << QStringLiteral(": Fundamentüberstand < d --> keine Querkraftbewehrung erforderlich!");
            else if (s.vRdmaxExceeded[std::size_t(k)])
                w << L << QStringLiteral(": VRd,max überschritten, Bemessung nicht möglich!!!");
            else
                w << L << QStringLiteral(": Ved = ") << fmt(float(s.maxVed[std::size_t(k)]), "0.00")
                  << QStringLiteral(" kN --> erf.as,v = ") << fmt(float(s.maxAsv[std::size_t(k)]), "0.00")
                  << QStringLiteral(" cm²/m");
            w.br();
        }
        w.br();
        return;
    }
    if (m.PunchingAlwaysHeft525)
        (w << QStringLiteral("-Stanznachweis wird gemäß NABau für alle Fundamente nach Heft 525 DAfStb (1,0xdm) geführt"))
            .br();
    if (m.PunchingCompactOnly)
        (w << QStringLiteral("-gedrungene Fundamente werden nach Heft 525 DAfStb bemessen")).br();
    if (!m.PunchingCompactOnly && !m.PunchingAlwaysHeft525)
        (w << QStringLiteral("-gedrungene Fundamente werden nach DIN 1045-1 bemessen (nicht Heft 525 DAfStb)")).br();
    (w << (m.AutoIncreaseLongitudinalRebar
               ? QStringLiteral("-Längsbew. wird autom. erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen")
               : QStringLiteral(
                     "-Längsbew. wird nicht autom. erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen")))
        .br();
    (w << QStringLiteral("-Abstand der ersten Bügelreihe (Durchstanzen) = 0.5xdm (0.3xdm bei gedrungenen Fundamenten)"))
        .br();
    (w << QStringLiteral("-Abstand der Bügelreihen untereinander = ") << fmt(m.StirrupRowSpacing, "0.00")
       << QStringLiteral(" x dm"))
        .br();
    (w << QStringLiteral("-Lasterhöhungsfaktor für Durchstanzen (nicht beta!) = ") << fmt(m.PunchingLoadFactor, "0.00")
       << QStringLiteral(" [-]"))
        .br();
    (w << (m.NoeltingBeta ? QStringLiteral("-Beiwert beta wird nach NÖLTING für verschiebliche Systeme bestimmt")
                          : QStringLiteral("-Beiwert beta wird automatisch für unverschiebliche Systeme bestimmt")))
        .br(2);
    AppendPunchingResults(w, in);
}

void appendColumnConnection(ReportWriter& w, const ReportInput& in)
{
    const ColumnConnection& c = in.d.column;
    w.br(2);
    w.size(10);
    w.heading(QStringLiteral("Anschlussbewehrung in Stütze:"));
    (w << QStringLiteral("erf.As = ") << fmt(c.tensionAs, "0.00") << QStringLiteral(" cm² (mue = ") << fmt(c.ratio, "0.00")
       << QStringLiteral("%, min.As = ") << fmt(c.minAs, "0.00") << QStringLiteral(" cm²)"))
        .br();
    w << QStringLiteral("Die Anschlussbewehrung wird für die reine Druck- bzw. Zugkraft ermittelt, ohne Momentenanteile!");
}

void appendDesignChapters(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    step([&] { appendBending(w, in); });
    if (in.a.UpliftReinforcementNeeded)
        step([&] { appendUpliftBending(w, in); });
    step([&] { appendPunching(w, in); });
    if (m.ColumnConnectionRebar)
        step([&] { appendColumnConnection(w, in); });
    if (m.SocketKind != 1)
        step([&] { AppendSocketDesign(w, in); });
    if (m.ReinforcementChosen)
        step([&] { AppendChosenReinforcement(w, in); });
}

void appendNoDesign(ReportWriter& w, const ReportInput&)
{
    w.size(10);
    w.bold(true);
    (w << QStringLiteral("Bemessung:")).br();
    (w << QString(10, QLatin1Char('-'))).br();
    (w << QStringLiteral("Bei allen Lastfallkollektiven entsteht eine unzulässige klaffende Fuge !")).br();
    w << QStringLiteral("Es konnte keine Bemessung durchgeführt werden !");
}

} // namespace padfooting
