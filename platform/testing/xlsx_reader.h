#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform::test {

// A written .xlsx read back through unzip and its XML parts, for tests: the
// sheet names in order and, per sheet, each cell's value, whether it is a
// text (shared or kept in its cell), and its number format code.
class XlsxFile {
public:
    explicit XlsxFile(const QString& path);

    bool ok() const { return ok_; }
    QStringList sheetNames() const { return names_; }
    int sheetCount() const { return int(names_.size()); }

    struct Cell {
        QString value; // the stored text, or the number as written
        bool isText = false;
        QString format; // "" for the general format
    };
    // Sheet from 1, row and column from 1; an empty cell when not written.
    Cell cell(int sheet, int row, int column) const;
    bool has(int sheet, int row, int column) const;
    // Rows that hold at least one cell.
    std::vector<int> rows(int sheet) const;
    // Top-left anchor cells (row, column from 1) of the sheet's pictures.
    std::vector<std::pair<int, int>> pictureAnchors(int sheet) const;
    // One XML part of the file as stored ("xl/worksheets/sheet1.xml").
    QByteArray part(const QString& name) const;

private:
    QString path_;
    bool ok_ = false;
    QStringList names_;
    std::vector<QMap<std::pair<int, int>, Cell>> cells_;
    std::vector<std::vector<std::pair<int, int>>> pictures_;
};

} // namespace platform::test
