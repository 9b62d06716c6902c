#pragma once

#include "common/ui/result_view_window.h"

namespace windbrace {

struct WindbraceState;

// "  Ergebnis - Einsicht": the report of the open position with its
// pictures; the system picture button puts in the bracing pattern.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    explicit Form23(const WindbraceState& state);

protected:
    void Form_Unload(bool& cancel) override;
};

} // namespace windbrace
