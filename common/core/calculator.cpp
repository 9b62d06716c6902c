/*
 * Runs a key-driven calculator as a small state machine: press sorts each caption to a handler,
 * and the handlers edit one display text and note the kind of key last seen. A digit or decimal
 * key builds the number in the display, and an operator key closes it. The operation carried out
 * is the one stored by the previous operator, so evaluation runs strictly left to right. Operands
 * stay as display text until number converts them, and a result goes back through text into the
 * display.
 */
#include "common/core/calculator.h"

#include "platform/core/number_format.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"

#include <cmath>

namespace common {

namespace {
QChar separator()
{
    return platform::Context::instance().decimalSeparator();
}
} // namespace

Calculator::Calculator()
{
    firstOperand_ = Cell(0.0);
    secondOperand_ = Cell(0.0);
    reset();
}

void Calculator::reset()
{
    decimalEntered_ = false;
    operandCount_ = 0;
    lastKeyKind_ = QStringLiteral("NONE");
    pendingOperator_ = QLatin1Char(' ');
    display_ = zeroDisplay();
}

QString Calculator::zeroDisplay() const
{
    return QStringLiteral("0") + separator();
}

// Display text may end in the separator, such as "5,"; the separator is exchanged for a point
// before val reads it.
double Calculator::number(const Cell& operand) const
{
    if (!operand.isText())
        return operand.num();
    QString t = operand.textValue();
    t.replace(separator(), QLatin1Char('.'));
    return platform::val(t);
}

QString Calculator::text(const Cell& operand) const
{
    if (operand.isText())
        return operand.textValue();
    return platform::plainNumber(operand.num());
}

void Calculator::press(const QString& key)
{
    if (key.size() == 1 && key[0].isDigit()) {
        digit(key[0].digitValue());
    } else if (key == QLatin1String(",") || key == QLatin1String(".")) {
        decimalKey();
    } else if (key == QLatin1String("%")) {
        percentKey();
    } else if (key == QLatin1String("C")) {
        clear();
    } else if (key == QLatin1String("CE")) {
        clearEntry();
    } else if (key.size() == 1 && QStringLiteral("+-X/=").contains(key[0])) {
        operatorKey(key[0]);
    }
}

void Calculator::digit(int d)
{
    // The first digit after another kind of key starts a new number from the bare separator, so 5
    // and then 3 give "5," and "53,". After a leading minus the sign is lost here and is put back
    // below.
    if (lastKeyKind_ != QLatin1String("NUMS")) {
        display_ = separator();
        decimalEntered_ = false;
    }
    const QString dText = QString::number(d);
    if (decimalEntered_) {
        display_ += dText;
    } else {
        // Digits go in front of the separator.
        const qsizetype sep = display_.indexOf(separator());
        display_ = (sep < 0 ? display_ : display_.left(sep)) + dText + separator();
    }
    if (lastKeyKind_ == QLatin1String("NEG"))
        display_.prepend(QLatin1Char('-'));
    lastKeyKind_ = QStringLiteral("NUMS");
}

void Calculator::decimalKey()
{
    if (lastKeyKind_ == QLatin1String("NEG"))
        display_ = QStringLiteral("-0") + separator();
    else if (lastKeyKind_ != QLatin1String("NUMS"))
        display_ = zeroDisplay();
    decimalEntered_ = true;
    lastKeyKind_ = QStringLiteral("NUMS");
}

void Calculator::operatorKey(QChar c)
{
    readoutAtKey_ = display_;
    if (lastKeyKind_ == QLatin1String("NUMS"))
        ++operandCount_;
    switch (operandCount_) {
    case 0:
        if (c == QLatin1Char('-') && lastKeyKind_ != QLatin1String("NEG")) {
            display_.prepend(QLatin1Char('-'));
            lastKeyKind_ = QStringLiteral("NEG");
        }
        break;
    case 1:
        firstOperand_ = Cell(display_);
        // Keys 5 X - 3 = reach this with X pending: the minus leaves X in place, and the next
        // operator computes 5 * -3 = -15. After "=" a minus is an ordinary subtraction from the
        // result.
        if (c == QLatin1Char('-') && lastKeyKind_ != QLatin1String("NUMS") && pendingOperator_ != QLatin1Char('=')) {
            // The minus starts a negative second operand.
            display_ = QStringLiteral("-");
            lastKeyKind_ = QStringLiteral("NEG");
        }
        break;
    case 2: {
        secondOperand_ = Cell(readoutAtKey_);
        const double f = number(firstOperand_);
        const double s = number(secondOperand_);
        double result = f;
        bool take = true;
        switch (pendingOperator_.unicode()) {
        case '+': result = f + s; break;
        case '-': result = f - s; break;
        case 'X': result = f * s; break;
        case '/':
            if (s == 0.0) {
                take = false;
                if (onDivisionByZero)
                    onDivisionByZero();
            } else {
                result = f / s;
            }
            break;
        // A number typed after "=" replaces the old result: 5 + 3 = 7 + shows 7.
        case '=': result = s; break;
        case '%': result = f * s; break;
        default: take = false; break;
        }
        // A result beyond the range of a double is not taken.
        if (take && std::isfinite(result))
            firstOperand_ = Cell(result);
        display_ = text(firstOperand_);
        // The result counts as the first operand of the next operation, so 2 + 3 X 4 = gives 20. A
        // refused division leaves the first operand here unchanged.
        operandCount_ = 1;
        break;
    }
    default: break;
    }
    if (lastKeyKind_ != QLatin1String("NEG")) {
        lastKeyKind_ = QStringLiteral("OPS");
        pendingOperator_ = c;
    }
}

void Calculator::percentKey()
{
    display_ = platform::plainNumber(number(Cell(display_)) / 100.0);
    lastKeyKind_ = QStringLiteral("Ops");
    pendingOperator_ = QLatin1Char('%');
    // The percentage counts as an entered operand at once, because the next operator key counts
    // only after "NUMS". For 200 X 50 % = the display becomes 0.5, the count 2, and "=" multiplies
    // 200 by 0.5.
    ++operandCount_;
}

void Calculator::clear()
{
    display_ = zeroDisplay();
    firstOperand_ = Cell(0.0);
    secondOperand_ = Cell(0.0);
    reset();
}

// The first operand, the pending operator and the count survive, so 5 + 3 CE 4 = gives 9.
void Calculator::clearEntry()
{
    display_ = zeroDisplay();
    decimalEntered_ = false;
    lastKeyKind_ = QStringLiteral("CE");
}

void showCalculatorDivisionMessage()
{
    platform::MsgBox(QStringLiteral("Division durch Null ist nicht möglich"), platform::vbOKOnly | platform::vbExclamation,
        QStringLiteral("Bramil-Taschenrechner"));
}

} // namespace common
