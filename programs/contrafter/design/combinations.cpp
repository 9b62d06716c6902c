#include "programs/contrafter/design/combinations.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace contrafter {

namespace {

enum Formed { Always, FlatRoofOnly, PointLoad, PointLoadCantilever };

struct Term {
    int loadCase;
    double factor;
};

struct Combination {
    const char* name;
    const char* title;
    const char* accidentalTitle;
    Formed formed;
    std::initializer_list<Term> terms;
};

// Fundamental factors; the accidental variant (where it has a title) takes
// 1,00 g, 2,30 s, 0 w and ψ1 q.
const Combination kCombinations[kCombinationCount] = {
    {"g", "1,35*g", nullptr, Always, {{1, 1.35}}},
    {"g+s", "1,35*g + 1,50*s", "1,00*g + 2,30*s", Always, {{1, 1.35}, {2, 1.5}}},
    {"g+s+w", "1,35*(g+s+w)", "1,00*g + 2,30*s + Psi,2*w", Always, {{1, 1.35}, {2, 1.35}, {3, 1.35}}},
    {"g+s+w", "1,35*(g+s+w) -> Flachdach", "1,00*g + 2,30*s + Psi,2*w -> Flachdach", FlatRoofOnly,
        {{1, 1.35}, {2, 1.35}, {8, 1.35}}},
    {"g+w", "1,35*g + 1,50*w", nullptr, Always, {{1, 1.35}, {3, 1.5}}},
    {"g+w", "1,35*g + 1,50*w -> Flachdach", nullptr, FlatRoofOnly, {{1, 1.35}, {8, 1.5}}},
    {"g+q", "1,35*g + 1,50*q", nullptr, Always, {{1, 1.35}, {9, 1.5}}},
    {"g+s+q", "1,35*(g+s+q)", "1,00*g + 2,30*s + Psi,2*q", Always, {{1, 1.35}, {2, 1.35}, {9, 1.35}}},
    {"g+s+w+q", "1,35*(g+s+w+q)", "1,00*g + 2,30*s + Psi,2*w + Psi,2*q", Always,
        {{1, 1.35}, {2, 1.35}, {3, 1.35}, {9, 1.35}}},
    {"g+s+w+q", "1,35*(g+s+w+q) -> Flachdach", "1,00*g + 2,30*s + Psi,2*w + Psi,2*q -> Flachdach", FlatRoofOnly,
        {{1, 1.35}, {2, 1.35}, {8, 1.35}, {9, 1.35}}},
    {"g+w+q", "1,35*(g+w+q)", nullptr, Always, {{1, 1.35}, {3, 1.35}, {9, 1.35}}},
    {"g+w+q", "1,35*(g+w+q) -> Flachdach", nullptr, FlatRoofOnly, {{1, 1.35}, {8, 1.35}, {9, 1.35}}},
    {"g+Qk,F", "1,35*g + 1,50*Qk,F", nullptr, PointLoad, {{1, 1.35}, {10, 1.5}}},
    {"g+Qk,K", "1,35*g + 1,50*Qk,K", nullptr, PointLoadCantilever, {{1, 1.35}, {11, 1.5}}},
    {"g+q+Qk,F", "1,35*(g+q+Qk,F)", nullptr, PointLoad, {{1, 1.35}, {10, 1.35}, {9, 1.35}}},
    {"g+q+Qk,K", "1,35*(g+q+Qk,K)", nullptr, PointLoadCantilever, {{1, 1.35}, {11, 1.35}, {9, 1.35}}},
    {"g+q+Qk,F+w", "1,35*(g+q+Qk,F+w)", nullptr, PointLoad, {{1, 1.35}, {10, 1.35}, {9, 1.35}, {3, 1.35}}},
    {"g+q+Qk,K+w", "1,35*(g+q+Qk,K+w) -> Flachdach", nullptr, PointLoadCantilever,
        {{1, 1.35}, {11, 1.35}, {9, 1.35}, {3, 1.35}}},
    {"g+Qk,F+w", "1,35*(g+Qk,F+w)", nullptr, PointLoad, {{1, 1.35}, {10, 1.35}, {3, 1.35}}},
    {"g+Qk,K+w", "1,35*(g+Qk,K+w) -> Flachdach", nullptr, PointLoadCantilever, {{1, 1.35}, {11, 1.35}, {3, 1.35}}},
};

// The title of a combination with g at 1,00: "1,35*g + 1,50*w" becomes
// "1,00*g + 1,50*w", "1,35*(g+s+w)" becomes "1,00*g + 1,35*(s+w)".
QString relievingTitle(const QString& title)
{
    if (title.startsWith(QStringLiteral("1,35*g")))
        return QStringLiteral("1,00*g") + title.mid(6);
    if (title.startsWith(QStringLiteral("1,35*(g+")))
        return QStringLiteral("1,00*g + 1,35*(") + title.mid(8);
    return title;
}

double kmodOfLoadCase(const DesignResults& d, int lc)
{
    switch (lc) {
    case 1: return d.KmodPermanent;
    case 2: return d.KmodSnow;
    case 3:
    case 8: return d.KmodWind;
    case 9: return d.KmodImposed;
    default: return d.KmodPointLoad;
    }
}

struct Variant {
    std::vector<Term> terms;
    double kmod = 0;
    // 1,3 for the accidental variant, whose values the design multiplies back.
    double divisor = 1;
    bool accidental = false;
    bool relieving = false;
};

double kmodOf(const DesignResults& d, const std::vector<Term>& terms)
{
    double k = 0;
    for (const Term& t : terms)
        if (t.factor > 0)
            k = std::max(k, kmodOfLoadCase(d, t.loadCase));
    return k;
}

// The points of a member's moment line (0..kResultPoints) where it has an
// uplift trough of its own: a negative value, higher on both sides, inside
// the member. The run of a support moment towards its support has none,
// whatever the end moments. A flat stretch counts once; values closer than
// the solver's rounding are taken as level.
std::vector<int> upliftTroughs(const std::vector<double>& md)
{
    std::vector<int> points;
    double scale = 0;
    for (double v : md)
        scale = std::max(scale, std::abs(v));
    if (scale == 0)
        return points;
    const double level = 1e-9 * scale;
    struct Stretch {
        int first, last;
    };
    std::vector<Stretch> stretches;
    const int n = int(md.size());
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && std::abs(md[std::size_t(j + 1)] - md[std::size_t(i)]) <= level)
            ++j;
        stretches.push_back({i, j});
        i = j + 1;
    }
    // The first and the last stretch hold the member ends.
    for (std::size_t s = 1; s + 1 < stretches.size(); ++s) {
        const double here = md[std::size_t(stretches[s].first)];
        const double before = md[std::size_t(stretches[s - 1].first)];
        const double after = md[std::size_t(stretches[s + 1].first)];
        if (!(here < 0 && here < before && here < after))
            continue;
        int best = stretches[s].first;
        for (int k = stretches[s].first + 1; k <= stretches[s].last; ++k)
            if (md[std::size_t(k)] < md[std::size_t(best)])
                best = k;
        points.push_back(best);
    }
    return points;
}

