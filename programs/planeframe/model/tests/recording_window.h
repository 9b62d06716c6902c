/*
 * Stands in for the main window in tests. The void hooks each append their name and argument as
 * one text to a shared list, with booleans written as 1 or 0, so a test can compare both what was
 * called and in which order. The query hook fileHandedOver records nothing and answers with a flag
 * that the test sets beforehand.
 */
#pragma once

#include "programs/planeframe/model/main_window_hooks.h"

#include <QString>
#include <QStringList>

namespace planeframe::test {

// Records every call of the data-model code into the main window.
class RecordingWindow : public MainWindowHooks {
public:
    QStringList calls;
    bool handedOver = false;

    void buttonsonandoff1(int s) override { calls << QStringLiteral("buttonsonandoff1(%1)").arg(s); }
    void buttonsonandoff2(int s) override { calls << QStringLiteral("buttonsonandoff2(%1)").arg(s); }
    void setCalculateEnabled(bool e) override { calls << QStringLiteral("calculate(%1)").arg(e ? 1 : 0); }
    void setOutputEnabled(bool e) override { calls << QStringLiteral("output(%1)").arg(e ? 1 : 0); }
    void clearDrawing() override { calls << QStringLiteral("clearDrawing"); }
    void setCaption(const QString& c) override { calls << QStringLiteral("caption(%1)").arg(c); }
    void resultSetsChanged() override { calls << QStringLiteral("resultSets"); }
    void showProjectDataDialog() override { calls << QStringLiteral("projectData"); }
    void setShowNumbersChecked(bool c) override { calls << QStringLiteral("showNumbers(%1)").arg(c ? 1 : 0); }
    void resetViewAfterOpen(int s) override { calls << QStringLiteral("resetView(%1)").arg(s); }
    void ContinueWithoutSaving() override { calls << QStringLiteral("continue"); }
    bool fileHandedOver() const override { return handedOver; }

    // The last state "Berechnung" was given, or -1.
    int calculateState() const
    {
        // Searches from the back so that the latest call wins: after calculate(1), calculate(0)
        // the result is 0. The index is signed, so an empty list starts at -1 and skips the loop.
        for (qsizetype i = calls.size() - 1; i >= 0; --i)
            if (calls[i].startsWith(QStringLiteral("calculate(")))
                return calls[i] == QStringLiteral("calculate(1)") ? 1 : 0;
        return -1;
    }
};

} // namespace planeframe::test
