// For scripts/bench: planeframe's workbook export of the analysis at the
// input limits (500 bars, 501 nodes, 62 result sets), without and with the
// drawings, into a temporary folder. Prints the time (of it the filling and
// the drawing), the file's size and the sheets, and the export with drawings
// beside the one of values only, its yardstick, with their ratio; the goal
// is the export with drawings within 3 s. --smoke: a small frame.
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/result_sets.h"
#include "programs/planeframe/print/workbook_export.h"

#include "platform/ui/shell.h"
#include "platform/ui/workbook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>

using planeframe::Bounds;
using planeframe::Model;

int main(int argc, char** argv)
{
    bool smoke = false;
    for (int i = 1; i < argc; ++i)
        smoke = smoke || std::strcmp(argv[i], "--smoke") == 0;
    QApplication app(argc, argv);
    // The desktop seems to have a spreadsheet application (this program, never
    // started) that starts at once.
    const QString application = QCoreApplication::applicationFilePath();
    platform::setDesktopApplicationLookup([application](const QString&) {
        return std::optional<platform::DesktopCommand>(platform::DesktopCommand{application, {QStringLiteral("%f")}});
    });
    platform::setProgramStarter([](const QString&, const QStringList&, const QString&) { return true; });

    const int bars = smoke ? 20 : 500;
    const int nodes = bars + 1;
    const int loadCases = smoke ? 2 : 10;
    const int combinations = smoke ? 0 : 50;
    Model m;
    m.resetToEmptyPosition();
    m.NodeCount = common::Cell(nodes);
    m.BarCount = common::Cell(bars);
    m.LoadCaseCount = loadCases;
    m.CalculationMode = combinations > 0 ? 3 : 1;
    m.LfkCount = combinations;
    planeframe::AllocateLoadArrays(m);
    planeframe::AllocateResultArrays(m);
    planeframe::BuildResultSetNames(m);
    m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, nodes});
    m.NodeX.redim(Bounds{1, nodes});
    m.NodeZ.redim(Bounds{1, nodes});
    for (int n = 1; n <= nodes; ++n) {
        m.NodeX(n) = common::Cell(0.5 * n);
        for (int d = 1; d <= 3; ++d)
            m.NodeFreedom(d, n) = common::Cell(n % 50 == 1 ? 0 : 1);
    }
    const int sets = loadCases + combinations + (combinations > 0 ? 2 : 0);
    for (int k = 1; k <= sets; ++k)
        for (int b = 1; b <= bars; ++b)
            for (int v = 1; v <= 8; ++v)
                m.BarShortFormValues(v, b, k) = float(b * 0.37 + v * k * 0.011);

    // Drawings of the main window's size with a few hundred lines each.
    qint64 drawingMs = 0;
    auto drawing = [&drawingMs](int routine, int index) {
        QElapsedTimer d;
        d.start();
        QImage img(1150, 640, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        for (int i = 0; i < 500; ++i)
            p.drawLine((i * 7 + routine) % 1150, (i * 13 + index) % 640, (i * 29) % 1150, (i * 31 + routine) % 640);
        p.drawText(20, 20, QStringLiteral("Grafik %1/%2").arg(routine).arg(index));
        p.end();
        drawingMs += d.elapsed();
        return img;
    };
    std::printf("\nplaneframe workbook export of the analysis, %d bars and %d result sets\n", bars, sets);
    int failures = 0;
    qint64 times[2] = {0, 0};
    for (const bool withPictures : {false, true}) {
        drawingMs = 0;
        QElapsedTimer t;
        t.start();
        std::unique_ptr<platform::Workbook> wb = platform::Workbook::create();
        if (!wb)
            return 1;
        planeframe::ExportAnalysis(*wb, m, withPictures ? planeframe::ExportPicture(drawing) : planeframe::ExportPicture());
        const qint64 filled = t.elapsed();
        const bool released = wb->release(QStringLiteral("Gross"));
        const qint64 ms = t.elapsed();
        const QFileInfo file(wb->filePath());
        if (!released) {
            ++failures;
            if (!wb->filePath().isEmpty())
                QDir(file.absolutePath()).removeRecursively();
            continue;
        }
        times[withPictures ? 1 : 0] = ms;
        std::printf("  %-14s %6lld ms (%lld ms filling, %lld ms of it drawing), %.0f KiB, %d sheets\n",
                    withPictures ? "with drawings" : "values only", (long long)ms, (long long)filled,
                    (long long)drawingMs, double(file.size()) / 1024.0, wb->sheetCount());
        QDir(file.absolutePath()).removeRecursively();
    }
    if (failures == 0)
        std::printf("  with drawings %lld ms   yardstick values only %lld ms   ratio %.2f   goal within 3000 ms\n",
                    (long long)times[1], (long long)times[0], double(times[1]) / double(std::max<qint64>(times[0], 1)));
    platform::setProgramStarter({});
    platform::setDesktopApplicationLookup({});
    return failures == 0 ? 0 : 1;
}
