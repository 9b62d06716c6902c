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
#include <limits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace common {

namespace {

// An unquoted field that is neither a number nor a check box's word.
constexpr const char* kNoField = "weder eine Zahl noch ein Text in Anführungszeichen";

// Appends the shortest text that reads back to the same value, with a point
// and "E"; asDigits: a whole value as its digits.
template <typename T>
void appendNumber(QByteArray& out, T v, bool asDigits = false)
{
    // A zero is written without its sign, as it reads back.
    if (!std::isfinite(v) || v == T(0))
        v = T(0);
    if (asDigits && std::trunc(v) == v) {
        // The largest double has 309 digits.
        char digits[320];
        const auto r = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed);
        out.append(digits, r.ptr - digits);
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    for (char* c = buf; c != r.ptr; ++c)
        if (*c == 'e')
            *c = 'E';
    out.append(buf, r.ptr - buf);
}

// Appends one field as the writer puts it on disk, straight into the
// record: a file holds hundreds of fields, most of them empty texts.
void appendField(QByteArray& out, const Cell& value, bool asDigits = false)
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
    case Cell::Kind::Single: appendNumber(out, value.single(), asDigits); return;
    case Cell::Kind::Integer:
    case Cell::Kind::Long: {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, qlonglong(value.num()));
        out.append(buf, r.ptr - buf);
        return;
    }
    case Cell::Kind::Double: appendNumber(out, value.num(), asDigits); return;
    }
}

// A text for a message, its control bytes but the tab shown as dots: a NUL
// would end the message.
QString shownInAMessage(QString t)
{
    for (QChar& c : t)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            c = QChar(0x00B7);
    return t;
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
        appendField(bytes_, f.cell(), f.asDigits());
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
    failureText_.clear();
    failureReason_.clear();
    failureLine_ = 0;
    lineEnds_ = 0;
    last_ = RawField();
    openQuoteAtEnd_ = false;
    lineCountedTo_ = 0;
    linesBefore_ = 0;
}

int TextReader::lineOfBytesAt(qsizetype at) const
{
    at = std::clamp<qsizetype>(at, 0, bytes_.size());
    // Counted from the place asked for last: a record reader asks for the
    // line of every record in turn, which counted from the start would cost
    // a pass over the file for each.
    const char* b = bytes_.constData();
    const qsizetype n = bytes_.size();
    // An LF ends a line, and so does a CR without an LF behind it.
    const auto lineEnds = [&](qsizetype from, qsizetype to) {
        int count = int(std::count(b + from, b + to, '\n'));
        for (const char* cr = b + from; (cr = static_cast<const char*>(std::memchr(cr, '\r', std::size_t(b + to - cr))));
             ++cr)
            if (cr + 1 == b + n || cr[1] != '\n')
                ++count;
        return count;
    };
    if (at >= lineCountedTo_)
        linesBefore_ += lineEnds(lineCountedTo_, at);
    else
        linesBefore_ -= lineEnds(at, lineCountedTo_);
    lineCountedTo_ = at;
    return 1 + linesBefore_;
}

int TextReader::fileLine(int lineOfBytes) const
{
    const int mapped = int(fileLines_.size());
    if (mapped == 0 || lineOfBytes < 1)
        return lineOfBytes;
    if (lineOfBytes <= mapped)
        return fileLines_[std::size_t(lineOfBytes - 1)];
    // Past the last line taken (the place after its end): counted on.
    return fileLines_.back() + (lineOfBytes - mapped);
}

QString TextReader::lastFieldQuoted() const
{
    QString t = textOf(last_);
    if (t.size() > 40)
        t = t.left(40) + QStringLiteral("…");
    return QStringLiteral("„") + shownInAMessage(t) + QStringLiteral("“");
}

