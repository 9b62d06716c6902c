/*
 * Rounds on the decimal text of a number instead of scaling it by a power of ten, which would
 * bring in binary errors of its own. The text is cut after the wanted digits, the dropped digits
 * decide on a carry, and the result is parsed back.
 */
#include "programs/planeframe/model/sections/rounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace planeframe {

double RoundDecimals(double value, int digits)
{
    if (!std::isfinite(value) || digits < 0)
        return value;
    char buf[400];
    // Without a precision argument this writes the shortest digits that read back as the same
    // double.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc())
        return value;
    std::string s(buf, res.ptr);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    const std::size_t dot = s.find('.');
    // Nothing would be dropped, so the value goes back bit for bit.
    if (dot == std::string::npos || s.size() - dot - 1 <= std::size_t(digits))
        return value;
    // Digits kept, as one string without the point.
    // Built by appending in place: concatenated temporaries make GCC's
    // optimizer warn about overlapping copies that cannot happen.
    std::string kept(s, 0, dot);
    kept.append(s, dot + 1, std::size_t(digits));
    const char first = s[dot + 1 + std::size_t(digits)];
    const std::string rest(s, dot + 2 + std::size_t(digits));
    bool up = false;
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        const bool exactHalf = rest.find_first_not_of('0') == std::string::npos;
        // For 2.675 and 2 digits, "267" is kept and the rest is an exact half; 7 is odd, so the
        // result is 2.68.
        up = !exactHalf || ((kept.back() - '0') % 2 == 1);
    }
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0) {
            if (kept[std::size_t(i)] == '9') {
                kept[std::size_t(i)] = '0';
                --i;
            } else {
                ++kept[std::size_t(i)];
                break;
            }
        }
        // The carry ran through all digits: 9.996 to 2 digits goes from "999" to "000" and then
        // "1000", read as 10.00.
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    std::string out(kept, 0, kept.size() - std::size_t(digits));
    if (out.empty())
        out.push_back('0');
    if (digits > 0) {
        out.push_back('.');
        out.append(kept, kept.size() - std::size_t(digits), std::size_t(digits));
    }
    double r = 0.0;
    std::from_chars(out.data(), out.data() + out.size(), r);
    return negative ? -r : r;
}

} // namespace planeframe
