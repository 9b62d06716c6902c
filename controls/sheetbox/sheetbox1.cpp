#include "controls/sheetbox/sheetbox1.h"
#include "platform/ui/button_face.h"

#include "controls/about/about_box.h"
#include "controls/sheetbox/cell_entry.h"
#include "controls/sheetbox/variant_args.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheetbox {

using common::Cell;

namespace {

constexpr float kRowButtonWidth = 615;
constexpr float kRowButtonHeight = 290;
constexpr float kEditorHeight = 285;
constexpr float kListHeight = 315;
constexpr float kColumnWidth = 1575;
constexpr double kBar = 135;      // scroll bar thickness
constexpr double kHeadBand = 300; // head band above the body viewport
constexpr std::uint32_t kButtonFace = 0x8000000F;

const QStringList kShapes{QStringLiteral("Rechteck"), QStringLiteral("Dreieck 1"), QStringLiteral("Dreieck 2"),
                          QStringLiteral("Dreieck 3"), QStringLiteral("Dreieck 4")};

QFont partFont(bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

void setPaneColor(QWidget* w, std::uint32_t c)
{
    platform::fillWithOwnColour(*w, platform::toQColor(c));
}

void setListColor(QComboBox* box, std::uint32_t c)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, platform::toQColor(c));
    p.setColor(QPalette::Button, platform::toQColor(c));
    box->setPalette(p);
    box->setAutoFillBackground(true);
    box->setProperty("backColor", c);
}

// A host handler that lets an exception escape is cut off there; the table goes on.
void raiseEvent(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
    }
}

bool isTabStop(const QWidget* w) { return w->property("tabStop").toBool(); }

