#include "common/core/text_form.h"

#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/number_format.h"
#include "platform/core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstring>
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

TextReader::TextReader(const QByteArray& bytes) : bytes_(bytes) {}

void TextReader::restart()
{
    pos_ = 0;
    nextComma_ = nextCr_ = nextLf_ = nextQuote_ = -1;
    failed_ = false;
    failure_ = Failure::None;
    lastField_ = 0;
    lineEnds_ = 0;
    failureLine_ = 0;
    failureReason_.clear();
}

bool TextReader::fail(Failure how)
{
    if (!failed_) {
        failure_ = how;
        // Past the end, the line after the last one, or the last line itself
        // when no line end closes it (the file was cut inside it).
        const qsizetype at = how == Failure::PastEnd ? bytes_.size() : std::min(lastField_, bytes_.size());
        failureLine_ = 1 + int(std::count(bytes_.constBegin(), bytes_.constBegin() + at, '\n'));
        switch (how) {
        case Failure::PastEnd: failureReason_ = QStringLiteral("Die Datei endet vor diesem Wert."); break;
        case Failure::BadField: failureReason_ = QStringLiteral("Der Wert ist keiner der erwarteten Art."); break;
        case Failure::OutOfRange: failureReason_ = QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs."); break;
        case Failure::None: break;
        }
    }
    failed_ = true;
    return false;
}

bool TextReader::refuseLast(const QString& reason)
{
    const bool first = !failed_;
    fail(Failure::OutOfRange);
    if (first)
        failureReason_ = reason;
    return false;
}

QString TextReader::failureText() const
{
    if (failure_ == Failure::None)
        return QString();
    return QStringLiteral("Zeile %1: %2").arg(failureLine_).arg(failureReason_);
}

bool TextReader::open(const QString& path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    bytes_ = std::move(bytes);
    restart();
    return true;
}

// Every field of a file passes through the scanning below (a results file
// holds hundreds of thousands): a coverage-guided build does not trace its
// compares, which would otherwise cost many times the scanning itself. The
// readers' own decisions stay traced. Kept out of line so that no traced
// caller takes the code in.
#if defined(__clang__)
#define BRAMIL_UNTRACED __attribute__((no_sanitize("coverage"), noinline))
#define BRAMIL_UNTRACED_PART __attribute__((no_sanitize("coverage")))
#else
#define BRAMIL_UNTRACED
#define BRAMIL_UNTRACED_PART
#endif

namespace {

// The characters a field's text loses at both ends: blanks, the line-end
// and page controls and the no-break space (as a text's trimming does).
constexpr bool isFieldBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0;
}

} // namespace

BRAMIL_UNTRACED_PART qsizetype TextReader::find(char c, qsizetype from, qsizetype& cache) const
{
    // The search runs on from the last hit only, so a file is scanned once
    // for each character however many fields it holds.
    if (cache < from) {
        const qsizetype n = bytes_.size();
        const void* hit = from < n ? std::memchr(bytes_.constData() + from, c, std::size_t(n - from)) : nullptr;
        cache = hit ? static_cast<const char*>(hit) - bytes_.constData() : n;
    }
    return cache;
}

BRAMIL_UNTRACED_PART qsizetype TextReader::fieldEnd(qsizetype from)
{
    return std::min(find(',', from, nextComma_), std::min(find('\r', from, nextCr_), find('\n', from, nextLf_)));
}

QString TextReader::textOf(const RawField& f) const
{
    if (f.size == 0)
        return QStringLiteral(""); // empty, not null, as a cut-out text is
    return platform::fromWindows1252(QByteArray::fromRawData(bytes_.constData() + f.start, f.size));
}

bool TextReader::is(const RawField& f, const char* word) const
{
    const std::size_t len = std::strlen(word);
    return std::size_t(f.size) == len && std::memcmp(bytes_.constData() + f.start, word, len) == 0;
}

BRAMIL_UNTRACED bool TextReader::next(RawField& f)
{
    const char* t = bytes_.constData();
    const qsizetype n = bytes_.size();
    if (pos_ >= n)
        return false;
    while (pos_ < n && (t[pos_] == ' ' || t[pos_] == '\t'))
        ++pos_;
    lastField_ = pos_;
    f = RawField();
    if (pos_ < n && t[pos_] == '"') {
        f.quoted = true;
        const qsizetype close = find('"', pos_ + 1, nextQuote_);
        f.start = pos_ + 1;
        f.size = close - pos_ - 1;
        pos_ = close < n ? close + 1 : n;
        // Whatever stands between the closing quote and the delimiter is dropped.
        pos_ = fieldEnd(pos_);
    } else {
        qsizetype start = pos_;
        pos_ = fieldEnd(pos_);
        qsizetype end = pos_;
        while (start < end && isFieldBlank(static_cast<unsigned char>(t[start])))
            ++start;
        while (end > start && isFieldBlank(static_cast<unsigned char>(t[end - 1])))
            --end;
        f.start = start;
        f.size = end - start;
    }
    if (pos_ < n) {
        if (t[pos_] == ',') {
            ++pos_;
        } else if (t[pos_] == '\r') {
            ++pos_;
            ++lineEnds_;
            if (pos_ < n && t[pos_] == '\n')
                ++pos_;
        } else if (t[pos_] == '\n') {
            ++pos_;
            ++lineEnds_;
        }
    }
    return true;
}

