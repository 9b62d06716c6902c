#include "programs/planeframe/app/combination_dialogs.h"

#include "programs/planeframe/app/fonts.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/tool_pictures.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>

#include <cmath>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QPushButton* greyButton(const QString& caption, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setFont(arial(9, true));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    b->setPalette(p);
    return b;
}

const QString kHint = QStringLiteral(" Hinweis");

} // namespace

// ---------------------------------------------------------------- Form51

Form51::Form51(Model& m)
    : platform::Form(nullptr, fixedDialogFlags)
    , m_(m)
{
    setObjectName(QStringLiteral("Form51"));
    setWindowTitle(QStringLiteral("  LFK eingeben"));
    setDeleteOnUnload(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    platform::setTwipsSize(this, 7815, 6660);
    setFixedBorder(true);

    Frame1 = new QGroupBox(this);
    platform::setTwipsGeometry(Frame1, 120, 0, 7575, 4815);
    Tabelle1 = new sheetbox::v2::SheetBox(Frame1);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 240, 4455, 4095);
    Label1 = new QLabel(QStringLiteral("vorhandene LFK:"), Frame1);
    Label1->setFont(arial(8.25, true));
    Label1->setStyleSheet(QStringLiteral("color: #0000ff;"));
    platform::setTwipsGeometry(Label1, 4800, 240, 2535, 255);
    List1 = new platform::ListBox(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(arial(8.25, true));
    platform::setTwipsGeometry(List1, 4800, 480, 2535, 900);
    connect(List1, &platform::ListBox::Click, this, &Form51::List1_Click);

    ComLFNew = greyButton(QStringLiteral("neues LFK"), QStringLiteral("neues LFK erzeugen"), Frame1);
    ComBearb = greyButton(QStringLiteral("LFK bearbeiten"), QStringLiteral("aktuelles LFK bearbeiten"), Frame1);
    ComDelLFaktiv = greyButton(QStringLiteral("LFK löschen"), QStringLiteral("aktuelles LFK löschen"), Frame1);
    ComDelAll = greyButton(QStringLiteral("alle LFK löschen"), QStringLiteral("Alle vorhandenen LFK löschen"), Frame1);
    int top = 1560;
    for (QPushButton* b : {ComLFNew, ComBearb, ComDelLFaktiv, ComDelAll}) {
        platform::setTwipsGeometry(b, 4800, top, 2535, 615);
        top += 720;
    }
    connect(ComLFNew, &QPushButton::clicked, this, &Form51::ComLFNew_Click);
    connect(ComBearb, &QPushButton::clicked, this, &Form51::ComBearb_Click);
    connect(ComDelLFaktiv, &QPushButton::clicked, this, &Form51::ComDelLFaktiv_Click);
    connect(ComDelAll, &QPushButton::clicked, this, &Form51::ComDelAll_Click);

    Check1 = new platform::CheckBox(QStringLiteral(" aussergewöhnliche LFK"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(arial(8.25, true));
    platform::setTwipsGeometry(Check1, 120, 4440, 6135, 255);
    connect(Check1, &QCheckBox::clicked, this, &Form51::Check1_Click);
    // Left, the box stores its mark as a click does.
    connect(platform::ControlFocus::of(Check1), &platform::ControlFocus::lostFocus, this, &Form51::Check1_Click);

    ComAbbruch = greyButton(QStringLiteral("Abbruch ohne Übernehmen"), QStringLiteral("Eingabe abbrechen"), this);
    platform::setTwipsGeometry(ComAbbruch, 120, 4920, 7575, 735);
    connect(ComAbbruch, &QPushButton::clicked, this, &Form51::ComAbbruch_Click);
    ComEnde = greyButton(QStringLiteral("Übernehmen und Zurück"), QStringLiteral("Zurück zum Hauptprogramm"), this);
    platform::setTwipsGeometry(ComEnde, 120, 5760, 7575, 735);
    connect(ComEnde, &QPushButton::clicked, this, &Form51::ComEnde_Click);
    ComLFNew->setIcon(common::toolPicture(common::ToolPicture::RowAdd));
    ComBearb->setIcon(common::toolPicture(common::ToolPicture::Options));
    ComDelLFaktiv->setIcon(common::toolPicture(common::ToolPicture::RowDelete));
    ComDelAll->setIcon(common::toolPicture(common::ToolPicture::RowsClear));
    ComAbbruch->setIcon(common::toolPicture(common::ToolPicture::Cancel));
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Finish));
    for (QPushButton* b : {ComLFNew, ComBearb, ComDelLFaktiv, ComDelAll, ComAbbruch, ComEnde})
        b->setCursor(Qt::PointingHandCursor);
}

Form51::~Form51() = default;

void Form51::Form_Load()
{
    centerOnScreen();
    entryCopy_ = LfkTable::of(m_);
    CurrentLfk = 1;

    using common::Cell;
    Tabelle1->setCols(3);
    Tabelle1->setRows(1);
    struct Column {
        const char* caption;
        const char* prec;
        bool locked;
        int maxLength;
        double min, max;
    };
    const Column columns[3] = {
        {"Lastfall", "0", true, 2, kCombinationLoadCaseColumn.min, kCombinationLoadCaseColumn.max},
        {"Gamma,F", "0.00", false, 6, kCombinationFactorColumn.min, kCombinationFactorColumn.max},
        {"Psi,0", "0.00", false, 6, kCombinationFactorColumn.min, kCombinationFactorColumn.max}};
    for (int c = 1; c <= 3; ++c) {
        const Column& col = columns[c - 1];
        const Cell cc(c);
        Tabelle1->setColCaption(cc, QString::fromUtf8(col.caption));
        Tabelle1->setElement(cc, 1);
        Tabelle1->setColWidth(cc, 1275);
        Tabelle1->setCellPrec(cc, QString::fromUtf8(col.prec));
        Tabelle1->setCellLocked(cc, col.locked);
        Tabelle1->setCellmaxLength(cc, col.maxLength);
        Tabelle1->setCellValidation(cc, true);
        Tabelle1->setCellmaxValue(cc, Cell(col.max));
        Tabelle1->setCellminValue(cc, Cell(col.min));
        if (c == 1)
            Tabelle1->setCellColor(cc, 0x0000FFFF); // yellow, 0x00BBGGRR
    }
    Tabelle1->RemoveRow(Cell(1));

    fillList(false);
    Anzeige();
}

void Form51::Form_QueryUnload(bool& /*cancel*/, int unloadMode)
{
    // A close past the two buttons keeps what was stored, as an unload does;
    // a changed combination still marks the position unsaved and drops a
    // combination run's results, as the commit does.
    if (unloadMode == platform::vbFormControlMenu)
        noteChangedCombinations();
}

// A changed combination is a change of the position: closing or opening
// another file asks to save it. The results of a combination run belong to
// the combinations it had; offered under the new names they would be those
// of other sets. Results of any other run read none of them, also where the
// mode has been switched since. What free slots hold is neither saved nor
// read by a run, so only the combinations in use are compared.
void Form51::noteChangedCombinations()
{
    if (LfkTable::of(m_).sameCombinations(entryCopy_))
        return;
    m_.DataSaved = common::Cell(0);
    if (m_.ResultsPresent && m_.CombinationResults)
        DropResults(m_);
}

void Form51::fillList(bool selectLast)
{
    selectingInCode_ = true;
    List1->Clear();
    for (int k = 1; k <= m_.LfkCount; ++k)
        List1->AddItem(QString::number(k));
    if (List1->ListCount() > 0)
        List1->setListIndex(selectLast ? List1->ListCount() - 1 : 0);
    selectingInCode_ = false;
}

void Form51::Anzeige()
{
    using common::Cell;
    Tabelle1->Refresh();
    const int k = CurrentLfk;
    // A slot beyond LfkCount is free and shows no terms.
    const int terms = (k <= m_.LfkCount && m_.LfkTermCount.inRange(k))
        ? std::clamp<int>(m_.LfkTermCount(k), 0, LfkTermSlots)
        : 0;
    Tabelle1->setRows(terms);
    for (int t = 1; t <= terms; ++t)
        for (int v = 1; v <= LfkTermValues; ++v)
            Tabelle1->setValue(Cell(t), Cell(v), Cell(m_.LfkTerms(v, t, k)));
    const QSignalBlocker block(Check1);
    Check1->setValue(m_.LfkAccidental.inRange(k) && m_.LfkAccidental(k).value ? 1 : 0);
}

void Form51::storeShownRows(int k)
{
    using common::Cell;
    if (!m_.LfkTerms.inRange(LfkTermValues, LfkTermSlots, k))
        return;
    const int rows = std::min(Tabelle1->Rows(), LfkTermSlots);
    for (int t = 1; t <= rows; ++t)
        for (int v = 1; v <= LfkTermValues; ++v)
            m_.LfkTerms(v, t, k) = Tabelle1->Value(Cell(t), Cell(v)).num();
}

void Form51::List1_Click()
{
    if (selectingInCode_ || List1->ListIndex() < 0)
        return;
    storeShownRows(CurrentLfk);
    if (m_.LfkAccidental.inRange(CurrentLfk))
        m_.LfkAccidental(CurrentLfk) = Check1->Value() == 1;
    CurrentLfk = List1->ListIndex() + 1;
    Anzeige();
}

void Form51::Check1_Click()
{
    if (m_.LfkAccidental.inRange(CurrentLfk))
        m_.LfkAccidental(CurrentLfk) = Check1->Value() == 1;
}

void Form51::ComLFNew_Click()
{
    if (m_.LfkCount >= LfkSlots) {
        platform::MsgBox(QStringLiteral("Die maximale Anzahl von 50 LF-Kollektiven wurde erreicht!"),
                         platform::vbInformation, kHint);
        return;
    }
    if (!fitsResultSlots(m_.LoadCaseCount, m_.LfkCount + 1)) {
        platform::MsgBox(QStringLiteral("Lastfälle und Kombinationen dürfen mit den zwei Extremwertsätzen nicht mehr als "
                                        "%1 Ergebnissätze brauchen; es kann keine weitere Kombination angelegt werden.")
                             .arg(ResultSlots),
                         platform::vbInformation, kHint);
        return;
    }
    storeShownRows(CurrentLfk);
    if (m_.LfkAccidental.inRange(CurrentLfk))
        m_.LfkAccidental(CurrentLfk) = Check1->Value() == 1;
    m_.LfkCount = Int16(m_.LfkCount + 1);
    CurrentLfk = m_.LfkCount;
    m_.LfkTermCount(CurrentLfk) = 0;
    m_.LfkAccidental(CurrentLfk) = false;
    fillList(true);
    Anzeige();
    showDeclaration();
}

void Form51::ComBearb_Click()
{
    if (m_.LfkCount <= 0) {
        platform::MsgBox(QStringLiteral("Es wurde noch kein LFK eingegeben!"), platform::vbInformation, kHint);
        return;
    }
    storeShownRows(CurrentLfk);
    {
        const QSignalBlocker block(Check1);
        Check1->setValue(m_.LfkAccidental(CurrentLfk).value ? 1 : 0);
    }
    showDeclaration();
}

void Form51::showDeclaration()
{
    declaration_ = new Form52(*this);
    declaration_->showModeless(this);
}

void Form51::ComDelLFaktiv_Click()
{
    if (platform::MsgBox(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"),
                         platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    Tabelle1->Refresh();
    if (m_.LfkCount <= 0)
        return;
    DeleteLfk(m_, CurrentLfk);
    CurrentLfk = 1;
    fillList(false);
    Anzeige();
}

void Form51::ComDelAll_Click()
{
    if (platform::MsgBox(QStringLiteral("Sollen wirklich alle LFK gelöscht werden ?"),
                         platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    Tabelle1->Refresh();
    DeleteAllLfk(m_);
    selectingInCode_ = true;
    List1->Clear();
    selectingInCode_ = false;
    CurrentLfk = 1;
    const QSignalBlocker block(Check1);
    Check1->setValue(0);
}

void Form51::ComEnde_Click()
{
    if (m_.LfkTermCount.inRange(CurrentLfk)) {
        m_.LfkTermCount(CurrentLfk) = Int16(std::min(Tabelle1->Rows(), LfkTermSlots));
        m_.LfkAccidental(CurrentLfk) = Check1->Value() == 1;
        storeShownRows(CurrentLfk);
    }
    noteChangedCombinations();
    unload();
}

void Form51::ComAbbruch_Click()
{
    entryCopy_.restoreInto(m_);
    unload();
}

// ---------------------------------------------------------------- Form52

Form52::Form52(Form51& list)
    : platform::Form(nullptr, fixedDialogFlags)
    , list_(list)
{
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(QStringLiteral("  LFK deklarieren"));
    setDeleteOnUnload(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    platform::setTwipsSize(this, 5055, 4005);
    setFixedBorder(true);
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(arial(8.25, false));
    platform::setTwipsGeometry(List1, 120, 120, 4815, 2700);
    ComEnde = greyButton(QStringLiteral("Übernehmen und Zurück"), QStringLiteral("Zurück zum Hauptprogramm"), this);
    platform::setTwipsGeometry(ComEnde, 120, 3000, 4815, 855);
    connect(ComEnde, &QPushButton::clicked, this, &Form52::ComEnde_Click);
}

void Form52::Form_Load()
{
    centerOnScreen();
    const Model& m = list_.model();
    const int k = list_.CurrentLfk;
    setWindowTitle(QStringLiteral("Eingabe von LFK Nummer ") + platform::formatNumber(k, "0"));
    List1->Clear();
    for (int i = 1; i <= m.LoadCaseCount; ++i) {
        const QString name = m.LoadCaseName.inRange(i) ? m.LoadCaseName(i) : QString();
        List1->AddItem(QString::number(i) + QStringLiteral(", ") + name);
        if (QListWidgetItem* it = List1->item(i - 1)) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    }
    if (m.LfkTermCount.inRange(k))
        for (int t = 1; t <= std::min<int>(m.LfkTermCount(k), LfkTermSlots); ++t)
            setTicked(int(std::lround(m.LfkTerms(1, t, k))), true);
}

bool Form52::ticked(int loadCase) const
{
    const QListWidgetItem* it = List1->item(loadCase - 1);
    return it && it->checkState() == Qt::Checked;
}

void Form52::setTicked(int loadCase, bool on)
{
    if (loadCase < 1)
        return;
    if (QListWidgetItem* it = List1->item(loadCase - 1))
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void Form52::ComEnde_Click()
{
    Model& m = list_.model();
    std::vector<int> chosen;
    for (int i = 1; i <= m.LoadCaseCount; ++i)
        if (ticked(i))
            chosen.push_back(i);
    if (DeclareLfkTerms(m, list_.CurrentLfk, chosen) == 0) {
        platform::MsgBox(QStringLiteral("Es wurden noch keine Lastfälle ausgewählt!"), platform::vbCritical,
                         QStringLiteral(" Fehler"));
        return;
    }
    list_.Anzeige();
    committed_ = true;
    unload();
}

void Form52::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // No cancel: left only through a commit that names a load case.
    if (unloadMode == platform::vbFormControlMenu && !committed_)
        cancel = true;
}

} // namespace planeframe
