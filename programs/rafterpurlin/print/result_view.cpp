#include "programs/rafterpurlin/print/result_view.h"

#include "programs/rafterpurlin/print/chapters.h"

namespace rafterpurlin {

ResultViewDialog::ResultViewDialog(RafterpurlinState& state, PictureSource picture)
    : common::ResultViewWindow([&state](platform::RichTextBox& box) { rafterpurlin::BuildResultView(box, state); },
                               std::move(picture), 12255, 6360)
{
    setObjectName(QStringLiteral("ResultViewDialog"));
    setWindowTitle(QStringLiteral("  Eingabewerte / Ergebnisse"));
    useArrowOverButtons();
    saveOverAnExistingFileOnly();
}

} // namespace rafterpurlin
