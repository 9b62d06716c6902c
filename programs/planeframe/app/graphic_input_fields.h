#pragma once

#include <QString>

class QLineEdit;
class QToolBar;
class QWidget;

namespace planeframe {

// Keys a text field of the graphic inputs takes: digits only, or digits,
// "-", "." and "," (entered as "."); Backspace and the moving keys always.
enum class FieldKeys { Digits, Number };

// True when the typed text is taken; `text` becomes what is entered.
bool acceptFieldKey(FieldKeys keys, QString& text);

// A centred text field of at most maxLength characters that selects its
// whole text when it gets the focus.
QLineEdit* makeInputField(QWidget* parent, int maxLength, FieldKeys keys);

// Small captions, so that every button of a graphic input's toolbar fits.
void compactToolbar(QToolBar& toolbar);

} // namespace planeframe
