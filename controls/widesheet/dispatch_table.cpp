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
    {P + 0x38, "Rows", K::Property, "Number of data rows"},
    {P + 0x37, "Cols", K::Property, "Number of data columns"},
    {P + 0x36, "ColHeader", K::Property, "Show the header row"},
    {P + 0x35, "RowHeader", K::Property, "Show the header column"},
    {P + 0x0a, "FormatString", K::Property, "Column layout: captions, alignment and widths"},
    {M + 0x76, "AutoSetup", K::Method, "Set up rows, columns, headers and format in one call"},
    {P + 0x24, "AutoRedraw", K::Property, "Redraw the grid after row and column changes"},
    {M + 0x39, "Refresh", K::Method, "Refresh the grid after changes"},
    {P + 0x28, "Row", K::Property, "Current row"},
    {P + 0x27, "Col", K::Property, "Current column"},
    {P + 0x2c, "TopRow", K::Property, "First data row on screen"},
    {P + 0x2b, "LeftCol", K::Property, "First data column on screen"},
    {P + 0x22, "row1", K::Property, "Row of the selection anchor"},
    {P + 0x21, "Col1", K::Property, "Column of the selection anchor"},
    {P + 0x20, "Row2", K::Property, "Row of the selection extent"},
    {P + 0x1f, "Col2", K::Property, "Column of the selection extent"},
    {M + 0x59, "BlockSelected", K::Method, "True when more than one cell is selected"},
    {M + 0x52, "HilightSelection", K::Method, "Mark a block of cells on screen"},
    {P + 0x17, "AllowSelection", K::Property, "Determines if user can select blocks of cells"},
    {P + 0x11, "SelectionMode", K::Property, "Free, by row or by column selection"},
    {P + 0x26, "text", K::Property, "Text of the current cell"},
    {P + 0x25, "TextMatrix", K::Property, "Text of any cell, by row and column"},
    {P + 0x34, "CellBackColor", K::Property, "Back colour of one cell"},
    {P + 0x33, "CellForeColor", K::Property, "Text colour of one cell"},
    {P + 0x32, "CellFontName", K::Property, "Font name of one cell"},
    {P + 0x31, "CellFontBold", K::Property, "Bold font of one cell"},
    {P + 0x30, "CellFontItalic", K::Property, "Italic font of one cell"},
    {P + 0x2f, "CellFontUnderline", K::Property, "Underlined font of one cell"},
    {P + 0x2e, "CellFontStrikeThru", K::Property, "Struck-through font of one cell"},
    {P + 0x2d, "CellFontSize", K::Property, "Font size of one cell"},
    {M + 0x79, "RowEmpty", K::Method, "True when every cell of the row is blank"},
    {M + 0x3a, "Filtern", K::Method, "Check and normalise a numeric cell"},
    {P + 0x1e, "RowHeight", K::Property, "Height of a row in pixels"},
    {P + 0x1d, "RowBookmark", K::Property, "A value kept with a row"},
    {P + 0x1c, "ColWidth", K::Property, "Width of a column in pixels"},
    {M + 0x57, "GetColWidth", K::Method, "Width of a column in pixels"},
    {M + 0x58, "SetColWidth", K::Method, "Set the width of a column"},
    {P + 0x1b, "ColAlign", K::Property, "Alignment of a column"},
    {P + 0x06, "ColAllowEdit", K::Property, "Determines if the cells of a column can be edited"},
    {P + 0x04, "ColMask", K::Property, "Input filter of a column"},
    {P + 0x00, "CellPrec", K::Property, "Number format of a column"},
    {P + 0x01, "CellminValue", K::Property, "Lower limit of a column"},
    {P + 0x02, "CellmaxValue", K::Property, "Upper limit of a column"},
    {P + 0x03, "CellValidation", K::Property, "Normalise the numbers of a column"},
    {M + 0x87, "AddItem", K::Method, "Append a row from tab-separated text"},
    {M + 0x88, "RemoveItem", K::Method, "Remove a row"},
    {M + 0x89, "Clear", K::Method, "Remove all rows"},
    {P + 0x09, "AutoNewRow", K::Property, "Editing the last row appends a new row"},
    {M + 0x7b, "AddButton", K::Method, "Show the cell button in a column"},
    {M + 0x7c, "RemoveButton", K::Method, "Hide the cell button of a column"},
    {M + 0x7d, "ColHasButton", K::Method, "True when a column shows the cell button"},
    {M + 0x7e, "AddLookup", K::Method, "Add an entry to the lookup list of a column"},
    {M + 0x7f, "RemoveLookupValue", K::Method, "Remove one entry of a lookup list"},
    {M + 0x80, "RemoveLookup", K::Method, "Remove the lookup list of a column"},
    {M + 0x82, "ColHasLookup", K::Method, "True when a column has a lookup list"},
    {P + 0x08, "UseItemData", K::Property, "A list choice stores the entry's number"},
    {P + 0x07, "ListBoxRows", K::Property, "Number of entries the lookup list shows"},
    {0x40030051, "UserControlListBox", K::Variable, "The grid's lookup list relay"},
    {P + 0x2a, "ShowGrid", K::Property, "Draw grid lines"},
    {P + 0x29, "GridSolid", K::Property, "Solid or dotted grid lines"},
    {P + 0x23, "GridLineColor", K::Property, "Colour of the grid lines"},
    {P + 0x16, "BackColor", K::Property, "Back colour of the data cells"},
    {P + 0x14, "ForeColor", K::Property, "Text colour of the data cells"},
    {P + 0x15, "BackColorFixed", K::Property, "Back colour of the header cells"},
    {P + 0x13, "ForeColorFixed", K::Property, "Text colour of the header cells"},
    {P + 0x0c, "BackColorBkg", K::Property, "Colour of the area no cell covers"},
    {P + 0x12, "FixedStyle", K::Property, "Flat or 3D header cells"},
    {P + 0x1a, "BorderStyle", K::Property, "Border of the control"},
    {P + 0x0f, "Font", K::Property, "Font of the data cells"},
    {P + 0x0d, "FontFixed", K::Property, "Font of the header cells"},
    {P + 0x0e, "FontEdit", K::Property, "Font of the cell editor"},
    {P + 0x19, "MousePointer", K::Property, "Pointer shape over the control"},
    {P + 0x10, "Enabled", K::Property, "Determines if the control responds to the user"},
    {P + 0x0b, "AllowUserResizing", K::Property, "Determines if user can resize columns"},
    {P + 0x05, "SelectText", K::Property, "Select the text when editing starts"},
    {P + 0x18, "Recordset", K::Property, "Bind the grid to a recordset"},
    {-552, "ShowAbout", K::Method, "Show the about box"},
    {M + 0x3d, "HChange", K::Method, "Take over a new horizontal scroll position"},
    {M + 0x3e, "VChange", K::Method, "Take over a new vertical scroll position"},
    {M + 0x3f, "DrawRow", K::Method, "Draw one row"},
    {M + 0x40, "DrawCol", K::Method, "Draw one column"},
    {M + 0x4a, "MouseDown", K::Method, "Mouse button pressed"},
    {M + 0x50, "MouseUp", K::Method, "Mouse button released"},
    {M + 0x51, "MouseMove", K::Method, "Mouse moved"},
    {M + 0x56, "KeyDown", K::Method, "Key pressed"},
    {M + 0x4d, "EditKeyDown", K::Method, "Key pressed in the cell editor"},
    {M + 0x4e, "EditKeyPress", K::Method, "Character typed in the cell editor"},
    {M + 0x4f, "DblClick", K::Method, "Start editing the current cell"},
    {1, "Click", K::Event, "Clicked"},
    {2, "BtnClick", K::Event, "The cell button was clicked"},
    {3, "DblClick", K::Event, "Start editing the current cell"},
    {4, "KeyDown", K::Event, "Key pressed"},
    {5, "KeyPress", K::Event, "Character typed"},
    {6, "KeyUp", K::Event, "Key released"},
    {7, "MouseDown", K::Event, "Mouse button pressed"},
    {8, "MouseMove", K::Event, "Mouse moved"},
    {9, "MouseUp", K::Event, "Mouse button released"},
    {10, "Scroll", K::Event, "The grid was scrolled"},
    {11, "BeforeEdit", K::Event, "A cell editor is about to open"},
    {12, "AfterEdit", K::Event, "A cell edit was committed"},
    {13, "BeforeAddRow", K::Event, "A row is about to be appended"},
    {14, "AfterAddRow", K::Event, "A row was appended"},
    {15, "BeforeDeleteRow", K::Event, "A row is about to be removed"},
    {16, "AfterDeleteRow", K::Event, "A row was removed"},
};

