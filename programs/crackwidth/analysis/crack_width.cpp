#include "programs/crackwidth/analysis/crack_width.h"

#include "platform/core/number_format.h"

#include <QStringList>

#include <cmath>

namespace crackwidth {

namespace {

struct ConcreteRow {
    const char* name;
    float fctm;
    double ecm;
};

constexpr ConcreteRow kConcrete[9] = {
    {"C12/15", 1.6f, 21802}, {"C16/20", 1.9f, 23417}, {"C20/25", 2.2f, 24914},
    {"C25/30", 2.6f, 26663}, {"C30/37", 2.9f, 28309}, {"C35/45", 3.2f, 29878},
    {"C40/50", 3.5f, 31387}, {"C45/55", 3.8f, 32846}, {"C50/60", 4.1f, 34266},
};

constexpr double kSteelModulus = 200000;
constexpr double kSteelYield = 500;

const ConcreteRow& rowOf(int index)
{
    return (index >= 1 && index <= 8) ? kConcrete[index - 1] : kConcrete[8];
}

QString f(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// Steel stress from the single-crack relation wk = sigma² ds / (3.6 fct Es / 0.6).
double singleCrackStress(double wk, double fctEff, double ds)
{
    return std::sqrt(3.6e6 * wk * fctEff / (3.0 * ds));
}

struct DirectResult {
    double force = 0;
    float crackingForce = 0;
    double area = 0;
    double stress = 0;
};

// Reinforcement of one face from the crack-width relation, for a given Ac,eff.
DirectResult directArea(double kc, double k, double fctEff, double act, double acEff, double ds, double wk)
{
    DirectResult r;
    r.force = kc * k * fctEff * act;
    r.crackingForce = static_cast<float>(fctEff * acEff);
    if (r.crackingForce < r.force)
        r.area = std::sqrt(1e8 * ds * acEff * (r.force - 0.4 * r.crackingForce) / (3.6 * wk * 200000.0));
    else
        r.area = 10000.0 * std::sqrt(0.6 * ds * r.force * r.force / (3.6 * wk * 200000.0 * fctEff));
    r.stress = r.area > 0 ? 10000.0 * r.force / r.area : 0;
    return r;
}

} // namespace

float PermittedCrackWidth(float crackWidthClass)
{
    static constexpr float widths[6] = {0.40f, 0.30f, 0.25f, 0.20f, 0.15f, 0.10f};
    for (int i = 1; i <= 6; ++i)
        if (crackWidthClass == static_cast<float>(i))
            return widths[i - 1];
    return 0;
}

float ConcreteMeanTensileStrength(int index) { return rowOf(index).fctm; }
double ConcreteModulusOf(int index) { return rowOf(index).ecm; }

QString ConcreteClassName(int index)
{
    return (index >= 1 && index <= 9) ? QString::fromLatin1(kConcrete[index - 1].name) : QString();
}

QString MissingCheckNote(const CrackInputs& in, const CrackResults& r)
{
    if (!r.Valid || r.SectionCompressed || !r.steelMissing())
        return QString();
    QStringList why;
    if (r.CrackWidthMissing)
        why << QStringLiteral("keine zulässige Rissweite wk");
    if (r.SizeMissing) {
        QStringList sizes;
        if (!(in.SectionHeight > 0))
            sizes << QStringLiteral("h");
        if (!(in.SectionWidth > 0))
            sizes << QStringLiteral("b");
        if (r.AxisDistanceMissing)
            sizes << QStringLiteral("d1");
        if (!(in.BarDiameter > 0))
            sizes << QStringLiteral("ds");
        why << QStringLiteral("Abmessung 0 oder kleiner (") + sizes.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    if (r.NoEffectiveArea)
        why << QStringLiteral("keine wirksame Zugzone (Ac,eff <= 0)");
    return QStringLiteral("Nachweis nicht möglich: ") + why.join(QStringLiteral(", ")) + QStringLiteral("!");
}

void ComputeCrackWidth(const CrackInputs& in, CrackResults& out, ResultLines& lines)
{
    out = CrackResults{};
    const double wk = PermittedCrackWidth(in.CrackWidthClass);
    out.MeanTensileStrength = ConcreteMeanTensileStrength(in.ConcreteClassIndex);
    out.ConcreteModulus = ConcreteModulusOf(in.ConcreteClassIndex);
    out.SteelModulus = kSteelModulus;
    for (int i = 0; i <= 4; ++i)
        lines[i] = QStringLiteral(" ");

    const double h = in.SectionHeight;
    const double b = in.SectionWidth;
    const double d1 = in.AxisDistance;
    const double ds = in.BarDiameter;
    const bool badH = !(h > 0), badB = !(b > 0), badD1 = !(d1 > 0), badDs = !(ds > 0);
    // An axis distance from half the height on gives no result rather than
    // a meaningless one.
    if (!badH && !badD1 && !(d1 < h / 2))
        return;
    // Without a crack width, or with a size of 0 or less, every formula that
    // divides by it would leave a zero or an earlier run's value: those
    // values are left out, the rest stands.
    const bool noWidth = !(wk > 0);
    // A d1 of 0 or less is missing only where a formula needs it positive:
    // up to h = 50 cm Ac,eff = 2.5 d1 b leaves sigma = F / 0 or the root of
    // a negative number, and the thick-member rule takes q = h / d1. Bending
    // needs only d = h - d1 > 0, which h > 0 gives (a bar that then leaves
    // no effective area is caught below); the direct steel stress takes no d1.
    const bool centricDirect = h <= 50 || badH;
    bool d1Missing = false;
    if (in.RestraintKind != 3 && badD1)
        d1Missing = centricDirect || (in.ThickMemberDbv && !std::isfinite(h / d1));
    const bool badSize = badH || badB || d1Missing || badDs;
    out.CrackWidthMissing = noWidth;
    out.SizeMissing = badSize;
    out.AxisDistanceMissing = d1Missing;

    const double fctm = out.MeanTensileStrength;
    const bool perMetre = b >= 100;
    const double width = perMetre ? b / 100 : 1.0;
    const QString unit = perMetre ? QStringLiteral(" cm²/m") : QStringLiteral(" cm²");

    if (in.RestraintKind == 3) {
        const double fctEff = fctm < 3.0 ? 3.0 : fctm;
        out.EffectiveTensileStrength = fctEff;
        // Fs needs h only; Ac,eff and Fcr every size.
        out.SteelForceMissing = badH;
        out.EffectiveAreaMissing = badSize;
        if (!out.SteelForceMissing) {
            const double zs = h / 200 - d1 / 100;
            out.SteelAxisMoment = in.DesignMoment - in.DesignNormalForce * zs;
            const double d = h / 100 - d1 / 100;
            out.SteelTensileForce = out.SteelAxisMoment / d + in.DesignNormalForce;
        }
        if (!out.EffectiveAreaMissing) {
            const double a = d1 / 100 + ds / 2000;
            const double ac1 = 2.5 * a * b / 100;
            const double ac2 = (h / 100 - a) / 2 * b / 100;
            out.EffectiveTensionArea = ac2 < ac1 ? ac2 : ac1;
            out.CrackingForce = static_cast<float>(1000 * fctEff * out.EffectiveTensionArea);
        }
        const double fs = out.SteelTensileForce;
        if (!out.SteelForceMissing && fs < 0) {
            // No tension in the reinforcement: nothing to limit, and no spacing.
            out.SectionCompressed = true;
            out.Valid = true;
            lines[4] = QStringLiteral("min.As = ") + f(0, "0.00") + QStringLiteral(" cm² (Querschnitt überdrückt)");
            return;
        }
        // A bar too thick for the section leaves no effective area below the
        // tension face: Fcr and the reinforcement would read "none needed".
        if (!out.EffectiveAreaMissing && !(out.EffectiveTensionArea > 0)) {
            out.NoEffectiveArea = true;
            out.EffectiveAreaMissing = true;
        }
        const double fcr = out.CrackingForce;
        out.Valid = true;
        lines[0] = QStringLiteral("fct,eff = ") + f(fctEff, "0.00") + QStringLiteral(" N/mm²");
        if (!out.SteelForceMissing)
            lines[1] = QStringLiteral("Fs = ") + f(fs, "0.00") + QStringLiteral(" kN");
        if (!out.EffectiveAreaMissing) {
            lines[2] = QStringLiteral("Fcr = ") + f(fcr, "0.00") + QStringLiteral(" kN");
            lines[3] = QStringLiteral("Ac,eff = ") + f(out.EffectiveTensionArea, "0.0000") + QStringLiteral(" m²");
        }
        if (!out.SteelForceMissing && !out.EffectiveAreaMissing)
            out.SingleCrackState = fcr > fs;
        if (noWidth || badSize || out.NoEffectiveArea) {
            lines[4] = MissingCheckNote(in, out);
            return;
        }
        double as = 0;
        if (fcr > fs) {
            as = std::sqrt(100 * 0.6 * ds * fs * fs / (3.6 * kSteelModulus * fctEff * wk));
        } else {
            const double alphaE = kSteelModulus / out.ConcreteModulus;
            const double A = 3.6 * wk * kSteelModulus;
            const double B = alphaE * 0.4 * fcr * ds / 1000;
            const float C = static_cast<float>(out.EffectiveTensionArea * ds * (fs - 0.4 * fcr) / 1000);
            const double half = B / (2 * A);
            as = 10000 * (std::sqrt(half * half + C / A) - half);
        }
        out.MinSteelArea = as;
        lines[4] = QStringLiteral("min.As = ") + f(as / width, "0.00") + unit
            + (out.SingleCrackState ? QStringLiteral(" (Einzelriss bei Fcr > Fs)")
                                    : QStringLiteral(" (abgeschl. Rissbild -> Fcr <= Fs)"));
        return;
    }

    // Centric restraint.
    double fctEff;
    if (in.RestraintKind != 2 || in.ConcreteAge == 1) {
        fctEff = static_cast<float>(0.5f * out.MeanTensileStrength);
        if (in.EarlyAgeMinFcteff && fctEff < 1.5)
            fctEff = 1.5;
    } else {
        fctEff = fctm < 3.0 ? 3.0 : fctm;
    }
    out.EffectiveTensileStrength = fctEff;
    // kc divides by h (a negative h still gives k1 = 2/3 and kc = 1), Act and
    // Ac,eff are areas of the section, h,eff/d1 divides by d1.
    out.KcMissing = h == 0;
    out.TensionZoneMissing = badH || badB;
    out.EffectiveAreaMissing = badB || d1Missing;
    out.HeightRatioMissing = d1Missing;
    double kc = 0;
    if (!out.KcMissing) {
        const double hPrime = h < 100 ? h : 100;
        const double k1 = (2.0 / 3.0) * hPrime / h;
        kc = 0.4 * (1 + fctEff / (k1 * fctEff * h / hPrime));
        if (kc > 1.0)
            kc = 1.0;
        out.KcFactor = kc;
    }
    double k = 1.0;
    if (in.RestraintKind != 2) {
        if (h <= 30)
            k = 0.8;
        else if (h < 80)
            k = 0.98 - 0.6 * h / 100;
        else
            k = 0.5;
    }
    out.KFactor = k;
    const double act = out.TensionZoneMissing ? 0.0 : b / 100 * h / 200;
    out.TensionZoneArea = act;

    if (centricDirect) {
        out.Method = CentricMethod::Direct;
        if (!out.EffectiveAreaMissing)
            out.EffectiveTensionArea = 2.5 * d1 / 100 * b / 100;
    } else if (in.ThickMemberDbv) {
        out.Method = CentricMethod::ThickMember;
        if (!out.HeightRatioMissing) {
            const double q = h / d1;
            double ratio;
            if (q <= 5)
                ratio = 0.5 * q;
            else if (q <= 30)
                ratio = 2.5 + 0.1 * (q - 5);
            else
                ratio = 5.0;
            out.EffectiveHeightRatio = ratio;
            if (!out.EffectiveAreaMissing)
                out.EffectiveTensionArea = b / 100 * ratio * d1 / 100;
        }
    } else {
        out.Method = CentricMethod::DirectStress;
        if (!out.EffectiveAreaMissing)
            out.EffectiveTensionArea = 2.5 * d1 / 100 * b / 100;
    }
    if (out.Method != CentricMethod::DirectStress && !badSize) {
        out.RestraintForce = kc * k * fctEff * act;
        out.CrackingForce = static_cast<float>(fctEff * out.EffectiveTensionArea);
    }
    out.Valid = true;

    lines[0] = QStringLiteral("fct,eff = ") + f(fctEff, "0.00") + QStringLiteral(" N/mm²");
    if (out.Method == CentricMethod::ThickMember) {
        if (!out.EffectiveAreaMissing)
            lines[1] = QStringLiteral("Ac,eff = ") + f(out.EffectiveTensionArea, "0.000") + QStringLiteral(" m²");
    } else if (!out.KcMissing) {
        lines[1] = QStringLiteral("kc = ") + f(kc, "0.00");
    }
    lines[2] = QStringLiteral("k = ") + f(k, "0.00");
    if (noWidth || badSize) {
        lines[4] = MissingCheckNote(in, out);
        return;
    }

    if (out.Method == CentricMethod::Direct) {
        const DirectResult r = directArea(kc, k, fctEff, act, out.EffectiveTensionArea, ds, wk);
        out.MinSteelArea = r.area;
        out.SteelStress = r.stress;
    } else if (out.Method == CentricMethod::ThickMember) {
        const double sigma = singleCrackStress(wk, fctEff, ds);
        const double as1 = 10000 * fctEff * out.EffectiveTensionArea / sigma;
        const double as2 = 10000 * k * fctEff * act / kSteelYield;
        out.MinSteelArea = as1 > as2 ? as1 : as2;
        out.SteelStress = sigma;
        const DirectResult r = directArea(kc, k, fctEff, act, out.EffectiveTensionArea, ds, wk);
        if (r.area < out.MinSteelArea) {
            out.MinSteelArea = r.area;
            out.SteelStress = r.stress;
        }
    } else {
        const double sigma = singleCrackStress(wk, fctEff, ds);
        out.SteelStress = sigma;
        out.MinSteelArea = 10000 * kc * k * fctEff * act / sigma;
    }

    lines[3] = QStringLiteral("SigmaS = ") + f(out.SteelStress, "0.00") + QStringLiteral(" N/mm²");
    const QString v = f(out.MinSteelArea / width, "0.00");
    lines[4] = QStringLiteral("min.As1 = ") + v + unit + QStringLiteral("         min.As2 = ") + v + unit;
}

void FormatBarChoice(const CrackInputs& in, CrackResults& out, ResultLines& lines)
{
    if (in.SectionWidth < 100)
        return;
    if (!out.Valid || !(out.MinSteelArea > 0))
        return;
    const double ds = in.BarDiameter;
    const double bar = 3.14159 * (ds / 10) * (ds / 10) / 4;
    out.BarSpacing = static_cast<float>(in.SectionWidth * bar / out.MinSteelArea);
    lines[5] = QStringLiteral("(entspricht Ø") + f(ds, "0.0") + QStringLiteral("/") + f(out.BarSpacing, "0.0")
        + QStringLiteral(" cm)");
}

void RunCalculation(const CrackInputs& in, CrackResults& out, ResultLines& lines)
{
    lines[5].clear();
    ComputeCrackWidth(in, out, lines);
    FormatBarChoice(in, out, lines);
}

} // namespace crackwidth
