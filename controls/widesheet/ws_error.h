#pragma once

#include <QString>

#include <stdexcept>

namespace widesheet {

// The run-time errors the control reports to its host, with their numbers
// and the standard texts.
class WsError : public std::runtime_error {
public:
    enum Number : int {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        ObjectAlreadyLoaded = 360,
        InvalidPropertyValue = 380,
        InvalidPicture = 481,
    };

    explicit WsError(int number);
    int number() const { return number_; }
    QString message() const;

private:
    int number_;
};

// Tells the user of an error that escaped one of the control's own
// handlers, which has no caller to pass it to.
void showHandlerError(const std::exception& e);

inline void checkIndex(bool ok)
{
    if (!ok)
        throw WsError(WsError::SubscriptOutOfRange);
}

// A count or size that must fit into 16 bits.
inline short checkedInt16(long long v)
{
    if (v < -32768 || v > 32767)
        throw WsError(WsError::Overflow);
    return static_cast<short>(v);
}

} // namespace widesheet
