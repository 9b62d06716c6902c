#pragma once

#include "programs/padfooting/design/analysis_steps.h"
#include "programs/padfooting/app/main_window.h"

#include "common/testing/program_window_test.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

namespace padfooting::test {

// Steps that analyse nothing: each pass leaves the results at what it resets
// them to, so a test can set the results it shows by hand.
inline CalculationSteps emptySteps()
{
    CalculationSteps s;
    s.AnalyseDesignCollectives = [](Model& m, CalculationResults& r) { resetPass(m, r, 10); };
    s.AnalyseGeneratedCombinations = [](Model& m, CalculationResults& r) { resetPass(m, r, 74); };
    s.AnalyseSnowAccidentCombinations = [](Model& m, CalculationResults& r) { resetPass(m, r, 40); };
    s.DesignSocket = [](Model&, CalculationResults& r) {
        r.SocketColumnOverloaded = r.SocketEccentricityTooLarge = r.SocketEccentricityTooSmall = false;
        r.SocketHeightInsufficient = r.ColumnTensionInSocket = false;
        r.ColumnRebarRequiredMax[0] = r.ColumnRebarRequiredMax[1] = 0;
    };
    return s;
}

using namespace common::test::window_helpers;
using platform::test::enter;
using platform::test::fileLines;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, PadState> {
protected:
    void allowClose() override
    {
        form->DataSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

// Where each tab-separated field of a report line starts, from the line's
// start (the box must be laid out, that is shown).
inline QList<double> fieldStarts(const platform::RichTextBox& box, const QTextBlock& b)
{
    QList<double> xs;
    QTextCursor c(b);
    const double start = box.cursorRect(c).left();
    const QString t = b.text();
    for (int pos = 0; pos < t.size(); ++pos) {
        if (t[pos] == QLatin1Char('\t') || (pos > 0 && t[pos - 1] != QLatin1Char('\t')))
            continue;
        c.setPosition(b.position() + pos);
        xs.append(box.cursorRect(c).left() - start);
    }
    return xs;
}

// Every field of the `rows` lines below the line starting with `heading`
// starts where the heading's field does.
inline void expectColumnsUnderHeading(const platform::RichTextBox& box, const QString& heading, int rows)
{
    QTextBlock b = box.document()->begin();
    while (b.isValid() && !b.text().startsWith(heading))
        b = b.next();
    ASSERT_TRUE(b.isValid()) << heading.toStdString();
    const QList<double> heads = fieldStarts(box, b);
    ASSERT_GE(heads.size(), 3);
    for (int r = 1; r <= rows; ++r) {
        b = b.next();
        const QList<double> cells = fieldStarts(box, b);
        ASSERT_EQ(cells.size(), heads.size()) << b.text().toStdString();
        for (qsizetype k = 0; k < heads.size(); ++k)
            EXPECT_NEAR(cells[k], heads[k], 0.5) << b.text().toStdString() << " field " << k;
    }
}

} // namespace padfooting::test
