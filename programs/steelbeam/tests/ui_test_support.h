#pragma once

#include "programs/steelbeam/app/main_window.h"

#include "families/beam/tests/beam_window_test.h"

#include "common/testing/program_files.h"
#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QDir>

#include <gtest/gtest.h>

namespace steelbeam::test {

using namespace common::test::window_helpers;
using common::Cell;
using platform::test::fixturePath;

// The shipped profile tables and, when given, an own-profile file.
inline void installProfiles(const QByteArray& ownProfiles = QByteArray())
{
    common::test::installProfiles();
    if (!ownProfiles.isEmpty())
        writeAll(platform::test::testProgramFolder() + QStringLiteral("Profildatei.dat"), ownProfiles);
}

// One own profile of 21 values: kind, A-Vz (value 10) and V,pl,z,Rd (value 14).
inline QByteArray ownProfileRow(const char* name, double kind, double shearArea, double plasticShear)
{
    QByteArray row = QByteArray("\"") + name + "\"\r\n" + QByteArray::number(kind) + "\r\n";
    for (int v = 3; v <= 21; ++v) {
        const double x = v == 10 ? shearArea : v == 14 ? plasticShear : 10.0 * v;
        row += QByteArray::number(x, 'g', 12) + "\r\n";
    }
    return row;
}

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public beams::test::BeamWindowTest<Form1, Model> {
protected:
    virtual QByteArray ownProfiles() const { return QByteArray(); }
    void installProgramFiles() override { installProfiles(ownProfiles()); }

    Model& model = state;

    void allowClose() override
    {
        model.DataSaved = 1;
        model.suite.CloseConfirmed = true;
        form->ExitConfirmed = true;
    }
};

// A load row: span, kind, G left, Q left, G right, Q right, x, length, action, factor.
inline std::array<double, 10> load(double span, double kind, double g, double x, double length = 0, double action = 1)
{
    return {span, kind, g, 0, 0, 0, x, length, action, 1};
}

} // namespace steelbeam::test
