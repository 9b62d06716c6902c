#include "common/ui/calculator_dialog.h"
#include "common/ui/form_resize.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/program_info_dialog.h"
#include "common/ui/suite_dialog.h"
#include "common/ui/system_info_dialog.h"

#include "test_host.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/main_form.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using common::Cell;
using common::test::settle;
using common::test::TestHost;

// ---- calculator and calendar ---------------------------------------------------

TEST(CalculatorDialog, KeysDriveTheReadoutAndClosingShrinks)
{
    TestHost host;
    QPointer<common::CalculatorDialog> d = common::showCalculatorDialog(host);
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Bramil Software Rechner"));
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    EXPECT_EQ(d->Readout->text(), QStringLiteral("0,"));
    EXPECT_EQ(d->Decimal->text(), QStringLiteral(","));
    d->Number[2]->click();
    d->Number[0]->click();
    d->Number[0]->click();
    d->Operator[2]->click(); // X
    d->Number[5]->click();
    d->Percent->click();
    d->Operator[4]->click(); // =
    EXPECT_EQ(d->Readout->text(), QStringLiteral("10"));

    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Division durch Null ist nicht möglich"), QStringLiteral("Bramil-Taschenrechner"));
    d->Cancel->click();
    d->Number[8]->click();
    d->Operator[0]->click(); // /
    d->Decimal->click();
    d->Operator[4]->click();
    EXPECT_EQ(d->Readout->text(), QStringLiteral("8,"));
    EXPECT_EQ(messages.shown().at(0).style, platform::vbOKOnly | platform::vbExclamation);

    d->Command1->click();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// A second press of the closing button while the calculator shrinks (each
// step lets the events through) runs the button again: the dialog closes
// once, from the size the first shrink had reached, and nothing is drawn on
// it after it is gone.
TEST(CalculatorDialog, ASecondCloseWhileItShrinksClosesItOnce)
{
    TestHost host;
    QPointer<common::CalculatorDialog> d = common::showCalculatorDialog(host);
    ASSERT_FALSE(d.isNull());
    int unloads = 0;
    QObject::connect(d.data(), &platform::Form::unloadedForm, [&] { ++unloads; });
    const double height = platform::twipsHeight(d);
    double heightAtSecond = -1;
    std::function<void()> during = [&] {
        if (!d || !d->isLoaded())
            return;
        if (platform::twipsHeight(d) == height) {
            QTimer::singleShot(0, during);
            return;
        }
        heightAtSecond = platform::twipsHeight(d);
        platform::test::clickWidget(d->Command1, d->Command1->rect().center());
    };
    QTimer::singleShot(0, during);
    platform::test::clickWidget(d->Command1, d->Command1->rect().center());
    EXPECT_GT(heightAtSecond, 0);
    EXPECT_LT(heightAtSecond, height);
    EXPECT_EQ(unloads, 1);
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// The decimal key reads "," in either setting; what it enters is the
// separator in use.
TEST(CalculatorDialog, TheDecimalKeyReadsCommaUnderThePointSetting)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    TestHost host;
    QPointer<common::CalculatorDialog> d = common::showCalculatorDialog(host);
    EXPECT_EQ(d->Decimal->text(), QStringLiteral(","));
    for (auto* b : {d->Number[1], d->Decimal, d->Number[5], d->Operator[1], d->Number[2], d->Operator[4]})
        b->click();
    EXPECT_EQ(d->Readout->text(), QStringLiteral("3.5"));
    d->Command1->click();
    settle();
}

TEST(CalculatorDialog, OtherProgramsCaptionAndMessageAndSystemInput)
{
    common::SuiteVariant v;
    v.calculatorCaption = QStringLiteral("        Bramil Software Rechner");
    v.calculatorCloseCaption = QStringLiteral("Zurück");
    v.divisionText = QStringLiteral("Division durch Null! ");
    v.divisionTitle = QStringLiteral("Achtung");
    v.divisionStyle = platform::vbOKOnly | platform::vbQuestion;
    struct Host : TestHost {
        using TestHost::TestHost;
        QWidget* systemInputDialog() override { return &input; }
        QWidget input;
    } host(v);
    auto* d = common::showCalculatorDialog(host);
    EXPECT_FALSE(host.input.isEnabled());
    EXPECT_EQ(d->Command1->text(), QStringLiteral("Zurück"));
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Division durch Null! "), QStringLiteral("Achtung"));
    for (auto* b : {d->Number[1], d->Operator[0], d->Number[0], d->Operator[4]})
        b->click();
    d->Command1->click();
    settle();
    EXPECT_TRUE(host.input.isEnabled());
}

TEST(CalendarDialog, ShowsTodayAndReturns)
{
    TestHost host;
    QPointer<common::CalendarDialog> d = common::showCalendarDialog(host);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("               Kalender"));
    EXPECT_EQ(d->MView1->selectedDate(), QDate::currentDate());
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    d->Com1->click();
    settle();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// The calendar speaks German whatever the machine's locale, and the dialog
// holds the whole month view with the button under it.
TEST(CalendarDialog, GermanUnderLocaleCAndNothingCut)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    TestHost host;
    QPointer<common::CalendarDialog> d = common::showCalendarDialog(host);
    d->MView1->setCurrentPage(2026, 12);
    settle();
    auto* month = d->MView1->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("Dezember"));
    EXPECT_EQ(d->MView1->locale().dayName(7, QLocale::ShortFormat).left(2), QStringLiteral("So"));
    EXPECT_GE(d->MView1->width(), d->MView1->sizeHint().width());
    EXPECT_GE(d->MView1->height(), d->MView1->sizeHint().height());
    EXPECT_TRUE(d->rect().contains(d->MView1->geometry()));
    EXPECT_TRUE(d->rect().contains(d->Com1->geometry()));
    EXPECT_GT(d->Com1->y(), d->MView1->geometry().bottom());
    d->Com1->click();
    settle();
    QLocale::setDefault(before);
}

