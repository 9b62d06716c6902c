#pragma once

// Truth fields of a data file as the variable that receives them takes
// them: a Boolean takes any number (True where it is not 0), an empty field
// (False), #TRUE# and #FALSE#, and is written back as #TRUE# or #FALSE#; a
// Variant takes the same, and a quoted text that converts to a number too,
// and keeps the value as it read it. A word or a quoted text that is no
// number refuses the file, but where the Variant takes any value (a text as
// well) and is written back as held.

#include "common/testing/damaged_copies.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace common::testing {

struct TruthField {
    int line;  // from 1
    int field; // from 0
    std::string what;
    bool variant = false; // a Variant keeps what it read
    bool anyValue = false; // a Variant that takes a text too
};

// The good file's line with one field replaced (the line's CR kept).
inline QByteArray withTruthField(const QByteArray& good, int line, int field, const QByteArray& text)
{
    QList<QByteArray> lines = good.split('\n');
    QByteArray l = lines[line - 1];
    const bool cr = l.endsWith('\r');
    if (cr)
        l.chop(1);
    QList<QByteArray> parts = l.split(',');
    parts[field] = text;
    lines[line - 1] = parts.join(',') + (cr ? "\r" : "");
    return lines.join('\n');
}

inline void expectTruthFieldsRead(const QByteArray& good, const std::vector<TruthField>& fields,
                                  const std::function<ReadResult(const QByteArray&)>& read)
{
    const struct {
        QByteArray text;
        QByteArray asBoolean; // written back from a Boolean
        QByteArray asVariant; // written back from a Variant
    } cases[] = {
        {"2", "#TRUE#", "2"},         {"0.5", "#TRUE#", "0.5"},       {"-3", "#TRUE#", "-3"},
        {"-1", "#TRUE#", "-1"},       {"1", "#TRUE#", "1"},           {"1E3", "#TRUE#", "1000"},
        {"0", "#FALSE#", "0"},        {"0.0", "#FALSE#", "0"},        {"", "#FALSE#", ""},
        {"#TRUE#", "#TRUE#", "#TRUE#"}, {"#FALSE#", "#FALSE#", "#FALSE#"},
    };
    const struct {
        QByteArray text;
        QByteArray asAnyValue; // written back from a Variant that takes any value
    } refused[] = {{"ja", "\"ja\""}, {"\"#TRUE#\"", "\"#TRUE#\""}, {"#JA#", "\"#JA#\""}, {"2x", "\"2x\""},
                   {"\"\"", "\"\""}};
    // A quoted number is a text: a Variant keeps it as that text, and its
    // tests take it as its number; a Boolean refuses it.
    const QByteArray quotedNumbers[] = {"\"1\"", "\"-1\"", "\"0\"", "\"2\""};
    for (const TruthField& f : fields) {
        for (const auto& c : cases) {
            SCOPED_TRACE(f.what + " = " + c.text.toStdString());
            const ReadResult r = read(withTruthField(good, f.line, f.field, c.text));
            ASSERT_TRUE(r.taken);
            EXPECT_EQ(r.saved, withTruthField(good, f.line, f.field, f.variant ? c.asVariant : c.asBoolean));
        }
        for (const QByteArray& text : quotedNumbers) {
            SCOPED_TRACE(f.what + " = " + text.toStdString());
            const ReadResult r = read(withTruthField(good, f.line, f.field, text));
            if (!f.variant) {
                EXPECT_FALSE(r.taken);
                continue;
            }
            ASSERT_TRUE(r.taken);
            EXPECT_EQ(r.saved, withTruthField(good, f.line, f.field, text));
        }
        for (const auto& c : refused) {
            SCOPED_TRACE(f.what + " = " + c.text.toStdString());
            const ReadResult r = read(withTruthField(good, f.line, f.field, c.text));
            if (!f.anyValue) {
                EXPECT_FALSE(r.taken);
                continue;
            }
            ASSERT_TRUE(r.taken);
            EXPECT_EQ(r.saved, withTruthField(good, f.line, f.field, c.asAnyValue));
        }
    }
}

// The fields a file holds as #TRUE# or #FALSE#, numbered as
// withEachCheckBoxReplaced numbers them: for a reader whose every such
// field is a Boolean.
inline std::vector<TruthField> truthWordFields(const QByteArray& good)
{
    std::vector<TruthField> fields;
    const QList<QByteArray> lines = good.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> f = fieldsOf(lines[i]);
        for (int k = 0; k < f.size(); ++k)
            if (f[k] == "#TRUE#" || f[k] == "#FALSE#")
                fields.push_back({i + 1, k, "line " + std::to_string(i + 1) + " field " + std::to_string(k + 1)});
    }
    return fields;
}

