/*
 * Shows a row of labels as numbered panels and reports left clicks on them. The list of panels
 * keeps the order of adding, and calls that take a number look it up through panel(), so a number
 * out of range changes nothing and reads as empty or 0. One timer, made with the first date or
 * time panel, refreshes all panels of these two styles.
 */
#include "platform/ui/status_bar.h"

#include "platform/ui/twips.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace platform {

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int StatusBar::addPanel(double widthTwips, int style, const QString& text, bool spring)
{
    auto* l = new QLabel(text, this);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(1);
    if (spring)
        l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        l->setFixedWidth(qMax(0, twipsToPixels(widthTwips)));
    // A plain QLabel has no click signal, so the bar watches its events.
    l->installEventFilter(this);
    // Spring panels each get stretch 1 and share the free width; the others get 0 and keep theirs.
    static_cast<QHBoxLayout*>(layout())->addWidget(l, spring ? 1 : 0);
    panels_.append({l, style});
    if (style == sbrDate || style == sbrTime) {
        if (!clock_) {
            clock_ = new QTimer(this);
            connect(clock_, &QTimer::timeout, this, &StatusBar::updateClock);
            clock_->start(1000);
        }
        // The new panel is already in the list, so it shows the date or time at once instead of
        // after the first tick; this replaces the text passed in.
        updateClock();
    }
    return int(panels_.size());
}

void StatusBar::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const Panel& p : panels_) {
        if (p.style == sbrDate)
            p.label->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
        else if (p.style == sbrTime)
            p.label->setText(now.toString(QStringLiteral("HH:mm")));
    }
}

QLabel* StatusBar::panel(int index) const
{
    // Number 1 is entry 0; with three panels, 0 and 4 give nullptr.
    return (index >= 1 && index <= panels_.size()) ? panels_[index - 1].label : nullptr;
}

QString StatusBar::panelText(int index) const
{
    const QLabel* l = panel(index);
    return l ? l->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text)
{
    if (QLabel* l = panel(index))
        l->setText(text);
}

double StatusBar::panelLeft(int index) const
{
    const QLabel* l = panel(index);
    // The position is set by the layout, so it holds only once the layout has placed the labels.
    return l ? pixelsToTwips(l->x()) : 0.0;
}

double StatusBar::panelWidth(int index) const
{
    const QLabel* l = panel(index);
    return l ? pixelsToTwips(l->width()) : 0.0;
}

void StatusBar::setPanelWidth(int index, double twips)
{
    if (QLabel* l = panel(index))
        l->setFixedWidth(qMax(0, twipsToPixels(twips)));
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The filter sees clicks also on a greyed window, which must not act.
        for (qsizetype i = 0; i < panels_.size(); ++i)
            if (panels_[i].label == watched && panels_[i].label->isEnabled())
                emit PanelClick(int(i) + 1);
    }
    // The click is not consumed here; the base class decides whether the label still receives it.
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
