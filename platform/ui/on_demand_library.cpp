#include "platform/ui/on_demand_library.h"

#include <dlfcn.h>

namespace platform {

bool OnDemandLibrary::load()
{
    if (!tried_) {
        tried_ = true;
        // Kept open for the rest of the process: callers hold its functions.
        handle_ = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
    }
    return handle_ != nullptr;
}

void* OnDemandLibrary::symbol(const char* name)
{
    return load() ? dlsym(handle_, name) : nullptr;
}

} // namespace platform
