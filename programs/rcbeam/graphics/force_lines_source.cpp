/*
 * Answers the force-line dialog's queries by looking up the model and the current analysis
 * results, without calculating anything. Each getter passes its indices on in the order of the
 * array it reads.
 */
#include "programs/rcbeam/graphics/force_lines_source.h"

namespace rcbeam {

namespace {

// An index outside the array gives 0, so a query for a missing span, point or load case draws as
// zero and does not fail.
template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? double(a(idx...)) : 0.0;
}

} // namespace

double BeamForceLines::spanLength(int span) const
{
    return at(m_.SpanData, span, 1);
}
QString BeamForceLines::caseName(int k) const
{
    // Load cases count from 1; case 0 or one past the count gives an empty name.
    const auto& t = s_.run.results.loadCases;
    return k >= 1 && k <= t.count() ? t.at(k).name : QString();
}
double BeamForceLines::spanMoment(int point, int span, int k) const
{
    return at(s_.run.results.SpanMoments, point, span, k);
}
double BeamForceLines::spanShear(int point, int span, int k) const
{
    return at(s_.run.results.SpanShears, point, span, k);
}
double BeamForceLines::pointX(int point, int span) const
{
    return at(s_.run.results.PointX, point, span);
}
double BeamForceLines::cantileverMoment(int point, int side, int k) const
{
    return at(s_.run.results.CantileverMoments, point, side, k);
}
double BeamForceLines::cantileverShear(int point, int side, int k) const
{
    return at(s_.run.results.CantileverShears, point, side, k);
}
double BeamForceLines::cantileverPointX(int point, int side) const
{
    return at(s_.run.results.CantileverPointX, point, side);
}
double BeamForceLines::supportMoment(int support, int k) const
{
    return at(s_.run.results.SupportMoments, support, k);
}

} // namespace rcbeam
