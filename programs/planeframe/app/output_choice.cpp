#include "programs/planeframe/app/output_choice.h"

#include "programs/planeframe/app/design_host.h"
#include "programs/planeframe/app/fonts.h"
#include "programs/planeframe/app/icons.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/messages.h"

#include "platform/ui/bring_forward.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

// ---------------------------------------------------------------- Form12

Form12::Form12(Form1& main)
    : platform::Form(nullptr, fixedDialogFlags)
    , main_(main)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("                  Ausgabewahl"));
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 4710, 8460);
    setFixedBorder(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, 60, 4455, 7920);

    struct Entry {
        int index;
        const char* caption;
        const char* tip;
        bool separatorAbove;
    };
    static const Entry entries[] = {
        {0, "Grafiken  -  Gesamtsystem", "Grafische Darstellung der System und Zustandslinien", false},
        {9, "Grafiken  -  Stabgruppen", "Grafische Ausgabe bestimmter Stäbe", false},
        {1, "Grafiken / Werte  -  Einzelstab", "Grafische Darstellung und numerische Werte der Einzelstäbe", false},
        {8, "Knotenverformungen", "Verformungen der Knotenpunkte anzeigen", false},
        {2, " Auflagerreaktionen", "Numerische Werte der Auflagerkräfte", false},
        {3, " Bemessung", "Auswahl der Bemessungsparameter und Start der Bemessung", true},
        {6, "Druck / Export", "Ausdruck / Export der Daten", true},
        {7, "Zurück", "Zurück zum Hauptfenster", true},
    };
    double top = 120;
    for (const Entry& e : entries) {
        if (e.separatorAbove) {
            auto* line = new QFrame(frame);
            line->setFrameShape(QFrame::HLine);
            platform::setTwipsGeometry(line, 120, top + 15, 4215, 30);
            top += 90;
        }
        auto* b = new QPushButton(QString::fromUtf8(e.caption), frame);
        b->setToolTip(QString::fromUtf8(e.tip));
        b->setIcon(outputChoiceIcon(e.index));
        b->setIconSize(QSize(22, 22));
        b->setFont(arial(8.25, true));
        platform::setTwipsGeometry(b, 120, top, 4215, 855);
        top += 855 + 15;
        ComAuswahl[std::size_t(e.index)] = b;
        const int index = e.index;
        connect(b, &QPushButton::clicked, this, [this, index] { ComAuswahl_Click(index); });
    }
}

void Form12::Form_Load()
{
    centerOnScreen();
    main_.setEnabled(false);
    Model& m = main_.model();
    CountBarsByMaterial(m);
    const bool anyDesignable = m.SteelBarCount > 0 || m.TimberBarCount > 0 || m.ConcreteBarCount > 0 || m.FreeSectionBarCount > 0;
    ComAuswahl[3]->setEnabled(anyDesignable && m.CalculationMode != 1);
}

void Form12::closingAnimation()
{
    double h = platform::twipsHeight(this);
    double w = platform::twipsWidth(this);
    // A click let through here may close the window itself; it may be gone
    // once the events have run.
    const QPointer<Form12> alive(this);
    for (; h >= 0; h -= 200) {
        platform::doEvents();
        if (!alive)
            return;
        w = std::max(0.0, w - 100);
        const QSize px(platform::twipsToPixels(w), platform::twipsToPixels(h));
        setFixedSize(px);
    }
    unload();
}

void Form12::ComAuswahl_Click(int index)
{
    Model& m = main_.model();
    switch (index) {
    case 0:
        main_.values().setWholeSystemGroup(m.barCount());
        main_.buttonsonandoff1(2);
        closingAnimation();
        break;
    case 9:
        if (!platform::bringForward(main_.openWindow("Form21")))
            main_.own(new Form21(main_))->showModeless(&main_);
        main_.Comm1[0]->setEnabled(false);
        closingAnimation();
        break;
    // A result window that is open already comes forward instead of a second.
    case 1:
        if (!platform::bringForward(main_.openWindow("Form9")))
            main_.own(makeForm9(main_))->showModeless(this);
        break;
    case 8:
        if (!platform::bringForward(main_.openWindow("Form20")))
            main_.own(makeForm20(main_))->showModeless(this);
        break;
    case 2:
        if (!platform::bringForward(main_.openWindow("Form16")))
            main_.own(makeForm16(main_))->showModeless(this);
        break;
    case 3: makeForm37(main_)->showModeless(this); break;
    case 6: main_.own(new Form6(main_))->show(); break;
    case 7:
        main_.setEnabled(true);
        closingAnimation();
        break;
    default: break;
    }
}

void Form12::Form_Unload(bool& cancel)
{
    (void)cancel;
    platform::doEvents();
    main_.setEnabled(true);
    main_.setCalculateEnabled(true);
}

// ---------------------------------------------------------------- Form21

