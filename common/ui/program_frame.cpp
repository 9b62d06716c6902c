#include "common/ui/program_frame.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/suite_host.h"
#include "common/ui/system_info_dialog.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/main_form.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace common {

void showPrinterSetup(platform::CommonDialog& dialog)
{
    dialog.Flags = platform::cdlPDPrintSetup;
    dialog.ShowPrinter();
}

SuiteCommands suiteCommands(SuiteHost& host, platform::CommonDialog& printerDialog, bool eventsBeforeProjectManager)
{
    SuiteCommands c;
    c.projectManager = [eventsBeforeProjectManager] {
        if (eventsBeforeProjectManager)
            platform::doEvents();
        startProjectManager();
    };
    SuiteHost* h = &host;
    c.projectData = [h] { showProjectDataDialog(*h); };
    c.options = [h] { showPageHeaderDialog(*h); };
    c.printerSetup = [d = &printerDialog] { showPrinterSetup(*d); };
    c.systemInfo = [h] { showSystemInfoDialog(*h); };
    c.calculator = [h] { showCalculatorDialog(*h); };
    c.calendar = [h] { showCalendarDialog(*h); };
    return c;
}

CommandGuard guardedBy(const QString& title)
{
    return [title](const std::function<void()>& f) { guarded(f, title); };
}

MenuEntry menuCommand(const QString& caption, std::function<void()> hook, const QKeySequence& shortcut)
{
    MenuEntry e;
    e.caption = caption;
    e.hook = std::move(hook);
    e.shortcut = shortcut;
    return e;
}

MenuEntry menuOf(const QString& caption, std::vector<MenuEntry> entries)
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Menu;
    e.caption = caption;
    e.entries = std::move(entries);
    return e;
}

MenuEntry menuSeparator()
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Separator;
    return e;
}

MenuEntry menuSpacer(const QString& caption, bool enabled)
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Spacer;
    e.caption = caption;
    e.enabled = enabled;
    return e;
}

MenuEntry menuGroup(std::vector<MenuEntry> entries)
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Group;
    e.entries = std::move(entries);
    return e;
}

MenuEntry keep(MenuEntry entry, QAction** action)
{
    entry.keepAction = action;
    return entry;
}

MenuEntry keepMenu(MenuEntry entry, QMenu** menu)
{
    entry.keepMenu = menu;
    return entry;
}

MenuEntry suiteFileMenu(const SuiteCommands& c, bool closeShortcutShownOnly)
{
    const QKeySequence ctrlC(QStringLiteral("Ctrl+C"));
    MenuEntry close = menuCommand(QStringLiteral("S&chließen"), c.close, ctrlC);
    close.shortcutShownOnly = closeShortcutShownOnly;
    return menuOf(QStringLiteral(" &Datei"),
                  {menuCommand(QStringLiteral("&Neu"), c.newFile, QKeySequence(QStringLiteral("Ctrl+N"))),
                   menuCommand(QStringLiteral("&Öffnen"), c.open, QKeySequence(QStringLiteral("Ctrl+O"))),
                   menuCommand(QStringLiteral("&Speichern"), c.save, QKeySequence(QStringLiteral("Ctrl+S"))),
                   menuCommand(QStringLiteral("S&peichern unter"), c.saveAs, QKeySequence(QStringLiteral("Ctrl+U"))),
                   menuSeparator(), menuCommand(QStringLiteral("&Bramil - Projektmanager"), c.projectManager),
                   menuSeparator(), close});
}

MenuEntry suiteOptionsMenu(const SuiteCommands& c, const QString& caption, bool shortcuts, std::vector<MenuEntry> more)
{
    const auto key
        = [shortcuts](const char* k) { return shortcuts ? QKeySequence(QString::fromLatin1(k)) : QKeySequence(); };
    std::vector<MenuEntry> entries{menuCommand(QStringLiteral("&Einstellungen"), c.options, key("Ctrl+E")),
                                   menuCommand(QStringLiteral("&Drucker einrichten"), c.printerSetup, key("Ctrl+D"))};
    for (MenuEntry& e : more)
        entries.push_back(std::move(e));
    return menuOf(caption, std::move(entries));
}

