#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/standard_systems_dialog.h"
#include "programs/planeframe/app/system_input_dialog.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

class StandardSystemsDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeProjectDialog();
        closeAllWindows();
        dialog = window->own(new Form10(*window));
        dialog->show();
    }

    bool inked(double x, double z) const
    {
        const QPointF d = dialog->Picture1->toDevice(x, z);
        const QImage img = dialog->Picture1->Image();
        // Dark blue, colour 1 of the palette; a pixel beside the point counts too.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                const QPoint p(int(std::lround(d.x())) + dx, int(std::lround(d.y())) + dz);
                if (img.rect().contains(p) && img.pixelColor(p) == QColor(0, 0, 128))
                    return true;
            }
        return false;
    }

    QString writeFile(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("binder.imp"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }

    QTemporaryDir dir;
    Form10* dialog = nullptr;
};

QByteArray cadText(const char* supports)
{
    QByteArray t = "60,160\n80,200\n";
    for (int i = 0; i < 6; ++i)
        t += "100,240\n";
    t += "0,0\n555,0\n6000,0\n3000,2000\n";
    for (int i = 0; i < 17; ++i)
        t += "555,0\n";
    t += "1,3,1,0,0\n1,4,2,1,1\n3,4,2,1,1\n";
    for (int i = 0; i < 32; ++i)
        t += "555,0,0,0,0\n";
    return t + supports;
}

TEST_F(StandardSystemsDialog, OpensOnTheParallelChordTruss)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Standardsysteme"));
    EXPECT_EQ(dialog->StandardSystemType, 1);
    const double shown[6] = {4, 1, 10, 4, 5, 10};
    const bool enabled[6] = {true, false, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(dialog->EingabeText[std::size_t(i)]->value(), shown[i]) << i;
        EXPECT_EQ(dialog->EingabeText[std::size_t(i)]->inputenabled(), enabled[i]) << i;
        // Bold 8.25; MS Sans Serif shows as Arial.
        const QFont f = dialog->EingabeText[std::size_t(i)]->field()->font();
        EXPECT_TRUE(f.bold()) << i;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25) << i;
        // 3900 x 285 twips at (120, 360 + 360 i), the field 2000 twips in.
        const platform::ValueBox2* box = dialog->EingabeText[std::size_t(i)];
        EXPECT_EQ(box->geometry(), QRect(8, 24 + 24 * i, 260, 19)) << i;
        EXPECT_EQ(box->field()->x(), 133) << i;
    }
    EXPECT_EQ(model->PureTruss, 1);
    EXPECT_FALSE(dialog->ComAuswahl->isEnabled());
    // Take-over and cancel carry a picture beside their text, zoom-off a picture alone.
    for (QPushButton* b : {dialog->ComEnde, dialog->ComAbbruch, dialog->ComZoomAus})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_EQ(dialog->ComEnde->text(), QStringLiteral(" Übernehmen und zurück"));
    EXPECT_EQ(dialog->ComAbbruch->text(), QStringLiteral("Abbruch"));
    EXPECT_TRUE(dialog->ComZoomAus->text().isEmpty());
    // The preview and its viewport show a pointer of their own.
    EXPECT_EQ(dialog->Picture1->MousePointer(), platform::vbCustom);
    EXPECT_EQ(dialog->Picture2->MousePointer(), platform::vbCustom);
    // The three large buttons are grey, RGB 192, 192, 192, away from their
    // text; the style shades a button's face by a few steps.
    for (QPushButton* b : {dialog->ComEnde, dialog->ComAbbruch, dialog->ComZoomAus}) {
        const QImage img = b->grab().toImage();
        const QColor c = img.pixelColor(img.width() / 2, img.height() * 3 / 4);
        EXPECT_NEAR(c.red(), 192, 10) << b->objectName().toStdString();
        EXPECT_EQ(c.red(), c.green());
        EXPECT_EQ(c.red(), c.blue());
    }
    // L 10, H 4: 4500 / 10 = 450 per metre; P(10, 4) = (700 + 4500, 500 + 1800).
    EXPECT_DOUBLE_EQ(dialog->previewScale(), 450);
    EXPECT_TRUE(inked(5200, 2300));
    EXPECT_TRUE(inked(700, 500));
    EXPECT_TRUE(inked(2950, 1400)); // the diagonals cross mid-panel: (5 m, 2 m) is a vertical's point
    EXPECT_FALSE(inked(3000, 4000));
}

