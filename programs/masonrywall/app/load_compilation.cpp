#include "programs/masonrywall/app/load_compilation.h"

#include "programs/masonrywall/analysis/check_wall.h"

#include "programs/masonrywall/app/option_dialogs.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace masonrywall {

using common::Cell;
using platform::MsgBox;

namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kPaleYellow = 0xC0FFFF;
// The dialog's buttons show a pointer of their own over them, as the main
// window's do.
constexpr Qt::CursorShape kButtonCursor = Qt::PointingHandCursor;
const QString kFormat = QStringLiteral(
    "^Nr.       |^Bemerkung (aus Position usw.)      |^Formel                           |^Auflast  [kN/m bzw. kN]   ");

QString f3(double v) { return platform::formatNumber(v, "0.000"); }

QFont arialBold()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h, bool blue)
{
    auto* lb = new QLabel(text, parent);
    lb->setFont(arialBold());
    if (blue)
        lb->setStyleSheet(QStringLiteral("color: blue"));
    platform::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

Cell cellAt(const common::Array<Cell, 2>& a, int col, int row)
{
    return a.inRange(col, row) ? a(col, row) : Cell();
}

} // namespace

struct Form24::Events : widesheet::WideSheetEvents {
    std::function<void(int, int)> after;
    void AfterEdit(std::int16_t& Row, std::int16_t& Col, QString&) override { after(Row, Col); }
};

Form24::Form24(Model& model, std::function<void(float)> takeOver) : model_(model), takeOver_(std::move(takeOver))
{
    setWindowTitle(QStringLiteral(" Lastzusammenstellung"));
    setControlBox(false);
    platform::setTwipsSize(this, 15255, 9855);
    setFixedBorder(true);
    setShowInTaskbar(false);

    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 60, 0, 15135, 9735);
    QWidget* c = frame;
    label(c, QStringLiteral("ständige Lasten (charakt. Werte)"), 120, 240, 5775, 255, true);
    Tabelle1 = new widesheet::WideSheet(c);
    platform::setTwipsGeometry(Tabelle1, 120, 480, 14775, 2655);
    Label1 = label(c, QStringLiteral("Summe der Auflasten :   0,00 kN/m bzw. kN"), 120, 3240, 3975, 255, false);
    label(c, QStringLiteral("veränderliche Lasten (charakt. Werte)"), 120, 3720, 5775, 255, true);
    Tabelle2 = new widesheet::WideSheet(c);
    platform::setTwipsGeometry(Tabelle2, 120, 3960, 14775, 2655);
    Label3 = label(c, QStringLiteral("Summe der Auflasten :   0,00 kN/m bzw. kN"), 120, 6720, 3975, 255, false);

    auto* frame2 = new QGroupBox(c);
    platform::setTwipsGeometry(frame2, 120, 7200, 14775, 855);
    Label5 = label(frame2, QStringLiteral("NEd =  kN/m bzw. kN"), 120, 180, 14535, 255, false);
    Label5->setAlignment(Qt::AlignCenter);
    QLabel* factors = label(frame2,
                            QStringLiteral("(GammaF,g = 1,35 / GammaF,q = 1,50 bzw. GammaF,g / GammaF,q = 1,00 bei "
                                           "außergew. LFK)"),
                            120, 480, 14535, 255, true);
    factors->setAlignment(Qt::AlignCenter);

    struct ButtonSpec {
        const char* caption;
        const char* tip;
        double left, top, width, height;
    };
    const ButtonSpec specs[6] = {
        {"Übernehmen", "Werte übernehmen", 120, 9240, 14775, 375},
        {"Abbruch", "zurück ohne Übernahme der Werte", 120, 8760, 14775, 375},
        {"Tabelle löschen", "Tabelle löschen", 12960, 3240, 1935, 495},
        {"Tabelle löschen", "Tabelle löschen", 12960, 6680, 1935, 495},
        {"Kopieren", "Alle Werte aus unterer Tabelle kopieren", 10920, 3240, 1935, 495},
        {"Kopieren", "Alle Werte aus oberer Tabelle kopieren", 10920, 6680, 1935, 495},
    };
    for (int i = 0; i < 6; ++i) {
        const ButtonSpec& s = specs[i];
        auto* b = new QPushButton(QString::fromUtf8(s.caption), c);
        b->setToolTip(QString::fromUtf8(s.tip));
        b->setFont(arialBold());
        b->setStyleSheet(QStringLiteral("background-color: #C0C0C0"));
        b->setCursor(kButtonCursor);
        platform::setTwipsGeometry(b, s.left, s.top, s.width, s.height);
        connect(b, &QPushButton::clicked, this,
                [this, i] { common::guarded([&] { Command1_Click(i); }, QStringLiteral(" Fehler")); });
        Command1[std::size_t(i)] = b;
    }
    Command2 = new QPushButton(QStringLiteral("Info"), c);
    Command2->setToolTip(QStringLiteral("Infos zum Formelparser"));
    Command2->setFont(arialBold());
    Command2->setStyleSheet(QStringLiteral("background-color: #C0C0C0"));
    Command2->setCursor(kButtonCursor);
    platform::setTwipsGeometry(Command2, 120, 8160, 14775, 375);
    connect(Command2, &QPushButton::clicked, this,
            [this] { common::guarded([&] { Command2_Click(); }, QStringLiteral(" Fehler")); });

    events1_ = std::make_unique<Events>();
    events1_->after = [this](int r, int col) {
        common::guarded([&] { Tabelle1_AfterEdit(r, col); }, QStringLiteral(" Fehler"));
    };
    events2_ = std::make_unique<Events>();
    events2_->after = [this](int r, int col) {
        common::guarded([&] { Tabelle2_AfterEdit(r, col); }, QStringLiteral(" Fehler"));
    };
    QFont sans(QStringLiteral("Arial"));
    sans.setPointSizeF(8.25);
    QFont bold = sans;
    bold.setBold(true);
    for (widesheet::WideSheet* t : {Tabelle1, Tabelle2}) {
        t->setFontData(sans);
        t->setFontFixed(bold);
        t->setFontEdit(sans);
        t->setShowGrid(true);
        t->setGridSolid(true);
        t->setGridLineColor(0xC0C0C0);
        t->setBackColorFixed(0xC0C0C0);
    }
    Tabelle1->setEventSink(events1_.get());
    Tabelle2->setEventSink(events2_.get());
}

