#pragma once

// The controls a beam program's main window holds, declared for its header.

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class PictureBox;
class ScrollBar;
class TabPages;
class ValueBox2;
} // namespace platform

namespace common {
struct SuiteCommands;
}

namespace beams {
class BeamDrawingArea;
}
