#pragma once

#include "common/core/value_cell.h"
#include "platform/ui/form.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace platform {
class ListBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace beams {

struct PrintPictureSize {
    double width = 0, height = 0; // [mm]
};

// The printed size of a picture of W x H pixels from the given width
// (widthMode) or height, capped at 170 x 240 mm with the aspect kept.
PrintPictureSize FitPrintPictureSize(bool widthMode, double W, double H, double width, double height);

class Form18;

// The picture of the printout, wherever a beam program keeps it.
struct PrintPictureStore {
    QString& PrintPicturePath;
    double& PrintPictureWidth;
    common::Cell& PrintPictureHeight;
    // A key typed in the dialog puts the results out of date.
    std::function<void()> outOfDate;
};

// "  Grafik für Ausdruck laden und einfügen".
class Form12 : public platform::Form {
public:
    Form12(PrintPictureStore store, QWidget* opener = nullptr);
    QLabel* Picture1;          // preview
    QImage naturalPicture;     // the hidden box: the picture at its own size
    std::array<platform::OptionButton*, 2> Option1{};
    std::array<platform::ValueBox2*, 2> Textbox1{};
    QPushButton *Command1, *Command2, *ComLadenGrafik;

    void FitPrintPictureSize(bool widthMode);
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void ComLadenGrafik_Click();
    // Loads the picture of PrintPicturePath into both boxes (empty when it
    // cannot be read).
    void loadPicture();
    PrintPictureStore& model() { return m_; }
    // Whether the path or the printed size differ from what they were when
    // the dialog opened.
    bool pictureChanged() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    PrintPictureStore m_;
    QPointer<QWidget> opener_;
    QString openedPath_;
    double openedWidth_ = 0, openedHeight_ = 0;
};

// "   Bild laden": folders and picture files with a preview.
class Form18 : public platform::Form {
public:
    explicit Form18(Form12& owner);
    QComboBox* Drive1;
    QTreeView* Dir1;
    platform::ListBox* File1; // a click and every move of the choice by keys choose the file
    QLabel* Image1;
    QPushButton *Com1, *Com2;

    void showFolder(const QString& folder);
    void File1_Click(const QString& name);
    void Com1_Click();
    void Com2_Click();
    QString folder() const { return folder_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    Form12& owner_;
    QFileSystemModel* dirs_;
    QString folder_;
    QString remembered_;
};

} // namespace beams
