#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QPushButton;

namespace planeframe {

class Form1;

inline constexpr int OutputChoiceButtons = 10;

// "                  Ausgabewahl": the way to every result of a calculation.
class Form12 : public platform::Form {
public:
    explicit Form12(Form1& main);

    // By button index; 4 and 5 are not used (nullptr).
    std::array<QPushButton*, OutputChoiceButtons> ComAuswahl{};
    void ComAuswahl_Click(int index);
    // Shrinks the window away, then unloads it.
    void closingAnimation();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    Form1& main_;
};

// "  Auswahl der Stabgruppen": the bars that the group graphics show.
class Form21 : public platform::Form {
public:
    explicit Form21(Form1& main);

    platform::ListBox* List1;
    platform::ListBox* List2;
    QPushButton* Command4; // "ausgewählte Stäbe in Liste aufnehmen"
    QPushButton* Command3; // "ausgewählte Stäbe aus Liste entfernen"
    QPushButton* Command1; // "Alle Stäbe aus Liste löschen"
    QPushButton* Command5; // "Abbruch"
    QPushButton* Command2; // "Übernehmen und zurück"
    Int16 highlightedBar = 1;

    void List1_Click();
    void List2_Click();
    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    // Whether entry i of a list is ticked; ticks it.
    static bool ticked(const platform::ListBox* list, int i);
    static void setTicked(platform::ListBox* list, int i, bool on);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    class Form26* thumbnail();
    void redrawThumbnail();
    Form1& main_;
    QPointer<class Form26> thumbnail_;
};

// The busy window of the calculation and the design.
class Form29 : public platform::Form {
public:
    explicit Form29(QWidget* mainWindow);
    QPushButton* Command1;
    // Shows the stage text and lets it appear at once.
    void setStage(const QString& text);

protected:
    void Form_Load() override { centerOnScreen(); }
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    QPointer<QWidget> main_;
};

} // namespace planeframe
