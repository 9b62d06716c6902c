#pragma once

#include "common/ui/result_view_window.h"

namespace weldseam {

class Form1;

// "  Ergebnis - Einsicht": the report of the open position with the
// connection sketch under its profile line.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    explicit Form23(Form1& main);
};

} // namespace weldseam
