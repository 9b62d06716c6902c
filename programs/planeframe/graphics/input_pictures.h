#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

namespace planeframe {

// The three pictures beside the node, bar and support tables of the system
// input: frame width, fit edge and zoom clicks allowed.
struct InputPictureLayout {
    double frameWidth;
    double fitEdge;
    int maxClicks;
};
inline constexpr InputPictureLayout NodesPictureLayout{6087, 5500, 10};
inline constexpr InputPictureLayout BarsPictureLayout{21535, 19740, 9};
inline constexpr InputPictureLayout SupportsPictureLayout{6665, 5500, 10};

// Clears the picture, sets its frame (x from 0, z upward, 6000 at the top,
// W * f wide and 6000 * f high) and returns the scale that fits the node
// extent, counted from the model origin at (500, 500), into XR and 5500.
double FitInputPicture(platform::Canvas& c, const Model& m, double frameWidth, double fitEdge, double zoom);

// The drawings; each assumes its table has been read and passed.
void DrawNodesPictureOn(platform::Canvas& c, const Model& m, double zoom);
// Also stores the bar geometry it draws with.
void DrawBarsPictureOn(platform::Canvas& c, Model& m, double zoom);
void DrawSupportsPictureOn(platform::Canvas& c, const Model& m, double zoom);

} // namespace planeframe
