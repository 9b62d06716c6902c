#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {
class Canvas;
class PagedCanvas;
}

namespace common {

// Thrown at a page break once "Druck stoppen" was pressed.
struct PrintStopped : std::runtime_error {
    PrintStopped() : std::runtime_error("print run stopped") {}
};

// The page flow the paged printouts share: the printer, where the next
// block goes and the page break at a block start.
class PageFlow {
public:
    explicit PageFlow(platform::PagedCanvas& printer) : c(printer) {}
    virtual ~PageFlow() = default;

    platform::PagedCanvas& c;
    // Where the next block goes [mm]; 0: a new page without its frame yet.
    double PrintLineY = 0;
    // Top of the block being printed [mm].
    double DiagramTopY = 0;
    // Blocks begun in this run; the frame knows the first page by it.
    std::int16_t PrintBlockCount = 0;
    bool stopRequested = false;

    // The header of the current page.
    virtual void PrintPageFrame() = 0;
    // The footer of the current page.
    virtual void Projektdaten() = 0;
    // Footer, new page, PrintLineY = 0; throws PrintStopped after a stop.
    void finishPage();
    // The page flow at a block start: a new page at or above the threshold,
    // the frame on a fresh page, the block's top at 30 there. Leaves Arial,
    // regular, black, pen 1; counts the block.
    void beginBlock(double threshold);

    // The y of a fresh page's body.
    static constexpr double BodyTop = 30;
};

// --- printing helpers -----------------------------------------------------

QString F(double v, const char* pattern);
// F of a value that may be missing: empty then.
QString F(std::optional<double> v, const char* pattern);
// Text with its top-left corner at (x, y).
void printAt(platform::Canvas& c, double x, double y, const QString& text);
// Arial of a size, black, not bold, underlined as asked.
void setFont(platform::Canvas& c, double size, bool underline = false, const QString& name = QStringLiteral("Arial"));
// A chapter heading at (20, y), 12 pt underlined; leaves the underline off.
void heading(platform::Canvas& c, double y, const QString& text, double size = 12);

// Array values that may lie outside the array: nothing then.
template <class A, class... I>
std::optional<double> at(const A& a, I... i)
{
    if (!a.inRange(int(i)...))
        return std::nullopt;
    return double(a(int(i)...));
}
template <class A, class... I>
double valueOr0(const A& a, I... i)
{
    return a.inRange(int(i)...) ? double(a(int(i)...)) : 0.0;
}

// The ticked check box in front of a printed note (11 x 11 pixels).
QImage tickBox();

// A print step that cannot be done is left out; a stop goes through.
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const PrintStopped&) {
        throw;
    } catch (const std::exception&) {
    }
}

// A ruled table of the printout: a thick header box, thin rows, and a
// continuation page with its heading once a row reaches the limit.
struct TableLayout {
    std::vector<double> edges; // x of the verticals, the right edge last
    double fontSize = 8;
    double rowLimit = 260;     // a row whose text y reaches this ends the page
    QString continuation;
    double continuationSize = 12;     // the continuation heading
    double continuationFontSize = 8;  // the rows after it, at their first height
    int headerWidth = 5;              // pen of the header box
    double continuationY = 30;        // the y of the continuation heading
    bool headerBold = false;          // header texts in bold; the row height stays that of regular text
    double continuationRuleRight = 0; // right end of the continuation rule; 0: the table's right edge
    double left() const { return edges.front(); }
    double right() const { return edges.back(); }
};

class RuledTable {
public:
    RuledTable(PageFlow& p, TableLayout layout);
    // Header box from top: texts at top + textOffset, bottom at
    // top + textOffset + TH + bottomGap.
    void header(double top, const std::vector<std::pair<double, QString>>& heads, double textOffset = 2,
                double bottomGap = 1);
    // One row; last: no page break after it; bottomWidth: pen of the line
    // under it. Returns the row's text y.
    double row(const std::vector<std::pair<double, QString>>& cells, bool last, int bottomWidth = 1);
    // How a row is drawn: the pen of the line under it, whether it has one
    // (a page break draws it all the same), the cells printed bold by x.
    struct RowStyle {
        int bottomWidth = 1;
        bool ruleBelow = true;
        std::vector<double> boldAt;
    };
    double row(const std::vector<std::pair<double, QString>>& cells, bool last, const RowStyle& style);
    double headerBottom() const { return H_; }
    double rowHeight() const { return rowHeight_; }

private:
    PageFlow& p_;
    TableLayout t_;
    double H_ = 0;
    double rowHeight_ = 0;
    int r_ = 0;
};

} // namespace common
