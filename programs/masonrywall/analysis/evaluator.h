#pragma once

#include "common/core/value_cell.h"

#include <QString>

#include <cstdint>
#include <random>

namespace masonrywall {

// The formula reader of the load compilation: + - * / ^, brackets, a point
// or comma as decimal separator and the named functions. Faults are codes:
// 1 a second decimal comma, 2 unlogical syntax, 4 a wrong character between
// operands, 8 brackets, 16 a run-time failure (division by zero, domain,
// overflow).
class Evaluator {
public:
    // Stores the text without blanks, upper-cased, "." read as ",".
    void setExpression(const QString& text);
    const QString& expression() const { return expression_; }
    std::int32_t error() const { return error_; }
    bool assigned() const { return assigned_; }
    // Evaluates the stored expression anew.
    double result();

    // Evaluates a formula; unless silent, a success is stored in lastValue.
    // The caller shows messageFor(error()) where it is not empty.
    double Evaluate(const QString& formula, bool silent, common::Cell& lastValue);

    // The message box text of a code; empty for 0 and 16.
    static QString messageFor(std::int32_t code);

    static QString ReplaceText(const QString& source, const QString& search, const QString& insert);

private:
    double EvaluateSum(const QString& text);
    QStringList SplitAtOperators(const QString& text, const char* ops);
    double EvaluateProduct(const QString& text);
    double EvaluateFactor(QString text, QChar& op);
    double ParseNumber(QString& text);
    int FindOperator(const QString& text, const char* ops);
    QString TakeBracketContent(QString& text);
    bool SplitFunctionCall(QString& text, QString& name, QString& argument);
    double EvaluateFunction(const QString& name, const QString& argument);
    // Reads one operand by its first character; false when the factor ends.
    bool readOperand(QString& text, double& value);

    QString expression_;
    double value_ = 0;
    std::int32_t error_ = 0;
    bool assigned_ = false;
    std::minstd_rand random_{1};
};

} // namespace masonrywall
