#pragma once

namespace platform {
class ValueBoxBase;
}

namespace planeframe {

// The value of a box as its display pattern shows it ("0.00" shows 1,234 as
// 1,23): what is stored, calculated and printed is what the engineer sees.
// A box without a pattern shows every digit and gives its value unchanged.
double ValueAsShown(const platform::ValueBoxBase& box);

} // namespace planeframe
