#include "common/core/text_form.h"

#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/number_format.h"
#include "platform/core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <string>

namespace common {

namespace {

// Appends the shortest text that reads back to the same value, with a point
// and "E".
template <typename T>
void appendNumber(QByteArray& out, T v)
{
    // A zero is written without its sign, as it reads back.
    if (!std::isfinite(v) || v == T(0))
        v = T(0);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    for (char* c = buf; c != r.ptr; ++c)
        if (*c == 'e')
            *c = 'E';
    out.append(buf, r.ptr - buf);
}

// Appends one field as the writer puts it on disk, straight into the
// record: a file holds hundreds of fields, most of them empty texts.
void appendField(QByteArray& out, const Cell& value)
{
    switch (value.kind()) {
    case Cell::Kind::Empty: return;
    case Cell::Kind::Boolean: out.append(value.isOn() ? "#TRUE#" : "#FALSE#"); return;
    case Cell::Kind::Text: {
        QString t = value.textValue();
        out.append('"');
        if (!t.isEmpty()) {
            t.replace(QLatin1Char('"'), QLatin1Char('\''));
            out.append(platform::toWindows1252(t));
        }
        out.append('"');
        return;
    }
    case Cell::Kind::Single: appendNumber(out, value.single()); return;
    case Cell::Kind::Integer:
    case Cell::Kind::Long: {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, qlonglong(value.num()));
        out.append(buf, r.ptr - buf);
        return;
    }
    case Cell::Kind::Double: appendNumber(out, value.num()); return;
    }
}

} // namespace

QByteArray TextWriter::fieldText(const Cell& value)
{
    QByteArray out;
    appendField(out, value);
    return out;
}

void TextWriter::record(std::initializer_list<Field> fields)
{
    bool first = true;
    for (const Field& f : fields) {
        if (!first)
            bytes_.append(',');
        first = false;
        appendField(bytes_, f.cell());
    }
    bytes_.append("\r\n");
}

void TextWriter::line(const QString& text)
{
    bytes_.append(platform::toWindows1252(text));
    bytes_.append("\r\n");
}

bool TextWriter::saveTo(const QString& path, QString* error) const
{
    return platform::saveFileAtomically(path, bytes_, error);
}

TextReader::TextReader(const QByteArray& bytes) : text_(platform::fromWindows1252(bytes)) {}

bool TextReader::open(const QString& path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    text_ = platform::fromWindows1252(bytes);
    pos_ = 0;
    failed_ = false;
    return true;
}

