#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/splash_look.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"

#include <QLabel>
#include <QMenuBar>
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace planeframe::test {
namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, CaptionStateAndProjectDialog)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2010"));
    // No hand-off file: the project-data dialog is on top, and the window
    // stays disabled until it closes.
    EXPECT_NE(visibleWindowTitled(QStringLiteral("  Projektdaten")), nullptr);
    EXPECT_FALSE(window->isEnabled());
    auto* dialog = dynamic_cast<platform::Form*>(visibleWindowTitled(QStringLiteral("  Projektdaten")));
    ASSERT_NE(dialog, nullptr);
    dialog->unload();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->ComRechnen->isEnabled());
    EXPECT_FALSE(window->ComAusgabe->isEnabled());
    EXPECT_FALSE(window->mnuAusgabe->isEnabledTo(window.get()));
    EXPECT_EQ(model->DataSaved.toInt(), 1);
    EXPECT_EQ(window->CurrentView, 0);
    EXPECT_EQ(window->CurrentResultSet, 1);
    EXPECT_EQ(model->project().PositionNumber.str(), QStringLiteral("1"));
    EXPECT_EQ(window->StatusBar1->panelText(1), QStringLiteral("Framora"));
    EXPECT_EQ(window->CmDialog1.Filter, QStringLiteral("Dateien von Framora 4.1 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*"));
    EXPECT_EQ(window->CmDialog1.DefaultExt, QStringLiteral("fr4"));
    EXPECT_EQ(model->Suite.print.PrintPageNumbers, -1);
}

// The file menu holds its six entries with no separator between them; the
// status bar holds the program's name and the value under the mouse.
TEST_F(StartUp, FileMenuEntriesAndStatusPanels)
{
    QStringList entries, keys;
    for (QAction* a : window->mnuDatei->actions()) {
        entries << a->text();
        keys << a->shortcut().toString();
    }
    EXPECT_EQ(entries, (QStringList{"&Neu", "&Öffnen", "&Speichern", "S&peichern unter", "&Bramil - Projektmanager",
                                    "S&chließen"}));
    EXPECT_EQ(keys, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+U", "", "Ctrl+C"}));
    EXPECT_EQ(window->StatusBar1->panelCount(), 2);
    EXPECT_EQ(window->StatusBar1->panelText(1), QStringLiteral("Framora"));
}

TEST_F(StartUp, MaterialNamesAndSectionPresets)
{
    const ShellValues& v = *values;
    EXPECT_EQ(v.MaterialNames(1), QStringLiteral(" - S235 (St37)"));
    EXPECT_EQ(v.MaterialNames(5), QStringLiteral("Aluminium"));
    EXPECT_EQ(v.MaterialNames(24), QStringLiteral("Brettschichtholz GL24h"));
    EXPECT_EQ(v.MaterialNames(32), QStringLiteral("KERTO-S"));
    EXPECT_EQ(v.MaterialNames(41), QStringLiteral("Beton C50/60"));
    EXPECT_EQ(v.MaterialNames(42), QStringLiteral("freier Querschnitt"));
    for (int code = 43; code <= 50; ++code)
        EXPECT_TRUE(v.MaterialNames(code).isEmpty()) << code;

    for (int s : {1, 25, 50}) {
        EXPECT_EQ(model->CrossSectionTable(s, 11).num(), 1) << s;
        EXPECT_EQ(model->CrossSectionTable(s, 13).num(), 16) << s;
        EXPECT_EQ(model->CrossSectionTable(s, 14).num(), 20) << s;
        for (int r : {15, 16, 17})
            EXPECT_EQ(model->CrossSectionTable(s, r).num(), 10) << s << " " << r;
        EXPECT_TRUE(model->CrossSectionTable(s, 1).isEmpty()) << s;
        EXPECT_TRUE(model->CrossSectionTable(s, 12).isEmpty()) << s;
    }
    EXPECT_TRUE(model->CrossSectionTable(51, 11).isEmpty());
}

TEST_F(StartUp, FactorsAndDesignDefaults)
{
    const Model& m = *model;
    const double psi[4][3] = {{1.0, 1.0, 1.0}, {0.5, 0.2, 0.0}, {0.6, 0.5, 0.0}, {0.7, 0.5, 0.3}};
    const double gamma[4] = {1.35, 1.5, 1.5, 1.5};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_DOUBLE_EQ(m.ActionGammaF(a), gamma[a - 1]) << a;
        for (int f = 1; f <= 3; ++f)
            EXPECT_DOUBLE_EQ(m.ActionPsi(f, a), psi[a - 1][f - 1]) << f << " " << a;
    }
    EXPECT_FLOAT_EQ(m.KmodTable(3, 4), 0.7f);
    EXPECT_EQ(m.SiteAltitude, 100);
    EXPECT_EQ(m.CalculationMode, 1);
    EXPECT_EQ(m.ImposedLoadCategory, 1);
    EXPECT_EQ(m.LoadCaseName.ubound(), 10);
    EXPECT_FLOAT_EQ(m.LoadCaseFactor(100), 1.0f);
    for (int slot : {1, 750, 1500}) {
        EXPECT_EQ(m.BarDesignAsPlate(slot), 1);
        EXPECT_EQ(m.SteelDesignMethod(slot), 1);
    }
    EXPECT_FLOAT_EQ(values->DiagramScale, 1.0f);
    EXPECT_DOUBLE_EQ(window->Textbox1->value(), 1.0);
    EXPECT_EQ(m.ShowNumbers, -1);
    EXPECT_EQ(window->Check1->Value(), 1);
    EXPECT_EQ(m.ValuesToggle, 2);
    EXPECT_FALSE(values->DrawingToPrinter);
}

