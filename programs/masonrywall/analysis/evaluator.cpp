#include "programs/masonrywall/analysis/evaluator.h"

#include <QDateTime>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace masonrywall {

namespace {

constexpr double kDegree = 3.141592 / 180; // pi cut after six decimals: the wall design is defined with this value
const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A failing step gives NaN, which the caller turns into code 16.
double dv(double a, double b) { return b == 0 ? kNaN : a / b; }
double sq(double a) { return a < 0 ? kNaN : std::sqrt(a); }
double ln(double a) { return a <= 0 ? kNaN : std::log(a); }
double sgn(double x) { return double((x > 0) - (x < 0)); }

} // namespace

QString Evaluator::ReplaceText(const QString& source, const QString& search, const QString& insert)
{
    if (search.isEmpty())
        return source;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = source.indexOf(search, 0, Qt::CaseSensitive); at >= 0;
         at = source.indexOf(search, from, Qt::CaseSensitive)) {
        out += source.mid(from, at - from) + insert;
        from = at + search.size();
    }
    return out + source.mid(from);
}

void Evaluator::setExpression(const QString& text)
{
    QString t = ReplaceText(text, QStringLiteral(" "), QString());
    t = t.toUpper();
    expression_ = ReplaceText(t, QStringLiteral("."), QStringLiteral(","));
}

double Evaluator::result()
{
    error_ = 0;
    value_ = EvaluateSum(expression_);
    assigned_ = error_ == 0;
    return value_;
}

double Evaluator::Evaluate(const QString& formula, bool silent, common::Cell& lastValue)
{
    setExpression(formula);
    const double v = result();
    if (!silent && error_ == 0)
        lastValue = common::Cell(v);
    return v;
}

QString Evaluator::messageFor(std::int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Fehler in Formel: Falsches Komma!");
    case 2: return QStringLiteral("Fehler in Formel: Unlogische Syntax!");
    case 4: return QStringLiteral("Fehler in Formel: Falsche Zeichen- oder Klammersetzung!");
    case 8: return QStringLiteral("Fehler in Formel: Falsche Klammersetzung!");
    default: return QString();
    }
}

double Evaluator::EvaluateSum(const QString& text)
{
    double sum = 0;
    for (const QString& piece : SplitAtOperators(text, "+-"))
        sum += EvaluateProduct(piece);
    // Finite terms whose sum is not: a run-time failure like any other.
    if (!std::isfinite(sum)) {
        error_ = 16;
        return 0;
    }
    return sum;
}

int Evaluator::FindOperator(const QString& text, const char* ops)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (depth < 0) {
            error_ = 8;
            return -1;
        }
        if (i > 0 && depth == 0 && (c == QLatin1Char(ops[0]) || c == QLatin1Char(ops[1])))
            return int(i);
    }
    return -1;
}

QStringList Evaluator::SplitAtOperators(const QString& text, const char* ops)
{
    QStringList pieces;
    QString rest = text;
    for (int at = FindOperator(rest, ops); at > 0; at = FindOperator(rest, ops)) {
        pieces << rest.left(at);
        rest = rest.mid(at);
    }
    pieces << rest;
    return pieces;
}

double Evaluator::EvaluateProduct(const QString& text)
{
    if (error_ != 0)
        return 0;
    double acc = 0;
    // A factor that fails yields 0 and the product goes on with it, so a
    // division by it then records a division by zero.
    for (const QString& part : SplitAtOperators(text, "*/")) {
        QChar op;
        const double v = EvaluateFactor(part, op);
        if (op == QLatin1Char('*')) {
            acc *= v;
        } else if (op == QLatin1Char('/')) {
            if (v == 0) {
                error_ = 16;
                return 0;
            }
            acc /= v;
        } else {
            acc += v;
        }
        if (!std::isfinite(acc)) {
            error_ = 16;
            return 0;
        }
    }
    return acc;
}

bool Evaluator::readOperand(QString& text, double& value)
{
    value = 0;
    const QChar c = text.isEmpty() ? QChar() : text[0];
    if (c == QLatin1Char('(')) {
        const int before = error_;
        error_ = 0;
        const QString content = TakeBracketContent(text);
        if (error_ == 8)
            return false;
        error_ = before;
        value = EvaluateSum(content);
        return true;
    }
    // A factor may begin with the decimal comma: ",5" reads 0.5.
    if (isDigit(c) || c == QLatin1Char(',')) {
        const int before = error_;
        error_ = 0;
        value = ParseNumber(text);
        if (error_ != 0)
            return false;
        error_ = before;
        return true;
    }
    QString name;
    QString argument;
    const int before = error_;
    error_ = 0;
    if (!SplitFunctionCall(text, name, argument)) {
        if (error_ == 8)
            return false;
        // Code 2; the text stays for the factor reader.
        return true;
    }
    error_ = before;
    value = EvaluateFunction(name, argument);
    return true;
}

double Evaluator::EvaluateFactor(QString text, QChar& op)
{
    op = QLatin1Char('+');
    if (error_ != 0)
        return 0;
    bool negate = false;
    if (!text.isEmpty()) {
        const QChar c = text[0];
        if (c == QLatin1Char('-')) {
            negate = true;
            text.remove(0, 1);
        } else if (c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('/')) {
            op = c;
            text.remove(0, 1);
        }
    }
    double value = 0;
    if (!readOperand(text, value))
        return 0;
    if (!text.isEmpty()) {
        const QChar between = text[0];
        text.remove(0, 1);
        double second = 0;
        if (!readOperand(text, second))
            return 0;
        if (between == QLatin1Char('^')) {
            const double p = std::pow(value, second);
            if (!std::isfinite(p)) {
                error_ = 16;
                return 0;
            }
            value = p;
        } else {
            error_ = 4;
        }
    }
    if (!text.isEmpty())
        error_ = 2;
    return negate ? -value : value;
}

