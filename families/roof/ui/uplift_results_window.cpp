/*
 * Shows the suction results per support in a small fixed window, with the governing anchoring
 * force below the list. The figures are not calculated here: the window asks the callback given at
 * construction for a finished list, and loading the form triggers that. A variant supplies the
 * texts and decides whether the opener is hidden while the window is open. A hidden opener is
 * remembered on opening and shown again on unload, so closing has to go through unload.
 */
#include "families/roof/ui/uplift_results_window.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QLabel>
#include <QPushButton>

namespace roof {

namespace {

QLabel* label(QWidget* parent, const QString& text, double top, bool red)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    if (red)
        l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    platform::setTwipsGeometry(l, 120, top, 6600, 260);
    return l;
}

QString two(double v) { return platform::formatNumber(v, "0.00"); }

} // namespace

// The initialisers follow the member order of the struct: caption, note, hideOpener.
UpliftWindowVariant purlinUpliftWindow()
{
    return {QStringLiteral(" Ergebnisse Sognachweis Anströmung 90° bzw. 180°"),
            QStringLiteral(" Die angegebenen Lasten wirken rechtwinklig zur Dachebene!"), false};
}

UpliftWindowVariant rafterUpliftWindow()
{
    return {QStringLiteral(" Ergebnisse Sognachweis für den Eck -/ Randbereich"),
            QStringLiteral(" Die angegebenen Lasten wirken rechtwinklig zur Dachebene und sind Absolutwerte!"), true};
}

UpliftResultsWindow::UpliftResultsWindow(UpliftWindowVariant variant, std::function<UpliftList()> results)
    : platform::Form(nullptr)
    , variant_(std::move(variant))
    , results_(std::move(results))
{
    setWindowTitle(variant_.caption);
    platform::setTwipsSize(this, 6960, 4380);
    setFixedBorder(true);
    setShowInTaskbar(false);
    ListView1 = new platform::ListView(this);
    platform::setTwipsGeometry(ListView1, 120, 120, 6600, 2280);
    const char* columns[] = {"Lager", "S-gDach [kN] ", "S-Sog [kN]", "F-Trag [kN]"};
    const double widths[] = {900, 1900, 1900, 1800};
    // The widths add up to 6500 twips, which leaves 100 of the list's 6600.
    for (int i = 0; i < 4; ++i)
        ListView1->addColumnHeader(QString::fromUtf8(columns[i]), widths[i]);
    Label1 = label(this, variant_.loadsNote, 2520, true);
    // The formula is fixed text; a change to how the callback forms F-Trag has to be repeated here
    // by hand.
    Label3 = label(this, QStringLiteral(" F-Trag = 1.50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor"), 2820, true);
    Label2 = label(this, QString(), 3180, false);
    Comm2 = new QPushButton(this);
    Comm2->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    Comm2->setIcon(common::toolPicture(common::ToolPicture::Back));
    // The right edge, 5865 + 855 = 6720, lines up with that of the list, 120 + 6600.
    platform::setTwipsGeometry(Comm2, 5865, 3540, 855, 420);
    connect(Comm2, &QPushButton::clicked, this,
            [this] { common::guarded([this] { Comm2_Click(); }, QStringLiteral(" Fehler")); });
}

void UpliftResultsWindow::open(QWidget* opener)
{
    centerOnScreen();
    if (variant_.hideOpener) {
        // Kept for Form_Unload; without it the opener would stay hidden after this window closes.
        hidden_ = opener;
        if (opener)
            opener->hide();
        show();
        return;
    }
    showModeless(opener);
}

void UpliftResultsWindow::Form_Load() { FillUpliftList(); }

void UpliftResultsWindow::Form_Resize() { setTopmost(true); }

void UpliftResultsWindow::Form_Unload(bool& cancel)
{
    (void)cancel;
    // Null when the variant hides nothing, when there was no opener, or when the opener has been
    // destroyed meanwhile.
    if (hidden_)
        hidden_->show();
    hidden_ = nullptr;
}

// Clears the list first, so a repeated call replaces the rows. Without a callback the list stays
// empty and the maximum reads as zero.
void UpliftResultsWindow::FillUpliftList()
{
    ListView1->clearItems();
    const UpliftList list = results_ ? results_() : UpliftList();
    int k = 0;
    for (const UpliftRow& r : list.rows) {
        // The support number is k, counted from 1; row is the index the list returns for filling
        // the other columns.
        const int row = ListView1->addItem(platform::formatNumber(++k, "0"));
        // The dead-load share takes no wind and is always shown.
        const bool formed = list.notPossible.isEmpty();
        const QString none = QStringLiteral("---");
        ListView1->setSubItem(row, 1, two(r.deadLoad));
        ListView1->setSubItem(row, 2, formed ? two(r.suction) : none);
        ListView1->setSubItem(row, 3, formed ? two(r.anchoring) : none);
    }
    // The reason applies to the whole list: it replaces the maximum, just as every row shows
    // dashes for suction and anchoring.
    if (!list.notPossible.isEmpty())
        Label2->setText(list.notPossible);
    else
        Label2->setText(QStringLiteral("maximal erforderliche Kraft F-Trag = ") + two(list.maximum) + QStringLiteral(" kN"));
}

void UpliftResultsWindow::Comm2_Click()
{
    // When the shrinking reports false, the unload is skipped.
    if (!platform::shrinkWindow(*this, 1600, 2000))
        return;
    unload();
}

} // namespace roof
