#pragma once

#include "programs/weldseam/app/main_window.h"

#include "common/ui/project_data_dialog.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace weldseam::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

// Checks that leave what a test sets: limits of chosen seams, refusals.
class ScriptedChecks : public WeldChecks {
public:
    void CheckWeldDetailing(Model& m) override
    {
        ++detailingRuns;
        if (realDetailing) {
            WeldChecks::CheckWeldDetailing(m);
            return;
        }
        m.SeamLimitsSet = limitsSet;
        m.SeamLengthLimitSet = limitsSet;
        for (int i = 1; i <= kSeamCount; ++i)
            if (limitsSet[std::size_t(i)]) {
                m.SeamAMin[std::size_t(i)] = aMin[std::size_t(i)];
                m.SeamAMax[std::size_t(i)] = aMax[std::size_t(i)];
                m.SeamLaMax[std::size_t(i)] = laMax[std::size_t(i)];
            }
        m.SeamInputInvalid = seamInputInvalid;
        m.DefectsPresent = defectCount > 0 ? -1 : 0;
        m.DefectCount = std::int16_t(defectCount);
        for (int i = 1; i <= defectCount; ++i)
            m.DefectList[std::size_t(i)] = QStringLiteral("Mangel %1").arg(i);
        if (seamInputInvalid)
            m.resultLine.text = QStringLiteral("Nahtlänge La1 ist unzulässig");
    }
    void VerifyWeldStresses(Model& m) override
    {
        ++verifications;
        if (realVerification) {
            WeldChecks::VerifyWeldStresses(m);
            return;
        }
        m.NoSeamForVz = noSeamForVz;
        m.resultLine.text = QStringLiteral("max.Ausnutzung:  eta = 0,40 <= 1,00 an Naht Nummer 1");
        m.resultLine.colour = platform::RGB(0, 0, 0);
    }

    // The program's own detailing check and verification instead of the scripted ones.
    bool realDetailing = false;
    bool realVerification = false;
    std::array<bool, kSeamCount + 1> limitsSet{};
    std::array<double, kSeamCount + 1> aMin{}, aMax{}, laMax{};
    std::int16_t seamInputInvalid = 0;
    std::int16_t noSeamForVz = 0;
    int defectCount = 0;
    int detailingRuns = 0;
    int verifications = 0;
};

// The main window after its start-up, the profile tables in its folder and
// the project-data dialog closed.
class WeldseamWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir profiles(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
        for (const common::ProfileSeriesInfo& s : ProfileSeriesList())
            ASSERT_TRUE(platform::test::copyIntoProgramFolder(profiles.filePath(QString::fromLatin1(s.fileName))));
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        form = std::make_unique<Form1>(model, checks);
        form->setProgramEndHandler([this] { ++programEnds; });
        form->load();
        closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        form->DataSaved = 1;
        model.suite.CloseConfirmed = true;
        form.reset();
        settle();
        dialogs.reset();
    }

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    QString file(const QString& name) const { return platform::test::testProgramFolder() + name; }

    Model model;
    ScriptedChecks checks;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

} // namespace weldseam::test
