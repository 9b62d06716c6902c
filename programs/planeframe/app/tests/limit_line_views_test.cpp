#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/analysis/tests/frame_fixture.h"

#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QToolButton>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using platform::test::ScriptedMessages;

bool near(QPointF a, QPointF b, double tol) { return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol; }

// The value labels: neither the title nor a node number (" 1").
std::vector<RecordedPrimitive> labels(const RecordingCanvas& c)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && !p.font.underline && !p.text.startsWith(u' '))
            out.push_back(p);
    return out;
}

// A 3 m simple beam calculated in the combination mode: load case 1
// permanent 5, 2 imposed 3, 3 snow 2 kN/m; combinations 1.35 G + 1.5 P +
// 0.75 S, 1.35 G + 1.05 P + 1.5 S and G. The envelopes are slots 7 and 8.
// With bedding, a 5 m beam on c 10000 kN/m3 under 50 kN/m, single load cases.
class LimitLineViews : public MainWindowTest {
protected:
    void calculate(bool bedded)
    {
        closeProjectDialog();
        Frame f;
        Model& m = f.m;
        f.section(kE, bedded ? 1800 : kA, bedded ? 540000 : 1000);
        f.node(0, 0, 0, bedded ? 1 : 0, 1);
        f.node(bedded ? 5 : 3, 0, 1, bedded ? 1 : 0, 1);
        f.bar(1, 2);
        if (bedded) {
            m.BarBeddingModulus(1) = 10000.0f;
            m.BarBeddingWidth(1) = 1.0f;
            f.lineLoadZ(1, 1, 50, 50);
        } else {
            threeCasesCombined(f);
        }
        *model = *f.model;
        Analysis a{*model};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(bedded ? CalculationRun::SingleLoadCases : CalculationRun::Combinations);
        run.ComStartCal_Click();
        ASSERT_TRUE(model->ResultsPresent);
        window->BuildResultSetNames();
        values->setWholeSystemGroup(model->barCount());
        window->buttonsonandoff1(2);
    }
    void TearDown() override
    {
        d().diagramRecorder = nullptr;
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    Drawings& d() { return window->drawings(); }
    // Records what the diagrams draw from here on.
    void record() { d().diagramRecorder = &rec; }
    RecordingCanvas rec{QSizeF(769, 465)};
};

TEST_F(LimitLineViews, StateAfterEachDiagram)
{
    calculate(false);
    record();
    for (int view = 7; view <= 11; ++view) {
        SCOPED_TRACE(view);
        // A moment diagram of a load case leaves its marker.
        window->Comm1_Click(1);
        ASSERT_EQ(values->ValueMarkerCount, 1);
        window->ComDruck->setEnabled(false);
        window->ComScreenshot->setEnabled(false);
        window->ProgressBar1->setValue(1);
        values->ZoomScale = 0;
        window->Comm1_Click(view - 1);
        // The limit lines count the zoom; the soil pressure leaves it.
        EXPECT_EQ(values->ZoomScale, view <= 10 ? 1.0 : 0.0);
        EXPECT_EQ(window->CurrentView, view);
        EXPECT_EQ(values->ValueMarkerCount, 0);
        EXPECT_EQ(d().Picture7().find(1), nullptr);
        EXPECT_EQ(window->ProgressBar1->Value(), 0);
        EXPECT_TRUE(window->ComDruck->isEnabled());
        EXPECT_TRUE(window->ComScreenshot->isEnabled());
        // The window's own pointer over the drawing, as after every view.
        EXPECT_EQ(window->Picture1->MousePointer(), platform::vbCustom);
        EXPECT_EQ(window->Picture2->MousePointer(), platform::vbCustom);
        if (view <= 10) {
            EXPECT_EQ(d().EnvelopeMinSlot, 7);
            EXPECT_EQ(d().EnvelopeMaxSlot, 8);
        }
    }
}

TEST_F(LimitLineViews, ButtonsFollowTheMode)
{
    calculate(false);
    for (int i = 6; i <= 9; ++i) {
        // the v limit lines have no button on the main window
        EXPECT_EQ(window->Comm1[std::size_t(i)]->isVisibleTo(window.get()), i != 9) << i;
        EXPECT_TRUE(window->Comm1[std::size_t(i)]->isEnabledTo(window.get())) << i;
    }
    EXPECT_EQ(window->Comm1[9]->toolTip(), QStringLiteral("Darstellung der v - Grenzlinien"));
    model->CalculationMode = 1;
    window->buttonsonandoff1(2);
    for (int i = 6; i <= 9; ++i)
        EXPECT_FALSE(window->Comm1[std::size_t(i)]->isEnabledTo(window.get())) << i;
}

TEST_F(LimitLineViews, MomentLimitLinesOfTheCombinations)
{
    calculate(false);
    record();
    // max M = 12.9 x 9 / 8 = 14.5125 at 1.5 m; s = 546 / 3 = 182, y0 = 330;
    // the minimum envelope starts from 0, which every combination's moment
    // lies above: it runs along the axis and has no label.
    struct Step {
        const char* what;
        std::function<void()> act;
        int labelCount;
        QPointF label; // top left of the extreme's label
        double axisY;
    };
    const Step steps[] = {
        {"button", [&] { window->Comm1_Click(6); }, 1, {388, 260}, 330},
        {"values off", [&] { window->WerteButton_Click(); }, 0, {388, 260}, 330},
        {"values on", [&] { window->WerteButton_Click(); }, 1, {388, 260}, 330},
        // Scaling 2: the extreme 120 units below the axis.
        {"scaling", [&] { window->Textbox1->setValue(2.0); window->Textbox1_LostFocus(); }, 1, {388, 200}, 330},
        // Zoom in: 720 units high, the beam at y 390.
        {"zoom", [&] { window->Textbox1->setValue(1.0); d().Picture1_Click(); }, 1, {388, 320}, 390},
        {"zoom reset", [&] { d().ComZoomAus_Click(); }, 1, {388, 260}, 330},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rec.forget();
        s.act();
        EXPECT_EQ(window->CurrentView, 7);
        ASSERT_FALSE(rec.texts().isEmpty());
        EXPECT_EQ(rec.texts()[0], QStringLiteral("M - Grenzlinien aus LFK [kNm]"));
        EXPECT_EQ(rec.texts().mid(1, 2), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2")}));
        const std::vector<RecordedPrimitive> l = labels(rec);
        ASSERT_EQ(int(l.size()), s.labelCount);
        if (s.labelCount > 0) {
            EXPECT_EQ(l[0].text, QStringLiteral("14,51"));
            EXPECT_TRUE(near(l[0].p1, s.label, 0.01)) << l[0].p1.x() << " " << l[0].p1.y();
            EXPECT_EQ(l[0].color, platform::QBColor(12));
        }
        // The minimum line in dark red runs along the axis.
        int minLines = 0;
        for (const RecordedPrimitive& p : rec.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && p.color == platform::QBColor(4)) {
                ++minLines;
                for (const double y : {p.p1.y(), p.p2.y()})
                    EXPECT_NEAR(y, s.axisY, 1e-6);
            }
        EXPECT_GT(minLines, 0);
    }
}

TEST_F(LimitLineViews, SoilPressureOfABeddedBeam)
{
    calculate(true);
    record();
    window->CurrentResultSet = 1;
    window->Comm1_Click(10);
    EXPECT_EQ(window->CurrentView, 11);
    ASSERT_FALSE(rec.texts().isEmpty());
    EXPECT_EQ(rec.texts()[0], QString::fromUtf8("Bodenpressungen für LF 1: ständig [kN/m²]"));
    // w = q / (c b) = 0.5 cm, p = 50 kN/m2 at every point; s = 546 / 5 =
    // 109.2, f = 60 / 50: the figure 60 units under the axis at y 330.
    const std::vector<RecordedPrimitive> l = labels(rec);
    ASSERT_EQ(l.size(), 3u);
    for (const RecordedPrimitive& p : l) {
        EXPECT_EQ(p.text, QStringLiteral("50,00"));
        EXPECT_NEAR(p.p1.y(), 260, 0.05);
    }
    EXPECT_NEAR(l[0].p1.x(), 115, 1e-6);
    EXPECT_NEAR(l[1].p1.x(), 661, 1e-6);
}

// The deformation limit lines (view 10) and the soil pressure (view 11)
// show the printer set-up and print no page.
TEST_F(LimitLineViews, GraphicPrintOfViewsTenAndElevenGivesNoPage)
{
    calculate(false);
    for (int view : {10, 11}) {
        SCOPED_TRACE(view);
        platform::Printer::instance().reset();
        const QString pdf = platform::test::testProgramFolder() + QStringLiteral("grafik%1.pdf").arg(view);
        int setups = 0;
        platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
            ++setups;
            c.pdfFile = pdf;
            return true;
        });
        window->Comm1_Click(view - 1);
        ASSERT_TRUE(window->ComDruck->isEnabled());
        d().ComDruck_Click();
        EXPECT_EQ(setups, 1);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(window->CurrentView, view);
    }
}

} // namespace
} // namespace planeframe::test