// A box left with a refused entry says why once: the focus that the message
// box takes from the next box runs no second check of the same entry.
TEST_F(StandardSystemsDialog, RefusedEntryIsReportedOnce)
{
    platform::Context::instance().setDecimalSeparator(u',');
    struct Case {
        int box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {2, "x7", "\"x7\" ist keine Zahl. Der bisherige Wert 10 bleibt."},
        {2, "1e5", "Der Wert muss zwischen 0,5 und 200 liegen. Der bisherige Wert 10 bleibt."},
        {2, "", "Es ist kein Wert eingegeben. Der bisherige Wert 10 bleibt."},
    };
    ASSERT_TRUE(platform::test::showActive(dialog));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = dialog->EingabeText[std::size_t(c.box)]->field();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        field->selectAll();
        platform::test::pressKey(field, Qt::Key_Backspace, QStringLiteral("\b"));
        platform::test::typeText(field, QString::fromUtf8(c.typed));
        {
            platform::test::ModalMessages box;
            box.expectExactly(QString::fromUtf8(c.message), QStringLiteral("Eingabe"));
            dialog->EingabeText[3]->field()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        // The box and the system generated from it keep four panels of 10 m.
        EXPECT_DOUBLE_EQ(dialog->EingabeText[0]->value(), 4);
        EXPECT_EQ(dialog->EingabeText[0]->text(), QStringLiteral("4"));
        EXPECT_DOUBLE_EQ(dialog->EingabeText[2]->value(), 10);
        EXPECT_DOUBLE_EQ(dialog->values.FieldCount, 4);
        EXPECT_EQ(model->nodeCount(), 10);
    }
    platform::Context::instance().reset();
}

// The count boxes show no decimals: a typed fraction is taken as the whole
// number the box shows, without a message, and the system has that many
// panels (n panels: 2 (n + 1) nodes).
TEST_F(StandardSystemsDialog, CountBoxTakesAFractionAsTheWholeNumberItShows)
{
    platform::Context::instance().setDecimalSeparator(u',');
    struct Case {
        const char* typed;
        const char* shown;
        int nodes;
    };
    const Case cases[] = {{"2,5", "3", 8}, {"3,4", "3", 8}, {"5,75", "6", 14}};
    ASSERT_TRUE(platform::test::showActive(dialog));
    ScriptedMessages box; // no message
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = dialog->EingabeText[0]->field();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        field->selectAll();
        platform::test::pressKey(field, Qt::Key_Backspace, QStringLiteral("\b"));
        platform::test::typeText(field, QString::fromUtf8(c.typed));
        dialog->EingabeText[2]->field()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(dialog->EingabeText[0]->text(), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(dialog->values.FieldCount, QString::fromUtf8(c.shown).toDouble());
        EXPECT_EQ(model->nodeCount(), c.nodes);
    }
    platform::Context::instance().reset();
}

TEST_F(StandardSystemsDialog, PreviewScaleTakesTheSmallerAxisScale)
{
    struct Case {
        double w, h, zoom, s;
    };
    for (const Case c : {Case{10, 4, 1, 450}, Case{4, 10, 1, 450}, Case{15, 0, 1, 300}, Case{0, 0, 1, 1}, Case{0, 9, 1, 500},
                         Case{10, 4, 1.15, 517.5}, Case{10, 4, 0, 450}})
        EXPECT_NEAR(PreviewScale(c.w, c.h, c.zoom), c.s, 1e-9) << c.w << " " << c.h;
}

TEST_F(StandardSystemsDialog, SixZoomClicksThenTheMessage)
{
    ScriptedMessages box;
    // The scroll bars' range is 0 to 32767 until the first zoom click.
    EXPECT_EQ(dialog->HScroll1->Max(), 32767);
    EXPECT_EQ(dialog->VScroll1->Max(), 32767);
    const double start = dialog->Picture1->Width();
    for (int i = 0; i < 6; ++i)
        dialog->Picture1_Click();
    EXPECT_NEAR(dialog->Picture1->Width() / start, std::pow(1.15, 6), 0.01);
    box.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    const double reached = dialog->Picture1->Width();
    dialog->Picture1_Click();
    EXPECT_EQ(box.pending(), 0);
    EXPECT_DOUBLE_EQ(dialog->Picture1->Width(), reached);
    dialog->ComZoomAus_Click();
    EXPECT_NEAR(dialog->Picture1->Width(), start, 1);
    EXPECT_EQ(dialog->ZoomClickCount, 0);
}

