// A stand-in for the main window of the beam programs: it hands itself to a
// FormResize object at its design size and opens the remark dialog with F5
// from its beam-wide load fields.
#include "common/ui/form_resize.h"
#include "common/ui/item_remark_dialog.h"

#include "test_host.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using common::Cell;

namespace {

constexpr int kF5 = platform::vbKeyF1 + 4;

// Form used by both tests. Form_Load sets the geometry and hands the form to layout, Form_Resize
// rescales it, and focus followed by F5 leads through eventFilter and Form_KeyDown to the remark
// dialog.
class BeamMainWindow : public platform::Form {
public:
    explicit BeamMainWindow(common::test::TestHost& host)
        : host_(host)
        , remarks_(common::Bounds{1, 3}, common::Bounds{1, 100})
    {
        SSTab1 = new platform::TabPages(this);
        QWidget* page = SSTab1->addPage(QStringLiteral("Lasten"));
        Frame12 = new QGroupBox(QString(), page);
        Frame5 = new QGroupBox(QStringLiteral("Taste F6 = feldweise sortieren"), page);
        for (int i = 0; i < 2; ++i) {
            Textbox3[i] = new QLineEdit(QStringLiteral("1,5"), Frame12);
            // Form_KeyDown recognises the load fields by this name prefix, so renaming them here
            // would stop F5 from opening the dialog.
            Textbox3[i]->setObjectName(QStringLiteral("Textbox3_%1").arg(i));
            platform::setTwipsGeometry(Textbox3[i], 240, 360 + i * 450, 1200, 315);
        }
        Text1 = new QLineEdit(QStringLiteral("Position 1"), this);
        // eventFilter compares against the Textbox3 pointers, so they are assigned before key
        // preview starts routing events to it.
        setKeyPreview(true);
    }

    void Form_Load() override
    {
        platform::setTwipsSize(this, 15360, 11520);
        platform::setTwipsGeometry(SSTab1, 240, 600, 14640, 9600);
        platform::setTwipsGeometry(Frame12, 120, 120, 6000, 3000);
        platform::setTwipsGeometry(Frame5, 6240, 120, 6000, 3000);
        platform::setTwipsGeometry(Text1, 240, 120, 3000, 315);
        // Comes after the geometry calls, so that layout receives the form with its design sizes
        // already in place.
        layout.setForm(this);
    }
    void Form_Resize() override { layout.Resize(); }
    void Form_KeyDown(int& keyCode, int) override
    {
        QWidget* active = QApplication::focusWidget();
        // F5 acts only while a load field has the focus; from Text1, or with no focused widget,
        // nothing opens.
        if (keyCode == kF5 && active && active->objectName().startsWith(QLatin1String("Textbox3")))
            common::showItemRemarkDialog(host_, {remarks_, RemarkEditItem, RemarkEditLoadRow, RemarkEditCantileverRow});
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // With key preview the window sees every event of the program first;
        // getting the focus selects the field's entry of the remarks.
        if (e->type() == QEvent::FocusIn)
            for (int i = 0; i < 2; ++i)
                if (o == Textbox3[i])
                    RemarkEditItem = Cell(i + 1);
        // The event is passed on even after a match, so the base form's own handling still runs.
        return platform::Form::eventFilter(o, e);
    }

    common::FormResize layout{common::rcbeamFrameCaptions()};
    platform::TabPages* SSTab1;
    QGroupBox* Frame12;
    QGroupBox* Frame5;
    QLineEdit* Textbox3[2];
    QLineEdit* Text1;
    Cell RemarkEditItem;
    Cell RemarkEditLoadRow;
    std::int16_t RemarkEditCantileverRow = 0;
    common::Array<QString, 2>& remarks() { return remarks_; }

private:
    common::test::TestHost& host_;
    common::Array<QString, 2> remarks_;
};

} // namespace

TEST(BeamHost, ResizeScalesRecordedControlsButNotCaptionedFrames)
{
    common::test::TestHost host;
    BeamMainWindow w(host);
    w.show();
    QApplication::processEvents();
    const double frameWidth = platform::twipsWidth(w.Frame5);
    // Doubles the design width of 15360 and keeps the height, giving a horizontal factor of 2:
    // Text1 goes from left 240 and width 3000 to 480 and 6000.
    platform::setTwipsSize(&w, 30720, 11520);
    QApplication::processEvents();
    EXPECT_EQ(platform::twipsLeft(w.Text1), 480);
    EXPECT_EQ(platform::twipsWidth(w.Text1), 6000);
    EXPECT_EQ(platform::twipsWidth(w.Textbox3[1]), 2400); // inside a frame on a tab page
    EXPECT_EQ(platform::twipsWidth(w.Frame5), frameWidth);  // "Taste F6 = feldweise sortieren"
    EXPECT_EQ(platform::twipsWidth(w.Frame12), 6000);      // no caption
    EXPECT_EQ(platform::twipsWidth(w.SSTab1), 14640);      // tab controls keep theirs
}

TEST(BeamHost, F5FromTheSecondLoadFieldEditsItsRemark)
{
    common::test::TestHost host;
    BeamMainWindow w(host);
    // The second index is the item number: focusing Textbox3[1] stores 1 + 1 = 2, which selects
    // this entry.
    w.remarks()(1, 2) = QStringLiteral("Schnee");
    w.show();
    // Without an active window the field would get no FocusIn event, and RemarkEditItem would stay
    // unset.
    if (!platform::test::showActive(&w))
        GTEST_SKIP() << "no active window on this platform";
    w.Textbox3[1]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(w.RemarkEditItem.toInt(), 2);
    platform::test::pressKey(w.Textbox3[1], Qt::Key_F5);
    common::ItemRemarkDialog* dialog = nullptr;
    // Form_KeyDown keeps no pointer to the dialog, so it is looked up among the visible top-level
    // widgets. Requiring exactly one also ensures that dialog is not null below.
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* r = dynamic_cast<common::ItemRemarkDialog*>(top); r && r->isVisible()) {
            dialog = r;
            ++open;
        }
    ASSERT_EQ(open, 1);
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Schnee"));
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    dialog->Text1->setText(QStringLiteral("Schnee s=0,85"));
    dialog->Command1->click();
    // Deferred deletions normally wait for a running event loop, which the test body does not
    // have, so they are flushed by hand before the results are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.remarks()(1, 2), QStringLiteral("Schnee s=0,85"));
    // Accepting the dialog also resets the form's selected item to 0.
    EXPECT_EQ(w.RemarkEditItem.toInt(), 0);
}