TEST(StartUpFiles, ProfileTablesComeFromTheProgramFolder)
{
    // All series but the fifth are installed; the missing one is left with one empty row.
    installDesignTables();
    const auto& series = ProfileSeriesList();
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (i == 4)
            continue;
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles/") +
                                                          QLatin1String(series[i].fileName)))
            << series[i].fileName;
    }
    Model model;
    ShellValues values;
    Form1 window(model, values);
    window.setProgramEndHandler([] {});
    window.show();
    for (int s = 1; s <= kProfileSeriesCount; ++s) {
        if (s != 5) {
            EXPECT_GT(values.ProfileTables.count(s), 1) << series[std::size_t(s - 1)].fileName;
        }
    }
    EXPECT_EQ(values.ProfileTables.count(5), 1);
    // The IPE file holds 22 profiles, the first IPE 80 with h = 80 mm.
    EXPECT_EQ(values.ProfileTables.count(1), 22);
    EXPECT_EQ(values.ProfileTables.value(1, 1, 1).str(), QStringLiteral("IPE 80"));
    EXPECT_DOUBLE_EQ(values.ProfileTables.number(1, 2, 1), 80.0);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window)
            w->hide();
}

// A table that cannot be opened (here a folder in its place) is read as a
// missing one: its series keeps one empty row, and the start says nothing.
TEST(StartUpFiles, ProfileTableThatCannotBeOpenedIsNotNamed)
{
    installDesignTables();
    const auto& series = ProfileSeriesList();
    const QString folder = platform::test::testProgramFolder();
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (i == 4) {
            ASSERT_TRUE(QDir(folder).mkdir(QLatin1String(series[i].fileName)));
            continue;
        }
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles/") +
                                                          QLatin1String(series[i].fileName)))
            << series[i].fileName;
    }
    platform::test::ScriptedMessages messages;
    Model model;
    ShellValues values;
    Form1 window(model, values);
    window.setProgramEndHandler([] {});
    window.show();
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().first().text.toStdString();
    EXPECT_EQ(values.ProfileTables.count(5), 1);
    EXPECT_TRUE(values.ProfileTables.value(5, 1, 1).isEmpty());
    EXPECT_EQ(values.ProfileTables.count(1), 22);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window)
            w->hide();
    ASSERT_TRUE(QDir(folder).rmdir(QLatin1String(series[4].fileName)));
}

TEST(PlaneframeSplash, ShowsTheTitleOnItsPicture)
{
    platform::Form main;
    auto* splash = new common::SplashWindow(&main, splashLook());
    splash->show();
    EXPECT_EQ(splash->Programmname->text(), QStringLiteral("Framora"));
    EXPECT_TRUE(splash->Programmname->font().underline());
    EXPECT_TRUE(splash->Version->text().isEmpty());
    EXPECT_NEAR(platform::pixelsToTwips(splash->width()), 13770, 15);
    splash->Timer1_Timer();
    EXPECT_TRUE(main.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(StartUp, KeysMakeTheDataUnsavedAndEnterLeavesTheScaleBox)
{
    closeProjectDialog();
    QLineEdit* field = window->Textbox1->field();
    window->Textbox1->setInputenabled(true);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(field, &enter);
    EXPECT_NE(QApplication::focusWidget(), field);
    EXPECT_EQ(model->DataSaved.toInt(), 0);

    // Ctrl with a letter that no menu takes types a character too: pasting
    // or selecting in the scale box counts as a key like any other.
    QApplication::clipboard()->setText(QStringLiteral("2"));
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_V}) {
        model->DataSaved = Cell(1);
        field->setFocus();
        field->selectAll();
        platform::test::pressShortcutKey(field, k, Qt::ControlModifier);
        EXPECT_EQ(model->DataSaved.toInt(), 0) << k;
    }
    EXPECT_EQ(field->text(), QStringLiteral("2"));
}

