#include "programs/weldseam/analysis/detailing.h"

#include "platform/core/number_format.h"

#include <cmath>
#include <limits>
#include <optional>

namespace weldseam {

double roundTenth(double value)
{
    // A limit that could not be worked out stays so: it keeps its old value.
    if (std::isnan(value))
        return value;
    return platform::roundHalfEven(value * 10) / 10;
}

namespace {

constexpr double kPi = 3.14159265358979;

// How a branch treats one seam: the thickness both thickness limits follow
// and the length limit, if the seam has one (a seam all round has none).
struct SeamRule {
    double x = 0;
    std::optional<double> laMax;
    // Round bar: a fixed smallest thickness and the largest from the diameter.
    std::optional<double> fixedAMin;
    std::optional<double> xForAMax;
};

// One branch of the check: its seams 1..seams and which tests run.
struct Branch {
    int seams = 0;
    std::array<SeamRule, kSeamCount + 1> rule{};
    // The flat bar, own tube and round bar end their thickness texts with the
    // request to change instead of two blanks.
    bool pleaseChange = false;
    bool maxLengthTest = true;
    bool minLengthTest = true;
    // The round-bar-to-plate connection needs a seam at all.
    bool zeroSeamDefect = false;
};

SeamRule seamOn(double x, std::optional<double> laMax)
{
    SeamRule r;
    r.x = x;
    r.laMax = laMax;
    return r;
}

float single(double v)
{
    return static_cast<float>(v);
}

// Seam 4 keeps its limits in single precision.
void store(std::array<double, kSeamCount + 1>& limits, int seam, double v)
{
    // A value that cannot be computed leaves the limit as it was.
    if (std::isnan(v))
        return;
    limits[std::size_t(seam)] = seam == kSeamCount ? double(single(v)) : v;
}

// Rolled and own I sections: three seams, flanges and web.
Branch iSection(double b, double h, double t, double s, double r, bool half)
{
    Branch br;
    br.seams = 3;
    br.rule[1] = seamOn(t, b);
    br.rule[2] = seamOn(t, roundTenth(b / 2 - s / 2 - r));
    br.rule[3] = seamOn(s, half ? roundTenth(h - (r + t)) : roundTenth(h - 2 * (t + r)));
    return br;
}

Branch tee(double b, double h, double t, double s, double r, double r2)
{
    Branch br;
    br.seams = 3;
    br.rule[1] = seamOn(t, b);
    br.rule[2] = seamOn(t, roundTenth(b / 2 - s / 2 - r - r2));
    br.rule[3] = seamOn(s, roundTenth(h - (t + r)));
    return br;
}

// Equal and unequal angles: outer and inner face of each leg.
Branch angle(double b, double h, double t, double s, double r, double r2, bool equal)
{
    Branch br;
    br.seams = 4;
    const double inner2 = roundTenth(b - t - r - r2);
    br.rule[1] = seamOn(t, b);
    br.rule[2] = seamOn(t, inner2);
    br.rule[3] = seamOn(s, h);
    br.rule[4] = seamOn(s, equal ? double(single(inner2)) : roundTenth(h - t - r - r2));
    return br;
}

Branch channel(double b, double h, double t, double s, double r)
{
    Branch br;
    br.seams = 4;
    br.rule[1] = seamOn(t, b);
    br.rule[2] = seamOn(t, roundTenth(b - s - r));
    br.rule[3] = seamOn(s, h);
    br.rule[4] = seamOn(s, roundTenth(h - 2 * t - 2 * r));
    return br;
}

Branch hollow(double b, double h, double t, double r)
{
    Branch br;
    br.seams = 2;
    br.rule[1] = seamOn(t, roundTenth(b - 2 * r));
    br.rule[2] = seamOn(t, roundTenth(h - 2 * r));
    return br;
}

// One seam all round: thickness tests only, never a stop.
Branch allRound(double t)
{
    Branch br;
    br.seams = 1;
    br.rule[1] = seamOn(t, std::nullopt);
    br.maxLengthTest = br.minLengthTest = false;
    return br;
}

// The own section: the entered dimensions become the section values, then
// the shape's rules.
std::optional<Branch> ownSection(Model& m)
{
    auto d = [&m](int i) { return double(m.OwnSectionDims(i)); };
    switch (m.OwnSectionShape) {
    case 1: {
        m.SectionT = d(1);
        m.SectionH = d(2);
        Branch br;
        br.seams = 2;
        br.rule[1] = seamOn(m.SectionT, m.SectionT);
        br.rule[2] = seamOn(m.SectionT, m.SectionH);
        br.pleaseChange = true;
        return br;
    }
    case 2:
        m.SectionB = d(1);
        m.SectionH = d(2);
        m.SectionT = d(3);
        m.SectionS = d(4);
        m.SectionR = d(5);
        return iSection(m.SectionB, m.SectionH, m.SectionT, m.SectionS, m.SectionR, false);
    case 3:
        m.SectionB = m.SectionH = d(1);
        m.SectionT = m.SectionS = d(2);
        m.SectionR = d(3);
        m.SectionR2 = 0;
        return angle(m.SectionB, m.SectionH, m.SectionT, m.SectionS, m.SectionR, 0, true);
    case 4:
        m.SectionB = d(1);
        m.SectionH = d(2);
        m.SectionT = m.SectionS = d(3);
        m.SectionR = d(4);
        m.SectionR2 = 0;
        return angle(m.SectionB, m.SectionH, m.SectionT, m.SectionS, m.SectionR, 0, false);
    case 5:
    case 6:
        if (m.OwnSectionShape == 5) {
            m.SectionB = m.SectionH = d(1);
            m.SectionT = m.SectionS = d(2);
            m.SectionR = d(3);
        } else {
            m.SectionB = d(1);
            m.SectionH = d(2);
            m.SectionT = m.SectionS = d(3);
            m.SectionR = d(4);
        }
        m.TorsionArea = single((m.SectionB / 10) * (m.SectionH / 10));
        return hollow(m.SectionB, m.SectionH, m.SectionT, m.SectionR);
    case 7: {
        m.SectionD = d(1);
        m.SectionT = d(2);
        const double dcm = single(m.SectionD / 10);
        m.TorsionArea = single(kPi * dcm * dcm / 4);
        Branch br = allRound(m.SectionT);
        br.pleaseChange = true;
        return br;
    }
    case 8: {
        m.SectionD = d(1);
        Branch br = allRound(0);
        br.rule[1].fixedAMin = 2.0;
        br.rule[1].xForAMax = m.SectionD;
        br.pleaseChange = true;
        return br;
    }
    case 9:
        m.SectionB = d(1);
        m.SectionH = d(2);
        m.SectionT = d(3);
        m.SectionS = d(4);
        m.SectionR = d(5);
        return tee(m.SectionB, m.SectionH, m.SectionT, m.SectionS, m.SectionR, 0);
    case 10:
        m.SectionB = d(1);
        m.SectionH = d(2);
        m.SectionT = d(3);
        m.SectionS = d(4);
        m.SectionR = 0;
        return channel(m.SectionB, m.SectionH, m.SectionT, m.SectionS, 0);
    default: return std::nullopt;
    }
}

// The section value of an unequal angle or channel whose table cell holds a
// text that is no number: NaN, so every limit worked out from it keeps the
// value of the previous run.
double tableValue(const Model& m, int column, double v)
{
    return std::isnan(m.ProfileTable.number(m.ProfileFamily, column, m.SelectedProfile))
        ? std::numeric_limits<double>::quiet_NaN()
        : v;
}

std::optional<Branch> branchFor(Model& m)
{
    double b = m.SectionB, h = m.SectionH, t = m.SectionT, s = m.SectionS, r = m.SectionR, r2 = m.SectionR2;
    const int f = m.ProfileFamily;
    if (f == 13) {
        h = tableValue(m, 2, h);
        b = tableValue(m, 3, b);
        t = s = tableValue(m, 4, t);
        r = tableValue(m, 5, r);
        r2 = tableValue(m, 6, r2);
    } else if (f == 15 || f == 16) {
        h = tableValue(m, 2, h);
        b = tableValue(m, 3, b);
        s = tableValue(m, 4, s);
        t = tableValue(m, 5, t);
        r = tableValue(m, 6, r);
    }
    if ((f >= 1 && f <= 11) || f == 28)
        return iSection(b, h, t, s, r, false);
    if (f == 12 || f == 13)
        return angle(b, h, t, s, r, r2, f == 12);
    if (f >= 14 && f <= 16)
        return channel(b, h, t, s, r);
    if (f >= 17 && f <= 20)
        return hollow(b, h, t, r);
    if (f == 21 || f == 22)
        return allRound(t);
    if (f == 23)
        return tee(b, h, t, s, r, r2);
    if (f >= 24 && f <= 27)
        return iSection(b, h, t, s, r, true);
    if (f == kOwnSectionFamily)
        return ownSection(m);
    if (f == kRoundBarPlateFamily) {
        Branch br = allRound(m.PlateThickness);
        br.minLengthTest = true;
        br.zeroSeamDefect = true;
        return br;
    }
    return std::nullopt;
}

QString limitText(const QString& prefix, double limit, const QString& suffix)
{
    return prefix + platform::formatNumber(limit, "0.0") + suffix;
}

} // namespace

void recordDefect(Model& m, const QString& text)
{
    m.DefectsPresent = -1;
    ++m.DefectCount;
    if (m.DefectCount <= kDefectCapacity)
        m.DefectList[std::size_t(m.DefectCount)] = text;
}

void CheckWeldDetailing(Model& m)
{
    m.DefectsPresent = 0;
    m.SeamInputInvalid = 0;
    m.DefectList.fill(QString());
    m.DefectCount = 0;
    m.SeamLimitsSet.fill(false);
    m.SeamLengthLimitSet.fill(false);
    for (int i = 1; i <= kSeamCount; ++i) {
        const float six = 6.0f * m.seamA(i);
        store(m.SeamLaMin, i, six > 30.0f ? double(six) : 30.0);
    }

    const std::optional<Branch> branch = branchFor(m);
    if (!branch)
        return;
    const Branch& br = *branch;
    const auto idx = [](int i) { return std::size_t(i); };

    for (int i = 1; i <= br.seams; ++i)
        if (br.rule[idx(i)].laMax)
            store(m.SeamLaMax, i, *br.rule[idx(i)].laMax);
    for (int i = 1; i <= br.seams; ++i) {
        const SeamRule& rule = br.rule[idx(i)];
        store(m.SeamAMin, i, rule.fixedAMin ? *rule.fixedAMin : roundTenth(std::sqrt(rule.x) - 0.5));
        if (m.SeamAMin[idx(i)] < 2)
            store(m.SeamAMin, i, 2);
    }
    for (int i = 1; i <= br.seams; ++i) {
        const SeamRule& rule = br.rule[idx(i)];
        store(m.SeamAMax, i, roundTenth(0.7 * (rule.xForAMax ? *rule.xForAMax : rule.x)));
        if (m.SeamAMax[idx(i)] < 2)
            store(m.SeamAMax, i, 2);
    }
    for (int i = 1; i <= br.seams; ++i) {
        m.SeamLimitsSet[idx(i)] = true;
        if (br.rule[idx(i)].laMax) {
            m.SeamLengthLimitSet[idx(i)] = true;
            if (m.SeamLaMin[idx(i)] > m.SeamLaMax[idx(i)])
                store(m.SeamLaMin, i, m.SeamLaMax[idx(i)]);
        }
    }

    // Seam values and limits compared at the precision of the inputs, so a
    // value equal to its limit passes.
    const auto a = [&m](int i) { return m.seamA(i); };
    const auto la = [&m](int i) { return m.seamLa(i); };
    const auto lim = [&](const std::array<double, kSeamCount + 1>& l, int i) { return single(l[idx(i)]); };
    const QString maxEnd
        = br.pleaseChange ? QStringLiteral(" mm zulässig! Bitte ändern!") : QStringLiteral(" mm zulässig!  ");
    const QString minEnd
        = br.pleaseChange ? QStringLiteral(" mm erforderlich! Bitte ändern!") : QStringLiteral(" mm erforderlich!  ");

    if (br.zeroSeamDefect && a(1) == 0)
        recordDefect(m, QStringLiteral("Nahtdicke a1 = 0 --> unzulässig!"));
    for (int i = 1; i <= br.seams; ++i)
        if (a(i) > lim(m.SeamAMax, i))
            recordDefect(
                m, limitText(QStringLiteral("Nahtdicke a%1 ist unzulässig, max. ").arg(i), m.SeamAMax[idx(i)], maxEnd));
    for (int i = 1; i <= br.seams; ++i)
        if (a(i) < lim(m.SeamAMin, i) && a(i) != 0)
            recordDefect(
                m, limitText(QStringLiteral("Nahtdicke a%1 ist unzulässig, min. ").arg(i), m.SeamAMin[idx(i)], minEnd));

    const auto stop = [&m](const QString& text) {
        m.SeamInputInvalid = -1;
        m.resultLine.text = text;
    };
    if (br.maxLengthTest)
        for (int i = 1; i <= br.seams; ++i)
            if (br.rule[idx(i)].laMax && a(i) != 0 && la(i) > lim(m.SeamLaMax, i)) {
                stop(limitText(QStringLiteral("Nahtlänge La%1 ist unzulässig, max. ").arg(i), m.SeamLaMax[idx(i)],
                               QStringLiteral(" mm zulässig! Bitte ändern!")));
                return;
            }
    if (br.minLengthTest)
        for (int i = 1; i <= br.seams; ++i)
            if (a(i) != 0 && la(i) < lim(m.SeamLaMin, i)) {
                stop(limitText(QStringLiteral("Nahtlänge La%1 ist unzulässig, min. ").arg(i), m.SeamLaMin[idx(i)],
                               QStringLiteral(" mm erforderlich! Bitte ändern!")));
                return;
            }
}

} // namespace weldseam
