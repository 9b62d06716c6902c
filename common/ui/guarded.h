#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace common {

// Tells the user of an error that escaped an event handler.
void reportHandlerError(const std::exception& e, const QString& title);

// Runs an event handler of a window; what escapes it is shown and the
// program goes on.
template <class F>
void guarded(F&& handler, const QString& title)
{
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        reportHandlerError(e, title);
    }
}

} // namespace common
