#pragma once

// The table control of the library sheetbox4 (with eleven columns and a text cell kind).
#pragma push_macro("SHEETBOX_GENERATION")
#undef SHEETBOX_GENERATION
#define SHEETBOX_GENERATION 4
#include "controls/sheetbox/sheet_box_decl.h"
#undef SHEETBOX_GENERATION
#pragma pop_macro("SHEETBOX_GENERATION")

namespace sheetbox {
using SheetBox4 = v4::SheetBox;
}
