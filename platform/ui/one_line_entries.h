#pragma once

class QLineEdit;

namespace platform {

// Every one-line entry of the program (a text box, an editable list's field,
// a table cell's editor: each a QLineEdit) holds a line end as one blank,
// whether it was typed, pasted, dropped or set by the program, so what the
// box shows is what is saved. Qt alone keeps a pasted line end in the text
// and only shows it as a blank. Installed once for the whole application;
// the window layer and every form install it.
void installOneLineEntries();

// Puts the entry's text on one line now, keeping the cursor where it stood
// in the text; a box watched by installOneLineEntries() does this on every
// change.
void keepOnOneLine(QLineEdit* entry);

} // namespace platform