Form24::~Form24()
{
    Tabelle1->setEventSink(nullptr);
    Tabelle2->setEventSink(nullptr);
}

void Form24::Form_Load()
{
    centerOnScreen();
    SavedPermanentLoads.redim(common::Bounds{1, 3}, common::Bounds{1, kLoadRows});
    SavedVariableLoads.redim(common::Bounds{1, 3}, common::Bounds{1, kLoadRows});
    SavedPermanentLoadSum = model_.PermanentLoadSum;
    SavedVariableLoadSum = model_.VariableLoadSum;
    for (int r = 1; r <= kLoadRows; ++r)
        for (int col = 1; col <= 3; ++col) {
            if (model_.PermanentLoads.inRange(col, r))
                SavedPermanentLoads(col, r) = model_.PermanentLoads(col, r);
            if (model_.VariableLoads.inRange(col, r))
                SavedVariableLoads(col, r) = model_.VariableLoads(col, r);
        }
    setUpTable(Tabelle1, model_.PermanentLoads, model_.PermanentLoadCount.num());
    Label1->setText(QStringLiteral("Summe der ständigen Lasten = ") + f3(model_.PermanentLoadSum.num())
                    + QStringLiteral(" kN/m bzw. kN"));
    setUpTable(Tabelle2, model_.VariableLoads, model_.VariableLoadCount);
    Label3->setText(QStringLiteral("Summe der veränderlichen Lasten = ") + f3(model_.VariableLoadSum)
                    + QStringLiteral(" kN/m bzw. kN"));
    showDesignLoad();
}

void Form24::Form_Resize()
{
    setTopmost(true);
}

