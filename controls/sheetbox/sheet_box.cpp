// One source for the three libraries: built with SHEETBOX_GENERATION 4 for
// sheetbox4, 3 for sheetbox3 and 2 for sheetbox2.

#include "controls/sheetbox/sheet_box_decl.h"
#include "platform/ui/button_face.h"
#include "controls/sheetbox/cell_entry.h"
#include "controls/sheetbox/variant_args.h"

#include "controls/about/about_box.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace sheetbox {
#if SHEETBOX_GENERATION == 4
namespace v4 {
#elif SHEETBOX_GENERATION == 3
namespace v3 {
#else
namespace v2 {
#endif

using common::Cell;

namespace {

constexpr bool kGen2 = SHEETBOX_GENERATION == 2;
constexpr bool kGen4 = SHEETBOX_GENERATION == 4;
constexpr double kDesignWidth = kGen4 ? 6240 : 5895;
constexpr double kDesignHeight = kGen4 ? 3480 : kGen2 ? 3285 : 3330;
constexpr double kScrollThickness = kGen4 ? 255 : 135;
constexpr double kHeadBand = 300;           // the head strip above the outer box
constexpr double kCanvasInset = kGen4 ? 57 : 17; // the canvas is the table width less this
constexpr int kDrawOpLimit = 4000;
constexpr double kTwips = platform::kTwipsPerPixel; // twips per pixel of the drawing area

// Bases of the fourth build's parts, by column: each adds the widths of the
// columns before it. Editors and click bands keep one rule, 600 less 15 per
// column before; head buttons, row frames, marks and cells have their own.
constexpr std::array<int, 11> kHeadBases4{600, 585, 570, 555, 540, 525, 505, 495, 480, 465, 450};
constexpr std::array<int, 11> kFrameBases4{600, 585, 570, 555, 540, 525, 505, 495, 480, 465, 466};
constexpr std::array<int, 11> kCellLeft4{600, 600, 580, 565, 555, 550, 535, 525, 515, 505, 495};
constexpr std::array<int, 11> kCellRight4{565, 555, 540, 515, 500, 495, 475, 465, 455, 455, 540};
constexpr std::array<int, 11> kCellText4{590, 590, 570, 550, 540, 530, 520, 510, 500, 490, 470};

int edgeBase4(int k) { return 600 - 15 * k; }
int headBase(int k) { return kGen4 ? kHeadBases4[k] : kColumnEdgeOffsets[k]; }
int outlineBase(int k) { return kGen4 ? edgeBase4(k) : kColumnEdgeOffsets[k]; }
int frameBase(int k) { return kGen4 ? kFrameBases4[k] : kColumnEdgeOffsets[k]; }
int separatorBase(int k) { return kGen4 ? kHeadBases4[k] : kColumnEdgeOffsets[k]; }
int clickBase(int k) { return kGen4 ? edgeBase4(k) : kColumnEdgeOffsets[k]; }
int numericBase(int k) { return kGen4 ? edgeBase4(k) : kNumericEditorBases[k]; }
int listBase(int k) { return kGen4 ? edgeBase4(k) : kListEditorBases[k]; }
int cellLeftBase(int k) { return kGen4 ? kCellLeft4[k] : kInnerLeftBases[k]; }
int cellRightBase(int k) { return kGen4 ? kCellRight4[k] : kInnerRightBases[k]; }
int cellTextBase(int k) { return kGen4 ? kCellText4[k] : kTextBases[k]; }

QColor qcolor(std::uint32_t c) { return platform::toQColor(c); }

QFont partFont(const QString& family)
{
    QFont f(family);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// Raises an event in the host. What the host's handler lets escape is
// skipped like a failing statement: the table goes on.
void raiseEvent(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
    }
}

void setListColor(QComboBox* box, std::uint32_t c)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, qcolor(c));
    p.setColor(QPalette::Button, qcolor(c));
    box->setPalette(p);
    box->setAutoFillBackground(true);
}

} // namespace

// The canvas: a picture that keeps what is painted on it, in twips.
class Canvas : public QWidget {
public:
    Canvas(SheetBox* owner, QWidget* parent)
        : QWidget(parent)
        , owner_(owner)
    {
        setFocusPolicy(Qt::ClickFocus);
        font_ = partFont(QStringLiteral("Arial"));
        setSizeTwips(50000, 2775);
        clear();
    }

    void setSizeTwips(double w, double h)
    {
        widthTwips_ = w;
        heightTwips_ = h;
        const QSize px(qMax(1, platform::twipsToPixels(w)), qMax(1, platform::twipsToPixels(h)));
        if (img_.size() != px) {
            QImage next(px, QImage::Format_RGB32);
            next.setDotsPerMeterX(3780);
            next.setDotsPerMeterY(3780);
            next.fill(qcolor(kCanvasGrey));
            if (!img_.isNull()) {
                QPainter p(&next);
                p.drawImage(0, 0, img_);
            }
            img_ = next;
        }
        resize(px);
        update();
    }
    double widthTwips() const { return widthTwips_; }
    double heightTwips() const { return heightTwips_; }

    void clear()
    {
        img_.fill(qcolor(kCanvasGrey));
        ops_.clear();
        record({DrawOp::Clear, 0, 0, 0, 0, 0, 0, {}});
        update();
    }
    void box(double x1, double y1, double x2, double y2, std::uint32_t edge, std::uint32_t fill)
    {
        {
            QPainter p(&img_);
            const QRectF r = pixelRect(x1, y1, x2, y2);
            p.fillRect(r, qcolor(fill));
            p.setPen(QPen(qcolor(edge), 0));
            p.drawRect(r);
        }
        DrawOp op{DrawOp::Box, x1, y1, x2, y2, edge, fill, {}};
        record(op);
        update();
    }
    void line(double x1, double y1, double x2, double y2, std::uint32_t color)
    {
        {
            QPainter p(&img_);
            p.setPen(QPen(qcolor(color), 0));
            p.drawLine(QPointF(x1 / kTwips, y1 / kTwips), QPointF(x2 / kTwips, y2 / kTwips));
        }
        record({DrawOp::Line, x1, y1, x2, y2, color, color, {}});
        update();
    }
    void text(double x, double y, const QString& s)
    {
        {
            QPainter p(&img_);
            p.setFont(font_);
            p.setPen(qcolor(platform::vbButtonText));
            const QFontMetricsF fm(font_, &img_);
            p.drawText(QPointF(x / kTwips, y / kTwips + fm.ascent()), s);
        }
        record({DrawOp::Text, x, y, x + textWidth(s), y + textHeight(s), 0, 0, s});
        update();
    }
    double textWidth(const QString& s) const { return QFontMetricsF(font_, &img_).horizontalAdvance(s) * kTwips; }
    double textHeight(const QString&) const { return QFontMetricsF(font_, &img_).height() * kTwips; }
    void setFontFamily(const QString& family)
    {
        font_.setFamily(family);
        font_.setBold(true);
    }
    const QImage& image() const { return img_; }
    const std::vector<DrawOp>& ops() const { return ops_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, img_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPointF pos = e->position();
        const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
        owner_->Picture2_MouseDown(button, platform::shiftStateOf(e->modifiers()), float(pos.x() * kTwips),
                                   float(pos.y() * kTwips));
    }

private:
    static QRectF pixelRect(double x1, double y1, double x2, double y2)
    {
        return QRectF(QPointF(std::min(x1, x2) / kTwips, std::min(y1, y2) / kTwips),
                      QPointF(std::max(x1, x2) / kTwips, std::max(y1, y2) / kTwips));
    }
    void record(const DrawOp& op)
    {
        if (int(ops_.size()) >= kDrawOpLimit)
            ops_.erase(ops_.begin(), ops_.begin() + kDrawOpLimit / 2);
        ops_.push_back(op);
    }

