/*
 * Computes the deflection line of each load set, superposes the lines for the three serviceability
 * criteria and writes the deflection verdict. A direction supported at foot and head goes through
 * fieldMethod, a cantilevering one through cantileverMethod and then convertCantilever. The
 * compute steps undo the exchange of the moment groups for their own work and restore it before
 * they return. Next, combine fills the result lines and maxima from whichever lines the caller
 * selects, and CheckDeflection, which has to run last, compares those maxima with the allowed
 * values. Lines are in cm, loads and lengths in kN and m.
 */
#include "programs/timbercolumn/analysis/column_analysis.h"

#include "platform/core/number_format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace timbercolumn {

namespace {

using common::Bounds;
constexpr int kPoints = columns::kLinePoints;
const Bounds kLine{0, kPoints};

// Cuts a term off below its starting point, so that a load acts only from its own position
// onwards.
double pos(double t) { return t > 0 ? t : 0.0; }

// EI [kN·m²] of set s: Iz for the loads in y, Iy for those in z.
double stiffness(const Model& m, int set)
{
    // The factors turn kN/cm² into kN/m² and cm⁴ into m⁴. With E = 1100 and I = 13333 the result
    // is 1100 * 1e4 * 13333 * 1e-8 = 1467 kN·m².
    const double i = set <= 4 ? double(m.SectionIz) : m.SectionIy;
    return m.StiffnessModulus * 1e4 * i * 1e-8;
}

// One load of a set: a is its distance, c its length, lower and upper its values. A point load or
// point moment has its size in lower.
struct Load {
    int type;
    double a, c, lower, upper;
};

Load loadOf(const columns::ColumnAnalysis& an, int j, int s)
{
    return {an.SetLoadType(j, s), an.SetLoadDistance(j, s), an.SetLoadLength(j, s), an.SetLoadLowerValue(j, s),
            an.SetLoadUpperValue(j, s)};
}

// Partial linear load qa at a to qe at e = a + c: the particular part and its slope.
double partialF(double x, double a, double c, double qa, double qe)
{
    // The load starts at a with qa and a slope of d / c; from e on, the same slope and qe are
    // taken off again, so nothing is left beyond e. For qa 2, qe 4, a 1 and c 1, the load at x = 3
    // is 2 + 4 - 4 - 2 = 0. Callers must keep c = 0 out, as it is a divisor.
    const double e = a + c, d = qe - qa;
    return qa * std::pow(pos(x - a), 4) / 24 + d * std::pow(pos(x - a), 5) / (120 * c)
           - qe * std::pow(pos(x - e), 4) / 24 - d * std::pow(pos(x - e), 5) / (120 * c);
}
double partialDF(double x, double a, double c, double qa, double qe)
{
    // First derivative of partialF, term by term; the two must be changed together, since the
    // cantilever's clamping condition uses both.
    const double e = a + c, d = qe - qa;
    return qa * std::pow(pos(x - a), 3) / 6 + d * std::pow(pos(x - a), 4) / (24 * c)
           - qe * std::pow(pos(x - e), 3) / 6 - d * std::pow(pos(x - e), 4) / (24 * c);
}

// The beam on supports at the foot and the head, with the end moments of the
// set's moment line.
void fieldMethod(Model& m, int s)
{
    const columns::ColumnAnalysis& an = m.analysis;
    AnalysisResults& r = m.results;
    const double h = m.ColumnHeight, ei = stiffness(m, s);
    // Leaves the set's line as allocated when there is no height or stiffness to divide by.
    if (h <= 0 || ei <= 0)
        return;
    // The end moments have to belong to the load direction of the set, which is why the callers
    // undo the exchange of the moment groups first.
    const double m0 = an.ForceLineM(0, 1, s), mh = an.ForceLineM(kPoints, 1, s);
    // x runs from the foot. Point 0 is the support there, with no deflection, so the loop starts
    // at 1.
    for (int i = 1; i <= kPoints; ++i) {
        const double x = double(i) * h / kPoints, xi = double(i) / kPoints, xi1 = 1 - xi;
        // Share of the end moments as EI·w. Equal moments M at both ends give M h² / 8 at midspan.
        float sum = float(h * h / 6 * (m0 * (xi1 - xi1 * xi1 * xi1) + mh * (xi - xi * xi * xi)));
        for (int j = 1; j <= an.SetLoadCount(s); ++j) {
            const Load l = loadOf(an, j, s);
            double term = 0;
            // Takes the load's particular part fx and the foot reaction, then adds the linear part
            // that makes the deflection 0 at the head. For 10 kN at midspan of 4 m the reaction is
            // 5: -5 * 8 / 6 + (5 * 64 / 6 - 10 * 8 / 6) / 4 * 2 = 13.33, which equals P h³ / 48.
            auto withReaction = [&](double reaction, double fx, double fh) {
                return fx - reaction * x * x * x / 6 + (reaction * h * h * h / 6 - fh) / h * x;
            };
            switch (l.type) {
            case columns::kSetPointLoad: {
                const double p = l.lower;
                term = withReaction(p * (h - l.a) / h, p * std::pow(pos(x - l.a), 3) / 6,
                    p * std::pow(pos(h - l.a), 3) / 6);
                break;
            }
            case columns::kSetPointMoment: {
                // A moment standing exactly at the foot or the head, or outside them, adds no term
                // of its own.
                if (!(l.a > 0 && l.a < h))
                    break;
                const double mm = l.lower;
                term = withReaction(-mm / h, -mm * pos(x - l.a) * pos(x - l.a) / 2,
                    -mm * pos(h - l.a) * pos(h - l.a) / 2);
                break;
            }
            case columns::kSetUniformLoad:
            case columns::kSetTrapezoidLoad: {
                // Closed form for a load over the full height, the lower value weighted from the
                // foot and the upper from the head. Both values are read for a uniform load too,
                // so they must be equal there; q = 1 at midspan then gives 2 * 2.34375 / 360 = 5 /
                // 384 of h⁴.
                auto f = [](double t) { return t * (7 - 10 * t * t + 3 * t * t * t * t); };
                term = std::pow(h, 4) / 360 * (l.lower * f(xi1) + l.upper * f(xi));
                break;
            }
            case columns::kSetPartialTrapezoidLoad: {
                if (l.c == 0)
                    break;
                const double e = l.a + l.c, b = h - e, d = l.upper - l.lower;
                // Moment balance about the head: the even part acts c / 2 + b away from it, the
                // triangular rest c / 3 + b. An even 6 kN/m over 2 m in the middle of 4 m gives 6
                // * 2 * 2 / 4 = 6 kN.
                const double reaction = (l.lower * l.c * (l.c / 2 + b) + d * l.c / 2 * (l.c / 3 + b)) / h;
                term = withReaction(reaction, partialF(x, l.a, l.c, l.lower, l.upper),
                    partialF(h, l.a, l.c, l.lower, l.upper));
                break;
            }
            default: break;
            }
            // A term that is infinite or not a number is left out, so it does not spoil the shares
            // of the other loads.
            if (std::isfinite(term))
                sum += float(term);
        }
        // Dividing by EI gives metres, the factor 100 centimetres.
        r.FieldDeflectionLines(i, s, 1) = float(100 * double(sum) / ei);
    }
}

// Clamped at x = H, free at x = 0, x from the head; leaves EI·w.
void cantileverMethod(Model& m, int s)
{
    // Adds each load's share onto the line, so the line must be freshly allocated. Distances a
    // count from the head here but from the foot in fieldMethod; a load set has to be built for
    // the method that reads it.
    const columns::ColumnAnalysis& an = m.analysis;
    AnalysisResults& r = m.results;
    const double h = m.ColumnHeight;
    if (h <= 0)
        return;
    for (int j = 1; j <= an.SetLoadCount(s); ++j) {
        const Load l = loadOf(an, j, s);
        // Towards the head lies the upper value.
        const double qHead = l.upper, qFoot = l.lower;
        // f is a load's particular part of EI·w and df its slope. The lambdas refer to locals of
        // this loop pass and must not be kept beyond it.
        std::function<double(double)> f, df;
        switch (l.type) {
        case columns::kSetPointLoad:
            f = [&](double x) { return l.lower * std::pow(pos(x - l.a), 3) / 6; };
            df = [&](double x) { return l.lower * pos(x - l.a) * pos(x - l.a) / 2; };
            break;
        case columns::kSetPointMoment:
            f = [&](double x) { return l.lower * pos(x - l.a) * pos(x - l.a) / 2; };
            df = [&](double x) { return l.lower * pos(x - l.a); };
            break;
        case columns::kSetUniformLoad:
            f = [&](double x) { return l.lower * std::pow(x, 4) / 24; };
            df = [&](double x) { return l.lower * std::pow(x, 3) / 6; };
            break;
        case columns::kSetTrapezoidLoad:
            f = [&](double x) { return qHead * std::pow(x, 4) / 24 + (qFoot - qHead) * std::pow(x, 5) / (120 * h); };
            df = [&](double x) { return qHead * std::pow(x, 3) / 6 + (qFoot - qHead) * std::pow(x, 4) / (24 * h); };
            break;
        case columns::kSetPartialTrapezoidLoad:
            // f stays empty for a load without length, as for an unknown type, and the test below
            // then skips the load.
            if (l.c == 0)
                break;
            f = [&](double x) { return partialF(x, l.a, l.c, qHead, qFoot); };
            df = [&](double x) { return partialDF(x, l.a, l.c, qHead, qFoot); };
            break;
        default: break;
        }
        if (!f)
            continue;
        // c1 makes the slope and c2 the deflection vanish at the clamped foot. For a uniform load
        // of 2 over 4 m, c1 = -21.33 and c2 = -21.33 + 85.33 = 64, which is q h⁴ / 8 at the head.
        const double c1 = -df(h), c2 = -f(h) - h * c1;
        for (int i = 0; i <= kPoints; ++i) {
            const double x = double(i) * h / kPoints, term = f(x) + c1 * x + c2;
            if (std::isfinite(term))
                r.CantileverDeflectionLines(i, s, 2) += float(term);
        }
    }
}

void convertCantilever(Model& m, int s)
{
    // Turns EI·w into cm in place, so it may run only once per set. Without a positive stiffness
    // the line becomes 0.
    const double ei = stiffness(m, s);
    for (int i = 0; i <= kPoints; ++i) {
        float& w = m.results.CantileverDeflectionLines(i, s, 2);
        w = ei > 0 ? float(100 * double(w) / ei) : 0.0f;
    }
}

void allocateLines(AnalysisResults& r)
{
    // In the third index the field method writes 1 and the cantilever method 2; the readers below
    // use the same positions.
    r.FieldDeflectionLines.redim(kLine, Bounds{1, 200}, Bounds{1, 10});
    r.CantileverDeflectionLines.redim(kLine, Bounds{1, 200}, Bounds{1, 2});
}

// The deflection rules of both systems; lines(i, set) gives the y (sets
// 1-4) or z (sets 5-8) value at point i.
template <typename Lines>
void combine(Model& m, const Lines& lines)
{
    AnalysisResults& r = m.results;
    const Bounds rows{1, 10};
    r.QInstLinesZ.redim(rows, kLine, Bounds{1, 2});
    r.FinMinusGInstLinesY.redim(rows, kLine, Bounds{1, 2});
    r.FinMinusGInstLinesZ.redim(rows, kLine, Bounds{1, 2});
    r.FinLinesY.redim(rows, kLine, Bounds{1, 2});
    r.FinLinesZ.redim(rows, kLine, Bounds{1, 2});
    r.QInstResultant.redim(rows, kLine);
    r.FinMinusGInstResultant.redim(rows, kLine);
    r.FinResultant.redim(rows, kLine);
    // The y line of this criterion is needed only for the resultant and is not kept in the
    // results.
    common::Array<double, 3> qInstY(rows, kLine, Bounds{1, 2});
    r.MaxDeflectionQInst = r.MaxDeflectionFinMinusGInst = 0;
    r.MaxDeflectionFin = 0;
    r.MaxDeflectionY = r.MaxDeflectionZ = 0;

    r.Psi0Wind = 0.6;
    r.Psi2Wind = 0;
    // Snow depends on the altitude here, unlike the factors for the design and fire combinations.
    // Exactly 1000 still takes the lower pair.
    if (m.SiteAltitude > 1000) {
        r.Psi0Snow = 0.7;
        r.Psi2Snow = 0.2;
    } else {
        r.Psi0Snow = 0.5;
        r.Psi2Snow = 0;
    }
    switch (m.ImposedLoadCategory) {
    case 1: r.Psi0Imposed = 0.7, r.Psi2Imposed = 0.3; break;
    case 2: r.Psi0Imposed = 0.7, r.Psi2Imposed = 0.6; break;
    case 3: r.Psi0Imposed = 1.0, r.Psi2Imposed = 0.8; break;
    default: r.Psi0Imposed = 0.8, r.Psi2Imposed = 0.5; break;
    }
    // Any service class other than 1 and 2 counts as 2.0. The wet-timber surcharge comes on top:
    // class 2 then gives 0.8 + 1.0 = 1.8.
    r.Kdef = (m.ServiceClass == 1 ? 0.6 : m.ServiceClass == 2 ? 0.8 : 2.0) + (m.WetTimberKdef ? 1.0 : 0.0);
    const double kd = r.Kdef, p0w = r.Psi0Wind, p2w = r.Psi2Wind, p0s = r.Psi0Snow, p2s = r.Psi2Snow,
                 p0q = r.Psi0Imposed, p2q = r.Psi2Imposed;

    // Runs over all three passes and rows, so the maxima per direction may come from different
    // points and criteria and need not form one resultant.
    auto track = [&](double z, double y) {
        if (std::fabs(z) > r.MaxDeflectionZ)
            r.MaxDeflectionZ = std::fabs(z);
        if (std::fabs(y) > r.MaxDeflectionY)
            r.MaxDeflectionY = std::fabs(y);
    };
    // Pass 1 is the instantaneous part of the variable loads, pass 2 the final deflection less the
    // instantaneous one of G, pass 3 the final quasi-permanent one. With g = q = 1, w = s = 0,
    // kdef 0.6 and category 1, the row led by Q gives 1, then 0.6 + 1.18 = 1.78, then 1.6 * 1.3 =
    // 2.08.
    for (int pass = 1; pass <= 3; ++pass)
        for (int i = 0; i <= kPoints; ++i) {
            double v[2][3]; // [0] z, [1] y; rows W, S, Q leading
            for (int d = 0; d < 2; ++d) {
                const int o = d == 0 ? 4 : 0;
                const double g = lines(i, 1 + o), w = lines(i, 2 + o), s = lines(i, 3 + o), q = lines(i, 4 + o);
                if (pass == 1) {
                    v[d][0] = w + p0s * s + p0q * q;
                    v[d][1] = s + p0w * w + p0q * q;
                    v[d][2] = q + p0s * s + p0w * w;
                } else if (pass == 2) {
                    v[d][0] = kd * g + (1 + kd * p2w) * w + (p0s + kd * p2s) * s + (p0q + kd * p2q) * q;
                    v[d][1] = kd * g + (1 + kd * p2s) * s + (p0w + kd * p2w) * w + (p0q + kd * p2q) * q;
                    v[d][2] = kd * g + (1 + kd * p2q) * q + (p0s + kd * p2s) * s + (p0w + kd * p2w) * w;
                } else {
                    const float fin = float((1 + kd) * (g + p2w * w + p2s * s + p2q * q));
                    // No action leads in this pass, so the three rows are alike.
                    v[d][0] = v[d][1] = v[d][2] = fin;
                }
            }
            for (int row = 1; row <= 3; ++row) {
                // The directions are joined point by point: 0.3 and 0.4 cm give 0.5 cm.
                const double z = v[0][row - 1], y = v[1][row - 1], res = std::sqrt(z * z + y * y);
                if (pass == 1) {
                    r.QInstLinesZ(row, i, 1) = z;
                    qInstY(row, i, 1) = y;
                    r.QInstResultant(row, i) = res;
                    if (std::fabs(r.MaxDeflectionQInst) < res)
                        r.MaxDeflectionQInst = res;
                } else if (pass == 2) {
                    r.FinMinusGInstLinesZ(row, i, 1) = z;
                    r.FinMinusGInstLinesY(row, i, 1) = y;
                    r.FinMinusGInstResultant(row, i) = res;
                    if (std::fabs(r.MaxDeflectionFinMinusGInst) < res)
                        r.MaxDeflectionFinMinusGInst = res;
                } else {
                    r.FinLinesZ(row, i, 1) = float(z);
                    r.FinLinesY(row, i, 1) = float(y);
                    r.FinResultant(row, i) = float(res);
                    if (std::fabs(r.MaxDeflectionFin) < float(res))
                        r.MaxDeflectionFin = float(res);
                }
                track(z, y);
            }
        }
}

bool limitChosen(int n) { return n >= 1 && n <= 5; }

// The allowable deflection in cm for limit n (l/100 .. l/500); 0 without one.
double allowedDeflection(double heightCm, int n) { return limitChosen(n) ? heightCm / (n * 100) : 0; }

} // namespace

