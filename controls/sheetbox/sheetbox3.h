#pragma once

// The table control of the library sheetbox3 (with automatic new rows).
#pragma push_macro("SHEETBOX_GENERATION")
#undef SHEETBOX_GENERATION
#define SHEETBOX_GENERATION 3
#include "controls/sheetbox/sheet_box_decl.h"
#undef SHEETBOX_GENERATION
#pragma pop_macro("SHEETBOX_GENERATION")

namespace sheetbox {
using SheetBox3 = v3::SheetBox;
}
