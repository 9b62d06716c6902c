#pragma once

#include <QPixmap>

namespace timberdiaphragm {

// The sketch of the four panel arrangements with bp and lp, as the dialog
// and the result view show it.
QPixmap panelSketches();

} // namespace timberdiaphragm
