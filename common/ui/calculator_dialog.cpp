#include "common/ui/calculator_dialog.h"
#include "platform/ui/button_face.h"

#include "common/ui/suite_host.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace common {

CalculatorDialog::CalculatorDialog(SuiteHost& host)
    : SuiteDialog()
    , host_(host)
{
    setWindowTitle(host.variant().calculatorCaption);
    platform::setTwipsSize(this, 3270, 3585);
    platform::fillWithOwnColour(*this, QColor(0xC0, 0xC0, 0xC0));

    Readout = new QLabel(this);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameShape(QFrame::Box);
    platform::fillWithOwnColour(*Readout, Qt::white);
    QFont rf(QStringLiteral("Arial"), 12);
    rf.setBold(true);
    Readout->setFont(rf);
    platform::setTwipsGeometry(Readout, 120, 120, 3000, 375);

    const auto place = [](QPushButton* b, int row, int col, int span = 1) {
        platform::setTwipsGeometry(b, 120 + col * 600, 600 + row * 540, 480 + (span - 1) * 600, 480);
    };
    for (int d = 0; d <= 9; ++d) {
        Number[d] = new QPushButton(QString::number(d), this);
        connect(Number[d], &QPushButton::clicked, this, [this, d] { key(QString::number(d)); });
    }
    const char* ops[5] = {"/", "+", "X", "-", "="};
    for (int i = 0; i < 5; ++i) {
        Operator[i] = new QPushButton(QString::fromLatin1(ops[i]), this);
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { key(Operator[i]->text()); });
    }
    // The key reads "," in every setting; it enters the separator in use.
    Decimal = new QPushButton(QStringLiteral(","), this);
    Percent = new QPushButton(QStringLiteral("%"), this);
    Cancel = new QPushButton(QStringLiteral("C"), this);
    CancelEntry = new QPushButton(QStringLiteral("CE"), this);
    connect(Decimal, &QPushButton::clicked, this, [this] { key(Decimal->text()); });
    connect(Percent, &QPushButton::clicked, this, [this] { key(QStringLiteral("%")); });
    connect(Cancel, &QPushButton::clicked, this, [this] { key(QStringLiteral("C")); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { key(QStringLiteral("CE")); });

    place(Number[7], 0, 0), place(Number[8], 0, 1), place(Number[9], 0, 2), place(Cancel, 0, 3), place(CancelEntry, 0, 4);
    place(Number[4], 1, 0), place(Number[5], 1, 1), place(Number[6], 1, 2), place(Operator[1], 1, 3), place(Operator[3], 1, 4);
    place(Number[1], 2, 0), place(Number[2], 2, 1), place(Number[3], 2, 2), place(Operator[2], 2, 3), place(Operator[0], 2, 4);
    place(Number[0], 3, 0, 2), place(Decimal, 3, 2), place(Operator[4], 3, 3), place(Percent, 3, 4);

    Command1 = new QPushButton(host.variant().calculatorCloseCaption, this);
    platform::setTwipsGeometry(Command1, 120, 600 + 4 * 540, 3000, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    calc_.onDivisionByZero = [this] {
        const SuiteVariant& v = host_.variant();
        platform::MsgBox(v.divisionText, v.divisionStyle, v.divisionTitle);
    };
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void CalculatorDialog::Form_Load()
{
    systemInput_ = host_.systemInputDialog();
    if (systemInput_)
        systemInput_->setEnabled(false);
    calc_.clear();
    Readout->setText(calc_.display());
}

void CalculatorDialog::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (systemInput_)
        systemInput_->setEnabled(true);
}

void CalculatorDialog::Form_Resize()
{
    setTopmost(true);
}

void CalculatorDialog::key(const QString& caption)
{
    calc_.press(caption);
    Readout->setText(calc_.display());
}

void CalculatorDialog::Command1_Click()
{
    // The shared shrink stops when a second press let through meanwhile has
    // closed and deleted the dialog.
    if (platform::shrinkWindow(*this, 1000, 900))
        unload();
}

CalendarDialog::CalendarDialog(SuiteHost& host)
    : SuiteDialog()
{
    (void)host;
    setWindowTitle(QStringLiteral("               Kalender"));
    platform::setTwipsSize(this, 2745, 3120);
    MView1 = platform::createMonthView(this);
    platform::setTwipsPosition(MView1, 120, 120);
    Com1 = new QPushButton(QStringLiteral("Zurück"), this);
    Com1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    Com1->setFont(f);
    // Qt's month view may be larger than the room laid out for it; the button
    // and the dialog follow it.
    const QRect view = MView1->geometry();
    Com1->setGeometry(view.left(), view.bottom() + 1 + platform::twipsToPixels(60), view.width(), platform::twipsToPixels(450));
    resize(std::max(width(), view.right() + 1 + platform::twipsToPixels(135)),
           std::max(height(), Com1->geometry().bottom() + 1 + platform::twipsToPixels(120)));
    connect(Com1, &QPushButton::clicked, this, [this] { unload(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void CalendarDialog::Form_Resize()
{
    setTopmost(true);
}

CalculatorDialog* showCalculatorDialog(SuiteHost& host)
{
    auto* d = new CalculatorDialog(host);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

CalendarDialog* showCalendarDialog(SuiteHost& host)
{
    auto* d = new CalendarDialog(host);
    d->centerOnScreen();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
