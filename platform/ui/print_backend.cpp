#include "platform/ui/print_backend.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

namespace platform {

const PrintBackend* printBackend()
{
    static const PrintBackend* const backend = []() -> const PrintBackend* {
        // The module lies beside this library.
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void*>(&printBackend), &self) || !self.dli_fname)
            return nullptr;
        const QString path = QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() +
                             QStringLiteral("/libbramil_platform_print.so");
        // Kept open for the rest of the process: the documents it makes live on.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            std::fprintf(stderr, "print support could not be loaded: %s\n", dlerror());
            return nullptr;
        }
        auto* entry = reinterpret_cast<const PrintBackend* (*)()>(dlsym(module, "bramil_print_backend"));
        return entry ? entry() : nullptr;
    }();
    return backend;
}

} // namespace platform