void ComputeDeflections(Model& m)
{
    AnalysisResults& r = m.results;
    allocateLines(r);
    // Every set gets its own moment line back for the computation.
    exchangeMomentGroups(m.analysis);
    for (int s = 1; s <= kLoadSets; ++s) {
        if (m.SystemKind == 1 || m.SystemKind == 4)
            fieldMethod(m, s);
        else if (m.SystemKind == 2)
            cantileverMethod(m, s);
    }
    for (int s = 1; s <= kLoadSets; ++s)
        convertCantilever(m, s);
    // A head held in one direction has no deflection in that direction: restraint 2 clears sets
    // 1-4, the loads in y, and restraint 3 sets 5-8.
    const int heldFirst = m.HeadRestraint == 2 ? 1 : m.HeadRestraint == 3 ? 5 : 0;
    if (heldFirst > 0)
        for (int s = heldFirst; s < heldFirst + 4; ++s)
            for (int i = 0; i <= kPoints; ++i) {
                r.FieldDeflectionLines(i, s, 1) = 0;
                r.CantileverDeflectionLines(i, s, 2) = 0;
            }
    // Puts the groups back as the combinations left them; each early exit added above would have
    // to do the same.
    exchangeMomentGroups(m.analysis);
}

void ComputeProppedCantileverDeflections(Model& m)
{
    allocateLines(m.results);
    exchangeMomentGroups(m.analysis);
    if (m.HeadRestraint == 2 || m.HeadRestraint == 3) {
        // Restraint 2 holds y, so sets 1-4 span between foot and head while 5-8 cantilever;
        // restraint 3 is the reverse. Only the cantilever lines need converting, because
        // fieldMethod already leaves cm.
        const int held = m.HeadRestraint == 2 ? 1 : 5, free = held == 1 ? 5 : 1;
        for (int s = held; s < held + 4; ++s)
            fieldMethod(m, s);
        for (int s = free; s < free + 4; ++s) {
            cantileverMethod(m, s);
            convertCantilever(m, s);
        }
    }
    exchangeMomentGroups(m.analysis);
}

