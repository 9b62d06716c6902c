#pragma once

#include "common/ui/guarded.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class CheckBox;
class PrintSetup;
class ProgressBar;
class ValueBox2;
} // namespace platform

namespace common {

struct SuiteSettings;

// What a printout needs of the main window: its system picture drawn
// off-screen, and the window's drawing redrawn after it.
struct PrintPictureHooks {
    std::function<QImage()> drawSystem;
    std::function<void()> systemPrinted;
};

// The frame every program's print dialog shares: the page numbers ("Seitenzahl
// drucken", start page, where used suffix and index), the progress bar, the
// buttons "Druck stoppen", "Abbruch" and "OK", and the run of one job (printer
// set-up, then the chosen target or the application's printer, the stop
// button checked between pages). A program's dialog adds its chapters and
// options and prints its pages in Command1_Click. Layouts differ from program
// to program, so each building step takes its place in twips.
class PrintDialogFrame : public platform::Form {
public:
    platform::CheckBox* Check12 = nullptr;     // "Seitenzahl drucken"
    platform::ValueBox2* Textbox1 = nullptr;   // "Startseite :"
    platform::ValueBox2* Textbox100 = nullptr; // "Suffix :", where pages have sub-numbers
    QLineEdit* Text200 = nullptr;              // the index letter beside the suffix
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen

    // Where the job prints; none: the application's printer.
    platform::PagedCanvas* target = nullptr;

    virtual void Command1_Click() = 0;
    // Closes the dialog unless a job runs.
    void Command2_Click();
    // Asks the running job to stop after its current page (or runs the
    // stop the job was begun with).
    void Command3_Click();
    // The page boxes follow "Seitenzahl drucken".
    virtual void Check12_Click();

    // True while a job prints.
    bool printing() const { return bool(stop_); }

protected:
    // Without control box, with a fixed border, not movable.
    explicit PrintDialogFrame(const QString& name = QStringLiteral("Form6"),
                              const QString& caption = QStringLiteral("   Drucken "));

    // One chapter of the printout to tick: index tells the program's box.
    struct ChapterBox {
        int index;
        const char* caption;
    };
    struct ChapterListStyle {
        double boxWidth;
        double step;      // from one box to the next
        double lineWidth; // of the line between two groups
        bool sunkenLines = false;
        const QFont* font = nullptr;
    };
    // The chapters in groups from the top (y 120) down, a line between two
    // groups; each box goes to place(index, box). Returns the y below them.
    double addChapterList(const std::vector<std::vector<ChapterBox>>& groups, const ChapterListStyle& style,
                          const std::function<void(int, platform::CheckBox*)>& place);

    // --- building, in the order the program's dialog places its controls ---
    platform::CheckBox* addPageNumberCheck(QWidget* parent, double left, double top, double width, double height = 270);
    // A page box: whole numbers from low (kPageSubNumberBox.min: none) up to
    // 32767, five digits.
    platform::ValueBox2* addPageBox(QWidget* parent, const QString& name, const QString& label, double low, double left,
                                    double top, double width, double height);
    // The index letter Text200 with its label "Index :", which it returns.
    QLabel* addIndexBox(QWidget* parent, double labelLeft, double labelWidth, double labelHeight, double left,
                        double top, double width, double height, double labelTop = -1);
    // Where addChapterList puts its boxes: index -1 into check2, -2 into
    // check7, the others into check1.
    template <std::size_t N>
    static std::function<void(int, platform::CheckBox*)>
    intoBoxes(std::array<platform::CheckBox*, N>& check1, platform::CheckBox*& check2, platform::CheckBox*& check7)
    {
        return [&check1, &check2, &check7](int index, platform::CheckBox* box) {
            if (index == -1)
                check2 = box;
            else if (index == -2)
                check7 = box;
            else
                check1[std::size_t(index)] = box;
        };
    }
    // Boxes one below the other, 270 high, step apart; ticked as given.
    std::vector<platform::CheckBox*> addCheckColumn(QWidget* parent, const QStringList& captions, double left,
                                                    double top, double step, double width,
                                                    const std::vector<bool>& ticked = {});
    // The group 4200 wide at top with "Seitenzahl drucken", start page,
    // suffix and index, in bold Arial and MS Sans Serif, and below it the bar
    // and the buttons.
    QGroupBox* addPageNumberGroup(double top);
    // A group box at the given place (in font where given) holding such a
    // column of boxes.
    std::vector<platform::CheckBox*> addOptionGroup(const QRectF& place, const QStringList& captions, double left,
                                                    double top, double step, double width,
                                                    const std::vector<bool>& ticked = {}, const QFont* font = nullptr);
    // The group 5430 wide at top with "Seitenzahl drucken" and the start
    // page, and below it the bar and the buttons.
    QGroupBox* addStartPageGroup(double top);
    // The foot of a dialog 3720 wide and at least height high: "Seitenzahl
    // drucken" and the start page from y on, the bar and the buttons at the
    // foot; the dialog's size.
    void addNarrowFoot(double y, double checkOffset, double boxOffset, double advance, double height);
    // The panel 5880 wide at top that holds "Seitenzahl drucken", start
    // page, suffix and index.
    QFrame* addPageNumberPanel(double top);
    // The bar and the buttons sit on the dialog unless a parent is given.
    void addProgressBar(double left, double top, double width, double height, QWidget* parent = nullptr);
    // "Druck stoppen", "Abbruch", "OK" in one row, with their tool tips.
    void addButtons(double top, double height, double stopLeft, double stopWidth, double cancelLeft, double cancelWidth,
                    double okLeft, double okWidth, QWidget* parent = nullptr);
    // Wires Check12 and the three buttons; guarded handlers show what escapes
    // them titled " Fehler" ("Druck stoppen" never throws).
    void connectFrame(bool guardedHandlers);

