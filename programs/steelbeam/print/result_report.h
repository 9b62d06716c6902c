#pragma once

#include "programs/steelbeam/model/model.h"

namespace platform {
class RichTextBox;
}

namespace steelbeam {

// The result view's tables stand on tab stops four characters of the body
// size apart (RichTextWriter::tabStopsEvery): narrow enough that the widest
// ones keep to a word processor's A4 line.
constexpr int ViewStopCharacters = 4;

// The result view's system values and loads, appended at the caret.
void ShowSystemAndLoads(platform::RichTextBox& box, const Model& m);
// The result view's internal and support forces, appended at the caret.
void ShowInternalAndSupportForces(platform::RichTextBox& box, const Model& m);

} // namespace steelbeam
