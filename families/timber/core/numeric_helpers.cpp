/*
 * Folds a list into a running extreme that begins at start, so an empty list returns start and a
 * NaN start stays.
 */
#include "families/timber/core/numeric_helpers.h"

namespace timber {

double TakeMinimum(double start, std::initializer_list<double> values)
{
    double r = start;
    for (double v : values) {
        if (v < r)
            r = v;
    }
    return r;
}

double TakeMaximum(double start, std::initializer_list<double> values)
{
    double r = start;
    for (double v : values) {
        if (r < v)
            r = v;
    }
    return r;
}

} // namespace timber