    // A handler of the dialog: what escapes it is shown titled " Fehler".
    template <class F>
    static void guard(F&& handler)
    {
        guarded(std::forward<F>(handler), QStringLiteral(" Fehler"));
    }

    // --- Form_Load ---
    // How many of the lines 1 to last hold text.
    template <class Lines>
    static int filledLines(const Lines& lines, int last)
    {
        int n = 0;
        for (int i = 1; i <= last; ++i)
            if (lines.inRange(i) && !lines(i).isEmpty())
                ++n;
        return n;
    }
    // The remarks to print: the filled preliminary remark lines 1 to 3 and
    // one more for the remarks text.
    template <class Lines>
    static int remarkBlocks(const Lines& preliminary, int remarkLineCount)
    {
        return filledLines(preliminary, 3) + (remarkLineCount != 0 ? 1 : 0);
    }
    // A chapter that can print is offered ticked; one that cannot is off.
    static void offerChapter(platform::CheckBox* box, bool printable);
    // The page numbers as the settings had them last: on or off with the
    // start page 1, then off where page numbers by default are False.
    void loadPageNumbersFromOne(const SuiteSettings& s);
    // Reads the page counter "DSeite.dat" into the settings and returns the
    // page after it.
    static double pageAfterLastPrinted(SuiteSettings& s);
    // With numbers on: suffix 0 and no index.
    void clearSuffix();
    // The start page after the page counter (32768 after a counter of 32767,
    // for the range check at OK to refuse), numbering on or off, with its
    // suffix cleared when on.
    void loadPageNumbersAfterLast(SuiteSettings& s, bool numbered);
    // Numbering off where the settings hold False for page numbers by default.
    void pageNumbersOffUnlessDefault(const SuiteSettings& s);

