#include "platform/ui/main_form.h"

#include "platform/ui/focus_entry.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace platform {

MainForm::MainForm(QWidget* parent)
    : Form(parent)
    , layout_(new QVBoxLayout(this))
    , client_(new QWidget(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_, 1);
}

QMenuBar* MainForm::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void MainForm::endToolbarShortOfRightEdge(double twips)
{
    const double width = twipsWidth(this);
    if (width > twips)
        toolbar()->setMaximumWidth(twipsToPixels(width - twips));
}

void MainForm::placeToolbar(double left, double width)
{
    Toolbar* bar = toolbar();
    if (!toolbarRow_) {
        layout_->removeWidget(bar);
        toolbarRow_ = new QHBoxLayout;
        toolbarRow_->setSpacing(0);
        // The bar takes the row up to its width; the stretch behind it takes
        // the rest, so the bar keeps to the left instead of being centred.
        toolbarRow_->addWidget(bar, 1);
        toolbarRow_->addStretch(0);
        layout_->insertLayout(0, toolbarRow_);
    }
    toolbarRow_->setContentsMargins(twipsToPixels(left), 0, 0, 0);
    bar->setMaximumWidth(twipsToPixels(width));
}

Toolbar* MainForm::toolbar()
{
    if (!toolbar_) {
        toolbar_ = new Toolbar(this);
        layout_->insertWidget(0, toolbar_);
    }
    return toolbar_;
}

StatusBar* MainForm::statusBar()
{
    if (!statusBar_) {
        statusBar_ = new StatusBar(this);
        layout_->addWidget(statusBar_);
    }
    return statusBar_;
}

QMenu* addMenu(QMenuBar* bar, const QString& caption)
{
    return bar ? bar->addMenu(caption) : nullptr;
}

QMenu* addSubMenu(QMenu* menu, const QString& caption)
{
    return menu ? menu->addMenu(caption) : nullptr;
}

QAction* addMenuCommand(QMenu* menu, const QString& caption, const QKeySequence& shortcut, std::function<void()> handler)
{
    if (!menu)
        return nullptr;
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // A shortcut leaves the focus in the box typed into; where the window
    // asks for it, the command runs on the box's entry taken.
    if (handler)
        QObject::connect(a, &QAction::triggered, a, [h = std::move(handler)] {
            takeFocusedEntryForCommand();
            h();
        });
    return a;
}

} // namespace platform
