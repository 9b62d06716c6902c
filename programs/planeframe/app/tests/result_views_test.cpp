#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/analysis/tests/frame_fixture.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"

#include <QToolButton>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

// A 3 m simple beam, calculated: 4 kN/m in load case 1, 8 kN/m in load case 2.
class ResultViews : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeProjectDialog();
        Frame f;
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0, 1, 0, 1);
        f.bar(1, 2);
        f.m.LoadCaseCount = 2;
        f.m.LoadCaseName(2) = QStringLiteral("Verkehr");
        f.lineLoadZ(1, 1, 4, 4);
        f.lineLoadZ(2, 1, 8, 8);
        *model = *f.model;
        Analysis a{*model};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
        ASSERT_TRUE(model->ResultsPresent);
        window->BuildResultSetNames();
        values->setWholeSystemGroup(model->barCount());
        window->CurrentResultSet = 1;
    }
    Drawings& d() { return window->drawings(); }
    QString statusAt(QPointF p)
    {
        d().Picture1_MouseMove(0, 0, p.x(), p.y());
        return window->StatusBar1->panelText(2);
    }
};

TEST_F(ResultViews, MomentMarkerOfTheSimpleBeam)
{
    window->Comm1_Click(1);
    ASSERT_EQ(window->CurrentView, 2);
    ASSERT_EQ(values->ValueMarkerCount, 1);
    EXPECT_TRUE(window->ComDruck->isEnabled());
    // qL²/8 = 4 * 9 / 8 = 4.5 at 1.5 m; f = 546 / 3 = 182, the largest
    // moment of the set drawn 60 units below the axis at y 330.
    const QRectF place = window->Picture1->childPlace(d().Picture7()(1));
    EXPECT_NEAR(place.left(), 120 + 182 * 1.5, 2);
    EXPECT_NEAR(place.top(), 330 - 60, 2);
    const QString text = QString::fromUtf8("maxM = 4,50  bei 1,500 m vom Stabanfang");
    EXPECT_EQ(statusAt(place.topLeft() + QPointF(15, -15)), text);
    EXPECT_EQ(statusAt(place.topLeft() + QPointF(25, 0)), QString());
    // On the screen the marker is a dot: the drawing under it, the value
    // label "4,50" just below the largest moment included, shows whole.
    {
        const QImage drawn = window->Picture1->Image().convertToFormat(QImage::Format_RGB32);
        const QImage shown = window->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), shown.size());
        int hidden = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                hidden += drawn.pixel(x, y) != shown.pixel(x, y);
        EXPECT_LE(hidden, 4);
    }

    // Values off: the marker still tells the maximum of the drawing shown.
    window->WerteButton_Click();
    ASSERT_EQ(values->ValueMarkerCount, 1);
    EXPECT_EQ(d().Picture7()(1)->toolTip(), text);
    EXPECT_EQ(statusAt(place.topLeft()), text);

    // The other load case: no text of load case 1 is left.
    window->CurrentResultSet = 2;
    window->redrawCurrentView();
    ASSERT_EQ(values->ValueMarkerCount, 1);
    EXPECT_TRUE(d().Picture7()(1)->toolTip().isEmpty());
    for (QPointF p : {place.topLeft(), QPointF(393, 330 - 60), QPointF(0, 0)})
        EXPECT_EQ(statusAt(p), QString());

    // Values on again: the marker tells the second load case, 8 * 9 / 8.
    window->WerteButton_Click();
    EXPECT_EQ(statusAt(place.topLeft()), QString::fromUtf8("maxM = 9,00  bei 1,500 m vom Stabanfang"));

    // Values off and half the scaling: the maximum is the same, and the
    // marker keeps its place 60 units below the axis and its text.
    window->WerteButton_Click();
    values->DiagramScale = 0.5f;
    window->redrawCurrentView();
    ASSERT_EQ(values->ValueMarkerCount, 1);
    EXPECT_EQ(window->Picture1->childPlace(d().Picture7()(1)), place);
    EXPECT_EQ(statusAt(place.topLeft()), QString::fromUtf8("maxM = 9,00  bei 1,500 m vom Stabanfang"));
    EXPECT_EQ(statusAt(QPointF(place.left(), 330 - 30)), QString());
}

// A moment diagram that sets no markers (scaling 0 flattens every ordinate)
// leaves the markers it finds loaded where they are, only uncounted; the next
// drawing without values finds marker 1 still telling its maximum.
TEST_F(ResultViews, MomentDiagramWithoutMarkersLeavesTheOldOnesLoaded)
{
    window->Comm1_Click(1);
    ASSERT_EQ(values->ValueMarkerCount, 1);
    const QRectF place = window->Picture1->childPlace(d().Picture7()(1));
    const QString text = QString::fromUtf8("maxM = 4,50  bei 1,500 m vom Stabanfang");
    ASSERT_EQ(d().Picture7()(1)->toolTip(), text);

    values->DiagramScale = 0;
    window->redrawCurrentView();
    EXPECT_EQ(values->ValueMarkerCount, 0);
    ASSERT_NE(d().Picture7().find(1), nullptr);
    EXPECT_EQ(window->Picture1->childPlace(d().Picture7()(1)), place);
    EXPECT_EQ(d().Picture7()(1)->toolTip(), text);
    EXPECT_EQ(statusAt(place.topLeft()), QString()); // not counted, so not looked at

    window->WerteButton_Click(); // values off
    values->DiagramScale = 1;
    window->redrawCurrentView();
    ASSERT_EQ(values->ValueMarkerCount, 1);
    EXPECT_EQ(d().Picture7()(1)->toolTip(), text);
    EXPECT_EQ(statusAt(place.topLeft()), text);
}

// The input state unloads the value markers; a result window that is open
// already is shown again with the main window in the input state too.
TEST_F(ResultViews, InputStateUnloadsTheMarkersAndResultWindowsSetIt)
{
    window->Comm1_Click(1);
    ASSERT_EQ(values->ValueMarkerCount, 1);
    ASSERT_NE(d().Picture7().find(1), nullptr);
    window->buttonsonandoff1(1);
    EXPECT_EQ(values->ValueMarkerCount, 0);
    EXPECT_EQ(d().Picture7().find(1), nullptr);

    for (auto open : {&Form1::mnuEinzelstaebe_Click, &Form1::mnuStuetzkraefte_Click, &Form1::mnuKnotenverformungen_Click}) {
        (window.get()->*open)();
        window->buttonsonandoff1(2);
        window->Comm1_Click(1);
        ASSERT_EQ(window->CurrentView, 2);
        (window.get()->*open)();
        EXPECT_EQ(window->CurrentView, 0);
        EXPECT_FALSE(window->Comm1[1]->isEnabled());
        EXPECT_EQ(d().Picture7().find(1), nullptr);
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(ResultViews, CombinedViewDropsTheMarkers)
{
    window->Comm1_Click(1);
    ASSERT_EQ(values->ValueMarkerCount, 1);
    window->Comm1_Click(5);
    EXPECT_EQ(window->CurrentView, 6);
    EXPECT_EQ(values->ValueMarkerCount, 0);
    EXPECT_FALSE(window->ComDruck->isEnabled());
    for (platform::PictureBox* q : window->PictureQuarter)
        EXPECT_TRUE(q->isVisible());
    // A click on a small picture opens its diagram alone.
    window->Comm1_Click(2);
    EXPECT_EQ(window->CurrentView, 3);
    EXPECT_TRUE(window->ComDruck->isEnabled());
    for (platform::PictureBox* q : window->PictureQuarter)
        EXPECT_FALSE(q->isVisible());
}

} // namespace
} // namespace planeframe::test
