#pragma once

#include "platform/ui/form.h"

#include <QImage>
#include <QString>

#include <functional>

class QColor;
class QPushButton;

namespace platform {
class RichTextBox;
}

namespace common {

// "  Ergebnis - Einsicht": the whole calculation as one rich-text report,
// with the system picture, save as RTF, copy and "Zurück". The programs give
// the report writer and the picture; the window is the same for all.
class ResultViewWindow : public platform::Form {
    Q_OBJECT
public:
    using ReportWriter = std::function<void(platform::RichTextBox&)>;
    using PictureSource = std::function<QImage()>;

    // Client size in twips; the box fills it above the row of buttons.
    ResultViewWindow(ReportWriter writeReport, PictureSource picture, int widthTwips = 12255,
                     int heightTwips = 6360);

    platform::RichTextBox* Rbox1;
    QPushButton* Command1;
    QPushButton* ComSave;
    QPushButton* Command2;
    QPushButton* ComEnde;

    // Places the box and the four buttons (Command1, ComSave, Command2,
    // ComEnde) where a program's window has them, in twips, in place of the
    // places worked out from the window's size.
    struct ControlPlaces {
        int boxLeft, boxTop, boxWidth, boxHeight;
        int buttonTop;
        int buttonLeft[4];
    };
    void placeControls(const ControlPlaces& places);

    // Writes the report afresh into the emptied box, caret at its start.
    void BuildResultView();
    // The buttons' handlers; a program's view replaces those that work
    // otherwise there (several pictures, a kept lock).
    // Puts the picture at the caret, straight into the report: the user's
    // clipboard is left alone.
    virtual void Command1_Click();
    // Copies the whole report to the clipboard.
    virtual void Command2_Click();
    // Save dialog: the report written under the name as chosen, an existing
    // file replaced only after the dialog's question, a failed write
    // reported. False when nothing was written.
    bool ComSave_Click();
    // The save dialog takes only a file that is already there, refusing any
    // other name; otherwise it takes a new name too.
    void saveOverAnExistingFileOnly() { existingFileOnly_ = true; }
    virtual void ComEnde_Click();

    // Courier New 9.75 pt bold for text without a format of its own: the
    // base font of most reports.
    void useCourierBase();
    // The ordinary arrow over the buttons, for a window whose buttons have
    // no pointer of their own.
    void useArrowOverButtons();
    // The four buttons on a face of their own; otherwise the style's.
    void useButtonFace(const QColor& face);

    // The message of a failed save; empty: the standard text with the path.
    QString SaveFailedMessage;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    ReportWriter writeReport_;
    PictureSource picture_;
    QString lastChosenName_;
    bool existingFileOnly_ = false;
};

} // namespace common
