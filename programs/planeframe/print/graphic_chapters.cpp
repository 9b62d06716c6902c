#include "programs/planeframe/print/graphic_chapters.h"

#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/page_footer.h"
#include "programs/planeframe/print/picture_depth.h"

#include <algorithm>

namespace planeframe {

namespace {

void newPage(Printout& p)
{
    p.pageBreak();
    p.PageCursorY = 30;
}

void pictureTitle(Printout& p, const QString& text)
{
    platform::Canvas& c = p.printer();
    resetPrinter(c, p.PageCursorY, 10, false);
    c.setFontBold(true);
    printAt(c, 20, p.PageCursorY, text);
    c.setFontBold(false);
}

constexpr double kPairHeight = 135;
constexpr double kPairAdvance = 125;
constexpr double kPairLimit = 160;
constexpr double kSingleHeight = 160;
constexpr double kSingleAdvance = 170;
constexpr double kSingleLimit = 125;

// The lowest y a drawing may reach: the footer's top where the footer is
// printed, else the end of the printable area.
double lowestDrawnY(Printout& p)
{
    return printsFooter(p.settings()) ? FooterTop : p.printer().ScaleHeight();
}

// Title and picture at the cursor. The next picture, an opaque copy 5 mm
// below its title, goes over the lower part of this one, and the footer
// over the lower part of a page: a drawing that reaches under the next
// picture moves that picture down to its end, and one that reaches the
// footer or the paper's end starts a new page. A title over a drawing
// hides nothing and stays.
void titledPicture(Printout& p, const QString& title, const QImage& image, double height, double advance,
                   double limit)
{
    if (p.PageCursorY == 0)
        p.PageCursorY = 30;
    const double drawn = drawingDepth(image) * height;
    if (p.PageCursorY >= limit || p.PageCursorY + 5 + drawn > lowestDrawnY(p))
        newPage(p);
    pictureTitle(p, title);
    pasteAtHeight(p.printer(), image, 5, p.PageCursorY + 5, height);
    const double drawingEnd = p.PageCursorY + 5 + drawn;
    p.PageCursorY += float(advance);
    if (p.PageCursorY + 5 < drawingEnd)
        p.PageCursorY = float(drawingEnd - 5);
}

QString diagramTitle(SlotDiagram d)
{
    switch (d) {
    case SlotDiagram::Moment:
        return QStringLiteral("Momentenlinien für ");
    case SlotDiagram::Shear:
        return QStringLiteral("Querkraftlinien für ");
    case SlotDiagram::Normal:
        return QStringLiteral("Normalkraftlinien für ");
    case SlotDiagram::Deformation:
        return QStringLiteral("Verformungsfigur für ");
    case SlotDiagram::SoilPressure:
        break;
    }
    return QStringLiteral("Grafik Bodenpressung für ");
}

} // namespace

void PrintDiagramPages(Printout& p, const Model& m, SlotDiagram diagram, const PictureChapterOptions& o,
                       const SlotPicture& picture)
{
    ++p.SectionCounter;
    const ResultSetLayout l = resultSetLayout(m);
    SlotRange r = printedSlots(l, o.allResultSets);
    // The envelopes have no deflected shape.
    if (diagram == SlotDiagram::Deformation) {
        if (!o.allResultSets)
            return;
        r.last = l.firstEnvelope - 1;
    }
    for (int s = r.first; s <= r.last; ++s) {
        const QImage image = picture ? picture(diagram, s, o.withValues) : QImage();
        const QString title = diagramTitle(diagram) + slotTitle(m, l, s, o.allResultSets);
        if (o.twoPerPage)
            titledPicture(p, title, image, kPairHeight, kPairAdvance, kPairLimit);
        else
            titledPicture(p, title, image, kSingleHeight, kSingleAdvance, kSingleLimit);
    }
}

void PrintCombinedGraphics(Printout& p, const Model& m, const PictureChapterOptions& o, const SlotPicture& picture)
{
    ++p.SectionCounter;
    const ResultSetLayout l = resultSetLayout(m);
    const SlotRange r = printedSlots(l, o.allResultSets);
    static const SlotDiagram order[] = {SlotDiagram::Moment, SlotDiagram::Shear, SlotDiagram::Normal,
                                        SlotDiagram::Deformation};
    for (int s = r.first; s <= r.last; ++s) {
        // Every set starts a page of its own, also after an empty one.
        newPage(p);
        pictureTitle(p, QStringLiteral("M / Q / N / v - Linien für ") + slotTitle(m, l, s, o.allResultSets));
        // 60 mm pictures 55 mm apart, each over the lowest 5 mm of the one
        // above; one whose drawing reaches that far pushes the next below it.
        const int count = s < l.firstEnvelope ? 4 : 3;
        double top = 35;
        double drawn = 0;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                top += std::max(55.0, drawn);
            const QImage image = picture ? picture(order[i], s, o.withValues) : QImage();
            pasteAtHeight(p.printer(), image, 60, top, 60);
            drawn = drawingDepth(image) * 60;
        }
        p.PageCursorY = float(top + 60);
    }
}

