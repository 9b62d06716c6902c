#include "platform/ui/workbook.h"

#include "platform/core/message_box.h"
#include "platform/ui/on_demand_library.h"
#include "platform/ui/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>

#include <xlsxwriter.h>
#include <zlib.h>

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The sheet's limits: rows and columns beyond them are refused by every
// spreadsheet application.
constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384;

DesktopApplicationLookup& lookupHook()
{
    static DesktopApplicationLookup hook;
    return hook;
}

PictureEncoder& encoderHook()
{
    static PictureEncoder hook;
    return hook;
}

// PNG, written here rather than through Qt's writer: the drawings are line
// drawings of a few colours, which as palette images with run-length
// deflate encode several times faster and smaller.
void appendBigEndian(QByteArray& out, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void appendChunk(QByteArray& out, const char* type, const char* data, std::size_t size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, qsizetype(size));
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.constData() + start), 4 + size);
    appendBigEndian(out, quint32(crc));
}

// The colours of the picture with each pixel's index into them, or nothing
// when it has more than 256.
bool paletteOf(const QImage& image, std::vector<QRgb>* colours, std::vector<uchar>* indices)
{
    // An open hash of the colours seen so far, each used slot holding index + 1.
    std::array<QRgb, 1024> keys{};
    std::array<int, 1024> used{};
    const int w = image.width(), h = image.height();
    indices->resize(std::size_t(w) * std::size_t(h));
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indices->data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            if (c != last || lastIndex < 0) {
                std::size_t slot = (c * 2654435761u) >> 22;
                while (used[slot] != 0 && keys[slot] != c)
                    slot = (slot + 1) & 1023;
                if (used[slot] == 0) {
                    if (colours->size() == 256)
                        return false;
                    colours->push_back(c);
                    keys[slot] = c;
                    used[slot] = int(colours->size());
                }
                last = c;
                lastIndex = used[slot] - 1;
            }
            out[x] = uchar(lastIndex);
        }
    }
    return true;
}

} // namespace

QByteArray encodeWorkbookPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const int w = image.width(), h = image.height();
    std::vector<QRgb> colours;
    std::vector<uchar> indices;
    const bool palette = paletteOf(image, &colours, &indices);
    // Bits per pixel of the palette image, packed from the high bit on.
    int bits = 8;
    if (palette)
        bits = colours.size() <= 2 ? 1 : colours.size() <= 4 ? 2 : colours.size() <= 16 ? 4 : 8;
    const int channels = palette ? 1 : alpha ? 4 : 3;
    const std::size_t rowBytes = palette ? (std::size_t(w) * std::size_t(bits) + 7) / 8 : std::size_t(w) * std::size_t(channels);
    // Each row behind its filter byte, filter none.
    std::vector<uchar> raw((rowBytes + 1) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        uchar* out = raw.data() + (rowBytes + 1) * std::size_t(y) + 1;
        if (palette) {
            const uchar* in = indices.data() + std::size_t(y) * std::size_t(w);
            if (bits == 8) {
                std::memcpy(out, in, std::size_t(w));
            } else {
                const int perByte = 8 / bits;
                for (int x = 0; x < w; ++x)
                    out[x / perByte] |= uchar(in[x] << (8 - bits * (x % perByte + 1)));
            }
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            *out++ = uchar(qRed(in[x]));
            *out++ = uchar(qGreen(in[x]));
            *out++ = uchar(qBlue(in[x]));
            if (alpha)
                *out++ = uchar(qAlpha(in[x]));
        }
    }
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return {};
    std::vector<uchar> packed(deflateBound(&z, uLong(raw.size())));
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = packed.data();
    z.avail_out = uInt(packed.size());
    const int done = deflate(&z, Z_FINISH);
    const std::size_t packedSize = z.total_out;
    deflateEnd(&z);
    if (done != Z_STREAM_END)
        return {};

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(w));
    appendBigEndian(header, quint32(h));
    const char colourType = palette ? 3 : alpha ? 6 : 2;
    const char tail[5] = {char(bits), colourType, 0, 0, 0};
    header.append(tail, 5);
    appendChunk(png, "IHDR", header.constData(), std::size_t(header.size()));
    if (palette) {
        QByteArray plte, trns;
        for (const QRgb c : colours) {
            const char rgb[3] = {char(qRed(c)), char(qGreen(c)), char(qBlue(c))};
            plte.append(rgb, 3);
            trns.append(char(qAlpha(c)));
        }
        appendChunk(png, "PLTE", plte.constData(), std::size_t(plte.size()));
        // The opacities up to the last colour that is not opaque.
        while (!trns.isEmpty() && uchar(trns.back()) == 255)
            trns.chop(1);
        if (!trns.isEmpty())
            appendChunk(png, "tRNS", trns.constData(), std::size_t(trns.size()));
    }
    appendChunk(png, "IDAT", reinterpret_cast<const char*>(packed.data()), packedSize);
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

