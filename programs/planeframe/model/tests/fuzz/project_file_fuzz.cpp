// The project file: a refused file leaves the open position as it was; an
// accepted one, saved, opened and saved again, gives the same bytes.

#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/tests/recording_window.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>
#include <stdexcept>

using namespace planeframe;
using platform::fuzz::check;

namespace {

// The position that is open when the fuzzed file is opened.
const Model& openPosition()
{
    static const Model m = [] {
        Model p;
        test::RecordingWindow window;
        OpenProjectFile(p, window, QStringLiteral(BRAMIL_TEST_DATA_DIR "/frame_small.fr4"));
        return p;
    }();
    return m;
}

QByteArray bytesOf(const Model& m)
{
    try {
        return projectFileBytes(m);
    } catch (const std::exception&) {
        platform::fuzz::fault("an opened position cannot be saved");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    check(openPosition().nodeCount() > 0, "the fixture does not open");
    platform::fuzz::writeSeed("frame_small", bytesOf(openPosition()));
    platform::fuzz::writeSeed("new_position", bytesOf(Model()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The model is the open position from run to run: a refused file must
    // not change it; an accepted one becomes the open position. (A model is
    // large; copying it for every input would make fuzzing crawl.)
    static Model m = openPosition();
    static Model reopened;
    static QByteArray before = bytesOf(openPosition());
    const QString path = platform::fuzz::programFolder() + QStringLiteral("fuzz.fr4");
    check(platform::fuzz::writeFile(path, platform::fuzz::bytesOf(data, size)), "cannot write the input");
    test::RecordingWindow window;
    if (!OpenProjectFile(m, window, path)) {
        check(bytesOf(m) == before, "a refused file changed the open position");
        return 0;
    }
    check(!m.ResultsPresent, "results without a results file");
    const QByteArray once = bytesOf(m);
    const QString again = platform::fuzz::programFolder() + QStringLiteral("again.fr4");
    check(platform::fuzz::writeFile(again, once), "cannot write the saved file");
    check(OpenProjectFile(reopened, window, again), "a saved position does not open");
    check(bytesOf(reopened) == once, "save, open, save changed the bytes");
    before = once;
    return 0;
}
