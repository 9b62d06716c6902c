#pragma once

#include "common/ui/suite_dialog.h"

#include <QImage>
#include <QList>

class QLabel;
class QPushButton;

namespace common {

// "  Infografik": pictures that explain an input, shown over the window that
// opened it (disabled meanwhile). The wide form holds two pictures side by
// side and a picture button; the narrow form of the column programs one
// picture and a plain "Zurück" button.
class InfoGraphicDialog : public SuiteDialog {
public:
    enum Variant { TwoPictures, OnePicture };
    // Each program passes its own pictures; they are scaled into their places.
    InfoGraphicDialog(Variant variant, const QList<QImage>& pictures);

    QList<QLabel*> Picture;
    QPushButton* ComEnde;

    Variant variant() const { return variant_; }
    void ComEnde_Click();

protected:
    void Form_Resize() override;

private:
    Variant variant_;
};

// Shows the dialog without waiting over opener; it deletes itself when closed.
InfoGraphicDialog* showInfoGraphicDialog(QWidget* opener, InfoGraphicDialog::Variant variant,
                                         const QList<QImage>& pictures);

} // namespace common
