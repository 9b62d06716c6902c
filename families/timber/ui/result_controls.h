#pragma once

// The foot of a timber main window: the notes of the construction rules
// and the two buttons that start the calculation, with the messages that
// stop or follow it.

#include "common/core/array.h"
#include "platform/ui/canvas_fonts.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ListBox;
}

namespace timber {

// Arial bold (italic) of that size, the timber windows' font.
platform::FontSpec arialBold(double size, bool italic = false);

// A button that opens an input dialog: Arial bold 8,25, at l, t, w, h twips.
QPushButton* inputButton(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w,
                         double h);

struct ResultControls {
    QGroupBox* Frame2 = nullptr;
    platform::ListBox* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ComErgEin2 = nullptr;
    QPushButton* ComErgDruck = nullptr;
};

// top: the notes frame's top edge in twips; labelWidth: the width of the
// caption above the buttons.
ResultControls addResultControls(QWidget* area, double top, double labelWidth);

// Adds the messages of the construction rules (1 to count) to the list;
// false, after telling so, when there is any.
bool listConstructionMessages(platform::ListBox& list, const common::Array<QString, 1>& messages, int count);
// The note after a calculation in which not every check is met.
void noteUnmetChecks(bool allChecksPassed);

} // namespace timber
