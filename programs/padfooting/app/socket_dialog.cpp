#include "programs/padfooting/app/socket_dialog.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/app/socket_input.h"
#include "programs/padfooting/model/tables.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace padfooting {

using platform::MsgBox;

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

struct BoxSpec {
    const char* caption;
    const char* unit;
    double min, max;
    const char* prec;
};

constexpr double kNoLimit = 1e300;

const BoxSpec kBoxes[17] = {{"bo,x =", "cm", 10, 1000, "0.0"},       {"bu,x =", "cm", 10, 1000, "0.0"},
                            {"to,x =", "cm", 8, 1000, "0.0"},        {"hk =", "cm", 10, 1000, "0.0"},
                            {"tk =", "cm", -kNoLimit, 1000, "0.0"},  {"tf =", "cm", -kNoLimit, 20, "0.0"},
                            {"d1 =", "cm", 3, 20, "0.0"},            {"d2 =", "cm", 3, 20, "0.0"},
                            {"ds =", "cm", 3, 20, "0.0"},            {"bo,y =", "cm", 10, 1000, "0.0"},
                            {"bu,y =", "cm", 10, 1000, "0.0"},       {"to,y =", "cm", 8, 1000, "0.0"},
                            {"erf.As,1 = erf.As,2 =", "cm²", -kNoLimit, 200, "0.00"},
                            {"erf.As,3 = erf.As,4 =", "cm²", -kNoLimit, 200, "0.00"},
                            {"vorh.As,1 = vorh.As,2 =", "cm²", 0.1, 200, "0.00"},
                            {"vorh.As,3 = vorh.As,4 =", "cm²", 0.1, 200, "0.00"},
                            {"Neigungswinkel der Druckstrebe Phi =", "° (Standard = 45°)", 30, 60, "0.0"}};

QPushButton* hint(QWidget* parent, const QString& tip, double l, double t)
{
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, 330, 300);
    return b;
}

} // namespace

