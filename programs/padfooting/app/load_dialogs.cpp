#include "programs/padfooting/app/load_dialogs.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/model/box_limits.h"
#include "programs/padfooting/graphics/check_windows.h"
#include "programs/padfooting/app/column_loads.h"

#include "common/core/settings_files.h"
#include "common/ui/guarded.h"
#include "common/ui/info_graphic_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <cmath>
#include <vector>

namespace padfooting {

using common::Cell;
using platform::MsgBox;

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QPushButton* closingButton(QWidget* parent, double width, double top)
{
    auto* b = new QPushButton(parent);
    b->setIcon(common::toolPicture(common::ToolPicture::Finish));
    b->setToolTip(QStringLiteral("Eingaben beenden"));
    platform::setTwipsGeometry(b, 60, top, width - 120, 600);
    return b;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w,
                    double h = 420)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

void shrinkAndUnload(platform::Form& form)
{
    if (platform::shrinkWindow(form, 600, 1000))
        form.unload();
}

constexpr platform::ColorValue kLightYellow = 255 + 255 * 256 + 192 * 65536;

} // namespace

int loadCaseItem(int code)
{
    static const int items[8] = {0, 1, 2, 3, 7, 4, 5, 6};
    return code >= 1 && code <= 7 ? items[code] : 0;
}

int loadCaseCode(int item)
{
    static const int codes[8] = {0, 1, 2, 3, 5, 6, 7, 4};
    return item >= 1 && item <= 7 ? codes[item] : 0;
}

// --- Form4 -------------------------------------------------------------------------