void setPictureEncoder(PictureEncoder encoder) { encoderHook() = std::move(encoder); }

namespace {

bool inSheet(int row, int column) { return row >= 1 && row <= MaxRow && column >= 1 && column <= MaxColumn; }

// The general escapes of a desktop-entry string value.
QString unescapeValue(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar n = v[++i];
            switch (n.unicode()) {
            case 's': out += u' '; break;
            case 'n': out += u'\n'; break;
            case 't': out += u'\t'; break;
            case 'r': out += u'\r'; break;
            default: out += u'\\'; out += n; break;
            }
        } else {
            out += v[i];
        }
    }
    return out;
}

// The Exec line split into its arguments; quoted ones keep their blanks.
QStringList splitExec(const QString& line, QList<bool>* quoted)
{
    QStringList args;
    QString cur;
    bool inQuotes = false, has = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'\\' && i + 1 < line.size()) {
                cur += line[++i];
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            has = wasQuoted = true;
        } else if (c.isSpace()) {
            if (has) {
                args << cur;
                *quoted << wasQuoted;
            }
            cur.clear();
            has = wasQuoted = false;
        } else {
            cur += c;
            has = true;
        }
    }
    if (has) {
        args << cur;
        *quoted << wasQuoted;
    }
    return args;
}

std::optional<DesktopCommand> lookUpWithXdgMime(const QString& mimeType)
{
    QStringList path;
    for (const QString& e : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(e))
            path << e;
    const QString xdgMime = path.isEmpty() ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-mime"), path);
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    const QString entry = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (entry.isEmpty() || entry.contains(u'/'))
        return std::nullopt;
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&f);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            // The path is filled in when the file is known.
            return desktopExecCommand(line.mid(5), QStringLiteral("%f"));
        }
    }
    return std::nullopt;
}

} // namespace

QString workbookMimeType() { return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"); }

std::optional<DesktopCommand> desktopExecCommand(const QString& execLine, const QString& path)
{
    QList<bool> quoted;
    const QStringList parts = splitExec(unescapeValue(execLine), &quoted);
    if (parts.isEmpty())
        return std::nullopt;
    DesktopCommand cmd;
    bool placed = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& a = parts[i];
        QString out;
        bool drop = false;
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (a[k] != u'%' || k + 1 >= a.size()) {
                out += a[k];
                continue;
            }
            const QChar code = a[++k];
            if (code == u'%') {
                out += u'%';
            } else if (QStringLiteral("fFuU").contains(code)) {
                if (!placed)
                    out += path;
                placed = true;
            } else if (a.size() == 2 && !quoted[i]) {
                // %i, %c, %k and the deprecated codes stand alone and go.
                drop = true;
            }
        }
        if (drop || (out.isEmpty() && !quoted[i]))
            continue;
        if (i == 0 && cmd.program.isEmpty())
            cmd.program = out;
        else
            cmd.arguments << out;
    }
    if (cmd.program.isEmpty())
        return std::nullopt;
    if (!placed)
        cmd.arguments << path;
    return cmd;
}

std::optional<DesktopCommand> desktopApplicationFor(const QString& mimeType)
{
    if (const DesktopApplicationLookup& h = lookupHook())
        return h(mimeType);
    return lookUpWithXdgMime(mimeType);
}

void setDesktopApplicationLookup(DesktopApplicationLookup lookup) { lookupHook() = std::move(lookup); }

QString workbookFileName(const QString& name)
{
    QString n;
    for (const QChar c : name.trimmed())
        n += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? u'_' : c;
    while (n.startsWith(u'.'))
        n.remove(0, 1);
    if (n.trimmed().isEmpty())
        n = QStringLiteral("Export");
    return n + QStringLiteral(".xlsx");
}