    SheetBox* owner_;
    QImage img_;
    QFont font_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    std::vector<DrawOp> ops_;
};

class Viewport : public QWidget {
public:
    using QWidget::QWidget;
};

// ---------------------------------------------------------------- identity

Identity SheetBox::identity()
{
    if constexpr (kGen4)
        return {QStringLiteral("sheetboxlib4"), QStringLiteral("{5953519C-56ED-425A-BF14-507530EE5224}"),
                QStringLiteral("Bramil - Tabellen - Steuerelement  -->  sheetbox4"),
                QStringLiteral("{A5BB2C30-AE4C-4CAD-ABF5-EF6889EA0795}"), QStringLiteral("sheetboxlib4.SheetBox"),
                QStringLiteral("{73D9990D-3FD0-40DA-BD3F-01E54A93ED2D}"),
                QStringLiteral("{193CD4AF-D12E-4EE6-9851-E0D0D5BC9EC4}")};
    else if constexpr (!kGen2)
        return {QStringLiteral("sheetboxlib3"), QStringLiteral("{E061DA0D-E0FC-4341-B16D-C7C1E5E6F94B}"),
                QStringLiteral("Bramil - Tabellen - Steuerelement  -->  sheetbox3"),
                QStringLiteral("{3BDA6D0C-A7CB-433F-B467-82D118EC1610}"), QStringLiteral("sheetboxlib3.SheetBox"),
                QStringLiteral("{03070986-0518-4C1E-B31B-EAC77303AE53}"),
                QStringLiteral("{2CDDD03A-7051-40C3-B6F2-E7B7EE079E26}")};
    else
        return {QStringLiteral("sheetbox2"), QStringLiteral("{6E5751DE-02BF-454C-A807-4A20E5B9C176}"),
                QStringLiteral("Bramil - Tabellen - Steuerelement  -->  sheetbox2"),
                QStringLiteral("{EC85929E-68FB-4F2F-B0DC-0C7BC4083BE9}"), QStringLiteral("sheetbox2.SheetBox"),
                QStringLiteral("{08B7D9FF-74E6-4466-B37A-43F2A7C30052}"),
                QStringLiteral("{BB05A890-4FB0-47BC-8BDC-7BD5AEE919B8}")};
}

QList<DispatchEntry> SheetBox::dispatchTable()
{
    // The numbers of the build with automatic rows; the other build drops
    // AutoRow and maxRow and numbers every other member 2 lower.
    static const QList<DispatchEntry> full{
        {0x68030018, QStringLiteral("BackColor"), MemberKind::Property,
         QStringLiteral("Gibt die Hintergrundfarbe zurück, die verwendet wird, um Text und Grafik in einem Objekt anzuzeigen, oder legt diese fest.")},
        {0x68030017, QStringLiteral("Enabled"), MemberKind::Property,
         QStringLiteral("Gibt einen Wert zurück, der bestimmt, ob ein Objekt auf vom Benutzer erzeugte Ereignisse reagieren kann, oder legt diesen fest.")},
        {0x68030016, QStringLiteral("BackStyle"), MemberKind::Property,
         QStringLiteral("Bestimmt, ob ein Bezeichnungsfeld oder der Hintergrund eines Figur-Steuerelements transparent oder undurchsichtig ist.")},
        {0x68030015, QStringLiteral("BorderStyle"), MemberKind::Property,
         QStringLiteral("Gibt den Rahmenstil für ein Objekt zurück oder legt diesen fest.")},
        {0x60030019, QStringLiteral("Refresh"), MemberKind::Method,
         QStringLiteral("Erzwingt eine vollständige Neudarstellung eines Objekts.")},
        {0x6003001a, QStringLiteral("AddRow"), MemberKind::Method},
        {0x6003001b, QStringLiteral("AddInRow"), MemberKind::Method},
        {0x6003001c, QStringLiteral("RemoveRow"), MemberKind::Method},
        {0x6003001d, QStringLiteral("Clear"), MemberKind::Method},
        {0x6003001e, QStringLiteral("AboutBox"), MemberKind::Method},
        {0x68030014, QStringLiteral("Rows"), MemberKind::Property},
        {0x68030013, QStringLiteral("SelRow"), MemberKind::ReadOnlyProperty},
        {0x68030012, QStringLiteral("Value"), MemberKind::Property},
        {0x68030011, QStringLiteral("CellEnabled"), MemberKind::Property},
        {0x68030010, QStringLiteral("CellColor"), MemberKind::Property},
        {0x6803000f, QStringLiteral("CellValidation"), MemberKind::Property},
        {0x6803000e, QStringLiteral("CellmaxValue"), MemberKind::Property},
        {0x6803000d, QStringLiteral("CellminValue"), MemberKind::Property},
        {0x6803000c, QStringLiteral("CellLocked"), MemberKind::Property},
        {0x6803000b, QStringLiteral("ColCaption"), MemberKind::Property},
        {0x6803000a, QStringLiteral("ColWidth"), MemberKind::Property},
        {0x68030009, QStringLiteral("CellPrec"), MemberKind::Property},
        {0x68030008, QStringLiteral("CellmaxLength"), MemberKind::Property},
        {0x68030007, QStringLiteral("Rowcount"), MemberKind::Property},
        {0x68030006, QStringLiteral("Col"), MemberKind::Property},
        {0x68030005, QStringLiteral("Cols"), MemberKind::Property},
        {0x68030004, QStringLiteral("Element"), MemberKind::Property},
        {0x68030003, QStringLiteral("ListCount"), MemberKind::Property},
        {0x68030002, QStringLiteral("ListItem"), MemberKind::Property},
        {0x68030001, QStringLiteral("AutoRow"), MemberKind::Property},
        {0x68030000, QStringLiteral("maxRow"), MemberKind::Property},
    };
    if constexpr (!kGen2)
        return full;
    QList<DispatchEntry> out;
    for (const DispatchEntry& e : full) {
        if (e.name == QLatin1String("AutoRow") || e.name == QLatin1String("maxRow"))
            continue;
        out.append({e.id - 2, e.name, e.kind, e.description});
    }
    return out;
}

std::optional<DispatchEntry> SheetBox::dispatchEntry(std::uint32_t id)
{
    for (const DispatchEntry& e : dispatchTable())
        if (e.id == id)
            return e;
    return std::nullopt;
}

Cell SheetBox::invoke(std::uint32_t id, Invoke how, const QList<Cell>& args)
{
    const auto entry = dispatchEntry(id);
    if (!entry)
        return {};
    const QString& n = entry->name;
    const auto arg = [&](int i) { return i < args.size() ? args[i] : Cell(); };
    const bool put = how == Invoke::Put;
    const Cell last = args.isEmpty() ? Cell() : args.last();
    const auto i32 = [](const Cell& c) { return std::int32_t(intOf(c).value_or(0)); };

    if (n == QLatin1String("BackColor")) { if (put) setBackColor(i32(last)); else return Cell(BackColor()); }
    else if (n == QLatin1String("Enabled")) { if (put) setEnabled(last.isOn()); else return Cell(Enabled()); }
    else if (n == QLatin1String("BackStyle")) { if (put) setBackStyle(i32(last)); else return Cell::int16(std::int16_t(BackStyle())); }
    else if (n == QLatin1String("BorderStyle")) { if (put) setBorderStyle(i32(last)); else return Cell::int16(std::int16_t(BorderStyle())); }
    else if (n == QLatin1String("Refresh")) Refresh();
    else if (n == QLatin1String("AddRow")) return AddRow();
    else if (n == QLatin1String("AddInRow")) return AddInRow(arg(0));
    else if (n == QLatin1String("RemoveRow")) return RemoveRow(arg(0));
    else if (n == QLatin1String("Clear")) return Clear();
    else if (n == QLatin1String("AboutBox")) return AboutBox();
    else if (n == QLatin1String("Rows")) { if (put) setRows(i32(last)); else return Cell::int16(std::int16_t(Rows())); }
    else if (n == QLatin1String("SelRow")) return Cell::int16(std::int16_t(SelRow()));
    else if (n == QLatin1String("Value")) { if (put) setValue(arg(0), arg(1), last); else return Value(arg(0), arg(1)); }
    else if (n == QLatin1String("CellEnabled")) { if (put) setCellEnabled(arg(0), last.isOn()); else return Cell(CellEnabled(arg(0))); }
    else if (n == QLatin1String("CellColor")) { if (put) setCellColor(arg(0), i32(last)); else return Cell(CellColor(arg(0))); }
    else if (n == QLatin1String("CellValidation")) { if (put) setCellValidation(arg(0), last.isOn()); else return Cell(CellValidation(arg(0))); }
    else if (n == QLatin1String("CellmaxValue")) { if (put) setCellmaxValue(arg(0), last); else return CellmaxValue(arg(0)); }
    else if (n == QLatin1String("CellminValue")) { if (put) setCellminValue(arg(0), last); else return CellminValue(arg(0)); }
    else if (n == QLatin1String("CellLocked")) { if (put) setCellLocked(arg(0), last.isOn()); else return Cell(CellLocked(arg(0))); }
    else if (n == QLatin1String("ColCaption")) { if (put) setColCaption(arg(0), last.str()); else return Cell(ColCaption(arg(0))); }
    else if (n == QLatin1String("ColWidth")) { if (put) setColWidth(arg(0), last.single()); else return Cell(ColWidth(arg(0))); }
    else if (n == QLatin1String("CellPrec")) { if (put) setCellPrec(arg(0), last.str()); else return Cell(CellPrec(arg(0))); }
    else if (n == QLatin1String("CellmaxLength")) { if (put) setCellmaxLength(arg(0), i32(last)); else return Cell::int16(std::int16_t(CellmaxLength(arg(0)))); }
    else if (n == QLatin1String("Rowcount")) { if (put) setRowcount(i32(last)); else return Cell::int16(std::int16_t(Rowcount())); }
    else if (n == QLatin1String("Col")) { if (put) setCol(i32(last)); else return Cell::int16(std::int16_t(Col())); }
    else if (n == QLatin1String("Cols")) { if (put) setCols(i32(last)); else return Cell::int16(std::int16_t(Cols())); }
    else if (n == QLatin1String("Element")) { if (put) setElement(arg(0), i32(last)); else return Cell::int16(std::int16_t(Element(arg(0)))); }
    else if (n == QLatin1String("ListCount")) { if (put) setListCount(arg(0), i32(last)); else return Cell::int16(std::int16_t(ListCount(arg(0)))); }
    else if (n == QLatin1String("ListItem")) { if (put) setListItem(arg(0), arg(1), last); else return ListItem(arg(0), arg(1)); }
#if SHEETBOX_GENERATION != 2
    else if (n == QLatin1String("AutoRow")) { if (put) setAutoRow(last.isOn()); else return Cell(AutoRow()); }
    else if (n == QLatin1String("maxRow")) { if (put) setmaxRow(i32(last)); else return Cell::int16(std::int16_t(maxRow())); }
#endif
    return {};
}

// ---------------------------------------------------------------- construction

SheetBox::SheetBox(QWidget* parent)
    : QWidget(parent)
{
    const QString editorFont = QStringLiteral("Arial"); // the editors' "MS Sans Serif"

    picture3_ = new QWidget(this);
    picture4_ = new QWidget(picture3_);
    pic3Geo_ = {0, 0, 5775, 375};
    placeWidget(picture3_, pic3Geo_);
    platform::setTwipsGeometry(picture4_, 0, 0, 5775, 375);

    picture1_ = new Viewport(this);
    platform::fillWithOwnColour(*picture1_, qcolor(kViewportColor));
    pic1Geo_ = {0, 300, 5775, 2775};
    placeWidget(picture1_, pic1Geo_);
    picture1_->raise();

    picture2_ = new Canvas(this, picture1_);
    canvasGeo_ = {0, 0, 50000, 2775};
    placeWidget(picture2_, canvasGeo_);
    // The canvas is as high as the rows; a click below them, into an empty
    // table too, still gives the table the focus.
    picture1_->setFocusPolicy(Qt::ClickFocus);
    picture1_->setFocusProxy(picture2_);

    for (int k = 0; k < kColumns; ++k) {
        auto* t = new platform::ValueBox4(picture2_);
        t->setFont(partFont(editorFont));
        t->setBoxWidth(600);
        textGeo_[k] = {840, k == 0 ? 0.0 : 2640.0 - 240.0 * k, 600, 285};
        placeWidget(t, textGeo_[k]);
        t->hide();
        text_[k] = t;
        textTab_[k] = k + 1;
        QObject::connect(t, &platform::ValueBoxBase::gotFocus, this, [this, k] {
            if (!cameBack_)
                Text_GotFocus(k);
        });
        QObject::connect(t, &platform::ValueBoxBase::lostFocus, this, [this, k] { Text_LostFocus(k); });
        QObject::connect(t, &platform::ValueBoxBase::keyDown, this,
                         [this, k](int& code, int shift) { HandleEditorKey(k, code, shift); });
        QObject::connect(t, &platform::ValueBoxBase::keyPress, this, [this, k](int&) { HandleEditorInput(k); });
        // Installed after the box's own filter, so it sees a leave first.
        t->field()->installEventFilter(this);
        CellEntryClicks::install(t->field());
        // After the box's own take of the entry on Enter: a refusal it has
        // told leaves the cell's value in the editor, not the refused text.
        QObject::connect(t->field(), &QLineEdit::returnPressed, this, [this, k] {
            if (text_[k]->field()->isModified() && !text_[k]->refusal().isEmpty())
                text_[k]->refreshText();
        });

        if constexpr (kGen4) {
            auto* e = new QLineEdit(picture2_);
            e->setAlignment(Qt::AlignCenter);
            e->setFont(partFont(editorFont));
            text1Geo_[k] = {0, 0, 1095, 285};
            placeWidget(e, text1Geo_[k]);
            e->hide();
            e->installEventFilter(this);
            text1_[k] = e;
            text1Tab_[k] = k + 1;
        }

        auto* l = new QComboBox(picture2_);
        l->setEditable(false);
        l->setFont(partFont(editorFont));
        listGeo_[k] = {2160, 240.0 * k, 1575, 315};
        placeWidget(l, listGeo_[k]);
        l->hide();
        l->installEventFilter(this);
        QObject::connect(l, &QComboBox::activated, this, [this, k] { listChosen_[k] = true; });
        liste_[k] = l;
        listTab_[k] = k + 1;

        if constexpr (kGen4)
            listGeo_[k] = {0, 0, 1575, 315};
        placeWidget(l, listGeo_[k]);

        auto* h = new QPushButton(QStringLiteral("Spalte%1").arg(k + 1), picture4_);
        h->setFont(partFont(QStringLiteral("Arial")));
        // A click takes the focus, as a button's does, so that it is the
        // leave of the editor that had it; Tab passes the heads by.
        h->setFocusPolicy(Qt::ClickFocus);
        headGeo_[k] = {0, 0, 1575, 300};
        placeWidget(h, headGeo_[k]);
        h->hide();
        headLabel_[k] = h;
    }
    tableLabel_ = new QPushButton(picture4_);
    tableLabel_->setFocusPolicy(Qt::ClickFocus);
    platform::setTwipsGeometry(tableLabel_, 0, 0, 615, 300);
    QObject::connect(tableLabel_, &QPushButton::clicked, this, [this] { TableLabel_Click(); });

    vScroll_ = new platform::ScrollBar(Qt::Vertical, this);
    vScroll_->setMax(32000);
    vScroll_->setSingleStep(100);
    vScroll_->setPageStep(100);
    platform::setTwipsGeometry(vScroll_, 5760, 240, 135, 3015);
    hScroll_ = new platform::ScrollBar(Qt::Horizontal, this);
    hScroll_->setMax(32767);
    hScroll_->setSingleStep(200);
    hScroll_->setPageStep(200);
    platform::setTwipsGeometry(hScroll_, 0, 3120, 5775, 135);
    QObject::connect(vScroll_, &QScrollBar::valueChanged, this, [this](int) { VScroll1_Change(); });
    QObject::connect(hScroll_, &QScrollBar::valueChanged, this, [this](int) { HScroll1_Change(); });

    if constexpr (kGen4) {
        for (int k = 0; k < kColumns; ++k)
            textGeo_[k] = {0, 0, 600, 285};
        placeEditors();
    }
    rowLabels_.resize(1, nullptr);
    platform::setTwipsSize(this, kDesignWidth, kDesignHeight);
    resizeTwips(kDesignWidth, kDesignHeight);
    InitProperties();
}

SheetBox::~SheetBox()
{
    // The parts go with the widget; their handlers must not run on the way.
    for (auto* l : liste_)
        l->removeEventFilter(this);
    for (auto* e : text1_)
        if (e)
            e->removeEventFilter(this);
    for (auto* b : rowLabels_)
        if (b)
            b->removeEventFilter(this);
    for (auto* t : text_) {
        t->field()->removeEventFilter(this);
        QObject::disconnect(t->field(), nullptr, this, nullptr);
        QObject::disconnect(t, nullptr, this, nullptr);
    }
    QObject::disconnect(vScroll_, nullptr, this, nullptr);
    QObject::disconnect(hScroll_, nullptr, this, nullptr);
}

// ---------------------------------------------------------------- small helpers

void SheetBox::placeWidget(QWidget* w, const TwipsRect& r) { platform::setTwipsGeometry(w, r.left, r.top, r.width, r.height); }

void SheetBox::notify(const QString& name)
{
    if (PropertyChanged)
        PropertyChanged(name);
}

std::optional<int> SheetBox::columnOf(const Cell& col)
{
    const auto c = intOf(col);
    if (!c || *c < 1 || *c > kColumns)
        return std::nullopt;
    return c;
}

bool SheetBox::storeIndexOk(int row, int col) const { return row >= 1 && row <= kStoreSize && col >= 1 && col <= kStoreSize; }

Cell& SheetBox::storeAt(int row, int col) { return cells_[(row - 1) * kStoreSize + (col - 1)]; }

const Cell* SheetBox::storeFind(int row, int col) const
{
    if (!storeIndexOk(row, col))
        return nullptr;
    const auto it = cells_.find((row - 1) * kStoreSize + (col - 1));
    return it == cells_.end() ? nullptr : &it->second;
}

Cell SheetBox::cell(int row, int col) const
{
    const Cell* c = storeFind(row, col);
    return c ? *c : Cell();
}

namespace {
// Writes into the sparse store; an empty value takes no room.
void putCell(std::unordered_map<int, Cell>& cells, int row, int col, const Cell& v)
{
    if (row < 1 || row > kStoreSize || col < 1 || col > kStoreSize)
        return;
    const int key = (row - 1) * kStoreSize + (col - 1);
    if (v.isEmpty())
        cells.erase(key);
    else
        cells[key] = v;
}
} // namespace

bool SheetBox::ColumnActive(int col) const { return col >= 1 && col <= kColumns && columnActive_[col - 1]; }
platform::ValueBox4* SheetBox::textEditor(int k) const { return k >= 0 && k < kColumns ? text_[k] : nullptr; }
QComboBox* SheetBox::listEditor(int k) const { return k >= 0 && k < kColumns ? liste_[k] : nullptr; }
QLineEdit* SheetBox::textBoxEditor(int k) const { return k >= 0 && k < kColumns ? text1_[k] : nullptr; }
QPushButton* SheetBox::headLabel(int k) const { return k >= 0 && k < kColumns ? headLabel_[k] : nullptr; }

QPushButton* SheetBox::rowLabel(int r) const
{
    return r >= 1 && r < int(rowLabels_.size()) ? rowLabels_[r] : nullptr;
}

int SheetBox::rowLabelCount() const
{
    return int(std::count_if(rowLabels_.begin() + 1, rowLabels_.end(), [](QPushButton* b) { return b != nullptr; }));
}

TwipsRect SheetBox::rowLabelGeometry(int r) const
{
    const QPushButton* b = rowLabel(r);
    if (!b)
        return {};
    return {b->property("twipsLeft").toDouble(), b->property("twipsTop").toDouble(), 615, 290};
}

const std::vector<DrawOp>& SheetBox::drawOps() const { return picture2_->ops(); }
QImage SheetBox::canvasImage() const { return picture2_->image(); }

void SheetBox::setScrollValue(platform::ScrollBar* bar, double v)
{
    const double r = platform::roundHalfEven(v);
    // A value outside the bar's range is refused and the view stays.
    if (r < bar->minimum() || r > bar->maximum())
        return;
    bar->setValue(int(r));
}

void SheetBox::setCanvasSize(double w, double h)
{
    canvasGeo_.width = w;
    canvasGeo_.height = h;
    picture2_->setSizeTwips(w, h);
}

int SheetBox::focusedEditor(int* kind) const
{
    const QWidget* f = QApplication::focusWidget();
    if (!f)
        return -1;
    for (int k = 0; k < kColumns; ++k) {
        int found = 0;
        if (f == text_[k] || f == text_[k]->field())
            found = 1;
        else if (f == liste_[k])
            found = 2;
        else if (text1_[k] && f == text1_[k])
            found = 3;
        if (found) {
            if (kind)
                *kind = found;
            return k;
        }
    }
    return -1;
}

void SheetBox::settleFocusedEditor(int newRow)
{
    int kind = 0;
    const int k = focusedEditor(&kind);
    if (k < 0)
        return;
    int& entered = kind == 2 ? listEditRow_[k] : kind == 3 ? text1EditRow_[k] : textEditRow_[k];
    if (entered >= 1) {
        if (kind == 1) {
            // Only an entry the box takes: a refused one leaves the cell as
            // it was and gives way to the reloaded value without a word.
            if (text_[k]->field()->isModified() && text_[k]->refusal().isEmpty() && takeNumericEntry(k)) {
                putCell(cells_, entered, k + 1, Cell(text_[k]->value()));
                paintCell(entered, k + 1);
            }
        } else if (kind == 3) {
            if (text1_[k]->isModified()) {
                putCell(cells_, entered, k + 1, Cell(text1_[k]->text()));
                text1_[k]->setModified(false);
                paintCell(entered, k + 1);
            }
        } else if (listChosen_[k]) {
            // Only an entry the engineer chose: a list that shows what it was
            // loaded with leaves the cell as it was, empty or not in the list.
            listChosen_[k] = false;
            putCell(cells_, entered, k + 1, Cell::int16(std::int16_t(liste_[k]->currentIndex() + 1)));
            paintCell(entered, k + 1);
        }
    }
    entered = newRow;
}

namespace {
bool canTakeFocus(QWidget* w)
{
    if (!w)
        return false;
    // The numeric box takes the focus through its field.
    const QWidget* f = w->focusProxy() ? w->focusProxy() : w;
    return w->isVisible() && w->isEnabled() && f->isEnabled() && f->focusPolicy() != Qt::NoFocus;
}
} // namespace

// ---------------------------------------------------------------- stored-only properties

void SheetBox::setBackColor(std::int32_t v) { backColor_ = v; notify(QStringLiteral("BackColor")); }
void SheetBox::setEnabled(bool v) { enabledValue_ = v; notify(QStringLiteral("Enabled")); }
void SheetBox::setBackStyle(int v) { backStyle_ = v; notify(QStringLiteral("BackStyle")); }
void SheetBox::setBorderStyle(int v) { borderStyle_ = v; notify(QStringLiteral("BorderStyle")); }
void SheetBox::setCol(int v) { col_ = v; notify(QStringLiteral("Col")); }

#if SHEETBOX_GENERATION != 2
void SheetBox::setAutoRow(bool v) { autoRow_ = v; notify(QStringLiteral("AutoRow")); }
void SheetBox::setmaxRow(int v) { maxRow_ = v; notify(QStringLiteral("maxRow")); }
#endif

// ---------------------------------------------------------------- rows, cells, columns

// A Rows write above 100 is refused; one below 0 builds no rows.
bool SheetBox::refuseRowCount(int rows)
{
    if (rows <= kMaxRows)
        return false;
    platform::MsgBox(kBadRowCount, platform::vbOKOnly | platform::vbExclamation, kWarningTitle);
    return true;
}

// Appending and inserting know no row limit of their own; only a row the
// cell store cannot hold is refused, as its values would be lost.
bool SheetBox::refuseRowBeyondStore()
{
    if (rows_ < kStoreSize)
        return false;
    platform::MsgBox(kBadRowCount, platform::vbOKOnly | platform::vbExclamation, kWarningTitle);
    return true;
}

int SheetBox::Rows()
{
    rowcount_ = rows_;
    if constexpr (kGen4)
        notify(QStringLiteral("Rowcount"));
    return rows_;
}

void SheetBox::setRows(int value)
{
    if (refuseRowCount(value))
        return;
    previousRows_ = Cell::int16(std::int16_t(rows_));
    rows_ = value;
    notify(QStringLiteral("Rows"));
    setRowcount(rows_);
    buildRows();
}

int SheetBox::Rowcount()
{
    rowcount_ = rows_;
    return rowcount_;
}

void SheetBox::setRowcount(int value)
{
    rowcount_ = value;
    notify(QStringLiteral("Rowcount"));
}

void SheetBox::setCols(int value)
{
    if (value > kColumns) {
        platform::MsgBox(kBadColumnCount, platform::vbOKOnly | platform::vbExclamation, kWarningTitle);
        return;
    }
    cols_ = std::max(value, 1);
    for (int k = 0; k < kColumns; ++k)
        columnActive_[k] = k < cols_;
    notify(QStringLiteral("Cols"));
}

Cell SheetBox::Value(const Cell& row, const Cell& col)
{
    const auto r = intOf(row);
    const auto c = intOf(col);
    if (r && c && storeIndexOk(*r, *c))
        lastValue_ = cell(*r, *c);
    return lastValue_;
}

void SheetBox::setValue(const Cell& row, const Cell& col, const Cell& value)
{
    lastValue_ = value;
    const auto r = intOf(row);
    const auto c = intOf(col);
    if (r && c && storeIndexOk(*r, *c))
        putCell(cells_, *r, *c, value);
    if (r && c)
        paintCell(*r, *c);
    if (rows_ > 0) {
        for (int k = 0; k < kColumns; ++k)
            loadEditor(k, currentRow_);
    }
    notify(QStringLiteral("Value"));
}

int SheetBox::editorKind(int k) const
{
    const int e = columnElements_[k];
    return e == 2 ? 2 : (kGen4 && e == 3) ? 3 : 1;
}

QWidget* SheetBox::editorOf(int k) const
{
    switch (editorKind(k)) {
    case 2: return liste_[k];
    case 3: return text1_[k];
    default: return text_[k];
    }
}

int SheetBox::markKind(int k) const
{
    const int e = columnElements_[k];
    return e == 1 ? 1 : (kGen4 && e == 3) ? 3 : 2;
}

void SheetBox::loadEditor(int k, int row, int kind)
{
    switch (kind ? kind : editorKind(k)) {
    case 2: loadList(k, row); break;
    case 3: loadTextBox(k, row); break;
    default: loadNumeric(k, row); break;
    }
}

void SheetBox::loadTextBox(int k, int row)
{
    if (text1_[k])
        text1_[k]->setText(cell(row, k + 1).str());
}

// Background of the editor that serves column index k.
void SheetBox::tintEditor(int k, std::uint32_t color, int kind)
{
    switch (kind ? kind : editorKind(k)) {
    case 2: setListColor(liste_[k], color); break;
    case 3: {
        QPalette p = text1_[k]->palette();
        p.setColor(QPalette::Base, qcolor(color));
        text1_[k]->setPalette(p);
        break;
    }
    default: text_[k]->setBackcolor(platform::ColorValue(color)); break;
    }
}

// All editors of column index k to one top.
void SheetBox::positionEditors(int k, double top)
{
    textGeo_[k].top = top;
    listGeo_[k].top = top;
    platform::setTwipsPosition(text_[k], textGeo_[k].left, top);
    placeWidget(liste_[k], listGeo_[k]);
    if (text1_[k]) {
        text1Geo_[k].top = top;
        placeWidget(text1_[k], text1Geo_[k]);
    }
}

void SheetBox::loadNumeric(int k, int row)
{
    const auto v = numberOf(cell(row, k + 1));
    if (v) // a value that is no number leaves the editor as it was
        text_[k]->setValue(*v);
}

int SheetBox::listIndexOf(int k, int row, bool* ok) const
{
    const auto v = numberOf(cell(row, k + 1));
    *ok = false;
    if (!v)
        return -1;
    // The position less one, made whole: 2,5 gives index 2, 1,5 index 0.
    const int idx = int(platform::roundHalfEven(std::clamp(*v - 1, -1e9, 1e9)));
    *ok = idx >= -1 && idx < liste_[k]->count();
    return idx;
}

void SheetBox::loadList(int k, int row)
{
    listChosen_[k] = false;
    bool ok = false;
    const int idx = listIndexOf(k, row, &ok);
    if (ok)
        liste_[k]->setCurrentIndex(idx);
}

// Per-column members: the last-value member always takes the value; the
// column's parts only for a column of the table. A read of a column outside that
// returns the last value.

template <class T, class Get>
T SheetBox::columnRead(const Cell& col, T& last, Get get)
{
    if (const auto c = columnOf(col))
        last = get(*c - 1);
    return last;
}

template <class T, class Apply>
void SheetBox::columnWrite(const Cell& col, T& last, const T& value, const char* name, Apply apply)
{
    last = value;
    if (const auto c = columnOf(col))
        apply(*c - 1);
    notify(QLatin1String(name));
}

bool SheetBox::CellEnabled(const Cell& col)
{
    return columnRead(col, lastCellEnabled_, [&](int k) { return text_[k]->inputenabled(); });
}
void SheetBox::setCellEnabled(const Cell& col, bool v)
{
    columnWrite(col, lastCellEnabled_, v, "CellEnabled", [&](int k) {
        text_[k]->setInputenabled(v);
        liste_[k]->setEnabled(v);
        if (text1_[k])
            text1_[k]->setEnabled(v);
    });
}

std::int32_t SheetBox::CellColor(const Cell& col)
{
    return columnRead(col, lastCellColor_, [&](int k) { return columnColors_[k]; });
}
void SheetBox::setCellColor(const Cell& col, std::int32_t v)
{
    columnWrite(col, lastCellColor_, v, "CellColor", [&](int k) {
        columnColors_[k] = v;
        text_[k]->setBackcolor(platform::ColorValue(v));
        setListColor(liste_[k], std::uint32_t(v));
        if (text1_[k])
            tintEditor(k, std::uint32_t(v), 3);
    });
}

bool SheetBox::CellValidation(const Cell& col)
{
    return columnRead(col, lastCellValidation_, [&](int k) { return text_[k]->validation(); });
}
void SheetBox::setCellValidation(const Cell& col, bool v)
{
    columnWrite(col, lastCellValidation_, v, "CellValidation", [&](int k) { text_[k]->setValidation(v); });
}

Cell SheetBox::CellmaxValue(const Cell& col)
{
    return columnRead(col, lastCellmaxValue_, [&](int k) { return Cell(text_[k]->maxvalue()); });
}
void SheetBox::setCellmaxValue(const Cell& col, const Cell& v)
{
    columnWrite(col, lastCellmaxValue_, v, "CellmaxValue", [&](int k) {
        if (const auto d = numberOf(v))
            text_[k]->setMaxvalue(*d);
    });
}

Cell SheetBox::CellminValue(const Cell& col)
{
    return columnRead(col, lastCellminValue_, [&](int k) { return Cell(text_[k]->minvalue()); });
}
void SheetBox::setCellminValue(const Cell& col, const Cell& v)
{
    columnWrite(col, lastCellminValue_, v, "CellminValue", [&](int k) {
        if (const auto d = numberOf(v))
            text_[k]->setMinvalue(*d);
    });
}

bool SheetBox::CellLocked(const Cell& col)
{
    return columnRead(col, lastCellLocked_, [&](int k) { return text_[k]->locked(); });
}
void SheetBox::setCellLocked(const Cell& col, bool v)
{
    columnWrite(col, lastCellLocked_, v, "CellLocked", [&](int k) {
        text_[k]->setLocked(v);
        if (text1_[k])
            text1_[k]->setReadOnly(v);
    });
}

QString SheetBox::ColCaption(const Cell& col)
{
    return columnRead(col, lastColCaption_, [&](int k) { return headLabel_[k]->text(); });
}
void SheetBox::setColCaption(const Cell& col, const QString& v)
{
    columnWrite(col, lastColCaption_, v, "ColCaption", [&](int k) { headLabel_[k]->setText(v); });
}

float SheetBox::ColWidth(const Cell& col)
{
    // The fourth build reads the width its numeric box holds.
    return columnRead(col, lastColWidth_,
                      [&](int k) { return kGen4 ? float(text_[k]->boxWidth()) : columnWidths_[k]; });
}
void SheetBox::setColWidth(const Cell& col, float v)
{
    lastColWidth_ = v;
    if (const auto c = columnOf(col)) {
        const int k = *c - 1;
        columnWidths_[k] = v;
        // Buttons, text boxes and lists refuse a negative width and keep
        // theirs; so does the numeric box of the fourth build, while that of
        // the earlier builds takes any width as its width member.
        const bool taken = v >= 0;
        if (taken) {
            headGeo_[k].width = v;
            placeWidget(headLabel_[k], headGeo_[k]);
        }
        if (taken || !kGen4)
            text_[k]->setBoxWidth(v);
        textGeo_[k].width = text_[k]->boxWidth();
        if (text1_[k] && taken) {
            text1Geo_[k].width = v;
            placeWidget(text1_[k], text1Geo_[k]);
        }
        if (taken) {
            listGeo_[k].width = v;
            placeWidget(liste_[k], listGeo_[k]);
        }
    }
    // All editors are placed again, also for a column outside the table.
    placeEditors();
    notify(QStringLiteral("ColWidth"));
}

QString SheetBox::CellPrec(const Cell& col)
{
    // The fourth build reads the format its numeric box holds.
    return columnRead(col, lastCellPrec_, [&](int k) { return kGen4 ? text_[k]->prec() : columnFormats_[k]; });
}
void SheetBox::setCellPrec(const Cell& col, const QString& v)
{
    columnWrite(col, lastCellPrec_, v, "CellPrec", [&](int k) {
        columnFormats_[k] = v;
        text_[k]->setPrec(v);
    });
}

int SheetBox::CellmaxLength(const Cell& col)
{
    // The fourth build reads the text box's limit, 0 for none.
    return columnRead(col, lastCellmaxLength_, [&](int k) {
        return text1_[k] ? text1MaxLength_[k] : text_[k]->maxlength();
    });
}
void SheetBox::setCellmaxLength(const Cell& col, int v)
{
    columnWrite(col, lastCellmaxLength_, v, "CellmaxLength", [&](int k) {
        text_[k]->setMaxlength(v);
        // A text box takes no negative limit and keeps the one it has.
        if (text1_[k] && v >= 0) {
            text1MaxLength_[k] = v;
            platform::limitTypedLength(text1_[k], v);
        }
    });
}

int SheetBox::Element(const Cell& col)
{
    return columnRead(col, lastElement_, [&](int k) { return columnElements_[k]; });
}
void SheetBox::setElement(const Cell& col, int v)
{
    columnWrite(col, lastElement_, v, "Element", [&](int k) {
        columnElements_[k] = v;
        if (v == 1)
            textTab_[k] = k + 1;
        else if (v == 2)
            listTab_[k] = k + 1;
        else if (v == 3 && text1_[k])
            text1Tab_[k] = k + 1;
    });
}

int SheetBox::ListCount(const Cell& col)
{
    return columnRead(col, lastListCount_, [&](int k) { return int(liste_[k]->count()); });
}
void SheetBox::setListCount(const Cell& col, int v)
{
    columnWrite(col, lastListCount_, v, "ListCount", [](int) {});
}

void SheetBox::placeEditors()
{
    // Each kind from the widths of its own editors as they stand.
    double sumText = 0;
    double sumList = 0;
    double sumTextBox = 0;
    for (int k = 0; k < kColumns; ++k) {
        textGeo_[k].left = numericBase(k) + sumText;
        listGeo_[k].left = listBase(k) + sumList;
        platform::setTwipsPosition(text_[k], textGeo_[k].left, textGeo_[k].top);
        placeWidget(liste_[k], listGeo_[k]);
        sumText += text_[k]->boxWidth();
        sumList += listGeo_[k].width;
        if (text1_[k]) {
            text1Geo_[k].left = edgeBase4(k) + sumTextBox;
            placeWidget(text1_[k], text1Geo_[k]);
            sumTextBox += text1Geo_[k].width;
        }
    }
}

Cell SheetBox::ListItem(const Cell& col, const Cell& index)
{
    if constexpr (kGen4)
        return lastListItem_; // the entry last written, whatever the column
    const auto c = columnOf(col);
    if (!c)
        return lastListItem_;
    const auto i = intOf(index);
    if (!i || *i < 1 || *i > kColumns)
        return {};
    lastListItem_ = listStore_[*c - 1][*i - 1];
    return lastListItem_;
}
void SheetBox::setListItem(const Cell& col, const Cell& index, const Cell& v)
{
    lastListItem_ = v;
    if (const auto c = columnOf(col)) {
        // Adding to an empty list chooses no entry.
        QComboBox* list = liste_[*c - 1];
        const int chosen = list->currentIndex();
        list->addItem(v.str());
        list->setCurrentIndex(chosen);
        const auto i = intOf(index);
        if (!kGen4 && i && *i >= 1 && *i <= kColumns)
            listStore_[*c - 1][*i - 1] = Cell(v.str());
    }
    notify(QStringLiteral("ListItem"));
}

Cell SheetBox::Clear()
{
    for (auto* l : liste_)
        l->clear();
    return {};
}

namespace {
// One about window per library, made on first use; it has no owner, so it
// outlives the table that made it.
QPointer<tablecontrols::frmAbout>& aboutInstance()
{
    static QPointer<tablecontrols::frmAbout> instance;
    return instance;
}

tablecontrols::AboutTexts aboutTexts()
{
    tablecontrols::AboutTexts t;
    t.title = QStringLiteral("Bramil SheetBox");
    t.version = kGen4 ? QStringLiteral("Version 4.0") : QStringLiteral("Version 3.0");
    t.numeral = kGen4 ? QStringLiteral("4") : QStringLiteral("3");
    t.copyright = QStringLiteral("Copyright © Bramil - Software");
    t.address = QStringLiteral("Bramil - Software, Postfach 1, 00000 Musterstadt");
    t.notice = QStringLiteral("Dieses Steuerelement ist Teil der Programme von Bramil - Software und darf nur mit "
                              "ihnen verwendet werden.");
    return t;
}
} // namespace

QWidget* SheetBox::aboutWindow() const { return aboutInstance(); }

Cell SheetBox::AboutBox()
{
    tablecontrols::showAbout(aboutInstance(), aboutTexts(), this);
    return {};
}

void SheetBox::TableLabel_Click() { AboutBox(); }

// ---------------------------------------------------------------- column layout

void SheetBox::layoutColumns()
{
    layoutX_ = xLeft_ = xRight_ = 0;
    if (rows_ > 0)
        editorsToRow1();
    currentRow_ = 1;
    double heads = 0;
    for (int col = 1; col <= kColumns; ++col) {
        const int k = col - 1;
        if (columnActive_[k]) {
            headLabel_[k]->setVisible(true);
            headGeo_[k].left = headBase(k) + heads;
            placeWidget(headLabel_[k], headGeo_[k]);
        }
        heads += headGeo_[k].width;
    }
    picture2_->setFontFamily(text_[0]->font().family());
    const double height = canvasHeightForRows();
    layoutX_ = 520;
    for (int k = 0; k < kColumns; ++k)
        if (columnActive_[k])
            layoutX_ += text_[k]->boxWidth();
    const double canvasWidth = layoutX_ - kCanvasInset;
    setCanvasSize(canvasWidth, height);
    pic4Width_ = canvasWidth;
    platform::setTwipsSize(picture4_, pic4Width_, 375);
    tableWidth_ = float(layoutX_);

    // A range beyond 16 bits leaves the bar's end as it was. The fourth
    // build lets a table narrower than its window give a falling horizontal
    // range; the others, and every vertical range, stop at 0.
    double hMax = platform::roundHalfEven(canvasGeo_.width - pic1Geo_.width);
    if (!kGen4)
        hMax = std::max(0.0, hMax);
    hScroll_->setMin(0);
    if (std::abs(hMax) <= 32767)
        hScroll_->setMax(int(hMax));
    fitVerticalRange();
}

double SheetBox::canvasHeightForRows() const
{
    const double height = rows_ > 0 ? kRowPitch * rows_ - 5 : 265;
    // The builds before the fourth form the height as a 16-bit number: a
    // height beyond it (more than 121 rows) leaves the canvas as high as it was.
    if (!kGen4 && height > 32767)
        return canvasGeo_.height;
    return height;
}

void SheetBox::fitVerticalRange()
{
    const double vMax = std::max(0.0, platform::roundHalfEven(canvasGeo_.height - pic1Geo_.height));
    vScroll_->setMin(0);
    if (vMax <= 32767)
        vScroll_->setMax(int(vMax));
}

// ---------------------------------------------------------------- rows

void SheetBox::editorsToRow1()
{
    settleFocusedEditor(1);
    for (int k = 0; k < kColumns; ++k) {
        positionEditors(k, -5);
        loadEditor(k, 1);
    }
}

void SheetBox::showEditors()
{
    if (rows_ <= 0)
        return;
    for (int k = 0; k < kColumns; ++k)
        editorOf(k)->setVisible(true);
}

void SheetBox::outlineRow(int r, bool frame)
{
    xLeft_ = 0;
    xRight_ = columnWidths_[0];
    for (int k = 0; k < kColumns; ++k) {
        const int base = frame ? frameBase(k) : outlineBase(k);
        if (columnActive_[k])
            picture2_->box(base + xLeft_, (r - 1) * kRowPitch - 5, base + xRight_, r * kRowPitch - 5, kBlack,
                           std::uint32_t(columnColors_[k]));
        xLeft_ += columnWidths_[k];
        if (k + 1 < kColumns)
            xRight_ += columnWidths_[k + 1];
    }
}

void SheetBox::newRowButton(int r)
{
    if (r < 1 || r > kStoreSize)
        return;
    if (int(rowLabels_.size()) <= r)
        rowLabels_.resize(r + 1, nullptr);
    QPushButton*& b = rowLabels_[r];
    if (!b) {
        b = new QPushButton(picture2_);
        b->setFont(partFont(QStringLiteral("Arial")));
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        QObject::connect(b, &QPushButton::clicked, this, [this, b] {
            const int index = b->property("rowIndex").toInt();
            RowLabel_Click(index);
        });
    }
    b->setProperty("rowIndex", r);
    b->setProperty("twipsLeft", 0.0);
    b->setProperty("twipsTop", double((r - 1) * kRowPitch - 5));
    b->setText(QString::number(r));
    platform::setTwipsGeometry(b, 0, (r - 1) * kRowPitch - 5, 615, 290);
    b->setVisible(true);
    picture2_->setFontFamily(text_[0]->font().family());
}

namespace {
void unloadButton(QPushButton*& b, QObject* filter)
{
    if (!b)
        return;
    b->removeEventFilter(filter);
    b->disconnect();
    b->hide();
    b->deleteLater();
    b = nullptr;
}
} // namespace

void SheetBox::buildRows()
{
    rowcount_ = rows_;
    layoutColumns();
    xLeft_ = xRight_ = 0;
    picture2_->clear();
    const int previous = previousRows_.isEmpty() ? 0 : previousRows_.toInt();
    // Buttons above the new count go too: an append above the limit may
    // have left more buttons than the count it stored.
    for (int i = 1; i < int(rowLabels_.size()); ++i)
        if (i <= previous || i > rows_)
            unloadButton(rowLabels_[i], this);
    for (int r = 1; r <= rows_; ++r) {
        newRowButton(r);
        outlineRow(r);
    }
    editorsToRow1();
    showEditors();
    currentRow_ = 1;
}

Cell SheetBox::AddRow()
{
    appendRow();
    return {};
}

void SheetBox::appendRow()
{
#if SHEETBOX_GENERATION == 4
    // Beyond the limit the table is cut back to it, rows the host never
    // reads leaving the canvas; at the limit nothing changes.
    if (rows_ > maxRow_) {
        cutRowsTo(maxRow_);
        return;
    }
#elif SHEETBOX_GENERATION == 3
    // Beyond the limit only the count comes back to it, silently; the row
    // buttons stay until the rows are built again.
    if (rows_ > maxRow_) {
        rows_ = maxRow_;
        return;
    }
#endif
#if SHEETBOX_GENERATION != 2
    // At the limit nothing changes.
    if (rows_ >= maxRow_)
        return;
#endif
#if SHEETBOX_GENERATION == 4
    // A row the cell store cannot hold would take no entry: it is not
    // appended, silently, as at the row limit.
    if (rows_ >= kStoreSize)
        return;
#else
    if (refuseRowBeyondStore())
        return;
#endif
    previousRows_ = Cell::int16(std::int16_t(rows_));
    rows_ += 1;
    rowcount_ = rows_;
    notify(QStringLiteral("Rows"));
    layoutColumns();
    newRowButton(rowcount_);
    outlineRow(rowcount_);
    editorsToRow1();
    showEditors();
    currentRow_ = 1;
#if SHEETBOX_GENERATION != 2
    setScrollValue(vScroll_, vScroll_->Max());
    if (rows_ > 1)
        for (int c = 1; c <= cols_; ++c)
            putCell(cells_, rows_, c, cell(rows_ - 1, c));
    Picture2_MouseDown(1, 0, 1000.0f, float(kRowPitch * rowcount_ - 70));
#endif
}

void SheetBox::cutRowsTo(int rows)
{
    if (rows >= rows_)
        return;
    for (int r = std::min(rows_, int(rowLabels_.size()) - 1); r > std::max(rows, 0); --r)
        unloadButton(rowLabels_[r], this);
    previousRows_ = Cell::int16(std::int16_t(rows));
    rows_ = rows;
    rowcount_ = rows_;
    // Editors on a row that is gone go back to row 1; editors on a row that
    // stays are left where they are, with what is being typed there.
    if (currentRow_ > rows_) {
        layoutColumns();
        if (rows_ <= 0)
            for (int k = 0; k < kColumns; ++k)
                editorOf(k)->setVisible(false);
        currentRow_ = 1;
        return;
    }
    // The canvas shrinks to the rows left and loses what lay below them.
    setCanvasSize(canvasGeo_.width, canvasHeightForRows());
    fitVerticalRange();
}

Cell SheetBox::AddInRow(const Cell& row)
{
    insertRow(row);
    return {};
}

void SheetBox::insertRow(const Cell& row)
{
    if (refuseRowBeyondStore())
        return;
    previousRows_ = Cell::int16(std::int16_t(rows_));
    rows_ += 1;
    setRowcount(rows_);
    notify(QStringLiteral("Rows"));
    layoutColumns();
    newRowButton(rowcount_);
    outlineRow(rowcount_);
    if (const auto at = numberOf(row)) {
        // A position below 1 acts as 1; one beyond the rows moves nothing.
        const int stop = int(std::clamp(platform::roundHalfEven(*at) + 1, 1.0, double(rowcount_) + 1));
        for (int i = rowcount_; i >= stop; --i) {
            for (int c = 1; c <= kColumns; ++c)
                if (i - 1 >= 1)
                    putCell(cells_, i, c, cell(i - 1, c));
            for (int c = 1; c <= kColumns; ++c)
                paintCell(i, c);
        }
    }
    editorsToRow1();
    showEditors();
    currentRow_ = 1;
}

Cell SheetBox::RemoveRow(const Cell& row)
{
    dropRow(row);
    return {};
}

void SheetBox::dropRow(const Cell& row)
{
    // Only a Row of 0 itself is nothing: 0,4 removes row 1, a Row beyond
    // the rows the last row.
    const auto at = numberOf(row);
    if (rows_ <= 0 || !at || *at == 0)
        return;
    unloadButton(rowLabels_[std::min(rows_, int(rowLabels_.size()) - 1)], this);
    picture2_->box(0, (rows_ - 1) * kRowPitch - 3, canvasGeo_.width, rows_ * kRowPitch, kViewportColor,
                   kViewportColor);
    rows_ -= 1;
    notify(QStringLiteral("Rows"));
    previousRows_ = Cell::int16(std::int16_t(rows_));
    setRowcount(rows_);
    layoutColumns();
    for (int i = 1; i <= rows_; ++i)
        newRowButton(i);
    const int from = int(std::clamp(platform::roundHalfEven(*at), 1.0, double(rows_) + 1));
    for (int i = from; i <= rows_; ++i) {
        for (int c = 1; c <= kColumns; ++c)
            putCell(cells_, i, c, cell(i + 1, c));
        for (int c = 1; c <= kColumns; ++c)
            paintCell(i, c);
    }
    editorsToRow1();
    if (kGen4)
        showEditors();
    if (rows_ == 0) {
        // The fourth build leaves the wiped band as it is; the others clear
        // the canvas.
        if (!kGen4)
            picture2_->clear();
        for (int k = 0; k < kColumns; ++k) {
            text_[k]->setVisible(false);
            liste_[k]->setVisible(false);
            if (text1_[k])
                text1_[k]->setVisible(false);
        }
    }
    currentRow_ = 1;
}

void SheetBox::Refresh()
{
    if (rows_ == 0)
        return;
    while (rows_ > 0)
        dropRow(Cell::int16(std::int16_t(rows_)));
    rows_ = 0;
    rowcount_ = 0;
    notify(QStringLiteral("Rows"));
    notify(QStringLiteral("Rowcount"));
}

// ---------------------------------------------------------------- painting

QString SheetBox::cellText(int r, int c) const
{
    const Cell v = cell(r, c);
    const int k = c - 1;
    if (kGen4 && columnElements_[k] == 3)
        return v.str();
    if (columnElements_[k] == 1) {
        if (v.isEmpty())
            return {};
        const auto d = numberOf(v);
        if (!d)
            return v.str();
        const QString& fmt = columnFormats_[k];
        return fmt.isEmpty() ? platform::plainNumber(*d) : platform::formatNumber(*d, fmt.toStdString());
    }
    bool ok = false;
    const int idx = listIndexOf(k, r, &ok);
    if (!ok || idx < 0)
        return {};
    return liste_[k]->itemText(idx);
}

void SheetBox::paintCell(int r, int c)
{
    if (r > rows_ || rows_ == 0 || r < 1 || c < 1 || c > kColumns)
        return;
    xLeft_ = 0;
    xRight_ = 0;
    for (int k = 1; k <= c; ++k) {
        xLeft_ = xRight_;
        xRight_ += columnWidths_[k - 1];
    }
    const int k = c - 1;
    const std::uint32_t color = std::uint32_t(columnColors_[k]);
    picture2_->box(xLeft_ + cellLeftBase(k), (r - 1) * kRowPitch + 10, xRight_ + cellRightBase(k),
                   r * kRowPitch - 10, color, color);
    const QString text = cellText(r, c);
    const double w = picture2_->textWidth(text);
    const double h = picture2_->textHeight(QStringLiteral("la"));
    picture2_->text(xLeft_ + cellTextBase(k) + (columnWidths_[k] - w) / 2, (r - 1) * kRowPitch - 5 + 135 - h / 2, text);
}

void SheetBox::highlightRow(int r)
{
    settleFocusedEditor(r);
    const double top = (r - 1) * kRowPitch - 5;
    picture2_->box(600, top, tableWidth_, r * kRowPitch - 5, kBlack, kRowMarkGreen);
    double s = 0;
    for (int k = 0; k < kColumns; ++k) {
        if (k >= 1 && columnActive_[k])
            picture2_->line(s + separatorBase(k), top, s + separatorBase(k), r * kRowPitch - 5, kBlack);
        s += columnWidths_[k];
    }
    for (int k = 0; k < kColumns; ++k) {
        if (kGen4) {
            // Only the editor of the column's kind goes onto the row.
            const int kind = markKind(k);
            tintEditor(k, kRowMarkGreen, kind);
            if (kind == 1) {
                textGeo_[k].top = top;
                platform::setTwipsPosition(text_[k], textGeo_[k].left, top);
            } else if (kind == 3) {
                text1Geo_[k].top = top;
                placeWidget(text1_[k], text1Geo_[k]);
            } else {
                listGeo_[k].top = top;
                placeWidget(liste_[k], listGeo_[k]);
            }
            loadEditor(k, r, kind);
        } else if (columnElements_[k] == 1) {
            text_[k]->setBackcolor(kRowMarkGreen);
            textGeo_[k].top = top;
            platform::setTwipsPosition(text_[k], textGeo_[k].left, top);
            loadNumeric(k, r);
        } else {
            setListColor(liste_[k], kRowMarkGreen);
            listGeo_[k].top = top;
            placeWidget(liste_[k], listGeo_[k]);
            loadList(k, r);
        }
    }
}

void SheetBox::unhighlightRow(int r)
{
    outlineRow(r, true);
    // The editors are reloaded from the row they stand on: a row button
    // reached by Tab loses the focus without its row ever having been
    // selected, and its values must not go into the editors of another row
    // (where the next Enter would store them).
    for (int k = 0; k < kColumns; ++k) {
        tintEditor(k, std::uint32_t(columnColors_[k]), markKind(k));
        loadEditor(k, currentRow_, markKind(k));
    }
    for (int c = 1; c <= kColumns; ++c)
        paintCell(r, c);
}

void SheetBox::RowLabel_Click(int index)
{
    highlightRow(index);
    selRow_ = index;
    currentRow_ = index;
    notify(QStringLiteral("SelRow"));
    raiseEvent(ClickRow);
}

void SheetBox::RowLabel_LostFocus(int index) { unhighlightRow(index); }

// ---------------------------------------------------------------- editing

bool SheetBox::takeNumericEntry(int k)
{
    platform::ValueBox4* t = text_[k];
    // While its refusal is shown, the same entry is not tried again (the
    // box's own event loop may move the focus on meanwhile).
    if (takingEntry_[k] || !t->field()->isModified())
        return !takingEntry_[k];
    takingEntry_[k] = true;
    const bool taken = takeCellEntry(t);
    takingEntry_[k] = false;
    if (taken)
        return true;
    // Told once; the cell keeps its value and the editor shows it again,
    // whole, so that the next entry replaces it.
    t->refreshText();
    t->field()->selectAll();
    return false;
}

void SheetBox::Text_GotFocus(int index)
{
    textEditRow_[index] = currentRow_;
    revealEditor(text_[index], textGeo_[index], true);
    text_[index]->setBackcolor(kFocusCyan);
}

void SheetBox::Text_LostFocus(int index)
{
    const int c = index + 1;
    const int row = textEditRow_[index] >= 1 ? textEditRow_[index] : currentRow_;
    textEditRow_[index] = 0;
    text_[index]->setBackcolor(platform::ColorValue(columnColors_[index]));
    takeNumericEntry(index);
    putCell(cells_, row, c, Cell(text_[index]->value()));
    paintCell(row, c);
    raiseEvent(OnEndEditing);
}

void SheetBox::Liste_GotFocus(int index)
{
    listEditRow_[index] = currentRow_;
    revealEditor(liste_[index], listGeo_[index], false);
}

void SheetBox::Liste_LostFocus(int index)
{
    const int c = index + 1;
    const int row = listEditRow_[index] >= 1 ? listEditRow_[index] : currentRow_;
    listEditRow_[index] = 0;
    listChosen_[index] = false;
    setListColor(liste_[index], std::uint32_t(columnColors_[index]));
    putCell(cells_, row, c, Cell::int16(std::int16_t(liste_[index]->currentIndex() + 1)));
    paintCell(row, c);
    raiseEvent(OnEndEditing);
}

void SheetBox::storeFromEditor(int c)
{
    const int k = c - 1;
    const int row = textEditRow_[k] >= 1 ? textEditRow_[k] : currentRow_;
    takeNumericEntry(k);
    setValue(Cell(row), Cell(c), Cell(text_[k]->value()));
    notify(QStringLiteral("Value"));
}

void SheetBox::storeFromTextBox(int c)
{
    const int k = c - 1;
    const int row = text1EditRow_[k] >= 1 ? text1EditRow_[k] : currentRow_;
    text1_[k]->setModified(false);
    setValue(Cell(row), Cell(c), Cell(text1_[k]->text()));
    notify(QStringLiteral("Value"));
}

void SheetBox::Text1_GotFocus(int index)
{
    if (!text1_[index])
        return;
    text1EditRow_[index] = currentRow_;
    // The whole text is selected, once the box's own focus handling is done.
    QTimer::singleShot(0, text1_[index], &QLineEdit::selectAll);
    revealEditor(text1_[index], text1Geo_[index], false);
    tintEditor(index, kFocusCyan, 3);
}

void SheetBox::Text1_LostFocus(int index)
{
    if (!text1_[index])
        return;
    const int c = index + 1;
    const int row = text1EditRow_[index] >= 1 ? text1EditRow_[index] : currentRow_;
    text1EditRow_[index] = 0;
    tintEditor(index, std::uint32_t(columnColors_[index]), 3);
    text1_[index]->setModified(false);
    putCell(cells_, row, c, Cell(text1_[index]->text()));
    paintCell(row, c);
    raiseEvent(OnEndEditing);
}

void SheetBox::sendKey(bool forward)
{
    bool wait = false;
    SendKeyString(forward ? QStringLiteral("{TAB}") : QStringLiteral("+{TAB}"), wait);
}

// Every key that reaches an editor starts editing for the host, Shift, Ctrl
// and Alt alone too.
void SheetBox::HandleEditorKey(int index, int& keyCode, int)
{
    raiseEvent(OnStartEditing);
    editorKey(index, keyCode, false);
}

void SheetBox::Text1_KeyDown(int index, int& keyCode, int)
{
    raiseEvent(OnStartEditing);
    if (text1_[index])
        editorKey(index, keyCode, true);
}

void SheetBox::Text1_KeyPress(int) { raiseEvent(OnStartEditing); }

// Enter moves on to the next cell; in the last column it goes back to the
// first cell of the row, which in a table of one column is where the focus
// already stands, so that nothing happens there.
void SheetBox::enterKey(int index, bool textBox)
{
    const int c = index + 1;
#if SHEETBOX_GENERATION != 2
    if (c < cols_)
        sendKey(true);
    else if (c == cols_ && autoRow_ && currentRow_ == rows_) {
        if (textBox)
            storeFromTextBox(c);
        else
            storeFromEditor(c);
        appendRow();
    } else if (c == cols_)
        focusColumnEditor(1);
#else
    Q_UNUSED(textBox);
    if (c == cols_)
        focusColumnEditor(1);
    else
        sendKey(true);
#endif
}

// The keys of the numeric and the text editors, after OnStartEditing.
void SheetBox::editorKey(int index, int keyCode, bool textBox)
{
    const int c = index + 1;
    const auto store = [&] {
        if (textBox)
            storeFromTextBox(c);
        else
            storeFromEditor(c);
    };
    switch (keyCode) {
    case kKeyEnter:
        enterKey(index, textBox);
        break;
    case kKeyLeft:
        if (c > 1)
            sendKey(false);
        else if (kGen2)
            focusColumnEditor(cols_);
        break;
    case kKeyRight:
        // The plain build wraps from the last column only; in the plain and
        // the fourth build any other editor moves on, one right of the last
        // column too.
        if (kGen2 && c == cols_)
            focusColumnEditor(1);
        else if (c < cols_ || ((kGen2 || kGen4) && c > cols_))
            sendKey(true);
        break;
    case kKeyUp:
    case kKeyDown:
        store();
        raiseEvent(OnEndEditing);
        if (keyCode == kKeyUp)
            prevRow();
        else
            nextRow();
        // A text box takes the focus back on the new row; a numeric box
        // leaves it on the row button that the row move focused.
        if (textBox && canTakeFocus(text1_[index]))
            text1_[index]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void SheetBox::HandleEditorInput(int)
{
    raiseEvent(OnStartEditing);
}

void SheetBox::Liste_KeyDown(int index, int& keyCode, int)
{
    const int c = index + 1;
    switch (keyCode) {
    case kKeyEnter:
        if (c == cols_)
            focusColumnEditor(1);
        else if (c < cols_)
            sendKey(true);
        break;
    case kKeyLeft:
        // Qt's list does not move its item on Left and Right, so the item
        // stays without shifting it first (the plain build's list moves it
        // itself, before this handler).
        if (c > 1)
            sendKey(false);
        else if (kGen2)
            focusColumnEditor(cols_);
        break;
    case kKeyRight:
        if (c < cols_ || ((kGen2 || kGen4) && c > cols_))
            sendKey(true);
        else if (c == cols_) {
#if SHEETBOX_GENERATION != 2
            // The choice is stored and the next row is selected, the
            // focus on its row button.
            if (columnElements_[index] == 2) {
                const int row = listEditRow_[index] >= 1 ? listEditRow_[index] : currentRow_;
                setValue(Cell(row), Cell(c), Cell::int16(std::int16_t(liste_[index]->currentIndex() + 1)));
            }
            notify(QStringLiteral("Value"));
            nextRow();
#else
            focusColumnEditor(1);
#endif
        }
        break;
    default:
        break;
    }
}

void SheetBox::focusColumnEditor(int c)
{
    if (c < 1 || c > kColumns)
        return;
    const int k = c - 1;
    if (columnElements_[k] == 1) {
        if (canTakeFocus(text_[k]))
            text_[k]->setFocus(Qt::OtherFocusReason);
    } else if (columnElements_[k] == 2) {
        if (canTakeFocus(liste_[k]))
            liste_[k]->setFocus(Qt::OtherFocusReason);
    } else if (kGen4 && columnElements_[k] == 3) {
        if (canTakeFocus(text1_[k]))
            text1_[k]->setFocus(Qt::OtherFocusReason);
    }
}

void SheetBox::prevRow()
{
    currentRow_ -= 1;
    if (currentRow_ < 1) {
        currentRow_ = 1;
        return;
    }
    if (QPushButton* b = rowLabel(currentRow_); canTakeFocus(b))
        b->setFocus(Qt::OtherFocusReason);
    RowLabel_Click(currentRow_);
}

void SheetBox::nextRow()
{
    currentRow_ += 1;
    if (currentRow_ > rows_) {
        currentRow_ = rows_;
        return;
    }
    if (QPushButton* b = rowLabel(currentRow_); canTakeFocus(b))
        b->setFocus(Qt::OtherFocusReason);
    RowLabel_Click(currentRow_);
}

void SheetBox::Picture2_MouseDown(int, int, float x, float y)
{
    if (x < kRowButtonBand || rows_ == 0)
        return;
    // An editor that lost the focus to this click finishes its leave first.
    QCoreApplication::processEvents();
    int hit = 0;
    for (int r = 1; r <= rows_; ++r) {
        if ((r - 1) * kRowPitch - 5 <= y && y < r * kRowPitch - 5) {
            hit = r;
            break;
        }
    }
    if (hit == 0)
        return;
    currentRow_ = hit;
    RowLabel_Click(hit);
    if (QPushButton* b = rowLabel(hit); canTakeFocus(b))
        b->setFocus(Qt::OtherFocusReason);
    double left = 0;
    for (int k = 0; k < kColumns; ++k) {
        const double right = left + columnWidths_[k];
        if (left + clickBase(k) <= x && x < right + clickBase(k)) {
            focusColumnEditor(k + 1);
            return;
        }
        left = right;
    }
    if ((kGen4 || x >= left + clickBase(kColumns - 1)) && canTakeFocus(text_[1]))
        text_[1]->setFocus(Qt::OtherFocusReason);
}

bool SheetBox::moveFocusFrom(QWidget* w, bool forward)
{
    int fromTab = -1;
    int fromCol = -1;
    for (int k = 0; k < kColumns; ++k) {
        if (w == text_[k] || w == text_[k]->field()) {
            fromTab = textTab_[k];
            fromCol = k;
        } else if (w == liste_[k]) {
            fromTab = listTab_[k];
            fromCol = k;
        } else if (text1_[k] && w == text1_[k]) {
            fromTab = text1Tab_[k];
            fromCol = k;
        }
    }
    if (fromTab < 0)
        return false;
    struct Stop {
        int tab;
        int col;
        QWidget* w;
    };
    std::vector<Stop> stops;
    for (int k = 0; k < kColumns; ++k) {
        if (canTakeFocus(text_[k]))
            stops.push_back({textTab_[k], k, text_[k]});
        if (canTakeFocus(liste_[k]))
            stops.push_back({listTab_[k], k, liste_[k]});
        if (text1_[k] && canTakeFocus(text1_[k]))
            stops.push_back({text1Tab_[k], k, text1_[k]});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.tab != b.tab ? a.tab < b.tab : a.col < b.col; });
    const auto after = [&](const Stop& s) { return s.tab > fromTab || (s.tab == fromTab && s.col > fromCol); };
    QWidget* target = nullptr;
    if (forward) {
        for (const Stop& s : stops)
            if (after(s)) {
                target = s.w;
                break;
            }
    } else {
        for (auto it = stops.rbegin(); it != stops.rend(); ++it)
            if (it->tab < fromTab || (it->tab == fromTab && it->col < fromCol)) {
                target = it->w;
                break;
            }
    }
    // Past the last editor (or before the first) the window's own tab order
    // goes on, out of the table.
    if (!target)
        return false;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool SheetBox::focusNextPrevChild(bool next)
{
    if (QWidget* f = QApplication::focusWidget(); f && focusedEditor() >= 0 && moveFocusFrom(f, next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

// ---------------------------------------------------------------- scrolling and resizing

void SheetBox::revealEditor(QWidget* editor, const TwipsRect& geo, bool numeric)
{
    Q_UNUSED(editor);
    const double t = geo.top;
    const double l = geo.left;
    const double h = geo.height;
    const double w = geo.width;
    const double vh = pic1Geo_.height;
    const double vw = pic1Geo_.width;
    if (t + h - 15 > vh) {
        if (kGen2 && numeric)
            setScrollValue(vScroll_, vScroll_->Max());
        else
            setScrollValue(vScroll_, t + h - 45 - vh);
    }
    if (std::abs(canvasGeo_.top) > t + 5)
        setScrollValue(vScroll_, t + 5);
    if (l + w - 15 > vw)
        setScrollValue(hScroll_, hScroll_->Max());
    if (std::abs(canvasGeo_.left) > l)
        setScrollValue(hScroll_, kGen2 ? l : 0.0);
}

void SheetBox::HScroll1_Change()
{
    canvasGeo_.left = -hScroll_->value();
    platform::setTwipsPosition(picture2_, canvasGeo_.left, canvasGeo_.top);
    pic4Left_ = -hScroll_->value();
    platform::setTwipsPosition(picture4_, pic4Left_, 0);
}

void SheetBox::VScroll1_Change()
{
    canvasGeo_.top = -vScroll_->value();
    platform::setTwipsPosition(picture2_, canvasGeo_.left, canvasGeo_.top);
}

void SheetBox::resizeTwips(double width, double height)
{
    // Sizes that would become negative are refused; the rest still runs.
    const double t = kScrollThickness;
    if (width - t >= 0)
        pic1Geo_.width = pic3Geo_.width = width - t;
    if (height - t - kHeadBand >= 0)
        pic1Geo_.height = pic3Geo_.height = height - t - kHeadBand;
    pic1Geo_.left = 0;
    pic1Geo_.top = kHeadBand;
    pic3Geo_.left = 0;
    pic3Geo_.top = 0;
    placeWidget(picture1_, pic1Geo_);
    placeWidget(picture3_, pic3Geo_);
    // The bars are placed at every size: only a size can be refused, and
    // theirs come from the outer box.
    hGeo_ = {0, height - t, pic1Geo_.width, t};
    placeWidget(hScroll_, hGeo_);
    vGeo_ = {width - t, kHeadBand, t, pic1Geo_.height};
    placeWidget(vScroll_, vGeo_);
    layoutColumns();
}

void SheetBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    resizeTwips(platform::pixelsToTwips(width()), platform::pixelsToTwips(height()));
}

bool SheetBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    for (int k = 0; k < kColumns; ++k) {
        if (watched != text_[k]->field())
            continue;
        if (type == QEvent::FocusOut || type == QEvent::FocusIn) {
            // Switching windows, opening a popup or a dialog over the window
            // is no leave, and coming back is no new entry; a focus set while
            // the window was inactive arrives with the window, and that is
            // an entry.
            const bool away = platform::isWindowSwitch(text_[k]->field(), *static_cast<QFocusEvent*>(event));
            if (type == QEvent::FocusIn) {
                cameBack_ = away && awayEditor_ == k;
                awayEditor_ = -1;
                return QWidget::eventFilter(watched, event);
            }
            if (away) {
                awayEditor_ = k;
                return QWidget::eventFilter(watched, event);
            }
            awayEditor_ = -1;
            // Before the box's own leave, so that a refused entry is told once
            // and the editor shows the cell's value when it goes.
            takeNumericEntry(k);
        } else if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            // The entry is taken (or refused, and told) on Enter before the
            // table moves on, so that the move finds the cell's value in the
            // editor.
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && text_[k]->field()->isModified())
                takeNumericEntry(k);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress) {
        // Switching windows, opening a list's popup or a dialog over the
        // window is no leave of a part.
        if (platform::isWindowSwitch(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event)))
            return QWidget::eventFilter(watched, event);
    }
    for (int k = 0; k < kColumns; ++k) {
        if (!text1_[k] || watched != text1_[k])
            continue;
        if (type == QEvent::FocusIn)
            Text1_GotFocus(k);
        else if (type == QEvent::FocusOut)
            Text1_LostFocus(k);
        else {
            // One key: its key-down, then the character it types; the box
            // still gets the key.
            auto* ke = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus on; the box never sees them.
            const bool focusKey = (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
                && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            int code = focusKey ? 0 : platform::keyCodeOf(ke);
            if (code != 0)
                Text1_KeyDown(k, code, platform::shiftStateOf(ke->modifiers()));
            if (platform::keyAsciiOf(ke) != 0)
                Text1_KeyPress(k);
        }
        return QWidget::eventFilter(watched, event);
    }
    for (int k = 0; k < kColumns; ++k) {
        if (watched != liste_[k])
            continue;
        if (type == QEvent::FocusIn)
            Liste_GotFocus(k);
        else if (type == QEvent::FocusOut)
            Liste_LostFocus(k);
        else {
            auto* ke = static_cast<QKeyEvent*>(event);
            int code = platform::keyCodeOf(ke);
            const int original = code;
            // In the plain build Left and Right keep the list's own reaction
            // to them, which Qt's list lacks: the entry before or after is
            // chosen. It comes first, so that the leave the handler may cause
            // at once stores it, as the leave that follows the key would.
            if (kGen2 && (original == kKeyLeft || original == kKeyRight)) {
                const int i = liste_[k]->currentIndex() + (original == kKeyRight ? 1 : -1);
                if (i >= 0 && i < liste_[k]->count()) {
                    liste_[k]->setCurrentIndex(i);
                    listChosen_[k] = true;
                }
            }
            Liste_KeyDown(k, code, platform::shiftStateOf(ke->modifiers()));
            if (original == kKeyEnter || original == kKeyLeft || original == kKeyRight)
                return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::FocusOut) {
        for (int r = 1; r < int(rowLabels_.size()); ++r)
            if (watched == rowLabels_[r])
                RowLabel_LostFocus(r);
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- design-time settings

namespace {

struct BagKey {
    const char* key;
    Cell def;
};

QList<BagKey> bagKeys()
{
    QList<BagKey> keys{
        {"BackColor", Cell(0)},
        {"Enabled", Cell(0)},
        {"BackStyle", Cell(0)},
        {"BorderStyle", Cell(0)},
        {"Rows", Cell(0)},
        {"SelRow", Cell(0)},
        {"Value", Cell(0)},
        {"Rowcount", Cell(1)},
        {"Col", Cell(1)},
        {"CellEnabled", Cell(1)},
        {"CellColor", Cell(int(kWhite))},
        {"CellValidation", Cell(1)},
        {"CellmaxValue", Cell(10)},
        {"CellminValue", Cell(0)},
        {"CellLocked", Cell(1)},
        {"ColCaption", Cell(QStringLiteral("Spalte "))},
        {"ColWidth", Cell(1575)},
        {"CellPrec", Cell(QStringLiteral("0.000"))},
        {"CellmaxLength", Cell(0)},
        {"CellCanGetFocus", Cell(1)},
        {"Cols", Cell(kGen4 ? 11 : 5)},
        {"Element", Cell(1)},
        {"ListCount", Cell(1)},
        {"ListItem", Cell(0)},
    };
    if (!kGen2) {
        keys.append({"AutoRow", Cell(true)});
        keys.append({"maxRow", Cell(100)});
    }
    return keys;
}

bool readLong(const Cell& c, std::int32_t& out)
{
    const auto v = intOf(c);
    if (!v)
        return false;
    out = *v;
    return true;
}
bool readInt(const Cell& c, int& out)
{
    const auto v = int16Of(c);
    if (!v)
        return false;
    out = *v;
    return true;
}
bool readBool(const Cell& c, bool& out)
{
    const auto v = boolOf(c);
    if (!v)
        return false;
    out = *v;
    return true;
}
bool readSingle(const Cell& c, float& out)
{
    const auto v = numberOf(c);
    if (!v)
        return false;
    out = float(*v);
    return true;
}

} // namespace

void SheetBox::InitProperties()
{
    currentRow_ = 1;
    for (int k = 0; k < kColumns; ++k) {
        columnColors_[k] = std::int32_t(kWhite);
        columnActive_[k] = false;
    }
    backColor_ = 0;
    enabledValue_ = false;
    backStyle_ = 0;
    borderStyle_ = 0;
    rows_ = 0;
    selRow_ = 0;
    lastValue_ = Cell(0);
    rowcount_ = 1;
    col_ = 1;
    lastCellEnabled_ = true;
    lastCellColor_ = std::int32_t(kWhite);
    lastCellValidation_ = true;
    lastCellmaxValue_ = Cell(10);
    lastCellminValue_ = Cell(0);
    lastCellLocked_ = true;
    lastColCaption_ = QStringLiteral("Spalte ");
    lastColWidth_ = 1575;
    lastCellPrec_ = QStringLiteral("0.000");
    lastCellmaxLength_ = 0;
    cellCanGetFocus_ = true;
    cols_ = kGen4 ? 11 : 5;
    lastElement_ = 1;
    lastListCount_ = 1;
    lastListItem_ = Cell(0);
#if SHEETBOX_GENERATION != 2
    autoRow_ = true;
    maxRow_ = 100;
#endif
    layoutColumns();
}

void SheetBox::ReadProperties(const PropertyBag& bag)
{
    currentRow_ = 1;
    for (int k = 0; k < kColumns; ++k) {
        columnColors_[k] = std::int32_t(kWhite);
        columnActive_[k] = false;
    }
    for (const BagKey& k : bagKeys()) {
        const QString key = QLatin1String(k.key);
        const Cell v = bag.read(key, k.def);
        if (key == QLatin1String("BackColor")) readLong(v, backColor_);
        else if (key == QLatin1String("Enabled")) readBool(v, enabledValue_);
        else if (key == QLatin1String("BackStyle")) readInt(v, backStyle_);
        else if (key == QLatin1String("BorderStyle")) readInt(v, borderStyle_);
        else if (key == QLatin1String("Rows")) {
            // A count appending or inserting reached reads back as saved.
            int rows = rows_;
            if (readInt(v, rows) && rows <= kStoreSize)
                rows_ = rows;
        }
        else if (key == QLatin1String("SelRow")) readInt(v, selRow_);
        else if (key == QLatin1String("Value")) lastValue_ = v;
        else if (key == QLatin1String("Rowcount")) readInt(v, rowcount_);
        else if (key == QLatin1String("Col")) readInt(v, col_);
        else if (key == QLatin1String("CellEnabled")) readBool(v, lastCellEnabled_);
        else if (key == QLatin1String("CellColor")) readLong(v, lastCellColor_);
        else if (key == QLatin1String("CellValidation")) readBool(v, lastCellValidation_);
        else if (key == QLatin1String("CellmaxValue")) lastCellmaxValue_ = v;
        else if (key == QLatin1String("CellminValue")) lastCellminValue_ = v;
        else if (key == QLatin1String("CellLocked")) readBool(v, lastCellLocked_);
        else if (key == QLatin1String("ColCaption")) lastColCaption_ = v.str();
        else if (key == QLatin1String("ColWidth")) readSingle(v, lastColWidth_);
        else if (key == QLatin1String("CellPrec")) lastCellPrec_ = v.str();
        else if (key == QLatin1String("CellmaxLength")) readInt(v, lastCellmaxLength_);
        else if (key == QLatin1String("CellCanGetFocus")) readBool(v, cellCanGetFocus_);
        else if (key == QLatin1String("Cols")) {
            // The count is taken as saved: nothing indexes by it (the
            // editors and the cell store check their own bounds).
            int cols = cols_;
            if (readInt(v, cols))
                cols_ = cols;
        }
        else if (key == QLatin1String("Element")) readInt(v, lastElement_);
        else if (key == QLatin1String("ListCount")) readInt(v, lastListCount_);
        else if (key == QLatin1String("ListItem")) lastListItem_ = v;
#if SHEETBOX_GENERATION != 2
        else if (key == QLatin1String("AutoRow")) readBool(v, autoRow_);
        else if (key == QLatin1String("maxRow")) readInt(v, maxRow_);
#endif
    }
    layoutColumns();
    buildRows();
}

void SheetBox::WriteProperties(PropertyBag& bag)
{
    for (const BagKey& k : bagKeys()) {
        const QString key = QLatin1String(k.key);
        Cell v;
        if (key == QLatin1String("BackColor")) v = Cell(backColor_);
        else if (key == QLatin1String("Enabled")) v = Cell(enabledValue_);
        else if (key == QLatin1String("BackStyle")) v = Cell::int16(std::int16_t(backStyle_));
        else if (key == QLatin1String("BorderStyle")) v = Cell::int16(std::int16_t(borderStyle_));
        else if (key == QLatin1String("Rows")) v = Cell::int16(std::int16_t(rows_));
        else if (key == QLatin1String("SelRow")) v = Cell::int16(std::int16_t(selRow_));
        else if (key == QLatin1String("Value")) v = lastValue_;
        else if (key == QLatin1String("Rowcount")) v = Cell::int16(std::int16_t(rowcount_));
        else if (key == QLatin1String("Col")) v = Cell::int16(std::int16_t(col_));
        else if (key == QLatin1String("CellEnabled")) v = Cell(lastCellEnabled_);
        else if (key == QLatin1String("CellColor")) v = Cell(lastCellColor_);
        else if (key == QLatin1String("CellValidation")) v = Cell(lastCellValidation_);
        else if (key == QLatin1String("CellmaxValue")) v = lastCellmaxValue_;
        else if (key == QLatin1String("CellminValue")) v = lastCellminValue_;
        else if (key == QLatin1String("CellLocked")) v = Cell(lastCellLocked_);
        else if (key == QLatin1String("ColCaption")) v = Cell(lastColCaption_);
        else if (key == QLatin1String("ColWidth")) v = Cell(lastColWidth_);
        else if (key == QLatin1String("CellPrec")) v = Cell(lastCellPrec_);
        else if (key == QLatin1String("CellmaxLength")) v = Cell::int16(std::int16_t(lastCellmaxLength_));
        else if (key == QLatin1String("CellCanGetFocus")) v = Cell(cellCanGetFocus_);
        else if (key == QLatin1String("Cols")) v = Cell::int16(std::int16_t(cols_));
        else if (key == QLatin1String("Element")) v = Cell::int16(std::int16_t(lastElement_));
        else if (key == QLatin1String("ListCount")) v = Cell::int16(std::int16_t(lastListCount_));
        else if (key == QLatin1String("ListItem")) v = lastListItem_;
#if SHEETBOX_GENERATION != 2
        else if (key == QLatin1String("AutoRow")) v = Cell(autoRow_);
        else if (key == QLatin1String("maxRow")) v = Cell::int16(std::int16_t(maxRow_));
#endif
        bag.write(key, v, k.def);
    }
    layoutColumns();
}

} // namespace v4 / v3 / v2
} // namespace sheetbox
