#include "common/ui/suite_window_layer.h"

#include "common/core/locale_setting.h"
#include "platform/ui/window_layer.h"

namespace common {

void installSuiteWindowLayer()
{
    platform::installWindowLayer();
    loadLocaleSetting();
}

} // namespace common