void CombineDeflections(Model& m)
{
    const AnalysisResults& r = m.results;
    // Must select the same kind of line that ComputeDeflections filled for the system.
    const bool field = m.SystemKind == 1 || m.SystemKind == 4;
    combine(m, [&](int i, int s) {
        return double(field ? r.FieldDeflectionLines(i, s, 1) : r.CantileverDeflectionLines(i, s, 2));
    });
}

void CombineProppedCantileverDeflections(Model& m)
{
    const AnalysisResults& r = m.results;
    // The held direction's field line runs from the foot, so it is read
    // backwards against the cantilever line from the head.
    const bool heldInY = m.HeadRestraint == 2;
    // Index i counts from the head in the combined lines: point 100 joins cantilever point 100
    // with field point 400. Without the reversal, deflections of different heights would be added.
    combine(m, [&](int i, int s) {
        const bool held = heldInY ? s <= 4 : s >= 5;
        return double(held ? r.FieldDeflectionLines(kPoints - i, s, 1) : r.CantileverDeflectionLines(i, s, 2));
    });
}

QString uncheckedDeflectionCriteria(const Model& m)
{
    QStringList names;
    if (!limitChosen(m.DeflectionLimitQInst))
        names << QStringLiteral("wQ,inst");
    if (!limitChosen(m.DeflectionLimitFinMinusGInst))
        names << QStringLiteral("wfin - wG,inst");
    if (!limitChosen(m.DeflectionLimitFin))
        names << QStringLiteral("wfin");
    return names.join(QStringLiteral(", "));
}

