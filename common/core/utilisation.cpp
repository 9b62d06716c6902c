#include "common/core/utilisation.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace common {

namespace {

// Decimal values such as 0.29 or 1.01 are a hair off in binary; the slack
// keeps them on their own digit when cut.
constexpr double kSlack = 1e-9;

// The least single-precision value above 1: it survives a store as Single
// and reads as 1 with up to six decimals.
const double kJustAboveOne = double(std::nextafter(1.0f, 2.0f));

double widened(float eta)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, eta).ptr;
    double value = eta;
    std::from_chars(text, end, value);
    return value;
}

} // namespace

double shownUtilisation(double eta, int decimals, PassingDigits passing)
{
    if (!std::isfinite(eta))
        return eta;
    const double scale = std::pow(10.0, decimals);
    // A value that is exactly a single-precision number was kept as one
    // (1.2f is 1.2000000477 as a double): it stands for its own decimal.
    if (std::abs(eta) <= std::numeric_limits<float>::max() && double(float(eta)) == eta)
        eta = widened(float(eta));
    const double scaled = eta * scale;
    if (passing == PassingDigits::Rounded || scaled < 1 - kSlack)
        return eta;
    const double cut = std::floor(scaled + kSlack) / scale;
    // A failing value that cuts to the limit reads as the limit, but it is
    // kept a hair above it, so that a verdict taken from the cut figure
    // still fails.
    if (eta > 1 && cut <= 1)
        return kJustAboveOne;
    return cut;
}

QString utilisationText(double eta, int decimals, PassingDigits passing)
{
    const std::string pattern = decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0";
    return platform::formatNumber(shownUtilisation(eta, decimals, passing), pattern);
}

double shownUtilisation(float eta, int decimals, PassingDigits passing)
{
    return shownUtilisation(widened(eta), decimals, passing);
}

QString utilisationText(float eta, int decimals, PassingDigits passing)
{
    return utilisationText(widened(eta), decimals, passing);
}

} // namespace common
