#include "platform/ui/qt_color.h"

namespace platform {

QColor toQColor(common::ColorValue c)
{
    const common::ColorValue rgb = common::resolveColor(c);
    return QColor(common::redOf(rgb), common::greenOf(rgb), common::blueOf(rgb));
}

} // namespace platform
