// The result view over the main window: opened by the result command, the
// report built afresh each time, the picture straight into the report with
// the clipboard kept, the save with its extension and question, and back.
#include "ui_test_support.h"

#include "programs/steelbeam/print/result_view.h"

#include "common/testing/result_view_steps.h"
#include "platform/core/context.h"
#include "platform/ui/twips.h"
#include "platform/ui/rich_text.h"

#include <array>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {

class ResultView : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->activateWindow();
    }
    Form23* open()
    {
        form->Toolbar1_ButtonClick(26);
        return openWindow<Form23>();
    }
};

} // namespace

TEST_F(ResultView, ReportPictureSaveAndBack)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(v->Rbox1->Locked());
    EXPECT_TRUE(v->Rbox1->Text().contains(QStringLiteral("Bemessung: ")));
    EXPECT_TRUE(v->Rbox1->Text().contains(QStringLiteral("Verformungen - je Träger:")));
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {v->Command1, v->ComSave, v->Command2, v->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();

    // The picture is taken at the window's zoom, which stays: one step
    // leaves the surface 1,15 times the frame.
    form->Drawing->Picture1_Click();
    const double frame = form->Picture2->Width();
    v->Command1->click();
    EXPECT_NEAR(form->Picture1->Width() / frame, 1.15, 1e-3);
    EXPECT_EQ(form->model().ZoomFactor, 1.15);
    EXPECT_EQ(form->model().CurrentGraphic, 1);
    EXPECT_TRUE(v->Rbox1->Text().contains(QChar(0xFFFC)));
    EXPECT_FALSE(v->Rbox1->Locked());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    // A new name is refused; an existing file is replaced only after "Ja",
    // under the name as chosen: no ".rtf" is added.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return v->ComSave_Click(); });
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("traeger")),
                                       [&] { return v->ComSave_Click(); });
    const QByteArray rtf = readAll(file(QStringLiteral("traeger")));
    EXPECT_TRUE(rtf.contains("\\b"));
    EXPECT_TRUE(rtf.contains("Symbol"));

    v->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());

    // Opened again, the report is built afresh: the picture is gone.
    Form23* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Rbox1->Text().contains(QChar(0xFFFC)));
    EXPECT_TRUE(again->Rbox1->Text().contains(QStringLiteral("Bemessung: ")));
    again->ComEnde->click();
    settle();
}
// The box and the four buttons stand where the window has them, in twips.
TEST_F(ResultView, BoxAndButtonsAtTheirPlaces)
{
    form->Toolbar1_ButtonClick(26);
    auto* v = openWindow<Form23>();
    ASSERT_NE(v, nullptr);
    beams::test::expectResultViewPlaces(*v);
    v->ComEnde->click();
    settle();
}

