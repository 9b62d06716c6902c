#pragma once

#include "platform/ui/form.h"

#include <QKeySequence>

#include <functional>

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

    // The toolbar ends `twips` short of the window's right edge; a window no
    // wider than that leaves it as it is.
    void endToolbarShortOfRightEdge(double twips);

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
