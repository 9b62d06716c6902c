#pragma once

#include "common/ui/suite_toolbar.h"

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

namespace platform {
class CommonDialog;
class MainForm;
class StatusBar;
class Toolbar;
} // namespace platform

namespace common {

class SuiteHost;

// The commands behind the standard menus, toolbar buttons and status bar of
// a main window. The file commands are the program's own; the small suite
// commands have their standard forms (suiteCommands). An empty one is not run.
struct SuiteCommands : SuiteToolbarCommands {
    std::function<void()> projectManager;
    std::function<void()> projectData;
    std::function<void()> systemInfo;
    std::function<void()> calendar;
    std::function<void()> remarks;
};

// The standard small commands of the suite for a main window: project
// manager (with the pending events let through first where the program does
// so), project data, page header ("options"), printer set-up on the given
// dialog, system configuration, calculator and calendar.
SuiteCommands suiteCommands(SuiteHost& host, platform::CommonDialog& printerDialog,
                            bool eventsBeforeProjectManager = false);

// The printer set-up on a program's common dialog.
void showPrinterSetup(platform::CommonDialog& dialog);

// The file commands of a main window by their usual names.
template <class Window>
void bindFileCommands(SuiteCommands& c, Window& w)
{
    c.newFile = [&w] { w.mnuFNew_Click(); };
    c.open = [&w] { w.mnuFOpen_Click(); };
    c.save = [&w] { w.mnuFSave_Click(); };
    c.saveAs = [&w] { w.mnuFSaveAs_Click(); };
    c.close = [&w] { w.mnuFClose_Click(); };
}

// Runs a command of the frame behind the program's error guard.
using CommandGuard = std::function<void(const std::function<void()>&)>;
// The guard that shows what escapes a command under the given title.
CommandGuard guardedBy(const QString& title);

// One entry of the menu bar or of a drop-down menu.
struct MenuEntry {
    enum class Kind { Command, Menu, Separator, Spacer, Group };
    Kind kind = Kind::Command;
    QString caption;
    QKeySequence shortcut;
    std::function<void()> hook;
    // The entries of a drop-down menu, or of a group set in its place.
    std::vector<MenuEntry> entries;
    // A command whose shortcut is only shown; the key itself is taken elsewhere.
    bool shortcutShownOnly = false;
    // A spacer that stays enabled (and does nothing).
    bool enabled = false;
    // Where the window keeps the action or menu made for this entry.
    QAction** keepAction = nullptr;
    QMenu** keepMenu = nullptr;
};

// A command; on the menu bar itself it acts on its own click.
MenuEntry menuCommand(const QString& caption, std::function<void()> hook, const QKeySequence& shortcut = {});
MenuEntry menuOf(const QString& caption, std::vector<MenuEntry> entries);
MenuEntry menuSeparator();
// An entry of the menu bar without a command, disabled unless told.
MenuEntry menuSpacer(const QString& caption = QString(), bool enabled = false);
// Entries set in place, one after another.
MenuEntry menuGroup(std::vector<MenuEntry> entries);
MenuEntry keep(MenuEntry entry, QAction** action);
MenuEntry keepMenu(MenuEntry entry, QMenu** menu);

// " &Datei": Neu, Öffnen, Speichern, Speichern unter, Projektmanager,
// Schließen. closeShortcutShownOnly: "Ctrl+C" stands beside "Schließen" but
// the key goes through the close key (addCloseKey).
MenuEntry suiteFileMenu(const SuiteCommands& c, bool closeShortcutShownOnly = false);
// "Einstellungen" and "Drucker einrichten" (with Ctrl+E and Ctrl+D where the
// program has them), then whatever the program adds below.
MenuEntry suiteOptionsMenu(const SuiteCommands& c, const QString& caption = QStringLiteral("&Optionen"),
                           bool shortcuts = false, std::vector<MenuEntry> more = {});
// "Projektd&aten", "Comp&uterkonfiguration", "&Taschenrechner" on the bar.
MenuEntry suiteBarCommands(const SuiteCommands& c);

// "Pro&jektdaten", "&Optionen" (with Ctrl+E and Ctrl+D),
// "Comp&uterkonfiguration" and "&Taschenrechner" on the bar, a disabled
// spacer with the given caption between each two.
MenuEntry suiteSpacedBarMenus(const SuiteCommands& c, const QString& spacer = QString());

void buildMenuBar(QMenuBar* bar, const std::vector<MenuEntry>& entries, const CommandGuard& guard);

// Ctrl+C in the window closes it, whichever control has the focus (a text
// box does not copy with it).
QShortcut* addCloseKey(QWidget* window, std::function<void()> close, const CommandGuard& guard);

// One button of the toolbar with its number; the numbers left out between
// two buttons are separators.
struct ToolButton {
    ToolButton(int index, QString tip, QIcon picture = QIcon(), int style = 0)
        : index(index)
        , tip(std::move(tip))
        , picture(std::move(picture))
        , style(style)
    {
    }
    int index;
    QString tip;
    QIcon picture;
    int style;
};

// The suite's buttons 1 to 12: new, open, save, save as, printer set-up,
// options, calculator and close.
std::vector<ToolButton> suiteToolButtons(const QWidget* window);
// The same followed by a program's own buttons.
std::vector<ToolButton> suiteToolButtons(const QWidget* window, std::vector<ToolButton> more);

void buildToolbar(platform::Toolbar* toolbar, const std::vector<ToolButton>& buttons, std::function<void(int)> click,
                  const CommandGuard& guard);

struct StatusPanel {
    StatusPanel(double width, int style = 0, QString text = QString(), bool spring = false)
        : width(width)
        , style(style)
        , text(std::move(text))
        , spring(spring)
    {
    }
    double width;
    int style;
    QString text;
    bool spring;
};

// The panels; a click on any of them runs click where there is one.
void buildStatusBar(platform::StatusBar* bar, const std::vector<StatusPanel>& panels, std::function<void()> click,
                    const CommandGuard& guard);

// What a main window's frame holds: menus, toolbar buttons and their click,
// status panels and their click.
struct ProgramFrame {
    std::vector<MenuEntry> menus;
    std::vector<ToolButton> buttons;
    std::function<void(int)> toolbarClick;
    std::vector<StatusPanel> panels;
    std::function<void()> statusClick;
};

// The frame most programs carry: " &Datei", "&Optionen", the three commands
// on the bar and "&Vorbemerkungen" where the program has remarks; the suite's
// buttons with their click; the calendar behind the status bar. The
// program adds its panels and what else it has.
ProgramFrame suiteFrame(const QWidget* window, const SuiteCommands& c, std::function<void(int)> toolbarClick,
                        bool closeShortcutShownOnly = false);

// Builds menu bar, toolbar (when there are buttons) and status bar (when
// there are panels) of the window.
void buildProgramFrame(platform::MainForm& window, const ProgramFrame& frame, const CommandGuard& guard);

} // namespace common
