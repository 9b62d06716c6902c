#include "platform/ui/list_view.h"

#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

ListView::ListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(this, &QTreeWidget::itemClicked, this, [this] {
        emit ItemClick();
        emit Click();
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
    // Clicks on the empty space below the rows reach the list too.
    viewport()->installEventFilter(this);
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool empty = mouse->button() == Qt::LeftButton && !itemAt(mouse->position().toPoint());
        if (type == QEvent::MouseButtonPress) {
            emptyPress_ = empty;
        } else if (type == QEvent::MouseButtonDblClick) {
            emptyPress_ = false;
            if (empty)
                emit DblClick();
        } else if (empty && emptyPress_) {
            emptyPress_ = false;
            emit Click();
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void ListView::paintEvent(QPaintEvent* event)
{
    // Striped rows as a tiled background picture two rows high gives them:
    // the bands also run on right of the columns and below the last row, and
    // over a list emptied since, in the row height of the striping.
    if (alternatingRowColors()) {
        const int rows = topLevelItemCount();
        const QRect first = rows > 0 ? visualItemRect(topLevelItem(0)) : QRect(0, 0, 0, stripeHeight_);
        const int h = first.height();
        if (h > 0) {
            QPainter p(viewport());
            const int width = viewport()->width();
            int i = first.top() < 0 ? -first.top() / h : 0;
            for (int y = first.top() + i * h; y < viewport()->height(); ++i, y += h)
                p.fillRect(QRect(0, y, width, h), palette().brush(i % 2 == 1 ? QPalette::AlternateBase : QPalette::Base));
        }
    }
    QTreeWidget::paintEvent(event);
}

int ListView::addColumnHeader(const QString& caption, double widthTwips)
{
    const int c = columnCount();
    setColumnCount(c + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(c, caption);
    h->setTextAlignment(c, c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    setColumnWidth(c, qMax(0, twipsToPixels(widthTwips)));
    return c + 1;
}

int ListView::addItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    for (int c = 1; c < columnCount(); ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
    return topLevelItemCount();
}

QString ListView::subItem(int r, int i) const
{
    const QTreeWidgetItem* item = row(r);
    return (item && i >= 0) ? item->text(i) : QString();
}

void ListView::setSubItem(int r, int i, const QString& text)
{
    QTreeWidgetItem* item = row(r);
    if (!item || i < 0 || i >= qMax(1, columnCount()))
        return;
    // The cell keeps its alignment: centred from addItem, or what the
    // caller gave it.
    item->setText(i, text);
}

void ListView::setSubItemColor(int r, int i, platform::ColorValue color)
{
    if (QTreeWidgetItem* item = row(r); item && i >= 0 && i < qMax(1, columnCount()))
        item->setForeground(i, toQColor(color));
}

bool ListView::selected(int r) const
{
    const QTreeWidgetItem* item = row(r);
    return item && item->isSelected();
}

void ListView::setSelected(int r, bool on)
{
    if (QTreeWidgetItem* item = row(r))
        item->setSelected(on);
}

int ListView::firstSelected() const
{
    for (int r = 1; r <= topLevelItemCount(); ++r)
        if (topLevelItem(r - 1)->isSelected())
            return r;
    return 0;
}

double ListView::itemHeight() const
{
    if (topLevelItemCount() == 0)
        return 0.0;
    return pixelsToTwips(visualItemRect(topLevelItem(0)).height());
}

void ListView::setStripes(platform::ColorValue first, platform::ColorValue second)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(first));
    p.setColor(QPalette::AlternateBase, toQColor(second));
    setPalette(p);
    // An empty list gives no row height: it shows no bands.
    stripeHeight_ = topLevelItemCount() > 0 ? visualItemRect(topLevelItem(0)).height() : 0;
    setAlternatingRowColors(true);
    viewport()->update();
}

} // namespace platform
