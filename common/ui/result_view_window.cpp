/*
 * Shows a report in a rich text box, where the user can add a picture, copy everything or save it
 * as RTF. The window knows nothing of the content: the caller supplies one function that writes
 * the report and one that delivers the picture. Loading the form builds the report, and the
 * buttons then work on what the box holds at that moment, so an inserted picture is part of later
 * copies and saves. Building locks the box; inserting or copying unlocks it until the next build.
 */
#include "common/ui/result_view_window.h"

#include "common/ui/tool_pictures.h"

#include "platform/core/message_box.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QPalette>
#include <QPushButton>

namespace common {

ResultViewWindow::ResultViewWindow(ReportWriter writeReport, PictureSource picture, int widthTwips,
                                   int heightTwips)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , writeReport_(std::move(writeReport))
    , picture_(std::move(picture))
{
    setWindowTitle(QStringLiteral("  Ergebnis - Einsicht"));
    setControlBox(false);
    platform::setTwipsSize(this, widthTwips, heightTwips);
    setFixedBorder(true);
    Rbox1 = new platform::RichTextBox(this);
    Rbox1->setToolTip(QStringLiteral("Alle Werte auf einen Blick"));
    const int buttonTop = heightTwips - 480;
    // The box ends above the button row: for a height of 6000 the buttons start at 5520 and the
    // box reaches from 120 to 5415.
    platform::setTwipsGeometry(Rbox1, 120, 120, widthTwips - 240, buttonTop - 225);
    auto button = [this, buttonTop](ToolPicture face, const QString& tip, int left, int width) {
        auto* b = new QPushButton(this);
        b->setIcon(toolPicture(face));
        b->setToolTip(tip);
        // The picture buttons show a pointer of their own over them.
        b->setCursor(Qt::PointingHandCursor);
        platform::setTwipsGeometry(b, left, buttonTop, width, 375);
        return b;
    };
    Command1 = button(ToolPicture::InsertSystemPicture, QStringLiteral("Systembild einfügen"), widthTwips - 2655, 735);
    ComSave = button(ToolPicture::SaveText, QStringLiteral("Speichert den Text als .RTF Datei"),
                     widthTwips - 1695, 375);
    Command2 = button(ToolPicture::CopyText,
                      QStringLiteral("Inhalt des Fensters in die Zwischenablage kopieren"), widthTwips - 1095, 375);
    // The buttons are placed from the right edge: this one ends 120 before it, and gaps of 225
    // separate the four.
    ComEnde = button(ToolPicture::Back, QStringLiteral("Zurück zum Hauptfenster"), widthTwips - 495, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ComSave, &QPushButton::clicked, this, [this] { ComSave_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
}

void ResultViewWindow::placeControls(const ControlPlaces& places)
{
    platform::setTwipsGeometry(Rbox1, places.boxLeft, places.boxTop, places.boxWidth, places.boxHeight);
    // The order of places.buttonLeft. The buttons are only moved and keep the sizes from the
    // constructor.
    QPushButton* buttons[4] = {Command1, ComSave, Command2, ComEnde};
    for (int i = 0; i < 4; ++i)
        platform::setTwipsPosition(buttons[i], places.buttonLeft[i], places.buttonTop);
}

void ResultViewWindow::Form_Load()
{
    centerOnScreen();
    BuildResultView();
}

void ResultViewWindow::Form_Resize()
{
    setTopmost(true);
}

void ResultViewWindow::BuildResultView()
{
    Rbox1->setLocked(true);
    // Building again starts from an empty box, so the report is not appended twice and inserted
    // pictures are dropped.
    Rbox1->clear();
    // Calling an empty std::function would throw; without a writer the box just stays empty.
    if (writeReport_)
        writeReport_(*Rbox1);
    // Puts the caret back at the start after the writer has filled the box.
    Rbox1->setSelStart(0);
}

void ResultViewWindow::Command1_Click()
{
    // The box stays unlocked afterwards, also when there turns out to be no picture.
    Rbox1->setLocked(false);
    // A missing source and a source without a picture both end in a null image, and nothing is
    // inserted.
    const QImage picture = picture_ ? picture_() : QImage();
    if (!picture.isNull())
        Rbox1->insertPicture(picture);
}

void ResultViewWindow::Command2_Click()
{
    platform::doEvents();
    Rbox1->setLocked(false);
    Rbox1->copyAll();
    Rbox1->setSelStart(0);
    // The copy goes through the box, which keeps the focus for typing.
    Rbox1->setFocus();
}

// True only once the file is written; a cancelled dialog and a failed write both give false.
bool ResultViewWindow::ComSave_Click()
{
    // No folder or extension is proposed, and no name at the first save; a
    // later save in the same window proposes the name chosen last. The report
    // is written under the name exactly as chosen; the dialog asks before it
    // replaces a file, whatever else it takes.
    platform::CommonDialog dlg(this);
    dlg.Filter = QStringLiteral("Rich-Text-Format (*.RTF)|*.RTF");
    // With existingFileOnly_ set, the dialog asks for a file that exists; otherwise an existing
    // folder is enough and the name may be new.
    dlg.Flags = platform::cdlOFNOverwritePrompt
        | (existingFileOnly_ ? platform::cdlOFNFileMustExist
                             : platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly);
    dlg.FileName = lastChosenName_;
    if (dlg.ShowSave() == platform::DialogResult::Cancelled)
        return false;
    const QString path = dlg.FileName;
    // Kept before writing, so the next try proposes this name even if the save fails.
    lastChosenName_ = path;
    QString error;
    if (!Rbox1->SaveFile(path, platform::rtfRTF, &error)) {
        // The user must learn why, or the next try fails the same way.
        const QString text = SaveFailedMessage.isEmpty()
            ? QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + path
            : SaveFailedMessage;
        // The reason goes on a line of its own below the message, and is left out when SaveFile
        // gave none. A SaveFailedMessage replaces the standard text together with its path.
        platform::MsgBox(error.isEmpty() ? text : text + QLatin1Char('\n') + error,
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Fehler"));
        return false;
    }
    return true;
}

void ResultViewWindow::useArrowOverButtons()
{
    // Drops the pointing hand set in the constructor; the buttons then show the cursor of the
    // window around them.
    for (QPushButton* b : {Command1, ComSave, Command2, ComEnde})
        b->unsetCursor();
}

void ResultViewWindow::useButtonFace(const QColor& face)
{
    for (QPushButton* b : {Command1, ComSave, Command2, ComEnde}) {
        // Works on a copy of each button's palette, so the other colours stay as they are.
        QPalette p = b->palette();
        p.setColor(QPalette::Button, face);
        b->setPalette(p);
    }
}

void ResultViewWindow::useCourierBase()
{
    platform::FontSpec font;
    font.name = QStringLiteral("Courier New");
    font.size = 9.75;
    font.bold = true;
    Rbox1->setDesignFont(font);
}

void ResultViewWindow::ComEnde_Click()
{
    // This class ties no deletion to unloading, unlike the remarks dialogs, so that is left to the
    // owner.
    unload();
}

} // namespace common
