#pragma once

#include "programs/rafterpurlin/graphics/state.h"

#include "common/ui/result_view_window.h"

namespace rafterpurlin {

// "  Eingabewerte / Ergebnisse": the whole calculation as one report, with
// the main window's system picture on request.
class ResultViewDialog : public common::ResultViewWindow {
    Q_OBJECT
public:
    ResultViewDialog(RafterpurlinState& state, PictureSource picture);
};

} // namespace rafterpurlin
