#pragma once

#include <QIcon>

namespace padfooting {

// "Grafiken für Köcherbewehrung anzeigen": the socket in section with its
// vertical bars and loops.
QIcon socketReinforcementGraphicsPicture();

} // namespace padfooting
