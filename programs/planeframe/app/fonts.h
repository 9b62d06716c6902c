#pragma once

#include <QFont>

namespace planeframe {

// The Arial face most of the program's windows use, at a point size.
QFont arial(double size, bool bold, bool italic = false);

} // namespace planeframe
