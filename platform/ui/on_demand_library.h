#pragma once

namespace platform {

// A C library opened at its first use rather than linked: the workbook
// export's and the metafile reader's libraries (and libcrypto under the
// first) would otherwise be loaded and bound at every program's start.
class OnDemandLibrary {
public:
    explicit OnDemandLibrary(const char* fileName) : fileName_(fileName) {}

    // Opens the library once; false when it cannot be loaded.
    bool load();
    // Points `target` at the library's function `name`; false when the
    // library or the function is missing.
    template <typename Fn>
    bool function(Fn*& target, const char* name)
    {
        target = reinterpret_cast<Fn*>(symbol(name));
        return target != nullptr;
    }

private:
    void* symbol(const char* name);

    const char* fileName_;
    void* handle_ = nullptr;
    bool tried_ = false;
};

} // namespace platform