// A check-box copy (withEachCheckBoxReplaced) that puts a number into one
// of the truth fields: it reads, so it is no damage.
inline bool isNumberInTruthField(const DamagedCopy& c, const std::vector<TruthField>& fields)
{
    if (!c.kind.startsWith(QLatin1String("check box to ")))
        return false;
    for (const TruthField& f : fields)
        if (c.what.startsWith(QStringLiteral("line %1 field %2 ").arg(f.line).arg(f.field + 1)))
            return true;
    return false;
}

// A copy changed only in or at one Variant field that takes any value, read
// whole and saved back as the good file is but for that field: whatever
// stood there was read, so it is no damage.
inline bool isOnlyAnyValueFieldChanged(const QByteArray& good, const QByteArray& goodSaved, const DamagedCopy& c,
                                       const ReadResult& r, const std::vector<TruthField>& fields)
{
    if (!r.taken)
        return false;
    // The bytes changed, as a span of the good file.
    qsizetype first = 0;
    while (first < good.size() && first < c.bytes.size() && good[first] == c.bytes[first])
        ++first;
    qsizetype tail = 0;
    while (tail < good.size() - first && tail < c.bytes.size() - first
           && good[good.size() - 1 - tail] == c.bytes[c.bytes.size() - 1 - tail])
        ++tail;
    const qsizetype last = good.size() - tail; // one past the change
    // Within one field, its separators on either side included.
    const auto withinField = [&](const TruthField& f) {
        qsizetype at = 0;
        for (int line = 1; line < f.line && at >= 0; ++line)
            at = good.indexOf('\n', at) < 0 ? -1 : good.indexOf('\n', at) + 1;
        for (int k = 0; k < f.field && at >= 0; ++k)
            at = good.indexOf(',', at) < 0 ? -1 : good.indexOf(',', at) + 1;
        if (at < 0)
            return false;
        qsizetype end = at;
        while (end < good.size() && good[end] != ',' && good[end] != '\r' && good[end] != '\n')
            ++end;
        return first >= at - 1 && last <= end + 1;
    };
    const QList<QByteArray> was = goodSaved.split('\n');
    const QList<QByteArray> now = r.saved.split('\n');
    if (was.size() != now.size())
        return false;
    for (const TruthField& f : fields) {
        if (!f.anyValue || f.line > was.size() || !withinField(f))
            continue;
        bool othersSame = true;
        for (int i = 0; i < was.size() && othersSame; ++i)
            othersSame = i == f.line - 1 || was[i] == now[i];
        const QList<QByteArray> a = was[f.line - 1].split(','), b = now[f.line - 1].split(',');
        if (!othersSame || a.size() != b.size())
            continue;
        bool onlyThat = true;
        for (int k = 0; k < a.size() && onlyThat; ++k)
            onlyThat = k == f.field || a[k] == b[k];
        if (onlyThat)
            return true;
    }
    return false;
}

// Every kind of damage over one good file (expectNoDamagedCopyTakenWithoutAWord),
// a number in one of the truth fields left out: it is read, no damage; a
// copy that changes only a Variant field taking any value likewise.
inline void expectNoDamagedCopyTakenWithoutAWord(const QByteArray& good,
                                                 const std::function<ReadResult(const QByteArray&)>& read,
                                                 const std::vector<TruthField>& truthFields,
                                                 const std::vector<KnownDamage>& known = {},
                                                 const std::vector<FlagSetByMinusOneOnly>& minusOneOnly = {})
{
    const bool anyValue =
        std::any_of(truthFields.begin(), truthFields.end(), [](const TruthField& f) { return f.anyValue; });
    const QByteArray goodSaved = anyValue ? read(good).saved : QByteArray();
    for (const DamageKind& kind : damageKinds()) {
        std::vector<DamagedCopy> copies = kind.copies(good);
        std::erase_if(copies, [&](const DamagedCopy& c) {
            return isNumberInTruthField(c, truthFields)
                   || (anyValue && isOnlyAnyValueFieldChanged(good, goodSaved, c, read(c.bytes), truthFields));
        });
        expectNoDamageTakenSilently(copies, read, known, minusOneOnly);
    }
}

} // namespace common::testing
