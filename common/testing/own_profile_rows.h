#pragma once

// The rules every program's own-profile file reads a row by (the count on
// line 1, then the row's designation, its kind and its values a line each),
// as one table for the programs' tests: each program's reader must refuse a
// damaged row with the same wording, and take what the editor writes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace common::testing {

// good: a file of the editor's with at least one row; problemOf: the
// reader's refusal of a file (empty when taken); kinds: the last profile
// kind; firstValueMax: the upper limit of the box of line 4, whose lower
// limit is 0.01.
inline void expectTheOwnProfileRowRules(const QByteArray& good, const std::function<QString(const QByteArray&)>& problemOf,
                                        int kinds, const char* firstValueMax)
{
    const auto withLine = [&good](int n, const QByteArray& text) {
        QList<QByteArray> l = good.split('\n');
        l[n - 1] = text + "\r";
        return l.join('\n');
    };
    const QString box = QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2 (0 für nicht gesetzt).");
    const QByteArray tooLarge = QByteArray::number(kinds + 1);
    const struct {
        int line;
        QByteArray text;
        QString problem; // empty: taken
    } cases[] = {
        {2, "7", QStringLiteral("Zeile 2: „7“ – Die Bezeichnung ist kein Text.")},
        {2, "#TRUE#", QStringLiteral("Zeile 2: „#TRUE#“ – Die Bezeichnung ist kein Text.")},
        {3, "2.5", QString()},
        {3, "1.0", QString()},
        {3, "-1", QStringLiteral("Zeile 3: „-1“ – ") + box.arg(QStringLiteral("1")).arg(kinds)},
        {3, tooLarge, QStringLiteral("Zeile 3: „%1“ – ").arg(QString::fromLatin1(tooLarge)) + box.arg(QStringLiteral("1")).arg(kinds)},
        {3, "0", QString()},
        {3, QByteArray::number(kinds), QString()},
        {4, "0.005", QStringLiteral("Zeile 4: „0.005“ – ") + box.arg(QStringLiteral("0,01"), QString::fromLatin1(firstValueMax))},
        {4, "0", QString()},
        {4, "0.01", QString()},
        {4, "2.5", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemOf(withLine(c.line, c.text)).toStdString(), c.problem.toStdString())
            << "line " << c.line << " = " << c.text.constData();
}

} // namespace common::testing
