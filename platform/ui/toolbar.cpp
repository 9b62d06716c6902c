#include "platform/ui/toolbar.h"

#include "platform/ui/focus_entry.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QToolButton>

namespace platform {

Toolbar::Toolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
}

int Toolbar::addButton(const QString& toolTip, const QIcon& picture, int style, const QString& caption)
{
    if (style == tbrSeparator)
        return addSeparatorButton();
    if (style == tbrPlaceholder)
        return addPlaceholder(0);
    QAction* a = addAction(picture, caption.isEmpty() ? toolTip : caption);
    a->setToolTip(toolTip);
    if (!caption.isEmpty())
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (style == tbrCheck || style == tbrButtonGroup)
        a->setCheckable(true);
    if (style == tbrButtonGroup) {
        if (!group_)
            group_ = new QActionGroup(this);
        group_->addAction(a);
    } else {
        // Only adjacent group buttons are exclusive with each other.
        group_ = nullptr;
    }
    buttons_.append({a, style});
    const int index = int(buttons_.size());
    // A toolbar button leaves the focus in the box typed into; where the
    // window asks for it, the command runs on the box's entry taken.
    connect(a, &QAction::triggered, this, [this, index] {
        takeFocusedEntryForCommand();
        emit ButtonClick(index);
    });
    return index;
}

void Toolbar::setTwipsHeight(double twips)
{
    const int height = qMax(1, twipsToPixels(twips));
    fixedHeight_ = true;
    applyFixedMargins();
    const int room = height - 2 * kFixedMargin;
    // The bar's own buttons share its picture size; a picture button placed
    // on it shrinks its own.
    QList<QToolButton*> own;
    for (QToolButton* b : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (b->defaultAction())
            own.append(b);
    auto tallest = [&own] {
        int h = 0;
        for (const QToolButton* b : own)
            h = qMax(h, b->sizeHint().height());
        return h;
    };
    for (int side = iconSize().height(); side > 1 && tallest() > room; --side)
        setIconSize(QSize(side - 1, side - 1));
    for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QToolButton*>(b) || b->icon().isNull())
            continue;
        for (int side = b->iconSize().height(); side > 1 && b->sizeHint().height() > room; --side)
            b->setIconSize(QSize(side - 1, side - 1));
    }
    setFixedHeight(height);
}

// The style's margins of a toolbar are twice those of a bar of the
// specified platform; a bar of fixed height keeps the narrower ones, which
// the layout takes back from the style on every change of style.
void Toolbar::applyFixedMargins()
{
    if (layout())
        layout()->setContentsMargins(kFixedMargin, kFixedMargin, kFixedMargin, kFixedMargin);
}

bool Toolbar::event(QEvent* e)
{
    const bool done = QToolBar::event(e);
    if (fixedHeight_ && e->type() == QEvent::StyleChange)
        applyFixedMargins();
    return done;
}

int Toolbar::addSeparatorButton()
{
    group_ = nullptr;
    buttons_.append({addSeparator(), tbrSeparator});
    return int(buttons_.size());
}

int Toolbar::addPlaceholder(double widthTwips, QWidget* control)
{
    group_ = nullptr;
    QWidget* w = control ? control : new QWidget(this);
    if (!control)
        w->setFixedWidth(qMax(0, twipsToPixels(widthTwips)));
    buttons_.append({addWidget(w), tbrPlaceholder});
    return int(buttons_.size());
}

const Toolbar::Entry* Toolbar::entry(int index) const
{
    return (index >= 1 && index <= buttons_.size()) ? &buttons_[index - 1] : nullptr;
}

int Toolbar::buttonStyle(int index) const
{
    const Entry* e = entry(index);
    return e ? e->style : -1;
}

QAction* Toolbar::action(int index) const
{
    const Entry* e = entry(index);
    return e ? e->action : nullptr;
}

bool Toolbar::buttonEnabled(int index) const
{
    const Entry* e = entry(index);
    return e && e->action->isEnabled();
}

void Toolbar::setButtonEnabled(int index, bool on)
{
    if (const Entry* e = entry(index))
        e->action->setEnabled(on);
}

bool Toolbar::buttonValue(int index) const
{
    const Entry* e = entry(index);
    return e && e->action->isChecked();
}

void Toolbar::setButtonValue(int index, bool pressed)
{
    if (const Entry* e = entry(index); e && e->action->isCheckable())
        e->action->setChecked(pressed);
}

void Toolbar::setButtonToolTip(int index, const QString& text)
{
    if (const Entry* e = entry(index))
        e->action->setToolTip(text);
}

void Toolbar::setButtonVisible(int index, bool on)
{
    if (const Entry* e = entry(index))
        e->action->setVisible(on);
}

} // namespace platform
