#pragma once

#include "programs/steelbeam/model/model.h"

#include "common/core/profile_table.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace steelbeam {

// "   Querschnittswerte": the section values of the chosen profile, read
// only; the buckling values only for I-shaped profiles.
class SectionValuesView : public platform::Form {
public:
    SectionValuesView(const Model& m, const common::ProfileTable& table, QWidget* opener);

    QLabel* Picture1 = nullptr; // the sketch of the profile kind
    int ShownSketch = -1;
    std::array<QLineEdit*, 16> Text1{};
    QLabel* BucklingHeading = nullptr;
    std::vector<QWidget*> BucklingBlock; // heading, labels, units and boxes of rows 13 to 15
    QPushButton* Command1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    const Model& m_;
    const common::ProfileTable& table_;
    QPointer<QWidget> opener_;
};

} // namespace steelbeam