TEST_F(StandardSystemsDialog, CancelLeavesAnEmptySystem)
{
    ASSERT_TRUE(GenerateStandardSystem(*model, ParallelChordTruss, dialog->values).ok());
    EXPECT_FALSE(window->isEnabled());
    dialog->ComAbbruch_Click();
    EXPECT_EQ(model->nodeCount(), 0);
    EXPECT_EQ(model->barCount(), 0);
    EXPECT_EQ(model->CrossSectionCount, 0);
    EXPECT_EQ(visibleWindows<Form10>(), 0);
    EXPECT_NE(window->systemInputDialog(), nullptr);
}

TEST_F(StandardSystemsDialog, TakeOverClosesAlsoAfterARefusedValue)
{
    ScriptedMessages box;
    dialog->SystemOption_Click(2); // gable truss, six panels
    EXPECT_DOUBLE_EQ(dialog->EingabeText[0]->value(), 6);
    dialog->EingabeText[0]->setValue(5);
    box.expectExactly(QStringLiteral("Anzahl Felder muß gerade sein!"), QStringLiteral("Hinweis"));
    dialog->ComEnde_Click();
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(visibleWindows<Form10>(), 0);
    EXPECT_NE(window->systemInputDialog(), nullptr);
}

TEST_F(StandardSystemsDialog, TakeOverOfAGeneratedSystem)
{
    dialog->SystemOption_Click(2);
    dialog->EingabeText[0]->setValue(4);
    model->ResultsPresent = true; // results of the system that the dialog replaces
    dialog->ComEnde_Click();
    EXPECT_FALSE(model->ResultsPresent);
    EXPECT_EQ(visibleWindows<Form10>(), 0);
    EXPECT_EQ(model->nodeCount(), 8);
    EXPECT_EQ(model->barCount(), 15);
    EXPECT_EQ(model->PureTruss, 1);
    EXPECT_NE(window->systemInputDialog(), nullptr);
}

// The defaults taken over again build the same truss; the results go only
// where the take-over emptied loads they were computed from.
TEST_F(StandardSystemsDialog, TakeOverOfTheSameSystemKeepsResultsOnlyWithoutLoads)
{
    const StandardSystemParameters defaults = dialog->values;
    dialog->unload();
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loads at opening" : "no loads at opening");
        closeAllWindows();
        window->setEnabled(true);
        ASSERT_TRUE(GenerateStandardSystem(*model, ParallelChordTruss, defaults).ok());
        if (loaded) {
            model->LoadCaseCount = 1;
            model->NodeLoadCount(1) = Cell(1);
            model->NodeLoadNode(1, 1) = Cell(2);
            model->NodeLoadFz(1, 1) = Cell(-10.0);
        }
        model->ResultsPresent = true;
        Form10* again = window->own(new Form10(*window));
        again->show();
        again->ComEnde_Click();
        EXPECT_EQ(model->nodeCount(), 10);
        EXPECT_EQ(model->LoadCaseCount, 0);
        EXPECT_EQ(model->ResultsPresent, !loaded);
    }
}

TEST_F(StandardSystemsDialog, ArchOptionDrawsRadiusFiveAtOnce)
{
    dialog->SystemOption_Click(8);
    EXPECT_TRUE(dialog->EingabeText[4]->inputenabled());
    EXPECT_TRUE(dialog->EingabeText[5]->inputenabled());
    EXPECT_FALSE(dialog->EingabeText[0]->inputenabled());
    // Width 10, height 5: 4500 / 10 = 450; the crown at (700 + 2250, 500 + 2250).
    EXPECT_DOUBLE_EQ(dialog->previewScale(), 450);
    EXPECT_TRUE(inked(2950, 2750));
    EXPECT_DOUBLE_EQ(dialog->values.SystemLength, 10);
}

