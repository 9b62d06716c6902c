// Feeds arbitrary bytes to the readers of the project file and the wall import;
// a refused project file leaves the position as it was.
#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/analysis/wall_import.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include "platform/testing/fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    timberdiaphragm::Model m;
    common::ProjectData p;
    p.PositionText = QStringLiteral("vorher");
    const QByteArray before = timberdiaphragm::projectFileBytes(m, p);
    timberdiaphragm::ProjectFileReport report;
    if (timberdiaphragm::readProjectFile(bytes, m, p, &report) == timberdiaphragm::ProjectFileRead::Loaded) {
        // A file that ended early was taken only after a whole line.
        platform::fuzz::check(report.defaulted.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'),
                              "a file cut inside a line was taken");
        timberdiaphragm::CalcWallGeometry(m);
        timberdiaphragm::GroupWallsIntoLines(m);
        (void)timberdiaphragm::projectFileBytes(m, p);
    } else {
        platform::fuzz::check(timberdiaphragm::projectFileBytes(m, p) == before, "a refused file changed the position");
    }
    timberdiaphragm::WallImport in;
    if (timberdiaphragm::readWallImport(bytes, in)) {
        timberdiaphragm::applyWallImport(in, m);
        timberdiaphragm::CalcWallGeometry(m);
        timberdiaphragm::GroupWallsIntoLines(m);
    }
    return 0;
}
