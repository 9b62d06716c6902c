#pragma once

#include "platform/ui/form.h"

#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace crackwidth {

// "  Bemerkungen zur Position": three lines of at most 80 characters.
// "Zurück" stores them; it tells whether anything changed, so the position
// counts as changed after an edit of its remarks.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2(std::array<QString, 3>& remarkLines, std::function<void()> changed);

    std::array<QLineEdit*, 3> Text3;
    QPushButton* ComBem;
    QPushButton* Command1;

    void Command1_Click();
    void ComBem_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    int focusedLine() const;
    std::array<QString, 3>& lines_;
    std::function<void()> changed_;
};

} // namespace crackwidth
