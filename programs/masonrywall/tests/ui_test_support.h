#pragma once

#include "programs/masonrywall/app/main_window.h"

#include "common/testing/program_window_test.h"
#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace masonrywall::test {

using namespace common::test::window_helpers;
using platform::test::enter;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, WallState> {
protected:
    // The project-data dialog is open over the disabled window.
    void afterLoad() override { EXPECT_FALSE(form->isEnabled()); }

    QString line(int i) const { return form->Label5[std::size_t(i)]->text(); }
    bool darkRed(int i) const { return form->Label5[std::size_t(i)]->styleSheet().contains(QStringLiteral("rgb(128, 0, 0)")); }

    void allowClose() override
    {
        state.model.DataSaved = 1;
        state.suite.CloseConfirmed = true;
    }
};

// The shear wall of the hand example: b 2.0, hs 2.5, d 24, l 4.0, end
// support, SFK 12 / MG IIa with fk 3.9, γ 14, Nd 100, min Nd 50, MEd 60,
// VEd 40; perforated bricks and a wind-loaded wall in the rare situation.
inline void shearWall(Form1& f)
{
    f.Option3[1]->setValue(true);
    f.MaterialBox->setListIndex(29);
    f.model().BrickType = 2;
    f.model().ShearWallKind = 1;
    f.model().DesignSituation = 2;
    f.Textbox1[0]->setValue(2.5);
    f.Textbox1[1]->setValue(2.0);
    f.Textbox1[3]->setValue(4.0);
    f.Textbox3->setValue(3.9);
    f.Textbox5->setValue(14);
    f.Textbox2[0]->setValue(100);
    f.Textbox2[1]->setValue(60);
    f.Textbox2[2]->setValue(40);
    enter(f.Textbox2[3], 50);
}

} // namespace masonrywall::test
