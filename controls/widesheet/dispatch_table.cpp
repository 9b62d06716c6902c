#include "controls/widesheet/dispatch_table.h"

#include <cstring>

namespace widesheet {

const char* const TypeLibraryName = "widesheetlib";

const ClassIdentity& WideSheetIdentity()
{
    static const ClassIdentity id{"widesheetlib.WideSheet", "{5B1D2E60-7A3C-4E21-9B8F-2C4D6E8A0B11}",
                                  "{5B1D2E61-7A3C-4E21-9B8F-2C4D6E8A0B11}", "{5B1D2E62-7A3C-4E21-9B8F-2C4D6E8A0B11}"};
    return id;
}

const ClassIdentity& WideSheetButtonIdentity()
{
    static const ClassIdentity id{"widesheetlib.WideSheetButton", "{5B1D2E70-7A3C-4E21-9B8F-2C4D6E8A0B11}",
                                  "{5B1D2E71-7A3C-4E21-9B8F-2C4D6E8A0B11}", "{5B1D2E72-7A3C-4E21-9B8F-2C4D6E8A0B11}"};
    return id;
}

namespace {
using K = MemberKind;
constexpr std::int32_t P = 0x68030000, M = 0x60030000;

const DispatchEntry sheetTable[] = {
    {P + 0x38, "Rows", K::Property}, {P + 0x37, "Cols", K::Property},
    {P + 0x36, "ColHeader", K::Property}, {P + 0x35, "RowHeader", K::Property},
    {P + 0x0a, "FormatString", K::Property}, {M + 0x76, "AutoSetup", K::Method},
    {P + 0x24, "AutoRedraw", K::Property}, {M + 0x39, "Refresh", K::Method},
    {P + 0x28, "Row", K::Property}, {P + 0x27, "Col", K::Property},
    {P + 0x2c, "TopRow", K::Property}, {P + 0x2b, "LeftCol", K::Property},
    {P + 0x22, "row1", K::Property}, {P + 0x21, "Col1", K::Property},
    {P + 0x20, "Row2", K::Property}, {P + 0x1f, "Col2", K::Property},
    {M + 0x59, "BlockSelected", K::Method}, {M + 0x52, "HilightSelection", K::Method},
    {P + 0x17, "AllowSelection", K::Property}, {P + 0x11, "SelectionMode", K::Property},
    {P + 0x26, "text", K::Property}, {P + 0x25, "TextMatrix", K::Property},
    {P + 0x34, "CellBackColor", K::Property}, {P + 0x33, "CellForeColor", K::Property},
    {P + 0x32, "CellFontName", K::Property}, {P + 0x31, "CellFontBold", K::Property},
    {P + 0x30, "CellFontItalic", K::Property}, {P + 0x2f, "CellFontUnderline", K::Property},
    {P + 0x2e, "CellFontStrikeThru", K::Property}, {P + 0x2d, "CellFontSize", K::Property},
    {M + 0x79, "RowEmpty", K::Method}, {M + 0x3a, "Filtern", K::Method},
    {P + 0x1e, "RowHeight", K::Property}, {P + 0x1d, "RowBookmark", K::Property},
    {P + 0x1c, "ColWidth", K::Property}, {M + 0x57, "GetColWidth", K::Method},
    {M + 0x58, "SetColWidth", K::Method}, {P + 0x1b, "ColAlign", K::Property},
    {P + 0x06, "ColAllowEdit", K::Property}, {P + 0x04, "ColMask", K::Property},
    {P + 0x00, "CellPrec", K::Property}, {P + 0x01, "CellminValue", K::Property},
    {P + 0x02, "CellmaxValue", K::Property}, {P + 0x03, "CellValidation", K::Property},
    {M + 0x87, "AddItem", K::Method}, {M + 0x88, "RemoveItem", K::Method},
    {M + 0x89, "Clear", K::Method}, {P + 0x09, "AutoNewRow", K::Property},
    {M + 0x7b, "AddButton", K::Method}, {M + 0x7c, "RemoveButton", K::Method},
    {M + 0x7d, "ColHasButton", K::Method}, {M + 0x7e, "AddLookup", K::Method},
    {M + 0x7f, "RemoveLookupValue", K::Method}, {M + 0x80, "RemoveLookup", K::Method},
    {M + 0x82, "ColHasLookup", K::Method}, {P + 0x08, "UseItemData", K::Property},
    {P + 0x07, "ListBoxRows", K::Property}, {0x40030051, "UserControlListBox", K::Variable},
    {P + 0x2a, "ShowGrid", K::Property}, {P + 0x29, "GridSolid", K::Property},
    {P + 0x23, "GridLineColor", K::Property}, {P + 0x16, "BackColor", K::Property},
    {P + 0x14, "ForeColor", K::Property}, {P + 0x15, "BackColorFixed", K::Property},
    {P + 0x13, "ForeColorFixed", K::Property}, {P + 0x0c, "BackColorBkg", K::Property},
    {P + 0x12, "FixedStyle", K::Property}, {P + 0x1a, "BorderStyle", K::Property},
    {P + 0x0f, "Font", K::Property}, {P + 0x0d, "FontFixed", K::Property},
    {P + 0x0e, "FontEdit", K::Property}, {P + 0x19, "MousePointer", K::Property},
    {P + 0x10, "Enabled", K::Property}, {P + 0x0b, "AllowUserResizing", K::Property},
    {P + 0x05, "SelectText", K::Property}, {P + 0x18, "Recordset", K::Property},
    {-552, "ShowAbout", K::Method},
    {M + 0x3d, "HChange", K::Method}, {M + 0x3e, "VChange", K::Method},
    {M + 0x3f, "DrawRow", K::Method}, {M + 0x40, "DrawCol", K::Method},
    {M + 0x4a, "MouseDown", K::Method}, {M + 0x50, "MouseUp", K::Method},
    {M + 0x51, "MouseMove", K::Method}, {M + 0x56, "KeyDown", K::Method},
    {M + 0x4d, "EditKeyDown", K::Method}, {M + 0x4e, "EditKeyPress", K::Method},
    {M + 0x4f, "DblClick", K::Method},
    {1, "Click", K::Event}, {2, "BtnClick", K::Event}, {3, "DblClick", K::Event},
    {4, "KeyDown", K::Event}, {5, "KeyPress", K::Event}, {6, "KeyUp", K::Event},
    {7, "MouseDown", K::Event}, {8, "MouseMove", K::Event}, {9, "MouseUp", K::Event},
    {10, "Scroll", K::Event}, {11, "BeforeEdit", K::Event}, {12, "AfterEdit", K::Event},
    {13, "BeforeAddRow", K::Event}, {14, "AfterAddRow", K::Event},
    {15, "BeforeDeleteRow", K::Event}, {16, "AfterDeleteRow", K::Event},
};

const DispatchEntry buttonTable[] = {
    {P + 0x0b, "Picture", K::Property}, {P + 0x0a, "DownPicture", K::Property},
    {P + 0x09, "FlatPicture", K::Property}, {P + 0x08, "DisabledPicture", K::Property},
    {P + 0x07, "ButtonGroup", K::Property}, {P + 0x06, "ButtonGroupDefault", K::Property},
    {P + 0x05, "ButtonGroupDefault2", K::Property}, {P + 0x04, "value", K::Property},
    {P + 0x03, "Enabled", K::Property}, {P + 0x02, "Style", K::Property},
    {P + 0x01, "BackStyle", K::Property}, {P + 0x00, "BackColor", K::Property},
    {-552, "ShowAboutBox", K::Method},
    {1, "MouseMove", K::Event}, {2, "Click", K::Event},
};
} // namespace

std::span<const DispatchEntry> WideSheetDispatchTable() { return sheetTable; }
std::span<const DispatchEntry> WideSheetButtonDispatchTable() { return buttonTable; }

const char* memberOf(std::span<const DispatchEntry> table, std::int32_t number, MemberKind kind)
{
    for (const DispatchEntry& e : table) {
        const bool sameKind = e.kind == kind || (kind != MemberKind::Event && e.kind != MemberKind::Event);
        if (e.number == number && sameKind)
            return e.member;
    }
    return nullptr;
}

} // namespace widesheet
