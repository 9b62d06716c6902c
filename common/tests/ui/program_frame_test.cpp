#include "common/ui/program_frame.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/main_form.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Ran {
    std::vector<QString> hooks;
    std::vector<QString> guarded;
    auto hook(const char* name)
    {
        return [this, name] { hooks.push_back(QString::fromLatin1(name)); };
    }
    common::CommandGuard guard()
    {
        return [this](const std::function<void()>& f) {
            try {
                f();
            } catch (const std::exception& e) {
                guarded.push_back(QString::fromLatin1(e.what()));
            }
        };
    }
};

common::SuiteCommands recordingCommands(Ran& ran)
{
    common::SuiteCommands c;
    c.newFile = ran.hook("new");
    c.open = ran.hook("open");
    c.save = ran.hook("save");
    c.saveAs = ran.hook("saveAs");
    c.close = ran.hook("close");
    c.projectManager = ran.hook("projectManager");
    c.projectData = ran.hook("projectData");
    c.options = ran.hook("options");
    c.printerSetup = ran.hook("printerSetup");
    c.systemInfo = ran.hook("systemInfo");
    c.calculator = ran.hook("calculator");
    c.calendar = ran.hook("calendar");
    return c;
}

// One line an entry: caption, shortcut, and "-" for a separator, "off" for
// a disabled entry; a drop-down's items indented below it.
QStringList describe(const QList<QAction*>& actions, const QString& indent = QString())
{
    QStringList out;
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + a->text();
        if (!a->shortcut().isEmpty())
            line += QStringLiteral(" [") + a->shortcut().toString() + QStringLiteral("]");
        if (!a->isEnabled())
            line += QStringLiteral(" off");
        out << line;
        if (a->menu())
            out << describe(a->menu()->actions(), indent + QStringLiteral("  "));
    }
    return out;
}

QAction* find(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* in = find(a->menu()->actions(), text))
                return in;
    }
    return nullptr;
}

} // namespace

TEST(ProgramFrame, DescribedMenusGiveTheirEntriesShortcutsAndHooks)
{
    Ran ran;
    const common::SuiteCommands c = recordingCommands(ran);
    QMenuBar bar;
    QAction* kept = nullptr;
    QMenu* keptMenu = nullptr;
    common::buildMenuBar(
        &bar,
        {common::suiteFileMenu(c),
         common::keepMenu(
             common::suiteOptionsMenu(c, QStringLiteral(" &Optionen"), true,
                                      {common::menuCommand(QStringLiteral("&Taschenrechner"), c.calculator)}),
             &keptMenu),
         common::menuSpacer(), common::suiteBarCommands(c), common::menuSpacer(QStringLiteral(" "), true),
         common::keep(common::menuCommand(QStringLiteral("&Vorbemerkungen"), ran.hook("remarks")), &kept),
         common::menuOf(
             QStringLiteral("&Hilfe"),
             {common::menuCommand(QStringLiteral("&Programmhilfe"), ran.hook("help"), QKeySequence(Qt::Key_F2))})},
        ran.guard());
    const QStringList expected = {
        QStringLiteral(" &Datei"),
        QStringLiteral("  &Neu [Ctrl+N]"),
        QStringLiteral("  &Öffnen [Ctrl+O]"),
        QStringLiteral("  &Speichern [Ctrl+S]"),
        QStringLiteral("  S&peichern unter [Ctrl+U]"),
        QStringLiteral("  -"),
        QStringLiteral("  &Bramil - Projektmanager"),
        QStringLiteral("  -"),
        QStringLiteral("  S&chließen [Ctrl+C]"),
        QStringLiteral(" &Optionen"),
        QStringLiteral("  &Einstellungen [Ctrl+E]"),
        QStringLiteral("  &Drucker einrichten [Ctrl+D]"),
        QStringLiteral("  &Taschenrechner"),
        QStringLiteral(" off"),
        QStringLiteral("Projektd&aten"),
        QStringLiteral("Comp&uterkonfiguration"),
        QStringLiteral("&Taschenrechner"),
        QStringLiteral(" "),
        QStringLiteral("&Vorbemerkungen"),
        QStringLiteral("&Hilfe"),
        QStringLiteral("  &Programmhilfe [F2]"),
    };
    EXPECT_EQ(describe(bar.actions()), expected);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->text(), QStringLiteral("&Vorbemerkungen"));
    ASSERT_NE(keptMenu, nullptr);
    EXPECT_EQ(keptMenu->title(), QStringLiteral(" &Optionen"));

    // Each entry reaches its own hook, the drop-down items and those on the bar alike.
    const char* order[][2] = {{"&Neu", "new"},
                              {"&Öffnen", "open"},
                              {"&Speichern", "save"},
                              {"S&peichern unter", "saveAs"},
                              {"&Bramil - Projektmanager", "projectManager"},
                              {"S&chließen", "close"},
                              {"&Einstellungen", "options"},
                              {"&Drucker einrichten", "printerSetup"},
                              {"Projektd&aten", "projectData"},
                              {"Comp&uterkonfiguration", "systemInfo"},
                              {"&Vorbemerkungen", "remarks"},
                              {"&Programmhilfe", "help"}};
    std::vector<QString> want;
    for (const auto& row : order) {
        QAction* a = find(bar.actions(), QString::fromUtf8(row[0]));
        ASSERT_NE(a, nullptr) << row[0];
        a->trigger();
        want.push_back(QString::fromLatin1(row[1]));
    }
    EXPECT_EQ(ran.hooks, want);
    // The spacers do nothing.
    ran.hooks.clear();
    for (QAction* a : bar.actions())
        if (a->text().trimmed().isEmpty())
            a->trigger();
    EXPECT_TRUE(ran.hooks.empty());
}

