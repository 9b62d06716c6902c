#pragma once

// Shared by the libFuzzer targets of the file readers (header only, no test
// framework).

#include "platform/core/context.h"
#include "platform/core/message_box.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <type_traits>

namespace platform::fuzz {

// Answers every message with OK and counts them; fuzzing shows nothing.
class SilentMessages : public MessagePresenter {
public:
    int present(const MessageRequest&) override
    {
        ++shown;
        return vbOK;
    }
    int shown = 0;
};

// The run's own program folder with a trailing '/', set up in the context
// once, together with the silent messages.
inline QString programFolder()
{
    // In memory where the system has a shared-memory folder: every input is
    // written as a file, and a disk would make that the slow part.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/bramil-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/bramil-fuzz-XXXXXX"));
    static SilentMessages messages;
    static const QString folder = [] {
        Context& c = Context::instance();
        c.setProgramFolder(dir.path());
        c.setSuiteConfigFolder(dir.path() + QStringLiteral("/config"));
        c.setMessagePresenter(&messages);
        return c.programFolder();
    }();
    return folder;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A finding: the property that failed, then the fuzzer's crash report.
[[noreturn]] inline void fault(const char* what);

// The input as a file of the program folder, for the readers that open one.
inline QString inputFile(const uint8_t* data, size_t size, const QString& name)
{
    const QString path = programFolder() + name;
    if (!writeFile(path, bytesOf(data, size)))
        fault("the input could not be written");
    return path;
}

// A finding: the property that failed, then the fuzzer's crash report.
[[noreturn]] inline void fault(const char* what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        fault(what);
}

// With BRAMIL_FUZZ_SEEDS set, a target writes its seeds there (made by the
// programs' own savers) when it starts.
inline void writeSeed(const char* name, const QByteArray& bytes)
{
    const QByteArray dir = qgetenv("BRAMIL_FUZZ_SEEDS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    writeFile(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name), bytes);
}

inline bool seedsWanted()
{
    return !qgetenv("BRAMIL_FUZZ_SEEDS").isEmpty();
}

// A program's data file as its target sees it: the reader of a file and of
// bytes into a model (their result, and whether it says the file was
// taken), the saver, and how a model is made.
template <class Model, class Outcome>
struct DataFileOps {
    std::function<Outcome(const QString& path, Model&)> open;
    std::function<Outcome(const QByteArray& bytes, Model&)> read;
    std::function<QByteArray(const Model&)> save;
    // Whether a reader's result says the file was taken; a bool says so itself.
    std::function<bool(const Outcome&)> taken = [](const Outcome& o) {
        if constexpr (std::is_same_v<Outcome, bool>)
            return o;
        else
            return false;
    };
    // A model as the program makes one.
    std::function<void(Model&)> prepare = [](Model&) {};
    // The position that is open when the input is read.
    std::function<void(Model&)> openPosition = [](Model&) {};
};

// Whatever the input holds: the program opens it as a file as its bytes
// read, a refused input leaves the open position as it was, and what was
// read saves, opens and saves again to the same bytes.
template <class Model, class Outcome>
void checkDataFile(const uint8_t* data, size_t size, const QString& fileName, const DataFileOps<Model, Outcome>& ops)
{
    const QByteArray bytes = bytesOf(data, size);
    {
        Model a, b;
        ops.prepare(a);
        ops.prepare(b);
        check(ops.open(inputFile(data, size, fileName), a) == ops.read(bytes, b) && ops.save(a) == ops.save(b),
              "the file and its bytes read differently");
    }
    Model m;
    ops.prepare(m);
    ops.openPosition(m);
    const QByteArray before = ops.save(m);
    if (!ops.taken(ops.read(bytes, m))) {
        check(ops.save(m) == before, "a refused file changed the open position");
        return;
    }
    const QByteArray once = ops.save(m);
    Model back;
    check(ops.taken(ops.read(once, back)), "a saved position is refused");
    check(ops.save(back) == once, "save, open, save changed the bytes");
}

// As checkDataFile, for models too large to make for every input: the same
// three serve every input. Each input ends by putting the open position back
// into the two it reads into, by reading its bytes (checked) into the models
// as the input left them, so that the next input finds it there and frees
// what this one made. What an input reads is saved once and that text serves
// every comparison.
template <class Model, class Outcome>
void checkDataFileReusingModels(const uint8_t* data, size_t size, const QString& fileName,
                                const DataFileOps<Model, Outcome>& ops)
{
    static const QByteArray before = [&ops] {
        Model open;
        ops.prepare(open);
        ops.openPosition(open);
        return ops.save(open);
    }();
    static Model m, viaFile, back;
    const auto putBack = [&ops] {
        check(ops.taken(ops.read(before, m)) && ops.taken(ops.read(before, viaFile)),
              "the open position does not read back");
    };
    static const bool opened = (putBack(), true);
    static_cast<void>(opened);
    struct AtTheEnd {
        const decltype(putBack)& putBack;
        ~AtTheEnd() { putBack(); }
    } const atTheEnd{putBack};
    const QByteArray bytes = bytesOf(data, size);
    const Outcome fromFile = ops.open(inputFile(data, size, fileName), viaFile);
    const Outcome first = ops.read(bytes, m);
    const QByteArray once = ops.save(m);
    check(first == fromFile && ops.save(viaFile) == once, "the file and its bytes read differently");
    if (!ops.taken(first)) {
        check(once == before, "a refused file changed the open position");
        return;
    }
    check(ops.taken(ops.read(once, back)), "a saved position is refused");
    check(ops.save(back) == once, "save, open, save changed the bytes");
}

} // namespace platform::fuzz