// A dialog narrower than its caption needs beside the title-bar buttons grows,
// its controls centred in the new width; a wide enough one stays as laid out.
TEST(SuiteDialog, GrowsForItsCaptionWithTheControlsCentred)
{
    const QString captions[] = {QStringLiteral("  Ein sehr langer Titel eines schmalen Dialogs"), QStringLiteral("A")};
    for (const QString& caption : captions) {
        common::SuiteDialog d;
        d.setWindowTitle(caption);
        d.resize(100, 80);
        auto* button = new QPushButton(QStringLiteral("OK"), &d);
        button->setGeometry(10, 40, 80, 25);
        d.show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(caption) + 90;
        EXPECT_GE(d.width(), std::max(100, need)) << qPrintable(caption);
        EXPECT_NEAR(button->x() - 10, (d.width() - 100) / 2, 1) << qPrintable(caption);
        EXPECT_EQ(button->y(), 40);
        d.unload();
    }
}

// ---- system information ----------------------------------------------------------

TEST(SystemInfoDialog, DirectFormAppendsOnEveryActivation)
{
    TestHost host;
    host.facts.processorType = 586;
    host.facts.totalPhysical = 1024;
    auto* d = new common::SystemInfoDialog(host);
    d->showModeless(host.mainWindow());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Systemkonfiguration"));
    EXPECT_EQ(d->List1->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(d->List1->font().pointSizeF(), 9.75);
    EXPECT_TRUE(d->List1->font().bold());
    const int before = d->List1->count();
    d->appendItems();
    d->appendItems();
    EXPECT_EQ(d->List1->count() - before, 24); // eleven lines and one processor line, twice
    EXPECT_EQ(d->List1->item(before)->text(), QStringLiteral("phys. Speicher \t\t1.024 Byte"));
    EXPECT_EQ(d->List1->item(before + 7)->text(), QStringLiteral("Prozessortyp\t\tPentium (586)"));
    d->grab(); // the list paints with its tab stops
    d->Command1->click();
    settle();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// The twelve groups are appended each time the dialog becomes the program's
// active form: once at opening, again after another form of the program was
// active, but not when the program comes back from another application.
TEST(SystemInfoDialog, DirectFormAppendsWhenItBecomesTheActiveForm)
{
    TestHost host;
    host.facts.processorType = 586;
    auto* d = common::showSystemInfoDialog(host, common::SystemInfoDialog::Direct);
    // The keys to `w`, or to another application (null).
    const auto focusFromWindowSystem = [](QWidget* w) {
        QApplication::setActiveWindow(w);
        return QApplication::activeWindow() == w;
    };
    ASSERT_TRUE(platform::test::waitUntil([d] { return QApplication::activeWindow() == d; }, "the dialog active"));
    EXPECT_EQ(d->List1->count(), 12); // eleven lines and one processor line
    ASSERT_TRUE(focusFromWindowSystem(nullptr));
    ASSERT_TRUE(focusFromWindowSystem(d));
    EXPECT_EQ(d->List1->count(), 12);

    platform::Form other;
    other.resize(200, 100);
    ASSERT_TRUE(platform::test::showActive(&other));
    ASSERT_TRUE(focusFromWindowSystem(d));
    EXPECT_EQ(d->List1->count(), 24);
    other.unload();
    d->Command1->click();
    settle();
}

TEST(SystemInfoDialog, ProviderFormListsTenValuesOnce)
{
    TestHost host;
    host.facts.operatingSystem = Cell(4);
    auto* d = common::showSystemInfoDialog(host, common::SystemInfoDialog::Provider);
    ASSERT_EQ(d->List1->count(), 10);
    EXPECT_EQ(d->List1->item(9)->text(), QStringLiteral("Betriebssystem: "));
    EXPECT_EQ(d->List1->item(0)->text(), QStringLiteral("Systemverzeichnis: "));
    d->Command1->click();
    settle();
}

// ---- program information ---------------------------------------------------------

TEST(ProgramInfoDialog, GradientBands)
{
    const auto bands = common::gradientBands(2000);
    ASSERT_EQ(bands.size(), 1001u);
    EXPECT_EQ(bands.front().y, 0);
    EXPECT_EQ(bands.front().blue, 255);
    EXPECT_EQ(bands[1].blue, 255); // 254.745
    EXPECT_EQ(bands[2].blue, 254); // 254.49
    EXPECT_EQ(bands.back().y, 2000);
    EXPECT_EQ(bands.back().blue, 0);
    EXPECT_TRUE(common::gradientBands(0).empty());
}

TEST(ProgramInfoDialog, VariantsAndAnimationBounds)
{
    TestHost host;
    struct Case {
        common::ProgramInfoVariant v;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {common::masonrywallProgramInfo(), "  PROGRAMM - INFORMATION", "Brickora"},
        {common::rcbeamProgramInfo(), "   PROGRAMM - INFORMATION", "Concrava"},
        {common::steelbeamProgramInfo(), "  PROGRAMM - INFORMATION", "Steelva"},
    };
    for (const Case& c : cases) {
        QPointer<common::ProgramInfoDialog> d = common::showProgramInfoDialog(host, c.v);
        EXPECT_EQ(d->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(d->Label1[0]->text(), QString::fromLatin1(c.title));
        EXPECT_FALSE(host.mainWindow()->isEnabled());
        EXPECT_EQ(d->Timer1 != nullptr, c.v.animated);
        // The animated window stays where it opens.
        EXPECT_EQ(d->movable(), !c.v.animated);
        if (d->Timer1) {
            EXPECT_EQ(d->Timer1->interval(), 100);
            for (int i = 0; i < 200; ++i) {
                d->animate();
                EXPECT_GT(d->Line6[0].y2, 1540);
                EXPECT_LE(d->Line6[0].y2, 2040);
                EXPECT_GT(d->Line6[5].y2, 1740);
                EXPECT_LE(d->Line6[5].y2, 2040);
                EXPECT_GE(d->shape1Top, 1480);
                EXPECT_LE(d->shape1Top, 1680);
                EXPECT_EQ(d->Line6[1].y2, d->Line6[0].y2); // head strokes end in the tip
            }
        }
        d->grab(); // paints without fault
        d->Command1->click();
        settle();
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(host.mainWindow()->isEnabled());
    }
}

// The dimension lines of the wall drawing are in the system's active-border
// colour: the "d" line runs at 2040 twips from 4200 to 5160.
TEST(ProgramInfoDialog, DimensionLinesInTheActiveBorderColour)
{
    TestHost host;
    QPointer<common::ProgramInfoDialog> d = common::showProgramInfoDialog(host, common::masonrywallProgramInfo());
    const QImage img = d->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(4500 / 15, 2040 / 15)), platform::toQColor(platform::vbActiveBorder));
    d->Command1->click();
    settle();
}

// ---- item remarks ----------------------------------------------------------------

TEST(ItemRemarkDialog, SelectorsChooseWhatIsShownAndStored)
{
    struct Case {
        int item, loadRow, cantileverRow;
        common::ItemRemarkVariant variant;
        const char* shown;
        int itemAfterOpen;
        std::vector<std::pair<int, int>> stored; // column, row
    };
    const Case cases[] = {
        {2, 0, 0, {}, "Q", 2, {{1, 2}}},
        {1, 5, 0, {}, "Z5", 0, {{2, 5}}},
        {0, 3, 2, {}, "K2", 0, {{2, 3}, {3, 2}}},
        {0, 0, 0, {}, "", 0, {}},
        {1, 5, 0, {10, false}, "Z5", 1, {{1, 1}, {2, 5}}}, // timberbeam keeps the item
        {7, 0, 0, {10, false}, "I7", 7, {{1, 7}}},
        {7, 0, 0, {}, "", 7, {}}, // beyond rcbeam's four items
    };
    for (const Case& c : cases) {
        TestHost host;
        common::Array<QString, 2> remarks(common::Bounds{1, 3}, common::Bounds{1, 100});
        remarks(1, 1) = QStringLiteral("G");
        remarks(1, 2) = QStringLiteral("Q");
        remarks(1, 7) = QStringLiteral("I7");
        remarks(2, 3) = QStringLiteral("Z3");
        remarks(2, 5) = QStringLiteral("Z5");
        remarks(3, 2) = QStringLiteral("K2");
        Cell item(c.item), loadRow(c.loadRow);
        std::int16_t cantileverRow = std::int16_t(c.cantileverRow);
        auto* d = common::showItemRemarkDialog(host, {remarks, item, loadRow, cantileverRow}, c.variant);
        EXPECT_EQ(d->Text1->text(), QString::fromLatin1(c.shown)) << c.item << c.loadRow << c.cantileverRow;
        EXPECT_EQ(item.toInt(), c.itemAfterOpen);
        // Typing stops at 15 characters.
        d->Text1->clear();
        platform::test::typeText(d->Text1, QStringLiteral("Bemerkung 123456"));
        EXPECT_EQ(d->Text1->text(), QStringLiteral("Bemerkung 12345"));
        const common::Array<QString, 2> before = remarks;
        d->Text1->setText(QStringLiteral("neu"));
        d->Command1->click();
        settle();
        common::Array<QString, 2> expected = before;
        for (const auto& [col, row] : c.stored)
            expected(col, row) = QStringLiteral("neu");
        EXPECT_EQ(remarks, expected) << c.item << c.loadRow << c.cantileverRow;
        EXPECT_EQ(item.toInt(), 0);
        EXPECT_EQ(loadRow.toInt(), 0);
        EXPECT_EQ(cantileverRow, 0);
        EXPECT_TRUE(host.mainWindow()->isEnabled());
    }
}

// ---- proportional re-layout -------------------------------------------------------

namespace {
struct LayoutForm {
    QWidget form;
    QGroupBox* frame;
    QLabel* inFrame;
    QLineEdit* empty;
    QLabel* captionLabel;
    QTabWidget* tabs;
    QPushButton* onPage;
    QToolBar* toolbar;
    QStatusBar* status;
    platform::StatusBar* panels;
    QPushButton* button;
    QComboBox* combo;

    LayoutForm()
    {
        platform::setTwipsSize(&form, 15360, 11520);
        frame = new QGroupBox(QStringLiteral("Lasten"), &form);
        platform::setTwipsGeometry(frame, 1500, 1500, 6000, 3000);
        inFrame = new QLabel(QStringLiteral("g ="), frame);
        platform::setTwipsGeometry(inFrame, 300, 600, 1500, 300);
        empty = new QLineEdit(&form);
        platform::setTwipsGeometry(empty, 9000, 1500, 1500, 300);
        captionLabel = new QLabel(QStringLiteral("Taste F6 = feldweise sortieren"), &form);
        platform::setTwipsGeometry(captionLabel, 9000, 3000, 3000, 300);
        tabs = new QTabWidget(&form);
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("Seite"));
        platform::setTwipsGeometry(tabs, 1500, 6000, 9000, 4500);
        onPage = new QPushButton(QStringLiteral("OK"), page);
        platform::setTwipsGeometry(onPage, 600, 600, 1500, 450);
        toolbar = new QToolBar(&form);
        platform::setTwipsGeometry(toolbar, 0, 0, 15360, 450);
        status = new QStatusBar(&form);
        platform::setTwipsGeometry(status, 0, 11070, 15360, 450);
        panels = new platform::StatusBar(&form);
        platform::setTwipsGeometry(panels, 0, 10620, 15360, 450);
        button = new QPushButton(QStringLiteral("Berechnung"), &form);
        platform::setTwipsGeometry(button, 12000, 9000, 1500, 450);
        combo = new QComboBox(&form);
        combo->addItem(QStringLiteral("C 20/25"));
        platform::setTwipsGeometry(combo, 9000, 4500, 3000, 315);
    }
};

QRect twipsRect(const QWidget* w)
{
    return QRect(int(platform::twipsLeft(w)), int(platform::twipsTop(w)), int(platform::twipsWidth(w)), int(platform::twipsHeight(w)));
}
} // namespace

