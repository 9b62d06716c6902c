#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace widesheet {

// One cell of the grid.
struct CellRecord {
    QString text;
    QString FontName;
    std::int16_t FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    std::uint8_t TextAlignVertical = 0; // 0 top, 1 centre, 2 bottom
    std::int32_t BackColor = -1;        // negative: the grid's colour
    std::int32_t ForeColor = -1;
    std::uint8_t Style = 0;             // 1 header look, 2 data cell
    std::int16_t value = 0;             // header cells: -1 pressed, 0 raised
};

// The cell store of one grid: rows 0..Rows, each with cells 0..Cols,
// addressed by column first, then row. An address outside the store throws
// error 9 and changes nothing.
class clsCellArray {
public:
    clsCellArray();

    std::int32_t Rows() const { return rows_; }
    void setRows(std::int32_t n);
    std::int32_t Cols() const { return cols_; }
    void setCols(std::int32_t n);

    const CellRecord& cell(std::int32_t col, std::int32_t row) const;
    CellRecord& cell(std::int32_t col, std::int32_t row);

    QString text(std::int32_t col, std::int32_t row) const { return cell(col, row).text; }
    void setText(std::int32_t col, std::int32_t row, const QString& v) { cell(col, row).text = v; }
    std::int16_t value(std::int32_t col, std::int32_t row) const { return cell(col, row).value; }
    void setValue(std::int32_t col, std::int32_t row, std::int16_t v) { cell(col, row).value = v; }
    std::uint8_t Style(std::int32_t col, std::int32_t row) const { return cell(col, row).Style; }
    void setStyle(std::int32_t col, std::int32_t row, std::uint8_t v) { cell(col, row).Style = v; }
    std::uint8_t TextAlignVertical(std::int32_t col, std::int32_t row) const { return cell(col, row).TextAlignVertical; }
    void setTextAlignVertical(std::int32_t col, std::int32_t row, std::uint8_t v) { cell(col, row).TextAlignVertical = v; }
    std::int32_t BackColor(std::int32_t col, std::int32_t row) const { return cell(col, row).BackColor; }
    void setBackColor(std::int32_t col, std::int32_t row, std::int32_t v) { cell(col, row).BackColor = v; }
    std::int32_t ForeColor(std::int32_t col, std::int32_t row) const { return cell(col, row).ForeColor; }
    void setForeColor(std::int32_t col, std::int32_t row, std::int32_t v) { cell(col, row).ForeColor = v; }
    QString FontName(std::int32_t col, std::int32_t row) const { return cell(col, row).FontName; }
    void setFontName(std::int32_t col, std::int32_t row, const QString& v) { cell(col, row).FontName = v; }
    std::int16_t FontSize(std::int32_t col, std::int32_t row) const { return cell(col, row).FontSize; }
    void setFontSize(std::int32_t col, std::int32_t row, std::int16_t v) { cell(col, row).FontSize = v; }
    bool FontBold(std::int32_t col, std::int32_t row) const { return cell(col, row).FontBold; }
    void setFontBold(std::int32_t col, std::int32_t row, bool v) { cell(col, row).FontBold = v; }
    bool FontItalic(std::int32_t col, std::int32_t row) const { return cell(col, row).FontItalic; }
    void setFontItalic(std::int32_t col, std::int32_t row, bool v) { cell(col, row).FontItalic = v; }
    bool FontUnderline(std::int32_t col, std::int32_t row) const { return cell(col, row).FontUnderline; }
    void setFontUnderline(std::int32_t col, std::int32_t row, bool v) { cell(col, row).FontUnderline = v; }
    bool FontStrikethru(std::int32_t col, std::int32_t row) const { return cell(col, row).FontStrikethru; }
    void setFontStrikethru(std::int32_t col, std::int32_t row, bool v) { cell(col, row).FontStrikethru = v; }

    // Moves the cells of columns 1..Cols of every row below iRow one row up;
    // column 0 stays and Rows does not change (the caller shrinks the store).
    // A row outside 1..Rows moves nothing.
    void Remove(std::int32_t iRow);

private:
    static CellRecord newCell(std::int32_t col, std::int32_t row);

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::vector<std::vector<CellRecord>> cells_; // [row][col]
};

} // namespace widesheet