MenuEntry suiteBarCommands(const SuiteCommands& c)
{
    return menuGroup({menuCommand(QStringLiteral("Projektd&aten"), c.projectData),
                      menuCommand(QStringLiteral("Comp&uterkonfiguration"), c.systemInfo),
                      menuCommand(QStringLiteral("&Taschenrechner"), c.calculator)});
}

MenuEntry suiteSpacedBarMenus(const SuiteCommands& c, const QString& spacer)
{
    return menuGroup({menuCommand(QStringLiteral("Pro&jektdaten"), c.projectData), menuSpacer(spacer),
                      suiteOptionsMenu(c, QStringLiteral("&Optionen"), true), menuSpacer(spacer),
                      menuCommand(QStringLiteral("Comp&uterkonfiguration"), c.systemInfo), menuSpacer(spacer),
                      menuCommand(QStringLiteral("&Taschenrechner"), c.calculator)});
}

namespace {

std::function<void()> guardedHook(const std::function<void()>& hook, const CommandGuard& guard)
{
    if (!hook)
        return {};
    if (!guard)
        return hook;
    return [hook, guard] { guard(hook); };
}

void addEntries(QMenu* menu, const std::vector<MenuEntry>& entries, const CommandGuard& guard)
{
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator: menu->addSeparator(); break;
        case MenuEntry::Kind::Group: addEntries(menu, e.entries, guard); break;
        case MenuEntry::Kind::Menu: {
            QMenu* sub = platform::addSubMenu(menu, e.caption);
            addEntries(sub, e.entries, guard);
            if (e.keepMenu)
                *e.keepMenu = sub;
            break;
        }
        case MenuEntry::Kind::Spacer:
        case MenuEntry::Kind::Command: {
            QAction* a = platform::addMenuCommand(menu, e.caption, e.shortcutShownOnly ? QKeySequence() : e.shortcut,
                                                  guardedHook(e.hook, guard));
            if (e.shortcutShownOnly) {
                a->setShortcut(e.shortcut);
                a->setShortcutContext(Qt::WidgetShortcut);
            }
            if (e.kind == MenuEntry::Kind::Spacer)
                a->setEnabled(e.enabled);
            if (e.keepAction)
                *e.keepAction = a;
            break;
        }
        }
    }
}

void addBarEntries(QMenuBar* bar, const std::vector<MenuEntry>& entries, const CommandGuard& guard)
{
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator: bar->addSeparator(); break;
        case MenuEntry::Kind::Group: addBarEntries(bar, e.entries, guard); break;
        case MenuEntry::Kind::Menu: {
            QMenu* menu = platform::addMenu(bar, e.caption);
            addEntries(menu, e.entries, guard);
            if (e.keepMenu)
                *e.keepMenu = menu;
            break;
        }
        case MenuEntry::Kind::Spacer: {
            QAction* a = bar->addAction(e.caption);
            a->setEnabled(e.enabled);
            if (e.keepAction)
                *e.keepAction = a;
            break;
        }
        case MenuEntry::Kind::Command: {
            // A menu without items acts on its own click.
            QAction* a = bar->addAction(e.caption);
            if (!e.shortcut.isEmpty()) {
                a->setShortcut(e.shortcut);
                a->setShortcutContext(Qt::WindowShortcut);
            }
            if (auto h = guardedHook(e.hook, guard))
                QObject::connect(a, &QAction::triggered, a, [h] { h(); });
            if (e.keepAction)
                *e.keepAction = a;
            break;
        }
        }
    }
}

} // namespace

void buildMenuBar(QMenuBar* bar, const std::vector<MenuEntry>& entries, const CommandGuard& guard)
{
    if (bar)
        addBarEntries(bar, entries, guard);
}

