/*
 * Builds an opaque QColor from the red, green and blue parts of the resolved colour.
 */
#include "platform/ui/qt_color.h"

namespace platform {

QColor toQColor(platform::ColorValue c)
{
    const platform::ColorValue rgb = platform::resolveColor(c);
    return QColor(platform::redOf(rgb), platform::greenOf(rgb), platform::blueOf(rgb));
}

} // namespace platform
