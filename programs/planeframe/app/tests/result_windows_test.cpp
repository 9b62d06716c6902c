#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include "common/testing/button_pictures.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/tool_pictures.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/recording_canvas.h"

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

namespace planeframe::test {
namespace {

class ResultWindowLinks : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        MainWindowTest::TearDown();
    }

    // Three nodes, node 2 held, two bars; results of one load case.
    void results(int mode)
    {
        closeProjectDialog();
        Model& m = *model;
        m.NodeCount = Cell(3);
        m.BarCount = Cell(2);
        m.NodeX.redim(Bounds{1, 3});
        m.NodeZ.redim(Bounds{1, 3});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 3});
        for (int n = 1; n <= 3; ++n)
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, n) = Cell(n == 2 ? 0 : 1);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        m.BarTable(BarStartNode, 1) = Cell(1);
        m.BarTable(BarEndNode, 1) = Cell(2);
        m.BarTable(BarStartNode, 2) = Cell(2);
        m.BarTable(BarEndNode, 2) = Cell(3);
        m.NodeX(2) = Cell(1.0);
        m.NodeX(3) = Cell(2.0);
        m.LoadCaseCount = 1;
        m.CalculationMode = Int16(mode);
        AllocateResultArrays(m);
        m.ResultsPresent = true;
        window->BuildResultSetNames();
    }

    template <class T>
    T* shown() const
    {
        return platform::test::openWindow<T>();
    }

    // The print settings' "Weiter" with page numbers off.
    void pressWeiter()
    {
        auto* d = shown<common::PrintSettingsDialog>();
        ASSERT_TRUE(d);
        d->Check1->setChecked(false);
        d->Command1_Click();
    }
};

TEST_F(ResultWindowLinks, SupportReactionsFromTheMenuShowTheThumbnail)
{
    results(1);
    window->mnuStuetzkraefte_Click();
    auto* f = shown<Form16>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(shown<Form26>());
    EXPECT_EQ(f->ListView1->itemCount(), 1);
    f->ComEnde_Click();
    platform::test::settle();
    EXPECT_FALSE(shown<Form16>());
    EXPECT_FALSE(shown<Form26>());
}

TEST_F(ResultWindowLinks, NodeDeformationsPrintThroughThePrintSettings)
{
    results(1);
    model->NodeDeformations(1, 1, 3) = 0.5;
    window->mnuKnotenverformungen_Click();
    auto* f = shown<Form20>();
    ASSERT_TRUE(f);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    f->ComDruck->click();
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(page.findText(QStringLiteral("Knotenverformungen aus LF 1")));
    EXPECT_TRUE(page.findText(QStringLiteral("0,5000")));
    f->ComEnde_Click();
}

TEST_F(ResultWindowLinks, MaxMinForcesFromTheSingleBarWindow)
{
    results(3);
    window->mnuEinzelstaebe_Click();
    auto* single = shown<Form9>();
    ASSERT_TRUE(single);
    ASSERT_TRUE(single->ComGrenz->isEnabled());
    single->ComGrenz->click();
    auto* f = shown<Form14>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(single->isEnabled());
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    f->target = &page;
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return true; });
    {
        platform::test::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Werte für alle Stäbe drucken ?"), platform::vbYes);
        f->Comm2_Click(0);
    }
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(page.findText(QStringLiteral("Schnittgrößen max / min für Stab 2 aus Lastkollektiven")));
    {
        platform::test::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Werte für alle Stäbe drucken ?"), platform::vbNo);
        f->ComVor_Click();
        f->Comm2_Click(0);
    }
    page.forget();
    pressWeiter();
    EXPECT_EQ(page.documentsEnded(), 2);
    EXPECT_TRUE(page.findText(QStringLiteral("Numerische Werte :")));
    f->Comm2_Click(1);
    platform::test::settle();
    EXPECT_FALSE(shown<Form14>());
    EXPECT_TRUE(single->isEnabled());
    single->Comm2_Click(1);
    platform::test::settle();
}

TEST_F(ResultWindowLinks, SingleLoadCasesHaveNoLimitValues)
{
    results(1);
    window->mnuEinzelstaebe_Click();
    auto* single = shown<Form9>();
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->ComGrenz->isEnabled());
    single->Comm2_Click(1);
    platform::test::settle();
}

