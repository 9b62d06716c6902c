#include "common/core/load_transfer.h"

#include "common/core/data_file_read.h"
#include "common/core/text_form.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/core/windows1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdint>

namespace common {

namespace {

// Stamps lie in [2^47, 2^48): 15 digits, exact as a double, and far from
// any value a hand-made file puts where footings skip one.
constexpr long long kStampBase = 1LL << 47;

std::optional<long long> stampOf(double v)
{
    if (!(v >= double(kStampBase) && v < double(2 * kStampBase)) || std::floor(v) != v)
        return std::nullopt;
    return (long long)v;
}

const char* const kDataFileExtensions[] = {"cst", "ps3"};

// The data files of the same name beside a load-transfer file.
QStringList dataFilesBeside(const QString& path)
{
    QStringList out;
    if (path.size() < 3)
        return out;
    for (const char* ext : kDataFileExtensions) {
        const QString data = path.left(path.size() - 3) + QLatin1String(ext);
        if (QFileInfo(data).isFile())
            out << data;
    }
    return out;
}

std::optional<long long> stampOfFile(const QString& dataFile)
{
    QByteArray bytes;
    if (platform::readRegularFile(dataFile, bytes) != platform::FileRead::Ok)
        return std::nullopt;
    return columnPairStamp(bytes);
}

// Whether the load-transfer file at path, with its stamp, belongs to the data file.
bool belongsTo(const QString& path, std::optional<long long> stamp, const QString& dataFile)
{
    if (stamp)
        return stampOfFile(dataFile) == stamp;
    // Without a stamp, as files were saved before: the data file is renamed
    // over its old one first, the load-transfer file after it; so a pair of
    // one save never has a data file newer than its load-transfer file.
    return QFileInfo(dataFile).lastModified() <= QFileInfo(path).lastModified();
}

QString mismatchedDataFile(const QString& path, std::optional<long long> stamp)
{
    if (!QFileInfo(path).isFile())
        return QString();
    const QStringList data = dataFilesBeside(path);
    if (stamp) {
        for (const QString& d : data)
            if (belongsTo(path, stamp, d))
                return QString();
        return data.isEmpty() ? QString() : data.first();
    }
    for (const QString& d : data)
        if (!belongsTo(path, stamp, d))
            return d;
    return QString();
}

std::optional<long long> stampOfTransferFile(const QString& path)
{
    QByteArray bytes;
    LoadTransfer t;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok
        || readLoadTransferBytes(bytes, t) != LoadTransferRead::Complete)
        return std::nullopt;
    return t.pairStamp;
}

} // namespace

long long columnPairStamp(const QByteArray& dataFileBytes)
{
    const QByteArray h = QCryptographicHash::hash(dataFileBytes, QCryptographicHash::Sha256);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | std::uint8_t(h[i]);
    return kStampBase + (long long)(v % std::uint64_t(kStampBase));
}

