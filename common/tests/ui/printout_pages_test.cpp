#include "common/ui/printout_pages.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CountingFlow : public common::PageFlow {
public:
    using PageFlow::PageFlow;
    int frames = 0;
    int footers = 0;
    void PrintPageFrame() override { ++frames; }
    void Projektdaten() override { ++footers; }
};

} // namespace

// A table longer than a page ends the page at the row limit with a rule,
// frames the next one and goes on under its continuation heading at 40 mm.
TEST(PrintoutPages, RuledTableContinuesOnANewPage)
{
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    CountingFlow flow(page);
    flow.beginBlock(250);
    EXPECT_EQ(flow.frames, 1);
    EXPECT_EQ(flow.PrintLineY, common::PageFlow::BodyTop);
    common::TableLayout layout;
    layout.edges = {20, 60, 100};
    layout.rowLimit = 100;
    layout.continuation = QStringLiteral("Fortsetzung Tabelle:");
    common::RuledTable t(flow, layout);
    t.header(flow.PrintLineY, {{22, QStringLiteral("Lager")}, {62, QStringLiteral("F [kN]")}});
    double lastY = 0;
    int rows = 0;
    while (page.Page() == 1 && rows < 100)
        lastY = t.row({{22, QString::number(++rows)}}, false);
    EXPECT_GE(lastY, 100);
    EXPECT_EQ(flow.footers, 1);
    EXPECT_EQ(flow.frames, 2);
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Fortsetzung Tabelle:")));
    const double next = t.row({{22, QStringLiteral("weiter")}}, true);
    EXPECT_NEAR(next, 40 + 1, 1e-9);
    EXPECT_EQ(page.Page(), 2);
}

// A stop ends the run at the next page break, through every step; other
// failures of a step only leave that step out.
TEST(PrintoutPages, StopGoesThroughStepsAndOtherFailuresDoNot)
{
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    CountingFlow flow(page);
    bool after = false;
    common::step([] { throw std::out_of_range("array"); });
    flow.stopRequested = true;
    EXPECT_THROW(common::step([&] {
        flow.finishPage();
        after = true;
    }),
                 common::PrintStopped);
    EXPECT_FALSE(after);
    EXPECT_EQ(flow.footers, 0);
    EXPECT_EQ(page.Page(), 1);
}