Form4::Form4(PadState& state)
    : state_(state)
{
    setWindowTitle(QStringLiteral("   Lastkollektiv kopieren"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 4500, 1600);
    Textbox1 = new platform::ValueBox2(this);
    Textbox1->setLabeltext(QStringLiteral("kopieren in Lastkollektiv :"));
    Textbox1->setLabeltextwidth(2600);
    Textbox1->setTextboxwidth(700);
    Textbox1->setDimlabelwidth(0);
    Textbox1->setMinvalue(1);
    Textbox1->setMaxvalue(10);
    Textbox1->setPrec(QStringLiteral("0"));
    Textbox1->setMaxlength(5);
    platform::setTwipsGeometry(Textbox1, 240, 240, 3400, 300);
    Command1 = button(this, QStringLiteral(" Weiter"), QStringLiteral("Weiter"), 240, 800, 1900);
    Command2 = button(this, QStringLiteral(" Abbruch"), QStringLiteral("Abbruch ohne kopieren"), 2300, 800, 1900);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    centerOnScreen();
}

void Form4::Form_Load()
{
    Textbox1->setValue(1);
}

void Form4::Form_Resize()
{
    setTopmost(true);
}

void Form4::Command1_Click()
{
    platform::doEvents();
    Textbox1->commitEntry();
    const int target = std::clamp(int(std::lround(Textbox1->value())), 1, EditedCollectives);
    const int source = std::clamp(state_.CopySourceCollective, 1, EditedCollectives);
    state_.CopyTargetCollective = target;
    Model& m = state_.model;
    m.CollectiveN[target] = m.CollectiveN[source];
    m.CollectiveHx[target] = m.CollectiveHx[source];
    m.CollectiveHy[target] = m.CollectiveHy[source];
    m.CollectiveMx[target] = m.CollectiveMx[source];
    m.CollectiveMy[target] = m.CollectiveMy[source];
    m.CollectiveSurcharge[target] = m.CollectiveSurcharge[source];
    m.CollectiveSoilUnitWeight[target] = m.CollectiveSoilUnitWeight[source];
    m.CollectiveSoilHeight[target] = m.CollectiveSoilHeight[source];
    m.CollectiveStabilityFactor[target] = m.CollectiveStabilityFactor[source];
    m.CollectivePermanentShare[target] = m.CollectivePermanentShare[source];
    shrinkAndUnload(*this);
}

void Form4::Command2_Click()
{
    platform::doEvents();
    state_.CopyTargetCollective = 0;
    shrinkAndUnload(*this);
}

// --- Form9 -------------------------------------------------------------------------

int Form9::boxIndex(int kind, int component)
{
    if (kind >= 1 && kind <= 7 && component >= 0 && component <= 4)
        return 5 * (kind - 1) + component;
    if (kind == 8)
        return component == 1 ? 35 : component == 4 ? 36 : -1;
    if (kind == 9)
        return component == 2 ? 37 : component == 3 ? 38 : -1;
    return -1;
}

Form9::Form9(Form1& main)
    : main_(main)
{
    setWindowTitle(QStringLiteral("   charakt. Lasten eingeben"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
    const double width = 10200;
    platform::setTwipsSize(this, width, 6050);
    const char* heads[5] = {"N [kN]", "Hx [kN]", "Hy [kN]", "Mx [kNm]", "My [kNm]"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        platform::setTwipsGeometry(h, 3900 + 1230 * c, 240, 1150, 255);
    }
    const struct {
        int kind;
        const char* caption;
    } rows[9] = {{1, "ständige Lasten:"},
                 {2, "Schnee:"},
                 {3, "Wind +x:"},
                 {5, "Wind -x:"},
                 {6, "Wind +y:"},
                 {7, "Wind -y:"},
                 {4, "sonstige veränderliche Lasten:"},
                 {8, "Anprall in x-Richtung (für Köcher):"},
                 {9, "Anprall in y-Richtung (für Köcher):"}};
    for (int r = 0; r < 9; ++r) {
        const double top = 560 + 340 * r;
        auto* caption = new QLabel(QString::fromUtf8(rows[r].caption), this);
        platform::setTwipsGeometry(caption, 120, top + 20, 3700, 255);
        for (int c = 0; c < 5; ++c) {
            const int i = boxIndex(rows[r].kind, c);
            if (i < 0)
                continue;
            auto* b = new platform::ValueBox4(this);
            b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
            b->setMinvalue(kLoadBox.min);
            b->setMaxvalue(kLoadBox.max);
            b->setPrec(QStringLiteral("0.00"));
            b->setBackcolor(kLightYellow);
            platform::setTwipsGeometry(b, 3900 + 1230 * c, top, 1150, 300);
            b->setBoxWidth(1150);
            Textbox1[std::size_t(i)] = b;
        }
    }
    auto* note = new QLabel(QStringLiteral("Lasten aus Wind werden jeweils unabhängig angesetzt!"), this);
    note->setStyleSheet(QStringLiteral("color: blue"));
    platform::setTwipsGeometry(note, 120, 3660, 6000, 255);
    Check12 = new platform::CheckBox(QStringLiteral("Schneelasten alternativ 2,3-fach außergewöhnlich ansetzen"), this);
    platform::setTwipsGeometry(Check12, 120, 3980, 6500, 285);
    Command1 = button(this, QStringLiteral("Alle Werte auf Null setzen"), QString(), 6900, 3900, 3100);
    Command2 = button(this, QStringLiteral("Lasten aus Stahl- / Holz- oder Betonstütze übernehmen"),
                      QStringLiteral("Lasten aus einer Stütze übernehmen"), 120, 4450, 4900, 600);
    Command3 = button(this, QStringLiteral("Zusätzliche Einzel- und Linienlasten eingeben"),
                      QStringLiteral("Eingabe zusätzlicher Einzel- und Linienlasten"), 5150, 4450, 4900, 600);
    ComEnde = closingButton(this, width, 5300);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guarded([&] { Command3_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    // Nothing else marks the loads changed: a closing that stores them, or
    // the zeroing that stores at once, would leave a later "Neu" to drop
    // them unasked. textEdited and clicked come from the user only.
    for (auto* b : Textbox1)
        if (b)
            connect(b->field(), &QLineEdit::textEdited, this, [this] { main_.DataSaved() = 0; });
    connect(Check12, &QCheckBox::clicked, this, [this] { main_.DataSaved() = 0; });
    connect(Command1, &QPushButton::clicked, this, [this] { main_.DataSaved() = 0; });
    centerOnScreen();
}

Form9::~Form9()
{
    delete import_.data();
    delete additional_.data();
}

Form10* Form9::importDialog() const
{
    return import_.data();
}

Form12* Form9::additionalLoadsDialog() const
{
    return additional_.data();
}

void Form9::Form_Load()
{
    const Model& m = main_.model();
    for (int k = 1; k <= CharLoadKinds; ++k) {
        const double values[5] = {m.CharLoadN[k], m.CharLoadHx[k], m.CharLoadHy[k], m.CharLoadMx[k], m.CharLoadMy[k]};
        for (int c = 0; c < 5; ++c)
            if (const int i = boxIndex(k, c); i >= 0)
                Textbox1[std::size_t(i)]->setValue(values[c]);
    }
    const bool socket = m.SocketKind != 1;
    for (int i = 35; i <= 38; ++i) {
        if (!socket)
            Textbox1[std::size_t(i)]->setValue(0);
        Textbox1[std::size_t(i)]->setInputenabled(socket);
    }
    Check12->setValue(m.SnowAccidental ? 1 : 0);
}

void Form9::Form_Resize()
{
    setTopmost(true);
}

void Form9::storeBoxes()
{
    Model& m = main_.model();
    for (int k = 1; k <= CharLoadKinds; ++k) {
        auto value = [&](int c) {
            const int i = boxIndex(k, c);
            return i < 0 ? 0.0 : Textbox1[std::size_t(i)]->value();
        };
        m.CharLoadN[k] = value(0);
        m.CharLoadHx[k] = value(1);
        m.CharLoadHy[k] = value(2);
        m.CharLoadMx[k] = value(3);
        m.CharLoadMy[k] = float(value(4));
    }
}

void Form9::Command1_Click()
{
    for (auto* b : Textbox1)
        b->setValue(0);
    Check12->setValue(0);
    storeBoxes();
}

void Form9::Command2_Click()
{
    auto* d = new Form10(main_, *this);
    import_ = d;
    d->showModeless(this);
}

void Form9::Command3_Click()
{
    auto* d = new Form12(main_, *this);
    additional_ = d;
    d->showModeless(this);
}

void Form9::ComEnde_Click()
{
    main_.setEnabled(true);
    platform::doEvents();
    for (auto* b : Textbox1)
        b->commitEntry();
    storeBoxes();
    main_.model().SnowAccidental = Check12->Value() == 1;
    main_.Zuordnen();
    shrinkAndUnload(*this);
}

// --- Form10 ------------------------------------------------------------------------

Form10::Form10(Form1& main, Form9& loads)
    : main_(main)
    , loads_(loads)
{
    setWindowTitle(QStringLiteral("  Stützenposition auswählen und Lasten einlesen"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    const double width = 8400;
    platform::setTwipsSize(this, width, 7200);
    auto* frame = new QGroupBox(QStringLiteral("Stützenposition auswählen (Dateien mit Extension *.abc)"), this);
    platform::setTwipsGeometry(frame, 60, 60, 8220, 4180);
    Drive1 = new QComboBox(frame);
    Drive1->addItem(common::documentsFolder());
    Drive1->addItem(common::rootFolder());
    platform::setTwipsGeometry(Drive1, 60, 390, 3900, 330);
    Dir1 = new QListWidget(frame);
    platform::setTwipsGeometry(Dir1, 60, 790, 3900, 3300);
    File1 = new QListWidget(frame);
    platform::setTwipsGeometry(File1, 4140, 390, 4000, 3700);
    Com1 = button(this, QStringLiteral("Lasten aus gewählter Position einlesen"),
                  QStringLiteral("Lasten aus gewählter Position laden"), 120, 4300, 5600, 500);
    Check3 = new platform::CheckBox(QString(), Com1);
    platform::setTwipsGeometry(Check3, 5250, 120, 255, 255);
    Command1 = button(this, QStringLiteral("i"), QStringLiteral("Infografik"), 5900, 4300, 500, 500);
    Check1 = new platform::CheckBox(QStringLiteral("Lasten aus Wind positiv und negativ ansetzen (alternativ wirkend)"),
                                    this);
    platform::setTwipsGeometry(Check1, 120, 5000, 8100, 285);
    Check2 = new platform::CheckBox(QStringLiteral("Lasten beim Laden der Fundament-Position automatisch aktualisieren"),
                                    this);
    platform::setTwipsGeometry(Check2, 120, 5350, 8100, 285);
    ComEnde = closingButton(this, width, 5900);
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { guarded([&] { Drive1_Change(); }); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        guarded([&] { Dir1_Change(Dir1->row(i)); });
    });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        guarded([&] { File1_Click(File1->row(i)); });
    });
    connect(Com1, &QPushButton::clicked, this, [this] { guarded([&] { Com1_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Check3, &platform::CheckBox::Click, this, [this] { guarded([&] { Check3_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    // The closing stores both options into the data file and nothing else
    // marks them; clicked comes from the user only.
    for (auto* c : {Check1, Check2})
        connect(c, &QCheckBox::clicked, this, [this] { main_.DataSaved() = 0; });
    centerOnScreen();
}

Form10::~Form10()
{
    delete info_.data();
}

void Form10::Form_Load()
{
    loads_.hide();
    const common::SuiteSettings& s = main_.suite();
    setFolder(!s.project.ProjectPath.isEmpty() ? s.project.ProjectPath : s.header.DefaultPath);
    const Model& m = main_.model();
    linkReadBefore_ = m.ColumnLoadsRead;
    linkPositionBefore_ = m.ColumnPositionNumber;
    linkFileBefore_ = m.ColumnLoadFile;
    Check1->setValue(m.WindAlternating ? 1 : 0);
    Check2->setValue(m.AutoRefreshColumnLoads ? 1 : 0);
    Check3->setValue(1);
    Check3->hide();
    main_.state().ColumnLoadTransfer = common::LoadTransfer{};
    main_.model().ColumnLoadsRead = false;
}

void Form10::Form_Resize()
{
    setTopmost(true);
}

void Form10::setFolder(const QString& folder)
{
    QDir dir(folder.isEmpty() ? common::documentsFolder() : folder);
    if (!dir.exists())
        dir = QDir(common::documentsFolder());
    folder_ = common::folderWithSlash(dir.absolutePath());
    Dir1->clear();
    if (!dir.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        Dir1->addItem(d);
    File1->clear();
    // The pattern "*.abc" matches as the window system matches it: whatever the case.
    for (const QString& f : dir.entryList({QStringLiteral("*.abc")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        File1->addItem(f);
}

void Form10::Drive1_Change()
{
    setFolder(Drive1->currentText());
}

void Form10::Dir1_Change(int row)
{
    if (row < 0 || row >= Dir1->count())
        return;
    QDir dir(folder_);
    const QString name = Dir1->item(row)->text();
    if (name == QLatin1String(".."))
        dir.cdUp();
    else
        dir.cd(name);
    setFolder(dir.absolutePath());
}

void Form10::File1_Click(int row)
{
    if (row < 0 || row >= File1->count())
        return;
    main_.model().ColumnLoadFile = common::folderWithSlash(folder_) + File1->item(row)->text();
}

void Form10::Com1_Click()
{
    Model& m = main_.model();
    const QString path = m.ColumnLoadFile;
    auto refuse = [&](const QString& text) {
        hide();
        MsgBox(text, platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler beim Einlesen"));
        m.ColumnLoadsRead = false;
        Check3->hide();
        show();
    };
    if (path.isEmpty() || path.right(3) != QLatin1String("abc")) {
        refuse(QStringLiteral("Lasten konnten nicht eingelesen werden, da keine passende Datei ausgewählt wurde!"));
        return;
    }
    common::LoadTransfer t;
    common::LoadTransferRead read = common::LoadTransferRead::Incomplete;
    QString problem;
    const bool opened = common::readLoadTransferFile(path, t, &read, &problem);
    if (!opened || read != common::LoadTransferRead::Complete) {
        // A file without its header and twenty forces would give a footing
        // designed for no load, a damaged one for loads in the wrong place.
        refuse(opened ? columnFileNotReadText(path, read, problem) : kIncompleteColumnFileText);
        return;
    }
    m.ColumnLoadsRead = true;
    m.ColumnPositionNumber = t.PositionNumber;
    main_.state().ColumnLoadTransfer = t;
    Check3->show();
}

void Form10::Command1_Click()
{
    info_ = common::showInfoGraphicDialog(this, common::InfoGraphicDialog::TwoPictures,
                                  {columnAxesPicture(QSize(480, 620)), loadMappingPicture(QSize(480, 620))});
}

void Form10::Check3_Click()
{
    if (Check3->Value() != 1)
        Check3->setValue(1);
}

void Form10::ComEnde_Click()
{
    Model& m = main_.model();
    m.WindAlternating = Check1->Value() == 1;
    m.AutoRefreshColumnLoads = Check2->Value() == 1;
    if (m.ColumnLoadsRead) {
        // The boxes are written here, not typed, so nothing else marks the
        // loads changed; the closing of the load dialog then stores them and
        // a later "Neu" would drop them unasked. A new link to the column
        // file is kept as well, even where its loads equal the boxes'.
        const auto boxValues = [this] {
            std::array<double, std::tuple_size_v<decltype(loads_.Textbox1)>> v{};
            for (std::size_t i = 0; i < v.size(); ++i)
                v[i] = loads_.Textbox1[i]->value();
            return v;
        };
        const auto before = boxValues();
        const int snowBefore = loads_.Check12->Value();
        for (auto* b : loads_.Textbox1)
            b->setValue(0);
        Model mapped = m;
        const common::LoadTransfer& t = main_.state().ColumnLoadTransfer;
        applyColumnLoads(t, m.WindAlternating, ColumnLoadUse::Import, mapped);
        m.ColumnPositionNumber = mapped.ColumnPositionNumber;
        for (int k = 1; k <= CharLoadKinds; ++k) {
            const double values[5] = {mapped.CharLoadN[k], mapped.CharLoadHx[k], mapped.CharLoadHy[k],
                                      mapped.CharLoadMx[k], mapped.CharLoadMy[k]};
            for (int c = 0; c < 5; ++c)
                if (const int i = Form9::boxIndex(k, c); i >= 0 && (k < 8 || m.SocketKind != 1))
                    loads_.Textbox1[std::size_t(i)]->setValue(values[c]);
        }
        loads_.Check12->setValue(t.AccidentalSnow ? 1 : 0);
        const bool linkChanged = m.ColumnLoadsRead != linkReadBefore_ || m.ColumnPositionNumber != linkPositionBefore_
            || m.ColumnLoadFile != linkFileBefore_;
        if (linkChanged || loads_.Check12->Value() != snowBefore || boxValues() != before)
            main_.DataSaved() = 0;
    } else {
        hide();
        if (MsgBox(QStringLiteral("Es wurden keine Lasten geladen, trotzdem beenden?"),
                   platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes) {
            show();
            return;
        }
    }
    loads_.show();
    shrinkAndUnload(*this);
}

// --- Form12 ------------------------------------------------------------------------

namespace {

struct Column {
    const char* caption;
    int element; // 1 number, 2 list, 3 text
    double width;
    const char* prec;
};

const Column kPointColumns[5] = {{"Lastfall", 2, 2775, ""},
                                 {"Last in kN", 1, 2780, "0.000"},
                                 {"Abstand xF [cm]", 1, 2775, "0.0"},
                                 {"Abstand yF [cm]", 1, 2395, "0.0"},
                                 {"Bemerkung", 3, 2175, ""}};
const Column kLineColumns[7] = {{"Lastfall", 2, 1775, ""},
                                {"Last in kN/m", 1, 1780, "0.000"},
                                {"Abstand xA [cm]", 1, 1775, "0.0"},
                                {"Abstand yA [cm]", 1, 1795, "0.0"},
                                {"Abstand xE [cm]", 1, 1780, "0.0"},
                                {"Abstand yE [cm]", 1, 1745, "0.0"},
                                {"Bemerkung", 3, 2175, ""}};
const char* const kLoadCases[7] = {"1 = ständig",   "2 = Schnee",  "3 = Wind +x",    "4 = Wind -x",
                                   "5 = Wind +y",   "6 = Wind -y", "7 = veränderl.Q"};

void setUpTable(sheetbox::SheetBox4* t, const Column* columns, int count)
{
    t->setAutoRow(false);
    t->setmaxRow(MaxAdditionalLoads);
    t->setCols(count);
    t->setRows(1);
    for (int c = 1; c <= count; ++c) {
        const Column& col = columns[c - 1];
        t->setElement(Cell(c), col.element);
        t->setColCaption(Cell(c), QString::fromUtf8(col.caption));
        t->setColWidth(Cell(c), float(col.width));
        t->setCellLocked(Cell(c), false);
        if (col.element == 1) {
            t->setCellPrec(Cell(c), QString::fromLatin1(col.prec));
            t->setCellmaxLength(Cell(c), 12);
            t->setCellValidation(Cell(c), true);
            t->setCellminValue(Cell(c), Cell(kLoadBox.min));
            t->setCellmaxValue(Cell(c), Cell(kLoadBox.max));
        } else if (col.element == 3) {
            t->setCellmaxLength(Cell(c), 12);
            t->setCellValidation(Cell(c), false);
        }
    }
    if (t->ListCount(Cell(1)) < 7)
        for (int i = 0; i < 7; ++i)
            t->setListItem(Cell(1), Cell(i), Cell(QString::fromUtf8(kLoadCases[i])));
    t->RemoveRow(Cell(1));
}

} // namespace

Form12::Form12(Form1& main, Form9& loads)
    : main_(main)
    , loads_(loads)
{
    setWindowTitle(QStringLiteral("  Eingabe von Einzel- und Linienlasten"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    const double width = 17400;
    platform::setTwipsSize(this, width, 9150);
    auto* pointFrame = new QGroupBox(QStringLiteral("Einzellasten"), this);
    platform::setTwipsGeometry(pointFrame, 60, 60, 17280, 4320);
    auto* lineFrame = new QGroupBox(QStringLiteral("Linienlasten"), this);
    platform::setTwipsGeometry(lineFrame, 60, 4500, 17280, 3840);
    Tabelle2 = new sheetbox::SheetBox4(pointFrame);
    platform::setTwipsGeometry(Tabelle2, 120, 300, 13200, 2900);
    Tabelle3 = new sheetbox::SheetBox4(lineFrame);
    platform::setTwipsGeometry(Tabelle3, 120, 300, 13200, 2900);
    for (const bool lineLoads : {false, true}) {
        auto* picture = new QLabel(lineLoads ? lineFrame : pointFrame);
        platform::setTwipsGeometry(picture, 13440, 300, 2900, 2900);
        picture->setPixmap(QPixmap::fromImage(additionalLoadPicture(picture->size(), lineLoads)));
        (lineLoads ? Picture2 : Picture1) = picture;
    }
    auto* warning = new QLabel(QStringLiteral("Die zusätzlichen Einzellasten werden für den Nachweis des Durchstanzens nicht "
                                              "zur Stützenlast addiert, auch wenn sie von der Lage\nher direkt im Bereich "
                                              "der Stütze liegen! Für diesen Fall muss die Stützenlast entsprechend direkt "
                                              "vom Nutzer erhöht werden!"),
                               pointFrame);
    warning->setStyleSheet(QStringLiteral("color: red"));
    platform::setTwipsGeometry(warning, 120, 3260, 13200, 480);
    const char* tips[3] = {"Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen"};
    const common::ToolPicture icons[3] = {common::ToolPicture::RowAdd, common::ToolPicture::RowDelete,
                                          common::ToolPicture::RowsClear};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(i < 3 ? pointFrame : lineFrame);
        b->setIcon(common::toolPicture(icons[i % 3]));
        b->setToolTip(QString::fromUtf8(tips[i % 3]));
        platform::setTwipsGeometry(b, 16500, 300 + 480 * (i % 3), 450, 420);
        Com2[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([&] { Com2_Click(i); }); });
    }
    Command2 = button(pointFrame, QStringLiteral("Kontrollgrafik anzeigen"), QStringLiteral("Anzeige der Kontrollgrafik"),
                      120, 3800, 3200);
    Command1 = button(lineFrame, QStringLiteral("Kontrollgrafik anzeigen"), QStringLiteral("Anzeige der Kontrollgrafik"),
                      120, 3320, 3200);
    ComEnde = closingButton(this, width, 8460);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
    Tabelle2->ClickRow = [this] { guarded([&] { Tabelle2_ClickRow(); }); };
    Tabelle3->ClickRow = [this] { guarded([&] { Tabelle3_ClickRow(); }); };
    Tabelle2->OnEndEditing = [this] { guarded([&] { keepOnFooting(false); }); };
    Tabelle3->OnEndEditing = [this] { guarded([&] { keepOnFooting(true); }); };
    // A table that gets the focus selects its first row; one that loses it
    // puts its distances back on the footing. Only a move inside this dialog
    // counts: another window (a message, another program) or the dialog
    // greyed under the check graphic, and the return from there, is neither
    // a leave nor an entry.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        guarded([&] {
            for (const bool lineLoads : {false, true}) {
                bool& inside = lineLoads ? lineTableFocused_ : pointTableFocused_;
                const platform::FocusMoves::Move move = platform::followFocusWithin(table(lineLoads), inside, now);
                if (move == platform::FocusMoves::Entered)
                    (lineLoads ? SelectedLineLoadRow : SelectedPointLoadRow) = 1;
                else if (move == platform::FocusMoves::Left)
                    keepOnFooting(lineLoads);
            }
        });
    });
    centerOnScreen();
}

Form12::~Form12()
{
    // Focus moves while the dialog goes must not reach its handlers.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    delete graphic_.data();
}

void Form12::Form_Load()
{
    loads_.hide();
    SelectedPointLoadRow = SelectedLineLoadRow = 0;
    const Model& m = main_.model();
    setUpTable(Tabelle2, kPointColumns, 5);
    // The table makes as many rows as the count rounds to; a row the loads
    // do not fill shows the cleared values.
    const int points =
        int(std::clamp(platform::roundHalfEven(m.PointLoadCount), 0.0, double(MaxAdditionalLoads)));
    if (points > 0) {
        Tabelle2->setRows(points);
        for (int i = 1; i <= points; ++i) {
            if (const int item = loadCaseItem(int(m.PointLoads[i][1])))
                Tabelle2->setValue(Cell(i), Cell(1), Cell(double(item)));
            for (int c = 2; c <= 4; ++c)
                Tabelle2->setValue(Cell(i), Cell(c), Cell(m.PointLoads[i][c]));
            Tabelle2->setValue(Cell(i), Cell(5), Cell(m.LoadRemarks[i][2]));
        }
    }
    setUpTable(Tabelle3, kLineColumns, 7);
    const int lines = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    if (lines > 0) {
        Tabelle3->setRows(lines);
        for (int i = 1; i <= lines; ++i) {
            if (const int item = loadCaseItem(int(m.LineLoads[i][1])))
                Tabelle3->setValue(Cell(i), Cell(1), Cell(double(item)));
            for (int c = 2; c <= 6; ++c)
                Tabelle3->setValue(Cell(i), Cell(c), Cell(double(m.LineLoads[i][c])));
            Tabelle3->setValue(Cell(i), Cell(7), Cell(m.LoadRemarks[i][3]));
        }
    }
    Com2[1]->setEnabled(false);
    Com2[4]->setEnabled(false);
}

void Form12::Form_Resize()
{
    setTopmost(true);
}

void Form12::appendRow(bool lineLoads)
{
    sheetbox::SheetBox4* t = table(lineLoads);
    // A full table takes no row: copying the row above would overwrite the
    // last load.
    if (t->Rowcount() >= MaxAdditionalLoads) {
        Com2[lineLoads ? 3 : 0]->setEnabled(false);
        return;
    }
    t->AddRow();
    const int r = t->Rowcount();
    const int lastLoadColumn = lineLoads ? 6 : 4;
    if (r >= 2) {
        for (int c = 1; c <= lastLoadColumn; ++c)
            t->setValue(Cell(r), Cell(c), t->Value(Cell(r - 1), Cell(c)));
        t->setValue(Cell(r), Cell(lastLoadColumn + 1), Cell(QString()));
    } else {
        t->setValue(Cell(r), Cell(1), Cell(1.0));
        t->setValue(Cell(r), Cell(2), Cell(10.0));
        for (int c = 3; c <= lastLoadColumn; ++c)
            t->setValue(Cell(r), Cell(c), Cell(0.0));
        if (lineLoads) {
            const Model& m = main_.model();
            t->setValue(Cell(r), Cell(5), Cell(m.FootingWidthX / 2));
            t->setValue(Cell(r), Cell(6), Cell(m.FootingWidthY / 2));
        }
    }
    Com2[lineLoads ? 3 : 0]->setEnabled(t->Rowcount() < MaxAdditionalLoads);
}

void Form12::deleteRow(bool lineLoads)
{
    sheetbox::SheetBox4* t = table(lineLoads);
    int& selected = lineLoads ? SelectedLineLoadRow : SelectedPointLoadRow;
    QPushButton* del = Com2[lineLoads ? 4 : 1];
    const int rows = t->Rowcount();
    if (selected < 1 || selected > rows || rows == 0) {
        del->setEnabled(false);
        return;
    }
    // The remark goes up with its load: file and printout pair remark i
    // with load i.
    const int columns = lineLoads ? 7 : 5;
    for (int r = selected; r < rows; ++r)
        for (int c = 1; c <= columns; ++c)
            t->setValue(Cell(r), Cell(c), t->Value(Cell(r + 1), Cell(c)));
    t->RemoveRow(Cell(rows));
    del->setEnabled(false);
    Com2[lineLoads ? 3 : 0]->setEnabled(t->Rowcount() < MaxAdditionalLoads);
    selected = 0;
}

void Form12::Com2_Click(int index)
{
    const bool lineLoads = index >= 3;
    switch (index % 3) {
    case 0: appendRow(lineLoads); break;
    case 1: deleteRow(lineLoads); break;
    default:
        table(lineLoads)->Refresh();
        Com2[lineLoads ? 3 : 0]->setEnabled(true);
        Com2[lineLoads ? 4 : 1]->setEnabled(false);
        (lineLoads ? SelectedLineLoadRow : SelectedPointLoadRow) = 0;
        break;
    }
}

void Form12::Tabelle2_ClickRow()
{
    SelectedPointLoadRow = Tabelle2->SelRow();
    Com2[1]->setEnabled(true);
}

void Form12::Tabelle3_ClickRow()
{
    SelectedLineLoadRow = Tabelle3->SelRow();
    Com2[4]->setEnabled(true);
}

void Form12::keepOnFooting(bool lineLoads)
{
    sheetbox::SheetBox4* t = table(lineLoads);
    const Model& m = main_.model();
    Com2[lineLoads ? 3 : 0]->setEnabled(t->Rowcount() < MaxAdditionalLoads);
    const double hx = m.FootingWidthX / 2, hy = m.FootingWidthY / 2;
    const int last = lineLoads ? 6 : 4;
    for (int r = 1; r <= t->Rowcount(); ++r)
        for (int c = 3; c <= last; ++c) {
            // Columns 3, 5 are x, 4, 6 are y.
            const double half = (c % 2 == 1) ? hx : hy;
            const double v = t->Value(Cell(r), Cell(c)).num();
            if (v > half)
                t->setValue(Cell(r), Cell(c), Cell(half));
            else if (v < -half)
                t->setValue(Cell(r), Cell(c), Cell(-half));
        }
}

namespace {

// The additional loads as the data file keeps them, by value: the rows
// past each count are not written, so what they hold changes nothing.
struct StoredAdditionalLoads {
    std::vector<double> points; // the count, then the loads
    std::int16_t lineCount = 0;
    std::vector<float> lines;
    decltype(Model::LoadRemarks) remarks{};
    bool operator==(const StoredAdditionalLoads&) const = default;
};

StoredAdditionalLoads storedAdditionalLoads(const Model& m)
{
    StoredAdditionalLoads s{{m.PointLoadCount.value()}, m.LineLoadCount, {}, m.LoadRemarks};
    const int points = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
    const int lines = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    for (int i = 1; i <= points; ++i)
        for (int c = 1; c <= 4; ++c)
            s.points.push_back(m.PointLoads[i][c].value());
    for (int i = 1; i <= lines; ++i)
        for (int c = 1; c <= 6; ++c)
            s.lines.push_back(m.LineLoads[i][c]);
    return s;
}

} // namespace

void Form12::storeMarkingChanges(const std::function<void()>& store)
{
    // The tables are stored only here and nothing marks them, so a stored
    // change marks the position changed; else "Neu" would drop it unasked.
    const StoredAdditionalLoads before = storedAdditionalLoads(main_.model());
    store();
    if (storedAdditionalLoads(main_.model()) != before)
        main_.DataSaved() = 0;
}

void Form12::commitPointLoads()
{
    Model& m = main_.model();
    for (auto& row : m.PointLoads)
        row.fill(0);
    const int rows = std::clamp(Tabelle2->Rowcount(), 0, MaxAdditionalLoads);
    m.PointLoadCount = rows;
    for (int i = 1; i <= rows; ++i) {
        m.PointLoads[i][1] = loadCaseCode(int(Tabelle2->Value(Cell(i), Cell(1)).num()));
        for (int c = 2; c <= 4; ++c)
            m.PointLoads[i][c] = Tabelle2->Value(Cell(i), Cell(c)).num();
        m.LoadRemarks[i][2] = Tabelle2->Value(Cell(i), Cell(5)).str();
    }
}

void Form12::commitLineLoads()
{
    Model& m = main_.model();
    for (auto& row : m.LineLoads)
        row.fill(0);
    const int rows = std::clamp(Tabelle3->Rowcount(), 0, MaxAdditionalLoads);
    m.LineLoadCount = std::int16_t(rows);
    for (int i = 1; i <= rows; ++i) {
        m.LineLoads[i][1] = float(loadCaseCode(int(Tabelle3->Value(Cell(i), Cell(1)).num())));
        for (int c = 2; c <= 6; ++c)
            m.LineLoads[i][c] = float(Tabelle3->Value(Cell(i), Cell(c)).num());
        m.LoadRemarks[i][3] = Tabelle3->Value(Cell(i), Cell(7)).str();
    }
}

void Form12::showGraphic(int mode)
{
    main_.state().LoadGraphicMode = mode;
    auto* g = new Form13(main_.model(), mode);
    graphic_ = g;
    hide();
    connect(g, &platform::Form::unloadedForm, this, [this] { show(); });
    g->showModeless(this);
}

void Form12::Command1_Click()
{
    storeMarkingChanges([this] { commitLineLoads(); });
    showGraphic(2);
}

void Form12::Command2_Click()
{
    storeMarkingChanges([this] { commitPointLoads(); });
    showGraphic(1);
}

void Form12::ComEnde_Click()
{
    loads_.show();
    storeMarkingChanges([this] {
        Model& m = main_.model();
        for (auto& row : m.PointLoads)
            row.fill(0);
        for (auto& row : m.LineLoads)
            row.fill(0);
        for (auto& row : m.LoadRemarks)
            row.fill(QString());
        commitPointLoads();
        commitLineLoads();
    });
    shrinkAndUnload(*this);
}

} // namespace padfooting
