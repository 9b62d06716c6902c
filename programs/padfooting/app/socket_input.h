#pragma once

#include "programs/padfooting/model/model.h"

#include <QString>

namespace padfooting {

// The check of the socket dialog's closing button over the stored socket
// values against the footing: the first failure's message, empty when the
// input may be taken. Without a socket nothing is checked.
QString socketInputFailure(const Model& m);

// What the socket dialog offers for a kind, wall and method: the method is
// forced where only one fits, tk is 0 and locked under Heft 411.
struct SocketChoice {
    std::int16_t method = 2;
    bool heft411Enabled = true, dbvEnabled = true, blockMethodEnabled = false;
    bool depthLocked = false;
};
SocketChoice socketChoiceFor(std::int16_t kind, bool profiled, std::int16_t method);

} // namespace padfooting