Form21::Form21(Form1& main)
    : platform::Form(nullptr, fixedDialogFlags)
    , main_(main)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("  Auswahl der Stabgruppen"));
    setDeleteOnUnload(true);
    setTopmost(true);
    platform::setTwipsSize(this, 6510, 7725);
    setFixedBorder(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, 120, 6255, 6360);
    auto* l1 = new QLabel(QStringLiteral("vorhandene Stäbe:"), frame);
    platform::setTwipsGeometry(l1, 240, 120, 2700, 255);
    auto* l2 = new QLabel(QStringLiteral("ausgewählte Stäbe"), frame);
    platform::setTwipsGeometry(l2, 3240, 120, 2700, 255);
    List1 = new platform::ListBox(frame);
    List2 = new platform::ListBox(frame);
    platform::setTwipsGeometry(List1, 240, 420, 2760, 4200);
    platform::setTwipsGeometry(List2, 3240, 420, 2760, 4200);

    auto button = [this](QWidget* parent, const char* caption, const char* tip, double l, double t, double w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setToolTip(QString::fromUtf8(tip));
        platform::setTwipsGeometry(b, l, t, w, 375);
        return b;
    };
    Command4 = button(frame, "ausgewählte Stäbe in Liste aufnehmen", "Stab zur Liste hinzufügen", 240, 4800, 5760);
    Command3 = button(frame, "ausgewählte Stäbe aus Liste entfernen", "Stab aus Liste entfernen", 240, 5280, 5760);
    Command1 = button(frame, "Alle Stäbe aus Liste löschen", "Liste löschen", 240, 5760, 5760);
    Command5 = button(this, "Abbruch", "Abbruch", 120, 6720, 3000);
    Command2 = button(this, "Übernehmen und zurück", "Übernehmen der Liste", 3375, 6720, 3000);

    connect(List1, &platform::ListBox::Click, this, &Form21::List1_Click);
    connect(List2, &platform::ListBox::Click, this, &Form21::List2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form21::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Form21::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form21::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form21::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &Form21::Command5_Click);
}

bool Form21::ticked(const platform::ListBox* list, int i)
{
    const QListWidgetItem* it = list->item(i);
    return it && it->checkState() == Qt::Checked;
}

void Form21::setTicked(platform::ListBox* list, int i, bool on)
{
    if (QListWidgetItem* it = list->item(i))
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

namespace {

void addTickable(platform::ListBox* list, const QString& text)
{
    list->AddItem(text);
    if (QListWidgetItem* it = list->item(list->NewIndex())) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

} // namespace

Form26* Form21::thumbnail()
{
    return thumbnail_.data();
}

void Form21::redrawThumbnail()
{
    if (Form26* t = thumbnail())
        t->Zeichnen99(highlightedBar);
}

void Form21::Form_Load()
{
    centerOnScreen();
    main_.setEnabled(false);
    List1->Clear();
    List2->Clear();
    for (int i = 1; i <= main_.model().barCount(); ++i)
        addTickable(List1, QString::number(i));
    highlightedBar = 1;
    thumbnail_ = &thumbnailWindow(main_);
    thumbnail_->show();
    redrawThumbnail();
    Command3->setEnabled(false);
    Command4->setEnabled(false);
}

void Form21::List1_Click()
{
    highlightedBar = Int16(List1->ListIndex() + 1);
    redrawThumbnail();
    Command4->setEnabled(true);
}

void Form21::List2_Click()
{
    Command3->setEnabled(true);
    redrawThumbnail();
}

void Form21::Command4_Click()
{
    platform::doEvents();
    const int bars = main_.model().barCount();
    for (int i = 1; i <= bars; ++i) {
        if (ticked(List1, i - 1)) {
            addTickable(List2, QString::number(i));
            setTicked(List1, i - 1, false);
        }
    }
    Command4->setEnabled(false);
}

void Form21::Command3_Click()
{
    QStringList keep;
    for (int i = 0; i < List2->ListCount(); ++i)
        if (!ticked(List2, i))
            keep << List2->List(i);
    List2->Clear();
    for (const QString& s : keep)
        addTickable(List2, s);
    Command3->setEnabled(false);
}

void Form21::Command1_Click() { List2->Clear(); }

void Form21::Command2_Click()
{
    const int n = List2->ListCount();
    if (n == 0) {
        ShowMessage(74);
        return;
    }
    if (n > main_.model().barCount()) {
        ShowMessage(75);
        return;
    }
    ShellValues& v = main_.values();
    v.BarGroupCount = Int16(n);
    v.BarGroupBars.redim(Bounds{1, n});
    for (int i = 1; i <= n; ++i)
        v.BarGroupBars(i) = Int16(List2->List(i - 1).toInt());
    main_.buttonsonandoff1(2);
    unload();
}

void Form21::Command5_Click()
{
    main_.buttonsonandoff1(1);
    unload();
}

// The topmost flag, set once when the dialog is made, holds over every resize.
void Form21::Form_Resize() {}

void Form21::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (Form26* t = thumbnail())
        t->unload();
}

// ---------------------------------------------------------------- Form29

Form29::Form29(QWidget* mainWindow)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint)
    , main_(mainWindow)
{
    setObjectName(QStringLiteral("Form29"));
    setDeleteOnUnload(true);
    setTopmost(true);
    platform::setTwipsSize(this, 8175, 735);
    setFixedBorder(true);
    Command1 = new QPushButton(QStringLiteral("Berechnung läuft ..."), this);
    Command1->setFont(arial(20.25, true, true));
    Command1->setFocusPolicy(Qt::NoFocus);
    platform::setTwipsGeometry(Command1, 0, 0, 8175, 735);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Form29::setStage(const QString& text)
{
    Command1->setText(text);
    platform::doEvents();
}

void Form29::Form_Resize() {}

void Form29::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (QWidget* w = main_.data())
        w->setEnabled(true);
}

} // namespace planeframe
