#pragma once

#include "programs/rcbeam/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QPushButton;

namespace common {
class SuiteHost;
}
namespace platform {
class ValueBox2;
}

namespace rcbeam {

// "  Streichlasten eingeben": the strip loads g and q over the whole beam.
class Form26 : public platform::Form {
public:
    Form26(Model& m, common::SuiteHost* host = nullptr, QWidget* opener = nullptr);
    std::array<platform::ValueBox2*, 2> Textbox3{};
    QPushButton* ComEnde;
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& m_;
    common::SuiteHost* host_;
    QPointer<QWidget> opener_;
};

} // namespace rcbeam