bool TextReader::failWith(Failure how, int line, const QString& why)
{
    if (!failed_) {
        failure_ = how;
        failureLine_ = line;
        failureText_ = why;
        const QString prefix = QStringLiteral("Zeile %1: ").arg(line);
        failureReason_ = why.startsWith(prefix) ? why.mid(prefix.size()) : why;
    }
    failed_ = true;
    return false;
}

bool TextReader::fail(const char* kind)
{
    if (failed_)
        return false;
    return failWith(Failure::BadField, lineAt(last_.start), QStringLiteral("Zeile %1: %2 ist %3.")
                                           .arg(lineAt(last_.start))
                                           .arg(lastFieldQuoted(), QString::fromUtf8(kind)));
}

bool TextReader::failPastEnd()
{
    if (failed_)
        return false;
    const qsizetype n = bytes_.size();
    QString why;
    int line = lineAt(n);
    if (n == 0)
        why = QStringLiteral("Die Datei ist leer.");
    else if (!cutInsideALine())
        why = QStringLiteral("Die Datei endet nach Zeile %1, es fehlen weitere Werte.")
                  .arg(fileLine(lineOfBytesAt(n) - 1));
    else {
        line = lineAt(openQuoteAtEnd_ ? last_.start : n);
        why = QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(line);
    }
    return failWith(Failure::PastEnd, line, why);
}

bool TextReader::cutInsideALine() const
{
    return !bytes_.isEmpty() && (openQuoteAtEnd_ || !(bytes_.endsWith('\n') || bytes_.endsWith('\r')));
}

bool TextReader::failOutOfRange(double min, double max)
{
    if (failed_)
        return false;
    // A side without a limit (a box that takes any value upwards or
    // downwards) is not named: its bound is a float's or double's largest.
    const double open = double(std::numeric_limits<float>::max());
    const int line = lineAt(last_.start);
    QString why;
    if (isAboveZeroBound(min))
        why = max >= open
            ? QStringLiteral("Zeile %1: der Wert %2 muss größer als 0 sein.").arg(line).arg(lastFieldQuoted())
            : QStringLiteral("Zeile %1: der Wert %2 muss größer als 0 und höchstens %3 sein.")
                  .arg(line)
                  .arg(lastFieldQuoted(), platform::plainNumber(max));
    else if (min <= -open && max < open)
        why = QStringLiteral("Zeile %1: der Wert %2 liegt über dem zulässigen Höchstwert %3.")
                  .arg(line)
                  .arg(lastFieldQuoted(), platform::plainNumber(max));
    else if (max >= open && min > -open)
        why = QStringLiteral("Zeile %1: der Wert %2 liegt unter dem zulässigen Mindestwert %3.")
                  .arg(line)
                  .arg(lastFieldQuoted(), platform::plainNumber(min));
    else
        why = QStringLiteral("Zeile %1: der Wert %2 liegt außerhalb des zulässigen Bereichs von %3 bis %4.")
                  .arg(line)
                  .arg(lastFieldQuoted(), platform::plainNumber(min), platform::plainNumber(max));
    return failWith(Failure::OutOfRange, line, why);
}

bool TextReader::refuseLastField(const QString& why)
{
    if (failed_)
        return false;
    return failWith(Failure::OutOfRange, lineAt(last_.start),
                    QStringLiteral("Zeile %1: %2 – %3").arg(lineAt(last_.start)).arg(lastFieldQuoted(), why));
}

