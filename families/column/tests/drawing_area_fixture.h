#pragma once

// The drawing area of both column programs' main windows: the fixture puts
// the printer back after each test, and the checks both programs make of
// the zoom, the screenshot and a cancelled drawing print.

#include "common/ui/save_picture.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

namespace columns::testing {

template <class WindowTest>
class DrawingAreaTest : public WindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        WindowTest::TearDown();
    }

    struct Size {
        double width, height;
    };

    // Seven clicks enlarge the picture, 1,15 each, the eighth is refused
    // and changes nothing; the size before.
    Size zoomToTheLimit()
    {
        auto& form = *this->form;
        const Size before{form.Picture1->Width(), form.Picture1->Height()};
        for (int i = 1; i <= 7; ++i)
            form.Picture1_Click();
        EXPECT_DOUBLE_EQ(this->state.ZoomFactor, 1.15);
        // 1,15^7 = 2,66.
        EXPECT_NEAR(form.Picture1->Width() / before.width, 2.66, 0.01);
        const double zoomed = form.Picture1->Width();
        this->messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht ! "), QStringLiteral("Hinweis"));
        form.Picture1_Click();
        EXPECT_EQ(this->messages.pending(), 0);
        EXPECT_DOUBLE_EQ(form.Picture1->Width(), zoomed);
        return before;
    }

    // "Screenshot sichern" into name holds the whole picture. A dialog that
    // takes an existing file only refuses the new name and asks again, then
    // replaces the file once it is there, after the question; one that takes
    // any name takes the new one. The file request made goes to request
    // where given.
    void screenshotInto(const QString& name, common::PictureName takes, platform::FileDialogRequest* request = nullptr)
    {
        auto& form = *this->form;
        const bool existingOnly = takes == common::PictureName::Existing;
        const QString bmp = this->file(name);
        QFile::remove(bmp);
        if (existingOnly) {
            this->messages.expect(QStringLiteral("Datei nicht gefunden"));
            this->dialogs->answerFile(bmp).cancelFile();
            form.ComScreenShot->click();
            EXPECT_FALSE(QFile::exists(bmp));
            QFile old(bmp);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
            old.close();
            this->messages.expect(QStringLiteral("ist bereits vorhanden"), platform::vbYes);
        }
        this->dialogs->answerFile(bmp);
        form.ComScreenShot->click();
        EXPECT_EQ(this->messages.pending(), 0);
        const QImage saved(bmp);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), form.Picture1->Image().size());
        ASSERT_EQ(this->dialogs->fileRequests().size(), existingOnly ? 3u : 1u);
        const platform::FileDialogRequest& r = this->dialogs->fileRequests().front();
        EXPECT_EQ(r.title, QStringLiteral("Screenshot sichern"));
        EXPECT_EQ(bool(r.flags & platform::cdlOFNFileMustExist), existingOnly);
        if (request)
            *request = r;
    }

    // A cancelled printer set-up opens no document and writes no file.
    // printed: whether the page goes to the printer that was current before.
    void expectCancelledSetUp(bool printed)
    {
        const QString pdf = this->file(QStringLiteral("abbruch.pdf"));
        platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
        platform::Printer::instance().setOutputPdf(pdf);
        this->form->ComDruck->click();
        EXPECT_EQ(QFile::exists(pdf), printed);
        EXPECT_FALSE(platform::Printer::instance().documentOpen());
    }
};

} // namespace columns::testing
