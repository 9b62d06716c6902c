#pragma once

#include "common/core/calculator.h"
#include "common/ui/suite_dialog.h"

#include <QPointer>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace common {

class SuiteHost;

// The pocket calculator window over the calculator's arithmetic.
class CalculatorDialog : public SuiteDialog {
public:
    explicit CalculatorDialog(SuiteHost& host);

    QLabel* Readout;
    QPushButton* Number[10];
    QPushButton* Operator[5]; // "/", "+", "X", "-", "="
    QPushButton* Decimal;
    QPushButton* Percent;
    QPushButton* Cancel;
    QPushButton* CancelEntry;
    QPushButton* Command1;

    const Calculator& calculator() const { return calc_; }
    // Shrinks the window, then closes it.
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    void key(const QString& caption);

    SuiteHost& host_;
    Calculator calc_;
    QPointer<QWidget> systemInput_;
};

// The month calendar ("               Kalender").
class CalendarDialog : public SuiteDialog {
public:
    explicit CalendarDialog(SuiteHost& host);

    QCalendarWidget* MView1;
    QPushButton* Com1;

protected:
    void Form_Resize() override;
};

CalculatorDialog* showCalculatorDialog(SuiteHost& host);
CalendarDialog* showCalendarDialog(SuiteHost& host);

} // namespace common
