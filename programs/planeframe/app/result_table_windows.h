#pragma once

#include "programs/planeframe/model/model.h"

#include "common/core/settings_files.h"
#include "platform/ui/form.h"
#include "platform/ui/print_setup.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ListBox;
class ListView;
class PagedCanvas;
} // namespace platform

namespace planeframe {

class Printout;

// What the result table windows reach outside themselves.
struct ResultWindowLinks {
    // The output choice (support reactions, node deformations) or the
    // single-bar window (max/min forces): disabled while the window is open.
    QPointer<QWidget> opener;
    std::function<void()> showThumbnail;
    std::function<void(double node)> markNode;
    std::function<void(double bar)> markBar;
    std::function<void()> closeThumbnail;
    // The print settings, after PendingPrintJob was set.
    std::function<void()> showPrintSettings;
    // Sums of loads and reactions (kind, direction, slot), null when none.
    std::function<const Array<float, 3>*()> sums;
    std::function<QImage()> logo;
};

// The frame the result tables share: no close box, kept on top, "Zurück"
// shrinks the window away, the list rows striped.
class ResultTableWindow : public platform::Form {
public:
    ResultTableWindow(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links);

    platform::ListView* ListView1 = nullptr;
    // The printer set-up of the last printout; released before closing.
    std::optional<platform::PrintSetup> prtDlg;
    // The document the printouts go to; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

    // Stripes on a filled list; none on an empty one.
    static void SetListViewStripes(platform::ListView& list);

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    // Shrinks by the steps, then runs after and unloads; a second press
    // while it shrinks is ignored.
    void closeAnimated(int heightStep, int widthStep, const std::function<void()>& before,
                       const std::function<void()>& after);
    // The printer set-up, then the printout on one document, after Cancel
    // as after OK unless stopOnCancel. False only when it stopped at Cancel;
    // true also when no printer took the document.
    bool printDocument(const std::function<void(Printout&)>& pages, bool stopOnCancel = false);
    QPushButton* backButton(QWidget* parent, const QString& tip);
    void fillList(const std::vector<QStringList>& rows);
    // The question before a bar printout: yes prints all bars (allJob), no
    // the bar shown (oneJob); then the print settings.
    void askBarPrintJob(const QString& question, std::int16_t allJob, std::int16_t oneJob, std::int16_t bar);

    const Model& model_;
    common::SuiteSettings& settings_;
    ResultWindowLinks links_;
    bool closing_ = false;
};

// "  Auflagerreaktionen": the reactions of one result set at the supports,
// their sums, a legend of the positive directions and the result sets.
class Form16 : public ResultTableWindow {
public:
    Form16(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links);

    std::array<QLabel*, 4> Label2{};
    platform::ListBox* LFListe = nullptr;
    QPushButton* ComEnde = nullptr;
    Int16 ShownResultSlot = 1;

    void LFListe_Click();
    void ShowSupportReactions();
    void ListView1_ItemClick(int row);
    void ComEnde_Click();

protected:
    void Form_Load() override;
};

// "  Knotenverformungen": vx, vz and phi of every node for one result set,
// with its printout and export.
class Form20 : public ResultTableWindow {
public:
    Form20(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links);

    platform::ListBox* LFListe = nullptr;
    QPushButton* ComDruck = nullptr;
    QPushButton* ComExport = nullptr;
    QPushButton* ComEnde = nullptr;
    Int16 ShownResultSlot = 1;

    void LFListe_Click();
    void ShowNodeDeformations();
    void ListView1_ItemClick(int row);
    void ComDruck_Click();
    void ComExport_Click();
    void ComEnde_Click();
    // The printout of the set shown.
    void Druck();

protected:
    void Form_Load() override;
};

// The max/min internal forces of one bar from the combinations or the
// extremization, bar by bar, with two printouts and the export.
class Form14 : public ResultTableWindow {
public:
    Form14(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links);

    platform::ListBox* List1 = nullptr;
    QPushButton* ComBack = nullptr;
    QPushButton* ComVor = nullptr;
    std::array<QPushButton*, 2> Comm2{}; // print, "Zurück"
    QPushButton* ComExport = nullptr;
    QLabel* Label2 = nullptr;
    Int16 CurrentBar = 1;

    void ShowBarExtremes(Int16 bar);
    void ComVor_Click();
    void ComBack_Click();
    void showCurrentBar();
    void List1_Click();
    void Comm2_Click(int index);
    void ComExport_Click();
    // The printout of one bar, and of all bars.
    void Druck(Int16& bar);
    void druck2();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

} // namespace planeframe