void TextReader::refuseLinesAfterTheLast()
{
    if (failed_ || atEnd())
        return;
    // An editor's blank lines.
    if (onlyBlankLinesLeft())
        return;
    // Named is the first line that holds something.
    while (pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n'))
        ++pos_;
    Cell extra;
    readAny(extra);
    refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
}

bool TextReader::refuseBlanksCutInsideALine()
{
    if (failed_ || keptByHand_ || lastValueAsItStands_ || !onlyBlankLinesLeft() || !cutInsideALine())
        return false;
    pos_ = bytes_.size();
    failPastEnd();
    return true;
}

bool TextReader::refuseACutLastLine()
{
    if (failed_ || keptByHand_ || lastValueAsItStands_ || !cutInsideALine())
        return false;
    failPastEnd();
    return true;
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
    // Blanks in front of a field are no part of it.
    while (t[pos_] == ' ') {
        if (++pos_ >= n) {
            last_ = RawField();
            last_.start = pos_;
            return false;
        }
    }
    f = RawField();
    f.start = pos_;
    if (t[pos_] == '"') {
        f.quoted = true;
        const qsizetype close = find('"', pos_ + 1, nextQuote_);
        if (close >= n) {
            // A text without its closing quote was cut.
            last_ = f;
            openQuoteAtEnd_ = true;
            pos_ = n;
            return false;
        }
        f.start = pos_ + 1;
        f.size = close - pos_ - 1;
        pos_ = close + 1;
        if (keptByHand_)
            while (pos_ < n && t[pos_] == ' ')
                ++pos_;
        // Only the comma or the line end may follow the closing quote.
        const qsizetype end = fieldEnd(pos_);
        f.ranOn = end > pos_;
        // A text over several lines whose quote is followed by more
        // characters lost its own closing quote: the quote found opens the
        // next text.
        if (f.ranOn && !passOverRunOn_)
            f.fault = std::memchr(t + f.start, '\n', std::size_t(f.size)) || std::memchr(t + f.start, '\r', std::size_t(f.size))
                ? Fault::QuoteLost
                : Fault::TextRunsOn;
        pos_ = end;
    } else {
        pos_ = fieldEnd(pos_);
        f.size = pos_ - f.start;
        if (keptByHand_)
            while (f.size > 0 && t[f.start + f.size - 1] == ' ')
                --f.size;
    }
    last_ = f;
    // Every record ends in a line end: a field that runs into the end of
    // the text was cut, perhaps inside its digits ("1.2" cut to "1.").
    if (pos_ >= n)
        return keptByHand_ || lastValueAsItStands_;
    if (t[pos_] == ',') {
        ++pos_;
    } else {
        // CR LF, LF or a lone CR.
        ++lineEnds_;
        if (t[pos_++] == '\r' && pos_ < n && t[pos_] == '\n')
            ++pos_;
    }
    return true;
}

bool TextReader::take(RawField& f)
{
    if (!next(f))
        return failPastEnd();
    if (f.fault == Fault::None)
        return true;
    if (failed_)
        return false;
    const int line = lineAt(f.start);
    QString why;
    switch (f.fault) {
    case Fault::TextRunsOn:
        why = QStringLiteral("hinter dem Text %1 folgen weitere Zeichen statt eines Kommas oder des Zeilenendes.")
                  .arg(lastFieldQuoted());
        break;
    case Fault::QuoteLost: {
        // Shown up to its line end: what follows belongs to the next lines.
        QString t = textOf(f);
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] == QLatin1Char('\r') || t[i] == QLatin1Char('\n')) {
                t.truncate(i);
                break;
            }
        if (t.size() > 40)
            t = t.left(40) + QStringLiteral("…");
        why = QStringLiteral("der Text „%1“ endet nicht in seiner Zeile (ein Anführungszeichen fehlt).")
                  .arg(shownInAMessage(t));
        break;
    }
    case Fault::None: break;
    }
    return failWith(Failure::BadField, line, QStringLiteral("Zeile %1: ").arg(line) + why);
}

