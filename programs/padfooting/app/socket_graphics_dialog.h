#pragma once

#include "programs/padfooting/model/model.h"

#include "common/ui/suite_dialog.h"

#include <QImage>

#include <array>

class QLabel;
class QPushButton;

namespace padfooting {

// "  Infografiken Bewehrung Köcher": sketches of the socket reinforcement
// items. The printout and the result view take the sketches from here; for
// that they load the dialog without showing it (hiddenUse).
class Form20 : public common::SuiteDialog {
    Q_OBJECT
public:
    // hiddenUse: loaded only for the pictures, so it never puts itself on top.
    explicit Form20(const Model& m, bool hiddenUse = false);

    QLabel* Picture1;
    QLabel* Picture2; // plan of the smooth block socket, shown only with it
    QPushButton* ComEnde;

    // The section sketches: 0 attached smooth, 1 attached profiled, 2 and 4
    // block smooth, 3 block profiled.
    QImage Picture3(int index) const;
    // The plan with the horizontal loops shown in Picture2.
    QImage planPicture() const { return plan_; }

    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& m_;
    bool hiddenUse_;
    std::array<QImage, 5> sections_;
    QImage plan_;
};

} // namespace padfooting
