#include "programs/rcbeam/print/result_view.h"

#include "programs/rcbeam/design/serviceability.h"

#include "platform/ui/rich_text.h"

namespace rcbeam {

Form233::Form233(Model& m, const AnalysisState& analysis, const DesignResults& design, PictureSource picture)
    : common::ResultViewWindow(
          [&m, &analysis, &design](platform::RichTextBox& box) {
              ShowInputAndResults(box, ReportSource{m, analysis, design});
          },
          std::move(picture), 15270, 11145)
    , m_(m)
{
    setObjectName(QStringLiteral("Form233"));
    // A monospaced face, or the tab-counted columns cannot line up.
    useCourierBase();
    useArrowOverButtons();
}

void Form233::Form_Load()
{
    // The report shows the provided steel of the choice as it stands now.
    ComputeChosenReinforcement(m_);
    common::ResultViewWindow::Form_Load();
}

} // namespace rcbeam
