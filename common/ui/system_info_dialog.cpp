#include "common/ui/system_info_dialog.h"

#include "common/core/system_info.h"
#include "common/ui/suite_host.h"
#include "platform/ui/twips.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace common {

namespace {
// Draws an item's text with tab stops, so that the values line up.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QTextOption to;
        to.setTabStopDistance(64);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(o.rect.adjusted(3, 0, 0, 0)), text, to);
        p->restore();
    }
};
} // namespace

SystemInfoDialog::SystemInfoDialog(SuiteHost& host, Kind kind)
    : SuiteDialog()
    , host_(host)
    , kind_(kind)
{
    setWindowTitle(QStringLiteral("  Systemkonfiguration"));
    const bool compact = host.variant().compactSystemInfo;
    platform::setTwipsSize(this, 5895, compact ? 3510 : 3855);
    List1 = new QListWidget(this);
    QFont lf(QStringLiteral("Arial"), 10);
    lf.setBold(true);
    List1->setFont(lf);
    List1->setItemDelegate(new TabStopDelegate(List1));
    platform::setTwipsGeometry(List1, 120, 60, 5655, 2940);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    QFont bf(QStringLiteral("Arial"));
    bf.setPointSizeF(compact ? 12 : 8.25);
    bf.setBold(true);
    Command1->setFont(bf);
    platform::setTwipsGeometry(Command1, 120, 3060, 5655, compact ? 375 : 615);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void SystemInfoDialog::Form_Load()
{
    if (kind_ == Provider)
        List1->addItems(systemInformationControlItems(host_.systemFacts()));
}

void SystemInfoDialog::Form_Activate()
{
    if (kind_ == Direct)
        appendItems();
}

void SystemInfoDialog::appendItems()
{
    List1->addItems(systemConfigurationItems(host_.systemFacts()));
}

void SystemInfoDialog::Form_Resize()
{
    setTopmost(true);
}

SystemInfoDialog* showSystemInfoDialog(SuiteHost& host, SystemInfoDialog::Kind kind)
{
    auto* d = new SystemInfoDialog(host, kind);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