bool TextReader::unquotedIsAValue(const RawField& f) const
{
    double v = 0;
    return f.size == 0 || is(f, "#TRUE#") || is(f, "#FALSE#") || parseNumber(bytes_.constData() + f.start, f.size, v);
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
    // A sign in front, digits with one point, an "E" exponent with its sign
    // (the readers' own tests write it small). A "D" exponent or any other
    // byte is a damaged field, not another way to write it.
    const bool neg = s[0] == '-';
    const std::size_t b = (neg || s[0] == '+') ? 1 : 0;
    std::size_t i = b, digits = 0;
    bool point = false;
    for (; i < n && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point)); ++i) {
        if (s[i] == '.')
            point = true;
        else
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t first = i;
        while (i < n && (s[i] >= '0' && s[i] <= '9'))
            ++i;
        if (i == first)
            return false;
    }
    if (i != n)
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
    if (!take(f))
        return false;
    double v = 0.0;
    if (!parseNumber(bytes_.constData() + f.start, f.size, v))
        return fail("keine Zahl");
    out = v;
    return true;
}

bool TextReader::readSingle(float& out)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    if (std::fabs(v) > 3.4028234663852886e38)
        return fail("keine Zahl einfacher Genauigkeit");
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
        return fail("keine ganze Zahl von -32768 bis 32767");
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
        return fail("keine ganze Zahl im Bereich des Programms");
    out = int(r);
    return true;
}

bool TextReader::readText(QString& out)
{
    RawField f;
    if (!take(f))
        return false;
    // A text stands in quotes; a number in its place reads as its digits.
    if (!f.quoted && !unquotedIsAValue(f))
        return fail(kNoField);
    out = textOf(f);
    return true;
}

bool TextReader::readTextOrWord(QString& out)
{
    RawField f;
    if (!take(f))
        return false;
    if (!f.quoted)
        while (f.size > 0 && bytes_[f.start + f.size - 1] == ' ')
            --f.size;
    out = textOf(f);
    return true;
}

bool TextReader::checkBoxState(const RawField& f, bool& on, bool& asNumber) const
{
    // The suite's one check-box rule (see the header).
    double v = 0.0;
    if (!f.quoted && (is(f, "#TRUE#") || is(f, "#FALSE#"))) {
        on = is(f, "#TRUE#");
        asNumber = false;
        return true;
    }
    if (!f.quoted && parseNumber(bytes_.constData() + f.start, f.size, v)
        && (v == 0.0 || v == -1.0 || v == 1.0)) {
        on = v != 0.0;
        asNumber = true;
        return true;
    }
    return false;
}

bool TextReader::readBool(bool& out, bool* asNumber)
{
    RawField f;
    if (!take(f))
        return false;
    bool on = false, number = false;
    if (!checkBoxState(f, on, number))
        return fail("kein Wahrheitswert");
    out = on;
    if (asNumber)
        *asNumber = number;
    return true;
}

bool TextReader::readTruth(bool& out)
{
    RawField f;
    if (!take(f))
        return false;
    double v = 0.0;
    if (f.quoted || !parseNumber(bytes_.constData() + f.start, f.size, v))
        return fail("kein Wahrheitswert");
    out = v != 0.0;
    return true;
}

bool TextReader::readTruth(Cell& out)
{
    RawField f;
    if (!take(f))
        return false;
    double v = 0.0;
    if (f.quoted) {
        // A quoted number is a text the switch's tests convert to that
        // number, so it is kept as the text it is; any other text would
        // fail those tests.
        const Cell text(textOf(f));
        if (!text.toNumber(v))
            return fail("kein Wahrheitswert");
        out = text;
        return true;
    }
    if (is(f, "#TRUE#") || is(f, "#FALSE#"))
        out = Cell(is(f, "#TRUE#"));
    else if (f.size == 0)
        out = Cell();
    else if (parseNumber(bytes_.constData() + f.start, f.size, v))
        out = numberCell(bytes_.constData() + f.start, f.size, v);
    else
        return fail("kein Wahrheitswert");
    return true;
}

bool TextReader::readBool(Cell& out)
{
    RawField f;
    if (!take(f))
        return false;
    bool on = false, number = false;
    if (!checkBoxState(f, on, number))
        return fail("kein Wahrheitswert");
    if (!number)
        out = Cell(on);
    else if (f.size == 0)
        out = Cell();
    else {
        double v = 0.0;
        parseNumber(bytes_.constData() + f.start, f.size, v);
        out = numberCell(bytes_.constData() + f.start, f.size, v);
    }
    return true;
}

