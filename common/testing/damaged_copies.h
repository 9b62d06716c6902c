#pragma once

// Damaged copies of a good data file, for the readers' tests: each number
// field replaced by values no input box allows, the file cut after each
// line and after each field, a line added in front and behind, the file's
// structure broken by one byte (a line end or a comma removed or added, a
// whole number's digit changed), each byte replaced by one that breaks a
// quote, a field or a line end, each number replaced by 0 and by nothing,
// each check box by a number no box holds; line by line a CR turned into a
// digit, blanks and tabs around fields, "D" exponents, the special values
// in every number field and a fraction in each whole number. A reader must refuse each copy,
// or name what it could not read, or keep the value as it stands (never
// wrapped, clamped or shifted without a word).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace common::testing {

struct DamagedCopy {
    QString what;
    QByteArray bytes;
    int line = 0;  // the line changed (from 1), 0 when none
    int field = 0; // its field (from 0)
    QByteArray value{};
    double original = 0; // the value the good file holds there
    // The kind of damage, for the table of copies taken; empty for the
    // damages every reader refused before the kinds were counted.
    QString kind{};
    int at = 0; // the line (from 1) of a byte or a check box replaced, 0 when none
    // A field more or one less: the values behind it move on. The text form
    // reads its fields in order whatever lines hold them, so a reader takes
    // such a copy wherever the values behind still fit their boxes.
    bool movesFields = false;
};

// A kind of damage that a reader still takes without a word at a line (0:
// at any line), until its reader is mended. The list only ever shrinks.
struct KnownDamage {
    const char* kind;
    int line = 0;
};

// A -1/0 flag field (line and field, both from 1) whose reader takes only -1
// as set: any other whole number there reads as off and saves as 0.
struct FlagSetByMinusOneOnly {
    int line;
    int field;
};

// The fields of a line as they stand (no quote handling: the test files'
// texts hold no comma where it matters, and a quoted field is no number).
inline QList<QByteArray> fieldsOf(const QByteArray& line)
{
    QByteArray l = line;
    if (l.endsWith('\r'))
        l.chop(1);
    return l.split(',');
}

inline std::optional<double> numberOf(const QByteArray& field)
{
    const QByteArray f = field.trimmed();
    if (f.isEmpty() || f.startsWith('"') || f.startsWith('#'))
        return std::nullopt;
    double v = 0;
    const char* b = f.constData();
    if (*b == '+')
        ++b;
    const auto r = std::from_chars(b, f.constData() + f.size(), v);
    if (r.ec != std::errc() || r.ptr != f.constData() + f.size())
        return std::nullopt;
    return v;
}

// Every number field of every line, one at a time, replaced by each value.
// The file's lines with field f of line i replaced, the line's CR kept.
inline QByteArray withFieldReplaced(const QList<QByteArray>& lines, int i, int f, const QByteArray& value)
{
    QList<QByteArray> fields = fieldsOf(lines[i]);
    fields[f] = value;
    QList<QByteArray> all = lines;
    all[i] = fields.join(',') + (lines[i].endsWith('\r') ? "\r" : "");
    return all.join('\n');
}

inline std::vector<DamagedCopy> withEachNumberReplaced(const QByteArray& good, const QList<QByteArray>& values)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = fieldsOf(lines[i]);
        for (int f = 0; f < fields.size(); ++f) {
            if (!numberOf(fields[f]))
                continue;
            for (const QByteArray& v : values)
                copies.push_back({QStringLiteral("line %1 field %2 = %3").arg(i + 1).arg(f + 1).arg(QString::fromLatin1(v)),
                                  withFieldReplaced(lines, i, f, v), i + 1, f, v, *numberOf(fields[f]), {}, 0});
        }
    }
    return copies;
}