Form19::Form19(Form1& main)
    : main_(main)
{
    setWindowTitle(QStringLiteral("  Köchereingabe"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Opti"), QStringLiteral("Comb")});
    const double width = 10500;
    platform::setTwipsSize(this, width, 8700);
    auto* kinds = new QButtonGroup(this);
    const char* kindCaptions[3] = {" kein Köcher vorhanden", " aufgesetzter Köcher mit / ohne Vertiefung",
                                   " Blockfundament (eingelassener Köcher)"};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(kindCaptions[i]), this);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 120 + 300 * i, 6000, 285);
        kinds->addButton(Option1[std::size_t(i)]);
    }
    PictureBehind = new QLabel(this);
    platform::setTwipsGeometry(PictureBehind, 120, 1100, width - 240, 6700);
    PictureBehind->setScaledContents(true);
    SSTab1 = new platform::TabPages(this);
    platform::setTwipsGeometry(SSTab1, 120, 1100, width - 240, 6700);
    QWidget* x = SSTab1->addPage(QStringLiteral("Geometrie x-Richtung"));
    QWidget* y = SSTab1->addPage(QStringLiteral("Geometrie y-Richtung"));
    QWidget* p = SSTab1->addPage(QStringLiteral("Bemessungsparameter / Stützenbewehrung"));
    auto box = [this](QWidget* parent, int i, double l, double t, double captionWidth, double unitWidth) {
        const BoxSpec& s = kBoxes[i];
        auto* b = new platform::ValueBox2(parent);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(s.caption));
        b->setDimension(QString::fromUtf8(s.unit));
        b->setLabeltextwidth(captionWidth);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(unitWidth);
        b->setMinvalue(s.min);
        b->setMaxvalue(s.max);
        b->setPrec(QString::fromLatin1(s.prec));
        b->setMaxlength(8);
        platform::setTwipsGeometry(b, l, t, captionWidth + 900 + unitWidth, 300);
        Textbox1[std::size_t(i)] = b;
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { changed(); }); });
        // A paste or a drop presses no key the dialog sees, yet the closing
        // stores the value.
        connect(b->field(), &QLineEdit::textEdited, this, [this] { main_.DataSaved() = 0; });
    };
    for (int i = 0; i <= 8; ++i)
        box(x, i, 120, 240 + 360 * i, 900, 500);
    auto* walls = new QButtonGroup(this);
    Option2[0] = new platform::OptionButton(QStringLiteral("Köcher verzahnt / profiliert"), x);
    Option2[1] = new platform::OptionButton(QStringLiteral("Köcher glatt"), x);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option2[std::size_t(i)], 120, 3650 + 300 * i, 3500, 285);
        walls->addButton(Option2[std::size_t(i)]);
    }
    Command10 = hint(x, QStringLiteral("Info zur Profilierung"), 3700, 3650);
    for (int i = 9; i <= 11; ++i)
        box(y, i, 120, 240 + 360 * (i - 9), 900, 500);
    Comxy = new QPushButton(QStringLiteral("Geometrie wie x-Richtung"), y);
    Comxy->setToolTip(QStringLiteral("Geometrie für y-Richtung wie x-Richtung festlegen"));
    platform::setTwipsGeometry(Comxy, 120, 1500, 3000, 420);
    for (int t = 0; t < 2; ++t) {
        TabPicture[std::size_t(t)] = new QLabel(t == 0 ? x : y);
        platform::setTwipsGeometry(TabPicture[std::size_t(t)], 4600, 240, 5400, 5400);
    }
    auto* methods = new QButtonGroup(this);
    const char* methodCaptions[3] = {"Bemessung nach Heft 411", "Bemessung nach DBV",
                                     "Bemessung für Blockfundamente mit glatter Köcherwand"};
    for (int i = 0; i < 3; ++i) {
        Option3[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(methodCaptions[i]), p);
        platform::setTwipsGeometry(Option3[std::size_t(i)], 120, 180 + 300 * i, 6000, 285);
        methods->addButton(Option3[std::size_t(i)]);
    }
    for (int i = 12; i <= 15; ++i)
        box(p, i, 120, 1200 + 360 * (i - 12), 2400, 500);
    Command1 = hint(p, QStringLiteral("Info zur erf. Bewehrung"), 4000, 1200);
    Command8 = hint(p, QStringLiteral("Info zur vorh. Bewehrung"), 4000, 1920);
    TabPicture[2] = new QLabel(p);
    platform::setTwipsGeometry(TabPicture[2], 6600, 1200, 3400, 2000);
    TabPicture[2]->setPixmap(QPixmap::fromImage(columnSectionPicture(TabPicture[2]->size())));
    auto* barLabel = new QLabel(QStringLiteral("max. Durchmesser ="), p);
    platform::setTwipsGeometry(barLabel, 120, 2700, 1800, 255);
    Combo1 = new platform::ComboBox(p);
    platform::setTwipsGeometry(Combo1, 2000, 2670, 900, 330);
    auto* concreteLabel = new QLabel(QStringLiteral("Beton Stütze ="), p);
    platform::setTwipsGeometry(concreteLabel, 3200, 2700, 1400, 255);
    Combo2 = new platform::ComboBox(p);
    platform::setTwipsGeometry(Combo2, 4650, 2670, 1300, 330);
    Check2 = new platform::CheckBox(QStringLiteral("Bewehrung in der Stütze automatisch berechnen"), p);
    platform::setTwipsGeometry(Check2, 120, 3150, 6500, 285);
    Check1 = new platform::CheckBox(
        QStringLiteral("Verankerungs-/ Übergreifungslängen der Stützenbewehrung im Köcher prüfen"), p);
    platform::setTwipsGeometry(Check1, 120, 3480, 8000, 285);
    auto* bond = new QButtonGroup(this);
    auto* anchorage = new QButtonGroup(this);
    const char* options4[4] = {"guter Verbund im Stützenfuß", "mäßiger Verbund im Stützenfuß",
                               "Stützenbewehrung mit geraden Stabenden verankert",
                               "Stützenbewehrung mit Haken am Stabende verankert (nur für Zug zulässig)"};
    // Bond and anchorage each in a frame of their own.
    std::array<QGroupBox*, 2> optionFrames{};
    for (int f = 0; f < 2; ++f) {
        optionFrames[std::size_t(f)] = new QGroupBox(p);
        platform::setTwipsGeometry(optionFrames[std::size_t(f)], 120, 3800 + 700 * f, 8400, 660);
    }
    for (int i = 0; i < 4; ++i) {
        Option4[std::size_t(i)] =
            new platform::OptionButton(QString::fromUtf8(options4[i]), optionFrames[std::size_t(i / 2)]);
        platform::setTwipsGeometry(Option4[std::size_t(i)], 120, 60 + 300 * (i % 2), 8000, 285);
        (i < 2 ? bond : anchorage)->addButton(Option4[std::size_t(i)]);
    }
    box(p, 16, 120, 5300, 3300, 1900);
    // The names Enter moves on from (the value boxes name themselves).
    const auto nameAll = [](auto& options, const QString& name) {
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i]->setObjectName(name.arg(i));
    };
    nameAll(Option1, QStringLiteral("Option1_%1"));
    nameAll(Option2, QStringLiteral("Option2_%1"));
    nameAll(Option3, QStringLiteral("Option3_%1"));
    nameAll(Option4, QStringLiteral("Option4_%1"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));

    ComEnde = new QPushButton(this);
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Finish));
    ComEnde->setToolTip(QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(ComEnde, 60, 7950, width - 120, 600);

    auto click = [this] { guarded([&] { changed(); }); };
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option2)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option3)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option4)
        connect(o, &platform::OptionButton::Click, this, click);
    connect(Check1, &platform::CheckBox::Click, this, click);
    connect(Check2, &platform::CheckBox::Click, this, click);
    connect(Combo1, &platform::ComboBox::Click, this, click);
    connect(Combo2, &platform::ComboBox::Click, this, click);
    // clicked and activated come from the user only, after the handlers above.
    auto chose = [this] { guarded([&] { userChose(); }); };
    for (auto* o : Option1)
        connect(o, &QAbstractButton::clicked, this, chose);
    for (auto* o : Option2)
        connect(o, &QAbstractButton::clicked, this, chose);
    for (auto* o : Option3)
        connect(o, &QAbstractButton::clicked, this, chose);
    for (auto* o : Option4)
        connect(o, &QAbstractButton::clicked, this, chose);
    connect(Check1, &QAbstractButton::clicked, this, chose);
    connect(Check2, &QAbstractButton::clicked, this, chose);
    connect(Combo1, &QComboBox::activated, this, chose);
    connect(Combo2, &QComboBox::activated, this, chose);
    connect(Comxy, &QPushButton::clicked, this, [this] { guarded([&] { Comxy_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    const int info = platform::vbOKOnly | platform::vbInformation;
    connect(Command10, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Profilierung gemäß Bild 35a aus DIN 1045-1 (2008)!"), info,
               QStringLiteral(" Hinweis zur Profilierung"));
    });
    connect(Command1, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Wichtig für die Köcherbemessung ist im Prinzip nur die erforderliche Zugbewehrung in der "
                              "Stütze"),
               info, QStringLiteral(" Hinweis zur erforderlichen Bewehrung"));
    });
    connect(Command8, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Die vorhandene Bewehrung wird nur für die Berechnung der Verankerungs- und "
                              "Übergreifungslängen angesetzt, es wird nicht überprüft, ob diese für die Stützenbemessung "
                              "ausreicht!"),
               info, QStringLiteral(" Hinweis zur vorhandenen Bewehrung"));
    });
    centerOnScreen();
}

