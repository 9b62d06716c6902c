#pragma once

#include <QMargins>

class QWidget;

namespace platform {

// The frame a window manager puts round a window: the window's own once it
// was shown, else that of another window of the program already framed;
// none where no window is framed yet.
QMargins windowFrame(const QWidget* w);

} // namespace platform