// The file cut after each line and after each comma (never inside a field).
inline std::vector<DamagedCopy> cutCopies(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    bool quoted = false;
    for (qsizetype at = 0; at < good.size(); ++at) {
        const char c = good[at];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == '\n' || c == ',')) {
            if (at + 1 < good.size() && good.mid(at + 1).trimmed().size() > 0)
                copies.push_back({QStringLiteral("cut after byte %1, ending \"%2\"")
                                      .arg(at + 1)
                                      .arg(QString::fromLatin1(good.mid(std::max<qsizetype>(0, at - 40), std::min<qsizetype>(at + 1, 41)))),
                                  good.left(at + 1), 0, 0, {}, 0, {}, 0});
        }
    }
    return copies;
}

// Where the commas outside quoted texts stand in a line.
inline std::vector<qsizetype> separatorsOf(const QByteArray& line)
{
    std::vector<qsizetype> at;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line[i] == ',')
            at.push_back(i);
    }
    return at;
}

// One byte that breaks the file's structure: each line end removed (two
// lines merged), a line end put into the middle of each line (a record
// split), each comma removed (two fields merged), a comma put after each
// field (a field split). Commas inside quoted texts are text, not
// structure, and stay as they are. Each moves the fields behind it.
inline std::vector<DamagedCopy> withStructureDamaged(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    const auto bare = [](QByteArray l) {
        if (l.endsWith('\r'))
            l.chop(1);
        return l;
    };
    const auto joined = [&](int i, const QByteArray& changed) {
        QList<QByteArray> all = lines;
        all[i] = changed;
        return all.join('\n');
    };
    const auto ending = [](const QByteArray& l) { return QString::fromLatin1(l.left(40)); };
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = bare(lines[i]);
        const QByteArray cr = lines[i].endsWith('\r') ? "\r" : "";
        const bool blank = line.trimmed().isEmpty();
        // A line end removed: only between two lines that both hold something,
        // an empty line merged away or a missing last line end changes nothing.
        if (!blank && i + 1 < lines.size() && !bare(lines[i + 1]).trimmed().isEmpty()) {
            QList<QByteArray> all = lines;
            all[i] = line + all[i + 1];
            all.removeAt(i + 1);
            copies.push_back({.what = QStringLiteral("line end %1 removed (\"%2\")").arg(i + 1).arg(ending(line)),
                              .bytes = all.join('\n'),
                              .movesFields = true});
        }
        if (blank)
            continue;
        // A line end in the middle, outside a quoted text.
        {
            bool quoted = false;
            std::vector<qsizetype> free;
            for (qsizetype k = 0; k < line.size(); ++k) {
                if (k > 0 && !quoted)
                    free.push_back(k);
                if (line[k] == '"')
                    quoted = !quoted;
            }
            if (!free.empty()) {
                const qsizetype mid = line.size() / 2;
                const qsizetype at = *std::min_element(free.begin(), free.end(), [mid](qsizetype a, qsizetype b) {
                    return std::abs(a - mid) < std::abs(b - mid);
                });
                copies.push_back({.what = QStringLiteral("line %1 split after byte %2 (\"%3\")").arg(i + 1).arg(at).arg(ending(line)),
                                  .bytes = joined(i, line.left(at) + cr + "\n" + line.mid(at) + cr),
                                  .movesFields = true});
            }
        }
        const std::vector<qsizetype> commas = separatorsOf(line);
        for (std::size_t c = 0; c < commas.size(); ++c) {
            QByteArray changed = line;
            changed.remove(commas[c], 1);
            copies.push_back({.what = QStringLiteral("line %1 comma %2 removed (\"%3\")").arg(i + 1).arg(c + 1).arg(ending(line)),
                              .bytes = joined(i, changed + cr),
                              .movesFields = true});
        }
        for (std::size_t f = 0; f <= commas.size(); ++f) {
            QByteArray changed = line;
            changed.insert(f < commas.size() ? commas[f] : line.size(), ',');
            copies.push_back({.what = QStringLiteral("line %1 comma after field %2 (\"%3\")").arg(i + 1).arg(f + 1).arg(ending(line)),
                              .bytes = joined(i, changed + cr),
                              .movesFields = true});
        }
    }
    return copies;
}

