#pragma once

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <variant>
#include <vector>

namespace common {

// A lower bound that only says "above 0": the smallest float or double
// above 0. A refusal names it as such, not as the number it is.
constexpr bool isAboveZeroBound(double min)
{
    return min > 0 && min <= double(std::numeric_limits<float>::denorm_min());
}

// One field of a record in the sequential text form.
class Field {
public:
    static Field int16(std::int16_t v) { return Field(Cell::int16(v)); }
    static Field int32(int v) { return Field(Cell((long long)v)); }
    static Field single(float v) { return Field(Cell(v)); }
    static Field dbl(double v) { return Field(Cell(v)); }
    static Field text(const QString& v) { return Field(Cell(v)); }
    static Field boolean(bool v) { return Field(Cell(v)); }
    // A value cell, written as the value it holds; an empty cell is an empty field.
    static Field any(const Cell& v) { return Field(v); }
    // A number that a whole-number field reads back (a count, a list entry
    // kept in a double, a float or a cell): a whole value is written as its
    // digits, never with an exponent, which that field refuses (3000000000,
    // not "3E+09"). Any other value is written as dbl, single or any write it.
    static Field wholeNumber(double v) { return Field(Cell(v), true); }
    static Field wholeNumber(float v) { return Field(Cell(v), true); }
    static Field wholeNumber(const Cell& v) { return Field(v, true); }

    const Cell& cell() const { return cell_; }
    bool asDigits() const { return asDigits_; }

private:
    explicit Field(Cell c, bool asDigits = false) : cell_(std::move(c)), asDigits_(asDigits) {}
    Cell cell_;
    bool asDigits_;
};

// Writes records: fields separated by commas, each record ending in CR LF,
// Windows-1252 on disk. Numbers always carry a point. A text is written as
// it stands, line ends and control bytes too (the reader takes what stands
// between the quotes), but for a double quote, written as a single quote so
// that the text still ends at its closing one.
class TextWriter {
public:
    void record(std::initializer_list<Field> fields);
    // A record of one raw line as it stands (no quoting).
    void line(const QString& text);

    const QByteArray& bytes() const { return bytes_; }

    // Writes to a temporary file beside the target and renames it over the
    // target, so a failed save leaves the previous file. Returns false on failure.
    bool saveTo(const QString& path, QString* error = nullptr) const;

    static QByteArray fieldText(const Cell& value);

private:
    QByteArray bytes_;
};

// Reads fields in order; a comma or a line end ends a field, line grouping is
// not checked. A line ends in CR LF, LF or a lone CR, mixed as they come.
// Blanks in front of a field are skipped. A field is a number (digits with
// a point, an "E" exponent, a sign in front: no "D" exponent), a text in
// quotes (what stands between them, line ends and control bytes too,
// followed by the comma or the line end), #TRUE#, #FALSE# or empty, with
// nothing behind it. Each read returns false when it fails (past the end, a
// malformed field, or a field that is not of the target's kind) and then
// leaves its target as it was.
// Every record ends in a line end, so a field that runs into the end of the
// text (a text without its closing quote, a last line without its end) was
// cut and counts as past the end.
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(const QByteArray& bytes);

    // Reads a whole file; false when it cannot be opened.
    bool open(const QString& path);

