#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

#include <QImage>

#include <functional>
#include <optional>

namespace planeframe {

// The finished picture of one diagram kind (1 M, 2 Q, 3 N, 4 v) of a bar.
// Widths on paper, in millimetres, of a panel of the single-bar page and of
// the picture of the lines page.
inline constexpr double SingleBarPanelWidth = 70;
inline constexpr double BarLinesPictureWidth = 160;

using BarDiagramPicture = std::function<QImage(int kind, int bar)>;

// "Ergebniswerte für Stab 12 (aus LF 2: Wind)"; nothing for a slot that
// names no set.
std::optional<QString> SingleBarTitle(const Model& m, int bar, int slot);
// "  M/Q/N/v - Grafiken für Stab 3 (aus LF 2: Wind)"; the window caption
// and the title of its printout.
std::optional<QString> BarLinesTitle(const Model& m, int bar, int slot);

// The page of one bar on the current page: frame, title, the values at
// eleven points, the four diagrams with their extreme values and the footer.
void PrintSingleBarPage(Printout& p, const Model& m, int bar, int slot, const BarDiagramPicture& picture);
// One page a bar, bar 1 first, all for the same slot.
void PrintAllSingleBarPages(Printout& p, const Model& m, int slot, const BarDiagramPicture& picture);

// The M/Q/N/v picture of one bar on one page with frame, title and footer.
void PrintBarLinesPage(Printout& p, const Model& m, int bar, int slot, const QImage& picture);

} // namespace planeframe
