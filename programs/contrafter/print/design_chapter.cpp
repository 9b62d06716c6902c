#include "programs/contrafter/print/rafter_printout.h"

#include "common/core/timber_strengths.h"
#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

struct Verdict {
    const char* over;
    const char* equal;
    const char* under;
};

// A utilisation line: fails (bold) when the stored value is above 1. A
// failing value shows rounded up, so that it never reads as passing.
struct EtaText {
    QString text;
    bool over = false;
};

QString etaDigits(double eta)
{
    return common::utilisationText(eta);
}

EtaText etaLine(const QString& label, double eta, const Verdict& v, const QString& tail = {})
{
    EtaText t;
    t.over = eta > 1;
    t.text = label + etaDigits(eta) +
             QString::fromUtf8(eta > 1 ? v.over : eta == 1 ? v.equal : v.under) + tail;
    return t;
}

QString limitText(const char* label, int code, const char* ending)
{
    if (code < 1 || code > 5)
        return QString();
    return QString::fromUtf8(label) + QStringLiteral("l/") + QString::number(code * 100) + QString::fromUtf8(ending);
}

QString combinationName(const DesignResults& d, int k)
{
    return d.CombinationNames.inRange(k) ? d.CombinationNames(k) : QString();
}

} // namespace

QImage parameterBullet()
{
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(7, 7, 16, 16));
    return image;
}