// A tab stop takes the Tab focus; one that is none is still reached by a click.
void setTabStop(QWidget* w, bool on)
{
    w->setProperty("tabStop", on);
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    target->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void discard(QWidget* w)
{
    if (!w)
        return;
    // Its own event may still be running; it goes once that has returned.
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

// A part's own enabled setting, whatever its window's state: a host window
// disabled for a while is no setting of a column or row.
bool ownEnabled(const QWidget* w) { return w->isEnabledTo(w->parentWidget()); }
bool ownEnabled(const platform::ValueBox4* box) { return box->field()->isEnabledTo(box); }

bool readBool(const Cell& c, bool& out)
{
    const auto v = boolOf(c);
    if (!v)
        return false;
    out = *v;
    return true;
}

// The conversions a typed argument or a loaded value goes through: one that
// is no number fails as a type mismatch, one beyond the type as an overflow.
double numberOrFail(const Cell& v)
{
    const auto d = numberOf(v);
    if (!d)
        throw widesheet::WsError(widesheet::WsError::TypeMismatch);
    return *d;
}

int wholeOrFail(const Cell& v, double lo, double hi)
{
    const double r = platform::roundHalfEven(numberOrFail(v));
    if (r < lo || r > hi)
        throw widesheet::WsError(widesheet::WsError::Overflow);
    return int(r);
}

std::int32_t long32OrFail(const Cell& v) { return wholeOrFail(v, -2147483648.0, 2147483647.0); }
int int16OrFail(const Cell& v) { return wholeOrFail(v, -32768, 32767); }

bool flagOrFail(const Cell& v)
{
    bool out = false;
    if (!readBool(v, out))
        throw widesheet::WsError(widesheet::WsError::TypeMismatch);
    return out;
}

float singleOrFail(const Cell& v)
{
    const double d = numberOrFail(v);
    if (std::abs(d) > double(std::numeric_limits<float>::max()))
        throw widesheet::WsError(widesheet::WsError::Overflow);
    return float(d);
}

QPointer<tablecontrols::frmAbout>& aboutInstance()
{
    static QPointer<tablecontrols::frmAbout> instance;
    return instance;
}

} // namespace

// ---------------------------------------------------------------- identity

Identity SheetBox1::identity()
{
    return {QStringLiteral("sheetboxlib1"), QStringLiteral("{87512140-9FF2-41E6-A460-F265BDC0F4F8}"),
            QStringLiteral("Bramil - Tabellen - Steuerelement"), QStringLiteral("{036208FD-09E0-4EDD-AD68-D1F0B6238276}"),
            QStringLiteral("sheetboxlib1.sheetbox1"), QStringLiteral("{8671DA9D-8A67-4909-95D3-82BDCE3B07A5}"),
            QStringLiteral("{EECDA45D-7E96-4FB4-8DE9-32B63EAA548A}")};
}

QList<DispatchEntry> SheetBox1::dispatchTable()
{
    static const QList<DispatchEntry> table{
        {0x68030014, QStringLiteral("BackColor"), MemberKind::Property,
         QStringLiteral("Gibt die Hintergrundfarbe zurück, die verwendet wird, um Text und Grafik in einem Objekt anzuzeigen, oder legt diese fest.")},
        {0x68030013, QStringLiteral("Enabled"), MemberKind::Property,
         QStringLiteral("Gibt einen Wert zurück, der bestimmt, ob ein Objekt auf vom Benutzer erzeugte Ereignisse reagieren kann, oder legt diesen fest.")},
        {0x68030012, QStringLiteral("BackStyle"), MemberKind::Property,
         QStringLiteral("Bestimmt, ob ein Bezeichnungsfeld oder der Hintergrund eines Figur-Steuerelements transparent oder undurchsichtig ist.")},
        {0x68030011, QStringLiteral("BorderStyle"), MemberKind::Property,
         QStringLiteral("Gibt den Rahmenstil für ein Objekt zurück oder legt diesen fest.")},
        {0x60030015, QStringLiteral("Refresh"), MemberKind::Method,
         QStringLiteral("Erzwingt eine vollständige Neudarstellung eines Objekts.")},
        {0x60030016, QStringLiteral("AddRow"), MemberKind::Method},
        {0x60030017, QStringLiteral("RemoveRow"), MemberKind::Method},
        {0x60030018, QStringLiteral("Clear"), MemberKind::Method},
        {0x60030019, QStringLiteral("AboutBox"), MemberKind::Method},
        {0x68030010, QStringLiteral("Rows"), MemberKind::Property},
        {0x6803000f, QStringLiteral("SelRow"), MemberKind::ReadOnlyProperty},
        {0x6803000e, QStringLiteral("Value"), MemberKind::Property},
        {0x6803000d, QStringLiteral("CellEnabled"), MemberKind::Property},
        {0x6803000c, QStringLiteral("CellColor"), MemberKind::Property},
        {0x6803000b, QStringLiteral("CellValidation"), MemberKind::Property},
        {0x6803000a, QStringLiteral("CellmaxValue"), MemberKind::Property},
        {0x68030009, QStringLiteral("CellminValue"), MemberKind::Property},
        {0x68030008, QStringLiteral("CellLocked"), MemberKind::Property},
        {0x68030007, QStringLiteral("ColCaption"), MemberKind::Property},
        {0x68030006, QStringLiteral("ColWidth"), MemberKind::Property},
        {0x68030005, QStringLiteral("CellPrec"), MemberKind::Property},
        {0x68030004, QStringLiteral("CellmaxLength"), MemberKind::Property},
        {0x68030003, QStringLiteral("CellCanGetFocus"), MemberKind::Property},
        {0x68030002, QStringLiteral("ListItems"), MemberKind::Property},
        {0x68030001, QStringLiteral("Rowcount"), MemberKind::Property},
        {0x68030000, QStringLiteral("Col"), MemberKind::Property},
    };
    return table;
}

std::optional<DispatchEntry> SheetBox1::dispatchEntry(std::uint32_t id)
{
    for (const DispatchEntry& e : dispatchTable())
        if (e.id == id)
            return e;
    return std::nullopt;
}

Cell SheetBox1::invoke(std::uint32_t id, Invoke how, const QList<Cell>& args)
{
    const auto entry = dispatchEntry(id);
    if (!entry)
        return {};
    const QString& n = entry->name;
    const auto arg = [&](int i) { return i < args.size() ? args[i] : Cell(); };
    const bool put = how == Invoke::Put;
    const Cell last = args.isEmpty() ? Cell() : args.last();
    // An argument that does not convert to the member's type fails before
    // the let runs: the error goes to the caller, nothing is stored or notified.

    if (n == QLatin1String("BackColor")) { if (put) setBackColor(long32OrFail(last)); else return Cell((long long)BackColor()); }
    else if (n == QLatin1String("Enabled")) { if (put) setEnabled(flagOrFail(last)); else return Cell(Enabled()); }
    else if (n == QLatin1String("BackStyle")) { if (put) setBackStyle(int16OrFail(last)); else return Cell::int16(std::int16_t(BackStyle())); }
    else if (n == QLatin1String("BorderStyle")) { if (put) setBorderStyle(int16OrFail(last)); else return Cell::int16(std::int16_t(BorderStyle())); }
    else if (n == QLatin1String("Refresh")) Refresh();
    else if (n == QLatin1String("AddRow")) return AddRow();
    else if (n == QLatin1String("RemoveRow")) return RemoveRow(arg(0));
    else if (n == QLatin1String("Clear")) return Clear();
    else if (n == QLatin1String("AboutBox")) return AboutBox();
    else if (n == QLatin1String("Rows")) {
        if (!put)
            return Cell::int16(std::int16_t(Rows()));
        // A count that is no 16-bit number fails before the let runs.
        setRows(int16OrFail(last));
    }
    else if (n == QLatin1String("SelRow")) return Cell::int16(std::int16_t(SelRow()));
    else if (n == QLatin1String("Value")) { if (put) setValue(arg(0), arg(1), last); else return Value(arg(0), arg(1)); }
    else if (n == QLatin1String("CellEnabled")) { if (put) setCellEnabled(arg(0), flagOrFail(last)); else return Cell(CellEnabled(arg(0))); }
    else if (n == QLatin1String("CellColor")) { if (put) setCellColor(arg(0), long32OrFail(last)); else return Cell((long long)CellColor(arg(0))); }
    else if (n == QLatin1String("CellValidation")) { if (put) setCellValidation(arg(0), flagOrFail(last)); else return Cell(CellValidation(arg(0))); }
    else if (n == QLatin1String("CellmaxValue")) { if (put) setCellmaxValue(arg(0), last); else return CellmaxValue(arg(0)); }
    else if (n == QLatin1String("CellminValue")) { if (put) setCellminValue(arg(0), last); else return CellminValue(arg(0)); }
    else if (n == QLatin1String("CellLocked")) { if (put) setCellLocked(arg(0), flagOrFail(last)); else return Cell(CellLocked(arg(0))); }
    else if (n == QLatin1String("ColCaption")) { if (put) setColCaption(arg(0), last.str()); else return Cell(ColCaption(arg(0))); }
    else if (n == QLatin1String("ColWidth")) { if (put) setColWidth(arg(0), singleOrFail(last)); else return Cell(ColWidth(arg(0))); }
    else if (n == QLatin1String("CellPrec")) { if (put) setCellPrec(arg(0), last.str()); else return Cell(CellPrec(arg(0))); }
    else if (n == QLatin1String("CellmaxLength")) { if (put) setCellmaxLength(arg(0), int16OrFail(last)); else return Cell::int16(std::int16_t(CellmaxLength(arg(0)))); }
    else if (n == QLatin1String("CellCanGetFocus")) { if (put) setCellCanGetFocus(arg(0), flagOrFail(last)); else return Cell(CellCanGetFocus(arg(0))); }
    else if (n == QLatin1String("ListItems")) { if (put) setListItems(last); else return ListItems(); }
    else if (n == QLatin1String("Rowcount")) { if (put) setRowcount(int16OrFail(last)); else return Cell::int16(std::int16_t(Rowcount())); }
    else if (n == QLatin1String("Col")) { if (put) setCol(int16OrFail(last)); else return Cell::int16(std::int16_t(Col())); }
    return {};
}

// ---------------------------------------------------------------- construction

SheetBox1::SheetBox1(QWidget* parent)
    : QWidget(parent)
{
    picture3_ = new QWidget(this);
    setPaneColor(picture3_, kButtonFace);
    picture4_ = new QWidget(picture3_);
    pic4_ = {0, 0, 8415, 375};
    platform::setTwipsGeometry(picture4_, pic4_.left, pic4_.top, pic4_.width, pic4_.height);

    tableLabel_ = new QPushButton(picture4_);
    tableLabel_->setFocusPolicy(Qt::NoFocus);
    platform::setTwipsGeometry(tableLabel_, 0, 0, 615, 300);

    const QStringList captions{QStringLiteral("Teillänge [m]"), QStringLiteral("Anzahl Reihen"),
                               QStringLiteral("Summe Reihen"), QStringLiteral("Elementlänge [m]"),
                               QStringLiteral("Restlänge [m]")};
    for (int k = 0; k < 5; ++k) {
        auto* h = new QPushButton(captions[k], picture4_);
        h->setFont(partFont(false));
        h->setFocusPolicy(Qt::NoFocus);
        head_[k] = {h, float(600 + k * 1560), 0, kColumnWidth, 300};
        place(head_[k]);
    }

    picture1_ = new QWidget(this);
    setPaneColor(picture1_, kViewportColor);
    picture1_->raise();
    picture2_ = new QWidget(picture1_);
    setPaneColor(picture2_, kCanvasGrey);
    pic2_ = {0, 0, 8415, 2775};
    platform::setTwipsGeometry(picture2_, pic2_.left, pic2_.top, pic2_.width, pic2_.height);

    // The templates: hidden, never rows; new rows copy their settings.
    auto* rowTemplate = new QPushButton(picture2_);
    rowTemplate->setFont(partFont(true));
    rowTemplate->hide();
    rowLabel_.push_back({rowTemplate, 0, 0, kRowButtonWidth, kRowButtonHeight});
    for (int k = 0; k < 4; ++k) {
        auto* t = new platform::ValueBox4(picture2_);
        t->setFont(partFont(true));
        t->setBoxWidth(kColumnWidth);
        t->hide();
        setTabStop(t, true);
        switch (k) {
        case 0:
            t->setMinvalue(0.001);
            t->setMaxvalue(100);
            t->setMaxlength(7);
            t->setBackcolor(kWhite);
            break;
        case 1:
            t->setMinvalue(1);
            t->setMaxvalue(50);
            t->setPrec(QStringLiteral("0"));
            t->setMaxlength(2);
            break;
        case 2:
            t->setPrec(QStringLiteral("0"));
            t->setBackcolor(kWhite);
            t->setValidation(false);
            t->setLocked(true);
            break;
        default:
            break;
        }
        text_[k].push_back({t, 0, 0, kColumnWidth, kEditorHeight});
        place(text_[k][0]);
    }
    auto* listTemplate = new QComboBox(picture2_);
    listTemplate->setEditable(false);
    listTemplate->setFont(partFont(true));
    listTemplate->hide();
    setTabStop(listTemplate, true);
    listTemplate->setProperty("locked", false);
    setListColor(listTemplate, platform::vbWindowBackground);
    combo_.push_back({listTemplate, 0, 0, kColumnWidth, kListHeight});
    place(combo_[0]);

    vScroll_ = new platform::ScrollBar(Qt::Vertical, this);
    hScroll_ = new platform::ScrollBar(Qt::Horizontal, this);
    for (platform::ScrollBar* bar : {vScroll_, hScroll_}) {
        bar->setSingleStep(200);
        bar->setPageStep(200);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(vScroll_, &platform::ScrollBar::Change, this, [this] { VScroll1_Change(); });
    QObject::connect(vScroll_, &platform::ScrollBar::Scroll, this, [this] { VScroll1_Change(); });
    QObject::connect(hScroll_, &platform::ScrollBar::Change, this, [this] { HScroll1_Change(); });
    QObject::connect(hScroll_, &platform::ScrollBar::Scroll, this, [this] { HScroll1_Change(); });

    setSizeTwips(7000, 3000);
    InitProperties();
}

SheetBox1::~SheetBox1()
{
    // The parts go with the widget; their handlers must not run on the way.
    const auto quiet = [this](QWidget* w) {
        if (!w)
            return;
        w->removeEventFilter(this);
        if (auto* t = qobject_cast<platform::ValueBox4*>(w))
            t->field()->removeEventFilter(this);
        QObject::disconnect(w, nullptr, this, nullptr);
    };
    for (const Placed& p : rowLabel_)
        quiet(p.w);
    for (const auto& column : text_)
        for (const Placed& p : column)
            quiet(p.w);
    for (const Placed& p : combo_)
        quiet(p.w);
    QObject::disconnect(vScroll_, nullptr, this, nullptr);
    QObject::disconnect(hScroll_, nullptr, this, nullptr);
}

// ---------------------------------------------------------------- small helpers

void SheetBox1::place(Placed& p) { platform::setTwipsGeometry(p.w, p.left, p.top, p.width, p.height); }

void SheetBox1::notify(const QString& name)
{
    if (PropertyChanged)
        PropertyChanged(name);
}

std::optional<int> SheetBox1::columnOf(const Cell& col)
{
    // Compared with the column numbers by value: 2.5 is no column.
    const auto d = numberOf(col);
    if (!d || *d != std::floor(*d) || *d < 1 || *d > kColumnCount)
        return std::nullopt;
    return int(*d);
}

platform::ValueBox4* SheetBox1::colText(int col, int index) const
{
    if (col < 1 || col > 4 || index < 0 || index >= int(text_[col - 1].size()))
        return nullptr;
    return static_cast<platform::ValueBox4*>(text_[col - 1][index].w);
}

QComboBox* SheetBox1::combo1(int index) const
{
    return index >= 0 && index < int(combo_.size()) ? static_cast<QComboBox*>(combo_[index].w) : nullptr;
}

QPushButton* SheetBox1::rowLabel(int index) const
{
    return index >= 0 && index < int(rowLabel_.size()) ? static_cast<QPushButton*>(rowLabel_[index].w) : nullptr;
}

QPushButton* SheetBox1::headLabel(int k) const { return k >= 0 && k < 5 ? static_cast<QPushButton*>(head_[k].w) : nullptr; }

namespace {
TwipsRect rectOf(float l, float t, float w, float h) { return {l, t, w, h}; }
} // namespace

TwipsRect SheetBox1::colTextGeometry(int col, int index) const
{
    if (!colText(col, index))
        return {};
    const Placed& p = text_[col - 1][index];
    return rectOf(p.left, p.top, p.width, p.height);
}

TwipsRect SheetBox1::combo1Geometry(int index) const
{
    if (!combo1(index))
        return {};
    const Placed& p = combo_[index];
    return rectOf(p.left, p.top, p.width, p.height);
}

TwipsRect SheetBox1::rowLabelGeometry(int index) const
{
    if (!rowLabel(index))
        return {};
    const Placed& p = rowLabel_[index];
    return rectOf(p.left, p.top, p.width, p.height);
}

TwipsRect SheetBox1::headGeometry(int k) const
{
    if (k < 0 || k >= 5)
        return {};
    const Placed& p = head_[k];
    return rectOf(p.left, p.top, p.width, p.height);
}

std::uint32_t SheetBox1::combo1Color(int index) const
{
    const QComboBox* c = combo1(index);
    return c ? c->property("backColor").toUInt() : 0;
}

bool SheetBox1::combo1Locked(int index) const
{
    const QComboBox* c = combo1(index);
    return c && c->property("locked").toBool();
}

void SheetBox1::setEditorColor(int col, int index, std::uint32_t color)
{
    if (col <= 4) {
        if (auto* t = colText(col, index))
            t->setBackcolor(color);
    } else if (auto* c = combo1(index)) {
        setListColor(c, color);
    }
}

int SheetBox1::rowOf(const QObject* o) const
{
    bool ok = false;
    const int r = o->property("row").toInt(&ok);
    return ok ? r : -1;
}

void SheetBox1::setScroll(platform::ScrollBar* bar, float v)
{
    // The value is kept inside the bar's range, whichever way the range runs.
    const double lo = std::min(bar->Min(), bar->Max());
    const double hi = std::max(bar->Min(), bar->Max());
    const double r = std::clamp(platform::roundHalfEven(v), lo, hi);
    bar->setValue(int(r));
}

// ---------------------------------------------------------------- stored-only properties

void SheetBox1::setBackColor(std::int32_t v) { backColor_ = v; notify(QStringLiteral("BackColor")); }
void SheetBox1::setEnabled(bool v) { enabledValue_ = v; notify(QStringLiteral("Enabled")); }
void SheetBox1::setBackStyle(int v) { backStyle_ = v; notify(QStringLiteral("BackStyle")); }
void SheetBox1::setBorderStyle(int v) { borderStyle_ = v; notify(QStringLiteral("BorderStyle")); }
void SheetBox1::setCol(int v) { col_ = v; notify(QStringLiteral("Col")); }
void SheetBox1::setRowcount(int v) { rowcount_ = v; notify(QStringLiteral("Rowcount")); }

// ---------------------------------------------------------------- rows

int SheetBox1::Rows()
{
    rowcount_ = rows_;
    notify(QStringLiteral("Rowcount"));
    return rows_;
}

void SheetBox1::setRows(int value)
{
    const int before = rows_;
    loadedRows_ = before;
    rows_ = value;
    notify(QStringLiteral("Rows"));
    rowcount_ = rows_;
    notify(QStringLiteral("Rowcount"));
    try {
        layoutColumns();
    } catch (const widesheet::WsError&) {
        // The layout laid out the head, then its 16-bit body height failed
        // before any row went or came: the count goes back to the rows shown.
        rows_ = before;
        rowcount_ = before;
        throw;
    }
    replaceRows();
}

Cell SheetBox1::AddRow()
{
    appendRow();
    return {};
}

Cell SheetBox1::RemoveRow(const Cell& row)
{
    dropRow(row);
    return {};
}

void SheetBox1::parkFocusBeforeRemoval()
{
    // Rows go without an event: the element that has the focus loses it
    // without its leave (no OnEndEditing), and the focus rests on the control
    // itself, so that no other element takes it on the way either.
    QWidget* f = QApplication::focusWidget();
    if (!f || !picture2_->isAncestorOf(f))
        return;
    removingRows_ = true;
    setFocus(Qt::OtherFocusReason);
    removingRows_ = false;
    focusShown_ = nullptr;
}

void SheetBox1::createRow(int r)
{
    widesheet::checkIndex(r >= 0);
    if (elementExists(r))
        throw widesheet::WsError(widesheet::WsError::ObjectAlreadyLoaded);
    const int top = (r - 1) * kRowPitch - 5;
    // Rows below r that were never made stay without elements.
    const auto slot = [r](std::vector<Placed>& v) -> Placed& {
        if (int(v.size()) <= r)
            v.resize(std::size_t(r) + 1);
        return v[std::size_t(r)];
    };

    auto* b = new QPushButton(picture2_);
    const auto* bt = static_cast<QPushButton*>(rowLabel_[0].w);
    b->setFont(bt->font());
    b->setFocusPolicy(Qt::StrongFocus);
    b->setProperty("tabStop", true);
    b->setProperty("row", r);
    b->installEventFilter(this);
    QObject::connect(b, &QPushButton::clicked, this, [this, b] { RowLabel_Click(rowOf(b)); });
    slot(rowLabel_) = {b, 0, float(top), rowLabel_[0].width, rowLabel_[0].height};
    b->setVisible(true);
    b->setText(QString::number(r));
    place(rowLabel_[r]);

    for (int k = 0; k < 4; ++k) {
        const auto* tpl = static_cast<platform::ValueBox4*>(text_[k][0].w);
        auto* t = new platform::ValueBox4(picture2_);
        t->setFont(tpl->font());
        t->setMinvalue(tpl->minvalue());
        t->setMaxvalue(tpl->maxvalue());
        t->setValidation(tpl->validation());
        t->setPrec(tpl->prec());
        t->setMaxlength(tpl->maxlength());
        t->setInputenabled(ownEnabled(tpl));
        t->setLocked(tpl->locked());
        t->setBackcolor(tpl->backcolor());
        t->setBoxWidth(tpl->boxWidth());
        setTabStop(t, isTabStop(tpl));
        t->setProperty("row", r);
        t->field()->setProperty("row", r);
        t->field()->setProperty("col", k + 1);
        t->field()->installEventFilter(this);
        CellEntryClicks::install(t->field());
        QObject::connect(t, &platform::ValueBoxBase::keyDown, this,
                         [this, t, k](int& code, int shift) { ColText_KeyDown(k + 1, rowOf(t), code, shift); });
        slot(text_[k]) = {t, 0, float(top), text_[k][0].width, text_[k][0].height};
        t->setVisible(true);
    }

    const auto* lt = static_cast<QComboBox*>(combo_[0].w);
    auto* c = new QComboBox(picture2_);
    c->setEditable(false);
    c->setFont(lt->font());
    c->setEnabled(ownEnabled(lt));
    setListColor(c, lt->property("backColor").toUInt());
    c->setProperty("locked", lt->property("locked"));
    setTabStop(c, isTabStop(lt));
    c->setProperty("row", r);
    c->installEventFilter(this);
    slot(combo_) = {c, 0, float(top - 10), combo_[0].width, combo_[0].height};
    c->setVisible(true);
    c->addItems(kShapes);
    c->setCurrentIndex(0);
    placeRow(r);
}

void SheetBox1::placeRow(int r)
{
    const float w1 = text_[0][0].width, w2 = text_[1][0].width, w3 = text_[2][0].width, w4 = text_[3][0].width;
    const auto top = float(std::int16_t((r - 1) * kRowPitch - 5));
    const auto listTop = float(std::int16_t((r - 1) * kRowPitch - 15));
    Placed& b = rowLabel_[r];
    b.left = 0;
    b.top = top;
    static_cast<QPushButton*>(b.w)->setText(QString::number(r));
    place(b);
    float lefts[4] = {600.0f, w1 + 580.0f, 0, 0};
    lefts[2] = w1 + 560.0f;
    lefts[2] += w2;
    lefts[3] = w1 + 540.0f;
    lefts[3] += w2;
    lefts[3] += w3;
    for (int k = 0; k < 4; ++k) {
        Placed& p = text_[k][r];
        p.left = lefts[k];
        p.top = top;
        place(p);
    }
    float listLeft = w1 + 500.0f;
    listLeft += w2;
    listLeft += w3;
    listLeft += w4;
    Placed& l = combo_[r];
    l.left = listLeft;
    l.top = listTop;
    place(l);
}

void SheetBox1::removeRow(int r)
{
    widesheet::checkIndex(r > 0 && elementExists(r));
    for (int k = 0; k < 4; ++k) {
        auto* t = static_cast<platform::ValueBox4*>(text_[k][r].w);
        t->field()->removeEventFilter(this);
        QObject::disconnect(t, nullptr, this, nullptr);
        discard(t);
        text_[k][r] = {};
    }
    combo_[r].w->removeEventFilter(this);
    discard(combo_[r].w);
    combo_[r] = {};
    rowLabel_[r].w->removeEventFilter(this);
    QObject::disconnect(rowLabel_[r].w, nullptr, this, nullptr);
    discard(rowLabel_[r].w);
    rowLabel_[r] = {};
    while (rowLabel_.size() > 1 && !rowLabel_.back().w) {
        rowLabel_.pop_back();
        for (auto& column : text_)
            column.pop_back();
        combo_.pop_back();
    }
}

// The rows the last count named go, then rows 1 to the count are made; none
// keeps its values. A row among them that was never made ends the removal,
// one that is still there ends the making.
void SheetBox1::replaceRows()
{
    if (loadedRows_ && *loadedRows_ > 0) {
        if (rowLabel_.size() > 1)
            parkFocusBeforeRemoval();
        for (int r = 1; r <= *loadedRows_; ++r)
            removeRow(r);
    }
    for (int r = 1; r <= rows_; ++r)
        createRow(r);
}

void SheetBox1::appendRow()
{
    // A row beyond what the 16-bit layout holds is refused before anything
    // changes.
    if (rows_ + 1 > kRowLimit)
        throw widesheet::WsError(widesheet::WsError::Overflow);
    loadedRows_ = rows_;
    rows_ += 1;
    rowcount_ = rows_;
    const int n = rows_;
    notify(QStringLiteral("Rowcount"));
    notify(QStringLiteral("Rows"));
    layoutColumns();
    // Counting up from below 0 the count is taken, but a row numbered 0 or
    // less has no element to be: the making fails.
    createRow(n);
    colText(1, n)->setValue(1);
    colText(2, n)->setValue(10);
}

void SheetBox1::dropRow(const Cell& row)
{
    if (rows_ == 0)
        return;
    const double r = platform::roundHalfEven(numberOrFail(row));
    if (r == 0)
        return;
    // A row below 0, or a count below 0 that names no last row, fails at the
    // first missing element before anything moved. A count kept from a
    // failed load may name rows that were never made: the removal ends at
    // the first of them, the steps before it done.
    const auto need = [this](int index) { widesheet::checkIndex(elementExists(index)); };
    widesheet::checkIndex(r > 0);
    // A row beyond the table moves nothing; the last row goes.
    for (int i = int(std::min(r, double(rows_))); i < rows_; ++i) {
        need(i + 1);
        need(i);
        for (int c = 1; c <= 4; ++c)
            colText(c, i)->setValue(colText(c, i + 1)->value());
        combo1(i)->setCurrentIndex(combo1(i + 1)->currentIndex());
    }
    QWidget* f = QApplication::focusWidget();
    const int last = rows_;
    const auto inLastRow = [&] {
        if (!f)
            return false;
        if (f == rowLabel(last) || f == combo1(last))
            return true;
        for (int c = 1; c <= 4; ++c)
            if (colText(c, last)->isAncestorOf(f))
                return true;
        return false;
    };
    need(last);
    if (inLastRow())
        parkFocusBeforeRemoval();
    removeRow(last);
    rows_ -= 1;
    notify(QStringLiteral("Rows"));
    loadedRows_ = rows_;
    rowcount_ = rows_;
    notify(QStringLiteral("Rowcount"));
    layoutColumns();
    for (int i = 1; i <= rows_; ++i) {
        need(i);
        placeRow(i);
    }
}

// ---------------------------------------------------------------- cells

Cell SheetBox1::Value(const Cell& row, const Cell& col)
{
    const auto c = columnOf(col);
    if (!c)
        return value_;
    // Row 0 is the column's template, which is there whatever the count; a
    // row that does not exist fails before the stored value changes.
    const int r = int16OrFail(row);
    widesheet::checkIndex(elementExists(r));
    if (*c <= 4)
        value_ = Cell(colText(*c, r)->value());
    else
        value_ = Cell::int16(std::int16_t(combo1(r)->currentIndex() + 1));
    return value_;
}

void SheetBox1::setValue(const Cell& row, const Cell& col, const Cell& value)
{
    // The stored value changes first; a step that fails after it ends the
    // let unnotified and leaves the cell as it was.
    value_ = value;
    if (const auto c = columnOf(col)) {
        const int r = int16OrFail(row);
        widesheet::checkIndex(elementExists(r));
        if (*c <= 4) {
            colText(*c, r)->setValue(numberOrFail(value_));
        } else {
            // The list position is the value less 1, made a 16-bit whole number.
            const int index = int16OrFail(Cell(numberOrFail(value_) - 1));
            QComboBox* list = combo1(r);
            if (index < -1 || index >= list->count())
                throw widesheet::WsError(widesheet::WsError::InvalidPropertyValue);
            list->setCurrentIndex(index);
        }
    }
    notify(QStringLiteral("Value"));
}

// ---------------------------------------------------------------- per-column settings

bool SheetBox1::CellEnabled(const Cell& col)
{
    if (const auto c = columnOf(col))
        cellEnabled_ = *c <= 4 ? ownEnabled(colText(*c, 0)) : ownEnabled(combo1(0));
    return cellEnabled_;
}

void SheetBox1::setCellEnabled(const Cell& col, bool v)
{
    cellEnabled_ = v;
    if (const auto c = columnOf(col)) {
        if (*c <= 4)
            colText(*c, 0)->setInputenabled(v);
        else
            combo1(0)->setEnabled(v);
    }
    notify(QStringLiteral("CellEnabled"));
}

std::int32_t SheetBox1::CellColor(const Cell& col)
{
    if (const auto c = columnOf(col))
        cellColor_ = std::int32_t(*c <= 4 ? colText(*c, 0)->backcolor() : combo1Color(0));
    return cellColor_;
}

void SheetBox1::setCellColor(const Cell& col, std::int32_t v)
{
    cellColor_ = v;
    if (const auto c = columnOf(col))
        setEditorColor(*c, 0, std::uint32_t(v));
    notify(QStringLiteral("CellColor"));
}

bool SheetBox1::CellValidation(const Cell& col)
{
    if (const auto c = columnOf(col); c && *c <= 4)
        cellValidation_ = colText(*c, 0)->validation();
    return cellValidation_;
}

void SheetBox1::setCellValidation(const Cell& col, bool v)
{
    cellValidation_ = v;
    if (const auto c = columnOf(col); c && *c <= 4)
        colText(*c, 0)->setValidation(v);
    notify(QStringLiteral("CellValidation"));
}

// The limits of the text columns 1..4 (the list column has none): read from
// the column's template, written to it as a double; a value that is no
// number is kept as the last one and fails, leaving the template's limit.
Cell SheetBox1::textLimit(const Cell& col, Cell& last, double (platform::ValueBox4::*get)() const)
{
    if (const auto c = columnOf(col); c && *c <= 4)
        last = Cell((colText(*c, 0)->*get)());
    return last;
}

void SheetBox1::setTextLimit(const Cell& col, Cell& last, const Cell& v, void (platform::ValueBox4::*set)(double),
                             const QString& name)
{
    last = v;
    if (const auto c = columnOf(col); c && *c <= 4)
        (colText(*c, 0)->*set)(numberOrFail(v));
    notify(name);
}

Cell SheetBox1::CellmaxValue(const Cell& col)
{
    return textLimit(col, cellmaxValue_, &platform::ValueBox4::maxvalue);
}

void SheetBox1::setCellmaxValue(const Cell& col, const Cell& v)
{
    setTextLimit(col, cellmaxValue_, v, &platform::ValueBox4::setMaxvalue, QStringLiteral("CellmaxValue"));
}

Cell SheetBox1::CellminValue(const Cell& col)
{
    return textLimit(col, cellminValue_, &platform::ValueBox4::minvalue);
}

void SheetBox1::setCellminValue(const Cell& col, const Cell& v)
{
    setTextLimit(col, cellminValue_, v, &platform::ValueBox4::setMinvalue, QStringLiteral("CellminValue"));
}

bool SheetBox1::CellLocked(const Cell& col)
{
    if (const auto c = columnOf(col))
        cellLocked_ = *c <= 4 ? colText(*c, 0)->locked() : combo1Locked(0);
    return cellLocked_;
}

void SheetBox1::setCellLocked(const Cell& col, bool v)
{
    cellLocked_ = v;
    if (const auto c = columnOf(col)) {
        if (*c <= 4)
            colText(*c, 0)->setLocked(v);
        else
            combo1(0)->setProperty("locked", v);
    }
    notify(QStringLiteral("CellLocked"));
}

QString SheetBox1::ColCaption(const Cell& col)
{
    if (const auto c = columnOf(col))
        colCaption_ = headLabel(*c - 1)->text();
    return colCaption_;
}

void SheetBox1::setColCaption(const Cell& col, const QString& v)
{
    colCaption_ = v;
    if (const auto c = columnOf(col))
        headLabel(*c - 1)->setText(v);
    notify(QStringLiteral("ColCaption"));
}

float SheetBox1::ColWidth(const Cell& col)
{
    if (const auto c = columnOf(col))
        colWidth_ = *c <= 4 ? float(colText(*c, 0)->boxWidth()) : combo_[0].width;
    return colWidth_;
}

void SheetBox1::setColWidth(const Cell& col, float v)
{
    colWidth_ = v;
    if (const auto c = columnOf(col)) {
        // A negative width is refused by the head button, the first part set.
        if (v < 0)
            throw widesheet::WsError(widesheet::WsError::InvalidPropertyValue);
        head_[*c - 1].width = v;
        place(head_[*c - 1]);
        if (*c <= 4) {
            // The editor's placed width follows its own width at once.
            colText(*c, 0)->setBoxWidth(v);
            text_[*c - 1][0].width = v;
            place(text_[*c - 1][0]);
        } else {
            combo_[0].width = v;
            place(combo_[0]);
        }
    }
    notify(QStringLiteral("ColWidth"));
}

QString SheetBox1::CellPrec(const Cell& col)
{
    if (const auto c = columnOf(col); c && *c <= 4)
        cellPrec_ = colText(*c, 0)->prec();
    return cellPrec_;
}

void SheetBox1::setCellPrec(const Cell& col, const QString& v)
{
    cellPrec_ = v;
    if (const auto c = columnOf(col); c && *c <= 4)
        colText(*c, 0)->setPrec(v);
    notify(QStringLiteral("CellPrec"));
}

int SheetBox1::CellmaxLength(const Cell& col)
{
    if (const auto c = columnOf(col); c && *c <= 4)
        cellmaxLength_ = colText(*c, 0)->maxlength();
    return cellmaxLength_;
}

void SheetBox1::setCellmaxLength(const Cell& col, int v)
{
    cellmaxLength_ = v;
    if (const auto c = columnOf(col); c && *c <= 4)
        colText(*c, 0)->setMaxlength(v);
    notify(QStringLiteral("CellmaxLength"));
}

bool SheetBox1::CellCanGetFocus(const Cell& col)
{
    if (const auto c = columnOf(col))
        cellCanGetFocus_ = isTabStop(*c <= 4 ? static_cast<QWidget*>(colText(*c, 0)) : combo1(0));
    return cellCanGetFocus_;
}

void SheetBox1::setCellCanGetFocus(const Cell& col, bool v)
{
    cellCanGetFocus_ = v;
    if (const auto c = columnOf(col))
        setTabStop(*c <= 4 ? static_cast<QWidget*>(colText(*c, 0)) : combo1(0), v);
    notify(QStringLiteral("CellCanGetFocus"));
}

void SheetBox1::setListItems(const Cell& v)
{
    listItems_ = v;
    combo1(0)->addItem(v.str());
    notify(QStringLiteral("ListItems"));
}

// ---------------------------------------------------------------- row marking and about box

// A row whose elements exist is marked and unmarked, also one that a failed
// rebuild left above the count.
void SheetBox1::RowLabel_Click(int index)
{
    if (index < 1 || !elementExists(index))
        return;
    for (int c = 1; c <= 5; ++c)
        setEditorColor(c, index, kRowMarkGreen);
    selRow_ = index;
    notify(QStringLiteral("SelRow"));
    raiseEvent(ClickRow);
}

void SheetBox1::RowLabel_LostFocus(int index)
{
    if (index < 1 || !elementExists(index))
        return;
    for (int c = 1; c <= 5; ++c)
        setEditorColor(c, index, std::uint32_t(CellColor(Cell::int16(std::int16_t(c)))));
}

QWidget* SheetBox1::aboutWindow() const { return aboutInstance(); }

Cell SheetBox1::AboutBox()
{
    tablecontrols::AboutTexts t;
    t.title = QStringLiteral("Bramil SheetBox");
    t.version = QStringLiteral("Version 1.0");
    t.numeral = QStringLiteral("1");
    t.copyright = QStringLiteral("Copyright © Bramil - Software");
    t.address = QStringLiteral("Bramil - Software, Postfach 1, 00000 Musterstadt");
    t.notice = QStringLiteral("Dieses Steuerelement ist Teil der Programme von Bramil - Software und darf nur mit "
                              "ihnen verwendet werden.");
    tablecontrols::showAbout(aboutInstance(), t, this);
    return {};
}

// ---------------------------------------------------------------- layout and scrolling

void SheetBox1::layoutColumns()
{
    if (rows_ < 1)
        return;
    float sum = 0;
    for (int k = 0; k < 5; ++k) {
        head_[k].left = 600.0f + sum - 15.0f * float(k);
        place(head_[k]);
        sum += head_[k].width;
    }
    // The body height is a 16-bit value: beyond 121 rows the layout fails here.
    const int bodyHeight = widesheet::checkedInt16(static_cast<long long>(kRowPitch) * rows_ - 5);
    float sheet = text_[0][0].width;
    sheet += text_[1][0].width;
    sheet += text_[2][0].width;
    sheet += text_[3][0].width;
    sheet += combo_[0].width;
    sheet += 500.0f;
    pic2_.width = sheet;
    pic2_.height = bodyHeight;
    platform::setTwipsGeometry(picture2_, pic2_.left, pic2_.top, pic2_.width, pic2_.height);
    pic4_.width = sheet;
    platform::setTwipsGeometry(picture4_, pic4_.left, pic4_.top, pic4_.width, pic4_.height);

    // Ranges beyond 16 bits are cut to them.
    const auto range = [](double v) { return int(std::clamp(platform::roundHalfEven(v), -32768.0, 32767.0)); };
    hScroll_->setMin(0);
    hScroll_->setMax(range(pic2_.width - pic1_.width));
    vScroll_->setMin(0);
    vScroll_->setMax(std::max(0, range(pic2_.height - pic1_.height)));
}

void SheetBox1::HScroll1_Change()
{
    pic2_.left = -hScroll_->Value();
    platform::setTwipsPosition(picture2_, pic2_.left, pic2_.top);
    pic4_.left = -hScroll_->Value();
    platform::setTwipsPosition(picture4_, pic4_.left, pic4_.top);
}

void SheetBox1::VScroll1_Change()
{
    pic2_.top = -vScroll_->Value();
    platform::setTwipsPosition(picture2_, pic2_.left, pic2_.top);
}

void SheetBox1::resizeTwips(double width, double height)
{
    outerWidth_ = width;
    outerHeight_ = height;
    // Below 135 x 435 the panes would get a negative size; they stay at 0.
    const double vw = std::max(0.0, width - kBar);
    const double vh = std::max(0.0, height - kBar - kHeadBand);
    pic1_ = {0, kHeadBand, vw, vh};
    pic3_ = {0, 0, vw, vh};
    platform::setTwipsGeometry(picture1_, pic1_.left, pic1_.top, pic1_.width, pic1_.height);
    platform::setTwipsGeometry(picture3_, pic3_.left, pic3_.top, pic3_.width, pic3_.height);
    hGeo_ = {0, height - kBar, pic1_.width, kBar};
    platform::setTwipsGeometry(hScroll_, hGeo_.left, hGeo_.top, hGeo_.width, hGeo_.height);
    vGeo_ = {width - kBar, kHeadBand, kBar, pic1_.height};
    platform::setTwipsGeometry(vScroll_, vGeo_.left, vGeo_.top, vGeo_.width, vGeo_.height);
    // A resize has no caller to take a failure: a count the layout cannot
    // hold (kept from saved settings) ends the layout at the body height.
    try {
        layoutColumns();
    } catch (const widesheet::WsError&) {
    }
}

void SheetBox1::setSizeTwips(double width, double height)
{
    outerWidth_ = width;
    outerHeight_ = height;
    resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    resizeTwips(width, height);
}

void SheetBox1::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A size set in twips stays exact; only a new pixel size is taken anew.
    if (width() == platform::twipsToPixels(outerWidth_) && height() == platform::twipsToPixels(outerHeight_))
        return;
    resizeTwips(platform::pixelsToTwips(width()), platform::pixelsToTwips(height()));
}

// ---------------------------------------------------------------- editing and focus

void SheetBox1::revealElement(const Placed& p, bool leftRule, float topValueOffset, float bottomMargin)
{
    const float t = p.top, l = p.left, w = p.width, h = p.height;
    const auto vh = float(pic1_.height), vw = float(pic1_.width);
    // The top and left rules read the offsets as the bottom and right rules
    // have just left them.
    if (t + h - bottomMargin > vh)
        setScroll(vScroll_, t + h - bottomMargin - vh);
    if (std::abs(float(pic2_.top)) > t + 5)
        setScroll(vScroll_, t + topValueOffset);
    if (l + w - 15 > vw)
        setScroll(hScroll_, l + w - 15 - vw);
    if (leftRule && std::abs(float(pic2_.left)) > l)
        setScroll(hScroll_, l);
}

void SheetBox1::ColText_GotFocus(int col, int index)
{
    if (!colText(col, index) || index < 1)
        return;
    revealElement(text_[col - 1][index], col == 4, 5, 15);
    colText(col, index)->setBackcolor(kFocusCyan);
}

void SheetBox1::ColText_LostFocus(int col, int index)
{
    if (!colText(col, index) || index < 1)
        return;
    colText(col, index)->setBackcolor(std::uint32_t(CellColor(Cell::int16(std::int16_t(col)))));
    raiseEvent(OnEndEditing);
}

void SheetBox1::Combo1_GotFocus(int index)
{
    if (!combo1(index) || index < 1)
        return;
    revealElement(combo_[index], true, 15, 45);
    setListColor(combo1(index), kFocusCyan);
}

void SheetBox1::Combo1_LostFocus(int index)
{
    if (!combo1(index) || index < 1)
        return;
    setListColor(combo1(index), std::uint32_t(CellColor(Cell::int16(std::int16_t(5)))));
    raiseEvent(OnEndEditing);
}

namespace {
// The focus moves once the key's handler has returned, as a Tab press would.
void keyToFocusMove(int keyCode)
{
    switch (keyCode) {
    case kKeyEnter:
    case kKeyDown:
    case kKeyRight:
        platform::sendKeys(QStringLiteral("{TAB}"), false);
        break;
    case kKeyUp:
    case kKeyLeft:
        platform::sendKeys(QStringLiteral("+{TAB}"), false);
        break;
    default:
        break;
    }
}
} // namespace

void SheetBox1::ColText_KeyDown(int, int, int& keyCode, int) { keyToFocusMove(keyCode); }

void SheetBox1::Combo1_KeyDown(int, int& keyCode, int) { keyToFocusMove(keyCode); }

QWidget* SheetBox1::focusTarget(QWidget* w) const
{
    if (auto* t = qobject_cast<platform::ValueBox4*>(w))
        return t->field();
    return w;
}

bool SheetBox1::takesFocus(QWidget* w) const
{
    const QWidget* f = focusTarget(w);
    return isTabStop(w) && w->isVisible() && w->isEnabled() && f->isEnabled();
}

bool SheetBox1::moveFocusFrom(QWidget* w, bool forward)
{
    // The row elements in the order they were made: row by row, the row
    // button, columns 1 to 4, the shape list; only rows that were made, as a
    // count kept from a failed load may name more.
    const int made = int(rowLabel_.size()) - 1;
    std::vector<QWidget*> order;
    order.reserve(std::size_t(std::max(made, 0)) * 6);
    int from = -1;
    for (int r = 1; r <= made; ++r) {
        if (!elementExists(r))
            continue;
        order.push_back(rowLabel_[r].w);
        for (int k = 0; k < 4; ++k)
            order.push_back(text_[k][r].w);
        order.push_back(combo_[r].w);
    }
    for (int i = 0; i < int(order.size()); ++i)
        if (order[i] == w || order[i]->isAncestorOf(w))
            from = i;
    if (from < 0)
        return false;
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const int step = forward ? 1 : -1;
    for (int i = from + step; i >= 0 && i < int(order.size()); i += step) {
        if (takesFocus(order[i])) {
            focusTarget(order[i])->setFocus(reason);
            return true;
        }
    }
    // Past the last (first) element: the host's next (previous) control.
    QWidget* c = w;
    for (;;) {
        c = forward ? c->nextInFocusChain() : c->previousInFocusChain();
        if (!c || c == w)
            break;
        if (c == this || isAncestorOf(c))
            continue;
        if (c->window() == window() && (c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled()
            && !c->focusProxy()) {
            c->setFocus(reason);
            return true;
        }
    }
    // Nothing outside the table: round to its other end.
    const int n = int(order.size());
    for (int k = 0; k < n; ++k) {
        QWidget* e = order[forward ? k : n - 1 - k];
        if (takesFocus(e)) {
            if (!e->isAncestorOf(w) && e != w)
                focusTarget(e)->setFocus(reason);
            return true;
        }
    }
    return true;
}

bool SheetBox1::focusNextPrevChild(bool next)
{
    if (QWidget* f = QApplication::focusWidget(); f && picture2_->isAncestorOf(f))
        return moveFocusFrom(f, next);
    return QWidget::focusNextPrevChild(next);
}

bool SheetBox1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const int r = rowOf(watched);
    // Above the count only a row button's leave is handled: a row left there
    // by a failed rebuild is still marked and unmarked.
    const bool aboveCount = r > rows_ && watched != rowLabel(r);
    if (r < 1 || aboveCount || (removingRows_ && (type == QEvent::FocusIn || type == QEvent::FocusOut)))
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // Switching windows, opening a list's popup or a dialog over the
        // window does not leave a part, and coming back is no new entry. A
        // focus set while the window was inactive arrives with the window,
        // and that is the part's entry.
        QWidget* part = qobject_cast<QLineEdit*>(watched) ? static_cast<QWidget*>(watched)->parentWidget()
                                                          : static_cast<QWidget*>(watched);
        if (type == QEvent::FocusIn) {
            if (focusShown_ == part)
                return QWidget::eventFilter(watched, event);
            focusShown_ = part;
        } else {
            if (platform::isWindowSwitch(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event)))
                return QWidget::eventFilter(watched, event);
            if (focusShown_ == part)
                focusShown_ = nullptr;
        }
    }

    if (auto* list = qobject_cast<QComboBox*>(watched); list && list == combo1(r)) {
        if (type == QEvent::FocusIn) {
            Combo1_GotFocus(r);
        } else if (type == QEvent::FocusOut) {
            Combo1_LostFocus(r);
        } else if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            int code = platform::keyCodeOf(ke);
            const int original = code;
            Combo1_KeyDown(r, code, platform::shiftStateOf(ke->modifiers()));
            if (combo1Locked(r) && ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab)
                return true;
            // Up and Down step the shape as a list does, and the focus moves
            // on after; Enter, Left and Right only move it. The open list
            // takes its keys in its popup.
            if (original == kKeyEnter || original == kKeyLeft || original == kKeyRight)
                return true;
        } else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel)
                   && combo1Locked(r)) {
            // A locked list takes the focus but does not open.
            if (type != QEvent::Wheel)
                list->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
        const int c = field->property("col").toInt();
        platform::ValueBox4* box = colText(c, r);
        if (!box || box->field() != field)
            return QWidget::eventFilter(watched, event);
        if (type == QEvent::FocusIn) {
            ColText_GotFocus(c, r);
        } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape drops the typed entry: the cell shows its value again,
            // whole, and the next entry replaces it.
            box->refreshText();
            field->selectAll();
        } else if (type == QEvent::KeyPress
                   && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                       || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter)) {
            // Enter takes the entry as the cell shows it; a refusal of the
            // box's own is the box's to tell.
            if (box->refusal().isEmpty())
                takeCellEntry(box);
        } else if (type == QEvent::FocusOut) {
            // The typed entry is the editor's value before the host hears of
            // the leave; a refused one is told by the box's own leave, once.
            if (box->refusal().isEmpty())
                takeCellEntry(box);
            ColText_LostFocus(c, r);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == rowLabel(r) && type == QEvent::FocusOut)
        RowLabel_LostFocus(r);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- design-time settings

