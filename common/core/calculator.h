#pragma once

#include "common/core/value_cell.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace common {

// The pocket calculator's arithmetic: the display is a text with the suite's
// decimal separator; operands are kept as the display text and turned into
// numbers only when an operation is carried out.
class Calculator {
public:
    Calculator();

    // One key by its caption: "0".."9", the decimal key ("," or "."),
    // "+", "-", "X", "/", "=", "%", "C", "CE". Unknown keys do nothing.
    void press(const QString& key);
    void digit(int d);
    void decimalKey();
    void operatorKey(QChar c);
    void percentKey();
    void clear();
    void clearEntry();

    QString display() const { return display_; }
    // Called instead of dividing by zero; shows the program's message.
    std::function<void()> onDivisionByZero;

    QString lastKeyKind() const { return lastKeyKind_; }
    QChar pendingOperator() const { return pendingOperator_; }
    int operandCount() const { return operandCount_; }

private:
    void reset();
    QString zeroDisplay() const;
    double number(const Cell& operand) const;
    QString text(const Cell& operand) const;

    Cell firstOperand_;
    Cell secondOperand_;
    bool decimalEntered_ = false;
    std::int16_t operandCount_ = 0;
    QString lastKeyKind_;
    QChar pendingOperator_;
    QString readoutAtKey_;
    QString display_;
};

// The division-by-zero message of planeframe's message table.
void showCalculatorDivisionMessage();

} // namespace common
