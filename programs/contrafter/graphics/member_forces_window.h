#pragma once

#include "platform/ui/form.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;

namespace common {
class SuiteHost;
}

namespace platform {
class ListBox;
class ListView;
class PagedCanvas;
class PrintSetup;
} // namespace platform

namespace contrafter {

struct Model;

// The caption of member m for result set r (1..14 a load case, 14 + k
// combination k), as the window and both prints title it.
QString memberForcesTitle(const Model& m, int member, int resultSet);

// The internal forces of one member at every tenth line point for one load
// case or combination, with the prints of one member or of all members.
class MemberForcesWindow : public platform::Form {
public:
    MemberForcesWindow(const Model& m, common::SuiteHost& host);
    ~MemberForcesWindow() override;

    platform::ListView* ListView1 = nullptr;
    platform::ListBox* List1 = nullptr;
    QPushButton* ComBack = nullptr;
    QPushButton* ComVor = nullptr;
    platform::ListBox* LFListe = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Comm2Print = nullptr; // Comm2(0)
    QPushButton* Comm2Back = nullptr;  // Comm2(1)

    int ShownMember = 1;
    int ShownLoadCase = 1;
    // The print the print-settings dialog starts: 10 one member, 11 all.
    int PrintRequest = 0;
    int PrintMemberNumber = 0;
    bool AllMembersPrint = false;
    std::unique_ptr<platform::PrintSetup> prtDlg;
    // The document the prints go to; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

    // Shows the window and hides the results list until it closes.
    void open(QWidget* resultsList);
    void ShowMemberForces(int member);
    // One member on one page; all members three to a page.
    void Druck(int member);
    void Druck2();
    // The print the dialog's "Weiter" asks for (10 or 11).
    void startPrint(int request);

    void List1_Click();
    void ComVor_Click();
    void ComBack_Click();
    void LFListe_Click();
    void Comm2Print_Click();
    void Comm2Back_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    // The page to print on after the printer set-up: the target, else the
    // printer; none when no printer is at hand.
    platform::PagedCanvas* startJob();
    void printFrame(platform::PagedCanvas& page);
    void printFooter(platform::PagedCanvas& page);
    // The block of one member from y top; returns the footnote's y.
    double printMember(platform::PagedCanvas& page, int member, double top, bool single);

    const Model& model_;
    common::SuiteHost& host_;
    QPointer<QWidget> hidden_;
};

} // namespace contrafter
