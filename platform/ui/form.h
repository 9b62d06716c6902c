#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

namespace platform {

// Lets pending window events through (the running handler goes on afterwards).
// While a mouse press is moving the focus, user input stays queued, so a
// handler that runs on leaving an editor cannot swallow the click.
void doEvents();

// Watches the focus changes made by mouse presses for doEvents(); every form
// installs it, the window layer too.
void installPressFocusGuard();

// Gives a window greyed under a dialog its focus back when it is enabled
// again (Form); every form installs it, the window layer too.
void installGreyedFocusReturn();

// A style sheet on a frame hands the application's face, not the window's,
// to the controls inside it: once a window is built, each control inside a
// frame that has no font of its own takes the font of its nearest ancestor
// outside the frames that has one (a frame's caption face is not handed on).
void keepInheritedFontsInFrames(QWidget& window);

// The window a message box or common dialog is shown over: the active
// window, or, while that is greyed under an open dialog, the newest open
// dialog; else the newest shown form. A usable preferred window wins.
QWidget* dialogOwner(QWidget* preferred = nullptr);

// Why a form is being unloaded.
enum UnloadMode : int {
    vbFormControlMenu = 0, // the window's close button
    vbFormCode = 1,        // unload() called by the program
    vbAppWindows = 2,
    vbAppTaskManager = 3,
};

class GreyedFocusNote;

// A window or dialog of a program. Geometry is in twips (twips.h). Life:
// load() runs Form_Load once before the first showing; unload() asks
// Form_QueryUnload and Form_Unload, either may cancel, then hides the form.
// Dialogs are shown modeless: showModeless(opener) returns at once, disables
// the opener and enables it again when the dialog is unloaded. The window
// manager keeps such a dialog above its opener's window (transient parent).
// A dialog that its code has not placed opens centred over its opener's
// window. A window opens active, in front of its program's other windows
// (those kept on top too), with the keys in the control its code gave them,
// else in its first box. A window greyed under a dialog gives the keys back
// to the control that had them when it is enabled again.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    bool isLoaded() const { return loaded_; }
    void load();
    // Loads when needed and shows without waiting.
    void show();
    void showModeless(QWidget* opener);
    // False when QueryUnload or Unload cancelled.
    bool unload(int mode = vbFormCode);
    QWidget* opener() const { return opener_; }

    // Stays above every other window; kept over re-showings.
    void setTopmost(bool on);
    bool topmost() const { return topmost_; }
    // Centred on the screen, or over another window and kept on the screen
    // (on the screen when there is none). Asked before the window is shown,
    // it is done once, when the window first shows at its size; asked while
    // it is shown, at once.
    void centerOnScreen();
    void centerOver(const QWidget* other);
    // Window without the close button (ControlBox off): a title bar and no
    // button in it, neither close nor minimise nor maximise nor system menu.
    // The user's close request there (the close button a window manager
    // draws all the same, Alt+F4) does nothing: only the window's own
    // buttons lead out of it. A close that is not the user's (a close() of
    // the program, the end of the session) unloads it as usual.
    void setControlBox(bool on);
    bool controlBox() const;
    // A window kept out of the task bar: a dialog that belongs to the window
    // it opens over (or to its program), which window managers leave out.
    void setShowInTaskbar(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }
    // Fixed border: the user cannot resize the window.
    void setFixedBorder(bool on);
    // Off: the window stays where it is placed. The window manager is asked
    // to offer the user no move (title bar, keys, window menu); the
    // program's own placing still moves it.
    void setMovable(bool on);
    bool movable() const { return movable_; }
    // Deletes the form (and its form-level values) once it is unloaded.
    void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }

    // The form sees every key before its controls (Form_KeyDown, Form_KeyPress).
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }
    // With key preview: Enter moves the focus to the next field, from every
    // control, or only from those whose name (or a container's name between
    // them and the form) begins with one of the prefixes; from the others it
    // does what it does there. In every form, an Enter that neither the
    // focused control nor the form's own key handling takes presses a
    // focused button.
    void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; enterPrefixes_.clear(); }
    void setEnterMovesFocusFrom(const QStringList& prefixes) { enterMovesFocus_ = !prefixes.isEmpty(); enterPrefixes_ = prefixes; }
    bool enterMovesFocus() const { return enterMovesFocus_; }
    bool enterMovesFocusFrom(const QWidget* control) const;

    // Focus moves in the tab order of the form (in place of sending Tab keys).
    bool focusNextField();
    bool focusPreviousField();

    // Every control of the form, in creation order.
    QList<QWidget*> controls() const;

signals:
    void loadedForm();
    void unloadedForm();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    // Setting the code to 0 swallows the key.
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }

    // Showing a form that is not loaded loads it first, however it is shown.
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GreyedFocusNote;
    void changeFlag(Qt::WindowType flag, bool on);
    bool previewKey(QObject* receiver, QKeyEvent* e);
    void releaseOpener();
    void keepAboveOpener();
    void comeInFront();
    void leaveFrontToOthers();
    void centreAsAsked();
    void giveFirstBoxTheKeys();
    void applyMovable();
    void keepNativeOnTop(bool on);

    bool loaded_ = false;
    bool topmost_ = false;
    bool keyPreview_ = false;
    bool enterMovesFocus_ = false;
    QStringList enterPrefixes_;
    bool unloading_ = false;
    bool showing_ = false;
    bool resizeDuringShow_ = false;
    bool deleteOnUnload_ = false;
    bool showInTaskbar_ = true;
    bool movable_ = true;
    // Kept on top only while it stands in front of windows kept on top.
    bool onTopForNow_ = false;
    // The centring asked for before the window was shown, and where the
    // window stood then (code that moves it afterwards places it itself).
    enum class Centre { No, OnScreen, Over };
    Centre centre_ = Centre::No;
    QPointer<const QWidget> centreOver_;
    QPoint centreAskedAt_;
    QPointer<QWidget> opener_;
    QPointer<QWidget> greyedFocus_;
    Qt::WindowFlags baseType_;
};

// The Motif window-manager hints of a window (flags, functions,
// decorations, input mode, status; all 0 where the window has none) with
// the move function withdrawn. The functions left are named one by one:
// window managers read the "all but these" form differently.
std::array<std::uint32_t, 5> motifHintsWithoutMove(std::array<std::uint32_t, 5> hints);

} // namespace platform