void Form19::Form_Load()
{
    LoadingInProgress = true;
    const Model& m = main_.model();
    Combo1->Clear();
    for (const char* d : {"6", "8", "10", "12", "14", "16", "20", "25", "28", "32"})
        Combo1->AddItem(QString::fromLatin1(d));
    Combo2->Clear();
    for (int i = 1; i <= ConcreteClassCount; ++i)
        Combo2->AddItem(ConcreteClassName(i));
    const double values[17] = {m.SocketTopWidthX,  m.SocketBottomWidthX,  m.SocketWallX,           m.SocketHeight,
                               m.SocketDepth,      m.SocketTf,            m.SocketCoverD1,         m.SocketCoverD2,
                               m.SocketCoverDs,    m.SocketTopWidthY,     m.SocketBottomWidthY,    m.SocketWallY,
                               m.ColumnRebarRequired12, m.ColumnRebarRequired34, m.ColumnRebarProvided12,
                               m.ColumnRebarProvided34, m.SocketStrutAngle};
    for (int i = 0; i < 17; ++i)
        Textbox1[std::size_t(i)]->setValue(values[i]);
    Option1[std::size_t(std::clamp(int(m.SocketKind), 1, 3) - 1)]->setValue(true);
    Option2[m.ProfiledSocketWalls ? 0 : 1]->setValue(true);
    Option3[std::size_t(std::clamp(int(m.SocketDesignMethod), 1, 3) - 1)]->setValue(true);
    // A code beyond a list leaves it without a selection.
    Combo1->setListIndex(int(m.ColumnMaxBarSize) - 1);
    Combo2->setListIndex(int(m.ColumnConcreteClass) - 1);
    Check2->setValue(m.AutoColumnRebar ? 1 : 0);
    Check1->setValue(m.CheckColumnAnchorage ? 1 : 0);
    Option4[m.ColumnBondCondition == 2 ? 1 : 0]->setValue(true);
    Option4[m.ColumnBarAnchorage == 2 ? 3 : 2]->setValue(true);
    UpdateSocketControls();
    lastChoices_ = shownChoices();
    LoadingInProgress = false;
}