namespace {

// A text box claims Ctrl+C as its own copy key before the window's shortcuts
// see it. The filter leaves that claim unmade for every control of the
// window, so the key reaches the close key from wherever the focus is.
class CloseKeyClaim : public QObject {
public:
    explicit CloseKeyClaim(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_C))
            return false;
        const auto* w = qobject_cast<QWidget*>(watched);
        return w && w->window() == window_;
    }

private:
    QWidget* window_;
};

} // namespace

QShortcut* addCloseKey(QWidget* window, std::function<void()> close, const CommandGuard& guard)
{
    auto* key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), window);
    key->setContext(Qt::WindowShortcut);
    QApplication::instance()->installEventFilter(new CloseKeyClaim(window));
    const auto run = [close = std::move(close)] {
        if (close)
            close();
    };
    QObject::connect(key, &QShortcut::activated, window, guardedHook(run, guard));
    return key;
}

std::vector<ToolButton> suiteToolButtons(const QWidget* window)
{
    (void)window;
    using P = ToolPicture;
    return {
        {1, QStringLiteral("Neue Datei"), toolPicture(P::New)},
        {2, QStringLiteral("Datei öffnen"), toolPicture(P::Open)},
        {3, QStringLiteral("Datei sichern"), toolPicture(P::Save)},
        {4, QStringLiteral("Datei speichern unter"), toolPicture(P::SaveAs)},
        {7, QStringLiteral("Drucker einrichten"), toolPicture(P::PrinterSetup)},
        {8, QStringLiteral("Optionen"), toolPicture(P::Options)},
        {10, QStringLiteral("Taschenrechner"), toolPicture(P::Calculator)},
        {12, QStringLiteral("Programm beenden"), toolPicture(P::Exit)},
    };
}

std::vector<ToolButton> suiteToolButtons(const QWidget* window, std::vector<ToolButton> more)
{
    std::vector<ToolButton> buttons = suiteToolButtons(window);
    for (ToolButton& b : more)
        buttons.push_back(std::move(b));
    return buttons;
}

void buildToolbar(platform::Toolbar* toolbar, const std::vector<ToolButton>& buttons, std::function<void(int)> click,
                  const CommandGuard& guard)
{
    int next = 1;
    for (const ToolButton& b : buttons) {
        while (next < b.index) {
            toolbar->addSeparatorButton();
            ++next;
        }
        toolbar->addButton(b.tip, b.picture, b.style);
        ++next;
    }
    if (click)
        QObject::connect(toolbar, &platform::Toolbar::ButtonClick, toolbar, [click, guard](int i) {
            if (guard)
                guard([&] { click(i); });
            else
                click(i);
        });
}

void buildStatusBar(platform::StatusBar* bar, const std::vector<StatusPanel>& panels, std::function<void()> click,
                    const CommandGuard& guard)
{
    for (const StatusPanel& p : panels)
        bar->addPanel(p.width, p.style, p.text, p.spring);
    if (auto h = guardedHook(click, guard))
        QObject::connect(bar, &platform::StatusBar::PanelClick, bar, [h](int) { h(); });
}

ProgramFrame suiteFrame(const QWidget* window, const SuiteCommands& c, std::function<void(int)> toolbarClick,
                        bool closeShortcutShownOnly)
{
    ProgramFrame f;
    f.menus = {suiteFileMenu(c, closeShortcutShownOnly), suiteOptionsMenu(c), suiteBarCommands(c)};
    if (c.remarks)
        f.menus.push_back(menuCommand(QStringLiteral("&Vorbemerkungen"), c.remarks));
    f.buttons = suiteToolButtons(window);
    f.toolbarClick = std::move(toolbarClick);
    f.statusClick = c.calendar;
    return f;
}

void buildProgramFrame(platform::MainForm& window, const ProgramFrame& frame, const CommandGuard& guard)
{
    buildMenuBar(window.menuBar(), frame.menus, guard);
    if (!frame.buttons.empty())
        buildToolbar(window.toolbar(), frame.buttons, frame.toolbarClick, guard);
    if (!frame.panels.empty())
        buildStatusBar(window.statusBar(), frame.panels, frame.statusClick, guard);
}

} // namespace common
