#include "platform/core/number_format.h"

#include "platform/core/context.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

QChar localeDecimal() { return platform::Context::instance().decimalSeparator(); }
QChar localeThousands() { return platform::Context::instance().thousandsSeparator(); }

// Exact decimal digits of |value| in fixed notation (shortest round trip).
void fixedDigits(double value, std::string& intPart, std::string& fracPart)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string s(buf, res.ptr);
    const auto dot = s.find('.');
    intPart = dot == std::string::npos ? s : s.substr(0, dot);
    fracPart = dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

// Rounds the decimal digits to `places` fraction digits, half away from zero.
void roundDigits(std::string& intPart, std::string& fracPart, std::size_t places)
{
    if (fracPart.size() <= places)
        return;
    const bool up = fracPart[places] >= '5';
    fracPart.resize(places);
    if (!up)
        return;
    std::string all = intPart + fracPart;
    int i = int(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            break;
        }
    }
    if (i < 0)
        all.insert(all.begin(), '1');
    intPart = all.substr(0, all.size() - places);
    fracPart = all.substr(all.size() - places);
}

bool isDigitChar(char c) { return c == '0' || c == '#'; }

QString groupDigits(const std::string& digits, QChar thousands)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(thousands);
        out.append(QLatin1Char(digits[i]));
    }
    return out;
}

// Significant-digit form of the default number text (Str/CStr).
QString generalText(double value, int precision, QChar decimal)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    if (e != std::string::npos) {
        // "1e-05" -> "1E-05"; the exponent keeps at least two digits and its sign.
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        char sign = '+';
        if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
            sign = exp[0];
            exp.erase(0, 1);
        }
        while (exp.size() > 2 && exp[0] == '0')
            exp.erase(0, 1);
        if (exp.size() < 2)
            exp.insert(exp.begin(), '0');
        s = mant + 'E' + sign + exp;
    }
    QString out = QString::fromLatin1(s.c_str());
    out.replace(QLatin1Char('.'), decimal);
    return out;
}

QString withSignBlank(double value, QString body)
{
    if (!(value < 0.0) && !body.startsWith(QLatin1Char('-')))
        body.prepend(QLatin1Char(' '));
    return body;
}

} // namespace

QString formatNumber(double value, std::string_view pattern)
{
    return formatNumber(value, pattern, localeDecimal(), localeThousands());
}

QString formatNumber(double value, std::string_view pattern, QChar decimal, QChar thousands)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (pattern.empty())
        return generalText(value, 15, decimal);

    // Literal text before and after the digit placeholders is copied.
    std::size_t first = 0;
    while (first < pattern.size() && !isDigitChar(pattern[first]) && pattern[first] != '.')
        ++first;
    std::size_t last = pattern.size();
    while (last > first && !isDigitChar(pattern[last - 1]) && pattern[last - 1] != '.')
        --last;
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first);
    const std::string_view suffix = pattern.substr(last);

    const auto dot = body.find('.');
    const std::string_view intPat = body.substr(0, dot);
    const std::string_view fracPat = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);

    std::size_t minInt = 0;
    bool grouping = false;
    for (char c : intPat) {
        if (c == '0')
            ++minInt;
        else if (c == ',')
            grouping = true;
    }
    std::size_t fracPlaces = 0;
    std::size_t minFrac = 0;
    for (char c : fracPat) {
        if (isDigitChar(c)) {
            ++fracPlaces;
            if (c == '0')
                minFrac = fracPlaces;
        }
    }

    std::string intPart, fracPart;
    fixedDigits(value, intPart, fracPart);
    roundDigits(intPart, fracPart, fracPlaces);
    fracPart.resize(fracPlaces, '0');
    while (fracPart.size() > minFrac && fracPart.back() == '0')
        fracPart.pop_back();

    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (intPart.size() < minInt)
        intPart.insert(0, minInt - intPart.size(), '0');

    const bool allZero = intPart.find_first_not_of('0') == std::string::npos
        && fracPart.find_first_not_of('0') == std::string::npos;

    QString out = QString::fromLatin1(prefix.data(), qsizetype(prefix.size()));
    if (value < 0.0 && !allZero)
        out.append(QLatin1Char('-'));
    out.append(grouping ? groupDigits(intPart, thousands) : QString::fromLatin1(intPart.c_str()));
    if (!fracPart.empty()) {
        out.append(decimal);
        out.append(QString::fromLatin1(fracPart.c_str()));
    }
    out.append(QString::fromLatin1(suffix.data(), qsizetype(suffix.size())));
    return out;
}

