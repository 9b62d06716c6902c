#pragma once

#include "programs/planeframe/model/sections/section_values.h"
#include "programs/planeframe/model/sections/shape_sections.h"
#include "programs/planeframe/model/model.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {
class ListView;
class PictureBox;
} // namespace platform

namespace planeframe {

// Paints every second row of a report list in a stripe colour: rows 2, 4, ...
// with `lowerBand`, else rows 1, 3, ...; without a colour the tile box's
// background colour is the stripe colour.
void StripeListViewRows(platform::ListView& list, const platform::PictureBox& tile, bool lowerBand,
                        std::optional<std::uint32_t> color = std::nullopt);

class Form2;
struct ShellValues;

// Defaults of one entry of the material list.
struct MaterialDefaults {
    double E;      // kN/cm²
    double alphaT; // 1/K
};
// Material code 1..42; nothing for any other code.
std::optional<MaterialDefaults> materialDefaults(int code);

// Material codes of the nine concrete classes.
inline bool isConcreteMaterial(int code) { return code >= 33 && code <= 41; }

// The cross-section tab "Material usw." of the system input: material and
// profile choice, the value inputs and the numbered list of sections in
// CrossSectionTable. The widgets are members of the dialog; this class runs them.
// The section values in the boxes of the system input, about the turned
// axes when asked; a value that is not finite shows 0.
void ShowSectionValueBoxes(Form2& d, bool turned, const ProfileSectionValues& v);

class SectionTab : public QObject {
public:
    SectionTab(Form2& dialog, Model& model, ShellValues& values);

    void build(QWidget* page);

    // Steps of the dialog's opening, in the order the opening calls them.
    void loadProfileLists();
    void loadMaterials();
    void loadSectionList();

    // --- handlers
    void ComboMaterial_Click();
    void ComboProfile_Click();
    void ComboProfile2_Click();
    void Check1_Click();
    void Command1_Click(int index);
    void ListView1_Click();
    void ListView1_DblClick();
    void Command3_Click(); // "E - Module"
    void Command4_Click(); // "Querschnitte"
    void Command5_Click(); // "Info"

    void FillProfileList();
    void RecomputeProfileValues();
    void ShowProfileSectionValues();
    void RefreshSectionList();

    // The record of the section values computed last.
    ProfileSectionValues& sectionValues() { return values_; }

    // The standard shape the shown values came from, kept for the section's
    // rows 11 and 13 to 18; none while the inputs show something else.
    struct ShownShape {
        int shape = 0;
        std::array<float, 6> dims{};
    };
    const std::optional<ShownShape>& shownShape() const { return shownShape_; }
    void setShownShape(const std::optional<ShownShape>& s) { shownShape_ = s; }

protected:

private:
    int materialCode() const;
    void runSectionRoutine();
    void storeInputs(int section);
    QString sectionName(int code, int series, int profile) const;
    void appendListRow(int section);
    void stripeList();
    void clearSection(int section);

    void insertSection();
    void editSection();
    void applySection();
    void deleteSection();

    Form2& d_;
    Model& model_;
    ShellValues& shell_;
    ProfileSectionValues& values_;
    std::optional<ShownShape> shownShape_;
};

} // namespace planeframe
