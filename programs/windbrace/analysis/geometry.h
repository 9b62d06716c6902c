#pragma once

#include "programs/windbrace/model/model.h"

#include <QString>

#include <vector>

namespace windbrace {

// The main window's numeric boxes, by their index.
enum Box {
    BoxHouseLength = 0, BoxRidgeHeight, BoxKneeWall, BoxLeftDormerHeight, BoxLeftDormerDistance,
    BoxRightDormerHeight, BoxRightDormerDistance, BoxHouseWidth, BoxKmod, BoxLeftRoofWidth,
    BoxNailsPerRafter, BoxStrapCount, BoxCount
};

enum class GeometryMessage { None, LeftDistance, LeftHeight, LeftRoofWidth, RightDistance, RightHeight };

// A value the check changed: the window writes it into its box and shows
// the message.
struct GeometryCorrection {
    int box;
    double value;
    GeometryMessage message;
};

// The text of a correction message (title " Hinweis").
QString geometryMessageText(GeometryMessage m);
inline const QString kGeometryMessageTitle = QStringLiteral(" Hinweis");

// Checks and corrects the inputs of m.in, derives the pitches, B,re, the
// dormer heights and rho,k into m.geo. Negative lengths and load parameters
// (only a data file can hold them) are taken as they stand; a user material
// number outside the table becomes 1. Corrections come in the order their
// messages are shown.
std::vector<GeometryCorrection> CheckGeometry(Model& m);

} // namespace windbrace
