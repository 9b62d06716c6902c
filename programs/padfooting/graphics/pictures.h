#pragma once

#include <QImage>

namespace padfooting {

// The program's own pictures, drawn at the size they are shown at (pixels).

// Footing plan and section, with or without the attached socket.
QImage footingPicture(const QSize& size, bool attachedSocket);
// The column head with its forces: design collectives or characteristic loads.
QImage loadPicture(const QSize& size, bool designCollectives);
// The soil above the footing with its surcharge.
QImage soilPicture(const QSize& size, bool designCollectives);
// The footing section with the four edge distances.
QImage coverPicture(const QSize& size);
// Socket variants: 3 attached profiled, 2 attached smooth, 1 block profiled,
// 0 block smooth.
QImage socketPicture(const QSize& size, int variant);
QImage columnSectionPicture(const QSize& size);
// The info windows: groundwater and buoyancy, basis of the calculation, and
// the two halves of the column-load info graphic.
QImage groundwaterPicture(const QSize& size);
QImage calculationBasisPicture(const QSize& size);
QImage columnAxesPicture(const QSize& size);
QImage loadMappingPicture(const QSize& size);
// The socket reinforcement sketches: sections through an attached socket with
// smooth (0) or profiled (1) walls, through a block footing with a smooth (2)
// or profiled (3) socket; and the plan of the smooth block socket with its
// horizontal loops.
QImage socketReinforcementPicture(const QSize& size, int variant);
QImage socketLoopPlanPicture(const QSize& size);

} // namespace padfooting