const DispatchEntry buttonTable[] = {
    {P + 0x0b, "Picture", K::Property, "Picture of the button"},
    {P + 0x0a, "DownPicture", K::Property, "Picture while pressed or down"},
    {P + 0x09, "FlatPicture", K::Property, "Picture while the pointer is outside"},
    {P + 0x08, "DisabledPicture", K::Property, "Picture while disabled"},
    {P + 0x07, "ButtonGroup", K::Property, "Name of the button's exclusive group"},
    {P + 0x06, "ButtonGroupDefault", K::Property, "Default button of the group"},
    {P + 0x05, "ButtonGroupDefault2", K::Property, "Second default button of the group"},
    {P + 0x04, "value", K::Property, "Down state of an up-down button"},
    {P + 0x03, "Enabled", K::Property, "Determines if the control responds to the user"},
    {P + 0x02, "Style", K::Property, "Look of the button"},
    {P + 0x01, "BackStyle", K::Property, "Transparent or opaque background"},
    {P + 0x00, "BackColor", K::Property, "Back colour of the data cells"},
    {-552, "ShowAboutBox", K::Method, "Show the about box"},
    {1, "MouseMove", K::Event, "Mouse moved"},
    {2, "Click", K::Event, "Clicked"},
};

const DispatchEntry clsButtonTable[] = {
    {P + 0x00, "Column", K::Property, "Column that shows the cell button"},
};

const DispatchEntry clsLookupTable[] = {
    {P + 0x00, "Column", K::Property, "Column the entry belongs to"},
    {P + 0x01, "value", K::Property, "Text shown in the list and written into the cell"},
    {P + 0x02, "ItemData", K::Property, "Number written into the cell instead of the text"},
};

const DispatchEntry listRelayTable[] = {
    {P + 0x00, "hwnd", K::Property, "Window that was active when the list was opened"},
    {M + 0x01, "DoLostFocus", K::Method, "Raise LostFocus"},
    {M + 0x02, "DoMouseUp", K::Method, "Raise MouseUp"},
    {M + 0x03, "DoKeyDown", K::Method, "Raise KeyDown"},
    {1, "LostFocus", K::Event, "The list lost the focus"},
    {2, "MouseUp", K::Event, "A mouse button was released over the list"},
    {3, "KeyDown", K::Event, "A key was pressed in the list"},
};
} // namespace

std::span<const DispatchEntry> WideSheetDispatchTable() { return sheetTable; }
std::span<const DispatchEntry> WideSheetButtonDispatchTable() { return buttonTable; }
std::span<const DispatchEntry> ClsButtonDispatchTable() { return clsButtonTable; }
std::span<const DispatchEntry> ClsLookupDispatchTable() { return clsLookupTable; }
std::span<const DispatchEntry> ListRelayDispatchTable() { return listRelayTable; }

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