void Form24::setUpTable(widesheet::WideSheet* t, const common::Array<Cell, 2>& loads, double count)
{
    t->AutoSetup(1, 4, true, true, kFormat);
    const std::int16_t masks[4] = {3, 0, 0, 2};
    for (int col = 1; col <= 4; ++col)
        t->setColMask(col, masks[col - 1]);
    t->setColWidth(2, 350);
    t->setColWidth(3, 350);
    t->setColWidth(4, 200);
    for (int col = 1; col <= 3; ++col)
        t->setCellValidation(col, false);
    t->setCellValidation(4, true);
    t->setCellmaxValue(4, 1000000);
    t->setCellminValue(4, -1000000);
    t->setCellPrec(1, QStringLiteral("0"));
    t->setCellPrec(4, QStringLiteral("0.000"));
    t->setColAllowEdit(1, false);
    t->Clear();
    t->setRows(kLoadRows);
    for (int r = 1; r <= kLoadRows; ++r) {
        t->setCellBackColor(1, r, kYellow);
        t->setCellBackColor(4, r, kPaleYellow);
        t->setRowHeight(r, 18);
        t->setTextMatrix(r, 1, QString::number(r));
    }
    // A count above the table's rows shows the first 20.
    for (int r = 1; r <= std::min(count, double(kLoadRows)); ++r) {
        t->setTextMatrix(r, 2, cellAt(loads, 1, r).str());
        t->setTextMatrix(r, 3, cellAt(loads, 3, r).str());
        const Cell value = cellAt(loads, 2, r);
        t->setTextMatrix(r, 4, value.isEmpty() ? QString() : f3(value.num()));
    }
    t->Refresh();
}

float Form24::tableSum(widesheet::WideSheet* t) const
{
    float sum = 0;
    for (int r = 1; r <= kLoadRows; ++r)
        if (const auto v = platform::parseLocaleNumber(t->TextMatrix(r, 4)))
            sum += float(*v);
    return sum;
}

void Form24::permanentSum()
{
    model_.PermanentLoadSum = tableSum(Tabelle1);
    Label1->setText(QStringLiteral("Summe der ständigen Lasten = ") + f3(model_.PermanentLoadSum.num())
                    + QStringLiteral(" kN/m bzw. kN"));
}

void Form24::variableSum()
{
    model_.VariableLoadSum = tableSum(Tabelle2);
    Label3->setText(QStringLiteral("Summe der veränderlichen Lasten = ") + f3(model_.VariableLoadSum)
                    + QStringLiteral(" kN/m bzw. kN"));
}

float Form24::designLoad() const
{
    return compiledAxialLoad(model_);
}

void Form24::showDesignLoad()
{
    CompiledDesignLoad = designLoad();
    Label5->setText(QStringLiteral("NEd = ") + f3(CompiledDesignLoad) + QStringLiteral(" kN/m bzw. kN"));
}

void Form24::Tabelle1_AfterEdit(int row, int col)
{
    afterEdit(Tabelle1, row, col);
}

void Form24::Tabelle2_AfterEdit(int row, int col)
{
    afterEdit(Tabelle2, row, col);
}

void Form24::afterEdit(widesheet::WideSheet* t, int row, int col)
{
    if (row < 1 || row > kLoadRows)
        return;
    if (col == 3) {
        model_.LastFormulaValue = Cell(QString());
        const QString formula = t->TextMatrix(row, 3);
        if (!formula.isEmpty()) {
            if (!FormulaEvaluator)
                FormulaEvaluator = std::make_unique<Evaluator>();
            FormulaEvaluator->Evaluate(formula, false, model_.LastFormulaValue);
            const QString message = Evaluator::messageFor(FormulaEvaluator->error());
            if (!message.isEmpty())
                MsgBox(message, platform::vbOKOnly | platform::vbCritical, QStringLiteral("Formelfehler"));
            const Cell& v = model_.LastFormulaValue;
            t->setTextMatrix(row, 4, v.isNumber() ? f3(v.num()) : QString());
            t->Refresh();
        }
    }
    platform::doEvents();
    if (col == 4 && !t->TextMatrix(row, 4).isEmpty())
        t->Filtern(row, 4);
    if (t == Tabelle1)
        permanentSum();
    else
        variableSum();
    showDesignLoad();
}

