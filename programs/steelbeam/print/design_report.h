#pragma once

#include "programs/steelbeam/print/steel_printout.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace steelbeam {

// The design half of the report, printed (continuing at PrintY) and in the
// result view (appended at the caret). PrintDesignBasis and ShowDesignBasis
// drive the chapters after them in the same order.

void ShowDesignBasis(platform::RichTextBox& box, const Model& m);

void PrintStressChecks(SteelPrintout& p);
void ShowStressChecks(platform::RichTextBox& box, const Model& m);

void PrintLateralBucklingTable(SteelPrintout& p);
void ShowLateralBucklingTable(platform::RichTextBox& box, const Model& m);

void PrintWidthThicknessCheck(SteelPrintout& p);
void ShowWidthThicknessCheck(platform::RichTextBox& box, const Model& m);
void PrintDeflections(SteelPrintout& p);
void ShowDeflections(platform::RichTextBox& box, const Model& m);
void PrintFireAndCorrosionProtection(SteelPrintout& p);
void ShowFireAndCorrosionProtection(platform::RichTextBox& box, const Model& m);

// A utilisation cell: the value with two decimals (a failing check never
// reads 1,00), bold and marked when above 1.
struct MarkedValue {
    QString text;
    bool bold = false;
};
// mark: appended above 1 ("!!", or " !!" in the buckling table);
// accidental: " a)" behind every value.
MarkedValue markedUtilisation(double eta, const char* mark = "!!", bool accidental = false);

// Which series the b/t chapter is written for.
bool hasWidthThicknessCheck(int series);
// Whether the buckling table stands in the design chapter (else a note).
bool bucklingTableShown(const Model& m);
// The lines that stand in place of the buckling table (none: the table).
QStringList bucklingConclusion(const Model& m);

} // namespace steelbeam
