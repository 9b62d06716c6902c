#pragma once

#include <QString>

#include <cstdint>

namespace widesheet {

// One cell-button column of a grid.
class clsButton {
public:
    std::int16_t Column() const { return column_; }
    void setColumn(std::int16_t c) { column_ = c; }

private:
    std::int16_t column_ = 0;
};

// One entry of a column's lookup list.
class clsLookup {
public:
    std::int16_t Column() const { return column_; }
    void setColumn(std::int16_t c) { column_ = c; }
    QString value() const { return value_; }
    void setValue(const QString& v) { value_ = v; }
    std::int32_t ItemData() const { return itemData_; }
    void setItemData(std::int32_t d) { itemData_ = d; }

private:
    std::int16_t column_ = 0;
    QString value_;
    std::int32_t itemData_ = 0;
};

} // namespace widesheet
