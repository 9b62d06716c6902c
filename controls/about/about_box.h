#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

namespace tablecontrols {

// The caption every table control's about box carries.
inline const QString kAboutCaption = QStringLiteral(" Bramil - Software - Tabellen - Steuerelement");

// What differs from one control library to the next.
struct AboutTexts {
    QString caption = kAboutCaption;
    QString title;                                        // the product title
    QString version;                                      // "Version 4.0"
    QString numeral;                                      // the large red figure, "4"
    QString description = QStringLiteral("ActiveXControl");
    QString copyright;
    QString address;
    QString notice;
};

// The about box of a table control: a fixed window, centred on the screen,
// kept above all others; OK, Enter and Escape close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const AboutTexts& texts, QWidget* parent = nullptr);

    QLabel* lblTitle() const { return title_; }
    QLabel* lblVersion() const { return version_; }
    QLabel* lblDescription() const { return description_; }
    QLabel* numeral() const { return numeral_; }
    QPushButton* cmdOK() const { return ok_; }

    // Closing unloads the form: the next showing centres it again.
    void done(int result) override;

    // Where a window of this client size with this frame goes so that the
    // whole window, frame included, stands centred in area.
    static QPoint centredTopLeft(const QSize& client, const QMargins& frame, const QRect& area);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* numeral_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool centred_ = false;
};

// Shows the one window a library keeps in its slot, made on first use and
// belonging to no window; showing it again while it is open shows the same
// window, whichever table asks.
frmAbout* showAbout(QPointer<frmAbout>& slot, const AboutTexts& texts, QWidget* owner);
// Shows an about box modally over its owner and unloads it once it is closed.
void showAboutModal(const AboutTexts& texts, QWidget* owner);

} // namespace tablecontrols
