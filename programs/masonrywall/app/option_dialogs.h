#pragma once

#include "programs/masonrywall/model/model.h"

#include "common/ui/suite_dialog.h"

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class OptionButton;
}

namespace masonrywall {

// The small dialogs share their frame: fixed size, no close box, centred,
// on top; the one button at the bottom leaves them.
class SmallDialog : public common::SuiteDialog {
public:
    SmallDialog(const QString& caption, double widthTwips, double heightTwips, const QString& buttonTip,
                bool inTaskbar = false);
    QPushButton* ComEnde;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    virtual void leave() { unload(); }
};

// "  Steinart / Vermörtelung festlegen": BrickType and HeadJointsMortared.
// Leaving it runs `committed` (the main window's checks).
class Form4 : public SmallDialog {
public:
    Form4(Model& model, std::function<void()> committed);
    std::array<platform::OptionButton*, 3> OptionStein{};
    std::array<platform::OptionButton*, 2> OptionFuge{};

protected:
    void Form_Load() override;
    void leave() override;

private:
    Model& model_;
    std::function<void()> committed_;
};

// "  Angaben zur Wandbelastung": ShearWallKind and DesignSituation.
class Form6 : public SmallDialog {
public:
    Form6(Model& model, std::function<void()> committed);
    std::array<platform::OptionButton*, 2> OptionScheibe{};
    std::array<platform::OptionButton*, 2> OptionSituation{};

protected:
    void Form_Load() override;
    void leave() override;

private:
    Model& model_;
    std::function<void()> committed_;
};

// "  Info zu Belastung": the load sketch and its note.
class Form7 : public SmallDialog {
public:
    Form7();
    QLabel* Picture1;
};

// "  Info zum Formelparser": what the formula cells accept.
class Form9 : public SmallDialog {
public:
    Form9();
    std::array<QLabel*, 9> Label1{};
};

// "  Informationen zum Verfahren": the limits of the simplified method.
class Form17 : public SmallDialog {
public:
    Form17();
    QPlainTextEdit* Text1;
};

// The text of the method's limits, 58 lines each ended by CR LF.
QString methodInfoText();

} // namespace masonrywall