namespace {

struct BagKey {
    const char* key;
    Cell def;
};

const QList<BagKey>& bagKeys()
{
    static const QList<BagKey> keys{
        {"BackColor", Cell::int16(0)},
        {"Enabled", Cell::int16(0)},
        {"BackStyle", Cell::int16(0)},
        {"BorderStyle", Cell::int16(0)},
        {"Rows", Cell::int16(0)},
        {"SelRow", Cell::int16(0)},
        {"Value", Cell::int16(0)},
        {"Rowcount", Cell::int16(1)},
        {"Col", Cell::int16(1)},
        {"CellEnabled", Cell::int16(1)},
        {"CellColor", Cell((long long)kWhite)},
        {"CellValidation", Cell::int16(1)},
        {"CellmaxValue", Cell::int16(10)},
        {"CellminValue", Cell::int16(0)},
        {"CellLocked", Cell::int16(1)},
        {"ColCaption", Cell(QStringLiteral("Spalte "))},
        {"ColWidth", Cell::int16(1575)},
        {"CellPrec", Cell(QStringLiteral("0.000"))},
        {"CellmaxLength", Cell::int16(0)},
        {"CellCanGetFocus", Cell::int16(1)},
        {"ListItems", Cell(QStringLiteral("11"))},
    };
    return keys;
}

} // namespace

