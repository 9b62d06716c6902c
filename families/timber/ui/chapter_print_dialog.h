#pragma once

#include "common/core/settings_files.h"
#include "common/ui/print_dialog_frame.h"
#include "platform/ui/controls.h"

#include <QFont>
#include <QString>

namespace timber {

// The print dialog of a timber program: four chapter boxes ("Bemerkungen",
// "Systemgrafik drucken", the program's own third, "Randbedingungen
// drucken") above the page numbers.
class ChapterPrintDialog : public common::PrintDialogFrame {
public:
    platform::CheckBox* Check1_8 = nullptr; // "Bemerkungen"
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    int PreliminaryRemarkCount = 0;

protected:
    // The boxes in a group at 120, 60, 4200 wide and height high (twips),
    // in bold Arial 8,25.
    void addChapterChecks(double height, const QString& thirdCaption)
    {
        setKeyPreview(true);
        QFont bold(QStringLiteral("Arial"));
        bold.setPointSizeF(8.25);
        bold.setBold(true);
        const auto boxes = addOptionGroup({120, 60, 4200, height},
                                          {QStringLiteral("Bemerkungen"), QStringLiteral("Systemgrafik drucken"),
                                           thirdCaption, QStringLiteral("Randbedingungen drucken")},
                                          180, 180, 300, 3900, {true, true, true, false}, &bold);
        Check1_8 = boxes[0];
        Check2 = boxes[1];
        Check3 = boxes[2];
        Check4 = boxes[3];
    }

    // Form_Load: "Bemerkungen" offered where the position has remarks, the
    // system graphic and the page numbers after the last printout unless the
    // settings switch them off; the dialog in the screen's centre.
    template <class Model>
    void loadChapterChecks(const Model& m, common::SuiteSettings& s, bool numbered)
    {
        PreliminaryRemarkCount = remarkBlocks(m.PreliminaryRemarkLines, m.RemarkLineCount);
        offerChapter(Check1_8, PreliminaryRemarkCount != 0);
        Check2->setChecked(true);

        loadPageNumbersAfterLast(s, numbered);
        // A default switches its box off only at False or when not set: -1
        // or 1, as "Bset.dat" may hold it, leaves the box as it is.
        pageNumbersOffUnlessDefault(s);
        if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
            Check2->setChecked(false);
        centerOnScreen();
    }

    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }
};

} // namespace timber