TEST_F(StandardSystemsDialog, CadFileChoice)
{
    dialog->SystemOption_Click(9);
    EXPECT_TRUE(dialog->ComAuswahl->isEnabled());
    for (platform::ValueBox2* b : dialog->EingabeText)
        EXPECT_FALSE(b->inputenabled());
    ASSERT_TRUE(GenerateStandardSystem(*model, RafterRoof, dialog->values).ok());
    ScriptedMessages box;
    platform::ScriptedDialogs files([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    // Cancelled before any file: nothing.
    files.cancelFile();
    dialog->ComAuswahl_Click();
    EXPECT_EQ(model->nodeCount(), 3);
    ASSERT_EQ(files.fileRequests().size(), 1u);
    EXPECT_EQ(files.fileRequests()[0].filter, QStringLiteral("Importdateien von Bramil-CAD (*.imp)|*.imp"));
    // A damaged file: the message, and the system stays.
    files.answerFile(writeFile(cadText("2\n1\nx\n")));
    box.expectExactly(QStringLiteral("Die Importdatei ist fehlerhaft und wurde nicht übernommen: Zeile 67: „x“ ist keine Zahl."),
                      QStringLiteral("Fehler"));
    dialog->ComAuswahl_Click();
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(model->nodeCount(), 3);
    EXPECT_EQ(model->barCount(), 2);
    // A sound one, then a cancel that reads the file chosen before again.
    files.answerFile(writeFile(cadText("2\n1\n2\n")));
    dialog->ComAuswahl_Click();
    EXPECT_EQ(model->nodeCount(), 3);
    EXPECT_EQ(model->barCount(), 3);
    EXPECT_EQ(model->CrossSectionCount, 8);
    model->NodeX(1) = Cell(0.5);
    files.cancelFile();
    dialog->ComAuswahl_Click();
    ASSERT_EQ(files.fileRequests().size(), 4u);
    EXPECT_EQ(files.fileRequests()[3].fileName, dir.filePath(QStringLiteral("binder.imp")));
    // Slot 1 at x = 0 mm: 0 m again, from the file.
    EXPECT_DOUBLE_EQ(model->NodeX(1).num(), 0.0);
    EXPECT_DOUBLE_EQ(model->NodeX(2).num(), 6.0);
    dialog->ComEnde_Click();
    EXPECT_EQ(visibleWindows<Form10>(), 0);
    EXPECT_EQ(model->PureTruss, 0);
    EXPECT_EQ(model->BarTable(BarHingeEndM, 2).toInt(), 0);
    EXPECT_EQ(model->BarTable(BarHingeStartM, 2).toInt(), 1);
}

// Whatever truss a file holds, the preview shows the one picture of the
// truss type after every import, and a zoom click takes it away.
TEST_F(StandardSystemsDialog, EveryImportShowsTheOneIllustration)
{
    dialog->SystemOption_Click(9);
    EXPECT_TRUE(dialog->Picture1->Picture().isNull());
    ScriptedMessages box;
    platform::ScriptedDialogs files([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    files.answerFile(writeFile(cadText("2\n1\n2\n")));
    dialog->ComAuswahl_Click();
    ASSERT_EQ(model->barCount(), 3);
    const QImage first = dialog->Picture1->Picture();
    ASSERT_FALSE(first.isNull());
    // Another truss: two bars on other nodes, one support.
    QByteArray other = cadText("1\n1\n");
    other.replace("6000,0\n3000,2000", "9000,0\n4500,3000").replace("1,3,1,0,0\n", "555,0,0,0,0\n");
    files.answerFile(writeFile(other));
    dialog->ComAuswahl_Click();
    ASSERT_EQ(model->barCount(), 2);
    EXPECT_EQ(dialog->Picture1->Picture(), first);
    // It is drawn in the preview's dark blue.
    const QImage shown = dialog->Picture1->Image();
    int inked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            inked += shown.pixelColor(x, y) == QColor(0, 0, 128);
    EXPECT_GT(inked, 100);
    dialog->Picture1_Click();
    EXPECT_TRUE(dialog->Picture1->Picture().isNull());
}

} // namespace
} // namespace planeframe::test
