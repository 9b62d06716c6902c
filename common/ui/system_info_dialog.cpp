#include "common/ui/system_info_dialog.h"

#include "common/core/system_info.h"
#include "common/ui/suite_host.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/twips.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace common {

namespace {
// Draws an item's label and, after its tabs, its value in one column to the
// right of the widest label, so that the values line up whatever the font.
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
        const QFontMetrics fm(o.font);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString label = tab < 0 ? text : text.left(tab);
        QString value = tab < 0 ? QString() : text.mid(tab);
        value.remove(QLatin1Char('\t'));
        const QRect r = o.rect.adjusted(3, 0, 0, 0);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label);
        if (tab >= 0)
            p->drawText(r.adjusted(valueColumn(index.model(), fm), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, value);
        p->restore();
    }

private:
    static int valueColumn(const QAbstractItemModel* model, const QFontMetrics& fm)
    {
        int widest = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, 0).data().toString();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            if (tab >= 0)
                widest = std::max(widest, fm.horizontalAdvance(text.left(tab)));
        }
        return widest + fm.horizontalAdvance(QStringLiteral("  "));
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
    QFont lf(QStringLiteral("Arial"));
    lf.setPointSizeF(9.75);
    lf.setBold(true);
    List1->setFont(lf);
    List1->setItemDelegate(new TabStopDelegate(List1));
    platform::setTwipsGeometry(List1, 120, 60, 5655, 2940);
    Command1 = new QPushButton(this);
    if (host.variant().systemInfoBackCaption)
        Command1->setText(QStringLiteral("Zurück"));
    if (host.variant().systemInfoBackPicture) {
        Command1->setIcon(toolPicture(ToolPicture::Back));
        Command1->setIconSize(QSize(24, 24));
    }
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

SystemInfoDialog* showSystemInfoDialog(SuiteHost& host)
{
    return showSystemInfoDialog(
        host, host.variant().systemInfoFromProvider ? SystemInfoDialog::Provider : SystemInfoDialog::Direct);
}

SystemInfoDialog* showSystemInfoDialog(SuiteHost& host, SystemInfoDialog::Kind kind)
{
    auto* d = new SystemInfoDialog(host, kind);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