void PrintSoilPressureGraphics(Printout& p, const Model& m, const PictureChapterOptions& o, const SlotPicture& picture)
{
    ++p.SectionCounter;
    const ResultSetLayout l = resultSetLayout(m);
    const SlotRange r = printedSlots(l, o.allResultSets);
    for (int s = r.first; s <= r.last; ++s) {
        const QString name = m.ResultSetNames.inRange(s) ? m.ResultSetNames(s) : QString();
        QString title;
        if (!o.allResultSets)
            title = QStringLiteral("Grafik Bodenpressung für ") + name;
        else if (s <= l.loadCases)
            title = QStringLiteral("Grafik Bodenpressung für ") + name + QStringLiteral("  (charakt. Werte)");
        else
            title = QStringLiteral("Grafik Bodenpressung ") + name;
        const QImage image = picture ? picture(SlotDiagram::SoilPressure, s, o.withValues) : QImage();
        titledPicture(p, title, image, kPairHeight, kPairAdvance, kPairLimit);
    }
}

void PrintSectionGraphic(Printout& p, const QImage& picture, bool numbers)
{
    platform::Canvas& c = p.printer();
    const double h = picture.isNull() || picture.width() == 0 ? 0 : 170.0 * picture.height() / picture.width();
    if (p.PageCursorY == 0)
        p.PageCursorY = 30;
    if (p.PageCursorY + h + 10 >= 270)
        newPage(p);
    const double y = p.PageCursorY;
    resetPrinter(c, y, 10, false);
    if (h > 0)
        c.PaintPicture(picture, 15, y, 170, h);
    if (numbers)
        printAt(c, 30, y + h - 5, QStringLiteral("Querschnittsnummern"));
    p.PageCursorY = float(y + h + 10);
}

void PrintRemarks(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    p.pageBreak();
    resetPrinter(c, 30, 10, false);
    p.PageCursorY = 30;
    const int count = m.RemarkLineCount;
    if (count <= 0)
        return;
    const double lh = c.TextHeight(QStringLiteral("lala")) + 1;
    int n = 0;
    for (int i = 1; i <= count; ++i) {
        const double y = 30 + n * lh + 1;
        c.setFontName(QStringLiteral("Courier New"));
        if (m.RemarkLines.inRange(i) && !m.RemarkLines(i).isEmpty())
            printAt(c, 20, y, m.RemarkLines(i));
        c.setFontName(QStringLiteral("Arial"));
        p.PageCursorY = float(y);
        ++n;
        if (p.PageCursorY >= 264 && i != count) {
            p.pageBreak();
            n = 0;
            resetPrinter(c, 30, 10, false);
        }
    }
}

} // namespace planeframe
