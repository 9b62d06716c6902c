#include "programs/windbrace/print/texts.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

namespace windbrace {

QString F0(double v) { return platform::formatNumber(v, "0"); }
QString F1(double v) { return platform::formatNumber(v, "0.0"); }
QString F2(double v) { return platform::formatNumber(v, "0.00"); }
QString F3(double v) { return platform::formatNumber(v, "0.000"); }

namespace {

QString leftDormer(const Model& m, bool gableForm)
{
    return (gableForm ? QStringLiteral("Gaube auf linker Dachseite vorhanden, Abstand b1 = ")
                      : QStringLiteral("Gaube vorhanden, Abstand b1 = "))
        + F3(m.in.LeftDormerDistance) + QStringLiteral(" m, Höhe H1 = ") + F3(m.in.LeftDormerHeight)
        + QStringLiteral(" m");
}

QString rightDormer(const Model& m)
{
    return QStringLiteral("Gaube auf rechter Dachseite vorhanden, Abstand b2 = ") + F3(m.in.RightDormerDistance)
        + QStringLiteral(" m, Höhe H2 = ") + F3(m.in.RightDormerHeight) + QStringLiteral(" m");
}

CheckLine utilisation(const QString& label, double eta)
{
    // The verdict follows the unrounded value, so 1.001 shows
    // "1,00 > 1,00 !!!".
    const bool failed = eta > 1;
    return {label + common::utilisationText(eta) + (failed ? QStringLiteral(" > 1,00 !!!") : QStringLiteral(" <= 1,00")), failed};
}

} // namespace

QString roofTypeText(const Model& m)
{
    return m.in.RoofType == 1 ? QStringLiteral("Dachart = Pultdach") : QStringLiteral("Dachart = Satteldach");
}

QStringList dormerLines(const Model& m)
{
    switch (m.in.DormerOption) {
    case 1: return {QStringLiteral("Keine Gauben vorhanden!")};
    case 2: return {leftDormer(m, m.isGable())};
    case 3: return {rightDormer(m)};
    case 4: return {leftDormer(m, true), rightDormer(m)};
    default: return {};
    }
}

std::optional<QString> materialName(const Model& m)
{
    if (m.in.MaterialIndex == kOtherMaterial) {
        if (!m.userMaterials.contains(m.in.UserMaterialIndex))
            return std::nullopt;
        return QStringLiteral("Material = ") + m.userMaterials.at(m.in.UserMaterialIndex).name();
    }
    return listEntry(TimberGradeNames, m.in.MaterialIndex);
}

std::optional<QString> bracingText(const Model& m)
{
    QString t;
    switch (m.in.BracingPattern) {
    case 1: t = QStringLiteral("Ausführung mit einem Kreuz aus Windrispen"); break;
    case 2: t = QStringLiteral("Ausführung mit zwei Kreuzen aus Windrispen"); break;
    case 3: t = QStringLiteral("Ausführung mit einem gedrehtem V aus Windrispen"); break;
    default: return std::nullopt;
    }
    if (m.isGable())
        t += QStringLiteral(" je Dachseite");
    return t;
}

std::optional<QString> strapLine(const Model& m)
{
    const std::optional<QString> strap = listEntry(StrapNames, m.in.StrapProduct);
    if (!strap)
        return std::nullopt;
    QString t = QStringLiteral("gew.: ") + F0(m.in.StrapCount) + QStringLiteral(" x ") + *strap;
    if (m.in.StrapCount >= 2)
        t += QStringLiteral(" nebeneinander");
    return t;
}

QStringList loadParameterLines(const Model& m)
{
    const LoadParameters& l = m.loads;
    QStringList t;
    t << QStringLiteral("Staudruck q = ") + F3(l.VelocityPressure) + QStringLiteral(" kN/m²");
    t << QStringLiteral("cp,e (Druck) = ") + F3(l.CpePressureGable) + QStringLiteral(" [-] (Giebel)");
    t << QStringLiteral("cp,e (Sog) = ") + F3(l.CpeSuctionGable) + QStringLiteral(" [-] (Giebel)");
    if (m.in.DormerOption > 1) {
        t << QStringLiteral("cp,e (Druck) = ") + F3(l.CpePressureDormer) + QStringLiteral(" [-] (Gaube)");
        t << QStringLiteral("cp,e (Sog) = ") + F3(l.CpeSuctionDormer) + QStringLiteral(" [-] (Gaube)");
    }
    if (m.in.HalfKneeWall)
        t << QStringLiteral("Die Drempelhöhe wird zur Hälfte mit für die Windeinflussfläche angesetzt!");
    t << QStringLiteral("Seitenlast qs,d = ") + F3(l.LateralLoad)
            + QStringLiteral(" kN/m (zusätzliche Seitenlast aus Kipphalterung Sparren etc.)");
    return t;
}

CheckLines checkLines(const Model& m)
{
    const Results& r = m.res;
    const Geometry& g = m.geo;
    CheckLines c;
    const QString resistance = QStringLiteral("R1,d = ") + F3(r.StrapResistance)
        + QStringLiteral(" kN (aufnehmbare Längskraft der Windrispen)");
    if (m.isGable()) {
        c.main.push_back(utilisation(QStringLiteral("Ausnutzung Windrispen linke Dachseite:  eta = "), r.EtaLeft));
        c.main.push_back(utilisation(QStringLiteral("Ausnutzung Windrispen rechte Dachseite:  eta = "), r.EtaRight));
        c.main.push_back({QStringLiteral("erf. Anzahl Nägel an Verankerung, linke Dachseite, n =  ") + F0(r.NailCountLeft)
                              + QStringLiteral(" Stck."),
                          false});
        c.main.push_back({QStringLiteral("erf. Anzahl Nägel an Verankerung, rechte Dachseite, n =  ")
                              + F0(r.NailCountRight) + QStringLiteral(" Stck."),
                          false});
        c.small << QStringLiteral("Fd,li = ") + F3(r.StrapForceLeft)
                + QStringLiteral(" kN (Längskraft in Windrispe auf linker Dachseite)");
        c.small << QStringLiteral("Fd,re = ") + F3(r.StrapForceRight)
                + QStringLiteral(" kN (Längskraft in Windrispe auf rechter Dachseite)");
        c.small << resistance;
        c.small << QStringLiteral("alpha,1 = ") + F1(g.PitchLeftDeg)
                + QStringLiteral(" ° (Dachneigung linke Dachseite)  /  alpha,2 = ") + F1(g.PitchRightDeg)
                + QStringLiteral(" ° (Dachneigung rechte Dachseite)");
        c.small << QStringLiteral("alpha,WR,1 = ") + F1(r.StrapAngleLeftDeg)
                + QStringLiteral(" ° (Neigung Windrispen linke Dachseite)  /  alpha,WR,2 = ") + F1(r.StrapAngleRightDeg)
                + QStringLiteral(" ° (Neigung Windrispen rechte Dachseite)");
    } else {
        c.main.push_back(utilisation(QStringLiteral("Ausnutzung Windrispe:  eta = "), r.EtaLeft));
        c.main.push_back({QStringLiteral("erf. Anzahl Nägel an Verankerung, n =  ") + F0(r.NailCountLeft)
                              + QStringLiteral(" Stck."),
                          false});
        c.small << QStringLiteral("Fd,li = ") + F3(r.StrapForceLeft) + QStringLiteral(" kN (Längskraft in Windrispe)");
        c.small << resistance;
        c.small << QStringLiteral("alpha,1 = ") + F1(g.PitchLeftDeg) + QStringLiteral(" ° (Dachneigung)");
        c.small << QStringLiteral("alpha,WR,1 = ") + F1(r.StrapAngleLeftDeg) + QStringLiteral(" ° (Neigung Windrispen)");
    }
    return c;
}

QStringList noteLines(const Model& m)
{
    QStringList t;
    t << QStringLiteral("Windrispenband am Firstpunkt abwinkeln und am Sparren seitlich befestigen bzw. bis auf Pfette führen.");
    if (m.in.DormerOption != 1) {
        t << QStringLiteral("Unterbrechungen der Windrispen im Bereich von Gauben sind ggfs. zusätzlich nachzuweisen bzw.");
        t << QStringLiteral("durch ausreichende Ersatzmaßnahmen auszugleichen!");
    }
    return t;
}

QStringList footForceLines(const Model& m)
{
    const Results& r = m.res;
    auto force = [](const char* label, double v) { return QString::fromUtf8(label) + F2(v) + QStringLiteral(" kN"); };
    if (!m.isGable())
        return {force("Fxd = ", r.FootForceXLeft), force("Fyd = ", r.FootForceYLeft), force("Fzd = ", r.FootForceZLeft)};
    return {force("Fxd (links) = ", r.FootForceXLeft),   force("Fyd (links) = ", r.FootForceYLeft),
            force("Fzd (links) = ", r.FootForceZLeft),   force("Fxd (rechts) = ", r.FootForceXRight),
            force("Fyd (rechts) = ", r.FootForceYRight), force("Fzd (rechts) = ", r.FootForceZRight)};
}

QStringList footPointLines(const Model& m)
{
    const FootPoint& f = m.foot;
    QStringList t;
    t << listEntry(AngleConnectorNames, f.AngleConnectorType).value_or(QString());
    // A choice read with a fraction names the row it rounds to.
    t << listEntry(PurlinAnchorNames, int(platform::roundHalfEven(f.PurlinAnchorType))).value_or(QString());
    if (f.FootPointVariant == 1)
        t << listEntry(BoltNames, int(platform::roundHalfEven(f.BoltSize))).value_or(QString());
    return t;
}

} // namespace windbrace