// Each whole number (a count, an index, a flag) with its last digit changed.
// The changed value may be a valid entry: a reader either refuses the copy
// or keeps the value where it stood (never the values behind it shifted).
inline std::vector<DamagedCopy> withCountDigitChanged(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = fieldsOf(lines[i]);
        for (int f = 0; f < fields.size(); ++f) {
            const QByteArray t = fields[f].trimmed();
            const std::optional<double> v = numberOf(t);
            if (!v || t.contains('.') || t.contains('e') || t.contains('E') || !std::isdigit(uchar(t.back())))
                continue;
            QByteArray changed = fields[f];
            const qsizetype last = changed.lastIndexOf(t.back());
            changed[last] = char('0' + (changed[last] - '0' + 1) % 10);
            copies.push_back({QStringLiteral("line %1 field %2 digit changed to %3").arg(i + 1).arg(f + 1).arg(QString::fromLatin1(changed)),
                              withFieldReplaced(lines, i, f, changed), i + 1, f, changed.trimmed(), *v, {}, 0});
        }
    }
    return copies;
}

// A line added in front and behind.
inline std::vector<DamagedCopy> withLineAdded(const QByteArray& good, const QByteArray& line)
{
    return {{.what = QStringLiteral("\"%1\" in front").arg(QString::fromLatin1(line)),
             .bytes = line + "\r\n" + good,
             .movesFields = true},
            {.what = QStringLiteral("\"%1\" behind").arg(QString::fromLatin1(line)),
             .bytes = good + (good.endsWith('\n') ? "" : "\r\n") + line + "\r\n",
             .movesFields = true}};
}

// What a reader made of a copy: refused, taken with a note (values it could
// not read named), or taken without a word, with the bytes its saver writes.
struct ReadResult {
    bool taken = false;
    bool noted = false;
    QByteArray saved;
};

// How a reader that says only yes or no took a copy into a fresh position,
// and what it writes back.
template <class Model, class Read, class Write>
ReadResult takenAndWrittenBack(const QByteArray& bytes, Model m, Read read, Write write)
{
    ReadResult r;
    r.taken = read(bytes, m);
    if (r.taken)
        r.saved = write(m);
    return r;
}

// Each copy is refused or noted; a copy with one value replaced may also be
// taken when the saved file holds that value where it stood (a flag, -1 or
// 0 in the good file, may take any other number as set; one of the fields
// listed in minusOneOnly takes it as off instead). Copies of a kind listed
// as known are counted, not failed; the counts by kind are printed for the
// table of what each reader still takes.
inline void expectNoDamageTakenSilently(const std::vector<DamagedCopy>& copies,
                                        const std::function<ReadResult(const QByteArray&)>& read,
                                        const std::vector<KnownDamage>& known = {},
                                        const std::vector<FlagSetByMinusOneOnly>& minusOneOnly = {})
{
    std::map<QString, std::pair<int, int>> tally; // kind: copies, taken without a word
    for (const DamagedCopy& c : copies) {
        if (!c.kind.isEmpty())
            ++tally[c.kind].first;
        const ReadResult r = read(c.bytes);
        if (!r.taken || r.noted || c.movesFields)
            continue;
        bool kept = false;
        QByteArray as = "nothing";
        if (c.line != 0) {
            const QList<QByteArray> lines = r.saved.split('\n');
            const QList<QByteArray> fields = c.line <= lines.size() ? fieldsOf(lines[c.line - 1]) : QList<QByteArray>();
            // An empty field reads as 0 (and must lie in the box's limits):
            // a fault only where it becomes another value.
            const bool emptied = c.kind == QLatin1String("number to nothing");
            const std::optional<double> was = emptied ? std::optional<double>(0.0) : numberOf(c.value);
            const bool savedEmpty = c.field < fields.size() && fields[c.field].trimmed().isEmpty();
            const std::optional<double> now = c.field < fields.size() ? (emptied && savedEmpty ? was : numberOf(fields[c.field]))
                                                                      : std::nullopt;
            const bool same = was && now && float(*was) == float(*now);
            const bool wasFlag = c.original == 0.0 || c.original == -1.0;
            const bool offUnlessMinusOne =
                std::any_of(minusOneOnly.begin(), minusOneOnly.end(), [&](const FlagSetByMinusOneOnly& f) {
                    return f.line == c.line && f.field == c.field + 1;
                });
            const bool flag = wasFlag && now && was && *was != 0.0 &&
                              (offUnlessMinusOne ? *now == 0.0 && *was != -1.0 : *now == -1.0);
            kept = same || flag;
            if (c.field < fields.size())
                as = fields[c.field];
        }
        if (kept)
            continue;
        if (!c.kind.isEmpty())
            ++tally[c.kind].second;
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const KnownDamage& k) {
            return c.kind == QLatin1String(k.kind) && (k.line == 0 || k.line == c.line || k.line == c.at);
        });
        if (isKnown)
            continue;
        if (c.line == 0)
            ADD_FAILURE() << "taken without a word: " << c.what.toStdString();
        else
            ADD_FAILURE() << "taken as " << as.toStdString() << ": " << c.what.toStdString();
    }
    if (tally.empty())
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::cout << "[damage table] " << (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string());
    for (const auto& [kind, counts] : tally)
        std::cout << " | " << kind.toStdString() << " " << counts.second << "/" << counts.first;
    std::cout << std::endl;
}

