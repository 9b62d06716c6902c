#pragma once

// The design tensile resistance of the tie-down anchors: product anchors
// 1 to 12 from the nails that fix them, anchor 13 as entered.

namespace timberwall {

// kmod of the anchor connections by load-duration class 1..5; 0 otherwise.
float anchorKmod(int loadDurationClass);

enum class AnchorGroup { None, A, B, C, D, E };
AnchorGroup anchorGroup(int anchorType);
// The largest nail count of an anchor of groups A to C; 0 for the others.
int anchorMaxNailCount(int anchorType);

// Rd [kN] of a product anchor with n nails of size s (1 "4,0x40" .. 4
// "4,0x75"); partlyNailed matters only for group D. 0 for anchor 13 or a
// type outside the table.
double anchorCapacity(int anchorType, int nailSize, int nailCount, bool partlyNailed, int loadDurationClass);

// Factor from the tie-down force to the force of the concrete anchor bolt;
// 1.0 for anchor 13 and any code outside the table.
double anchorBoltFactor(int anchorType);

// Rd,ges [kN] of the anchors at one wall end: count x Rd, at most 0 when
// either is negative.
double anchorResistanceTotal(int anchorCount, double anchorCapacity);

} // namespace timberwall