Workbook::Workbook(DesktopCommand application)
    : application_(std::move(application))
    , sheets_(1)
{
}


namespace {

void sayNoSpreadsheetApplication()
{
    MsgBox(QStringLiteral("Konnte Excel nicht finden !"), vbOKOnly | vbCritical, QStringLiteral("Problem"));
}

} // namespace

std::unique_ptr<Workbook> Workbook::create()
{
    std::optional<DesktopCommand> app = desktopApplicationFor(workbookMimeType());
    // Without a spreadsheet program that can be started nothing is exported.
    if (!app || findProgram(app->program).isEmpty()) {
        sayNoSpreadsheetApplication();
        return nullptr;
    }
    return std::unique_ptr<Workbook>(new Workbook(std::move(*app)));
}

void Workbook::addSheet()
{
    handOver();
    sheets_.emplace_back();
    active_ = int(sheets_.size());
}

void Workbook::setNumber(int row, int column, double value, const QString& formatCode)
{
    if (!inSheet(row, column))
        return;
    Cell& c = sheet().cells[{row, column}];
    c = Cell{false, value, QString(), formatCode};
}

void Workbook::setText(int row, int column, const QString& text, const QString& formatCode)
{
    if (!inSheet(row, column))
        return;
    Cell& c = sheet().cells[{row, column}];
    c = Cell{true, 0, text, formatCode};
}

