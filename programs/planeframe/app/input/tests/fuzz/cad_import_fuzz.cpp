// The CAD exchange file: a file is taken whole or not at all; a taken one has
// at most 21 nodes and 35 bars whose nodes exist and whose sections are 1 to
// 8, whatever a section's values (a side of 0 is taken as the file gives it).

#include "programs/planeframe/app/input/standard_systems.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace planeframe;
using platform::fuzz::check;

namespace {

QByteArray seed()
{
    QByteArray t = "60,160\n80,200\n";
    for (int i = 0; i < 6; ++i)
        t += "100,240\n";
    t += "0,0\n555,0\n6000,0\n3000,2000\n";
    for (int i = 0; i < 17; ++i)
        t += "555,0\n";
    t += "1,3,1,0,0\n1,4,2,1,1\n3,4,2,1,1\n";
    for (int i = 0; i < 32; ++i)
        t += "555,0,0,0,0\n";
    return t + "2\n1\n2\n";
}

QString file() { return platform::fuzz::programFolder() + QStringLiteral("fuzz.imp"); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    platform::fuzz::writeSeed("binder.imp", seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(platform::fuzz::writeFile(file(), platform::fuzz::bytesOf(data, size)), "cannot write the input");
    static Model m; // large: made once
    m.NodeCount = Cell(-7);
    m.BarCount = Cell(-7);
    m.CrossSectionCount = -7;
    const QString reason = ImportCadExchangeFile(m, file());
    if (!reason.isEmpty()) {
        check(m.NodeCount.toInt() == -7 && m.BarCount.toInt() == -7 && m.CrossSectionCount == -7,
              "a refused file changed the model");
        return 0;
    }
    const int nodes = m.nodeCount(), bars = m.barCount();
    check(nodes >= 0 && nodes <= 21 && bars >= 0 && bars <= 35 && m.CrossSectionCount == 8, "counts out of range");
    for (int b = 1; b <= bars; ++b) {
        const int s = m.BarTable(BarStartNode, b).toInt(), e = m.BarTable(BarEndNode, b).toInt();
        const int q = m.BarTable(BarStartSection, b).toInt();
        check(s >= 1 && s <= nodes && e >= 1 && e <= nodes, "a bar names no node");
        check(q >= 1 && q <= 8, "a bar names no section");
    }
    return 0;
}
