#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace platform {
class ValueBox2;
}

namespace roof {

// The widths (twips) of a labelled numeric box of the roof programs' dialogs:
// its caption, its field, its unit and the whole box.
struct BoxWidths {
    double label, field, unit, total;
};

// A numeric box with caption, unit, limits and format, 330 twips high at
// (left, top).
platform::ValueBox2* labelledValueBox(QWidget* parent, const QString& caption, const QString& unit, double min,
                                      double max, const char* prec, double left, double top, const BoxWidths& w);

// A numeric box of the main windows' input fields: caption, unit, limits,
// format ("" keeps the box's own) and the most characters (0 keeps it).
struct BoxSpec {
    const char* label;
    const char* unit;
    double min, max;
    const char* prec;
    int length;
};

// The box `name` at (l, t), 285 twips high, its caption, field and unit
// side by side.
platform::ValueBox2* makeBox(QWidget* parent, const QString& name, const BoxSpec& s, double l, double t,
                             double labelWidth, double unitWidth, double boxWidth = 900);

// A group frame of the main windows with its caption in blue.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h);

} // namespace roof
