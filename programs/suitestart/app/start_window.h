#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class FormTimer;
class TabPages;
}

namespace suitestart {

inline const QString LinkAddressFile = QStringLiteral("Adressen.dat");

// The start window: the suite's programs on six tabbed pages, the decimal
// separator switch, the two web links and "Ende".
class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // --- controls ---
    platform::TabPages* SSTab1 = nullptr;
    std::array<QGroupBox*, 6> Frame1{};
    platform::ControlArray<QPushButton> ComProg;
    std::array<QPushButton*, 2> Command1{};
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QFrame* Line5 = nullptr;
    platform::FormTimer* Timer1 = nullptr;
    // Decoration: a picture at the right of each frame, the logo beside the
    // titles, and the window's background picture behind every control.
    std::array<QLabel*, 6> FramePicture{};
    QLabel* Logo = nullptr;
    QPixmap Picture;

    // --- window-level values ---
    QString ProgramFileName;
    bool LinkUnderlined = false;

    // --- handlers ---
    void ComProg_Click(int index);
    void Command1_Click(int index);
    void Command3_Click();
    void Label5_Click();
    void Label6_Click();
    // Every 100 ms: a link the pointer has left loses its underline.
    void Timer1_Timer();

    void SetDecimalComma();
    void SetDecimalPoint();

    // The addresses of the two links, from "Adressen.dat" in the program
    // folder; empty when none is set, and a click then opens nothing.
    static QString homepageAddress();
    static QString forumAddress();
    QString HomepageAddress;
    QString ForumAddress;
    // Where the timer finds the pointer, in screen pixels; tests set it.
    std::function<QPoint()> pointerPosition_;

protected:
    void openLink(const QString& address);
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildWindow();
    void placeFrame(int page);
    void switchDecimal(QChar decimal);
    bool linkEvent(QLabel* link, QEvent* event);
    void setLinkUnderline(QLabel* link, bool on);
    void setLinkColor(QLabel* link, unsigned bgr);

    // Set by a double click until the release that ends it.
    bool linkDoubleClick_ = false;
};

} // namespace suitestart