double Evaluator::ParseNumber(QString& text)
{
    std::string digits;
    bool comma = false;
    qsizetype i = 0;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == QLatin1Char(',')); ++i) {
        if (text[i] == QLatin1Char(',')) {
            if (comma) {
                error_ = 1;
                return 0;
            }
            comma = true;
            digits += '.';
        } else {
            digits += char(text[i].unicode());
        }
    }
    text.remove(0, i);
    if (!digits.empty() && digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double v = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) {
        error_ = 16;
        return 0;
    }
    return v;
}

QString Evaluator::TakeBracketContent(QString& text)
{
    int depth = 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')') && --depth == 0) {
            const QString content = text.mid(1, i - 1);
            text.remove(0, i + 1);
            return content;
        }
    }
    error_ = 8;
    return QString();
}

bool Evaluator::SplitFunctionCall(QString& text, QString& name, QString& argument)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0) {
        error_ = 2;
        return false;
    }
    name = text.left(open);
    text.remove(0, open);
    argument = TakeBracketContent(text);
    return error_ != 8;
}

double Evaluator::EvaluateFunction(const QString& name, const QString& argument)
{
    if (error_ != 0)
        return 0;
    // The name is compared also when the argument failed: an unknown name
    // then records its own code.
    const double x = EvaluateSum(argument);
    const double halfPi = 2 * std::atan(1.0);
    const QDateTime now = QDateTime::currentDateTime();
    double v;
    const QString n = name;
    if (n == QLatin1String("ABS")) v = std::abs(x);
    else if (n == QLatin1String("ATN")) v = std::atan(x);
    else if (n == QLatin1String("COS")) v = std::cos(x * kDegree);
    else if (n == QLatin1String("EXP")) v = std::exp(x);
    else if (n == QLatin1String("FIX")) v = std::trunc(x);
    else if (n == QLatin1String("INT")) v = std::floor(x);
    else if (n == QLatin1String("LOG")) v = ln(x);
    else if (n == QLatin1String("RND")) v = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    else if (n == QLatin1String("SGN")) v = sgn(x);
    else if (n == QLatin1String("SIN")) v = std::sin(x * kDegree);
    else if (n == QLatin1String("SQR")) v = sq(x);
    else if (n == QLatin1String("TAN")) v = std::tan(x * kDegree);
    else if (n == QLatin1String("SEC")) v = dv(1, std::cos(x));
    else if (n == QLatin1String("COSEC")) v = dv(1, std::sin(x));
    else if (n == QLatin1String("COTAN")) v = dv(1, std::tan(x));
    else if (n == QLatin1String("ARCSIN")) v = std::atan(dv(x, sq(1 - x * x)));
    else if (n == QLatin1String("ARCCOS")) v = std::atan(dv(-x, sq(1 - x * x))) + halfPi;
    else if (n == QLatin1String("ARCSEC")) v = std::atan(dv(x, sq(x * x - 1))) + sgn(x - 1) * halfPi;
    else if (n == QLatin1String("ARCCOSEC")) v = std::atan(dv(x, sq(x * x - 1))) + (sgn(x) - 1) * halfPi;
    else if (n == QLatin1String("ARCCOTAN")) v = std::atan(x) + halfPi;
    else if (n == QLatin1String("HSIN")) v = (std::exp(x) - std::exp(-x)) / 2;
    else if (n == QLatin1String("HCOS")) v = (std::exp(x) + std::exp(-x)) / 2;
    else if (n == QLatin1String("HTAN")) v = dv(std::exp(x) - std::exp(-x), std::exp(x) + std::exp(-x));
    else if (n == QLatin1String("HSEC")) v = dv(2, std::exp(x) + std::exp(-x));
    else if (n == QLatin1String("HCOSEC")) v = dv(2, std::exp(x) - std::exp(-x));
    else if (n == QLatin1String("HCOTAN")) v = dv(std::exp(x) + std::exp(-x), std::exp(x) - std::exp(-x));
    else if (n == QLatin1String("HARCSIN")) v = ln(x + sq(x * x + 1));
    else if (n == QLatin1String("HARCCOS")) v = ln(x + sq(x * x - 1));
    else if (n == QLatin1String("HARCTAN")) v = ln(dv(1 + x, 1 - x)) / 2;
    else if (n == QLatin1String("HARCSEC")) v = ln(dv(sq(1 - x * x) + 1, x));
    else if (n == QLatin1String("HARCCOSEC")) v = ln(dv(sgn(x) * sq(x * x + 1) + 1, x));
    else if (n == QLatin1String("HARCCOTAN")) v = ln(dv(x + 1, x - 1)) / 2;
    else if (n == QLatin1String("TIMER")) v = now.time().msecsSinceStartOfDay() / 1000.0;
    else if (n == QLatin1String("YEAR")) v = now.date().year();
    else if (n == QLatin1String("MONTH")) v = now.date().month();
    else if (n == QLatin1String("DAY")) v = now.date().day();
    else if (n == QLatin1String("WEEKDAY")) v = now.date().dayOfWeek() % 7 + 1; // 1 Sunday
    else if (n == QLatin1String("HOUR")) v = now.time().hour();
    else if (n == QLatin1String("MINUTE")) v = now.time().minute();
    else if (n == QLatin1String("SECOND")) v = now.time().second();
    else if (n == QLatin1String("PI")) v = 3.14159265358979;
    else if (n == QLatin1String("E")) v = 2.71828182845905;
    else if (n == QLatin1String("ZERO")) v = 0;
    else {
        error_ = 2;
        return 0;
    }
    if (!std::isfinite(v)) {
        error_ = 16;
        return 0;
    }
    return v;
}

} // namespace masonrywall
