#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/design_results.h"
#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

#include "common/core/remarks.h"
#include "common/core/settings_files.h"

#include <QImage>

#include <functional>
#include <stdexcept>

namespace platform {
class PagedCanvas;
}

namespace padfooting {

// Thrown at a page break after "Druck stoppen": the run kills the document.
struct PrintStopped : std::runtime_error {
    PrintStopped() : std::runtime_error("print stopped") {}
};

// The one state of a print run, handed to every section: the options of the
// dialog, what is printed and the running positions on the page.
struct PrintState {
    PrintState(platform::PagedCanvas& c, const Model& model, const AnalysisResults& analysis,
               const DesignResults& design, const CalculationResults& results, const common::SuiteSettings& s,
               const common::PositionRemarks& r, common::SettingsFiles& f)
        : page(c), m(model), a(analysis), d(design), res(results), suite(s), remarks(r), files(f)
    {
    }

    platform::PagedCanvas& page;
    const Model& m;
    const AnalysisResults& a;
    const DesignResults& d;
    const CalculationResults& res;
    const common::SuiteSettings& suite;
    const common::PositionRemarks& remarks;
    common::SettingsFiles& files;
    QImage logo;

    // Options of the dialog at OK.
    bool PrintSystemPicture = true;
    bool PrintCheckGraphic = true;
    int PrintExtraLoadGraphic = 0; // -1 / 0
    bool PrintRemarkTexts = true;
    bool PrintChosenReinforcement = true;
    bool PrintMaxValuesOnly = true;

    // Running positions (mm) and the count of section starts.
    double PageY = 0;
    double BlockY = 0;
    int SectionCounter = 0;

    // Called by every page header: the dialog enables its stop button and
    // drives its bar. The run lets no events through while it prints.
    std::function<void(PrintState&)> onFrame;
    // Set by "Druck stoppen": the next page break ends the run.
    bool StopRequested = false;

    // max-values mode: generated combinations and "nur max. Werte".
    bool maxValuesMode() const { return m.GenerateCombinations && PrintMaxValuesOnly; }
};

// --- page frame and the two page-break rules ---------------------------------------

inline const QString kProgramLine = QStringLiteral("Padora 5.0 - DIN 1045-1 (2011)");

void PrintPageFrame(PrintState& p);
// Footer and page counter; a counter that cannot be written is reported by
// the settings store and gives false. A section's page end goes on after
// it; the run's last page end fails the run.
bool PrintPageFooter(PrintState& p);
// Footer, new page, header, PageY 0.
void breakPage(PrintState& p);
// Before a heading or block: a new page when PageY >= limit; the printer set
// to the block's font at (20, PageY); BlockY := PageY (both 30 on a fresh page).
void blockStart(PrintState& p, double limit, bool bold, bool underline, double size);

// A ruled table: rules at the boundaries, titles (x, text) in the bold head,
// then one row per call of row(). A continuation heading makes the rows
// break at 264 mm; an empty one keeps the table on its page. The head turns
// underline off unless told to keep what the block start set; a page break
// turns it off either way.
class RuledTable {
public:
    struct Cell {
        double x;
        QString text;
        bool bold = false;
    };
    RuledTable(PrintState& p, std::vector<double> rules, const std::vector<Cell>& titles, double top,
               QString continuation = QString(), bool ruleUnderContinuation = false, bool keepUnderline = false);
    // Prints a row; more tells whether further rows follow (for the break).
    void row(const std::vector<Cell>& cells, bool more);
    int rows() const { return rows_; }

private:
    PrintState& p_;
    std::vector<double> rules_;
    QString continuation_;
    bool ruleUnder_;
    double base_ = 0, height_ = 0;
    int k_ = 0, rows_ = 0;
};

// --- sections, in the order of the run ---------------------------------------------

void PrintSystemValues(PrintState& p);
void PrintRemarks(PrintState& p);
void PrintLoads(PrintState& p);
void PrintCombinationsAndStability(PrintState& p);
void PrintCombinationList(PrintState& p);
void PrintGapingJoint(PrintState& p);
void PrintSliding(PrintState& p);
void PrintUpliftAndOverturning(PrintState& p);
void PrintBuoyancy(PrintState& p);
void PrintSoilPressures(PrintState& p);
// Bending design, column connection, uplift bending and punching, or the
// note that no design could be made.
void PrintBendingAndPunching(PrintState& p);
// The shear sections in place of punching: kind 1 the perimeter cuts the
// footing off, 2 it lies outside the footing even at 1,00 x dm.
void PrintShearDesign(PrintState& p, int kind);
// "Köcherbemessung:" with sketches, dimensions, method and results; the
// results of a block footing's socket are PrintBlockSocketResults.
void PrintSocketDesign(PrintState& p);
void PrintBlockSocketResults(PrintState& p);
// The bars chosen for bending, against punching and for the socket.
void PrintReinforcementChoice(PrintState& p);
// The ticked box before each option line.
QImage tickMark();

// The whole run from the first page to the last page end (the document is
// left open for the caller to end). A section that fails is left where it
// failed and the run goes on; PrintStopped passes through.
void PrintCalculation(PrintState& p);

} // namespace padfooting
