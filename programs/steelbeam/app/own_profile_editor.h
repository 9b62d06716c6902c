#pragma once

#include "programs/steelbeam/model/own_profile_file.h"

#include "common/core/profile_table.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace steelbeam {

// "   Profildatei bearbeiten": browses, edits, adds and deletes the own
// profiles (series 29 of the profile table) and writes them to
// "Profildatei.dat" on "Zurück".
class OwnProfileEditor : public platform::Form {
public:
    // refresh runs after the file was written (the main window's profile list).
    // fileUnread: the file was refused when read; "Zurück" leaves it as it
    // is until the list is changed, and clears the flag once it has written.
    OwnProfileEditor(common::ProfileTable& table, std::function<void()> refresh, QWidget* opener,
                     bool* fileUnread = nullptr);

    platform::ComboBox* Combo1 = nullptr;
    std::array<QPushButton*, 3> Command2{}; // "Profil bearbeiten", "Profil löschen", "Neues Profil"
    QLineEdit* Textbox1 = nullptr;
    std::array<platform::OptionButton*, kOwnProfileKinds> Option1{};
    QLabel* Picture1 = nullptr;
    int ShownSketch = -1;
    std::array<platform::ValueBox2*, kOwnProfileBoxCount> Textbox2{};
    QPushButton* Command3 = nullptr; // "Übernehmen"
    QPushButton* Command1 = nullptr; // "Zurück"

    int ShownOwnProfileRow = 1;
    int OwnProfileEditMode = 0; // 0 browsing, 1 editing, 2 new

    void Werte();
    void Combo1_Click();
    void Option1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void fillList();
    void lockFields();
    void enableFields(bool on);
    int count() const;
    // Writes the list through a temporary file; false with a message.
    bool writeFile();

    common::ProfileTable& table_;
    std::function<void()> refresh_;
    QPointer<QWidget> opener_;
    bool* fileUnread_ = nullptr;
};

} // namespace steelbeam