// Ctrl+C is the key of "S&chließen": it closes from the scale box too, and
// the box neither copies nor sees a key. Ctrl+Enter types a line feed,
// which is no Enter: the focus stays in the box, and the key makes the data
// unsaved like any other.
TEST_F(StartUp, CtrlCClosesFromTheScaleBoxAndCtrlEnterStaysInIt)
{
    closeProjectDialog();
    QLineEdit* field = window->Textbox1->field();
    window->Textbox1->setInputenabled(true);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);

    model->DataSaved = Cell(1);
    platform::test::pressShortcutKey(field, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(model->DataSaved.toInt(), 0);
    EXPECT_FALSE(window->programEnded());

    model->DataSaved = Cell(1);
    QApplication::clipboard()->setText(QStringLiteral("alt"));
    const QString shown = field->text();
    field->selectAll();
    {
        platform::test::ScriptedMessages noQuestion; // saved data, and the close confirmed
        platform::test::pressShortcutKey(field, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    }
    EXPECT_TRUE(window->programEnded());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alt"));
    EXPECT_EQ(field->text(), shown);
}

TEST_F(StartUp, LayoutUsesAbsoluteDifferences)
{
    struct Case {
        int widthPx;
        int heightPx;
    };
    for (const Case c : {Case{1000, 700}, Case{100, 60}}) {
        window->resize(c.widthPx, c.heightPx + window->menuBar()->height());
        QApplication::processEvents();
        const double W = platform::pixelsToTwips(window->client()->width());
        const double H = platform::pixelsToTwips(window->client()->height());
        auto near = [](double got, double want) { return std::abs(got - want) <= 15; };
        EXPECT_TRUE(near(platform::twipsLeft(window->ComAusgabe), std::abs(W - 1830))) << c.widthPx;
        EXPECT_TRUE(near(platform::twipsLeft(window->ComSystem), std::abs(W - 6555))) << c.widthPx;
        EXPECT_TRUE(near(platform::twipsLeft(window->Comm1[10]), std::abs(W - 4750))) << c.widthPx;
        EXPECT_TRUE(near(platform::twipsTop(window->Comm1[0]), std::abs(H - 780))) << c.heightPx;
        EXPECT_TRUE(near(window->Picture2->Width(), std::abs(W - 390))) << c.widthPx;
        EXPECT_TRUE(near(window->Picture2->Height(), std::abs(H - 1395))) << c.heightPx;
        EXPECT_GE(platform::twipsLeft(window->ComSystem), 0);
    }
}

} // namespace
} // namespace planeframe::test

#include "common/core/text_form.h"

#include "platform/ui/toolbar.h"

