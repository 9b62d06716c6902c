#pragma once

// A load row's kind, direction or action as the whole number the tables
// compare: its whole part, and 0 (no list's number) for a single beyond
// what an int holds, whose conversion would be undefined.
namespace columns {

inline int loadCode(float code)
{
    return code > -2147483648.0f && code < 2147483648.0f ? int(code) : 0;
}

} // namespace columns
