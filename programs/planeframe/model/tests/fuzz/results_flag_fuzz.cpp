// The results-flag file beside a project: whatever it holds, the position
// opens, results are taken only from a complete file, and marking them
// outdated leaves a file that gives none.

#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/tests/recording_window.h"

#include "common/core/text_form.h"
#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace planeframe;
using platform::fuzz::check;

namespace {

QString project() { return platform::fuzz::programFolder() + QStringLiteral("p.fr4"); }
QString flag() { return platform::fuzz::programFolder() + QStringLiteral("p.fq4"); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray position = platform::fuzz::readFile(QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
    check(platform::fuzz::writeFile(project(), position), "cannot write the project");
    if (!platform::fuzz::seedsWanted())
        return 0;
    Model m;
    test::RecordingWindow window;
    check(OpenProjectFile(m, window, project()), "the fixture does not open");
    // The saver of the flag file, and a complete file of zeros for the position.
    check(WriteResultsFlagFalse(m), "cannot write the flag");
    platform::fuzz::writeSeed("outdated", platform::fuzz::readFile(flag()));
    common::TextWriter w;
    w.record({common::Field::boolean(true)});
    const int slotCount = m.LoadCaseCount + m.LfkCount + 2;
    // One value a line.
    const int fields = slotCount * (m.barCount() * 3646 + 6 * m.nodeCount() + 9) + m.barCount() * 331;
    for (int i = 0; i < fields; ++i)
        w.line(QStringLiteral("0"));
    platform::fuzz::writeSeed("complete", w.bytes());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(platform::fuzz::writeFile(flag(), platform::fuzz::bytesOf(data, size)), "cannot write the input");
    // Large: made once; opening replaces the position and reads the results afresh.
    static Model m;
    test::RecordingWindow window;
    check(OpenProjectFile(m, window, project()), "a results file stopped the position from opening");
    if (m.ResultsPresent) {
        check(!m.MomentLeft.empty() && !m.BarEndForces.empty(), "results present without their arrays");
        check(WriteResultsFlagFalse(m), "cannot mark the results outdated");
        check(OpenProjectFile(m, window, project()), "the position does not open again");
        check(!m.ResultsPresent, "outdated results were taken");
    }
    return 0;
}
