#pragma once

#include <QString>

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

} // namespace roof