double shownValue(double value, std::string_view pattern)
{
    if (pattern.empty() || !std::isfinite(value))
        return value;
    // Only the decimals of the pattern round; grouping and literal text
    // change no value.
    std::size_t places = 0;
    const auto dot = pattern.find('.');
    if (dot != std::string_view::npos)
        for (std::size_t i = dot + 1; i < pattern.size() && (isDigitChar(pattern[i]) || pattern[i] == ','); ++i)
            places += isDigitChar(pattern[i]) ? 1 : 0;
    const std::string digits = formatNumber(value, "0." + std::string(places, '0'), QLatin1Char('.'), QLatin1Char(','))
                                   .toStdString();
    double shown = value;
    const char* b = digits.data();
    const bool negative = *b == '-';
    if (negative)
        ++b;
    if (std::from_chars(b, digits.data() + digits.size(), shown).ec != std::errc())
        return value;
    return negative ? -shown : shown;
}

QString numberText(double value) { return withSignBlank(value, generalText(value, 15, localeDecimal())); }
QString numberText(float value) { return withSignBlank(value, generalText(value, 7, localeDecimal())); }
QString strNumber(double value) { return withSignBlank(value, generalText(value, 15, QLatin1Char('.'))); }
QString strNumber(float value) { return withSignBlank(value, generalText(value, 7, QLatin1Char('.'))); }
QString plainNumber(double value) { return generalText(value, 15, localeDecimal()); }
QString plainNumber(float value) { return generalText(value, 7, localeDecimal()); }
QString plainInteger(long long value) { return QString::number(value); }

double singleDecimal(float value)
{
    if (!std::isfinite(value))
        return double(value);
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double d = double(value);
    std::from_chars(buf, end, d);
    return d;
}

double val(QStringView text)
{
    std::string s;
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            continue;
        s.push_back(ch.unicode() < 128 ? char(ch.unicode()) : '\x01');
    }
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            num.push_back('-');
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back('.');
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        const std::size_t expStart = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            exp.push_back(s[j++]);
        if (j > expStart)
            num += exp;
    }
    double v = 0.0;
    const char* b = num.data();
    if (*b == '-')
        ++b;
    auto res = std::from_chars(b, num.data() + num.size(), v);
    if (res.ec != std::errc())
        return 0.0;
    return num[0] == '-' ? -v : v;
}

std::optional<double> parseLocaleNumber(QStringView text)
{
    return parseLocaleNumber(text, localeDecimal(), localeThousands());
}

