#include "programs/timberdiaphragm/design/design_actions.h"

namespace timberdiaphragm {

namespace {

// span: the dimension the height starts from; cap: the other one.
// reduceWithout: the laying directions that limit the height without point loads.
void direction(const ActionInput& in, const DirectionLoadInput& d, double span, double cap, bool reduceWithout,
               DirectionActions& a)
{
    if (!d.included())
        return;
    double h = span;
    if (in.EffectiveHeightOption == 1 || d.PointLoadCount > 0) {
        const double r = d.SingleEdgeLoad ? span / 4 : span / 2;
        h = (d.PointLoadCount > 0 || reduceWithout) ? r : span;
    } else {
        a.ShearFlow90 = 1.5 * d.WindPressure;
    }
    if (h > cap)
        h = cap;
    a.EffectiveHeight = h;
    // A zero height leaves shear flow and chord force at 0.
    if (h != 0) {
        a.ShearFlow0 = d.DiaphragmShear / h;
        a.ChordForce = d.DiaphragmMoment / h;
    }
}

} // namespace

void CalcDiaphragmActions(const ActionInput& in, ActionValues& v)
{
    v.x.ShearFlow0 = v.x.ShearFlow90 = v.x.ChordForce = 0;
    v.y.ShearFlow0 = v.y.ShearFlow90 = v.y.ChordForce = 0;
    const bool ribsInX = in.LayingDirection == 1 || in.LayingDirection == 2;
    direction(in, in.x, double(in.DiaphragmHeight), in.DiaphragmLength, !ribsInX, v.x);
    direction(in, in.y, in.DiaphragmLength, double(in.DiaphragmHeight), ribsInX, v.y);
}

} // namespace timberdiaphragm
