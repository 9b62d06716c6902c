#pragma once

#include "programs/timberbeam/model/model.h"

#include <QString>
#include <QStringList>

namespace timberbeam {

// One line of a chapter and whether it is printed bold (a failing check).
struct ChapterLine {
    QString text;
    bool bold = false;
};

// The texts of the fire chapter, the same in print and report.
struct FireChapterTexts {
    QStringList intro;      // F2 to F9, with the two lines before the duration
    bool burnsThrough = false;
    QString notPossible;    // no fire check could be made at all
    QStringList section;    // the residual section
    ChapterLine bending, shear;
    bool bendingShown = true, shearShown = true;
    QString kfi;
    QString kred;            // both directions only
    // A null entry is a row whose value cannot be formed: the print leaves
    // it empty, the report leaves it out.
    QStringList tilting;     // km and lambda,rel with the tilting check
    QStringList forces;
};
FireChapterTexts fireChapterTexts(const Model& m);

// The four fixed lines of the vibration chapter and its result.
QStringList vibrationIntro();
ChapterLine vibrationResult(const Model& m);

} // namespace timberbeam
