#include "families/beam/print/view_table.h"

#include <algorithm>
#include <cmath>

namespace beams {

namespace {

// A Symbol letter at 10 pt against a character of the 8 pt body: τ is the
// narrowest, no Greek letter of any face is wider than two.
constexpr double GreekLow = 0.8;
constexpr double GreekHigh = 2.0;

} // namespace

ViewTable::ViewTable(const QList<ViewRow>& rows, int stopCharacters, double bodySize)
    : stop_(std::max(1, stopCharacters))
    , bodySize_(bodySize)
{
    qsizetype columns = 0;
    for (const ViewRow& r : rows)
        columns = std::max(columns, r.size());
    if (columns == 0)
        return;
    starts_.push_back(0);
    for (qsizetype c = 1; c <= columns; ++c) {
        const int s = starts_.back();
        double end = s;
        for (const ViewRow& r : rows)
            if (r.size() >= c)
                end = std::max(end, s + extent(r[c - 1]).high + padding(s, r[c - 1]));
        if (c == columns)
            width_ = int(std::ceil(end));
        else
            starts_.push_back(int(std::ceil((end + 1) / stop_)) * stop_);
    }
}

ViewTable ViewTable::underHeading(const QString& heading, int stopCharacters, double bodySize)
{
    ViewTable t({}, stopCharacters, bodySize);
    t.starts_.push_back(0);
    int column = 0;
    bool tabbed = false;
    for (QChar ch : heading) {
        if (ch == QLatin1Char('\t')) {
            column = t.nextStop(column);
            tabbed = true;
            continue;
        }
        if (tabbed)
            t.starts_.push_back(column);
        tabbed = false;
        ++column;
    }
    t.width_ = column;
    return t;
}

ViewTable::Extent ViewTable::extent(const ViewCell& cell) const
{
    Extent e{0, 0};
    for (const ViewRun& r : cell) {
        const double n = double(r.text.size());
        e.low += r.greek ? n * GreekLow : n;
        e.high += r.greek ? n * GreekHigh : n;
    }
    return e;
}

int ViewTable::padding(int start, const ViewCell& cell) const
{
    const Extent e = extent(cell);
    const double low = start + e.low, high = start + e.high;
    if (std::floor(low / stop_) == std::floor(high / stop_))
        return 0;
    // Blanks up to the last stop the cell could reach: then it ends behind it
    // whatever the Greek letters' width.
    return int(std::ceil(std::floor(high / stop_) * stop_ - low));
}

int ViewTable::nextStop(double x) const
{
    return int(std::floor(x / stop_) + 1) * stop_;
}

int ViewTable::tabsTo(double end, int start) const
{
    const int first = nextStop(end);
    return 1 + std::max(0, (start - first + stop_ - 1) / stop_);
}

int ViewTable::start(int column) const
{
    return column >= 0 && std::size_t(column) < starts_.size() ? starts_[std::size_t(column)] : 0;
}

void ViewTable::write(common::RichTextWriter& w, const ViewRow& row) const
{
    double end = 0;
    for (qsizetype k = 0; k < row.size() && std::size_t(k) < starts_.size(); ++k) {
        const int s = starts_[std::size_t(k)];
        if (k > 0)
            w.tab(tabsTo(end, s));
        for (const ViewRun& r : row[k]) {
            if (r.text.isEmpty())
                continue;
            w.bold(r.bold);
            if (r.greek) {
                w.font(QStringLiteral("Symbol"));
                w.size(10);
                w << r.text;
                w.font(QStringLiteral("Courier New"));
                w.size(bodySize_);
            } else {
                w << r.text;
            }
        }
        w.bold(false);
        const int pad = padding(s, row[k]);
        if (pad > 0)
            w << QString(pad, QLatin1Char(' '));
        end = s + extent(row[k]).high + pad;
    }
}

QString ViewTable::row(const QStringList& cells) const
{
    QString text;
    int column = 0;
    for (qsizetype k = 0; k < cells.size() && std::size_t(k) < starts_.size(); ++k) {
        if (cells[k].isEmpty())
            continue;
        if (k > 0) {
            const int s = starts_[std::size_t(k)];
            const int n = tabsTo(column, s);
            text += QString(n, QLatin1Char('\t'));
            column = nextStop(column) + (n - 1) * stop_;
        }
        text += cells[k];
        column += int(cells[k].size());
    }
    return text;
}

} // namespace beams
