#include "common/core/load_transfer.h"

#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/windows1252.h"

#include <cstdint>

namespace common {

namespace {

// No column writes more than 26 short lines: the reader takes the file's
// head and leaves the rest unread, whatever its size.
constexpr qsizetype kMostBytes = 64 * 1024;

// The header and the twenty loads of actions 1 to 4, then what follows
// them: nothing, or an unused value and as many of the four impact loads as
// the file holds.
void readLoads(TextRecords& rec, LoadTransfer& t)
{
    using F = RecordField;
    // The snow flag is a whole number: only -1 (or #TRUE#) is the column's
    // accidental snow, any other number leaves the option off. A fraction
    // is taken as its whole number, half to even (-0.6 is -1, 1.5 is 2).
    bool asNumber = false;
    std::int16_t snowFlag = 0;
    rec.read({F::value(t.PositionNumber), F::text(t.PositionText),
              F::number(snowFlag, kAnyNumber, &asNumber).rounded()});
    t.AccidentalSnow = snowFlag == -1;
    t.snowFlagAsInteger = asNumber;
    const auto load = [](double& v) { return F::number(v, kAnyNumber).plainOrEmpty(); };
    for (int a = 1; a <= 4; ++a)
        for (double& v : t.foot[a])
            rec.read({load(v)});
    if (rec.failed() || rec.atEnd())
        return;
    // Line 22: a value that is not used (an older version's stamp, say),
    // in front of the impact loads.
    double unused = 0;
    rec.read({F::number(unused, kAnyNumber).plainOrEmpty()});
    if (rec.failed())
        return;
    // Hy of action 5, Hz of 6, Mz of 5, My of 6: each impact value is
    // optional, and one the file ends before counts 0.
    for (double* v : {&t.foot[5][LoadTransfer::Hy], &t.foot[6][LoadTransfer::Hz], &t.foot[5][LoadTransfer::Mz],
                      &t.foot[6][LoadTransfer::My]}) {
        if (rec.endsEarlyHere() || rec.failed())
            return;
        rec.read({load(*v)});
    }
}

} // namespace

LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out, QString* problem)
{
    auto refuse = [&](LoadTransferRead how, const QString& why) {
        if (problem)
            *problem = why;
        return how;
    };
    // A file of fewer than its 21 lines ended early, whatever its last line
    // holds. A line ends in CR LF, LF or a lone CR.
    qsizetype lines = bytes.count('\n');
    for (qsizetype at = bytes.indexOf('\r'); at >= 0; at = bytes.indexOf('\r', at + 1))
        if (at + 1 == bytes.size() || bytes[at + 1] != '\n')
            ++lines;
    if (lines < 21) {
        const bool cut = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
        return refuse(LoadTransferRead::Incomplete,
                      bytes.isEmpty() ? QStringLiteral("Die Datei ist leer.")
                      : cut ? QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(lines + 1)
                            : QStringLiteral("Die Datei endet nach Zeile %1, es fehlen weitere Werte.").arg(lines));
    }
    LoadTransfer t;
    TextRecords rec(bytes);
    readLoads(rec, t);
    // A footing reads as far as the impact tail and no further: what
    // follows its last record is left unread.
    if (rec.failed() || (rec.onlyBlankLinesLeft() && !rec.finish()))
        return refuse(rec.cut() ? LoadTransferRead::Incomplete : LoadTransferRead::Damaged, rec.problem());
    out = std::move(t);
    return LoadTransferRead::Complete;
}

bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome, QString* problem)
{
    QByteArray bytes;
    if (platform::readRegularFileHead(path, bytes, kMostBytes) != platform::FileRead::Ok)
        return false;
    const LoadTransferRead read = readLoadTransferBytes(bytes, out, problem);
    if (outcome)
        *outcome = read;
    return true;
}

QByteArray loadTransferBytes(const LoadTransfer& t)
{
    TextWriter w;
    w.record({Field::any(t.PositionNumber), Field::text(t.PositionText),
              t.snowFlagAsInteger ? Field::int16(t.AccidentalSnow ? -1 : 0) : Field::boolean(t.AccidentalSnow)});
    for (int a = 1; a <= 4; ++a)
        for (int c = 0; c < 5; ++c)
            w.record({Field::dbl(t.foot[a][c])});
    return w.bytes();
}

bool writeLoadTransferFile(const QString& path, const LoadTransfer& t, QString* error)
{
    return platform::saveFileAtomically(path, loadTransferBytes(t), error);
}

} // namespace common