bool TextReader::next(RawField& f)
{
    // Read through a const reference: the text is never written here.
    const QString& t = text_;
    const qsizetype n = t.size();
    if (pos_ >= n)
        return false;
    while (pos_ < n && (t[pos_] == QLatin1Char(' ') || t[pos_] == QLatin1Char('\t')))
        ++pos_;
    f = RawField();
    if (pos_ < n && t[pos_] == QLatin1Char('"')) {
        f.quoted = true;
        const qsizetype close = t.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype end = close < 0 ? n : close;
        f.text = QStringView(t).sliced(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (pos_ < n && t[pos_] != QLatin1Char(',') && t[pos_] != QLatin1Char('\r') && t[pos_] != QLatin1Char('\n'))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && t[pos_] != QLatin1Char(',') && t[pos_] != QLatin1Char('\r') && t[pos_] != QLatin1Char('\n'))
            ++pos_;
        f.text = QStringView(t).sliced(start, pos_ - start).trimmed();
    }
    if (pos_ < n) {
        if (t[pos_] == QLatin1Char(',')) {
            ++pos_;
        } else if (t[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < n && t[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else if (t[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
    }
    return true;
}

bool TextReader::onlyBlankLinesLeft() const
{
    for (qsizetype i = pos_; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

bool TextReader::parseNumber(QStringView s, double& out)
{
    if (s.isEmpty()) {
        out = 0.0;
        return true;
    }
    if (s == QLatin1String("#TRUE#")) {
        out = -1.0;
        return true;
    }
    if (s == QLatin1String("#FALSE#")) {
        out = 0.0;
        return true;
    }
    // The field's characters as bytes, on the stack for any usual number. A
    // number is ASCII; any other character makes the field no number.
    // "D" is an exponent as "E" is.
    char small[64];
    std::string large;
    char* a = small;
    const std::size_t n = std::size_t(s.size());
    if (n > sizeof small) {
        large.resize(n);
        a = large.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = s[qsizetype(i)].unicode();
        a[i] = c == u'D' || c == u'd' ? 'E' : c < 0x80 ? char(c) : '\x80';
    }
    bool neg = false;
    std::size_t b = 0;
    if (a[0] == '+' || a[0] == '-') {
        neg = a[0] == '-';
        b = 1;
    }
    if (b >= n || a[b] == '+' || a[b] == '-')
        return false;
    double v = 0.0;
    auto r = std::from_chars(a + b, a + n, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != a + n || !std::isfinite(v))
        return false;
    out = neg ? -v : v;
    return true;
}

bool TextReader::readDouble(double& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    double v = 0.0;
    if (!parseNumber(f.text, v))
        return fail();
    out = v;
    return true;
}

bool TextReader::readSingle(float& out)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    if (std::fabs(v) > 3.4028234663852886e38)
        return fail();
    out = float(v);
    return true;
}

bool TextReader::readInt16(std::int16_t& out)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    const auto i = platform::toInt16(v);
    if (!i)
        return fail();
    out = *i;
    return true;
}

bool TextReader::readInt32(int& out)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    const double r = platform::roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return fail();
    out = int(r);
    return true;
}

bool TextReader::readText(QString& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    out = f.text.toString();
    return true;
}

bool TextReader::readBool(bool& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    if (f.text == QLatin1String("#TRUE#")) {
        out = true;
        return true;
    }
    if (f.text == QLatin1String("#FALSE#") || f.text.isEmpty()) {
        out = false;
        return true;
    }
    double v = 0.0;
    if (!parseNumber(f.text, v))
        return fail();
    out = v != 0.0;
    return true;
}

bool TextReader::readAny(Cell& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    if (f.quoted) {
        out = Cell(f.text.toString());
    } else if (f.text.isEmpty()) {
        out = Cell();
    } else if (f.text == QLatin1String("#TRUE#")) {
        out = Cell(true);
    } else if (f.text == QLatin1String("#FALSE#")) {
        out = Cell(false);
    } else {
        double v = 0.0;
        if (parseNumber(f.text, v)) {
            const bool whole = !f.text.contains(QLatin1Char('.')) && !f.text.contains(QLatin1Char('E'), Qt::CaseInsensitive)
                && !f.text.contains(QLatin1Char('D'), Qt::CaseInsensitive) && std::fabs(v) <= 2147483647.0;
            if (whole)
                out = (v >= -32768 && v <= 32767) ? Cell::int16(short(v)) : Cell((long long)v);
            else
                out = Cell(v);
        } else {
            out = Cell(f.text.toString());
        }
    }
    return true;
}

bool TextReader::readAnyNumber(Cell& out)
{
    Cell c;
    if (!readAny(c))
        return false;
    if (c.isText()) {
        double v = 0.0;
        if (!parseNumber(c.textValue(), v))
            return fail();
        c = Cell(v);
    }
    out = c;
    return true;
}

QList<QByteArray> firstLines(const QByteArray& bytes, int maxLines)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (lines.size() < maxLines) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            lines << bytes.mid(start);
            break;
        }
        lines << bytes.mid(start, end - start);
        start = end + 1;
    }
    return lines;
}

bool TextReader::readLine(QString& out)
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        return failPastEnd();
    qsizetype end = pos_;
    while (end < n && text_[end] != QLatin1Char('\r') && text_[end] != QLatin1Char('\n'))
        ++end;
    out = text_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < n && text_[pos_] == QLatin1Char('\r'))
        ++pos_;
    if (pos_ < n && text_[pos_] == QLatin1Char('\n'))
        ++pos_;
    return true;
}

} // namespace common
