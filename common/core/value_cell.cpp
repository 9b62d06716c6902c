#include "common/core/value_cell.h"

#include "platform/core/number_format.h"

#include <cmath>
#include <limits>

namespace common {

Cell::Cell(int v)
    : kind_(v >= -32768 && v <= 32767 ? Kind::Integer : Kind::Long), number_(v)
{
}

Cell::Cell(long long v) : kind_(Kind::Long), number_(double(v)) {}

Cell Cell::int16(std::int16_t v)
{
    Cell c;
    c.kind_ = Kind::Integer;
    c.number_ = v;
    return c;
}

bool Cell::toNumber(double& out) const
{
    switch (kind_) {
    case Kind::Empty: out = 0.0; return true;
    case Kind::Text: {
        const auto v = platform::parseLocaleNumber(text_);
        if (!v)
            return false;
        out = *v;
        return true;
    }
    case Kind::Single: out = single_; return true;
    default: out = number_; return true;
    }
}

double Cell::textNum() const
{
    double v = 0.0;
    return toNumber(v) ? v : 0.0;
}

float Cell::single() const
{
    if (kind_ == Kind::Single)
        return single_;
    return float(num());
}

std::int16_t Cell::int16() const
{
    const double r = platform::roundHalfEven(num());
    if (!(r >= -32768.0 && r <= 32767.0))
        return 0;
    return std::int16_t(r);
}

int Cell::toInt() const
{
    const double r = platform::roundHalfEven(num());
    if (!(r >= double(std::numeric_limits<int>::min()) && r <= double(std::numeric_limits<int>::max())))
        return 0;
    return int(r);
}

QString Cell::str() const
{
    switch (kind_) {
    case Kind::Empty: return QString();
    case Kind::Text: return text_;
    case Kind::Boolean: return number_ != 0 ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    case Kind::Single: return platform::plainNumber(single_);
    default: return platform::plainNumber(number_);
    }
}

bool Cell::isOn() const
{
    return num() != 0.0;
}

bool Cell::operator==(const Cell& other) const
{
    if (kind_ != other.kind_)
        return false;
    if (kind_ == Kind::Text)
        return text_ == other.text_;
    if (kind_ == Kind::Single)
        return single_ == other.single_;
    return number_ == other.number_;
}

} // namespace common
