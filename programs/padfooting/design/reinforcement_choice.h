#pragma once

#include "programs/padfooting/design/socket.h"
#include "programs/padfooting/model/model.h"
#include "programs/padfooting/model/tables.h"

#include <QString>

namespace padfooting {

// Mesh choice 0 (none) .. 14: its area in cm2/m.
double meshArea(int mesh);

// Provided areas (cm2) of the bending choice, base mesh included: uniform over
// the width (cm), and one of the eight strips of that width.
double uniformProvidedArea(int count, int diameter, int mesh, double widthCm);
float stripProvidedArea(int count, int diameter, int mesh, double widthCm);

// The socket items 0..13: factor of the bar count and the required value shown.
int socketItemFactor(int item);
double socketItemArea(int item, double count, int diameter);
// "= 12,56 cm²  (erf.As,h = 3,60 cm²)" of the reinforcement choice.
QString socketItemLabel(const Model& m, const SocketResults& s, int item);
// "(15,07 cm² inkl. Grundmatte)"
QString uniformAreaLabel(double area);

// Refreshes the provided areas of the choice from its counts and diameters.
void storeChosenBending(Model& m);
// Back to no mesh, no bars, diameter Ø6 in both modes; the socket items stay.
void clearChosenBending(Model& m);

struct ChosenReinforcementFlags {
    bool bending = false, socket = false, punching = false;
};
// Areas of the socket items and which kinds of chosen reinforcement exist.
ChosenReinforcementFlags SumChosenReinforcement(Model& m, bool punchingLongitudinalRaised,
                                                Row<double, SocketRebarItems>& socketAreas);

} // namespace padfooting