void SheetBox1::InitProperties()
{
    backColor_ = 0;
    enabledValue_ = false;
    backStyle_ = 0;
    borderStyle_ = 0;
    rows_ = 0;
    selRow_ = 0;
    value_ = Cell::int16(0);
    rowcount_ = 1;
    col_ = 1;
    cellEnabled_ = true;
    cellColor_ = std::int32_t(kWhite);
    cellValidation_ = true;
    cellmaxValue_ = Cell::int16(10);
    cellminValue_ = Cell::int16(0);
    cellLocked_ = true;
    colCaption_ = QStringLiteral("Spalte ");
    colWidth_ = 1575;
    cellPrec_ = QStringLiteral("0.000");
    cellmaxLength_ = 0;
    cellCanGetFocus_ = true;
    layoutColumns();
    listItems_ = Cell(QStringLiteral("11"));
}

void SheetBox1::ReadProperties(const PropertyBag& bag)
{
    // A value that does not convert ends the load with the conversion's
    // error: the keys before it are read, the later ones keep their values.
    const auto long32 = [](const Cell& v, std::int32_t& out) { out = long32OrFail(v); };
    const auto short16 = [](const Cell& v, int& out) { out = int16OrFail(v); };
    const auto flag = [](const Cell& v, bool& out) { out = flagOrFail(v); };
    const auto single = [](const Cell& v, float& out) { out = singleOrFail(v); };
    for (const BagKey& k : bagKeys()) {
        const QString key = QLatin1String(k.key);
        const Cell v = bag.read(key, k.def);
        if (key == QLatin1String("BackColor")) long32(v, backColor_);
        else if (key == QLatin1String("Enabled")) flag(v, enabledValue_);
        else if (key == QLatin1String("BackStyle")) short16(v, backStyle_);
        else if (key == QLatin1String("BorderStyle")) short16(v, borderStyle_);
        else if (key == QLatin1String("Rows")) short16(v, rows_);
        else if (key == QLatin1String("SelRow")) short16(v, selRow_);
        else if (key == QLatin1String("Value")) value_ = v;
        else if (key == QLatin1String("Rowcount")) short16(v, rowcount_);
        else if (key == QLatin1String("Col")) short16(v, col_);
        else if (key == QLatin1String("CellEnabled")) flag(v, cellEnabled_);
        else if (key == QLatin1String("CellColor")) long32(v, cellColor_);
        else if (key == QLatin1String("CellValidation")) flag(v, cellValidation_);
        else if (key == QLatin1String("CellmaxValue")) cellmaxValue_ = v;
        else if (key == QLatin1String("CellminValue")) cellminValue_ = v;
        else if (key == QLatin1String("CellLocked")) flag(v, cellLocked_);
        else if (key == QLatin1String("ColCaption")) colCaption_ = v.str();
        else if (key == QLatin1String("ColWidth")) single(v, colWidth_);
        else if (key == QLatin1String("CellPrec")) cellPrec_ = v.str();
        else if (key == QLatin1String("CellmaxLength")) short16(v, cellmaxLength_);
        else if (key == QLatin1String("CellCanGetFocus")) flag(v, cellCanGetFocus_);
        else if (key == QLatin1String("ListItems")) listItems_ = v;
    }
    layoutColumns();
    replaceRows();
}

