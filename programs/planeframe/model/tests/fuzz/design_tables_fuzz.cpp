// The concrete design tables of the program folder (the first byte picks the
// table): a table never holds more rows than its file can hold (each item
// takes at least its delimiter), and the ranges match the count.

#include "programs/planeframe/model/design_tables.h"

#include "common/core/design_tables.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace planeframe;
using platform::fuzz::check;

namespace {
const char* const kFiles[] = {common::KdTableFile, common::KdTable2File, common::RhoTableFile};

QString file(int i) { return platform::fuzz::programFolder() + QString::fromLatin1(kFiles[i]); }
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    // The tables ship as data, not from a saver: the shipped files are the seeds.
    for (int i = 0; i < 3; ++i)
        platform::fuzz::writeSeed(kFiles[i],
            QByteArray(1, char(i))
                + platform::fuzz::readFile(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/") + QLatin1String(kFiles[i])));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] % 3;
    for (int i = 0; i < 3; ++i)
        QFile::remove(file(i));
    check(platform::fuzz::writeFile(file(which), platform::fuzz::bytesOf(data + 1, size - 1)), "cannot write the input");
    static Model m; // large: made once, the reader sizes the tables afresh
    LoadDesignTables(m);
    const int kd = m.KdTableRows.toInt();
    const int kd2 = m.KdTable2Rows.toInt();
    const int rho = m.RhoTableRows;
    const qsizetype items = qsizetype(size) - 1;
    check(kd >= 0 && kd * 12 <= items && kd2 >= 0 && kd2 * 11 <= items && rho >= 0 && rho * 14 <= items,
        "a row count outside its range");
    check(m.KdTable.ubound(2) == kd && m.KdTable2.ubound(2) == kd2 && m.RhoTable.ubound(2) == rho,
        "a table's rows do not match its count");
    check((which == 0 || kd == 0) && (which == 1 || kd2 == 0) && (which == 2 || rho == 0),
        "a missing table has rows");
    return 0;
}
