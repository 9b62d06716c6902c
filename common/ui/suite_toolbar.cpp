#include "common/ui/suite_toolbar.h"

namespace common {

bool suiteToolbarClick(int index, const SuiteToolbarCommands& c)
{
    const std::function<void()>* command = nullptr;
    switch (index) {
    case 1: command = &c.newFile; break;
    case 2: command = &c.open; break;
    case 3: command = &c.save; break;
    case 4: command = &c.saveAs; break;
    case 7: command = &c.printerSetup; break;
    case 8: command = &c.options; break;
    case 10: command = &c.calculator; break;
    case 12: command = &c.close; break;
    default: return false;
    }
    if (!*command)
        return false;
    (*command)();
    return true;
}

} // namespace common