// Each copy is refused: a file no writer wrote, such as one cut inside a
// line, is never opened.
inline void expectEachRefused(const std::vector<DamagedCopy>& copies,
                              const std::function<ReadResult(const QByteArray&)>& read)
{
    for (const DamagedCopy& c : copies)
        EXPECT_FALSE(read(c.bytes).taken) << "taken: " << c.what.toStdString();
}

// The values that no input box of the programs allows and that a 16-bit or
// a whole-number field cannot hold.
inline QList<QByteArray> outOfRangeValues()
{
    return {"2147483647", "32768", "-32769", "40000", "1e308", "-99999"};
}

// Fields that are no number where a number stands.
inline QList<QByteArray> notANumberValues()
{
    return {"abc", "NaN", "inf", "1.x5"};
}

// The file cut inside a line: after each byte of a field or a text, so
// that its last field lacks its line end ("1.2" cut to "1", "1." and "1.2").
inline std::vector<DamagedCopy> cutInsideFields(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    for (qsizetype at = 0; at + 1 < good.size(); ++at) {
        const char c = good[at];
        if (c == '\n' || c == '\r' || c == ',')
            continue;
        const QByteArray end = good.mid(std::max<qsizetype>(0, at - 40), std::min<qsizetype>(at + 1, 41));
        copies.push_back({QStringLiteral("cut inside a field after byte %1, ending \"%2\"")
                              .arg(at + 1)
                              .arg(QString::fromLatin1(end)),
                          good.left(at + 1), 0, 0, {}, 0, {}, 0});
    }
    return copies;
}

// The bytes a damaged byte becomes: a quote, a comma, the two line-end
// bytes, a tab, a blank and a letter (no exponent's letter).
inline QByteArray breakingBytes()
{
    return QByteArray("\",\r\n\t x", 7);
}