    // The bytes are lines taken out of a file: the file's line (from 1) of
    // each of them, so that every line named is the file's. Set before the
    // first read.
    void takeFileLines(std::vector<int> lines) { fileLines_ = std::move(lines); }
    // A table kept by hand (the profile tables): blanks behind a value, and
    // between a text's closing quote and its comma or line end, are no part
    // of it, and the end of the text ends the last value as a line end
    // would. Set before the first read.
    void readAsATableKeptByHand(bool on = true) { keptByHand_ = on; }
    // Of that, the end of the text ends the last value as a line end would;
    // blanks stay part of a value. Set before the first read.
    void readTheLastValueAsItStands(bool on = true) { lastValueAsItStands_ = on; }
    // A file another program writes, of which only the first item is read
    // (the hand-off file): a text is what stands between its quotes, and
    // what follows its closing quote up to the comma or line end is passed
    // over. Set before the first read.
    void passOverWhatFollowsAText(bool on = true) { passOverRunOn_ = on; }

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Characters not read yet: every field left takes at least one.
    qsizetype charsLeft() const { return bytes_.size() - pos_; }
    // True when nothing but blanks and line ends is left (an editor's or an
    // older writer's trailing empty line).
    bool onlyBlankLinesLeft() const;
    // Where only blanks and line ends are left but the text does not end
    // with a line end, they are what is left of a line cut inside: the
    // text is refused as cut, and true returned. False, and nothing done,
    // otherwise and in a table kept by hand, whose end ends its last line.
    bool refuseBlanksCutInsideALine();
    // Where the text does not end with a line end, its last line was cut
    // inside, whatever it holds: the text is refused as cut, and true
    // returned. False, and nothing done, otherwise and in a table kept by
    // hand, whose end ends its last line.
    bool refuseACutLastLine();
    // True when any read since construction failed.
    bool failed() const { return failed_; }
    // Line ends read as the end of a field (not those inside a quoted text):
    // a record written as one line takes exactly one.
    int lineEndsRead() const { return lineEnds_; }
    // The text read last held anything between its closing quote and the
    // comma or line end ("a"b): no writer writes that, two quoted lines
    // merged into one do, and a text that lost its closing quote runs to the
    // next text's opening one. Such a read fails.
    bool lastTextRanOn() const { return last_.quoted && last_.ranOn; }
    // The field read last ended its line (not at a comma): after a record's
    // last field, a comma behind it shows a field too many.
    bool lastFieldEndedItsLine() const
    {
        return pos_ > 0 && pos_ <= bytes_.size() && (bytes_[pos_ - 1] == '\n' || bytes_[pos_ - 1] == '\r');
    }
    // The field read last ended at a comma.
    bool lastFieldEndedAtAComma() const { return pos_ > 0 && pos_ <= bytes_.size() && bytes_[pos_ - 1] == ','; }
    // The line (from 1) on which the next field starts, and the one of the
    // field read last.
    int currentLine() const { return lineAt(pos_); }
    int lastFieldLine() const { return lineAt(last_.start); }
    // How the first failed read failed: past the end of the text, on a
    // field that is not of the target's kind, or on a value outside the
    // range the reader allows.
    enum class Failure { None, PastEnd, BadField, OutOfRange };
    Failure firstFailure() const { return failure_; }
    // The line (from 1) of the first failure; 0 while none failed.
    int failureLine() const { return failureLine_; }
    // Where and why the first failed read failed, in German, for the
    // message that refuses the file ("Zeile 12: „1.x5“ ist keine Zahl.");
    // empty while no read failed.
    const QString& failureText() const { return failureText_; }
    // The reason alone, without its line, for readers that count the lines
    // themselves.
    const QString& failureReason() const { return failureReason_; }
    // The text was cut inside a line: its last line has no end, or a text
    // field runs to the end without its closing quote. A text cut after a
    // whole line ends early but is not cut inside.
    bool cutInsideALine() const;
    // The field read last stood as a number is written: unquoted, not
    // empty, not a check box's word.
    bool lastFieldIsDigits() const { return !last_.quoted && lastFieldHoldsDigits(); }
    // The same, in quotes or not.
    bool lastFieldHoldsDigits() const { return last_.size > 0 && bytes_[last_.start] != '#'; }
    // The field read last stood in quotes.
    bool lastFieldIsQuoted() const { return last_.quoted; }
    // The text of the field read last, without its quotes.
    QString lastFieldText() const { return textOf(last_); }
    // The field read last ended in a blank before its separator, unquoted.
    bool lastFieldEndsInABlank() const
    {
        return !last_.quoted && last_.size > 0 && bytes_[last_.start + last_.size - 1] == ' ';
    }
    // The field read last was #TRUE# or #FALSE# without quotes (the only
    // fields starting with "#" that read).
    bool lastFieldIsTruthWord() const { return !last_.quoted && last_.size > 0 && bytes_[last_.start] == '#'; }
    // The field read last was a text in quotes that reads as a number only
    // as a truth word would ("#TRUE#").
    bool lastFieldIsQuotedTruthWord() const { return last_.quoted && last_.size > 0 && bytes_[last_.start] == '#'; }
    // The field read last was empty: no quotes, no characters.
    bool lastFieldIsEmpty() const { return !last_.quoted && last_.size == 0; }
    // The field read last was the empty text: two quotes, nothing between.
    bool lastFieldIsQuotedEmpty() const { return last_.quoted && last_.size == 0; }
    // The field read last holds no point and no exponent: a whole number as
    // the writers write one (digits), or an empty field.
    bool lastFieldIsWhole() const
    {
        const char* b = bytes_.constData() + last_.start;
        for (qsizetype i = 0; i < last_.size; ++i)
            if (b[i] == '.' || b[i] == 'E' || b[i] == 'e')
                return false;
        return true;
    }
    // Marks the value just read as failed: it is no value of the kind named
    // ("„#TRUE#“ ist keine Zahl."); returns false.
    bool refuseLastFieldAsNo(const char* kind) { return fail(kind); }
    // Marks the value just read as failed with a reason of the reader's own
    // (a field that reads but makes no sense where it stands); returns false.
    bool refuseLastField(const QString& why);
    // Marks the value just read as failed: it lies outside min..max, named
    // as a read with those limits names it; returns false.
    bool refuseLastFieldOutOfRange(double min, double max) { return failOutOfRange(min, max); }
    // After the last record: a line that follows, but for blank ones (an
    // editor's), refuses the file.
    void refuseLinesAfterTheLast();

