#pragma once

#include <cstdint>

namespace platform {

// Colour values as the programs store them: 0x00BBGGRR, or a system colour
// with the high bit set and the system colour index in the low byte.
using ColorValue = std::uint32_t;

constexpr ColorValue RGB(int r, int g, int b)
{
    return ColorValue(r & 0xFF) | (ColorValue(g & 0xFF) << 8) | (ColorValue(b & 0xFF) << 16);
}
constexpr int redOf(ColorValue c) { return int(c & 0xFF); }
constexpr int greenOf(ColorValue c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(ColorValue c) { return int((c >> 16) & 0xFF); }

constexpr bool isSystemColor(ColorValue c) { return (c & 0x80000000u) != 0; }

// System colours by their index.
enum SystemColor : ColorValue {
    vbScrollBars = 0x80000000u,
    vbDesktop = 0x80000001u,
    vbActiveTitleBar = 0x80000002u,
    vbInactiveTitleBar = 0x80000003u,
    vbMenuBar = 0x80000004u,
    vbWindowBackground = 0x80000005u,
    vbWindowFrame = 0x80000006u,
    vbMenuText = 0x80000007u,
    vbWindowText = 0x80000008u,
    vbTitleBarText = 0x80000009u,
    vbActiveBorder = 0x8000000Au,
    vbInactiveBorder = 0x8000000Bu,
    vbApplicationWorkspace = 0x8000000Cu,
    vbHighlight = 0x8000000Du,
    vbHighlightText = 0x8000000Eu,
    vbButtonFace = 0x8000000Fu,
    vbButtonShadow = 0x80000010u,
    vbGrayText = 0x80000011u,
    vbButtonText = 0x80000012u,
    vbInactiveCaptionText = 0x80000013u,
    vb3DHighlight = 0x80000014u,
    vb3DDKShadow = 0x80000015u,
    vb3DLight = 0x80000016u,
    vbInfoText = 0x80000017u,
    vbInfoBackground = 0x80000018u,
};

// The 16-colour palette: 0 black, 1 dark blue, ... 15 white. Out of range: black.
ColorValue QBColor(int index);

// The plain RGB value of a colour; system colours resolve to the classic
// Windows scheme so drawings and printouts are the same on every machine.
ColorValue resolveColor(ColorValue c);

} // namespace platform