std::optional<double> parseLocaleNumber(QStringView text, QChar decimal, QChar thousands)
{
    const QString t = text.trimmed().toString();
    if (t.isEmpty())
        return std::nullopt;
    std::string s;
    const qsizetype n = t.size();
    qsizetype k = 0;
    if (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-')) {
        if (t[k] == QLatin1Char('-'))
            s.push_back('-');
        ++k;
    }
    // Integer part, with grouping only in whole groups of three.
    std::string intDigits;
    int groupLen = -1;
    bool grouped = false;
    for (; k < n; ++k) {
        const QChar c = t[k];
        if (c.isDigit() && c.unicode() < 128) {
            intDigits.push_back(char(c.unicode()));
            if (groupLen >= 0)
                ++groupLen;
        } else if (c == thousands && !intDigits.empty()) {
            if (groupLen >= 0 && groupLen != 3)
                return std::nullopt;
            if (!grouped && intDigits.size() > 3)
                return std::nullopt;
            // No locale groups a number whose first group starts with 0:
            // "0.750" under the comma setting is no 750.
            if (!grouped && intDigits[0] == '0')
                return std::nullopt;
            grouped = true;
            groupLen = 0;
        } else {
            break;
        }
    }
    if (grouped && groupLen != 3)
        return std::nullopt;
    s += intDigits;
    std::string fracDigits;
    if (k < n && t[k] == decimal) {
        ++k;
        for (; k < n && t[k].isDigit() && t[k].unicode() < 128; ++k)
            fracDigits.push_back(char(t[k].unicode()));
        s.push_back('.');
        s += fracDigits;
    }
    if (intDigits.empty() && fracDigits.empty())
        return std::nullopt;
    if (k < n && (t[k] == QLatin1Char('e') || t[k] == QLatin1Char('E'))) {
        ++k;
        s.push_back('e');
        if (k < n && (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-')))
            s.push_back(char(t[k++].unicode()));
        const qsizetype expStart = k;
        for (; k < n && t[k].isDigit() && t[k].unicode() < 128; ++k)
            s.push_back(char(t[k].unicode()));
        if (k == expStart)
            return std::nullopt;
    }
    if (k != n)
        return std::nullopt;
    double v = 0.0;
    const char* b = s.data();
    const bool neg = *b == '-';
    if (neg)
        ++b;
    auto res = std::from_chars(b, s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return neg ? -v : v;
}

namespace {

// What a typed text reads as; nothing when it is no number.
struct TypedReading {
    double value = 0.0;
    // Under the comma setting, a point followed by exactly three digits could
    // be a grouping mark ("1.500" for 1500): the value read as that.
    std::optional<double> grouped;
};

std::optional<double> readDigits(const std::string& s)
{
    const char* b = s.data();
    const bool neg = !s.empty() && *b == '-';
    if (neg)
        ++b;
    double v = 0.0;
    const auto res = std::from_chars(b, s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return neg ? -v : v;
}

std::optional<TypedReading> readTyped(QStringView text)
{
    const QString t = text.trimmed().toString();
    std::string s;
    const qsizetype n = t.size();
    qsizetype k = 0;
    auto digit = [&](qsizetype i) { return i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; };
    if (k < n && (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-'))) {
        if (t[k] == QLatin1Char('-'))
            s.push_back('-');
        ++k;
    }
    const std::size_t intStart = s.size();
    for (; digit(k); ++k)
        s.push_back(char(t[k].unicode()));
    const std::string intDigits = s.substr(intStart);
    bool digits = !intDigits.empty();
    QChar separator;
    std::string fracDigits;
    if (k < n && (t[k] == QLatin1Char('.') || t[k] == QLatin1Char(','))) {
        separator = t[k];
        s.push_back('.');
        for (++k; digit(k); ++k, digits = true) {
            s.push_back(char(t[k].unicode()));
            fracDigits.push_back(char(t[k].unicode()));
        }
    }
    if (!digits)
        return std::nullopt;
    bool exponent = false;
    if (k < n && (t[k] == QLatin1Char('e') || t[k] == QLatin1Char('E'))) {
        exponent = true;
        s.push_back('e');
        ++k;
        if (k < n && (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-')))
            s.push_back(char(t[k++].unicode()));
        if (!digit(k))
            return std::nullopt;
        for (; digit(k); ++k)
            s.push_back(char(t[k].unicode()));
    }
    if (k != n)
        return std::nullopt;
    const std::optional<double> v = readDigits(s);
    if (!v)
        return std::nullopt;
    TypedReading r;
    r.value = *v;
    // A grouping mark stands after one to three leading digits, never after a
    // leading zero ("0.125" is only a decimal).
    if (separator == QLatin1Char('.') && localeDecimal() == QLatin1Char(',') && !exponent && fracDigits.size() == 3
        && !intDigits.empty() && intDigits.size() <= 3 && intDigits.front() != '0')
        r.grouped = readDigits(s.substr(0, intStart) + intDigits + fracDigits);
    return r;
}

} // namespace

std::optional<double> parseTypedNumber(QStringView text)
{
    const std::optional<TypedReading> r = readTyped(text);
    if (!r || r->grouped)
        return std::nullopt;
    return r->value;
}

QString typedNumberRefusal(QStringView text)
{
    const std::optional<TypedReading> r = readTyped(text);
    const QString shown = text.trimmed().toString();
    if (shown.isEmpty())
        return QStringLiteral("Es ist kein Wert eingegeben.");
    if (!r)
        return QStringLiteral("\"") + shown + QStringLiteral("\" ist keine Zahl.");
    if (r->grouped)
        return QStringLiteral("Mehrdeutige Eingabe ") + shown + QStringLiteral(": bitte ") + plainNumber(r->value)
            + QStringLiteral(" oder ") + plainNumber(*r->grouped) + QStringLiteral(" eingeben.");
    return QString();
}

QString notWholeRefusal(QStringView text)
{
    return QStringLiteral("„") + text.trimmed().toString() + QStringLiteral("“ ist keine ganze Zahl. Der bisherige Wert bleibt.");
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

std::optional<short> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        return std::nullopt;
    return short(r);
}

} // namespace platform