    bool readInt16(std::int16_t& out);
    bool readInt32(int& out);
    bool readSingle(float& out);
    bool readDouble(double& out);
    bool readText(QString& out);
    // As readText, and a field without quotes that is no value is a text
    // too, its blanks behind left out (a path another program wrote bare).
    bool readTextOrWord(QString& out);
    // A check box: #TRUE# or #FALSE#, or -1 (on), 0 (off), 1 (on, as a box's
    // value is) and empty (off) as numbers; any other field is no state of a
    // box. asNumber, when given, tells whether it stood as a number (a
    // writer that writes it as one writes it back so).
    bool readBool(bool& out, bool* asNumber = nullptr);
    // A check box by the same rule, kept as the cell it reads as (#TRUE#
    // and #FALSE# as truth values, a number as readAny reads it, empty as
    // empty), for a writer that writes the cell back as it stood.
    bool readBool(Cell& out);
    // A truth value as a Boolean variable takes it: #TRUE#, #FALSE#, empty
    // (False) or any number, True when it is not 0; a quoted text is none.
    bool readTruth(bool& out);
    // The same kept as the cell it reads as, as a Variant takes it: #TRUE#
    // and #FALSE# as truth values, a number as readAny reads it, empty as
    // empty.
    bool readTruth(Cell& out);
    bool readAny(Cell& out);
    // As readAny, but an unquoted field that is no number is a text, its
    // blanks behind left out (a word written without quotes: the profile
    // tables' designations).
    bool readAnyOrWord(Cell& out);
    // Reads a value cell as a number (an empty field leaves the cell empty).
    bool readAnyNumber(Cell& out);
    // The rest of the current physical line, without its end.
    bool readLine(QString& out);