TEST(ProgramFrame, AFailingCommandGoesToTheGuardAndAnEmptyOneIsLeftOut)
{
    Ran ran;
    common::SuiteCommands c = recordingCommands(ran);
    c.save = [] { throw std::runtime_error("kaputt"); };
    c.saveAs = nullptr;
    QMenuBar bar;
    common::buildMenuBar(&bar, {common::suiteFileMenu(c)}, ran.guard());
    find(bar.actions(), QStringLiteral("&Speichern"))->trigger();
    find(bar.actions(), QStringLiteral("S&peichern unter"))->trigger();
    find(bar.actions(), QStringLiteral("&Neu"))->trigger();
    EXPECT_EQ(ran.guarded, std::vector<QString>{QStringLiteral("kaputt")});
    EXPECT_EQ(ran.hooks, std::vector<QString>{QStringLiteral("new")});
}

TEST(ProgramFrame, ToolbarNumbersItsButtonsAndStatusBarTakesItsPanels)
{
    Ran ran;
    const common::SuiteCommands c = recordingCommands(ran);
    platform::MainForm window;
    common::ProgramFrame frame;
    frame.menus = {common::suiteFileMenu(c)};
    frame.buttons = common::suiteToolButtons(&window,
                                             {{14, QStringLiteral("Ausdruck"), QIcon(), platform::tbrDefault},
                                              {16, QStringLiteral("Werte ein"), QIcon(), platform::tbrButtonGroup}});
    frame.toolbarClick = [&](int i) { common::suiteToolbarClick(i, c); };
    frame.panels = {{4000, platform::sbrText, QStringLiteral("Programm - DIN 1052"), true}, {1500, platform::sbrDate}};
    frame.statusClick = c.calendar;
    common::buildProgramFrame(window, frame, ran.guard());

    platform::Toolbar* tb = window.toolbar();
    ASSERT_EQ(tb->buttonCount(), 16);
    const std::vector<int> separators = {5, 6, 9, 11, 13, 15};
    for (int i = 1; i <= 16; ++i) {
        const bool separator = std::find(separators.begin(), separators.end(), i) != separators.end();
        EXPECT_EQ(tb->buttonStyle(i) == platform::tbrSeparator, separator) << i;
    }
    EXPECT_EQ(tb->action(1)->toolTip(), QStringLiteral("Neue Datei"));
    EXPECT_EQ(tb->action(4)->toolTip(), QStringLiteral("Datei speichern unter"));
    EXPECT_EQ(tb->action(12)->toolTip(), QStringLiteral("Programm beenden"));
    EXPECT_EQ(tb->action(14)->toolTip(), QStringLiteral("Ausdruck"));
    EXPECT_EQ(tb->buttonStyle(16), platform::tbrButtonGroup);
    for (int i : {1, 2, 3, 4, 7, 8, 10, 12})
        emit tb->ButtonClick(i);
    EXPECT_EQ(ran.hooks,
              (std::vector<QString>{QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("save"),
                                    QStringLiteral("saveAs"), QStringLiteral("printerSetup"), QStringLiteral("options"),
                                    QStringLiteral("calculator"), QStringLiteral("close")}));

    platform::StatusBar* sb = window.statusBar();
    ASSERT_EQ(sb->panelCount(), 2);
    EXPECT_EQ(sb->panelText(1), QStringLiteral("Programm - DIN 1052"));
    ran.hooks.clear();
    emit sb->PanelClick(2);
    EXPECT_EQ(ran.hooks, std::vector<QString>{QStringLiteral("calendar")});
}

TEST(ProgramFrame, CloseKeyClosesFromATextBoxAndFromEveryOtherControl)
{
    Ran ran;
    platform::MainForm window;
    auto* box = new QLineEdit(QStringLiteral("12,5"), window.client());
    auto* button = new QPushButton(QStringLiteral("OK"), window.client());
    button->move(0, 40);
    window.resize(300, 200);
    common::buildMenuBar(window.menuBar(), {common::suiteFileMenu(recordingCommands(ran), true)}, ran.guard());
    common::addCloseKey(&window, ran.hook("close"), ran.guard());
    ASSERT_TRUE(platform::test::showActive(&window));
    // The menu only shows the key; it does not take it.
    QAction* close = find(window.menuBar()->actions(), QStringLiteral("S&chließen"));
    EXPECT_EQ(close->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(close->shortcutContext(), Qt::WidgetShortcut);

    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->clear();
    platform::test::pressShortcutKey(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ran.hooks, std::vector<QString>{QStringLiteral("close")});
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    ran.hooks.clear();
    button->setFocus();
    platform::test::pressShortcutKey(button, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ran.hooks, std::vector<QString>{QStringLiteral("close")});
    // Another window's text box keeps its copy key.
    QLineEdit other(QStringLiteral("7"));
    ASSERT_TRUE(platform::test::showActive(&other));
    other.selectAll();
    ran.hooks.clear();
    platform::test::pressShortcutKey(&other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ran.hooks.empty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7"));
}
