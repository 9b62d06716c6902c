#pragma once

#include "programs/timbercolumn/model/model.h"

#include "common/ui/result_view_window.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace platform {
class RichTextBox;
}

namespace timbercolumn {

// The project data the report opens with.
struct ReportProject {
    QString name, position, positionText, date;
    QString sillMaterialName; // the sill's timber as the sill check names it
    QString userMaterialName; // the chosen user material, for "anderes Material"
    // The overhang pictures of the sill section: 0 in y, 1 in z.
    std::function<QImage(int)> sillPicture;
};

// The whole report into the box, caret at its start afterwards.
void BuildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project);

// The load tables and the two support-reaction tables, appended at the
// caret.
void WriteNodeLoadTable(platform::RichTextBox& box, const Model& m);
void WriteBarLoadTable(platform::RichTextBox& box, const Model& m);
void WriteSupportReactionTable(platform::RichTextBox& box, const Model& m);
void WriteCombinationReactionTable(platform::RichTextBox& box, const Model& m);

// The buckling and stress section, appended at the caret.
void BuildResultViewBuckling(platform::RichTextBox& box, const Model& m);

// The fire design and the sill pressure sections, appended at the caret.
void WriteFireDesignSection(platform::RichTextBox& box, const Model& m);
void WriteSillPressureSection(platform::RichTextBox& box, const Model& m, const QString& sillMaterialName,
                              const std::function<QImage(int)>& sillPicture = {});

// The views "Systembild einfügen" pastes, in order (1 y, 2 z), and the view
// the main window shows afterwards.
struct PastedViews {
    QList<int> views;
    int left = 1;
};
PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly);

// "  Ergebnis - Einsicht" of the column.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // drawView gives the picture of one view and leaves it on the main
    // window's screen.
    Form23(const Model& m, ReportProject project, std::function<QImage(int view)> drawView);

    // Pastes the views of the restraint at the caret.
    void Command1_Click() override;
    // Empties the text, then closes.
    void ComEnde_Click() override;

private:
    const Model& m_;
    std::function<QImage(int)> drawView_;
};

} // namespace timbercolumn
