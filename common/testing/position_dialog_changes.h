#pragma once

// Steps for the shared dialogs that change the open position from their own
// window: edit the dialog that is open and take its values over.

#include "common/ui/item_remark_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "platform/testing/widget_test_helpers.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace common::test {

// One way of changing the position through a shared dialog, from the
// program's own command that opens it; marks says whether the position
// then counts as changed.
struct DialogChange {
    const char* what;
    std::function<void()> run;
    bool marks;
};

inline void takeOverOpenProjectData(const std::function<void(ProjectDataDialog&)>& edit)
{
    auto* d = platform::test::openWindow<ProjectDataDialog>();
    ASSERT_NE(d, nullptr) << "no project-data dialog open";
    edit(*d);
    d->ComEnde->click();
    platform::test::settle();
    ASSERT_EQ(platform::test::openWindow<ProjectDataDialog>(), nullptr);
}

inline void takeOverOpenRemarks(const std::function<void(PositionRemarksDialog&)>& edit)
{
    auto* d = platform::test::openWindow<PositionRemarksDialog>();
    ASSERT_NE(d, nullptr) << "no remarks dialog open";
    edit(*d);
    d->ComBem->click();
    platform::test::settle();
    ASSERT_EQ(platform::test::openWindow<PositionRemarksDialog>(), nullptr);
}

inline void takeOverOpenItemRemark(const QString& text)
{
    auto* d = platform::test::openWindow<ItemRemarkDialog>();
    ASSERT_NE(d, nullptr) << "no remark dialog open";
    d->Text1->setText(text);
    d->Command1->click();
    platform::test::settle();
    ASSERT_EQ(platform::test::openWindow<ItemRemarkDialog>(), nullptr);
}

// Triggers the enabled menu command of that caption of a window.
inline void triggerMenuCommand(QWidget& window, const QString& caption)
{
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == caption && a->isEnabled()) {
            a->trigger();
            platform::test::settle();
            return;
        }
    ADD_FAILURE() << "no menu command " << caption.toStdString();
}

} // namespace common::test
