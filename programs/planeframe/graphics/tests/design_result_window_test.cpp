#include "programs/planeframe/graphics/design_result_window.h"

#include "programs/planeframe/graphics/tests/picture_model.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/tool_pictures.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <set>
#include <vector>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

struct ResultWindow : ::testing::Test {
    PictureModel pm;
    Model& m = pm.m;
    DesignState d;
    QWidget mainWindow;
    QWidget designDialog;
    Form38* f = nullptr;

    void SetUp() override
    {
        pm.node(0, 0);
        pm.node(10, 0);
        m.CrossSectionTable(1, CsMaterial) = Cell(1);
        pm.bar(1, 2);
        m.SteelDesignMethod(1) = 1;
        pm.geometry();
        AllocateResultArrays(m);
        for (int i = 0; i <= ResultPoints; ++i)
            m.BarPointX(i, 1) = float(10.0 * i / ResultPoints);
        AllocateDesignArrays(m, d);
        m.SteelBarCount = 1;
        d.SteelElasticBarCount = 1;
        d.BucklingBarCount = 1;
    }
    void TearDown() override
    {
        if (f)
            f->unload();
        // Each test starts from the state of a fresh program run.
        Form38::View = DesignDiagramView{};
    }

    void open()
    {
        Form38::Links links;
        links.mainWindow = &mainWindow;
        links.designDialog = &designDialog;
        f = new Form38(m, d, links);
        f->show();
    }

    std::set<int> enabledButtons() const
    {
        std::set<int> on;
        for (int i = 0; i < DesignDiagramKinds; ++i)
            if (f->ComGrafik[std::size_t(i)]->isEnabled())
                on.insert(i);
        return on;
    }