// Every picture button of the result windows: the suite's picture where the
// command is the suite's, one of its own otherwise, none the toolkit's.
TEST_F(ResultWindowLinks, ButtonsHaveTheirOwnPictures)
{
    using common::test::PictureButton;
    results(3);
    window->mnuEinzelstaebe_Click();
    auto* single = shown<Form9>();
    ASSERT_TRUE(single);
    std::vector<PictureButton> buttons = {
        {QStringLiteral("M line"), single->Comm1[0]},       {QStringLiteral("Q line"), single->Comm1[1]},
        {QStringLiteral("N line"), single->Comm1[2]},       {QStringLiteral("v line"), single->Comm1[3]},
        {QStringLiteral("all lines"), single->Comm1[4]},    {QStringLiteral("soil pressure"), single->Comm1[5]},
        {QStringLiteral("zoom off"), single->ComZoomAus},   {QStringLiteral("save graphic"), single->ComScreenShot},
        {QStringLiteral("summary"), single->Command1},      {QStringLiteral("limit values"), single->ComGrenz},
        {QStringLiteral("export"), single->ComExport},      {QStringLiteral("print"), single->Comm2[0]},
        {QStringLiteral("back"), single->Comm2[1]},
    };
    const auto suite = [](common::ToolPicture k) { return common::test::buttonImage(common::toolPicture(k)); };
    EXPECT_EQ(common::test::buttonImage(single->Comm1[0]->icon()), suite(common::ToolPicture::MomentLineY));
    EXPECT_EQ(common::test::buttonImage(single->Comm2[0]->icon()), suite(common::ToolPicture::Print));
    EXPECT_EQ(common::test::buttonImage(single->Comm2[1]->icon()), suite(common::ToolPicture::Back));

    single->ComGrenz->click();
    auto* limits = shown<Form14>();
    ASSERT_TRUE(limits);
    buttons.insert(buttons.end(), {{QStringLiteral("print"), limits->Comm2[0]},
                                   {QStringLiteral("export"), limits->ComExport},
                                   {QStringLiteral("back"), limits->Comm2[1]}});
    limits->Comm2_Click(1);
    platform::test::settle();
    single->Comm1_Click(4);
    auto* lines = shown<Form32>();
    ASSERT_TRUE(lines);
    buttons.insert(buttons.end(),
                   {{QStringLiteral("print graphic"), lines->ComDruck}, {QStringLiteral("back"), lines->Command1}});
    window->mnuKnotenverformungen_Click();
    auto* nodes = shown<Form20>();
    ASSERT_TRUE(nodes);
    buttons.insert(buttons.end(), {{QStringLiteral("print"), nodes->ComDruck},
                                   {QStringLiteral("export"), nodes->ComExport},
                                   {QStringLiteral("back"), nodes->ComEnde}});
    common::test::expectOwnPictures(buttons);
    nodes->ComEnde_Click();
    lines->Command1->click();
    platform::test::settle();
    single->Comm2_Click(1);
    platform::test::settle();
}

// The windows that show the thumbnail, opened one beside the other, share
// one " Miniaturansicht".
TEST_F(ResultWindowLinks, WindowsOpenedSideBySideShareOneThumbnail)
{
    struct Opening {
        const char* name;
        std::function<void()> open;
        std::function<void()> back;
    };
    const Opening single{"single bar", [&] { window->mnuEinzelstaebe_Click(); },
                         [&] { shown<Form9>()->Comm2_Click(1); }};
    const Opening supports{"support reactions", [&] { window->mnuStuetzkraefte_Click(); },
                           [&] { shown<Form16>()->ComEnde_Click(); }};
    const Opening nodes{"node deformations", [&] { window->mnuKnotenverformungen_Click(); },
                        [&] { shown<Form20>()->ComEnde_Click(); }};
    const std::pair<const Opening*, const Opening*> cases[] = {
        {&single, &supports}, {&single, &nodes}, {&supports, &nodes}, {&nodes, &single}};
    results(1);
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(std::string(first->name) + ", then " + second->name);
        first->open();
        second->open();
        platform::test::settle();
        int loaded = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<Form26*>(w); t && t->isLoaded())
                ++loaded;
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(visibleWindows<Form26>(), 1);
        second->back();
        first->back();
        platform::test::settle();
        EXPECT_EQ(visibleWindows<Form26>(), 0);
    }
}

} // namespace
} // namespace planeframe::test
