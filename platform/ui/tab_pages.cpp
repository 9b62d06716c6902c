#include "platform/ui/tab_pages.h"

#include <QTabBar>

namespace platform {

TabPages::TabPages(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int left = previous_;
        previous_ = now;
        if (left >= 0 && now >= 0)
            emit Click(left);
    });
    connect(tabBar(), &QTabBar::tabBarDoubleClicked, this, [this](int) { emit DblClick(); });
}

void TabPages::setTab(int index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

void TabPages::setTabEnabled(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    // The page shown stays shown when it is switched off, and nothing is clicked.
    const int shown = currentIndex();
    const QSignalBlocker block(this);
    QTabWidget::setTabEnabled(index, on);
    // Only a page moved here needs the page left set anew; a call made while
    // a change of page is under way (a focus handler) must keep it.
    if (currentIndex() != shown) {
        setCurrentIndex(shown);
        previous_ = currentIndex();
    }
}

QWidget* TabPages::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    addTab(page, caption);
    return page;
}

} // namespace platform