void DesignChapter(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    const DesignResults& d = m.design;
    const bool lowland = in.NorthLowlandSnow;

    const QString section = QStringLiteral("gew.:  b / h  =  ") + F(in.SectionCount, "0") + QStringLiteral(" x ") +
                            F(in.SectionWidth, "0.0") + QStringLiteral(" / ") + F(in.SectionHeight, "0.0") +
                            QStringLiteral(" cm,   e = ") + F(in.InfluenceWidth, "0.0") + QStringLiteral(" cm");
    const QString area = QStringLiteral("A = ") + F(d.RafterArea, "0.0") + QStringLiteral(" cm²");
    const QString wy = QStringLiteral("Wy = ") + F(d.RafterWy, "0.0") + QStringLiteral(" cm³");
    const QString iy = QStringLiteral("Iy = ") + F(d.RafterIy, "0.0") + QStringLiteral(" cm4");
    QString material;
    if (in.MaterialIndex != 29)
        material = common::timberClassName(in.MaterialIndex);
    else if (in.UserMaterialIndex >= 1 && in.UserMaterialIndex <= m.userMaterials.count())
        material = QStringLiteral("Material = ") + m.userMaterials.at(in.UserMaterialIndex).name();
    const std::pair<const char*, QString> strengths[] = {
        {"E0,mean = ", F(in.E0Mean, "0.000")}, {"G,mean = ", F(in.GMean, "0.000")}, {"fm,k = ", F(in.Fmk, "0.00")},
        {"ft,0,k = ", F(in.Ft0k, "0.00")},     {"fc,0,k = ", F(in.Fc0k, "0.00")},
    };
    // The factor the checks divide by, not the main window's entry.
    const QString gamma = QStringLiteral("M = ") + F(1.3, "0.000") +
                          (lowland ? QStringLiteral(" [-] --> 1,00 bei außergew. Situation (2,3-facher Schnee) ")
                                   : QStringLiteral(" [-]"));

    // Design parameters: text and whether the row is shown.
    struct Row {
        QString text;
        bool shown;
        bool bold = false;
    };
    const bool glulam = in.MaterialIndex >= 19 && in.MaterialIndex <= 26;
    const bool kerto = in.MaterialIndex >= 27 && in.MaterialIndex <= 28;
    const std::vector<Row> rows = {
        {QStringLiteral("Nutzungsklasse NKL = ") + F(in.ServiceClass, "0"), true},
        {QStringLiteral("fm,d wird für BSH mit h<=600 mm erhöht!"), glulam && in.GlulamFmIncrease},
        {QStringLiteral("--> fm,d wird für KERTO-S bei h>300 mm abgemindert!"), kerto && in.KertoFmReduction},
        {limitText("zul.wQ,inst = ", in.DeflLimitQInst, " (seltene Bemessungssituation)"), true},
        {limitText("zul.(wfin - wG,inst) = ", in.DeflLimitNetFin, " (seltene Bemessungssituation)"), true},
        {limitText("zul.wfin = ", in.DeflLimitFin, " (quasi-ständige Bemessungssituation)"), true},
        {in.CantileverDoubleLimit ? QStringLiteral("Werte für zul.Durchbiegungen w werden bei Kragarmen verdoppelt!")
                                  : QStringLiteral("Werte für zul.Durchbiegungen w gelten auch für Kragarme! (nicht verdoppelt)"),
         true},
        {QStringLiteral("bei Kragarmen werden nur positive Durchbiegungen erfasst"), in.CantileverPositiveOnly},
        {QStringLiteral("Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)"),
         in.KdefWetIncrease},
        {in.LateralBucklingCheckOn
             ? QStringLiteral("Kippnachweis wird geführt für Kipplänge lef = ") + F(in.LateralBucklingLength, "0.000") +
                   QStringLiteral(" m")
             : QStringLiteral("Kippnachweis wird nicht geführt! (Kippen durch Dachverschalung / Lattung verhindert)"),
         true},
    };

    const Verdict lfk{" > 1,00 !!!    LFK=", " = 1,00    LFK=", " < 1,00    LFK="};
    EtaText field = etaLine(QStringLiteral("Md + Nd Feld (Biegespannung):  eta = "), d.EtaBending, lfk,
                            combinationName(d, d.GoverningFieldCombination) + QStringLiteral("    |max.Sigma,d| = ") +
                                F(d.StressSumField, "0.00") + QStringLiteral(" N/mm²") +
                                (in.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString()));
    EtaText support = etaLine(QStringLiteral("Md + Nd Stütze (Biegespannung):  eta = "), d.EtaSupport, lfk,
                              combinationName(d, d.GoverningSupportCombination) +
                                  QStringLiteral("    |max.Sigma,d| = ") + F(d.StressSumSupport, "0.00") +
                                  QStringLiteral(" N/mm²"));
    if (!d.SupportCheckPossible) {
        // The claws leave no section: never a utilisation that passes.
        support.text = QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (Klauentiefe >= Sparrenhöhe)");
        support.over = true;
    }
    const EtaText deflection = etaLine(QStringLiteral("Durchbiegung :  max.eta = "), d.EtaDeflection,
                                       Verdict{" > 1,00 !!!!!!", " = 1,00", " < 1,00"});
    // Combinations 21 to 40 are those with the relieving permanent load.
    const bool relieving = d.GoverningFieldCombination > kRelievingOffset || d.GoverningSupportCombination > kRelievingOffset;
    const QString relievingNote = QStringLiteral("(1,00*g): ständige Last entlastend mit 1,00 angesetzt");
    const bool compressionBuckling = in.LateralBucklingCheckOn && d.BucklingFactorZ != 1;
    const QString buckling = QStringLiteral("Knickbeiwert kc,z = ") + F(d.BucklingFactorZ, "0.000") +
                             QStringLiteral(" (Kippen mit Druckkraft, Knicken um die schwache Achse über lef)");
    const QString km = QStringLiteral("Kippbeiwert km = ") + F(d.LateralBucklingFactor, "0.000");
    const QString lambda = QStringLiteral("Kippschlankheitsgrad Lambda,rel = ") + F(d.RelativeSlenderness, "0.000");
    const QStringList forces = {
        QStringLiteral("k,mod = ") + F(d.KmodField, "0.00") + QStringLiteral(" [-] (Feld)"),
        QStringLiteral("k,mod = ") + F(d.KmodSupport, "0.00") + QStringLiteral(" [-] (Stütze)"),
        QStringLiteral("Md,S / Nd,S = ") + F(d.GoverningSupportMoment, "0.00") + QStringLiteral(" / ") +
            F(d.GoverningSupportNormalForce, "0.00") +
            (d.SupportAccidental ? QStringLiteral(" (Stütze) --> außergew.LFK") : QStringLiteral(" (Stütze) --> Grundkombination")),
        QStringLiteral("Md,F / Nd,F = ") + F(d.GoverningFieldMoment, "0.00") + QStringLiteral(" / ") +
            F(d.GoverningFieldNormalForce, "0.00") +
            (d.FieldAccidental ? QStringLiteral(" (Feld) --> außergew.LFK") : QStringLiteral(" (Feld) --> Grundkombination")),
        QStringLiteral("ext.w,fin Feld = ") + F(d.SpanDeflFin, "0.00") + QStringLiteral(" cm (quasi-ständig)"),
        QStringLiteral("ext.wQ,inst Feld = ") + F(d.SpanDeflQInst, "0.00") + QStringLiteral(" cm"),
        QStringLiteral("ext.(w,fin - wG,inst) Feld = ") + F(d.SpanDeflNetFin, "0.00") + QStringLiteral(" cm"),
    };
    const bool cantilever = in.CantileverLeft != 0 || in.CantileverRight != 0;
    const QStringList cantileverLines = {
        QStringLiteral("ext.w,fin Kragarm = ") + F(d.CantileverDeflFin, "0.00") + QStringLiteral(" cm (quasi-ständig)"),
        QStringLiteral("ext.wQ,inst Kragarm = ") + F(d.CantileverDeflQInst, "0.00") + QStringLiteral(" cm"),
        QStringLiteral("ext.(w,fin - wG,inst) Kragarm = ") + F(d.CantileverDeflNetFin, "0.00") + QStringLiteral(" cm"),
    };
    const QStringList bearingHead = {
        QStringLiteral("fc,90,k = ") + F(in.PurlinFc90k, "0.000") + QStringLiteral(" N/mm² für Pfette"),
        QStringLiteral("kc,90 = ") + F(in.Kc90, "0.00") + QStringLiteral(" [-] für Pfette"),
        QStringLiteral("max. Breite B der Pfette = ") + F(in.PurlinWidth, "0.0") + QStringLiteral(" [cm]"),
        in.BearingOverhang == 1   ? QStringLiteral("Überstand ü = 30 mm wird nicht angesetzt")
        : in.BearingOverhang == 2 ? QStringLiteral("Überstand ü = 30 mm wird einseitig angesetzt")
                                  : QStringLiteral("Überstand ü = 30 mm wird beidseitig angesetzt"),
    };
    EtaText bearing = etaLine(QStringLiteral("Auflagerpressung: max.eta = "), d.EtaBearing,
                              Verdict{" > 1,00 !!!    |max.Sigma,90,d| = ", " = 1,00    |max.Sigma,90,d| = ",
                                      " < 1,00    |max.Sigma,90,d| = "},
                              F(d.BearingStress, "0.00") + QStringLiteral(" N/mm²"));
    if (!d.BearingCheckPossible) {
        bearing.text = QStringLiteral("Auflagerpressung: kein Nachweis möglich (keine Auflagerfläche)");
        bearing.over = true;
    }
    const QStringList bearingTail = {
        QStringLiteral("Länge des Auflagers = ") + F(d.BearingLength, "0.0") +
            QStringLiteral(" cm --> Lagerlänge = min(B,Pfette / L,Klaue)"),
        QStringLiteral("Breite des Auflagers = ") + F(d.BearingWidth, "0.0") + QStringLiteral(" cm"),
        QStringLiteral("max.Fd = ") + F(d.BearingForce, "0.000") + QStringLiteral(" kN"),
        QStringLiteral("kmod = ") + F(d.BearingKmod, "0.0") + QStringLiteral(" [-]"),
    };

    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        auto heading = [&](const QString& t) {
            step([&] {
                c.setFontBold(true);
                printAt(c, 20, p.LineY, t);
                c.setFontBold(false);
                c.setFontUnderline(false);
            });
        };
        auto line = [&](double before, const QString& t, bool bold = false) {
            p.LineY += before;
            step([&] {
                c.setFontBold(bold);
                printAt(c, 20, p.LineY, t);
                c.setFontBold(false);
            });
        };
        auto close = [&](double after) {
            p.LineY += after;
            p.PrintY = p.LineY;
        };
        // Cross-section and material.
        p.StartPrintSection(215, true, 12);
        heading(QStringLiteral("Bemessung nach DIN 1052-(2008)"));
        step([&] {
            c.setDrawWidth(2);
            c.Line(20, p.LineY + 8, 195, p.LineY + 17, kBlack, platform::LineKind::Box);
            c.setDrawWidth(1);
            c.setFontSize(10);
            c.setFontBold(true);
            printAt(c, 22, p.LineY + 10, section);
            c.setFontBold(false);
            c.setFontSize(8);
            printAt(c, 125, p.LineY + 11, area);
            printAt(c, 146, p.LineY + 11, wy);
            printAt(c, 170, p.LineY + 11, iy);
            c.setFontSize(10);
        });
        p.LineY += 20;
        p.PrintY = p.LineY;
        line(0, material, true);
        for (const auto& [label, value] : strengths)
            line(4, QString::fromUtf8(label) + value + QStringLiteral(" N/mm²"));
        p.LineY += 4;
        step([&] {
            c.setFontName(QStringLiteral("Symbol"));
            c.setFontSize(12);
            printAt(c, 20, p.LineY - 2, QStringLiteral("g"));
            setFont(c, 10);
            printAt(c, 22, p.LineY, gamma);
        });
        close(6);

        // Design parameters.
        p.StartPrintSection(215, false, 10);
        heading(QStringLiteral("Bemessungsparameter:"));
        const QImage bullet = parameterBullet();
        bool first = true;
        for (const Row& r : rows) {
            if (!r.shown)
                continue;
            if (first)
                p.LineY += 4;
            else
                p.LineY += 4;
            first = false;
            step([&] {
                c.PaintPicture(bullet, 20, p.LineY + 1, 3, 3);
                printAt(c, 28, p.LineY, r.text);
            });
        }
        p.LineY += 4;
        if (lowland)
            step([&] {
                c.PaintPicture(bullet, 20, p.LineY + 1, 3, 3);
                c.setFontBold(true);
                printAt(c, 28, p.LineY,
                        QStringLiteral("2,3-facher Schnee wird zusätzlich zur Grundkombination in außergew. LFK untersucht!"));
                c.setFontBold(false);
            });
        close(6);

        // Checks.
        p.StartPrintSection(195, false, 10);
        heading(QStringLiteral("Nachweise:"));
        line(4, field.text, field.over);
        line(5, support.text, support.over);
        line(5, deflection.text, deflection.over);
        if (in.LateralBucklingCheckOn) {
            line(5, km);
            line(4, lambda);
            if (compressionBuckling)
                line(4, buckling);
        }
        line(5, forces[0]);
        for (int i = 1; i < forces.size(); ++i)
            line(4, forces[i]);
        if (relieving)
            line(4, relievingNote);
        if (cantilever)
            for (const QString& t : cantileverLines)
                line(4, t);
        close(7);

        if (in.BearingCheckOn) {
            p.StartPrintSection(230, false, 10);
            heading(QStringLiteral("Nachweis Auflagerpressung:"));
            line(4, bearingHead[0]);
            for (int i = 1; i < 4; ++i)
                line(4, bearingHead[i]);
            line(5, bearing.text, bearing.over);
            line(5, bearingTail[0]);
            for (int i = 1; i < 4; ++i)
                line(4, bearingTail[i]);
            close(7);
        }
        ChapterOut fire{o.p, nullptr, o.st, o.m};
        FireDesignSection(fire);
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        auto line = [&w](const QString& t, bool bold = false) {
            if (bold)
                w.bold(true);
            w << t;
            w.br();
            if (bold)
                w.bold(false);
        };
        w.font(QStringLiteral("Courier New"));
        w.br();
        w.size(12);
        w.bold(true);
        w.ul(true);
        w << "Bemessung nach DIN 1052-(2008):";
        w.ul(false);
        w.br(2);
        w.size(10);
        line(section, true);
        w.br();
        w.size(12);
        line(area + QStringLiteral(" (an Stützen: A = ") + F(d.RafterAreaNet, "0.0") + QStringLiteral(" cm²)"));
        line(wy + QStringLiteral(" (an Stützen: Wy = ") + F(d.RafterWyNet, "0.0") + QStringLiteral(" cm³)"));
        line(iy);
        w.br();
        w.size(10);
        line(material, true);
        for (const auto& [label, value] : strengths)
            line(QString::fromUtf8(label) + value + QStringLiteral(" N/mm²"));
        w.font(QStringLiteral("Symbol"));
        w.size(12);
        w << "g";
        w.font(QStringLiteral("Courier New"));
        w.size(10);
        line(gamma);
        w.br();
        line(QStringLiteral("Bemessungsparameter:"), true);
        for (const Row& r : rows) {
            if (!r.shown)
                continue;
            if (r.text.isEmpty()) {
                w.br();
                continue;
            }
            line(r.text.startsWith(QStringLiteral("-->")) ? r.text : QStringLiteral("--> ") + r.text);
        }
        if (lowland)
            line(QStringLiteral("--> Die LFK mit der 2,3-fachen Schneelast werden zusätzlich zur Grundkombination als "
                                "außergew. LFK untersucht!"),
                 true);
        w.br();
        line(QStringLiteral("Nachweise:"), true);
        line(field.text, field.over);
        line(support.text, support.over);
        line(deflection.text, deflection.over);
        if (in.LateralBucklingCheckOn) {
            w.br();
            line(QStringLiteral("--> ") + km);
            line(QStringLiteral("--> ") + lambda);
            if (compressionBuckling)
                line(QStringLiteral("--> ") + buckling);
        }
        w.br();
        for (const QString& t : forces)
            line(t);
        if (relieving)
            line(relievingNote);
        if (cantilever)
            for (const QString& t : cantileverLines)
                line(t);
        if (in.BearingCheckOn) {
            w.br();
            w.bold(true);
            w.ul(true);
            w << "Nachweis Auflagerpressung:";
            w.br();
            w.bold(false);
            w.ul(false);
            for (const QString& t : bearingHead)
                line(t);
            w.br();
            line(bearing.text, bearing.over);
            w.br();
            for (const QString& t : bearingTail)
                line(t);
        }
        ChapterOut fire{nullptr, o.w, o.st, o.m};
        FireDesignSection(fire);
    }
}

} // namespace contrafter
