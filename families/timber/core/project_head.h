#pragma once

// The records both timber programs' project files begin their project part
// with: the project record, three preliminary remark lines, the position
// text, the remark line count and that many remark lines.

#include "common/core/array.h"
#include "common/core/settings_files.h"
#include "common/core/text_records.h"

#include <QString>

#include <cstdint>

namespace timber {

// Reads them into p and the remark lines. The remark table holds the lines
// read, or maxRemarkLines empty ones when the count is below 1 (such a count
// is kept as read). The count may reach countLimit (maxRemarkLines when left
// out).
void readProjectHead(common::TextRecords& rec, common::ProjectData& p, common::Array<QString, 1>& preliminaryLines,
                     std::int16_t& remarkLineCount, common::Array<QString, 1>& remarkLines, int maxRemarkLines,
                     int countLimit = -1);

} // namespace timber