void SheetBox1::WriteProperties(PropertyBag& bag)
{
    for (const BagKey& k : bagKeys()) {
        const QString key = QLatin1String(k.key);
        Cell v;
        if (key == QLatin1String("BackColor")) v = Cell((long long)backColor_);
        else if (key == QLatin1String("Enabled")) v = Cell(enabledValue_);
        else if (key == QLatin1String("BackStyle")) v = Cell::int16(std::int16_t(backStyle_));
        else if (key == QLatin1String("BorderStyle")) v = Cell::int16(std::int16_t(borderStyle_));
        else if (key == QLatin1String("Rows")) v = Cell::int16(std::int16_t(rows_));
        else if (key == QLatin1String("SelRow")) v = Cell::int16(std::int16_t(selRow_));
        else if (key == QLatin1String("Value")) v = value_;
        else if (key == QLatin1String("Rowcount")) v = Cell::int16(std::int16_t(rowcount_));
        else if (key == QLatin1String("Col")) v = Cell::int16(std::int16_t(col_));
        else if (key == QLatin1String("CellEnabled")) v = Cell(cellEnabled_);
        else if (key == QLatin1String("CellColor")) v = Cell((long long)cellColor_);
        else if (key == QLatin1String("CellValidation")) v = Cell(cellValidation_);
        else if (key == QLatin1String("CellmaxValue")) v = cellmaxValue_;
        else if (key == QLatin1String("CellminValue")) v = cellminValue_;
        else if (key == QLatin1String("CellLocked")) v = Cell(cellLocked_);
        else if (key == QLatin1String("ColCaption")) v = Cell(colCaption_);
        else if (key == QLatin1String("ColWidth")) v = Cell(colWidth_);
        else if (key == QLatin1String("CellPrec")) v = Cell(cellPrec_);
        else if (key == QLatin1String("CellmaxLength")) v = Cell::int16(std::int16_t(cellmaxLength_));
        else if (key == QLatin1String("CellCanGetFocus")) v = Cell(cellCanGetFocus_);
        else if (key == QLatin1String("ListItems")) v = listItems_;
        bag.write(key, v, k.def);
    }
    layoutColumns();
}

} // namespace sheetbox
