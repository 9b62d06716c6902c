/*
 * Superposes the force lines of the load sets into design and fire combinations and picks the
 * governing values of each. Sets 1-4 and 5-8 stand for G, W, S and Q in the two directions, and
 * factor tables say how much of each enters. BuildLoadCombinations exchanges the moment groups and
 * leaves them exchanged; BuildFireCombinations and the deflection steps count on that state.
 * Calling it twice on the same force lines would therefore swap the groups back and mix up the
 * axes.
 */
#include "programs/timbercolumn/analysis/column_analysis.h"

#include <cmath>

namespace timbercolumn {

namespace {

using common::Bounds;
constexpr int kPoints = columns::kLinePoints;
const Bounds kLine{0, kPoints};

// One row of partial factors for G, W, S and Q; the name is the text shown for the combination, so
// text and numbers have to be changed together.
struct Factors {
    const char* name;
    double g, w, s, q; // q < 0: psi2 of Q
};

// The last two rows hold accidental snow and are used only when the model asks for it, so they
// must stay at the end.
const Factors kDesign[12] = {
    {"1,00*G", 1.00, 0, 0, 0},
    {"1,35*G", 1.35, 0, 0, 0},
    {"1,00*G + 1,50*W", 1.00, 1.50, 0, 0},
    {"1,35*G + 1,50*W", 1.35, 1.50, 0, 0},
    {"1,00*G + 1,50*S", 1.00, 0, 1.50, 0},
    {"1,35*G + 1,50*S", 1.35, 0, 1.50, 0},
    {"1,00*G + 1,50*Q", 1.00, 0, 0, 1.50},
    {"1,35*G + 1,50*Q", 1.35, 0, 0, 1.50},
    {"1,00*G + 1,35*W + 1,35*S + 1,35*Q", 1.00, 1.35, 1.35, 1.35},
    {"1,35*G + 1,35*W + 1,35*S + 1,35*Q", 1.35, 1.35, 1.35, 1.35},
    {"1,00*G + 2,30*S (außergew. LFK)", 1.00, 0, 2.30, 0},
    {"1,00*G + 2,30*S + Psi,2*Q (außergew. LFK)", 1.00, 0, 2.30, -1},
};

// psi1 and psi2 of W, S and Q; snow keeps its values at every altitude.
void fillPsiFactors(AnalysisResults& r, int category)
{
    // The first index is the psi number, the second the action in set order: 2 for W, 3 for S, 4
    // for Q. Column 1 belongs to G and is not filled here. A category outside 1 to 3 keeps 0.7 and
    // 0.5.
    r.PsiFactors.redim(Bounds{1, 3}, Bounds{1, 4});
    r.PsiFactors(1, 2) = 0.5f;
    r.PsiFactors(2, 2) = 0;
    r.PsiFactors(1, 3) = 0.5f;
    r.PsiFactors(2, 3) = 0.2f;
    float p1 = 0.7f, p2 = 0.5f;
    if (category == 1) {
        p1 = 0.5f;
        p2 = 0.3f;
    } else if (category == 2) {
        p1 = 0.7f;
        p2 = 0.6f;
    } else if (category == 3) {
        p1 = 0.9f;
        p2 = 0.8f;
    }
    r.PsiFactors(1, 4) = p1;
    r.PsiFactors(2, 4) = p2;
}

// Largest magnitude per direction with the other direction's value at the
// same point; equal magnitudes keep the point nearer the foot.
template <typename Line, typename Normal>
void governing(common::Array<float, 3>& g, int k, const Line& moment, const Normal& normal)
{
    // Column 1 takes the largest moment of direction 1 and column 3 that of direction 2, each with
    // its companion in row 2; column 2 takes the normal force at the foot. Signs are kept: moments
    // of 3, -5 and 4 give -5. Starting from point 0 gives a line of zeros defined values too.
    g(k, 1, 1) = float(moment(0, 1));
    g(k, 2, 1) = float(moment(0, 2));
    g(k, 1, 2) = float(normal(0));
    g(k, 1, 3) = float(moment(0, 2));
    g(k, 2, 3) = float(moment(0, 1));
    for (int i = 0; i <= kPoints; ++i) {
        if (std::fabs(moment(i, 1)) > std::fabs(g(k, 1, 1))) {
            g(k, 1, 1) = float(moment(i, 1));
            g(k, 2, 1) = float(moment(i, 2));
        }
        if (std::fabs(moment(i, 2)) > std::fabs(g(k, 1, 3))) {
            g(k, 1, 3) = float(moment(i, 2));
            g(k, 2, 3) = float(moment(i, 1));
        }
    }
}

} // namespace

void BuildLoadCombinations(Model& m)
{
    columns::ColumnAnalysis& a = m.analysis;
    AnalysisResults& r = m.results;
    const Bounds combos{1, columns::kCombinationSlots};
    a.CombinationNames.assign(std::size_t(columns::kCombinationSlots) + 1, std::string());
    a.CombinationMomentLines.redim(kLine, combos, Bounds{1, 2});
    a.CombinationShearLines.redim(kLine, combos, Bounds{1, 2});
    a.CombinationNormalLine.redim(kLine, combos);
    a.CombinationDesignValues.redim(Bounds{1, columns::kDesignValueRows}, Bounds{1, 5});
    a.CombinationReactions.redim(Bounds{1, 2}, Bounds{1, 3}, combos, Bounds{1, 2});
    r.GoverningValues.redim(Bounds{1, columns::kDesignValueRows}, Bounds{1, 2}, Bounds{1, 5});
    r.MaxDesignNormalForce = 0;

    fillPsiFactors(r, m.ImposedLoadCategory);
    a.CombinationCount = m.AccidentalSnow ? 12 : 10;
    for (int c = 1; c <= a.CombinationCount; ++c)
        a.CombinationNames[std::size_t(c)] = kDesign[c - 1].name;

    // From here on sets 1-4 hold the moments about y, 5-8 those about z.
    exchangeMomentGroups(a);

    // Fills f so that its index is the set number, 1 to 4 for G, W, S and Q. In combination 12 Q
    // takes psi2, for example 0.3 in category 1.
    auto factors = [&](int c, double f[5]) {
        const Factors& k = kDesign[c - 1];
        f[0] = 0;
        f[1] = k.g;
        f[2] = k.w;
        f[3] = k.s;
        f[4] = k.q < 0 ? double(r.PsiFactors(2, 4)) : k.q;
    };
    for (int c = 1; c <= a.CombinationCount; ++c) {
        double f[5];
        factors(c, f);
        for (int i = 0; i <= kPoints; ++i) {
            double my = 0, mz = 0, n = 0;
            for (int s = 1; s <= 4; ++s) {
                my += f[s] * a.ForceLineM(i, 1, s);
                mz += f[s] * a.ForceLineM(i, 1, s + 4);
                // The normal force is summed from sets 1-4 alone, whereas the moments take one
                // group per axis.
                n += f[s] * a.ForceLineN(i, 1, s);
            }
            a.CombinationMomentLines(i, c, 1) = float(my);
            a.CombinationMomentLines(i, c, 2) = float(mz);
            a.CombinationNormalLine(i, c) = float(n);
        }
        governing(r.GoverningValues, c, [&](int i, int d) { return a.CombinationMomentLines(i, c, d); },
            [&](int i) { return a.CombinationNormalLine(i, c); });
    }

    // The strict comparison lets the first of equal combinations govern: with no foot force from
    // W, combination 4 does not displace combination 2.
    int governs = 0;
    for (int c = 1; c <= a.CombinationCount; ++c)
        if (std::fabs(r.GoverningValues(c, 1, 2)) > r.MaxDesignNormalForce) {
            r.MaxDesignNormalForce = std::fabs(r.GoverningValues(c, 1, 2));
            governs = c;
        }
    // Without any foot force there is no share to carry over from an earlier run.
    r.PermanentLoadShare = 0;
    if (governs > 0) {
        // Combination 1 is G with factor 1.00, so its foot force is the unfactored permanent one.
        // With 100 kN from G and 50 kN from S, and no accidental snow, combination 6 governs with
        // 135 + 75 = 210 kN and the share is 135 / 210 = 0.64.
        const double ng = std::fabs(a.CombinationNormalLine(0, 1));
        if (governs <= 2)
            r.PermanentLoadShare = 1;
        else
            r.PermanentLoadShare = float(kDesign[governs - 1].g * ng / r.MaxDesignNormalForce);
    }

    const common::Array<double, 4>& sr = a.SupportReactions;
    // Reactions are combined only if their array reaches the indices read for the second support
    // and set 4.
    if (sr.inRange(2, 3, 2, 4))
        for (int c = 1; c <= a.CombinationCount; ++c) {
            double f[5];
            factors(c, f);
            columns::CombineReactions(a, c, f);
        }
    columns::MarkHeadReactions(a);
}

void BuildFireCombinations(Model& m)
{
    const columns::ColumnAnalysis& a = m.analysis;
    AnalysisResults& r = m.results;
    const Bounds combos{1, 10};
    r.FireCombinationMomentLines.redim(kLine, combos, Bounds{1, 2});
    r.FireCombinationNormalLine.redim(kLine, combos);
    r.FireGoverningValues.redim(Bounds{1, columns::kDesignValueRows}, Bounds{1, 2}, Bounds{1, 5});
    fillPsiFactors(r, m.ImposedLoadCategory);
    static const char* texts[7] = {
        "1,00*g",
        "1,00*g + 1,00*Psi,1*w",
        "1,00*g + 1,00*Psi,1*s",
        "1,00*g + 1,00*Psi,1*q",
        "1,00*g + 1,00*Psi,1*w + 1,00*Psi,2*s + 1,00*Psi,2*q",
        "1,00*g + 1,00*Psi,1*s + 1,00*Psi,2*w + 1,00*Psi,2*q",
        "1,00*g + 1,00*Psi,1*q + 1,00*Psi,2*w + 1,00*Psi,2*s",
    };
    r.FireCombinationTexts.fill(std::string());
    for (int k = 1; k <= 7; ++k)
        r.FireCombinationTexts[std::size_t(k)] = texts[k - 1];
    const double p1w = r.PsiFactors(1, 2), p2w = r.PsiFactors(2, 2), p1s = r.PsiFactors(1, 3),
                 p2s = r.PsiFactors(2, 3), p1q = r.PsiFactors(1, 4), p2q = r.PsiFactors(2, 4);
    // Factors of W, S, Q per combination.
    const double f[8][3] = {{0, 0, 0},      {0, 0, 0},       {p1w, 0, 0},     {0, p1s, 0},
                            {0, 0, p1q},    {p1w, p2s, p2q}, {p2w, p1s, p2q}, {p2w, p2s, p1q}};
    // Combinations 2 to 4 add one action with psi1; 5 to 7 add the other two with psi2. In
    // category 1, combination 5 is G + 0.5 W + 0.2 S + 0.3 Q.
    for (int k = 1; k <= 7; ++k) {
        auto combine = [&](double g, double w, double s, double q) {
            return g + f[k][0] * w + f[k][1] * s + f[k][2] * q;
        };
        for (int i = 0; i <= kPoints; ++i) {
            for (int d = 1; d <= 2; ++d) {
                // Direction 1 reads sets 1-4 and direction 2 sets 5-8, which is right only while
                // the moment groups are exchanged.
                const int o = d == 1 ? 0 : 4;
                r.FireCombinationMomentLines(i, k, d) = combine(a.ForceLineM(i, 1, 1 + o), a.ForceLineM(i, 1, 2 + o),
                    a.ForceLineM(i, 1, 3 + o), a.ForceLineM(i, 1, 4 + o));
            }
            r.FireCombinationNormalLine(i, k) = float(
                combine(a.ForceLineN(i, 1, 1), a.ForceLineN(i, 1, 2), a.ForceLineN(i, 1, 3), a.ForceLineN(i, 1, 4)));
        }
        governing(r.FireGoverningValues, k, [&](int i, int d) { return r.FireCombinationMomentLines(i, k, d); },
            [&](int i) { return r.FireCombinationNormalLine(i, k); });
    }
}

} // namespace timbercolumn
