#include "common/ui/item_remark_dialog.h"

#include "common/ui/suite_host.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common {

ItemRemarkDialog::ItemRemarkDialog(SuiteHost& host, LoadRemarkStore store, ItemRemarkVariant variant)
    : SuiteDialog()
    , host_(host)
    , store_(store)
    , variant_(variant)
{
    setWindowTitle(QStringLiteral("  Bemerkungen"));
    platform::setTwipsSize(this, 8670, 1245);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("Bemerkung:"), this), 120, 150, 1200, 300);
    Text1 = new QLineEdit(this);
    platform::limitTypedLength(Text1, 15);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    Text1->setFont(f);
    platform::setTwipsGeometry(Text1, 1380, 120, 5295, 315);
    platform::setTwipsGeometry(new QLabel(QStringLiteral("(max. 15 Zeichen)"), this), 6780, 150, 1800, 300);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    QFont bf(QStringLiteral("Arial"));
    bf.setPointSizeF(9.75);
    bf.setBold(true);
    Command1->setFont(bf);
    platform::setTwipsGeometry(Command1, 120, 570, 8430, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

template <class F>
void ItemRemarkDialog::forSelected(F f)
{
    Array<QString, 2>& r = store_.LoadRemarks;
    const int item = store_.RemarkEditItem.toInt();
    const int loadRow = store_.RemarkEditLoadRow.toInt();
    const int cantileverRow = store_.RemarkEditCantileverRow;
    // Callers select only rows of their tables; anything else addresses no entry.
    if (item >= 1 && item <= variant_.itemRows && r.inRange(1, item))
        f(r(1, item));
    if (loadRow > 0 && r.inRange(2, loadRow))
        f(r(2, loadRow));
    if (cantileverRow > 0 && r.inRange(3, cantileverRow))
        f(r(3, cantileverRow));
}

void ItemRemarkDialog::Form_Load()
{
    if (variant_.rowSelectionClearsItem && (store_.RemarkEditLoadRow.toInt() > 0 || store_.RemarkEditCantileverRow > 0))
        store_.RemarkEditItem = Cell(0);
    forSelected([this](QString& entry) { Text1->setText(entry); });
}

void ItemRemarkDialog::Form_Resize()
{
    setTopmost(true);
}

void ItemRemarkDialog::Command1_Click()
{
    const QString text = Text1->text();
    bool changed = false;
    forSelected([&](QString& entry) {
        changed = changed || entry != text;
        entry = text;
    });
    if (changed)
        host_.markPositionChanged();
    store_.RemarkEditItem = Cell(0);
    store_.RemarkEditLoadRow = Cell(0);
    store_.RemarkEditCantileverRow = 0;
    unload();
}

ItemRemarkDialog* showItemRemarkDialog(SuiteHost& host, LoadRemarkStore store, ItemRemarkVariant variant)
{
    auto* d = new ItemRemarkDialog(host, store, variant);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
