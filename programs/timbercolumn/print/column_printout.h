#pragma once

#include "programs/timbercolumn/model/model.h"

#include "families/column/print/column_printout_base.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

namespace timbercolumn {

// What one job prints, as "OK" takes it from the dialog.
struct ColumnPrintOptions {
    bool WithSystemPicture = true;
    bool WithCharacteristicReactions = false;
    std::int16_t WithDesignReactions = 0;
    std::int16_t WithRemarks = 0;
};

// The print state every section continues from: the printer, the column,
// the options and where the next block goes.
class ColumnPrintout : public columns::ColumnPrintoutBase<Model, ColumnPrintOptions> {
public:
    ColumnPrintout(platform::PagedCanvas& printer, const Model& model, const common::SuiteSettings& settings,
                   QImage logo = {});

    double& CurrentLineY = DiagramTopY;
    std::int16_t& SectionCounter = PrintBlockCount;

    // The names of the column's and the sill's timber (a user material's
    // own name for "anderes Material").
    QString materialName, sillMaterialName;
    // A view of the column (1 y, 2 z) drawn off-screen; the main window
    // shows the view drawn last afterwards.
    std::function<QImage(int view)> drawView;
    // The bullet of the design parameters and the sill sketches (y, z).
    QImage bullet;
    std::array<QImage, 2> sillSketches;

    void Projektdaten() override;
    // Section start: a new page at or past the threshold, the frame on a
    // fresh page; CurrentLineY = PagePosition (30 on a fresh page); Arial 10,
    // black, pen 1, bold and underlined as asked.
    void sectionStart(double threshold, bool bold = false, bool underline = false);

protected:
    common::PageFrameStyle frameStyle() const override;
};

// The page frame of the job: "Postura - DIN 1052 (2004)" and "Seite n" at
// x 175; the page counter file is never touched.
common::PageFrameStyle columnJobFrameStyle(const common::SuiteSettings& s);

// The sections, in the order of the job.
void PrintColumnInput(ColumnPrintout& p);
void PrintNodeLoads(ColumnPrintout& p);
void PrintBarLoads(ColumnPrintout& p);
void PrintCharacteristicReactions(ColumnPrintout& p);
void PrintDesignReactions(ColumnPrintout& p);
void PrintDesign(ColumnPrintout& p);
void PrintRemarks(ColumnPrintout& p);

// The blocks of the design section, each with its own page-break test.
void PrintSectionAndMaterial(ColumnPrintout& p);
void PrintDesignParameters(ColumnPrintout& p);
void PrintDesignChecks(ColumnPrintout& p);
void PrintBucklingChecks(ColumnPrintout& p);
void PrintFireDesign(ColumnPrintout& p);
void PrintSillPressure(ColumnPrintout& p);
void PrintDeformations(ColumnPrintout& p);

// The whole job from page 1 to the end of the document. False when it was
// stopped or failed; the document is killed then.
bool RunColumnPrintout(ColumnPrintout& p);

// The bullet, a small filled square on white.
QImage parameterBullet();
// The sill under the column with its overhangs ü1 and ü2 (1 in y, 2 in z).
QImage sillSketch(int direction);

} // namespace timbercolumn
