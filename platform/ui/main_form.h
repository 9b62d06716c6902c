#pragma once

#include "platform/ui/form.h"

#include <QKeySequence>

#include <functional>

class QHBoxLayout;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace platform {

class StatusBar;
class Toolbar;

// A program's main window: menu bar, toolbar and status bar around a client
// area in which the controls are placed in twips. Each of them is made on first use.
class MainForm : public Form {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);

    QMenuBar* menuBar();
    Toolbar* toolbar();
    StatusBar* statusBar();
    QWidget* client() const { return client_; }

    // The toolbar is `twips` narrower than the window, so a bar from the left
    // edge ends that far short of the right one; a window no wider than that
    // leaves it as it is.
    void endToolbarShortOfRightEdge(double twips);

    // The toolbar stands `left` twips in from the window's left edge and is
    // `width` twips wide, cut where the window is narrower; without this it
    // runs across the whole window.
    void placeToolbar(double left, double width);

    // Whether its menu and toolbar commands first take the entry of the
    // focused value box, as leaving the box would (takeFocusedEntry): for a
    // program whose commands calculate, print or save from what only a box's
    // leave stores, such as a table cell being typed into. Off by default:
    // a command leaves the focus, and the entry, in the box.
    void setCommandsTakeFocusedEntry(bool on) { commandsTakeEntry_ = on; }
    bool commandsTakeFocusedEntry() const { return commandsTakeEntry_; }

private:
    QVBoxLayout* layout_;
    QMenuBar* menuBar_ = nullptr;
    Toolbar* toolbar_ = nullptr;
    QHBoxLayout* toolbarRow_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    QWidget* client_;
    bool commandsTakeEntry_ = false;
};

// A menu with an accelerator in its caption ("&Datei").
QMenu* addMenu(QMenuBar* bar, const QString& caption);
QMenu* addSubMenu(QMenu* menu, const QString& caption);
// A command with its accelerator and an optional shortcut ("Ctrl+N", "F2").
QAction* addMenuCommand(QMenu* menu, const QString& caption, const QKeySequence& shortcut, std::function<void()> handler);
inline QAction* addMenuCommand(QMenu* menu, const QString& caption, std::function<void()> handler)
{
    return addMenuCommand(menu, caption, QKeySequence(), std::move(handler));
}

} // namespace platform
