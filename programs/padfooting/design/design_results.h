#pragma once

#include "programs/padfooting/design/column_connection.h"
#include "programs/padfooting/design/punching.h"
#include "programs/padfooting/design/reinforcement_choice.h"
#include "programs/padfooting/design/shear.h"
#include "programs/padfooting/design/socket.h"

namespace padfooting {

// What the design steps of the last calculation leave for the dialogs, the
// view and the printout.
struct DesignResults {
    PunchingResults punching;
    ShearResults shear;
    double LoadedAreaWidthX = 0, LoadedAreaWidthY = 0; // cm
    ColumnConnection column;
    SocketResults socket;
    Row<double, SocketRebarItems> SocketBarAreas{}; // items 0..13 at 1..14
    ChosenReinforcementFlags chosen;
};

} // namespace padfooting
