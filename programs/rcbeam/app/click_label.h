#pragma once

#include <QLabel>

namespace rcbeam {

// A label that reports a click (the psi0 caption beside its check box).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace rcbeam