    // --- Command1_Click ---
    // The start of OK: nothing while a job runs, the start page checked where
    // checkRange, the caption "    Ausdruck erfolgt....", the page numbers
    // stored. False when OK goes no further.
    bool startCommand(SuiteSettings& s, bool checkRange, bool halfEven = false);
    // The start page must lie in 1 to 32767 (at most 32767 where
    // lowStartPages) and the suffix, where there is one, must not exceed
    // 32767; otherwise the message and false.
    bool startPageAccepted();
    // A start page below 1, which only a page counter file can propose, is
    // taken and printed as it stands.
    bool lowStartPages = false;
    // Stores the page-number choice in the settings; the suffix and index too
    // where the dialog has them. halfEven rounds halves to the even page.
    void storePageNumbers(SuiteSettings& s, bool halfEven = false);
    // Shows the printer set-up and returns the canvas to print on, or null
    // when the set-up was cancelled or no printer is there (with its message);
    // then the caption is " Drucken" again (after no printer only unless
    // keepRunCaption).
    platform::PagedCanvas* chooseOutput(platform::PrintSetup& setup);
    // A job that finds no printer, or could not end its document, leaves the
    // caption of the run ("    Ausdruck erfolgt....") where this is set; a
    // cancelled set-up still gives " Drucken".
    bool keepRunCaption = false;
    // The run's caption is set before the page values are checked, so that a
    // refused start page leaves it, as any other failing statement does.
    bool runCaptionBeforeRangeCheck = false;
    // The job's first page fills the bar once; "Druck stoppen" works from now.
    void showJobStarted(int stepCount, bool setMinimum = true);
    // The job's frame hook: showJobStarted with the job's step counter. The
    // run lets no events through: the dialog reacts to input again once OK
    // has returned.
    template <class Counter>
    std::function<void()> frameShown(const Counter& stepCount)
    {
        return [this, &stepCount] { showJobStarted(int(stepCount)); };
    }
    // The same, then the events through, so that "Druck stoppen" can be
    // clicked while pages print.
    template <class Counter>
    std::function<void()> frameShownLettingEventsThrough(const Counter& stepCount)
    {
        return [this, &stepCount] {
            showJobStarted(int(stepCount));
            platform::doEvents();
        };
    }
    // Runs a job that tells whether it ended its document, between beginJob
    // and endJob.
    template <class Run>
    bool runJob(bool& stop, Run&& run)
    {
        beginJob(stop);
        const bool done = std::forward<Run>(run)();
        endJob();
        return done;
    }
    // The job runs: OK and Abbruch wait; "Druck stoppen" sets stop, which the
    // job reads between its pages.
    void beginJob(bool& stop, bool lockButtons = true);
    // The same for a job that "Druck stoppen" ends at once with onStop.
    void beginJob(std::function<void()> onStop, bool lockButtons);
    void endJob() { stop_ = nullptr; }
    // Runs a job that throws Stopped when "Druck stoppen" ends it: then its
    // document is discarded and the dialog closes, as after a whole job.
    // Any other failure leaves what was printed open for "Druck stoppen",
    // gives OK and Abbruch back and goes on to the handler's guard. A job
    // that returns false (JobEnd::Unended) could not end its document: it
    // stays open for "Druck stoppen", OK and Abbruch work again and the
    // message says so. JobEnd::StoppedAtStep does the same without the
    // message: the run itself chose to end at a step it could not take.
    // A document a failed job left open is discarded before the next job
    // starts, which would otherwise draw its first page over the last page
    // left.
    enum class JobEnd { Ended, Unended, StoppedAtStep };
    template <class Stopped, class Run>
    void runStoppableJob(platform::PagedCanvas& out, bool& stop, Run&& run)
    {
        discardUnended();
        beginJob(stop);
        JobEnd end = JobEnd::Ended;
        try {
            using Result = std::invoke_result_t<Run>;
            if constexpr (std::is_same_v<Result, JobEnd>)
                end = std::forward<Run>(run)();
            else if constexpr (std::is_same_v<Result, bool>)
                end = std::forward<Run>(run)() ? JobEnd::Ended : JobEnd::Unended;
            else
                std::forward<Run>(run)();
        } catch (const Stopped&) {
            out.KillDoc();
            out.EndDoc();
        } catch (...) {
            endJob();
            unended_ = &out;
            offerAgainAfterFailure();
            throw;
        }
        endJob();
        if (end != JobEnd::Ended) {
            leaveUnended(out, end == JobEnd::Unended);
            return;
        }
        unload();
    }
    // The document of a job that could not end stays for "Druck stoppen";
    // OK and Abbruch work again, with the message unless !withMessage. The
    // caption is " Drucken" again unless keepRunCaption.
    void leaveUnended(platform::PagedCanvas& out, bool withMessage = true);
    // Discards the document a failed job left open, if any.
    void discardUnended();
    // After a job that could not end: the dialog stays for another try.
    void offerAnotherTry();
    // OK and Abbruch work again.
    void offerAgainAfterFailure();
    // offerAnotherTry, then the message (titled "Drucken") why.
    void reportUnfinished(const QString& message);
    // Closing while a job prints: refused, or allowed and the job forgotten
    // (then "Druck stoppen" stops nothing); otherwise simply allowed.
    bool refuseCloseWhilePrinting = false;
    bool forgetJobOnClose = false;
    void Form_Unload(bool& cancel) override;

    // For Form_KeyPress: Enter in a text or page box moves to the next field.
    void nextFieldOnEnter(int& keyAscii);

private:
    std::function<void()> stop_;
    // The open document of a job that failed or could not end; "Druck
    // stoppen" or the next job discards it.
    platform::PagedCanvas* unended_ = nullptr;
};

} // namespace common
