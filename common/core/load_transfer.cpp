#include "common/core/load_transfer.h"

#include "common/core/text_form.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"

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

LoadTransferRead readLoadTransferBytes(const QByteArray& bytes, LoadTransfer& out)
{
    TextReader r(bytes);
    LoadTransfer t;
    bool ok = r.readAny(t.PositionNumber) && r.readText(t.PositionText) && r.readBool(t.AccidentalSnow);
    for (int a = 1; ok && a <= 4; ++a)
        for (int c = 0; ok && c < 5; ++c)
            ok = r.readDouble(t.foot[a][c]);
    if (!ok)
        return LoadTransferRead::Incomplete;
    // The tail: one unused value, then Hy of action 5, Hz of 6, Mz of 5, My of 6.
    double unused = 0;
    if (r.readDouble(unused)) {
        t.pairStamp = stampOf(unused);
        if (r.readDouble(t.foot[5][LoadTransfer::Hy]) && r.readDouble(t.foot[6][LoadTransfer::Hz])
            && r.readDouble(t.foot[5][LoadTransfer::Mz]))
            r.readDouble(t.foot[6][LoadTransfer::My]);
    }
    out = std::move(t);
    return LoadTransferRead::Complete;
}

bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    LoadTransfer t;
    LoadTransferRead read = readLoadTransferBytes(bytes, t);
    if (!mismatchedDataFile(path, t.pairStamp).isEmpty())
        read = LoadTransferRead::FromEarlierSave;
    else if (read == LoadTransferRead::Complete)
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
    if (!defaulted.isEmpty())
        platform::MsgBox(QStringLiteral("Die Datei ") + (dataFile.isEmpty() ? QString() : dataFile + QLatin1Char(' '))
                             + QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden "
                                              "und stehen auf den Vorgabewerten:\n")
                             + defaulted.join(QStringLiteral("; ")),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace common