TEST(FormResize, DoublingSizeDoublesRecordedControls)
{
    LayoutForm f;
    common::FormResize r(common::rcbeamFrameCaptions());
    r.setForm(&f.form);
    EXPECT_EQ(r.form(), &f.form);
    const QRect toolbar = twipsRect(f.toolbar), status = twipsRect(f.status), tabs = twipsRect(f.tabs);
    const QRect panels = twipsRect(f.panels);
    const QRect empty = twipsRect(f.empty), caption = twipsRect(f.captionLabel);

    platform::setTwipsSize(&f.form, 30720, 23040);
    r.Resize();
    EXPECT_EQ(twipsRect(f.frame), QRect(3000, 3000, 12000, 6000));
    EXPECT_EQ(twipsRect(f.inFrame), QRect(600, 1200, 3000, 600)); // inside the frame, the form's factors
    EXPECT_EQ(twipsRect(f.button), QRect(24000, 18000, 3000, 900));
    EXPECT_EQ(twipsRect(f.onPage), QRect(1200, 1200, 3000, 900)); // a control on a tab page
    EXPECT_EQ(twipsRect(f.combo), QRect(18000, 9000, 6000, 315)); // a combo box keeps its height
    // Left out: toolbar, status bar, tab control, an empty text box, a frame caption.
    EXPECT_EQ(twipsRect(f.toolbar), toolbar);
    EXPECT_EQ(twipsRect(f.status), status);
    EXPECT_EQ(twipsRect(f.panels), panels);
    EXPECT_EQ(twipsRect(f.tabs), tabs);
    EXPECT_EQ(twipsRect(f.empty), empty);
    EXPECT_EQ(twipsRect(f.captionLabel), caption);

    // Shrunk to nothing and back: the proportional layout returns exactly.
    platform::setTwipsSize(&f.form, 0, 0);
    r.Resize();
    EXPECT_EQ(twipsRect(f.button), QRect(0, 0, 0, 0));
    platform::setTwipsSize(&f.form, 15360, 11520);
    r.Resize();
    EXPECT_EQ(twipsRect(f.button), QRect(12000, 9000, 1500, 450));
    EXPECT_EQ(twipsRect(f.frame), QRect(1500, 1500, 6000, 3000));
}