int TextReader::currentLine() const
{
    return 1 + int(std::count(bytes_.constBegin(), bytes_.constBegin() + std::min(pos_, bytes_.size()), '\n'));
}

bool TextReader::onlyBlankLinesLeft() const
{
    for (qsizetype i = pos_; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

BRAMIL_UNTRACED bool TextReader::parseNumber(const char* s, qsizetype size, double& out)
{
    const std::size_t n = std::size_t(size);
    if (n == 0) {
        out = 0.0;
        return true;
    }
    if (s[0] == '#') {
        if (n == 6 && std::memcmp(s, "#TRUE#", 6) == 0) {
            out = -1.0;
            return true;
        }
        if (n == 7 && std::memcmp(s, "#FALSE#", 7) == 0) {
            out = 0.0;
            return true;
        }
        return false;
    }
    // "D" is an exponent as "E" is: such a field is converted from a copy.
    std::string copy;
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] == 'D' || s[i] == 'd') {
            copy.assign(s, n);
            for (char& c : copy)
                if (c == 'D' || c == 'd')
                    c = 'E';
            s = copy.data();
            break;
        }
    // A number is ASCII: any other byte stops the conversion short, so the
    // field is no number.
    bool neg = false;
    std::size_t b = 0;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        b = 1;
    }
    if (b >= n || s[b] == '+' || s[b] == '-')
        return false;
    double v = 0.0;
    auto r = std::from_chars(s + b, s + n, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s + n || !std::isfinite(v))
        return false;
    out = neg ? -v : v;
    return true;
}

BRAMIL_UNTRACED bool TextReader::parseNumber(QStringView s, double& out)
{
    // The characters as bytes; a text with any non-ASCII character is no
    // number.
    char small[64];
    std::string large;
    char* a = small;
    const std::size_t n = std::size_t(s.size());
    if (n > sizeof small) {
        large.resize(n);
        a = large.data();
    }
    const char16_t* u = s.utf16();
    for (std::size_t i = 0; i < n; ++i) {
        if (u[i] >= 0x80)
            return false;
        a[i] = char(u[i]);
    }
    return parseNumber(a, qsizetype(n), out);
}

bool TextReader::readDouble(double& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    double v = 0.0;
    if (!parseNumber(bytes_.constData() + f.start, f.size, v))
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

namespace {

QString rangeText(double v)
{
    return platform::plainNumber(v);
}

} // namespace

bool TextReader::readInt32In(int& out, int lo, int hi)
{
    int v = 0;
    if (!readInt32(v))
        return false;
    if (v < lo || v > hi)
        return refuseLast(QStringLiteral("Der Wert %1 liegt außerhalb des zulässigen Bereichs %2 bis %3.")
                              .arg(v)
                              .arg(lo)
                              .arg(hi));
    out = v;
    return true;
}

bool TextReader::readDoubleIn(double& out, double lo, double hi)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    if (!(v >= lo && v <= hi))
        return refuseLast(QStringLiteral("Der Wert %1 liegt außerhalb des zulässigen Bereichs %2 bis %3.")
                              .arg(rangeText(v), rangeText(lo), rangeText(hi)));
    out = v;
    return true;
}

bool TextReader::readSingleIn(float& out, double lo, double hi)
{
    double v = 0.0;
    if (!readDoubleIn(v, lo, hi))
        return false;
    if (std::fabs(v) > 3.4028234663852886e38)
        return fail();
    out = float(v);
    return true;
}

bool TextReader::readText(QString& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    out = textOf(f);
    return true;
}

bool TextReader::readBool(bool& out)
{
    RawField f;
    if (!next(f))
        return failPastEnd();
    if (is(f, "#TRUE#")) {
        out = true;
        return true;
    }
    if (f.size == 0 || is(f, "#FALSE#")) {
        out = false;
        return true;
    }
    double v = 0.0;
    if (!parseNumber(bytes_.constData() + f.start, f.size, v))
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
        out = Cell(textOf(f));
    } else if (f.size == 0) {
        out = Cell();
    } else if (is(f, "#TRUE#")) {
        out = Cell(true);
    } else if (is(f, "#FALSE#")) {
        out = Cell(false);
    } else {
        const char* s = bytes_.constData() + f.start;
        const std::size_t n = std::size_t(f.size);
        double v = 0.0;
        if (parseNumber(s, f.size, v)) {
            bool whole = std::fabs(v) <= 2147483647.0;
            for (const char c : {'.', 'E', 'e', 'D', 'd'})
                whole = whole && !std::memchr(s, c, n);
            if (whole)
                out = (v >= -32768 && v <= 32767) ? Cell::int16(short(v)) : Cell((long long)v);
            else
                out = Cell(v);
        } else {
            out = Cell(textOf(f));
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
    const qsizetype n = bytes_.size();
    if (pos_ >= n)
        return failPastEnd();
    lastField_ = pos_;
    const qsizetype end = std::min(find('\r', pos_, nextCr_), find('\n', pos_, nextLf_));
    out = end > pos_ ? platform::fromWindows1252(QByteArray::fromRawData(bytes_.constData() + pos_, end - pos_))
                     : QStringLiteral("");
    pos_ = end;
    if (pos_ < n)
        ++lineEnds_;
    if (pos_ < n && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < n && bytes_[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace common
