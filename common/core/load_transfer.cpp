#include "common/core/load_transfer.h"

#include "common/core/text_form.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"

#include <QFile>
#include <QFileInfo>

namespace common {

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
    if (r.readDouble(unused) && r.readDouble(t.foot[5][LoadTransfer::Hy]) && r.readDouble(t.foot[6][LoadTransfer::Hz]) &&
        r.readDouble(t.foot[5][LoadTransfer::Mz]))
        r.readDouble(t.foot[6][LoadTransfer::My]);
    out = std::move(t);
    return LoadTransferRead::Complete;
}

bool readLoadTransferFile(const QString& path, LoadTransfer& out, LoadTransferRead* outcome)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    LoadTransferRead read = LoadTransferRead::FromEarlierSave;
    if (newerColumnDataFile(path).isEmpty())
        read = readLoadTransferBytes(bytes, out);
    if (outcome)
        *outcome = read;
    return true;
}

QString newerColumnDataFile(const QString& path)
{
    const QFileInfo transfer(path);
    if (path.size() < 3 || !transfer.isFile())
        return QString();
    // The data file is renamed over its old one first, the load-transfer
    // file after it, and both were written before either; so a complete pair
    // never has a data file newer than its load-transfer file.
    for (const char* ext : {"cst", "ps3"}) {
        const QFileInfo data(path.left(path.size() - 3) + QLatin1String(ext));
        if (data.isFile() && data.lastModified() > transfer.lastModified())
            return data.filePath();
    }
    return QString();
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

void noteOpenedColumnFile(const QString& loadTransferFile, const QStringList& defaulted, const QString& dataFile)
{
    if (!newerColumnDataFile(loadTransferFile).isEmpty())
        platform::MsgBox(QStringLiteral("Die Lastübergabedatei ") + loadTransferFile
                             + QStringLiteral(" stammt aus einer früheren Speicherung und passt nicht zu dieser Datei. "
                                              "Sie wird beim nächsten Speichern neu geschrieben."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
    if (!defaulted.isEmpty())
        platform::MsgBox(QStringLiteral("Die Datei ") + (dataFile.isEmpty() ? QString() : dataFile + QLatin1Char(' '))
                             + QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden "
                                              "und stehen auf den Vorgabewerten:\n")
                             + defaulted.join(QStringLiteral("; ")),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace common
