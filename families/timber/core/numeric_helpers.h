#pragma once

#include <initializer_list>

namespace timber {

// Smallest of start and the values. Only a strictly smaller value replaces
// the running one, so a tie keeps the earlier value; a value that cannot be
// compared (NaN) is passed over.
double TakeMinimum(double start, std::initializer_list<double> values);
// Largest of start and the values, with the same rules.
double TakeMaximum(double start, std::initializer_list<double> values);

} // namespace timber
