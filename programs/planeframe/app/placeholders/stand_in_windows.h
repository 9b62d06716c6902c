#pragma once

#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/shell/model.h"

#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace planeframe {

class Form1;
class Form12;

// A small modeless window that stands in for a dialog that later work
// builds: its caption, a note and its closing buttons, with the effects on
// the main window and the output choice that the real dialog has.
class StandInWindow : public platform::Form {
public:
    StandInWindow(Form1& main, const QString& caption);

protected:
    QPushButton* addButton(const QString& caption);
    Form1& main_;
    QLabel* note_;
};

// Single-bar results "  Ergebniswerte der Einzelstäbe".
class Form9 : public StandInWindow {
public:
    explicit Form9(Form1& main);
    QPushButton* ComEnde;
    QPushButton* ComGrenz; // "Grenzwerte": the max/min forces of each bar
    void close_();
    // Printouts of one bar and of all bars.
    void Druck(Int16& bar) { (void)bar; }
    void druck2() {}

protected:
    void Form_Load() override;
};

} // namespace planeframe
