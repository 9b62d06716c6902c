#include "controls/widesheet/cell_store.h"

#include "controls/widesheet/ws_error.h"

#include <algorithm>

namespace widesheet {

clsCellArray::clsCellArray()
{
    cells_.resize(1);
    cells_[0].push_back(newCell(0, 0));
}

CellRecord clsCellArray::newCell(std::int32_t col, std::int32_t row)
{
    CellRecord c;
    c.FontBold = (row == 0 || col == 0);
    return c;
}

void clsCellArray::setRows(std::int32_t n)
{
    if (n == rows_)
        return;
    if (n < 0)
        throw WsError(WsError::InvalidPropertyValue);
    const std::int32_t old = rows_;
    cells_.resize(std::size_t(n) + 1);
    for (std::int32_t r = old + 1; r <= n; ++r) {
        auto& row = cells_[std::size_t(r)];
        row.clear();
        row.reserve(std::size_t(cols_) + 1);
        for (std::int32_t c = 0; c <= cols_; ++c)
            row.push_back(newCell(c, r));
    }
    rows_ = n;
}

void clsCellArray::setCols(std::int32_t n)
{
    if (n == cols_)
        return;
    if (n < 0)
        throw WsError(WsError::InvalidPropertyValue);
    for (std::int32_t r = 0; r <= rows_; ++r) {
        auto& row = cells_[std::size_t(r)];
        row.resize(std::size_t(std::min(n, cols_)) + 1);
        for (std::int32_t c = cols_ + 1; c <= n; ++c)
            row.push_back(newCell(c, r));
    }
    cols_ = n;
}

const CellRecord& clsCellArray::cell(std::int32_t col, std::int32_t row) const
{
    checkIndex(col >= 0 && col <= cols_ && row >= 0 && row <= rows_);
    return cells_[std::size_t(row)][std::size_t(col)];
}

CellRecord& clsCellArray::cell(std::int32_t col, std::int32_t row)
{
    checkIndex(col >= 0 && col <= cols_ && row >= 0 && row <= rows_);
    return cells_[std::size_t(row)][std::size_t(col)];
}

void clsCellArray::Remove(std::int32_t iRow)
{
    // Row 0 would move data into the header row; nobody asks for that.
    if (iRow < 1 || iRow > rows_ || rows_ < 1)
        return;
    for (std::int32_t r = iRow; r <= rows_ - 1; ++r)
        for (std::int32_t c = 1; c <= cols_; ++c)
            cells_[std::size_t(r)][std::size_t(c)] = cells_[std::size_t(r) + 1][std::size_t(c)];
}

} // namespace widesheet
