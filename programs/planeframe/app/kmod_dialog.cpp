#include "programs/planeframe/app/kmod_dialog.h"

#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace planeframe {

namespace {

constexpr double ColumnLeft = 1320, ColumnWidth = 1200, RowTop = 480, RowHeight = 420;

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w)
{
    auto* lab = new QLabel(text, parent);
    platform::setTwipsGeometry(lab, l, t, w, 285);
    return lab;
}

} // namespace

Form50::Form50(Model& model)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , model_(model)
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("  kmod - Werte eingeben"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setTopmost(true);
    label(this, QStringLiteral("LED"), 240, 120, 900);
    const char* const services[3] = {"NKL 1", "NKL 2", "NKL 3"};
    const char* const durations[4] = {"ständig:", "lang:", "mittel:", "kurz:"};
    for (int c = 0; c < 3; ++c)
        label(this, QString::fromUtf8(services[c]), ColumnLeft + c * ColumnWidth + 240, 120, 900);
    for (int r = 0; r < 4; ++r)
        label(this, QString::fromUtf8(durations[r]), 240, RowTop + r * RowHeight + 30, 1000);
    for (int k = 0; k < 12; ++k) {
        auto* b = new platform::ValueBox4(this);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(k));
        b->setMinvalue(kKmodBox.min);
        b->setMaxvalue(kKmodBox.max);
        b->setPrec(QStringLiteral("0.00"));
        platform::setTwipsGeometry(b, ColumnLeft + (k % 3) * ColumnWidth, RowTop + (k / 3) * RowHeight, ColumnWidth - 120, 330);
        b->setBoxWidth(ColumnWidth - 120);
        Textbox1[std::size_t(k)] = b;
    }
    const double buttons = RowTop + 4 * RowHeight + 120;
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und Zurück"), this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptprogramm"));
    platform::setTwipsGeometry(ComEnde, 240, buttons, 4680, 420);
    ComAbbruch = new QPushButton(QStringLiteral("Abbruch ohne Übernehmen"), this);
    ComAbbruch->setObjectName(QStringLiteral("ComAbbruch"));
    ComAbbruch->setToolTip(QStringLiteral("Eingabe abbrechen"));
    platform::setTwipsGeometry(ComAbbruch, 240, buttons + 480, 4680, 420);
    platform::setTwipsSize(this, 5160, buttons + 1020);
    setFixedBorder(true);
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, applicationTitle()); });
    connect(ComAbbruch, &QPushButton::clicked, this, [this] { common::guarded([this] { ComAbbruch_Click(); }, applicationTitle()); });
}

void Form50::Form_Load()
{
    centerOnScreen();
    for (int k = 0; k < 12; ++k)
        if (model_.KmodTable.inRange(k % 3 + 1, k / 3 + 1))
            Textbox1[std::size_t(k)]->setValue(model_.KmodTable(k % 3 + 1, k / 3 + 1));
}

void Form50::ComEnde_Click()
{
    for (int k = 0; k < 12; ++k) {
        Textbox1[std::size_t(k)]->commitEntry();
        if (model_.KmodTable.inRange(k % 3 + 1, k / 3 + 1))
            model_.KmodTable(k % 3 + 1, k / 3 + 1) = float(Textbox1[std::size_t(k)]->value());
    }
    unload();
}

void Form50::ComAbbruch_Click() { unload(); }

void Form50::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != this && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"))) {
        keyAscii = 0;
        focusNextField();
    }
}

} // namespace planeframe
