#pragma once

#include "programs/planeframe/print/printout_job.h"

#include "platform/ui/form.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PagedCanvas;
class ProgressBar;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form1;

// Print and export "  Druck / Export": the choice of the printed sections,
// the diagram options and the page numbering; "Drucken" prints them on one
// document.
class Form6 : public platform::Form {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    QCheckBox* Check1;  // system input
    QCheckBox* Check4;  // loads
    QCheckBox* Check5;  // support reactions
    QCheckBox* Check9;  // bar end forces
    QCheckBox* Check7;  // extreme internal forces
    QCheckBox* Check2;  // soil pressures
    QCheckBox* Check11; // calculation notes
    QCheckBox* Check3;  // graphics on/off
    std::array<QCheckBox*, 9> Check6{};
    QLineEdit* Text1;
    std::array<QRadioButton*, 4> Option2{};
    QGroupBox* Frame6;
    QGroupBox* Frame7;
    QCheckBox* Check8;
    QCheckBox* Check12;
    platform::ValueBox2* Textbox1;
    QRadioButton* Option1;
    platform::ProgressBar* ProgressBar1;
    QPushButton* Command3; // Stop
    QPushButton* Command2; // Abbruch
    QPushButton* Command1; // Drucken

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check3_Click();
    void Option1_Click();

    int ExportMode = 0;
    int ExtremeSetCount = 0;
    int AllResultSets = 0;
    int TwoGraphicsPerPage = 0;
    int RemarksToPrint = 0;

    // The sections the boxes choose.
    PrintoutChoices choices() const;
    // The page procedures the job calls; tests put recording ones in.
    PrintoutProcedures procedures;
    // The document the job prints on; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeAnimated();
    // The analysis into a new workbook of the spreadsheet application.
    void exportWorkbook();
    void defaultProcedures();
    QImage systemPicture();
    // The main window's drawing box at the print size, fitted at zoom 1,
    // with what draw puts on it.
    QImage mainPicture(const std::function<void()>& draw);

    Form1& main_;
    Printout* running_ = nullptr; // the job running now
};

// The leading number of a text as the scale field holds it; 0 when none.
double leadingNumber(const QString& text);

} // namespace planeframe
