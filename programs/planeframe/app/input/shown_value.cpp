#include "programs/planeframe/app/input/shown_value.h"

#include "platform/core/number_format.h"
#include "platform/ui/value_box.h"

#include <cmath>
#include <optional>

namespace planeframe {

double ValueAsShown(const platform::ValueBoxBase& box)
{
    const double v = box.value();
    const QString pattern = box.prec();
    if (pattern.isEmpty() || !std::isfinite(v))
        return v;
    // Read back from the very text the pattern gives, so that the rounding is
    // the display's own.
    const std::optional<double> shown = platform::parseTypedNumber(platform::formatNumber(v, pattern.toStdString()));
    return shown.value_or(v);
}

} // namespace planeframe
