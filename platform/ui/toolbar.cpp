#include "platform/ui/toolbar.h"

#include "platform/ui/focus_entry.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QAbstractButton>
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
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this)
                                + style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this));
    // The bar's own buttons and the picture buttons placed on it.
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        auto* t = qobject_cast<QToolButton*>(b);
        if (t ? t->defaultAction() != nullptr : !b->icon().isNull())
            buttons.append(b);
    }
    auto tallest = [&buttons] {
        int h = 0;
        for (const QAbstractButton* b : buttons)
            h = qMax(h, b->sizeHint().height());
        return h;
    };
    for (int side = iconSize().height(); side > 1 && tallest() + margins > height; --side) {
        setIconSize(QSize(side - 1, side - 1));
        for (QAbstractButton* b : buttons)
            if (!qobject_cast<QToolButton*>(b) && b->iconSize().height() > side - 1)
                b->setIconSize(QSize(side - 1, side - 1));
    }
    setFixedHeight(height);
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