namespace planeframe::test {
namespace {

TEST(StartUpFiles, DesignTablesAreReadFromTheProgramFolder)
{
    // Installed tables are read without a word; a missing one stays empty, also without a word.
    for (const bool withSecond : {true, false}) {
        installDesignTables();
        if (!withSecond) {
            ASSERT_TRUE(QFile::remove(platform::test::testProgramFolder() + QStringLiteral("kdTab2.dat")));
        }
        platform::test::ScriptedMessages messages;
        Model model;
        ShellValues values;
        Form1 window(model, values);
        window.setProgramEndHandler([] {});
        window.show();
        EXPECT_EQ(model.KdTableRows.toInt(), 34);
        EXPECT_EQ(model.KdTable2.ubound(2), withSecond ? 31 : 0);
        EXPECT_EQ(model.RhoTableRows, 20);
        EXPECT_TRUE(messages.shown().isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window)
                w->hide();
    }
}

TEST(StartUpFiles, HandedOverFileIsOpenedWithoutProjectDialog)
{
    installDesignTables();
    const QString path = platform::test::testProgramFolder() + QStringLiteral("handed.fr4");
    ASSERT_TRUE(QFile::copy(fixturePath("frame_small.fr4"), path));
    common::TextWriter hand;
    hand.record({common::Field::text(path)});
    ASSERT_TRUE(hand.saveTo(platform::test::testProgramFolder() + QStringLiteral("Posdat.dat")));

    Model model;
    ShellValues values;
    Form1 window(model, values);
    window.setProgramEndHandler([] {});
    window.show();
    EXPECT_GT(model.nodeCount(), 0);
    EXPECT_EQ(window.windowTitle(), path);
    EXPECT_EQ(visibleWindowTitled(QStringLiteral("  Projektdaten")), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(model.DataSaved.toInt(), 0);
    EXPECT_FALSE(model.Suite.FileHandedOver);
    // The file dialog holds the handed-over name: "Speichern" writes the
    // file without asking.
    EXPECT_EQ(window.CmDialog1.FileName, path);
    platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    platform::test::ScriptedMessages messages;
    ASSERT_TRUE(QFile::remove(path));
    window.mnuFSave_Click();
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(model.DataSaved.toInt(), 1);
    EXPECT_EQ(fileBytes(path), fileBytes(fixturePath("frame_small.fr4")));
}

TEST_F(StartUp, CaptionsBelowTheDrawingAreShownWhole)
{
    window->showNormal();
    window->resize(1000, 700 + window->menuBar()->height());
    QApplication::processEvents();
    QList<QLabel*> captions = window->Textbox1->findChildren<QLabel*>();
    captions << window->LFLabel;
    for (QLabel* l : captions) {
        if (l->text().isEmpty())
            continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
    }
    EXPECT_FALSE(window->LFLabel->geometry().intersects(window->LFListe->geometry()));
}

TEST_F(StartUp, MaximizedWindowWithoutBorder)
{
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->isMaximized());
    EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    window->showNormal();
    window->resize(700, 500);
    EXPECT_EQ(window->width(), 700);
}

// The toolbar stands 120 twips (8 px) in and ends 255 twips (17 px) short
// of the client area's width, whatever the window's width.
TEST_F(StartUp, ToolbarStandsInAndEndsShortOfTheRightEdge)
{
    window->showNormal();
    const struct {
        int windowPx, widthPx;
    } cases[] = {{1000, 983}, {700, 683}};
    for (const auto& c : cases) {
        window->resize(c.windowPx, 600);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->client()->width(), c.windowPx);
        const QRect bar = window->Toolbar1->geometry();
        EXPECT_EQ(bar.topLeft(), QPoint(8, 0)) << c.windowPx;
        EXPECT_EQ(bar.size(), QSize(c.widthPx, 26)) << c.windowPx;
    }
}

TEST_F(StartUp, ToolbarAndMenus)
{
    platform::Toolbar* bar = window->Toolbar1;
    ASSERT_EQ(bar->buttonCount(), 12);
    const char* tips[] = {"Neue Datei", "Datei öffnen", "Datei sichern", "Datei speichern unter", nullptr, nullptr,
                          "Drucker einrichten", "Optionen", nullptr, "Taschenrechner", nullptr, "Programm beenden"};
    for (int i = 1; i <= 12; ++i) {
        if (tips[i - 1])
            EXPECT_EQ(bar->action(i)->toolTip(), QString::fromUtf8(tips[i - 1])) << i;
        else
            EXPECT_EQ(bar->buttonStyle(i), platform::tbrSeparator) << i;
    }
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        if (!a->text().isEmpty())
            menus << a->text();
    EXPECT_EQ(menus, (QStringList{" &Datei", "&Ausgabe", "Pro&jektdaten", "&Optionen", "&Hilfe"}));
    EXPECT_EQ(window->mnuFClose->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(window->mnuFSaveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    EXPECT_EQ(window->mnuProgrammhilfe->shortcut(), QKeySequence(Qt::Key_F2));

    // Button 1 is "Neu": with the data saved it starts a new file at once;
    // the buttons without a command do nothing.
    closeProjectDialog();
    model->DataSaved = Cell(1);
    for (int i : {5, 6, 9, 11})
        window->Toolbar1_ButtonClick(i);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2010"));
    window->Toolbar1_ButtonClick(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("<Neue Datei>"));
    closeProjectDialog();
    // Button 12 is "Programm beenden": the close command.
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"), platform::vbNo);
    window->Toolbar1_ButtonClick(12);
    EXPECT_TRUE(window->programEnded());
}

TEST_F(StartUp, ProjectManagerThatIsMissingIsReported)
{
    closeProjectDialog();
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
    window->mnuProjectManager->trigger();
}

} // namespace
} // namespace planeframe::test