QString uncheckedDeflectionNote(const Model& m)
{
    const QString names = uncheckedDeflectionCriteria(m);
    if (names.isEmpty())
        return {};
    return QStringLiteral("kein Nachweis für ") + names + QStringLiteral(" (keine zul. Verformung gewählt) !");
}

bool anyDeflectionCriterionChecked(const Model& m)
{
    return limitChosen(m.DeflectionLimitQInst) || limitChosen(m.DeflectionLimitFinMinusGInst) ||
           limitChosen(m.DeflectionLimitFin);
}

void CheckDeflection(Model& m)
{
    AnalysisResults& r = m.results;
    r.EtaDeflection = r.EtaQInst = r.EtaFinMinusGInst = 0;
    r.EtaFin = 0;
    // A criterion without a chosen limit gets no allowable deflection and
    // stays unchecked; the result lines name it.
    const double hcm = double(m.ColumnHeight) * 100;
    // For a cantilever the limits can be doubled: a height of 3 m with limit 3 allows 300 / 300 =
    // 1 cm, doubled 2 cm.
    const double factor = m.SystemKind == 2 && m.DoubleCantileverLimits ? 2 : 1;
    r.AllowedDeflectionQInst = float(allowedDeflection(hcm, m.DeflectionLimitQInst) * factor);
    r.AllowedDeflectionFinMinusGInst = float(allowedDeflection(hcm, m.DeflectionLimitFinMinusGInst) * factor);
    r.AllowedDeflectionFin = float(allowedDeflection(hcm, m.DeflectionLimitFin) * factor);
    // The test for a value above 0 skips a criterion without a limit and also keeps a zero height
    // from becoming a divisor.
    if (r.AllowedDeflectionQInst > 0)
        r.EtaQInst = std::fabs(r.MaxDeflectionQInst) / r.AllowedDeflectionQInst;
    if (r.AllowedDeflectionFinMinusGInst > 0)
        r.EtaFinMinusGInst = std::fabs(r.MaxDeflectionFinMinusGInst) / r.AllowedDeflectionFinMinusGInst;
    if (r.AllowedDeflectionFin > 0)
        r.EtaFin = std::fabs(r.MaxDeflectionFin) / r.AllowedDeflectionFin;
    // The verdict takes the unrounded largest utilisation.
    r.EtaDeflection = std::max({r.EtaQInst, r.EtaFinMinusGInst, double(r.EtaFin)});

    const QString y = platform::formatNumber(r.MaxDeflectionY, "0.00"),
                  z = platform::formatNumber(r.MaxDeflectionZ, "0.00");
    QString& sizes = m.ResultLines[4];
    // A direction held over the whole column is left out of the line of sizes; a head-only hold
    // still shows both.
    const char* gap = deflectionGap(m);
    if (gap)
        sizes = deflectionsNotFormedLine(gap);
    else if (m.HeadRestraint == 2 && !m.HeldAtHeadOnly)
        sizes = QStringLiteral("|max.wz| = ") + z + QStringLiteral(" cm");
    else if (m.HeadRestraint == 3 && !m.HeldAtHeadOnly)
        sizes = QStringLiteral("|max.wy| = ") + y + QStringLiteral(" cm");
    else
        sizes = QStringLiteral("|max.wy| = ") + y + QStringLiteral(" cm   /   |max.wz| = ") + z + QStringLiteral(" cm");
    m.ResultLineRed[4] = false;

    // Without a stiffness or a section above 0 the lines are 0 or of no
    // section, and eta 0 would pass. Such notes show no utilisation and stay
    // black.
    if (gap) {
        // The utilisations formed above are withdrawn, so that readers of the results find no
        // value beside the refusal.
        r.EtaDeflection = r.EtaQInst = r.EtaFinMinusGInst = 0;
        r.EtaFin = 0;
        m.ResultLines[2] = deflectionRefusedLine(gap);
        m.ResultLineRed[2] = false;
        return;
    }
    if (!anyDeflectionCriterionChecked(m)) {
        m.ResultLines[2] = kDeflectionWithoutLimit;
        m.ResultLineRed[2] = false;
        return;
    }
    QString line = QStringLiteral("Verformung: max.eta = ")
                   + platform::formatNumber(shownEta(r.EtaDeflection), "0.00");
    // Compared uncut, so 1.004 shows as 1,00 but still counts as exceeded and turns the line red.
    const bool over = r.EtaDeflection > 1;
    if (over)
        line += QStringLiteral(" > 1,00 !!!");
    else if (r.EtaDeflection == 1)
        line += QStringLiteral(" = 1,00");
    else
        line += QStringLiteral(" < 1,00");
    // Short enough for the result frame's line.
    const QString unchecked = uncheckedDeflectionCriteria(m);
    if (!unchecked.isEmpty())
        line += QStringLiteral("  (ungeprüft: ") + unchecked + QStringLiteral(")");
    m.ResultLines[2] = line;
    m.ResultLineRed[2] = over;
}

} // namespace timbercolumn
