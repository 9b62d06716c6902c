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
// The load directions of the printout and the report: the column on the
// footing with N, Hx, Hy, Mx and My at its head, the axes, corner point 1
// and the note that the loads act at the footing's top.
QImage loadDirectionSketch(const QSize& size);
// The report's soil sketch: ground level GOK, hE, the unit weight and the
// surcharge q (characteristic) or qd (design).
QImage soilSketch(const QSize& size, bool designCollectives);
// A corner of the footing with its bars, the edge distances d1 to d4 and the
// axes x, y and z.
QImage coverPicture(const QSize& size);
// Socket variants: 3 attached profiled, 2 attached smooth, 1 block profiled,
// 0 block smooth; the section in x (direction 1) with bo,x, bu,x, to,x, hk,
// tk, tf, d1, d2 and ds, or in y (2) with bo,y, to,y and bu,y.
QImage socketPicture(const QSize& size, int variant, int direction = 1);
// The column section with its faces As,1 (left), As,2 (right), As,3 (top),
// As,4 (bottom) and the axes x to the right, y downwards.
QImage columnSectionPicture(const QSize& size);
// The footing in plan split into the eight strips of the Heft 240 choice.
QImage stripSketch(const QSize& size);
// The info windows: groundwater and buoyancy, basis of the calculation, and
// the two halves of the column-load info graphic.
QImage groundwaterPicture(const QSize& size);
QImage calculationBasisPicture(const QSize& size);
QImage columnAxesPicture(const QSize& size);
QImage loadMappingPicture(const QSize& size);
// The distances of the additional loads: the footing in plan with a point
// load at xF, yF, or a line load from xA, yA to xE, yE, from its centre.
QImage additionalLoadPicture(const QSize& size, bool lineLoads);
// The socket reinforcement sketches: sections through an attached socket with
// smooth (0) or profiled (1) walls, through a block footing with a smooth (2)
// or profiled (3) socket; and the plan of the smooth block socket with its
// horizontal loops.
QImage socketReinforcementPicture(const QSize& size, int variant);
QImage socketLoopPlanPicture(const QSize& size);

} // namespace padfooting
