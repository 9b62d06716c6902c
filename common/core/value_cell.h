#pragma once

#include <QString>

#include <cstdint>
#include <type_traits>
#include <variant>

namespace common {

template <typename T>
struct ZeroBytesAreEmpty;

// A program-wide value that holds nothing, a number, a text or a flag,
// whichever was last put into it. An empty cell reads as 0 and as "".
// The number kinds are kept so that a file writes a Single as a Single.
class Cell {
public:
    enum class Kind { Empty, Integer, Long, Single, Double, Text, Boolean };

    Cell() = default;
    Cell(int v);
    Cell(long long v);
    Cell(float v) : kind_(Kind::Single), number_(v), single_(v) {}
    Cell(double v) : kind_(Kind::Double), number_(v) {}
    Cell(bool v) : kind_(Kind::Boolean), number_(v ? -1 : 0) {}
    Cell(const QString& v) : kind_(Kind::Text), text_(v) {}
    Cell(const char* v) : kind_(Kind::Text), text_(QString::fromUtf8(v)) {}
    Cell(const char16_t* v) : kind_(Kind::Text), text_(QString::fromUtf16(v)) {}

    static Cell int16(std::int16_t v);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Long || kind_ == Kind::Single || kind_ == Kind::Double; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    void clear() { *this = Cell(); }

    // Numeric value: empty 0, flag -1/0, text converted in the suite's
    // locale (0 when it is no number).
    double num() const
    {
        // The numbers inline: the calculations read cells in their inner loops.
        switch (kind_) {
        case Kind::Empty: return 0.0;
        case Kind::Single: return single_;
        case Kind::Text: return textNum();
        default: return number_;
        }
    }
    float single() const;
    // Whole-number value, rounded half to even and limited to 16 bits.
    std::int16_t int16() const;
    // Whole-number value, rounded half to even.
    int toInt() const;
    // Checked conversion: false for a text that is no number.
    bool toNumber(double& out) const;
    // Text value: empty "", numbers in the suite's locale without a blank,
    // flags "Wahr"/"Falsch".
    QString str() const;
    // A switch test: an empty cell is off.
    bool isOn() const;

    // The text of a text cell as stored.
    const QString& textValue() const { return text_; }

    bool operator==(const Cell& other) const;

private:
    double textNum() const;

    Kind kind_ = Kind::Empty;
    double number_ = 0.0;
    float single_ = 0.0f;
    QString text_;
};

} // namespace common

namespace common {

// An empty cell is all zero bytes (kind Empty, 0, 0, a null text), so arrays
// of cells may come from zeroed storage.
template <>
struct ZeroBytesAreEmpty<Cell> : std::true_type {};

} // namespace common