    // Reads with the limits of the value's input: a value outside min..max
    // fails as out of range (never wrapped, never clamped), and the target
    // keeps what it held. An empty field reads as 0 and must lie in them too.
    bool readDouble(double& out, double min, double max);
    bool readSingle(float& out, double min, double max);
    bool readInt16(std::int16_t& out, int min, int max);
    bool readInt32(int& out, int min, int max);
    // A value cell that holds a number (or nothing, read as 0) in min..max;
    // with truthWords #TRUE# and #FALSE# too, as -1 and 0.
    bool readAnyNumber(Cell& out, double min, double max, bool truthWords = false);
    // The number a text spells as a number field of a file spells it
    // (point as decimal separator); false for a text that is no number.
    static bool numberOfFieldText(QStringView s, double& out) { return parseNumber(s, out); }

private:
    // What makes a field malformed whatever is read from it.
    enum class Fault { None, TextRunsOn, QuoteLost };
    // A field as it stands in the bytes, not copied: most fields are
    // numbers, converted where they stand.
    struct RawField {
        qsizetype start = 0;
        qsizetype size = 0;
        bool quoted = false;
        bool ranOn = false; // anything between the closing quote and the delimiter
        Fault fault = Fault::None;
    };
    // Fields as the scan finds them; false past the end.
    bool next(RawField& f);
    // The next field, failed when it is past the end or malformed.
    bool take(RawField& f);
    bool unquotedIsAValue(const RawField& f) const;
    // The field's text as the file holds it.
    QString textOf(const RawField& f) const;
    bool is(const RawField& f, const char* word) const;
    // The check-box rule over a field: its state, and whether it stood as a number.
    bool checkBoxState(const RawField& f, bool& on, bool& asNumber) const;
    // A number field's cell: a whole number as a 16-bit or a long value, any
    // other as a double.
    static Cell numberCell(const char* s, qsizetype n, double v);
    // The next c at or after from (from never decreases between calls for
    // one cache); the size when there is none.
    qsizetype find(char c, qsizetype from, qsizetype& cache) const;
    qsizetype fieldEnd(qsizetype from);
    // Fails the last field read: it is no value of the kind named.
    bool fail(const char* kind = "kein Wert der erwarteten Art");
    bool failPastEnd();
    bool failOutOfRange(double min, double max);
    bool failWith(Failure how, int line, const QString& why);
    // The physical line (from 1) on which the text at offset at stands, as
    // the file numbers it.
    int lineAt(qsizetype at) const { return fileLine(lineOfBytesAt(at)); }
    int lineOfBytesAt(qsizetype at) const;
    int fileLine(int lineOfBytes) const;
    QString lastFieldQuoted() const;
    bool readAnyField(Cell& out, bool wordsAsText);
    static bool parseNumber(const char* s, qsizetype n, double& out);
    static bool parseNumber(QStringView s, double& out);
    void restart();

    // Windows-1252: one byte per character.
    QByteArray bytes_;
    qsizetype pos_ = 0;
    mutable qsizetype nextComma_ = -1, nextCr_ = -1, nextLf_ = -1, nextQuote_ = -1;
    bool failed_ = false;
    Failure failure_ = Failure::None;
    QString failureText_;
    QString failureReason_;
    int failureLine_ = 0;
    int lineEnds_ = 0;
    RawField last_;
    bool openQuoteAtEnd_ = false;
    bool keptByHand_ = false;
    bool lastValueAsItStands_ = false;
    bool passOverRunOn_ = false;
    // The line ends before lineCountedTo_, for lineAt.
    mutable qsizetype lineCountedTo_ = 0;
    mutable int linesBefore_ = 0;
    std::vector<int> fileLines_; // empty: the bytes are the whole file
};

// The first lines of bytes, split at '\n' (a line keeps a '\r' before it):
// at most maxLines, so a reader of a few lines never holds an entry for every
// line of a large file.
QList<QByteArray> firstLines(const QByteArray& bytes, int maxLines);

} // namespace common
