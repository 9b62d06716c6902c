#pragma once

#include <QString>

#include <memory>

class QLineEdit;
class QToolBar;
class QWidget;

namespace platform {
class PictureBox;
class ScrollBar;
class StatusBar;
class ZoomFrame;
}

namespace planeframe {

// Keys a text field of the graphic inputs takes: digits,
// "-", "." and "," (both entered as "." for Number, as the locale's decimal
// separator for LocaleNumber); Backspace and the moving keys always.
enum class FieldKeys { Number, LocaleNumber };

// True when the typed text is taken; `text` becomes what is entered.
bool acceptFieldKey(FieldKeys keys, QString& text);

// A text field that selects its whole text when it gets the focus
// and takes at most maxLength typed characters.
QLineEdit* makeInputField(QWidget* parent, int maxLength, FieldKeys keys);

// Small captions, so that every button of a graphic input's toolbar fits.
void compactToolbar(QToolBar& toolbar);

// The status bar along the foot of a graphic input: the node number and
// four value panels, the last one springing.
platform::StatusBar* addInputStatusBar(QWidget* parent, double top);

// The zoom of a graphic input: 15 % a step, at most eight steps.
std::unique_ptr<platform::ZoomFrame> makeInputZoom(platform::PictureBox& frame, platform::PictureBox& canvas,
                                                   platform::ScrollBar& horizontal, platform::ScrollBar& vertical);

} // namespace planeframe