// Each byte replaced by each of bytes, but inside a quoted text, where any
// character but the quote is text that a text box takes, but a field's
// first character (not its quote) replaced by a blank: blanks in front of a
// field are skipped, so that copy holds another value, well formed, and but
// a comma or a line end replaced by another that ends the same field (a
// comma by a CR or an LF), the CR of a CR LF that ends an empty field by
// a blank (the LF alone ends the line), and the LF of a CR LF by a blank
// (the CR alone ends the line, the blank stands in front of the next
// field) or, at the very end, by a tab (a blank last line): the fields read
// as the good file's. A large file gives
// about most copies: the bytes of an evenly spread sample, each replaced by
// every byte in turn (a reader takes a few milliseconds a copy).
inline std::vector<DamagedCopy> withEachByteReplaced(const QByteArray& good, const QByteArray& bytes = breakingBytes(),
                                                     qsizetype most = 2500)
{
    static const char* const names[] = {"quote", "comma", "CR", "LF", "tab", "blank", "letter"};
    std::vector<DamagedCopy> copies;
    bool quoted = false;
    int line = 1;
    const qsizetype stride = std::max<qsizetype>(1, (good.size() * bytes.size() + most - 1) / most);
    for (qsizetype at = 0; at < good.size(); ++at) {
        const char c = good[at];
        const bool insideText = quoted && c != '"';
        // Every stride-th byte, the sample shifting by one byte a line so
        // that each place in a line of a repeated form is met.
        const bool sampled = (at + line) % stride == 0;
        for (qsizetype k = 0; k < bytes.size() && sampled; ++k) {
            const char b = bytes[k];
            if (b == c || (insideText && b != '"'))
                continue;
            const bool fieldStart = !quoted && (at == 0 || good[at - 1] == ',' || good[at - 1] == '\n');
            if (b == ' ' && fieldStart && c != '"' && c != ',' && c != '\r' && c != '\n')
                continue;
            if (b == ' ' && fieldStart && c == '\r' && at + 1 < good.size() && good[at + 1] == '\n')
                continue;
            // The last line end's CR as LF adds an empty last line: an
            // editor's, which every reader takes.
            if (c == '\r' && b == '\n' && at + 2 == good.size() && good.endsWith("\r\n"))
                continue;
            QByteArray copy = good;
            copy[at] = b;
            // A comma, an LF, and a CR but before its LF each end a field.
            const auto separatorsAround = [at](const QByteArray& t) {
                int n = 0;
                for (qsizetype p = std::max<qsizetype>(0, at - 1); p <= at + 1 && p < t.size(); ++p)
                    n += t[p] == ',' || t[p] == '\n' || (t[p] == '\r' && (p + 1 == t.size() || t[p + 1] != '\n'));
                return n;
            };
            const bool separator = [](char x) { return x == ',' || x == '\r' || x == '\n'; }(b);
            const bool sameFields = separatorsAround(copy) == separatorsAround(good);
            if (!quoted && separator && (c == ',' || c == '\r' || c == '\n') && sameFields)
                continue;
            if (!quoted && c == '\n' && at > 0 && good[at - 1] == '\r'
                && (b == ' ' || (b == '\t' && at + 1 == good.size())))
                continue;
            const QString name = bytes == breakingBytes() ? QLatin1String(names[k]) : QString::number(uchar(b));
            DamagedCopy d{QStringLiteral("byte %1 (line %2, \"%3\") replaced by %4")
                              .arg(at + 1)
                              .arg(line)
                              .arg(QString::fromLatin1(good.mid(std::max<qsizetype>(0, at - 12), 24)).replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                              .arg(name),
                          copy, 0, 0, {}, 0, QStringLiteral("byte to ") + name, 0};
            d.at = line;
            d.movesFields = !quoted && !sameFields;
            copies.push_back(d);
        }
        if (c == '"')
            quoted = !quoted;
        if (c == '\n' && !quoted)
            ++line;
    }
    return copies;
}

// Each number field replaced by 0 and by nothing.
inline std::vector<DamagedCopy> withEachNumberZeroOrEmpty(const QByteArray& good)
{
    std::vector<DamagedCopy> copies = withEachNumberReplaced(good, {"0", ""});
    for (DamagedCopy& c : copies)
        c.kind = c.value.isEmpty() ? QStringLiteral("number to nothing") : QStringLiteral("number to 0");
    // A 0 replaced by 0 is the good file.
    copies.erase(std::remove_if(copies.begin(), copies.end(),
                                [](const DamagedCopy& c) { return c.value == "0" && c.original == 0.0; }),
                 copies.end());
    return copies;
}

// Each check box field replaced by each value: the #TRUE#/#FALSE# fields,
// and the fields (line, field from 1) that a reader holds as check boxes
// written as numbers. No box holds the values, so no copy may be taken.
inline std::vector<DamagedCopy> withEachCheckBoxReplaced(const QByteArray& good,
                                                         const std::vector<std::pair<int, int>>& numericBoxes = {},
                                                         const QList<QByteArray>& values = {"2", "12345"})
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = fieldsOf(lines[i]);
        for (int f = 0; f < fields.size(); ++f) {
            const QByteArray t = fields[f];
            const bool box = t == "#TRUE#" || t == "#FALSE#"
                             || std::find(numericBoxes.begin(), numericBoxes.end(), std::make_pair(i + 1, f + 1))
                                    != numericBoxes.end();
            if (!box)
                continue;
            for (const QByteArray& v : values) {
                QList<QByteArray> changed = fields;
                changed[f] = v;
                QList<QByteArray> all = lines;
                all[i] = changed.join(',') + (lines[i].endsWith('\r') ? "\r" : "");
                DamagedCopy d{QStringLiteral("line %1 field %2 check box = %3").arg(i + 1).arg(f + 1).arg(QString::fromLatin1(v)),
                              all.join('\n'), 0, 0, {}, 0, QStringLiteral("check box to ") + QString::fromLatin1(v), 0};
                d.at = i + 1;
                copies.push_back(d);
            }
        }
    }
    return copies;
}

