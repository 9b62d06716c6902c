#include "platform/core/colors.h"

#include <array>

namespace platform {

ColorValue QBColor(int index)
{
    static constexpr std::array<ColorValue, 16> palette = {
        RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255),
    };
    if (index < 0 || index > 15)
        return palette[0];
    return palette[std::size_t(index)];
}

ColorValue resolveColor(ColorValue c)
{
    if (!isSystemColor(c))
        return c & 0x00FFFFFFu;
    static constexpr std::array<ColorValue, 25> scheme = {
        RGB(212, 208, 200), // scroll bars
        RGB(58, 110, 165),  // desktop
        RGB(10, 36, 106),   // active title bar
        RGB(128, 128, 128), // inactive title bar
        RGB(212, 208, 200), // menu bar
        RGB(255, 255, 255), // window background
        RGB(0, 0, 0),       // window frame
        RGB(0, 0, 0),       // menu text
        RGB(0, 0, 0),       // window text
        RGB(255, 255, 255), // title bar text
        RGB(212, 208, 200), // active border
        RGB(212, 208, 200), // inactive border
        RGB(128, 128, 128), // application workspace
        RGB(10, 36, 106),   // highlight
        RGB(255, 255, 255), // highlight text
        RGB(212, 208, 200), // button face
        RGB(128, 128, 128), // button shadow
        RGB(128, 128, 128), // grey text
        RGB(0, 0, 0),       // button text
        RGB(212, 208, 200), // inactive caption text
        RGB(255, 255, 255), // 3D highlight
        RGB(64, 64, 64),    // 3D dark shadow
        RGB(212, 208, 200), // 3D light
        RGB(0, 0, 0),       // info text
        RGB(255, 255, 225), // info background
    };
    const ColorValue index = c & 0xFFu;
    if (index >= scheme.size())
        return RGB(0, 0, 0);
    return scheme[index];
}

} // namespace platform
