// The sequential text form: every read either succeeds or leaves its target
// as it was, and what was read, written and read again writes the same bytes.

#include "common/core/text_form.h"
#include "platform/testing/fuzz_support.h"

#include <cstdint>
#include <cstring>

using common::Cell;
using common::Field;
using common::TextReader;
using common::TextWriter;
using platform::fuzz::check;

namespace {

constexpr int kMostFields = 4000;

QByteArray normalized(const QByteArray& bytes, QList<Cell>* cells = nullptr)
{
    TextReader r(bytes);
    TextWriter w;
    for (int i = 0; i < kMostFields && !r.atEnd(); ++i) {
        Cell c;
        if (!r.readAny(c))
            break;
        w.record({Field::any(c)});
        if (cells)
            cells->append(c);
    }
    return w.bytes();
}

template <typename T, typename Read>
void failedReadsKeepTheTarget(const QByteArray& bytes, T sentinel, Read read)
{
    TextReader r(bytes);
    for (int i = 0; i < kMostFields && !r.atEnd(); ++i) {
        T v = sentinel;
        if (!read(r, v))
            check(std::memcmp(&v, &sentinel, sizeof v) == 0, "a failed read changed its target");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (platform::fuzz::seedsWanted()) {
        TextWriter w;
        w.record({Field::int16(-12), Field::int32(70000), Field::single(2.5f), Field::dbl(-1.0e-7),
            Field::text(QStringLiteral("Träger \"B1\", Achse 3 €")), Field::boolean(true), Field::boolean(false),
            Field::any(Cell())});
        w.line(QStringLiteral("freie Zeile"));
        platform::fuzz::writeSeed("records", w.bytes());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = platform::fuzz::bytesOf(data, size);

    failedReadsKeepTheTarget<std::int16_t>(bytes, 4711, [](TextReader& r, std::int16_t& v) { return r.readInt16(v); });
    failedReadsKeepTheTarget<int>(bytes, 471147, [](TextReader& r, int& v) { return r.readInt32(v); });
    failedReadsKeepTheTarget<float>(bytes, 47.11f, [](TextReader& r, float& v) { return r.readSingle(v); });
    failedReadsKeepTheTarget<double>(bytes, 4.711, [](TextReader& r, double& v) { return r.readDouble(v); });
    failedReadsKeepTheTarget<bool>(bytes, true, [](TextReader& r, bool& v) { return r.readBool(v); });
    {
        TextReader r(bytes);
        for (int i = 0; i < kMostFields && !r.atEnd(); ++i) {
            QString s = QStringLiteral("unverändert");
            if (!r.readLine(s))
                check(s == QStringLiteral("unverändert"), "a failed line read changed its target");
        }
    }

    // Read, write, read, write: the second writing equals the first, field by field.
    QList<Cell> first;
    const QByteArray once = normalized(bytes, &first);
    QList<Cell> second;
    const QByteArray twice = normalized(once, &second);
    check(once == twice, "save, open, save changed the bytes");
    check(first.size() == second.size(), "save, open changed the number of fields");
    return 0;
}