// A main window is measured below its menu bar, the strips of its toolbar
// (420 twips) and status bar (300 twips) included, and a control of its
// client area counts its top from the toolbar's top: with 10800 twips below
// the menu bar, a control at top 9000 and 6000 high stands at 4500 and is
// 3000 high at half that height. Neither the menu bar nor the client area is
// a control of its own.
TEST(FormResize, AMainWindowIsMeasuredWithItsToolbarAndStatusBar)
{
    platform::MainForm form;
    platform::addMenuCommand(platform::addMenu(form.menuBar(), QStringLiteral("&Datei")), QStringLiteral("&Neu"), {});
    form.toolbar()->setFixedHeight(28);
    form.statusBar()->setFixedHeight(20);
    auto* button = new QPushButton(QStringLiteral("Berechnung"), form.client());
    form.resize(1024, 768);
    ASSERT_TRUE(platform::test::showActive(&form));
    const int menu = form.menuBar()->height();
    const auto sizeBelowMenu = [&](int twips) {
        form.resize(1024, menu + platform::twipsToPixels(twips));
        settle();
        ASSERT_EQ(form.height(), menu + platform::twipsToPixels(twips));
    };
    sizeBelowMenu(10800);
    ASSERT_EQ(platform::twipsTop(form.client()) - platform::pixelsToTwips(menu), 420);
    ASSERT_EQ(platform::twipsHeight(form.client()), 10800 - 420 - 300);
    // Top 9000 below the menu bar is 8580 in the client area.
    platform::setTwipsGeometry(button, 1500, 8580, 3000, 6000);

    common::FormResize r(common::rcbeamFrameCaptions());
    r.setForm(&form);
    ASSERT_EQ(r.ControlLayouts().size(), 1u);
    const common::FormResize::ControlLayout& c = r.ControlLayouts().front();
    EXPECT_EQ(c.Control, button);
    EXPECT_NEAR(c.Left, 1500 * 100.0 / 15360, 1e-4);
    EXPECT_NEAR(c.Top, 9000 * 100.0 / 10800, 1e-4);
    EXPECT_NEAR(c.Height, 6000 * 100.0 / 10800, 1e-4);

    sizeBelowMenu(5400);
    r.Resize();
    EXPECT_EQ(twipsRect(button), QRect(1500, 4500 - 420, 3000, 3000));
    EXPECT_EQ(form.client()->geometry().top(), menu + 28); // the client area stays in the layout
}

TEST(FormResize, VariantWithoutCaptionsScalesTabsAndEmptyBoxes)
{
    LayoutForm f;
    common::FormResize r({}, true);
    r.setForm(&f.form);
    platform::setTwipsSize(&f.form, 30720, 23040);
    r.Resize();
    EXPECT_EQ(twipsRect(f.tabs), QRect(3000, 12000, 18000, 9000));
    EXPECT_EQ(twipsRect(f.empty), QRect(18000, 3000, 3000, 600));
    EXPECT_EQ(twipsRect(f.toolbar).width(), 15360);

    // Handing the form over twice records every control twice.
    const std::size_t once = r.ControlLayouts().size();
    r.setForm(&f.form);
    EXPECT_EQ(r.ControlLayouts().size(), 2 * once);
}
