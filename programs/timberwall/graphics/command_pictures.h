#pragma once

#include <QIcon>

namespace timberwall {

// "Eigengewicht der Wand ermitteln": the wall panel with its weight.
QIcon selfWeightPicture();

} // namespace timberwall
