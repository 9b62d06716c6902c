#pragma once

#include "programs/crackwidth/analysis/crack_width.h"

#include "common/core/settings_files.h"

#include <QImage>
#include <QString>

#include <array>

namespace crackwidth {

// The program-wide values of one run: inputs, results, remarks and the
// values of the common dialogs. One instance lives as long as the program.
struct CrackState {
    CrackInputs inputs;
    CrackResults results;
    ResultLines lines;
    std::array<QString, 3> RemarkLines; // remark lines 1 to 3
    common::SuiteSettings suite;
    // The member sketch the main window shows for the chosen restraint.
    QImage sketch;

    QString ConcreteClassName() const { return crackwidth::ConcreteClassName(inputs.ConcreteClassIndex); }
};

} // namespace crackwidth