// The damages above together: each byte replaced, each number 0 or
// nothing, each check box a number no box holds.
inline std::vector<DamagedCopy> withBytesNumbersAndCheckBoxesDamaged(
    const QByteArray& good, const std::vector<std::pair<int, int>>& numericBoxes = {})
{
    std::vector<DamagedCopy> copies = withEachByteReplaced(good);
    for (auto&& more : {withEachNumberZeroOrEmpty(good), withEachCheckBoxReplaced(good, numericBoxes)})
        copies.insert(copies.end(), more.begin(), more.end());
    return copies;
}

// Line by line, the CR of each line end outside a quoted text turned into
// a digit: the LF alone still ends the line, and the digit joins the line's
// last field ("12" becomes "127"). A reader refuses the copy or keeps the
// value as it now stands. A line whose last field is empty is left out, as
// the other kinds leave empty fields alone.
inline std::vector<DamagedCopy> withLineEndsDamaged(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    int line = 1;
    bool quoted = false;
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at + 1 < good.size(); ++at) {
        if (good[at] == '"')
            quoted = !quoted;
        if (good[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
        if (quoted || good[at] != '\r' || good[at + 1] != '\n')
            continue;
        const QList<QByteArray> fields = fieldsOf(good.mid(lineStart, at - lineStart));
        if (fields.last().trimmed().isEmpty())
            continue;
        QByteArray copy = good;
        copy[at] = '7';
        const int field = int(fields.size()) - 1;
        const QByteArray value = fields.last().trimmed() + "7";
        copies.push_back({QStringLiteral("line %1: CR to a digit").arg(line), copy, line, field, value,
                          numberOf(fields.last()).value_or(0.0), QStringLiteral("CR to a digit"), line});
    }
    return copies;
}

// A tab in front of and a blank and a tab behind each field outside a
// quoted text: no writer puts them there, so each copy is refused. A blank
// in front of a field (behind an empty one too) is skipped as the text form
// says: that copy reads as the good file, and is not made.
inline std::vector<DamagedCopy> withBlanksAroundFields(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        const bool cr = line.endsWith('\r');
        if (cr)
            line.chop(1);
        if (line.isEmpty() && i + 1 == lines.size())
            continue;
        std::vector<qsizetype> starts{0}, ends;
        for (qsizetype comma : separatorsOf(line)) {
            ends.push_back(comma);
            starts.push_back(comma + 1);
        }
        ends.push_back(line.size());
        for (std::size_t f = 0; f < starts.size(); ++f)
            for (const char blank : {' ', '\t'})
                for (const bool behind : {false, true}) {
                    if (blank == ' ' && (!behind || starts[f] == ends[f]))
                        continue;
                    QByteArray changed = line;
                    changed.insert(behind ? ends[f] : starts[f], blank);
                    QList<QByteArray> all = lines;
                    all[i] = changed + (cr ? "\r" : "");
                    const QString kind = QLatin1String(blank == ' ' ? "blank" : "tab")
                                         + QLatin1String(behind ? " behind a field" : " in front of a field");
                    copies.push_back({QStringLiteral("line %1 field %2: %3").arg(i + 1).arg(f + 1).arg(kind),
                                      all.join('\n'), 0, 0, {}, 0, kind, i + 1});
                }
    }
    return copies;
}