namespace {

// A line of the file without its line end; false when it holds a CR that
// is not the one of its line end.
bool lineText(const QByteArray& line, QByteArray& out)
{
    out = line.endsWith('\r') ? line.left(line.size() - 1) : line;
    return !out.contains('\r');
}

bool isBlank(const QByteArray& line)
{
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

// One value on a line of its own: a number and nothing else.
std::optional<double> valueOfLine(const QByteArray& line)
{
    TextReader r(line + "\r\n");
    Cell c;
    if (!r.readAny(c) || !c.isNumber() || !r.lastFieldEndedItsLine() || !r.atEnd())
        return std::nullopt;
    return c.num();
}

} // namespace

LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out, QString* problem)
{
    // The file is read record by record, each on its own line: a value
    // that a changed byte moves into the next line is refused where it
    // stands, never read as the next load.
    auto refuse = [&](LoadTransferRead how, const QString& why) {
        if (problem)
            *problem = why;
        return how;
    };
    if (bytes.isEmpty())
        return refuse(LoadTransferRead::Incomplete, QStringLiteral("Die Datei ist leer."));
    QList<QByteArray> lines = bytes.split('\n');
    // Every record ends in its line end: what follows the last is empty.
    const bool cut = !lines.last().isEmpty();
    if (!cut)
        lines.removeLast();
    constexpr int kRequired = 21, kStamped = 22, kMost = 26;
    // An editor's blank lines after the last record count for nothing; but
    // where the stamp or a line of the tail should stand, a line emptied or
    // split off is no editor's.
    qsizetype filled = lines.size();
    while (!cut && filled > 0 && isBlank(lines[filled - 1]))
        --filled;
    if (filled == kStamped || filled == kMost)
        lines.resize(filled);
    if (lines.size() < kRequired || (cut && lines.size() == kRequired)) {
        const int whole = int(lines.size()) - (cut ? 1 : 0);
        return refuse(LoadTransferRead::Incomplete,
                      cut ? QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(whole + 1)
                          : QStringLiteral("Die Datei endet nach Zeile %1, es fehlen weitere Werte.").arg(whole));
    }
    LoadTransfer t;
    QByteArray line;
    auto damaged = [&](int n, const QString& why) {
        return refuse(LoadTransferRead::Damaged, QStringLiteral("Zeile %1: ").arg(n) + why);
    };
    if (!lineText(lines[0], line))
        return damaged(1, QStringLiteral("die Zeile endet mit CR ohne LF."));
    {
        TextReader r(line + "\r\n");
        Cell flag;
        const bool read = r.readAny(t.PositionNumber) && !r.lastFieldEndedItsLine() && r.readText(t.PositionText)
                          && !r.lastFieldEndedItsLine() && r.readAny(flag) && r.lastFieldEndedItsLine() && r.atEnd();
        if (!read)
            return damaged(1, r.failed() ? r.failureReason()
                                         : QStringLiteral("Die Zeile hält mehr oder weniger Werte als an dieser Stelle "
                                                          "erwartet (Positionsnummer, Positionstext, Schneelast)."));
        // The snow flag as the column programs write it: #TRUE#/#FALSE#, or -1/0.
        if (flag.isBoolean())
            t.AccidentalSnow = flag.isOn();
        else if (flag.isNumber() && (flag.num() == 0 || flag.num() == -1)) {
            t.AccidentalSnow = flag.num() != 0;
            t.snowFlagAsInteger = true;
        } else
            return damaged(1, QStringLiteral("„%1“ ist kein Wert eines Schalters (#TRUE#, #FALSE#, -1 oder 0).")
                                  .arg(QString::fromLatin1(line.mid(line.lastIndexOf(',') + 1))));
    }
    if (cut)
        return refuse(LoadTransferRead::Incomplete,
                      QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(lines.size()));
    if (lines.size() > kMost)
        return damaged(kMost + 1, QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    // Lines 2 to 21: N, Hy, Hz, My, Mz of actions 1 to 4; then the
    // optional tail: one unused value, Hy of action 5, Hz of 6, Mz of 5,
    // My of 6.
    double* const targets[kMost - 1] = {
        &t.foot[1][0], &t.foot[1][1], &t.foot[1][2], &t.foot[1][3], &t.foot[1][4],
        &t.foot[2][0], &t.foot[2][1], &t.foot[2][2], &t.foot[2][3], &t.foot[2][4],
        &t.foot[3][0], &t.foot[3][1], &t.foot[3][2], &t.foot[3][3], &t.foot[3][4],
        &t.foot[4][0], &t.foot[4][1], &t.foot[4][2], &t.foot[4][3], &t.foot[4][4],
        nullptr, &t.foot[5][LoadTransfer::Hy], &t.foot[6][LoadTransfer::Hz], &t.foot[5][LoadTransfer::Mz],
        &t.foot[6][LoadTransfer::My]};
    for (int n = 2; n <= int(lines.size()); ++n) {
        if (!lineText(lines[n - 1], line))
            return damaged(n, QStringLiteral("die Zeile endet mit CR ohne LF."));
        const std::optional<double> v = valueOfLine(line);
        const QString shown = platform::fromWindows1252(line.left(40));
        if (!v)
            return damaged(n, QStringLiteral("„%1“ ist keine Zahl.").arg(shown));
        if (double* target = targets[n - 2]) {
            // No column carries a load of a stamp's size: a stamp in a load's
            // line was moved there by a line end lost or added.
            if (!(std::fabs(*v) < double(kStampBase)))
                return damaged(n, QStringLiteral("„%1“ liegt außerhalb des Bereichs einer Last.").arg(shown));
            *target = *v;
        } else {
            // The stamp stands in line 22 or nowhere; a value there that is
            // none and that no impact load follows is a load moved down.
            t.pairStamp = stampOf(*v);
            if (!t.pairStamp && lines.size() == kStamped)
                return damaged(n, QStringLiteral("„%1“ ist keine Kennung einer Stützendatei, und es folgen keine "
                                                 "Anpralllasten.").arg(shown));
        }
    }
    // The tail is one record: the stamp alone, or the unused value and the
    // four impact loads; a part of it is a line lost or split.
    if (lines.size() > kStamped && lines.size() < kMost)
        return damaged(int(lines.size()), QStringLiteral("Die Anpralllasten am Ende der Datei sind unvollständig: "
                                                         "nach Zeile 22 stehen vier Werte."));
    out = std::move(t);
    return LoadTransferRead::Complete;
}

bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome, QString* problem)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    LoadTransfer t;
    LoadTransferRead read = readLoadTransferBytes(bytes, t, problem);
    // A damaged file is named as such, whatever data file stands beside it.
    if (read != LoadTransferRead::Complete)
        ;
    else if (!mismatchedDataFile(path, t.pairStamp).isEmpty())
        read = LoadTransferRead::FromEarlierSave;
    else
        out = std::move(t);
    if (outcome)
        *outcome = read;
    return true;
}

QString mismatchedColumnDataFile(const QString& path)
{
    return mismatchedDataFile(path, stampOfTransferFile(path));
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

QByteArray loadTransferBytes(const LoadTransfer& t, const QByteArray& dataFileBytes)
{
    TextWriter w;
    w.record({Field::any(Cell(columnPairStamp(dataFileBytes)))});
    return loadTransferBytes(t) + w.bytes();
}

bool writeLoadTransferFile(const QString& path, const LoadTransfer& t, QString* error)
{
    return platform::saveFileAtomically(path, loadTransferBytes(t), error);
}

void noteOpenedColumnFile(const QString& dataFile, const QString& loadTransferFile, bool transferWritten,
                          const QStringList& defaulted)
{
    if (!QFileInfo(loadTransferFile).isFile()) {
        if (transferWritten)
            platform::MsgBox(QStringLiteral("Die Lastübergabedatei ") + loadTransferFile
                                 + QStringLiteral(" fehlt. Sie wird beim nächsten Speichern geschrieben."),
                             platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
    } else if (!belongsTo(loadTransferFile, stampOfTransferFile(loadTransferFile), dataFile)) {
        platform::MsgBox(QStringLiteral("Die Lastübergabedatei ") + loadTransferFile
                             + QStringLiteral(" passt nicht zu dieser Datei: sie stammt aus einer anderen Speicherung. "
                                              "Sie wird beim nächsten Speichern neu geschrieben."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
    }
    showFilledValues(dataFile, defaulted);
}

} // namespace common