void Workbook::insertPicture(int row, int column, const QImage& picture)
{
    if (!inSheet(row, column) || picture.isNull())
        return;
    if (!pool_) {
        pool_ = std::make_unique<QThreadPool>();
        // The program's own thread keeps drawing the next pictures.
        pool_->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 8));
    }
    // A few pictures queued per thread, so that a slow machine holds few
    // drawings in memory at once.
    std::erase_if(pending_, [](const std::shared_future<QByteArray>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    while (pending_.size() >= 2 * std::size_t(pool_->maxThreadCount())) {
        pending_.front().wait();
        pending_.erase(pending_.begin());
    }
    auto task = std::make_shared<std::packaged_task<QByteArray()>>([encoder = encoderHook(), image = picture]() {
        try {
            return encoder ? encoder(image) : encodeWorkbookPicture(image);
        } catch (...) {
            return QByteArray();
        }
    });
    std::shared_future<QByteArray> png = task->get_future().share();
    pool_->start([task] { (*task)(); });
    pending_.push_back(png);
    sheet().pictures.push_back(Picture{row, column, std::move(png)});
}

namespace {

// libxlsxwriter deflates every file it packs, the pictures too, whose PNG
// data is deflated already: that costs more time than all the sheets and
// gains nothing. So it lays out the workbook with a stand-in for each
// picture, which gives the size and resolution it reads, and the packed
// file then gets the pictures themselves, stored as they are.

constexpr char StandInChunk[] = "bmNr";

quint32 bigEndianAt(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

bool isPng(const QByteArray& data) { return data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)); }

// The picture's chunks without its image data, the picture's number behind
// the header; empty when it is no PNG whose chunks can be followed.
QByteArray pictureStandIn(const QByteArray& png, quint32 number)
{
    if (!isPng(png))
        return {};
    QByteArray out = png.left(8);
    qsizetype at = 8;
    bool ended = false;
    while (!ended && at + 12 <= png.size()) {
        const qsizetype length = qsizetype(bigEndianAt(png.constData() + at));
        if (length > png.size() - at - 12)
            return {};
        const QByteArray type = png.mid(at + 4, 4);
        if (type != "IDAT")
            out.append(png.constData() + at, length + 12);
        if (type == "IHDR") {
            char n[4] = {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
            appendChunk(out, StandInChunk, n, 4);
        }
        ended = type == "IEND";
        at += length + 12;
    }
    return ended ? out : QByteArray();
}

// The number a stand-in carries, or -1.
qint64 standInNumber(const QByteArray& data)
{
    if (!isPng(data))
        return -1;
    for (qsizetype at = 8; at + 12 <= data.size();) {
        const qsizetype length = qsizetype(bigEndianAt(data.constData() + at));
        if (length > data.size() - at - 12)
            return -1;
        if (std::memcmp(data.constData() + at + 4, StandInChunk, 4) == 0 && length == 4)
            return qint64(bigEndianAt(data.constData() + at + 8));
        at += length + 12;
    }
    return -1;
}

quint16 le16(const QByteArray& b, qsizetype at)
{
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

quint32 le32(const QByteArray& b, qsizetype at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

void putLe16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}

void putLe32(QByteArray& b, qsizetype at, quint32 v)
{
    putLe16(b, at, quint16(v));
    putLe16(b, at + 2, quint16(v >> 16));
}

// The data of a packed file, deflated or stored; empty when it cannot be read.
QByteArray unpacked(const char* data, qsizetype size, int method, qsizetype unpackedSize)
{
    if (method == 0)
        return QByteArray(data, size);
    if (method != Z_DEFLATED || unpackedSize > (qsizetype(1) << 20))
        return {};
    QByteArray out(unpackedSize, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int done = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return done == Z_STREAM_END && z.total_out == uLong(unpackedSize) ? out : QByteArray();
}

// A picture as it goes into the packed file, with its check sum.
struct StoredPicture {
    QByteArray png;
    quint32 crc = 0;
};

// The packed workbook at source into target with the pictures in place of
// their stand-ins, stored; every other file of it is copied as it is.
bool placePictures(const QString& source, const QString& target, const std::vector<StoredPicture>& pictures,
                   QString* error)
{
    *error = QStringLiteral("Die Grafiken können nicht in die Arbeitsmappe gelegt werden.");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zip = in.readAll();
    in.close();
    // The end record, behind the central directory.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && le32(zip, end) != 0x06054b50)
        --end;
    if (end < 0)
        return false;
    const int count = le16(zip, end + 10);
    const qsizetype directory = qsizetype(le32(zip, end + 16));
    if (count == 0xffff || directory > end || le16(zip, end + 4) != 0 || le16(zip, end + 6) != 0)
        return false;
    struct Entry {
        QByteArray central;
        qsizetype offset = 0;
    };
    std::vector<Entry> entries;
    for (qsizetype at = directory; int(entries.size()) < count;) {
        if (at + 46 > end || le32(zip, at) != 0x02014b50)
            return false;
        const qsizetype size = 46 + le16(zip, at + 28) + le16(zip, at + 30) + le16(zip, at + 32);
        if (at + size > end)
            return false;
        entries.push_back(Entry{zip.mid(at, size), qsizetype(le32(zip, at + 42))});
        at += size;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 written = 0;
    bool ok = true;
    const auto put = [&](const char* data, qsizetype size) {
        ok = ok && out.write(data, size) == size;
        written += size;
    };
    QByteArray centrals;
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        QByteArray& central = entries[i].central;
        const qsizetype local = entries[i].offset;
        const qsizetype next = i + 1 < entries.size() ? entries[i + 1].offset : directory;
        if (local + 30 > next || le32(zip, local) != 0x04034b50)
            return false;
        const int nameLength = le16(central, 28);
        const qsizetype data = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        const qsizetype packedSize = qsizetype(le32(central, 20));
        if (data + packedSize > next)
            return false;
        qint64 number = -1;
        if (central.mid(46, nameLength).startsWith("xl/media/"))
            number = standInNumber(unpacked(zip.constData() + data, packedSize, le16(central, 10),
                                            qsizetype(le32(central, 24))));
        const quint32 offset = quint32(written);
        if (number >= 0 && quint64(number) < pictures.size()) {
            const StoredPicture& picture = pictures[std::size_t(number)];
            const quint32 size = quint32(picture.png.size());
            // Stored, its sizes in the header rather than behind the data.
            const quint16 flags = le16(central, 8) & ~quint16(0x0008);
            QByteArray header = zip.mid(local, 30) + central.mid(46, nameLength);
            putLe16(header, 6, flags);
            putLe16(header, 8, 0);
            putLe32(header, 14, picture.crc);
            putLe32(header, 18, size);
            putLe32(header, 22, size);
            putLe16(header, 26, quint16(nameLength));
            putLe16(header, 28, 0);
            put(header.constData(), header.size());
            put(picture.png.constData(), picture.png.size());
            central = central.left(46 + nameLength) + central.right(le16(central, 32));
            putLe16(central, 8, flags);
            putLe16(central, 10, 0);
            putLe32(central, 16, picture.crc);
            putLe32(central, 20, size);
            putLe32(central, 24, size);
            putLe16(central, 30, 0);
        } else {
            put(zip.constData() + local, next - local);
        }
        putLe32(central, 42, offset);
        centrals += central;
        if (written > qint64(0xfffffffe) - centrals.size() - 22)
            return false;
    }
    QByteArray tail = zip.mid(end, 22);
    putLe32(tail, 12, quint32(centrals.size()));
    putLe32(tail, 16, quint32(written));
    put(centrals.constData(), centrals.size());
    put(tail.constData(), tail.size());
    ok = ok && out.flush();
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Die Datei kann nicht geschrieben werden: %1").arg(out.errorString());
        return false;
    }
    error->clear();
    return true;
}

} // namespace

namespace {

// The functions of libxlsxwriter, opened at the first export.
struct XlsxWriter {
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_insert_image_buffer) worksheet_insert_image_buffer = nullptr;
    decltype(&::worksheet_activate) worksheet_activate = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

const XlsxWriter* xlsxWriter()
{
    static const XlsxWriter* const api = []() -> const XlsxWriter* {
        static OnDemandLibrary library(BRAMIL_XLSXWRITER_LIBRARY);
        static XlsxWriter x;
        const bool found = library.function(x.workbook_new_opt, "workbook_new_opt")
                           && library.function(x.workbook_add_format, "workbook_add_format")
                           && library.function(x.format_set_num_format, "format_set_num_format")
                           && library.function(x.workbook_add_worksheet, "workbook_add_worksheet")
                           && library.function(x.worksheet_write_string, "worksheet_write_string")
                           && library.function(x.worksheet_write_number, "worksheet_write_number")
                           && library.function(x.worksheet_insert_image_buffer, "worksheet_insert_image_buffer")
                           && library.function(x.worksheet_activate, "worksheet_activate")
                           && library.function(x.workbook_close, "workbook_close")
                           && library.function(x.lxw_workbook_free, "lxw_workbook_free")
                           && library.function(x.lxw_strerror, "lxw_strerror");
        return found ? &x : nullptr;
    }();
    return api;
}

// The C numeric locale for this thread while it lives: libxlsxwriter prints
// its numbers with the C library, which follows the locale Qt took from the
// environment, and a spreadsheet reads "53,8" as 53. The other categories
// and the other threads keep theirs.
class PointNumbers {
public:
    PointNumbers()
    {
        const locale_t current = uselocale(locale_t(nullptr));
        const locale_t base = duplocale(current);
        if (!base)
            return;
        c_ = newlocale(LC_NUMERIC_MASK, "C", base);
        if (!c_) {
            freelocale(base);
            return;
        }
        previous_ = uselocale(c_);
    }
    ~PointNumbers()
    {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    PointNumbers(const PointNumbers&) = delete;
    PointNumbers& operator=(const PointNumbers&) = delete;
    bool active() const { return c_ != locale_t(nullptr); }

private:
    locale_t c_ = locale_t(nullptr);
    locale_t previous_ = locale_t(nullptr);
};

} // namespace

// The libxlsxwriter workbook, filled sheet by sheet on a thread of its own
// while the program draws the next pictures. In its constant-memory mode
// the library writes each sheet's rows as they come, so that closing it at
// the release has little left to do. Its file lies in a temporary folder
// until the pictures are put into it on the way to the chosen name.
struct Workbook::Writer {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/bramil-workbook-XXXXXX")};
    QThreadPool thread;
    // Touched by the tasks alone, one after the other; read when they are done.
    const XlsxWriter* lxw = nullptr;
    lxw_workbook* wb = nullptr;
    std::map<QString, lxw_format*> formats;
    // Each distinct picture once, by its number; libxlsxwriter packs equal
    // stand-ins as one file, as it would the equal pictures.
    std::vector<StoredPicture> pictures;
    QHash<QByteArray, quint32> numbers;
    lxw_worksheet* lastSheet = nullptr;
    QString error; // the first failure; the tasks after it do nothing

    Writer()
    {
        thread.setMaxThreadCount(1);
        thread.setExpiryTimeout(-1);
        run([this] { open(); });
    }
    ~Writer()
    {
        thread.waitForDone();
        if (wb)
            lxw->lxw_workbook_free(wb);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("Arbeitsmappe.xlsx")); }

    void run(std::function<void()> task)
    {
        thread.start([this, task = std::move(task)] {
            if (!error.isEmpty())
                return;
            // Every number of the file, cells and page margins alike, with the point.
            const PointNumbers pointNumbers;
            if (!pointNumbers.active()) {
                error = QStringLiteral("Die Zahlen können nicht mit Dezimalpunkt geschrieben werden.");
                return;
            }
            task();
        });
    }

    void open()
    {
        if (!folder.isValid()) {
            error = QStringLiteral("Kein temporärer Ordner in %1").arg(QDir::tempPath());
            return;
        }
        lxw = xlsxWriter();
        if (!lxw) {
            error = QStringLiteral("Die Bibliothek %1 kann nicht geladen werden.")
                        .arg(QString::fromLatin1(BRAMIL_XLSXWRITER_LIBRARY));
            return;
        }
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        const QByteArray file = QFile::encodeName(path());
        wb = lxw->workbook_new_opt(file.constData(), &options);
        if (!wb)
            error = QStringLiteral("Die Datei kann nicht angelegt werden.");
    }

    lxw_format* formatFor(const QString& code)
    {
        if (code.isEmpty())
            return nullptr;
        auto it = formats.find(code);
        if (it != formats.end())
            return it->second;
        lxw_format* f = lxw->workbook_add_format(wb);
        lxw->format_set_num_format(f, code.toUtf8().constData());
        formats[code] = f;
        return f;
    }

    void addSheet(int number, const Sheet& sheet)
    {
        const QByteArray name = QStringLiteral("Tabelle%1").arg(number).toUtf8();
        lxw_worksheet* ws = lxw->workbook_add_worksheet(wb, name.constData());
        bool ok = ws != nullptr;
        if (ok)
            lastSheet = ws;
        // Row after row, as the constant-memory mode takes them.
        for (auto c = sheet.cells.begin(); ok && c != sheet.cells.end(); ++c) {
            const lxw_row_t r = lxw_row_t(c->first.first - 1);
            const lxw_col_t col = lxw_col_t(c->first.second - 1);
            const Cell& cell = c->second;
            // An empty text with a format is written as a blank cell with it.
            const lxw_error e = cell.isText ? lxw->worksheet_write_string(ws, r, col, cell.text.toUtf8().constData(),
                                                                          formatFor(cell.format))
                                            : lxw->worksheet_write_number(ws, r, col, cell.number, formatFor(cell.format));
            ok = e == LXW_NO_ERROR;
        }
        for (auto p = sheet.pictures.begin(); ok && p != sheet.pictures.end(); ++p) {
            const QByteArray& picture = p->png.get();
            // One that could not be encoded is reported before the file is written.
            if (picture.isEmpty())
                continue;
            auto number = numbers.constFind(picture);
            if (number == numbers.constEnd()) {
                number = numbers.insert(picture, quint32(pictures.size()));
                const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(picture.constData()),
                                          std::size_t(picture.size()));
                pictures.push_back(StoredPicture{picture, quint32(crc)});
            }
            // A picture whose chunks cannot be followed goes in as it is.
            const QByteArray standIn = pictureStandIn(picture, *number);
            const QByteArray& png = standIn.isEmpty() ? picture : standIn;
            ok = lxw->worksheet_insert_image_buffer(ws, lxw_row_t(p->row - 1), lxw_col_t(p->column - 1),
                                                    reinterpret_cast<const unsigned char*>(png.constData()),
                                                    std::size_t(png.size()))
                 == LXW_NO_ERROR;
        }
        if (!ok)
            error = QStringLiteral("Nicht alle Zellen konnten geschrieben werden.");
    }

    void close()
    {
        // The file opens on the sheet that was active last, the one added last.
        if (lastSheet)
            lxw->worksheet_activate(lastSheet);
        const lxw_error closed = lxw->workbook_close(wb);
        wb = nullptr;
        if (closed != LXW_NO_ERROR)
            error = QString::fromUtf8(lxw->lxw_strerror(closed));
    }
};

// The writer's thread ends with it, its temporary folder goes.
Workbook::~Workbook() = default;

void Workbook::handOver()
{
    if (!writer_)
        writer_ = std::make_unique<Writer>();
    Writer* w = writer_.get();
    auto sheet = std::make_shared<Sheet>(std::move(sheets_[std::size_t(active_ - 1)]));
    // The pictures stay for the progress and the failure report.
    sheets_[std::size_t(active_ - 1)].pictures = sheet->pictures;
    w->run([w, number = active_, sheet] { w->addSheet(number, *sheet); });
}

namespace {

// A cell's name as the spreadsheet shows it, "A2".
QString cellName(int row, int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

void reportUnwritten(const QString& path, const QString& error)
{
    MsgBox(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden:\n%1\n%2").arg(path, error),
           vbOKOnly | vbCritical, QStringLiteral("Problem"));
}

} // namespace

int Workbook::releaseSteps() const
{
    int steps = 1;
    for (const Sheet& s : sheets_)
        steps += int(s.pictures.size());
    return steps;
}

bool Workbook::encoded(const WorkbookProgress& progress, QString* error)
{
    const int total = releaseSteps();
    int done = 0;
    QString failed;
    for (std::size_t s = 0; s < sheets_.size(); ++s) {
        for (const Picture& p : sheets_[s].pictures) {
            if (p.png.get().isEmpty() && failed.isEmpty())
                failed = QStringLiteral("Die Grafik in Tabelle%1 an Zelle %2 kann nicht als PNG-Bild gespeichert werden.")
                             .arg(s + 1)
                             .arg(cellName(p.row, p.column));
            if (progress)
                progress(++done, total);
        }
    }
    pending_.clear();
    if (!failed.isEmpty()) {
        *error = failed;
        return false;
    }
    return true;
}

bool Workbook::writeBeside(const QString& target, const WorkbookProgress& progress, QString* error)
{
    if (written_) {
        *error = QStringLiteral("Die Arbeitsmappe ist bereits geschrieben.");
        return false;
    }
    written_ = true;
    const bool wrote = writeAll(target, progress, error);
    writer_.reset();
    return wrote;
}

bool Workbook::writeAll(const QString& target, const WorkbookProgress& progress, QString* error)
{
    if (!encoded(progress, error))
        return false;
    handOver();
    Writer* w = writer_.get();
    w->run([w] { w->close(); });
    w->thread.waitForDone();
    if (!w->error.isEmpty()) {
        *error = w->error;
        return false;
    }
    // A name of its own beside the target, made by us alone.
    const QFileInfo info(target);
    QString part;
    for (int attempt = 0; attempt < 100 && part.isEmpty(); ++attempt) {
        const QString candidate = info.dir().filePath(
            QStringLiteral(".%1.%2.part").arg(info.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            part = candidate;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (part.isEmpty()) {
        *error = QStringLiteral("Die Datei kann nicht angelegt werden.");
        return false;
    }
    if (!placePictures(w->path(), part, w->pictures, error)) {
        QFile::remove(part);
        return false;
    }
    // rename() puts the whole file in the old one's place in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        *error = QStringLiteral("Die Datei kann nicht ersetzt werden.");
        return false;
    }
    if (progress)
        progress(releaseSteps(), releaseSteps());
    return true;
}

bool Workbook::release(const QString& name, const WorkbookProgress& progress)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bramil-export-XXXXXX"));
    if (!folder.isValid()) {
        MsgBox(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden: kein temporärer Ordner in\n%1")
                   .arg(QDir::tempPath()),
               vbOKOnly | vbCritical, QStringLiteral("Problem"));
        return false;
    }
    const QString path = QDir(folder.path()).filePath(workbookFileName(name));
    QString error;
    if (!writeBeside(path, progress, &error)) {
        reportUnwritten(path, error);
        return false;
    }
    QStringList args;
    for (QString a : application_.arguments)
        args << a.replace(QLatin1String("%f"), path);
    // A spreadsheet program that does not start is none: nothing is
    // exported, and the folder goes with the file.
    if (!startProgram(application_.program, args)) {
        sayNoSpreadsheetApplication();
        return false;
    }
    // The application opens the file after we return; the folder stays.
    folder.setAutoRemove(false);
    filePath_ = path;
    return true;
}

} // namespace platform