// Each number written with a "D" exponent ("150" as "150D0", "1.5E+20" as
// "1.5D+20"): a form no writer writes, refused.
inline std::vector<DamagedCopy> withDExponents(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = fieldsOf(lines[i]);
        for (int f = 0; f < fields.size(); ++f) {
            if (!numberOf(fields[f]))
                continue;
            QByteArray d = fields[f];
            if (d.contains('E'))
                d.replace('E', 'D');
            else
                d += "D0";
            copies.push_back({QStringLiteral("line %1 field %2 = %3").arg(i + 1).arg(f + 1).arg(QString::fromLatin1(d)),
                              withFieldReplaced(lines, i, f, d), i + 1, f, d, *numberOf(fields[f]),
                              QStringLiteral("D exponent"), i + 1});
        }
    }
    return copies;
}

// The values at the edges of the fields' types and beyond any box: each
// number field in turn 0, -1, ±32768, ±2^31, 99999999999, ±1E308 and empty.
// A reader refuses the copy or keeps the value where it stood (a value
// within the field's range is a valid file).
inline std::vector<DamagedCopy> withSpecialValues(const QByteArray& good)
{
    std::vector<DamagedCopy> copies = withEachNumberReplaced(
        good, {"0", "-1", "32768", "-32768", "2147483648", "-2147483648", "99999999999", "1E308", "-1E308", ""});
    for (DamagedCopy& c : copies)
        c.kind = c.value.isEmpty() ? QStringLiteral("number to nothing") : QStringLiteral("special value");
    return copies;
}

// Each number that stands as a whole number ("2", "-1") given a fraction
// ("2.4", "-1.4"). A field that holds any number keeps the fraction where
// it stood; a whole-number field refuses it: a reader that takes the copy
// and writes back the whole number (or any other value) took a fraction
// without a word.
inline std::vector<DamagedCopy> withFractionsInWholeNumbers(const QByteArray& good)
{
    std::vector<DamagedCopy> copies;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> fields = fieldsOf(lines[i]);
        for (int f = 0; f < fields.size(); ++f) {
            const QByteArray& t = fields[f];
            const QByteArray digits = t.startsWith('-') ? t.mid(1) : t;
            if (digits.isEmpty()
                || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(uchar(c)); }))
                continue;
            const QByteArray fraction = t + ".4";
            copies.push_back(
                {QStringLiteral("line %1 field %2 = %3").arg(i + 1).arg(f + 1).arg(QString::fromLatin1(fraction)),
                 withFieldReplaced(lines, i, f, fraction), i + 1, f, fraction, *numberOf(t),
                 QStringLiteral("fraction in a whole number"), i + 1});
        }
    }
    return copies;
}

