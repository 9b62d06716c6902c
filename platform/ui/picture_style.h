#pragma once

class QPixmap;

namespace platform {

// A picture as a disabled button shows it: light grey and paler, so that a
// line drawing in black reads as off (Qt's own disabled form keeps black).
QPixmap greyedPixmap(const QPixmap& picture);

// Every button and toolbar picture of the program greys itself when the
// button is disabled (called by installWindowLayer()).
void installGreyedPictures();

} // namespace platform