// A field value candidate, its moment held as Md / kmod (/ 1,3).
struct FieldValue {
    double moment = 0;
    float kmod = 0;
    int combination = 0;
    float normalForce = 0;
    bool accidental = false;
};

} // namespace

void CombineLoadCases(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const ResultArrays& a = m.results;
    const int members = r.MemberCount;
    const common::Bounds mb{1, std::max(members, 1)}, pts{0, kResultPoints}, cb{1, 2 * kCombinationCount};
    d.CombinationMoments.redim(mb, pts, cb);
    d.CombinationNormalForces.redim(mb, pts, cb);
    d.CombinationNames.redim(common::Bounds{1, 2 * kCombinationCount});
    d.CombinationTitles.redim(common::Bounds{1, 2 * kCombinationCount});

    const bool pointLoad = m.PointLoadFieldCaseOn || m.PointLoadCantileverCaseOn != 0;
    const bool accidental = accidentalSnowCase(m);
    const bool cantilever = p.CantileverLeft > 0 || p.CantileverRight > 0;
    d.CombinationCount = kCombinationCount;
    for (int c = 1; c <= kCombinationCount; ++c) {
        const Combination& k = kCombinations[c - 1];
        d.CombinationNames(c) = QString::fromUtf8(k.name);
        d.CombinationTitles(c) = QString::fromUtf8(accidental && k.accidentalTitle ? k.accidentalTitle : k.title);
        d.CombinationNames(kRelievingOffset + c) = d.CombinationNames(c) + QStringLiteral(" (1,00*g)");
        d.CombinationTitles(kRelievingOffset + c) = relievingTitle(QString::fromUtf8(k.title));
    }
    const double fq = psi1Imposed(p.ImposedLoadCategory);
    d.GoverningFieldKmod = 0;
    d.GoverningSupportKmod = 0;
    const KmodValues kv = kmodValues(p.ServiceClass, p.SiteAltitude, p.ImposedLoadDuration);
    setKmodValues(d, kv);

    // The variants of each combination in the order they compete.
    std::vector<std::vector<Variant>> variants(kCombinationCount + 1);
    for (int c = 1; c <= kCombinationCount; ++c) {
        const Combination& k = kCombinations[c - 1];
        d.CombinationKmod(c) = kmodOf(d, std::vector<Term>(k.terms));
        const bool formed = k.formed == Always || (k.formed == FlatRoofOnly && m.FlatRoof)
            || (k.formed == PointLoad && pointLoad) || (k.formed == PointLoadCantilever && pointLoad && cantilever);
        if (!formed)
            continue;
        Variant fundamental;
        fundamental.terms = k.terms;
        fundamental.kmod = d.CombinationKmod(c);
        variants[std::size_t(c)].push_back(fundamental);
        // Where a variable action enters, the permanent load may relieve:
        // γG,inf = 1,00.
        if (k.terms.size() > 1) {
            Variant relieving = fundamental;
            relieving.terms.front().factor = 1.0;
            relieving.relieving = true;
            variants[std::size_t(c)].push_back(relieving);
        }
        if (accidental && k.accidentalTitle) {
            Variant v;
            for (const Term& t : k.terms) {
                const double f = t.loadCase == 1 ? 1.0 : t.loadCase == 2 ? 2.3 : t.loadCase == 9 ? fq : 0.0;
                v.terms.push_back({t.loadCase, f});
            }
            // The kmod of the whole combination, wind's too although wind has
            // the factor 0 here: accidental snow is at least short-term.
            v.kmod = d.CombinationKmod(c);
            v.divisor = 1.3;
            v.accidental = true;
            variants[std::size_t(c)].push_back(v);
        }
    }

    // The field value is the largest signed Md / kmod, scanned from the
    // start moment of the member; an uplift trough replaces it where its
    // |Md| / kmod is larger, as the signed scan would never see uplift.
    FieldValue scanned;
    scanned.combination = d.GoverningFieldCombination;
    FieldValue uplift;
    d.GoverningFieldMoment = 0;
    d.GoverningSupportMoment = 0;
    d.GoverningFieldNormalForce = 0;
    d.GoverningSupportNormalForce = 0;
    d.FieldAccidental = false;
    d.SupportAccidental = false;

    auto sum = [&](const Variant& v, auto&& value) {
        double s = 0;
        for (const Term& t : v.terms)
            if (t.factor != 0)
                s += t.factor * value(t.loadCase);
        return s;
    };
    for (int i = 1; i <= members; ++i) {
        for (int c = 1; c <= kCombinationCount; ++c) {
            for (const Variant& v : variants[std::size_t(c)]) {
                const double kc = v.kmod;
                if (kc <= 0)
                    continue;
                const double md0 = sum(v, [&](int lc) { return a.MemberEndForces(i, 3, lc); });
                const double md300 = sum(v, [&](int lc) { return a.MemberEndForces(i, 6, lc); });
                const double nd0 = sum(v, [&](int lc) { return a.MemberEndForces(i, 1, lc); });
                const double nd300 = sum(v, [&](int lc) { return a.MemberEndForces(i, 4, lc); });
                // The relieving variant has its own slot; the accidental one
                // takes the place of the fundamental values where it applies.
                const int number = v.relieving ? kRelievingOffset + c : c;
                d.CombinationMoments(i, 0, number) = md0;
                d.CombinationMoments(i, kResultPoints, number) = md300;
                d.CombinationNormalForces(i, 0, number) = float(nd0);
                d.CombinationNormalForces(i, kResultPoints, number) = float(nd300);
                auto governSupport = [&](double md, double nd) {
                    d.SupportAccidental = v.accidental;
                    d.GoverningSupportKmod = float(kc);
                    d.GoverningSupportCombination = std::int16_t(number);
                    d.GoverningSupportMoment = md / kc / v.divisor;
                    d.GoverningSupportNormalForce = float(nd);
                };
                if (std::abs(md0) / kc / v.divisor > std::abs(d.GoverningSupportMoment)) {
                    governSupport(md0, nd0);
                    if (i > 1) {
                        const double left = sum(v, [&](int lc) { return a.MemberEndForces(i - 1, 4, lc); });
                        d.CombinationNormalForces(i - 1, kResultPoints, number) = float(left);
                        if (std::abs(nd0) < std::abs(left))
                            d.GoverningSupportNormalForce = float(left);
                    }
                }
                const double crit300 = std::abs(md300) / kc / v.divisor;
                const double current = std::abs(d.GoverningSupportMoment);
                if (crit300 > current || (c == 2 && !v.relieving && crit300 == current))
                    governSupport(md300, nd300);
                std::vector<double> line(std::size_t(kResultPoints + 1));
                std::vector<double> normal(std::size_t(kResultPoints + 1));
                line.front() = md0;
                line.back() = md300;
                // Until an interior value has governed, the scan starts from
                // the design moment at the member start as it stands.
                if (scanned.moment == 0)
                    scanned.moment = md0;
                for (int k = 1; k < kResultPoints; ++k) {
                    const double md = sum(v, [&](int lc) { return a.MomentLeft(i, k, lc); });
                    const double nd = sum(v, [&](int lc) { return a.NormalLeft(i, k, lc); });
                    d.CombinationMoments(i, k, number) = md;
                    d.CombinationNormalForces(i, k, number) = float(nd);
                    line[std::size_t(k)] = md;
                    normal[std::size_t(k)] = nd;
                    if (md / kc / v.divisor > scanned.moment)
                        scanned = {md / kc / v.divisor, float(kc), number, float(nd), v.accidental};
                }
                for (int k : upliftTroughs(line)) {
                    const double md = line[std::size_t(k)];
                    if (std::abs(md) / kc / v.divisor > std::abs(uplift.moment))
                        uplift = {md / kc / v.divisor, float(kc), number, float(normal[std::size_t(k)]), v.accidental};
                }
            }
        }
    }
    // With no interior value governing the scan gives 0.
    const double scannedSize = scanned.kmod > 0 ? std::abs(scanned.moment) : 0;
    const FieldValue& field = std::abs(uplift.moment) > scannedSize ? uplift : scanned;
    d.FieldAccidental = field.accidental;
    d.GoverningFieldKmod = field.kmod;
    d.GoverningFieldCombination = field.combination;
    d.GoverningFieldMoment = field.moment * field.kmod;
    d.GoverningFieldNormalForce = field.normalForce;
    d.GoverningSupportMoment *= d.GoverningSupportKmod;
}

} // namespace contrafter