void Form19::Form_Resize()
{
    setTopmost(true);
}

void Form19::Form_KeyPress(int& keyAscii)
{
    (void)keyAscii;
    main_.DataSaved() = 0;
}

void Form19::changed()
{
    if (!LoadingInProgress)
        UpdateSocketControls();
}

std::array<int, 9> Form19::shownChoices() const
{
    const auto selected = [](const auto& options) {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i]->Value())
                return int(i);
        return -1;
    };
    return {selected(Option1),        int(Option2[0]->Value()), selected(Option3),
            int(Option4[1]->Value()), int(Option4[3]->Value()), Check1->Value(),
            Check2->Value(),          Combo1->ListIndex(),      Combo2->ListIndex()};
}

void Form19::userChose()
{
    const std::array<int, 9> now = shownChoices();
    if (now != lastChoices_)
        main_.DataSaved() = 0;
    lastChoices_ = now;
}

int Form19::pictureVariant() const
{
    const bool profiled = Option2[0]->Value();
    if (Option1[1]->Value())
        return profiled ? 3 : 2;
    if (Option1[2]->Value())
        return profiled ? 1 : 0;
    return -1;
}

void Form19::UpdateSocketControls()
{
    // Setting options below raises their handlers; they must not come back here.
    const bool wasLoading = LoadingInProgress;
    LoadingInProgress = true;
    const bool none = Option1[0]->Value();
    const bool attached = Option1[1]->Value();
    const bool profiled = Option2[0]->Value();
    SSTab1->setVisible(!none);
    if (!none) {
        const std::int16_t kind = attached ? 2 : 3;
        std::int16_t method = Option3[0]->Value() ? 1 : Option3[1]->Value() ? 2 : 3;
        const SocketChoice c = socketChoiceFor(kind, profiled, method);
        Option3[std::size_t(c.method - 1)]->setValue(true);
        Option3[0]->setEnabled(c.heft411Enabled);
        Option3[1]->setEnabled(c.dbvEnabled);
        Option3[2]->setEnabled(c.blockMethodEnabled);
        for (int i : {2, 3, 7, 11})
            Textbox1[std::size_t(i)]->setInputenabled(attached);
        Textbox1[4]->setInputenabled(true);
        const int variant = pictureVariant();
        for (int t = 0; t < 2; ++t)
            TabPicture[std::size_t(t)]->setPixmap(
                QPixmap::fromImage(socketPicture(TabPicture[std::size_t(t)]->size(), variant, t + 1)));
    }
    // The fields follow the method chosen, with or without a socket.
    const bool heft411 = Option3[0]->Value(), dbv = Option3[1]->Value();
    if (heft411) {
        Textbox1[4]->setValue(0);
        Textbox1[4]->setInputenabled(false);
        Check1->setValue(0);
    }
    if (Option3[2]->Value())
        Check1->setValue(0);
    Textbox1[8]->setInputenabled(dbv);
    Textbox1[14]->setInputenabled(dbv);
    Textbox1[15]->setInputenabled(dbv);
    Textbox1[16]->setInputenabled(dbv);
    Combo1->setEnabled(dbv);
    Textbox1[12]->setInputenabled(heft411 || dbv);
    Textbox1[13]->setInputenabled(heft411 || dbv);
    Combo2->setEnabled(heft411 || dbv);
    Check2->setEnabled(heft411 || dbv);
    Check1->setEnabled(dbv);
    const bool anchorage = Check1->Value() == 1;
    for (auto* o : Option4)
        o->setEnabled(anchorage);
    if (Check2->Value() == 1) {
        Textbox1[12]->setInputenabled(false);
        Textbox1[13]->setInputenabled(false);
    } else if (dbv) {
        Textbox1[12]->setInputenabled(true);
        Textbox1[13]->setInputenabled(true);
    }
    PictureBehind->setPixmap(QPixmap::fromImage(socketPicture(PictureBehind->size(), 3)));
    LoadingInProgress = wasLoading;
}