// A reader's sweep where the fields listed (line, field from 1) go into
// 16-bit integers: a fraction there is read rounded half to even and saved
// whole. Each such copy is checked here; the reader returned passes over
// them, so that the sweep holds every other field to keeping its fraction
// or refusing the file.
inline std::function<ReadResult(const QByteArray&)>
wholeNumberFieldsChecked(const QByteArray& good, const std::function<ReadResult(const QByteArray&)>& read,
                         const std::vector<std::pair<int, int>>& whole)
{
    auto checked = std::make_shared<std::set<QByteArray>>();
    for (const DamagedCopy& c : withFractionsInWholeNumbers(good)) {
        if (std::find(whole.begin(), whole.end(), std::pair{c.line, c.field + 1}) == whole.end())
            continue;
        const ReadResult r = read(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        const QList<QByteArray> saved = r.saved.split('\n');
        // x.4 rounds towards 0 to x.
        const QByteArray expected = QByteArray::number(std::trunc(*numberOf(c.value)), 'f', 0);
        EXPECT_EQ(c.line <= saved.size() ? fieldsOf(saved[c.line - 1]).value(c.field).trimmed() : QByteArray(), expected)
            << c.what.toStdString();
        checked->insert(c.bytes);
    }
    return [checked, read](const QByteArray& b) { return checked->contains(b) ? ReadResult{} : read(b); };
}

// The damages above together, for every reader's test.
inline std::vector<DamagedCopy> withLineEndsFieldsAndTextsDamaged(const QByteArray& good)
{
    std::vector<DamagedCopy> copies = withLineEndsDamaged(good);
    for (auto&& more : {withBlanksAroundFields(good), withDExponents(good), withSpecialValues(good),
                        withFractionsInWholeNumbers(good)})
        copies.insert(copies.end(), more.begin(), more.end());
    return copies;
}

// One kind of damage above: a name for a test and the copies it makes of
// a good file. A long file's sweep runs as one test per kind, so that no
// single test takes minutes.
struct DamageKind {
    const char* name;
    std::function<std::vector<DamagedCopy>(const QByteArray&)> copies;
};

inline const std::vector<DamageKind>& damageKinds()
{
    static const std::vector<DamageKind> kinds = {
        {"NumbersOutOfRange", [](const QByteArray& g) { return withEachNumberReplaced(g, outOfRangeValues()); }},
        {"Cuts", cutCopies},
        {"LinesAdded",
         [](const QByteArray& g) {
             std::vector<DamagedCopy> copies = withLineAdded(g, "32767");
             for (DamagedCopy& c : withLineAdded(g, "0"))
                 copies.push_back(std::move(c));
             return copies;
         }},
        {"Structure", withStructureDamaged},
        {"CountDigits", withCountDigitChanged},
        {"BytesReplaced", [](const QByteArray& g) { return withEachByteReplaced(g); }},
        {"NumbersZeroOrEmpty", withEachNumberZeroOrEmpty},
        {"CheckBoxes", [](const QByteArray& g) { return withEachCheckBoxReplaced(g); }},
        {"LineEnds", withLineEndsDamaged},
        {"BlanksAroundFields", withBlanksAroundFields},
        {"DExponents", withDExponents},
        {"SpecialValues", withSpecialValues},
        {"FractionsInWholeNumbers", withFractionsInWholeNumbers},
    };
    return kinds;
}

// The kind's name as a parameterized test's name.
inline std::string damageKindName(const ::testing::TestParamInfo<DamageKind>& info)
{
    return info.param.name;
}

// One kind of damage over one good file: each copy is refused, noted, or
// keeps its value where it stood.
inline void expectNoCopyTakenWithoutAWord(const DamageKind& kind, const QByteArray& good,
                                          const std::function<ReadResult(const QByteArray&)>& read,
                                          const std::vector<KnownDamage>& known = {},
                                          const std::vector<FlagSetByMinusOneOnly>& minusOneOnly = {})
{
    expectNoDamageTakenSilently(kind.copies(good), read, known, minusOneOnly);
}

// Every kind of damage above over one good file.
inline void expectNoDamagedCopyTakenWithoutAWord(const QByteArray& good,
                                                 const std::function<ReadResult(const QByteArray&)>& read,
                                                 const std::vector<KnownDamage>& known = {},
                                                 const std::vector<FlagSetByMinusOneOnly>& minusOneOnly = {})
{
    for (const DamageKind& kind : damageKinds())
        expectNoCopyTakenWithoutAWord(kind, good, read, known, minusOneOnly);
}

} // namespace common::testing