void Form24::clearTable(widesheet::WideSheet* t)
{
    if (MsgBox(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    for (int r = 1; r <= kLoadRows; ++r)
        for (int col = 2; col <= 4; ++col)
            t->setTextMatrix(r, col, QString());
    t->Refresh();
    if (t == Tabelle1)
        permanentSum();
    else
        variableSum();
    showDesignLoad();
}

void Form24::copyTable(widesheet::WideSheet* from, widesheet::WideSheet* to)
{
    if (MsgBox(QStringLiteral("Vorhandene Daten werden überschrieben, weitermachen?"),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"))
        != platform::vbYes)
        return;
    for (int r = 1; r <= kLoadRows; ++r)
        for (int col = 2; col <= 4; ++col)
            to->setTextMatrix(r, col, from->TextMatrix(r, col));
    to->Refresh();
    permanentSum();
    variableSum();
    showDesignLoad();
}

Int16 Form24::storeTable(widesheet::WideSheet* t, common::Array<Cell, 2>& loads)
{
    loads.redim(common::Bounds{1, 3}, common::Bounds{1, kLoadRows});
    int count = 0;
    for (int r = 1; r <= kLoadRows; ++r) {
        const QString remark = t->TextMatrix(r, 2);
        const QString formula = t->TextMatrix(r, 3);
        const QString value = t->TextMatrix(r, 4);
        if (remark.isEmpty() && formula.isEmpty() && value.isEmpty())
            continue;
        ++count;
        loads(1, count) = Cell(remark.left(60));
        // An empty formula stays empty; any other is kept in brackets.
        loads(3, count) = Cell(formula.isEmpty() || formula.startsWith(QLatin1Char('('))
                                   ? formula
                                   : QStringLiteral("(") + formula + QStringLiteral(")"));
        const auto v = platform::parseLocaleNumber(value);
        loads(2, count) = v ? Cell(float(*v)) : Cell();
    }
    return Int16(count);
}

void Form24::takeOver()
{
    const float sumP = tableSum(Tabelle1);
    const float sumV = tableSum(Tabelle2);
    model_.PermanentLoadSum = sumP;
    model_.VariableLoadSum = sumV;
    const float ned = designLoad();
    model_.PermanentLoadCount = storeTable(Tabelle1, model_.PermanentLoads);
    model_.VariableLoadCount = storeTable(Tabelle2, model_.VariableLoads);
    CompiledDesignLoad = ned;
    if (takeOver_)
        takeOver_(CompiledDesignLoad);
    unload();
}

void Form24::cancel()
{
    model_.PermanentLoadSum = SavedPermanentLoadSum;
    model_.VariableLoadSum = SavedVariableLoadSum;
    for (int r = 1; r <= kLoadRows; ++r)
        for (int col = 1; col <= 3; ++col) {
            if (model_.PermanentLoads.inRange(col, r))
                model_.PermanentLoads(col, r) = SavedPermanentLoads(col, r);
            if (model_.VariableLoads.inRange(col, r))
                model_.VariableLoads(col, r) = SavedVariableLoads(col, r);
        }
    unload();
}

void Form24::closeEvent(QCloseEvent* e)
{
    // The window system's close request (Alt+F4, a close box drawn all the
    // same) cancels: leaving by it alone would keep the sums of the edits
    // beside the rows stored before.
    if (e->spontaneous() && isLoaded() && isEnabled() && Command1[1]->isEnabled()) {
        e->ignore();
        Command1[1]->click();
        return;
    }
    common::SuiteDialog::closeEvent(e);
}

void Form24::Command1_Click(int index)
{
    switch (index) {
    case 0: takeOver(); break;
    case 1: cancel(); break;
    case 2: clearTable(Tabelle1); break;
    case 3: clearTable(Tabelle2); break;
    case 4: copyTable(Tabelle2, Tabelle1); break;
    case 5: copyTable(Tabelle1, Tabelle2); break;
    default: break;
    }
}

void Form24::Command2_Click()
{
    auto* info = new Form9();
    info->setDeleteOnUnload(true);
    info->showModeless(this);
}

} // namespace masonrywall
