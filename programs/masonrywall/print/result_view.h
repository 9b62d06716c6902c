#pragma once

#include "common/ui/result_view_window.h"

namespace masonrywall {

struct WallState;

// "  Ergebnis - Einsicht": the report of the open position. It offers only
// reading and returning: picture, RTF and copy stay disabled.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    explicit Form23(const WallState& state);
};

} // namespace masonrywall