Cell TextReader::numberCell(const char* s, qsizetype n, double v)
{
    bool whole = std::fabs(v) <= 2147483647.0;
    for (const char c : {'.', 'E', 'e'})
        whole = whole && !std::memchr(s, c, std::size_t(n));
    if (whole)
        return (v >= -32768 && v <= 32767) ? Cell::int16(short(v)) : Cell((long long)v);
    return Cell(v);
}

bool TextReader::readAny(Cell& out) { return readAnyField(out, false); }

bool TextReader::readAnyOrWord(Cell& out) { return readAnyField(out, true); }

bool TextReader::readAnyField(Cell& out, bool wordsAsText)
{
    RawField f;
    if (!take(f))
        return false;
    if (wordsAsText && !f.quoted)
        while (f.size > 0 && bytes_[f.start + f.size - 1] == ' ')
            --f.size;
    const char* s = bytes_.constData() + f.start;
    double v = 0.0;
    if (f.quoted)
        out = Cell(textOf(f));
    else if (f.size == 0)
        out = Cell();
    else if (is(f, "#TRUE#") || is(f, "#FALSE#"))
        out = Cell(is(f, "#TRUE#"));
    else if (parseNumber(s, f.size, v))
        out = numberCell(s, f.size, v);
    else if (wordsAsText)
        out = Cell(textOf(f));
    else
        return fail("keine Zahl");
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
            return fail("keine Zahl");
        c = Cell(v);
    }
    out = c;
    return true;
}

bool TextReader::readDouble(double& out, double min, double max)
{
    double v = 0.0;
    if (!readDouble(v))
        return false;
    if (!(v >= min && v <= max))
        return failOutOfRange(min, max);
    out = v;
    return true;
}

bool TextReader::readSingle(float& out, double min, double max)
{
    // The limits judge the number as written: 0.01 is a box's lowest value,
    // although its single lies a little below it.
    double v = 0.0;
    if (!readDouble(v))
        return false;
    if (std::fabs(v) > 3.4028234663852886e38)
        return fail("keine Zahl einfacher Genauigkeit");
    if (!(v >= min && v <= max))
        return failOutOfRange(min, max);
    out = float(v);
    return true;
}

bool TextReader::readInt16(std::int16_t& out, int min, int max)
{
    std::int16_t v = 0;
    if (!readInt16(v))
        return false;
    if (v < min || v > max)
        return failOutOfRange(min, max);
    out = v;
    return true;
}

bool TextReader::readInt32(int& out, int min, int max)
{
    int v = 0;
    if (!readInt32(v))
        return false;
    if (v < min || v > max)
        return failOutOfRange(min, max);
    out = v;
    return true;
}

bool TextReader::readAnyNumber(Cell& out, double min, double max, bool truthWords)
{
    Cell c;
    if (!readAnyNumber(c))
        return false;
    if (c.isBoolean() && !truthWords)
        return fail("keine Zahl");
    const double v = c.num();
    if (!(v >= min && v <= max))
        return failOutOfRange(min, max);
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
    const qsizetype end = std::min(find('\r', pos_, nextCr_), find('\n', pos_, nextLf_));
    if (end >= n) {
        // A line without its end was cut.
        pos_ = n;
        return failPastEnd();
    }
    last_ = RawField();
    last_.start = pos_;
    last_.size = end - pos_;
    QString text = end > pos_ ? platform::fromWindows1252(QByteArray::fromRawData(bytes_.constData() + pos_, end - pos_))
                              : QStringLiteral("");
    // CR LF, LF or a lone CR.
    pos_ = end;
    ++lineEnds_;
    if (bytes_[pos_++] == '\r' && pos_ < n && bytes_[pos_] == '\n')
        ++pos_;
    out = std::move(text);
    return true;
}

} // namespace common
