#include "platform/ui/metafile.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef BRAMIL_HAVE_LIBWMF
#include "platform/ui/on_demand_library.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>
#endif

namespace platform {

namespace {

unsigned word(const QByteArray& b, int at)
{
    return unsigned(uchar(b[at])) | unsigned(uchar(b[at + 1])) << 8;
}

// Larger sides come from broken extents; they would only exhaust memory.
constexpr unsigned kMaxSide = 6000;

#ifdef BRAMIL_HAVE_LIBWMF
// The functions of libwmf, opened at the first metafile.
struct Wmf {
    decltype(&::wmf_api_create) api_create = nullptr;
    decltype(&::wmf_api_destroy) api_destroy = nullptr;
    decltype(&::wmf_mem_open) mem_open = nullptr;
    decltype(&::wmf_scan) scan = nullptr;
    decltype(&::wmf_display_size) display_size = nullptr;
    decltype(&::wmf_play) play = nullptr;
    decltype(&::wmf_gd_function) gd_function = nullptr;
};

const Wmf* wmf()
{
    static const Wmf* const api = []() -> const Wmf* {
        static OnDemandLibrary library(BRAMIL_LIBWMF_LIBRARY);
        static Wmf w;
        const bool found = library.function(w.api_create, "wmf_api_create")
                           && library.function(w.api_destroy, "wmf_api_destroy")
                           && library.function(w.mem_open, "wmf_mem_open") && library.function(w.scan, "wmf_scan")
                           && library.function(w.display_size, "wmf_display_size")
                           && library.function(w.play, "wmf_play")
                           && library.function(w.gd_function, "wmf_gd_function");
        return found ? &w : nullptr;
    }();
    return api;
}
#endif

} // namespace

bool isMetafile(const QString& path, const QByteArray& head)
{
    if (path.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive))
        return true;
    if (head.size() >= 4 && uchar(head[0]) == 0xD7 && uchar(head[1]) == 0xCD && uchar(head[2]) == 0xC6
        && uchar(head[3]) == 0x9A)
        return true;
    return head.size() >= 6 && (word(head, 0) == 1 || word(head, 0) == 2) && word(head, 2) == 9
           && (word(head, 4) == 0x0100 || word(head, 4) == 0x0300);
}

bool metafilesSupported()
{
#ifdef BRAMIL_HAVE_LIBWMF
    return wmf() != nullptr;
#else
    return false;
#endif
}

QImage readMetafile(const QByteArray& bytes)
{
#ifdef BRAMIL_HAVE_LIBWMF
    const Wmf* lib = wmf();
    if (!lib || bytes.size() < 18)
        return {};
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = lib->gd_function;
    wmfAPI* api = nullptr;
    const unsigned long flags = WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (lib->api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            lib->api_destroy(api);
        return {};
    }
    const std::unique_ptr<wmfAPI, wmf_error_t (*)(wmfAPI*)> guard(api, lib->api_destroy);
    wmf_gd_t* gd = WMF_GD_GetData(api);
    if (!(gd->flags & WMF_GD_SUPPORTS_PNG))
        return {};
    QByteArray data = bytes; // the library reads from a buffer it does not own
    if (lib->mem_open(api, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) != wmf_E_None)
        return {};
    wmfD_Rect bbox;
    if (lib->scan(api, 0, &bbox) != wmf_E_None)
        return {};
    unsigned width = 0, height = 0;
    if (lib->display_size(api, &width, &height, 72, 72) != wmf_E_None || width == 0 || height == 0)
        return {};
    if (width > kMaxSide || height > kMaxSide) {
        const double f = double(kMaxSide) / double(std::max(width, height));
        width = std::max(1u, unsigned(width * f));
        height = std::max(1u, unsigned(height * f));
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::tmpfile(), std::fclose);
    if (!out)
        return {};
    gd->type = wmf_gd_png;
    gd->flags |= WMF_GD_OUTPUT_FILE;
    gd->file = out.get();
    gd->bbox = bbox;
    gd->width = width;
    gd->height = height;
    if (lib->play(api, 0, &bbox) != wmf_E_None)
        return {};
    std::fflush(out.get());
    std::rewind(out.get());
    QFile png;
    if (!png.open(out.get(), QIODevice::ReadOnly))
        return {};
    return QImage::fromData(png.readAll(), "PNG");
#else
    Q_UNUSED(bytes);
    return {};
#endif
}

} // namespace platform