    // Whether anything is drawn in the title's band at the top of the picture.
    bool titleDrawn() const
    {
        const QImage img = f->Picture1->Image();
        for (int y = 2; y < 30; ++y)
            for (int x = 120; x < 500; ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }
};

TEST(DesignResultButtons, KindOfEachButton)
{
    const int kinds[DesignDiagramKinds] = {1, 2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
    for (int i = 0; i < DesignDiagramKinds; ++i) {
        EXPECT_EQ(DiagramKindOfButton(i), kinds[i]) << i;
        EXPECT_EQ(ButtonOfDiagramKind(kinds[i]), i) << i;
    }
    EXPECT_EQ(DiagramKindOfButton(17), -1);
    EXPECT_EQ(ButtonOfDiagramKind(0), -1);
}

TEST_F(ResultWindow, ButtonRules)
{
    struct Case {
        const char* what;
        Int16 concrete, steel, timber, free, elastic, plastic, buckling;
        bool freeOption;
        std::set<int> enabled;
    };
    const Case cases[] = {
        {"concrete only", 3, 0, 0, 0, 0, 0, 0, false, {0, 1}},
        {"all classes", 1, 1, 1, 1, 1, 1, 1, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"no concrete", 0, 1, 1, 1, 1, 1, 1, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"free sections with the option", 0, 0, 0, 2, 0, 0, 1, true, {2, 4, 5, 6, 11, 12, 13}},
        {"free sections without it", 0, 0, 0, 2, 0, 0, 1, false, {2, 4, 6, 11, 13}},
        {"no buckling bar", 0, 1, 0, 0, 1, 0, 0, false, {2, 3, 4, 5, 6, 7, 11, 12, 15, 16}},
        {"plastic steel only", 0, 1, 0, 0, 0, 1, 1, false, {2, 3, 4, 6, 8, 9, 10, 11, 13, 14, 15, 16}},
        {"timber only", 0, 0, 2, 0, 0, 0, 1, false, {2, 4, 5, 6, 11, 12, 13}},
    };
    for (const auto& k : cases) {
        m.ConcreteBarCount = k.concrete;
        m.SteelBarCount = k.steel;
        m.TimberBarCount = k.timber;
        m.FreeSectionBarCount = k.free;
        m.FreeSectionDesignActive = k.freeOption;
        d.SteelElasticBarCount = k.elastic;
        d.SteelPlasticBarCount = k.plastic;
        d.BucklingBarCount = k.buckling;
        open();
        EXPECT_EQ(enabledButtons(), k.enabled) << k.what;
        f->unload();
        f = nullptr;
    }
}

TEST_F(ResultWindow, SixZoomStepsThenTheLimit)
{
    open();
    f->ComGrafik_Click(5);
    const double w = f->Picture2->Width(), h = f->Picture2->Height();
    for (int i = 0; i < 6; ++i)
        f->Picture1_Click();
    // 1.2^6 = 2.985984; the picture keeps whole pixels at every step.
    EXPECT_NEAR(f->Picture1->Width() / w, 2.985984, 0.005);
    EXPECT_NEAR(f->Picture1->Height() / h, 2.985984, 0.005);
    EXPECT_DOUBLE_EQ(f->View.ZoomStep, 1.2);
    const QImage before = f->Picture1->Image();
    {
        ScriptedMessages box;
        box.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
        f->Picture1_Click();
        EXPECT_EQ(box.pending(), 0);
    }
    EXPECT_NEAR(f->Picture1->Width() / w, 2.985984, 0.005);
    EXPECT_EQ(f->Picture1->Image(), before);
    f->ComZoomAus_Click();
    EXPECT_DOUBLE_EQ(f->Picture1->Width(), w);
    EXPECT_DOUBLE_EQ(f->View.ZoomStep, 1);
    f->Picture1_Click();
    EXPECT_NEAR(f->Picture1->Width() / w, 1.2, 0.001);
}

// A fixed single border without a control box; unlike the lists and the
// printout dialog it keeps its task-bar entry.
TEST_F(ResultWindow, KeepsItsTaskBarEntry)
{
    open();
    EXPECT_FALSE(f->controlBox());
    EXPECT_TRUE(f->showInTaskbar());
}

// The check box at 11040, 1215 wide; the buttons at 12240, 12960, 13680, 14280.
TEST_F(ResultWindow, CheckBoxAndButtonsAtTheirPlaces)
{
    open();
    EXPECT_EQ(f->Check1->x(), platform::twipsToPixels(11040));
    EXPECT_EQ(f->Check1->width(), platform::twipsToPixels(1215));
    EXPECT_EQ(f->ComWerte->x(), platform::twipsToPixels(12240));
    EXPECT_EQ(f->ComZoomAus->x(), platform::twipsToPixels(12960));
    EXPECT_EQ(f->ComScreenshot->x(), platform::twipsToPixels(13680));
    EXPECT_EQ(f->ComDruck->x(), platform::twipsToPixels(14280));
}

TEST_F(ResultWindow, CheckBoxRedrawsTheLastKind)
{
    for (int kind : {0, 6}) {
        Form38::DiagramKind = Int16(kind);
        open();
        EXPECT_EQ(f->View.ShowValues, 1);
        EXPECT_FALSE(titleDrawn()) << "the picture is empty on opening";
        f->Check1->setValue(0);
        EXPECT_EQ(f->View.ShowValues, 0);
        EXPECT_EQ(titleDrawn(), kind != 0) << kind;
        f->unload();
        f = nullptr;
    }
}

// What the drawing keeps from one call to the next outlives the window: a
// 10 m beam drawn in one window, then a 5 m column in the next. The
// column's x scale cannot be computed and stays the beam's 588 / 10 = 58.8,
// the smaller one against 330 / 5 = 66; the column runs from
// z (600 - 5 * 58.8) / 2 - 20 = 133 to 427.
TEST_F(ResultWindow, ScalesOfTheLastWindowHold)
{
    open();
    f->Zeichnen55(0);
    EXPECT_DOUBLE_EQ(f->View.SystemScale, 58.8);
    f->unload();
    f = nullptr;

    m.NodeX(2) = Cell(0.0);
    m.NodeZ(2) = Cell(5.0);
    pm.geometry();
    open();
    f->Zeichnen55(0);
    EXPECT_DOUBLE_EQ(f->View.ScaleZ, 66);
    EXPECT_DOUBLE_EQ(f->View.SystemScale, 58.8);
    EXPECT_DOUBLE_EQ(f->View.OffsetZ, 133);
}

// A printout with values leaves its flag set until the printout opens
// again: in the next window, unticking " Werte anzeigen" keeps the labels.
TEST_F(ResultWindow, PrintoutValueFlagHoldsInTheNextWindow)
{
    for (int i = 0; i <= ResultPoints; ++i)
        d.StressTop(1, i) = 1.5;
    d.MaxStressTop(1) = 1.5;
    d.MaxStressTopX(1) = 5;
    d.MaxStressTopAll = 1.5;
    open();
    f->View.PrintValuesDesign = 1; // as the printout's run with values sets it
    f->unload();
    f = nullptr;

    open();
    f->ComGrafik_Click(2); // kind 3
    const QImage withValues = f->Picture1->Image();
    f->Check1->setValue(0);
    EXPECT_EQ(f->View.ShowValues, 0);
    EXPECT_EQ(f->Picture1->Image(), withValues);
}

TEST_F(ResultWindow, ClosingGivesTheDesignDialogBackOnly)
{
    for (bool byButton : {true, false}) {
        mainWindow.setEnabled(true);
        open();
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_FALSE(designDialog.isEnabled());
        if (byButton)
            f->ComAbbruch->click();
        else
            f->close();
        EXPECT_TRUE(designDialog.isEnabled()) << byButton;
        EXPECT_FALSE(mainWindow.isEnabled()) << byButton;
        f = nullptr;
    }
}

// Only an existing file can be named: a new name is refused and asked for
// again; an existing file is replaced after the question.
TEST_F(ResultWindow, ScreenshotOfAZoomedPictureReplacesAnExistingFileWithTheWholeImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.bmp"));
    open();
    f->ComGrafik_Click(5);
    f->Picture1_Click();
    f->Picture1_Click();
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    {
        ScriptedMessages box;
        box.expect(QStringLiteral("bild.bmp\nDatei nicht gefunden."));
        dialogs.answerFile(path).cancelFile();
        f->ComScreenshot_Click();
        EXPECT_FALSE(QFile::exists(path));
    }
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    {
        ScriptedMessages box;
        box.expect(QStringLiteral("bild.bmp ist bereits vorhanden"), platform::vbYes);
        dialogs.answerFile(path);
        f->ComScreenshot_Click();
    }
    ASSERT_EQ(dialogs.fileRequests().size(), 3u);
    EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(dialogs.fileRequests()[0].flags, platform::cdlOFNFileMustExist | platform::cdlOFNOverwritePrompt);
    // No title of its own: the platform's save dialog names itself.
    EXPECT_TRUE(dialogs.fileRequests()[0].title.isEmpty());
    EXPECT_EQ(dialogs.fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), f->Picture1->Image().size());
    // 1.44 times the frame in each direction.
    EXPECT_NEAR(double(saved.width()) / (f->Picture2->Width() / 15.0), 1.44, 0.01);
}

// Every diagram button shows a picture of its own and keeps its tool tip;
// the drawing and the buttons carry the window's own pointer.
TEST_F(ResultWindow, ButtonPicturesAndPointer)
{
    open();
    const struct {
        int index;
        const char* tip;
    } tips[] = {{0, "Längsbewehrung As"}, {6, "Längsspannungen Sigma unten"}, {13, "Ausnutzung Knicken / Stabilität"},
                {11, "maximale Ausnutzung"}};
    for (const auto& t : tips)
        EXPECT_EQ(f->ComGrafik[std::size_t(t.index)]->toolTip(), QString::fromUtf8(t.tip));
    std::vector<QImage> pictures;
    for (int i = 0; i < DesignDiagramKinds; ++i) {
        QPushButton* b = f->ComGrafik[std::size_t(i)];
        EXPECT_TRUE(b->text().isEmpty()) << i;
        ASSERT_FALSE(b->icon().isNull()) << i;
        const QImage image = b->icon().pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Something is drawn, not an empty square.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(inked, 30) << i;
        for (std::size_t j = 0; j < pictures.size(); ++j)
            EXPECT_NE(image, pictures[j]) << "buttons " << j << " and " << i;
        pictures.push_back(image);
    }
    // The other buttons carry the suite's pictures of their commands.
    const auto image = [](const QIcon& i) { return i.pixmap(QSize(24, 24)).toImage(); };
    using common::toolPicture;
    using P = common::ToolPicture;
    EXPECT_EQ(image(f->ComWerte->icon()), image(toolPicture(P::Results)));
    EXPECT_EQ(image(f->ComZoomAus->icon()), image(toolPicture(P::ZoomReset)));
    EXPECT_EQ(image(f->ComScreenshot->icon()), image(toolPicture(P::SaveGraphic)));
    EXPECT_EQ(image(f->ComDruck->icon()), image(toolPicture(P::Print)));
    EXPECT_EQ(image(f->ComAbbruch->icon()), image(BackPicture()));
    EXPECT_EQ(f->Picture1->MousePointer(), platform::vbCustom);
    EXPECT_FALSE(f->Picture1->cursor().pixmap().isNull());
    EXPECT_FALSE(f->ComGrafik[3]->cursor().pixmap().isNull());
    EXPECT_FALSE(f->ComAbbruch->cursor().pixmap().isNull());
}

} // namespace
} // namespace planeframe::test