void Form19::Comxy_Click()
{
    bool changes = false;
    for (int i = 0; i < 3; ++i) {
        changes = changes || Textbox1[std::size_t(9 + i)]->value() != Textbox1[std::size_t(i)]->value();
        Textbox1[std::size_t(9 + i)]->setValue(Textbox1[std::size_t(i)]->value());
    }
    // The copies reach the data file through the closing.
    if (changes)
        main_.DataSaved() = 0;
}

void Form19::ComEnde_Click()
{
    for (auto* b : Textbox1)
        b->commitEntry();
    Model& m = main_.model();
    auto v = [this](int i) { return Textbox1[std::size_t(i)]->value(); };
    m.SocketTopWidthX = v(0);
    m.SocketBottomWidthX = v(1);
    m.SocketWallX = v(2);
    m.SocketHeight = v(3);
    m.SocketDepth = v(4);
    m.SocketTf = float(v(5));
    m.SocketCoverD1 = v(6);
    m.SocketCoverD2 = float(v(7));
    m.SocketCoverDs = v(8);
    m.SocketTopWidthY = v(9);
    m.SocketBottomWidthY = float(v(10));
    m.SocketWallY = float(v(11));
    m.ColumnRebarRequired12 = v(12);
    m.ColumnRebarRequired34 = float(v(13));
    m.ColumnRebarProvided12 = v(14);
    m.ColumnRebarProvided34 = float(v(15));
    m.SocketStrutAngle = float(v(16));
    m.ColumnMaxBarSize = std::int16_t(Combo1->ListIndex() + 1);
    m.ColumnConcreteClass = std::int16_t(Combo2->ListIndex() + 1);
    if (Option1[0]->Value()) {
        m.SocketKind = 1;
    } else {
        m.SocketKind = Option1[1]->Value() ? 2 : 3;
        m.ProfiledSocketWalls = Option2[0]->Value();
        m.SocketDesignMethod = Option3[0]->Value() ? 1 : Option3[1]->Value() ? 2 : 3;
        m.ColumnBondCondition = Option4[1]->Value() ? 2 : 1;
        m.ColumnBarAnchorage = Option4[3]->Value() ? 2 : 1;
        m.CheckColumnAnchorage = Check1->Value() == 1;
        m.AutoColumnRebar = Check2->Value() == 1;
        const QString failure = socketInputFailure(m);
        if (!failure.isEmpty()) {
            MsgBox(failure, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
            return;
        }
    }
    main_.Zuordnen();
    main_.setEnabled(true);
    if (platform::shrinkWindow(*this, 600, 1000))
        unload();
}

} // namespace padfooting
