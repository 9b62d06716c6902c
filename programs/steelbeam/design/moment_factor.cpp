#include "programs/steelbeam/design/steel_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace steelbeam {

void ComputeSpanEndMoments(Model& m, int s)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const int mem = s + 2;
    const double L = m.spanLength(s);
    double a = 0, b = 0, c = 0;
    double mStar = r.SpanMaxDesignMoment(s);
    float xStar = float(r.SpanMaxDesignMomentX(s));
    bool combine = true;
    if (mStar == 0) {
        mStar = d.LtbSpanMoment(s);
        xStar = float(L / 2);
        a = r.DesignMomentLine(0, 2, mem);
        b = r.DesignMomentLine(PointCount, 2, mem);
        combine = false;
        if (mStar == 0) {
            d.ZetaEndMomentLeft = r.DesignMomentLine(0, 1, mem);
            d.ZetaEndMomentRight = r.DesignMomentLine(PointCount, 1, mem);
            d.ZetaFieldMoment = 0;
            return;
        }
    }
    if (combine) {
        int pStar = 0;
        for (int p = 0; p <= PointCount; ++p)
            if (r.PointX(p, s) == r.SpanMaxDesignMomentX(s)) {
                pStar = p;
                break;
            }
        const int points[3] = {pStar, 0, PointCount};
        float sum[6][3] = {}; // combination 1..5 at p*, 0, 500
        const bool characteristic = m.SnowExceptional23 && m.HasSnowLoads;
        const double gG = characteristic ? 1.0 : 1.35, gQ = characteristic ? 1.0 : 1.5;
        const int perm = r.LoadCaseCount;
        if (r.SpanMoments(pStar, s, perm) > 0)
            for (int j = 1; j <= 5; ++j)
                for (int i = 0; i < 3; ++i)
                    sum[j][i] = float(gG * r.SpanMoments(points[i], s, perm));
        for (int lc = 1; lc < perm; ++lc) {
            if (!(r.SpanMoments(pStar, s, lc) > 0))
                continue;
            const int type = r.LoadCases.at(lc).actionType;
            for (int i = 0; i < 3; ++i) {
                const float v = float(gQ * r.SpanMoments(points[i], s, lc));
                sum[1][i] += v;
                if (type >= 1 && type <= 4)
                    sum[1 + type][i] += v;
            }
        }
        int l = 1;
        for (int j = 2; j <= 5; ++j)
            if (std::abs(sum[j][0] - mStar) < 0.5)
                l = j;
        a = sum[l][1];
        b = sum[l][2];
    }
    if (std::abs(a) < 0.05)
        a = 0;
    if (std::abs(b) < 0.05)
        b = 0;
    const double dd = L > 0 ? (b - a) * xStar / L : 0;
    if (a <= 0 && b <= 0 && mStar >= 0)
        c = mStar + std::abs(a + dd);
    else if ((a > 0 && b <= 0 && mStar >= 0) || (a <= 0 && b > 0 && mStar >= 0))
        // Above the chord, whose height at x* is A + D whatever the end signs.
        c = mStar - (a + dd);
    else if (a == 0 && b != 0 && (mStar == 0 || mStar == b))
        c = 0;
    else if (a != 0 && b == 0 && (mStar == 0 || mStar == a))
        c = 0;
    else if (a >= 0 && b >= 0 && mStar >= 0)
        c = mStar - (a + dd);
    else if (a < 0 && b < 0 && mStar < 0)
        c = std::abs(a + dd) - std::abs(mStar);
    else
        c = mStar;
    d.ZetaEndMomentLeft = a;
    d.ZetaEndMomentRight = b;
    d.ZetaFieldMoment = c;
}

double ZetaForMoments(double a, double b, double c)
{
    if (std::abs(a) < 0.005)
        a = 0;
    if (std::abs(b) < 0.005)
        b = 0;
    if (std::abs(c) < 0.005)
        c = 0;
    if (b == 0)
        std::swap(a, b);
    // Without end moments the field moment alone is the distribution.
    const bool fieldOnly = b == 0;
    if (fieldOnly && c == 0)
        return 1.0;
    const double rho = fieldOnly ? 0 : a / b;
    // gamma is limited upwards only.
    const double gamma = fieldOnly ? 1 : std::min(c / b, 2000.0);
    constexpr int n = 100;
    constexpr double h = 0.01;
    float mi[n + 1];
    double w[n + 1], q[n + 1], y[n + 1];
    double mmax = 0;
    for (int i = 0; i <= n; ++i) {
        const double xi = i * h, xp = 1 - xi;
        mi[i] = float((fieldOnly ? 0 : xi + rho * xp) + 4 * gamma * xi * xp);
        mmax = std::max(mmax, double(std::abs(mi[i])));
        // Buckling goes with M² whatever its sign; the sine holds the
        // lowest mode for every distribution.
        q[i] = double(mi[i]) * double(mi[i]);
        w[i] = std::sin(std::numbers::pi * xi);
    }
    double lambdaPrev = 0;
    for (int round = 0; round < 1000; ++round) {
        double sPrev = 0, sCur = 0;
        y[0] = 0;
        for (int i = 1; i <= n; ++i) {
            sCur = sPrev + h * (w[i - 1] + w[i]) / 2;
            y[i] = y[i - 1] + h * (sPrev + sCur) / 2;
            sPrev = sCur;
        }
        const double corr = -y[n];
        double big = 0;
        for (int i = 0; i <= n; ++i) {
            y[i] += corr * i * h;
            const double p = q[i] * y[i];
            if (std::abs(p) > std::abs(big))
                big = p;
            w[i] = p;
        }
        if (big == 0)
            return 1.0;
        for (int i = 0; i <= n; ++i)
            w[i] /= big;
        const double lambda = std::sqrt(std::abs(1 / big));
        if (std::abs(lambda - lambdaPrev) <= 0.0001)
            return std::floor(1000 * lambda * mmax / std::numbers::pi + 0.5) / 1000;
        lambdaPrev = lambda;
    }
    // Not settled: the constant moment's factor, on the safe side.
    return 1.0;
}

void ComputeZetaFromMoments(DesignResults& d)
{
    d.ZetaFromMoments = ZetaForMoments(d.ZetaEndMomentLeft, d.ZetaEndMomentRight, d.ZetaFieldMoment);
}

} // namespace steelbeam
