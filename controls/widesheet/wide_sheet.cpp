/*
 * Keeps a grid control's rows, columns, texts and settings, and lays out its child widgets. Texts
 * and looks are in cells_, widths and heights in columns_ and rowsData_, and formats and limits in
 * settings_; index 0 is the header in the first three. Count changes go through setRows and
 * setCols, which set the scroll bar, then resize the stores, then take over the count. Changes
 * that show end in Refresh, and many report to the container through changed(), which stays silent
 * while loading_ is set. A bound recordset replaces the stored texts of the data cells in
 * cellText.
 */
#include "controls/widesheet/wide_sheet.h"

#include "controls/widesheet/about_box.h"
#include "controls/widesheet/grid_surface.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/number_format.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace widesheet {

namespace {

// One pair for every grid of the thread.
thread_local Color sharedBackColor = 0xFFFFFF;
// Setting a colour on one grid changes it for the others too, and so does building a grid, because
// InitProperties puts both values back to their start. The setters refresh at most the grid they
// are called on.
thread_local Color sharedForeColor = 0x80000012u;

// A text that reads as a number is written in the pattern; any other text
// stays as it is. An empty pattern gives the plain general form.
QString formatText(const QString& text, const QString& pattern)
{
    // With a decimal comma and the pattern 0.000, "1,5" becomes "1,500". With no pattern "1,50"
    // still changes, to "1,5", so a caller that needs the text untouched must not come through
    // here.
    const auto v = platform::parseLocaleNumber(text);
    if (!v)
        return text;
    if (pattern.isEmpty())
        return platform::plainNumber(*v);
    return platform::formatNumber(*v, pattern.toStdString());
}

// Blanks only: a tab or a line end is text.
bool isBlankText(const QString& text)
{
    // An empty text counts as blank too, since all_of is true for an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

QString formatSingle(float v, const QString& pattern)
{
    if (pattern.isEmpty())
        return platform::plainNumber(v);
    return platform::formatNumber(double(v), pattern.toStdString());
}

// The number a value stands for; text is read with the locale's separators.
std::optional<double> numberOf(const QVariant& v)
{
    // Texts are taken out first because QVariant's own conversion reads them with a decimal point
    // whatever the locale, so "2,5" would fail there.
    if (v.typeId() == QMetaType::QString)
        return platform::parseLocaleNumber(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

float toSingle(const QVariant& v)
{
    // A true value counts as -1, not 1 as QVariant would convert it.
    const std::optional<double> d = v.typeId() == QMetaType::Bool ? (v.toBool() ? -1.0 : 0.0) : numberOf(v);
    if (!d)
        throw WsError(WsError::TypeMismatch);
    // Tested before the cast, because converting a double beyond the float range is undefined.
    if (std::fabs(*d) > 3.402823466e38)
        throw WsError(WsError::Overflow);
    return float(*d);
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Numbers of different types are equal by value, so an int 10 matches a double 10.0 and is not
    // saved needlessly. If either side is a text, QVariant's own comparison decides.
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB && a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString)
        return da == db;
    return a == b;
}

// Colours are saved as signed 32-bit numbers: 0x80000012 goes into the bag as -2147483630.
// ReadProperties casts back through uint32 to get the same bits.
std::int32_t asLong(Color c) { return static_cast<std::int32_t>(c); }

class DefaultSite : public ContainerSite {};

} // namespace

QColor toQColor(Color c)
{
    const platform::ColorValue v = platform::resolveColor(c);
    return QColor(platform::redOf(v), platform::greenOf(v), platform::blueOf(v));
}

WideSheet::WideSheet(QWidget* parent, ContainerSite* site) : QWidget(parent), site_(site)
{
    // site_ is used without a null check later on, so a grid with no container gets a site of its
    // own with the base class's answers. A site passed in is not owned and must outlive its use by
    // the grid.
    if (!site_) {
        ownSite_ = std::make_unique<DefaultSite>();
        site_ = ownSite_.get();
    }
    setFocusPolicy(Qt::StrongFocus);
    picGrid_ = new GridSurface(this);
    setFocusProxy(picGrid_);

    // The editor and both cell buttons are children of the surface, so their positions are
    // relative to it and not to the control.
    txtEdit_ = new QLineEdit(picGrid_);
    txtEdit_->setFrame(false);
    txtEdit_->hide();
    txtEdit_->installEventFilter(this);

    scrHorizontal_ = new QScrollBar(Qt::Horizontal, this);
    scrVertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {scrHorizontal_, scrVertical_}) {
        // Range and value are set before the signals are connected below, so scrollBarChanged does
        // not run on a half-built grid.
        bar->setRange(1, 1);
        bar->setValue(1);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    connect(scrHorizontal_, &QScrollBar::valueChanged, this, [this] { scrollBarChanged(true); });
    connect(scrVertical_, &QScrollBar::valueChanged, this, [this] { scrollBarChanged(false); });

    cmdButton_ = new QPushButton(QStringLiteral("..."), picGrid_);
    cmdLookup_ = new QPushButton(QStringLiteral("\u25BE"), picGrid_);
    for (QPushButton* b : {cmdButton_, cmdLookup_}) {
        b->resize(19, 15);
        b->hide();
    }
    connect(cmdButton_, &QPushButton::clicked, this, [this] {
        // The event takes its argument by reference; a local copy keeps a host that writes to it
        // from moving the current column.
        std::int16_t c = std::int16_t(col_);
        if (events_)
            events_->BtnClick(c);
    });
    connect(cmdLookup_, &QPushButton::clicked, this, [this] {
        // An exception must not leave a slot and travel through the event loop, so it is shown
        // here instead.
        try {
            BeginEdit(32);
        } catch (const std::exception& e) {
            showHandlerError(e);
        }
    });

    picSizer_ = new QWidget(this);
    picSizer_->setAutoFillBackground(true);
    QPalette pal = picSizer_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    picSizer_->setPalette(pal);
    picSizer_->hide();

    // The next move of a drag held outside the cells comes on the next pass
    // of the event loop, as when the pointer is put back where it stands.
    autoScroll_ = new QTimer(this);
    // Single shot: each tick has to start the timer again for the drag to go on.
    autoScroll_->setSingleShot(true);
    autoScroll_->setInterval(0);
    connect(autoScroll_, &QTimer::timeout, this, [this] {
        try {
            autoScrollTick();
        } catch (const WsError&) {
        }
    });

    relay_ = new list(this);
    connect(relay_, &list::KeyDown, this, &WideSheet::ListBox_KeyDown);
    connect(relay_, &list::MouseUp, this, &WideSheet::ListBox_MouseUp);
    connect(relay_, &list::LostFocus, this, &WideSheet::ListBox_LostFocus);

    connect(qApp, &QApplication::focusChanged, this, &WideSheet::onFocusChanged);

    resize(320, 200);
    // Comes last because it sets the counts and refreshes, which needs the scroll bars, surface
    // and buttons made above.
    InitProperties();
}

WideSheet::~WideSheet()
{
    // Focus moves while the children go; this grid no longer answers them.
    disconnect(qApp, nullptr, this, nullptr);
    autoScroll_->stop();
    // The list form is shared between grids. It is hidden and let go only when it currently
    // reports to this grid's relay, so another grid's open list stays, and no pointer to this
    // relay remains.
    if (ListForm::exists() && ListForm::instance()->relay() == relay_) {
        ListForm::instance()->hide();
        ListForm::instance()->setRelay(nullptr);
    }
}

QWidget* WideSheet::picGrid() const { return picGrid_; }

void WideSheet::changed(const char* name)
{
    if (!loading_ && site_)
        site_->PropertyChanged(QString::fromLatin1(name));
}

int WideSheet::sw() const { return canvas_.width(); }
int WideSheet::sh() const { return canvas_.height(); }

// ---------------------------------------------------------------- life cycle

void WideSheet::InitProperties()
{
    // Keeps the container from being told of changes while the start values go in. It is cleared
    // again before the closing Refresh.
    loading_ = true;
    colHeader_ = rowHeader_ = showGrid_ = gridSolid_ = true;
    gridLineColor_ = 0xC0C0C0;
    allowUserResizing_ = true;
    formatString_.clear();
    autoNewRow_ = false;
    listBoxRows_ = 6;
    useItemData_ = false;
    autoRedraw_ = true;
    selectText_ = false;
    borderStyle_ = Single;
    sharedBackColor = 0xFFFFFF;
    backColorFixed_ = 0xC0C0C0;
    backColorBkg_ = 0x808080;
    sharedForeColor = 0x80000012u;
    foreColorFixed_ = 0x80000012u;
    allowSelection_ = true;
    fixedStyle_ = ThreeD;
    selectionMode_ = SelectionFree;
    fontData_ = fontFixed_ = fontEdit_ = site_->ambientFont();
    fontFixed_.setBold(true);
    // Columns come first, so the row resize that follows finds all five and gives their cells in
    // row 1 the data look.
    setCols(5);
    setRows(1);
    leftCol_ = topRow_ = row_ = col_ = selRow1_ = selCol1_ = selRow2_ = selCol2_ = 1;
    // These four match the defaults in WriteProperties, so a grid whose column setters were not
    // used does not save them.
    lastCellValidation_ = false;
    lastCellmaxValue_ = 10;
    lastCellminValue_ = 0;
    lastCellPrec_ = QStringLiteral("0.000");
    recordset_ = nullptr;
    loading_ = false;
    Refresh();
}

// The defaults here must agree with those in WriteProperties, which leaves out a value equal to
// its default. A grid with exactly 10 rows saves no Rows, and the 10 given here restores it;
// changing one side alone would alter such saved grids.
void WideSheet::ReadProperties(const PropertyBag& bag)
{
    loading_ = true;
    auto rd = [&](const char* key, const QVariant& def) { return bag.ReadProperty(QString::fromLatin1(key), def); };
    auto color = [&](const char* key, Color def) {
        // Going through 64 bits and then cutting to 32 accepts a colour saved as a negative number
        // as well as one saved as a positive number.
        return static_cast<Color>(static_cast<std::uint32_t>(rd(key, asLong(def)).toLongLong()));
    };
    const QFont ambient = site_->ambientFont();
    // The first lets must not redraw before "Redraw" has been read.
    autoRedraw_ = false;
    // The counts go in before Row and Col, which name a cell inside them.
    setRows(rd("Rows", 10).toInt());
    setCols(rd("Cols", 10).toInt());
    setRow(rd("Row", 1).toInt());
    setCol(rd("Col", 1).toInt());
    showGrid_ = rd("ShowGrid", true).toBool();
    gridSolid_ = rd("GridSolid", true).toBool();
    gridLineColor_ = color("GridLineColor", 0x8000000Fu);
    autoRedraw_ = rd("Redraw", true).toBool();
    borderStyle_ = axgridBorderStyleEnum(rd("BorderStyle", 1).toInt());
    mousePointer_ = std::int16_t(rd("MousePointer", 0).toInt());
    showPointer();
    allowSelection_ = rd("AllowSelection", true).toBool();
    sharedBackColor = color("BackColor", 0xFFFFFF);
    backColorFixed_ = color("BackColorFixed", 0x8000000Fu);
    sharedForeColor = color("ForeColor", 0x80000012u);
    foreColorFixed_ = color("ForeColorFixed", 0x80000012u);
    fixedStyle_ = FixedStyles(rd("FixedStyle", 1).toInt());
    colHeader_ = rd("ColHeader", true).toBool();
    rowHeader_ = rd("RowHeader", true).toBool();
    selectionMode_ = SelectModes(rd("SelectionMode", 0).toInt());
    setEnabled(rd("Enabled", true).toBool());
    fontData_ = rd("Font", ambient).value<QFont>();
    fontFixed_ = rd("FontFixed", ambient).value<QFont>();
    fontEdit_ = rd("FontEdit", ambient).value<QFont>();
    backColorBkg_ = color("BackColorBkg", 0x808080);
    allowUserResizing_ = rd("AllowUserResizing", true).toBool();
    formatString_ = rd("FormatString", QString()).toString();
    autoNewRow_ = rd("AutoNewRow", false).toBool();
    listBoxRows_ = std::int16_t(rd("ListBoxRows", 6).toInt());
    useItemData_ = rd("UseItemData", false).toBool();
    selectText_ = rd("SelectText", false).toBool();
    const int count = rd("Count", 0).toInt();
    // Only the remembered values come back: they were saved without a column, so the settings of
    // the columns are not touched.
    lastCellValidation_ = rd("CellValidation", false).toBool();
    lastCellmaxValue_ = rd("CellmaxValue", 10);
    lastCellminValue_ = rd("CellminValue", 0);
    lastCellPrec_ = rd("CellPrec", QStringLiteral("0.000")).toString();
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        const QVariant column = bag.ReadProperty(QStringLiteral("Column") + n, QVariant());
        const QVariant value = bag.ReadProperty(QStringLiteral("Value") + n, QVariant());
        // Item data is not saved, so the lookups return with 0. A missing entry comes back as
        // column 0 with an empty text.
        AddLookup(std::int16_t(column.toInt()), value.toString(), 0);
    }
    // Called directly, not through setFormatString, which would clear the lookups loaded just
    // above. The format may raise the column or row count beyond the one that was read.
    ParseFormatString();
    loading_ = false;
    Refresh();
}

void WideSheet::WriteProperties(PropertyBag& bag) const
{
    // An invalid default means the value is written each time; otherwise it is written only when
    // it differs.
    auto wr = [&](const char* key, const QVariant& value, const QVariant& def) {
        if (!def.isValid() || !sameValue(value, def))
            bag.WriteProperty(QString::fromLatin1(key), value);
    };
    const QVariant always;
    wr("Rows", rows_, 10);
    wr("Cols", cols_, 10);
    wr("Row", row_, 1);
    wr("Col", col_, 1);
    wr("Redraw", autoRedraw_, always);
    wr("ShowGrid", showGrid_, always);
    wr("GridSolid", gridSolid_, always);
    wr("GridLineColor", asLong(gridLineColor_), always);
    wr("BorderStyle", int(borderStyle_), 1);
    wr("MousePointer", int(mousePointer_), 0);
    wr("AllowSelection", allowSelection_, true);
    wr("BackColor", asLong(sharedBackColor), asLong(0xFFFFFF));
    wr("BackColorFixed", asLong(backColorFixed_), asLong(0x8000000Fu));
    wr("ForeColor", asLong(sharedForeColor), asLong(0x80000012u));
    wr("ForeColorFixed", asLong(foreColorFixed_), asLong(0x80000012u));
    wr("FixedStyle", int(fixedStyle_), 1);
    wr("ColHeader", colHeader_, true);
    wr("RowHeader", rowHeader_, true);
    wr("SelectionMode", int(selectionMode_), 0);
    wr("Enabled", Enabled(), true);
    wr("Font", fontData_, always);
    wr("FontFixed", fontFixed_, always);
    wr("FontEdit", fontEdit_, always);
    wr("BackColorBkg", asLong(backColorBkg_), asLong(0x808080));
    wr("AllowUserResizing", allowUserResizing_, true);
    wr("FormatString", formatString_, QString());
    wr("AutoNewRow", autoNewRow_, false);
    wr("ListBoxRows", int(listBoxRows_), 6);
    wr("UseItemData", useItemData_, false);
    wr("SelectText", selectText_, false);
    wr("CellValidation", lastCellValidation_, false);
    wr("CellmaxValue", lastCellmaxValue_, 10);
    wr("CellminValue", lastCellminValue_, 0);
    wr("CellPrec", lastCellPrec_, QStringLiteral("0.000"));
    // In user mode the lookups are left out, so a grid read back from that bag finds Count missing
    // and loads none.
    if (!site_->ambientUserMode()) {
        wr("Count", int(lookups_.size()), 0);
        for (std::size_t i = 0; i < lookups_.size(); ++i) {
            // The names count from 1, as the loop in ReadProperties does: lookups_[0] goes out as
            // Column1 and Value1.
            const QByteArray n = QByteArray::number(qulonglong(i + 1));
            bag.WriteProperty(QStringLiteral("Column") + QString::fromLatin1(n), int(lookups_[i].Column()));
            bag.WriteProperty(QStringLiteral("Value") + QString::fromLatin1(n), lookups_[i].value());
        }
    }
}

void WideSheet::ShowAbout()
{
    showAboutBox(this);
}

// ------------------------------------------------------------ structure

// A range that shrinks below the bar's value moves the value, and the view
// follows it as after any scroll. The bars never go below 1.
void WideSheet::setScrollMaximum(QScrollBar* bar, std::int32_t n)
{
    // Range changes emit valueChanged when they move the value, so scrollBarChanged can run inside
    // this call, while rows_ and cols_ still hold the old counts.
    bar->setRange(1, std::max(1, n));
}

// The bar's maximum takes the count first, as a 16-bit value: a count that
// is none fails there, before anything changes; a negative one fails in the
// resize that follows.
void WideSheet::setRows(std::int32_t n)
{
    setScrollMaximum(scrVertical_, checkedInt16(n));
    ResizeRowStore(n);
    // Set only after the resize, which reads rows_ as the old count to find the rows that are new.
    // If the resize throws, the old count stays in step with the store.
    rows_ = n;
    if (autoRedraw_)
        Refresh();
}

void WideSheet::setCols(std::int32_t n)
{
    setScrollMaximum(scrHorizontal_, checkedInt16(n));
    ResizeColumnStore(n);
    cols_ = n;
    if (autoRedraw_)
        Refresh();
}

namespace {
// Gives a new cell its look. The row test comes first, so the corner cell is treated as part of
// the header row. The resizes of both directions call this for the cells they add.
void initCellLook(clsCellArray& cells, std::int32_t c, std::int32_t r)
{
    // The cell store may not hold this cell yet; it is then skipped, and the resize that adds it
    // sets its look.
    if (c > cells.Cols() || r > cells.Rows())
        return;
    CellRecord& cell = cells.cell(c, r);
    if (r == 0) {
        cell.TextAlignVertical = 1;
        cell.Style = 1;
    } else if (c == 0) {
        cell.TextAlignVertical = 1;
        cell.Style = 1;
        cell.value = 0;
    } else {
        cell.Style = 2;
    }
}
} // namespace

// A negative count leaves no column to keep: the resize fails with the
// index error, and the stores stay as they are.
void WideSheet::ResizeColumnStore(std::int32_t n)
{
    checkIndex(n >= 0);
    const std::int32_t old = cols_;
    columns_.resize(std::size_t(n) + 1);
    // Without rows the store still keeps the header and a spare row 1. Row 0 keeps its bookmark
    // through this, since resize leaves the existing entries alone.
    if (rows_ == 0)
        rowsData_.resize(2);
    // The cell store keeps at least one column even when the grid has none.
    cells_.setCols(n == 0 ? 1 : n);
    // From no columns the loop also sets up the header column 0. Otherwise it touches only the
    // added ones: going from 5 to 7 handles 6 and 7, and shrinking handles none.
    for (std::int32_t c = (old == 0 ? 0 : old + 1); c <= n; ++c) {
        ColumnData& cd = columns_[std::size_t(c)];
        cd.width = (c == 0) ? 32 : 64;
        cd.align = 0;
        cd.allowEdit = true;
        cd.mask = 0;
        for (std::int32_t r = 0; r <= rows_; ++r) {
            // Runs for each added column and over all rows, so raising the column count puts every
            // row height back to 15, also heights the host had set.
            rowsData_[std::size_t(r)].height = 15;
            initCellLook(cells_, c, r);
        }
    }
}

void WideSheet::ResizeRowStore(std::int32_t n)
{
    const std::int32_t old = rows_;
    // The counterpart of the spare row: with no columns, column 0 and one more keep their entries.
    if (cols_ == 0)
        columns_.resize(2);
    // As for the columns, a negative count fails before the row stores change.
    checkIndex(n >= 0);
    // Index 0 is the header row, hence one more entry than rows. Remaining rows keep their height
    // and bookmark.
    rowsData_.resize(std::size_t(n) + 1);
    cells_.setRows(n);
    // When the grid had no rows, row 0 is included again and its height returns to 15; its
    // bookmark stays.
    for (std::int32_t r = (old == 0 ? 0 : old + 1); r <= n; ++r) {
        rowsData_[std::size_t(r)].height = 15;
        for (std::int32_t c = 0; c <= cols_; ++c)
            initCellLook(cells_, c, r);
    }
}

void WideSheet::setColHeader(bool v)
{
    colHeader_ = v;
    changed("ColHeader");
    Refresh();
}

void WideSheet::setRowHeader(bool v)
{
    rowHeader_ = v;
    changed("RowHeader");
    Refresh();
}

// Setting a format drops the lookups of all columns, even if the text is the same as before, so
// lookups have to be added afterwards.
void WideSheet::setFormatString(const QString& s)
{
    formatString_ = s;
    changed("FormatString");
    ClearLookups();
    ParseFormatString();
    Refresh();
}

// Splits the format at | into column headings and, after the first ; into row headings. A leading
// <, ^ or > sets a column to alignment 0, 1 or 2. A text that runs past the counts raises them; an
// empty format leaves the headings as they are.
void WideSheet::ParseFormatString()
{
    const QString& fs = formatString_;
    // The text's width plus 5, rounded half to even, must fit 16 bits. At 6 pixels per character,
    // a field of 10 characters, blanks included, gives 65. A width function set by the host takes
    // the place of the font.
    auto width = [this](const QString& t) {
        const double w = textWidth_ ? textWidth_(t) : QFontMetricsF(QWidget::font()).horizontalAdvance(t);
        return checkedInt16(static_cast<long long>(platform::roundHalfEven(w + 5)));
    };
    std::int32_t c = 1, r = 1;
    bool rowPart = false;
    auto applyColumn = [&](const QString& field) {
        if (c > cols_)
            setCols(c);
        // Taken after setCols, because growing columns_ may move its entries and leave an earlier
        // reference dangling.
        ColumnData& cd = columns_[std::size_t(c)];
        // An empty field still uses up its column: "a||c" puts c in column 3. The alignment of the
        // empty one is left as it was.
        if (field.isEmpty()) {
            cells_.setText(c, 0, QString());
            cd.width = 64;
        } else {
            QString f = field;
            const QChar first = f.at(0);
            cd.align = 0;
            if (first == u'<' || first == u'^' || first == u'>') {
                cd.align = first == u'<' ? 0 : (first == u'^' ? 1 : 2);
                f.remove(0, 1);
            }
            // Measured after the alignment mark is gone but before the trailing blanks are cut, so
            // "ab   " is as wide as five characters and shows as "ab".
            cd.width = width(f);
            QString header = f;
            while (header.endsWith(u' '))
                header.chop(1);
            cells_.setText(c, 0, header);
        }
        ++c;
    };
    auto applyRow = [&](const QString& field) {
        // An empty field in the row part names nothing.
        if (field.isEmpty())
            return;
        if (r > rows_)
            setRows(r);
        const std::int16_t w = width(field);
        // The header column only grows here. From the default 32, "Stab lang" with 9 characters of
        // 6 pixels widens it to 59, while a shorter row heading after it changes nothing.
        if (w > columns_[0].width)
            columns_[0].width = w;
        QString header = field;
        while (header.endsWith(u' '))
            header.chop(1);
        cells_.setText(0, r, header);
        ++r;
    };
    QString field;
    for (QChar ch : fs) {
        if (ch == u';' || ch == u'|') {
            if (rowPart)
                applyRow(field);
            else
                applyColumn(field);
            // Set after the field before the mark has been applied, so that field still counts as
            // a column. Any later ; separates rows just as | does.
            if (ch == u';')
                rowPart = true;
            field.clear();
        } else {
            field += ch;
        }
    }
    // The last field has no separator behind it and is applied here. If the text ends with a
    // separator the field is empty and nothing is cleared: "<a|>b|" leaves column 3 with its old
    // heading and width.
    if (!field.isEmpty()) {
        if (rowPart) {
            applyRow(field);
            for (std::int32_t k = r; k <= rows_; ++k)
                cells_.setText(0, k, QString());
        } else {
            applyColumn(field);
            // c already points past the last heading: after "a|b" it is 3, so in a grid of five,
            // columns 3 to 5 lose their headings and return to width 64.
            for (std::int32_t k = c; k <= cols_; ++k) {
                cells_.setText(k, 0, QString());
                columns_[std::size_t(k)].width = 64;
            }
        }
    }
}

void WideSheet::AutoSetup(std::int32_t NRows, std::int32_t NCols, bool vRowHeader, bool vColHeader, const QString& vFormatString)
{
    // A count the grid cannot take fails on its way, with the rows gone and
    // AutoRedraw still off, as the steps before it left them.
    const bool remembered = autoRedraw_;
    autoRedraw_ = false;
    // The scroll range stays until the new count is set, so a scrolled grid
    // keeps its first shown row where that count still holds it.
    while (rows_ > 0)
        removeRowAndShrink(1, false);
    // Now the bar gets its new maximum. A grid scrolled to row 10 stays there with 20 rows, and is
    // pulled to row 5 with 5.
    setRows(NRows);
    setCols(NCols);
    setRowHeader(vRowHeader);
    setColHeader(vColHeader);
    // Assigned directly, so the container gets no FormatString report from a set-up.
    formatString_ = vFormatString;
    ClearLookups();
    ParseFormatString();
    autoRedraw_ = remembered;
    Refresh();
}

void WideSheet::setAutoRedraw(bool v)
{
    autoRedraw_ = v;
    Refresh();
}

// ----------------------------------------------------- rows and columns

void WideSheet::removeRowAndShrink(std::int32_t iRow, bool lowerScrollMaximum)
{
    // Only the cells of the data rows move up. Row headings, heights and bookmarks keep their row
    // number, and the shrinking store drops the last ones: after removing row 2, the new row 2 has
    // the height the old one had.
    cells_.Remove(iRow);
    if (lowerScrollMaximum)
        setScrollMaximum(scrVertical_, rows_ - 1);
    ResizeRowStore(rows_ - 1);
    --rows_;
    // Keeps the current row and both ends of the selection inside the grid; removing the last
    // remaining row brings them to 0.
    if (row_ > rows_) row_ = rows_;
    if (selRow1_ > rows_) selRow1_ = rows_;
    if (selRow2_ > rows_) selRow2_ = rows_;
}

void WideSheet::AddItem(const QString& RowData)
{
    bool cancel = false;
    if (events_)
        events_->BeforeAddRow(cancel);
    // The host is asked before the limit is tested, so a cancelled add on a full grid returns
    // quietly instead of raising the overflow.
    if (cancel)
        return;
    // The scroll range and the row heights are 16-bit.
    if (rows_ >= MaxCount)
        throw WsError(WsError::Overflow);
    setScrollMaximum(scrVertical_, rows_ + 1);
    ResizeRowStore(rows_ + 1);
    ++rows_;
    // Each field goes in as TextMatrix takes it: one with no cell, or past
    // the column settings, fails there, and the fields before it stay.
    const QStringList fields = RowData.split(u'\t');
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const bool last = (i == fields.size() - 1);
        // A trailing tab ends the list without adding a field: "a\tb\t" fills two columns. An
        // empty RowData therefore adds an empty row. An empty field in the middle is written as
        // usual.
        if (last && fields[i].isEmpty())
            break;
        setTextMatrix(rows_, std::int32_t(i) + 1, fields[i]);
    }
    if (autoRedraw_)
        Refresh();
    // Hidden again after the refresh, so neither cell button shows once a row has been added.
    cmdButton_->hide();
    cmdLookup_->hide();
    std::int16_t newRow = std::int16_t(rows_);
    if (events_)
        events_->AfterAddRow(newRow);
}

void WideSheet::RemoveItem(std::int16_t iRow)
{
    if (rows_ <= 0)
        return;
    // A row that does not exist is no row to remove.
    if (iRow < 1 || iRow > rows_)
        return;
    bool cancel = false;
    // The host gets a copy. Writing to it does not change which row is removed, since the code
    // below goes by iRow.
    std::int16_t r = iRow;
    if (events_)
        events_->BeforeDeleteRow(r, cancel);
    // The row is checked once more because the host may have removed rows itself during the event.
    if (cancel || iRow > rows_)
        return;
    removeRowAndShrink(iRow);
    if (autoRedraw_)
        Refresh();
    cmdButton_->hide();
    cmdLookup_->hide();
    // Reset, so that AfterDeleteRow names the removed row even if the host changed the copy.
    r = iRow;
    if (events_)
        events_->AfterDeleteRow(r);
}

// Takes row 1 away until none is left. No row events are raised, so the host cannot cancel this;
// the header row stays.
void WideSheet::Clear()
{
    while (rows_ > 0)
        removeRowAndShrink(1);
    Refresh();
}

bool WideSheet::RowEmpty(std::int32_t iRow) const
{
    // Starts at 1, so a row with nothing but a row heading is empty. A grid without columns has
    // only empty rows.
    for (std::int32_t c = 1; c <= cols_; ++c)
        if (!isBlankText(cells_.text(c, iRow)))
            return false;
    return true;
}

std::int32_t WideSheet::RowHeight(std::int32_t lThisRow) const
{
    // Checked against the store and not against rows_, so the spare row 1 of an empty grid can be
    // reached too.
    checkIndex(lThisRow >= 0 && std::size_t(lThisRow) < rowsData_.size());
    return rowsData_[std::size_t(lThisRow)].height;
}

void WideSheet::setRowHeight(std::int32_t lThisRow, std::int32_t v)
{
    checkIndex(lThisRow >= 0 && std::size_t(lThisRow) < rowsData_.size());
    rowsData_[std::size_t(lThisRow)].height = checkedInt16(v);
    changed("RowHeight");
    Refresh();
}

QVariant WideSheet::RowBookmark(std::int32_t lThisRow) const
{
    checkIndex(lThisRow >= 0 && std::size_t(lThisRow) < rowsData_.size());
    return rowsData_[std::size_t(lThisRow)].bookmark;
}

void WideSheet::setRowBookmark(std::int32_t lThisRow, const QVariant& v)
{
    checkIndex(lThisRow >= 0 && std::size_t(lThisRow) < rowsData_.size());
    rowsData_[std::size_t(lThisRow)].bookmark = v;
}

std::int32_t WideSheet::ColWidth(std::int32_t lThisCol) const
{
    checkIndex(lThisCol >= 0 && std::size_t(lThisCol) < columns_.size());
    return columns_[std::size_t(lThisCol)].width;
}

void WideSheet::setColWidth(std::int32_t lThisCol, std::int32_t v)
{
    // Checked before anything is written, so a width that does not fit leaves all columns as they
    // were.
    const std::int16_t w = checkedInt16(v);
    if (lThisCol == -1) {
        // Every column, the last one included.
        for (std::int32_t c = 0; c <= cols_; ++c)
            columns_[std::size_t(c)].width = w;
    } else {
        checkIndex(lThisCol >= 0 && std::size_t(lThisCol) < columns_.size());
        columns_[std::size_t(lThisCol)].width = w;
    }
    changed("ColWidth");
    Refresh();
}

// Differs from setColWidth in more than the first letter: it does not take -1 for all columns,
// does not report to the container, and redraws directly instead of through Refresh.
void WideSheet::SetColWidth(std::int32_t lThisCol, std::int32_t lNewColWidth)
{
    checkIndex(lThisCol >= 0 && std::size_t(lThisCol) < columns_.size());
    columns_[std::size_t(lThisCol)].width = checkedInt16(lNewColWidth);
    RedrawGrid(true);
    picGrid_->update();
}

std::int32_t WideSheet::ColAlign(std::int32_t lThisCol) const
{
    checkIndex(lThisCol >= 0 && std::size_t(lThisCol) < columns_.size());
    return columns_[std::size_t(lThisCol)].align;
}

void WideSheet::setColAlign(std::int32_t lThisCol, std::int32_t v)
{
    checkIndex(lThisCol >= 0 && std::size_t(lThisCol) < columns_.size());
    // An unknown alignment is dropped without an error or a report, but a wrong column has already
    // failed above.
    if (v < 0 || v > 2)
        return;
    columns_[std::size_t(lThisCol)].align = std::int16_t(v);
    changed("ColAlign");
    Refresh();
}

bool WideSheet::ColAllowEdit(std::int32_t iCol) const
{
    checkIndex(iCol >= 0 && std::size_t(iCol) < columns_.size());
    return columns_[std::size_t(iCol)].allowEdit;
}

void WideSheet::setColAllowEdit(std::int32_t iCol, bool v)
{
    checkIndex(iCol >= 0 && std::size_t(iCol) < columns_.size());
    columns_[std::size_t(iCol)].allowEdit = v;
    changed("ColAllowEdit");
}

std::int16_t WideSheet::ColMask(std::int32_t iCol) const
{
    checkIndex(iCol >= 0 && std::size_t(iCol) < columns_.size());
    return columns_[std::size_t(iCol)].mask;
}

void WideSheet::setColMask(std::int32_t iCol, std::int16_t v)
{
    checkIndex(iCol >= 0 && std::size_t(iCol) < columns_.size());
    // Values outside 0 to 4 are ignored. 4 marks a check column, which Filtern leaves alone.
    if (v < 0 || v > 4)
        return;
    columns_[std::size_t(iCol)].mask = v;
    changed("ColMask");
    Refresh();
}

// The settings table has a fixed size and does not follow Cols: a column can be set up before it
// exists, and its settings stay when the count changes. Column 0 has none.
WideSheet::ColumnSetting& WideSheet::columnSetting(std::int32_t col)
{
    checkIndex(col >= 1 && col <= ColumnSettingCount);
    return settings_[std::size_t(col)];
}

// Each setter remembers the value for the saved properties first: a column
// outside 1..100 then fails and leaves the column tables as they were.
void WideSheet::setCellPrec(std::int32_t Col, const QString& v)
{
    lastCellPrec_ = v;
    ColumnSetting& s = columnSetting(Col);
    s.prec = v;
    changed("CellPrec");
}

void WideSheet::setCellminValue(std::int32_t Col, const QVariant& v)
{
    lastCellminValue_ = v;
    ColumnSetting& s = columnSetting(Col);
    // toSingle may throw for a text that is no number or a value too large; the old limit then
    // stays and no report goes out.
    s.minValue = toSingle(v);
    changed("CellminValue");
}

void WideSheet::setCellmaxValue(std::int32_t Col, const QVariant& v)
{
    lastCellmaxValue_ = v;
    ColumnSetting& s = columnSetting(Col);
    s.maxValue = toSingle(v);
    changed("CellmaxValue");
}

void WideSheet::setCellValidation(std::int32_t Col, bool v)
{
    lastCellValidation_ = v;
    ColumnSetting& s = columnSetting(Col);
    s.validation = v;
    changed("CellValidation");
}

// ------------------------------------------------------------ cell texts

QString WideSheet::text() const { return cells_.text(col_, row_); }

// Stores the text unchanged in the current cell, without the column's pattern. Like setTextMatrix
// it does not repaint.
void WideSheet::setText(const QString& v) { cells_.setText(col_, row_, v); }

QString WideSheet::TextMatrix(std::int32_t vRow, std::int32_t vCol) const { return cells_.text(vCol, vRow); }

void WideSheet::setTextMatrix(std::int32_t vRow, std::int32_t vCol, const QString& v)
{
    // Columns past the settings table are refused even where the grid has a cell for them. The row
    // is left to the cell store, which runs after the formatting.
    checkIndex(vCol >= 1 && vCol <= ColumnSettingCount);
    const QString formatted = formatText(v, settings_[std::size_t(vCol)].prec);
    cells_.setText(vCol, vRow, formatted);
}

// These setters take the column before the row, unlike TextMatrix, and each one refreshes the
// grid, so a host that sets many cells pays for a refresh per call.
void WideSheet::setCellBackColor(std::int32_t c, std::int32_t r, std::int32_t v) { cells_.setBackColor(c, r, v); Refresh(); }
void WideSheet::setCellForeColor(std::int32_t c, std::int32_t r, std::int32_t v) { cells_.setForeColor(c, r, v); Refresh(); }
void WideSheet::setCellFontName(std::int32_t c, std::int32_t r, const QString& v) { cells_.setFontName(c, r, v); Refresh(); }
void WideSheet::setCellFontBold(std::int32_t c, std::int32_t r, bool v) { cells_.setFontBold(c, r, v); Refresh(); }
void WideSheet::setCellFontItalic(std::int32_t c, std::int32_t r, bool v) { cells_.setFontItalic(c, r, v); Refresh(); }
void WideSheet::setCellFontUnderline(std::int32_t c, std::int32_t r, bool v) { cells_.setFontUnderline(c, r, v); Refresh(); }
void WideSheet::setCellFontStrikeThru(std::int32_t c, std::int32_t r, bool v) { cells_.setFontStrikethru(c, r, v); Refresh(); }
void WideSheet::setCellFontSize(std::int32_t c, std::int32_t r, std::int16_t v) { cells_.setFontSize(c, r, v); Refresh(); }

// Brings a cell of a validated column into its limits and pattern. With limits 1 and 500, pattern
// 0.000 and a decimal comma, "600" becomes "500,000" and an empty cell "1,000". Cells outside the
// grid are passed over without an error.
void WideSheet::Filtern(std::int32_t Row22, std::int32_t Col22)
{
    // Must come before ColMask, which raises the index error for a column that does not exist.
    if (Col22 < 0 || Col22 > cols_)
        return;
    if (ColMask(Col22) == 4)
        return;
    const bool hasSetting = Col22 >= 1 && Col22 <= ColumnSettingCount;
    if (hasSetting && !settings_[std::size_t(Col22)].validation)
        return;
    const bool rowOk = Row22 >= 0 && Row22 <= rows_;
    if (hasSetting && rowOk) {
        const ColumnSetting& s = settings_[std::size_t(Col22)];
        QString t = cells_.text(Col22, Row22);
        // The editor types the separator in use for both marks, so a lone
        // one counts as the lone comma does.
        const QString lone(platform::Context::instance().decimalSeparator());
        if (t.isEmpty() || t == QStringLiteral(",") || t == lone || t == QStringLiteral("-"))
            t = formatSingle(s.minValue, s.prec);
        // Formatting comes before the limit tests, so they see the rounded number: "500,0004"
        // becomes "500,000" and passes an upper limit of 500.
        t = formatText(t, s.prec);
        // A text that does not read as a number fails both tests and so
        // takes both actions, the upper limit first.
        const auto v7 = platform::parseLocaleNumber(t);
        // Compared as float because the limits are stored as float. As a double, a typed 0.1 would
        // be slightly below a lower limit of 0.1, which is held as about 0.1000000015.
        if (!v7 || float(*v7) > s.maxValue)
            t = formatSingle(s.maxValue, s.prec);
        const auto v8 = platform::parseLocaleNumber(t);
        // Reads t again, since the upper limit may have replaced it. Running last, the lower limit
        // wins if it is above the upper one.
        if (!v8 || float(*v8) < s.minValue)
            t = formatSingle(s.minValue, s.prec);
        cells_.setText(Col22, Row22, t);
    }
    Refresh();
}

// ------------------------------------------------ buttons and lookups

void WideSheet::AddButton(std::int16_t iCol)
{
    clsButton b;
    b.setColumn(iCol);
    buttons_.push_back(b);
}

void WideSheet::RemoveButton(std::int16_t iCol)
{
    // Takes away all entries of the column, since AddButton does not check for duplicates.
    std::erase_if(buttons_, [iCol](const clsButton& b) { return b.Column() == iCol; });
}

bool WideSheet::ColHasButton(std::int16_t iCol) const
{
    return std::any_of(buttons_.begin(), buttons_.end(), [iCol](const clsButton& b) { return b.Column() == iCol; });
}

void WideSheet::AddLookup(std::int16_t iCol, const QString& value, const QVariant& ItemData)
{
    const std::optional<double> d = numberOf(ItemData);
    if (!d)
        throw WsError(WsError::TypeMismatch);
    // Halves go to the even number, 2.5 to 2 and 3.5 to 4. The range is tested after rounding, so
    // 2147483647.4 still fits. A failure here adds no lookup.
    const double rounded = platform::roundHalfEven(*d);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        throw WsError(WsError::Overflow);
    clsLookup e;
    e.setColumn(iCol);
    e.setValue(value);
    e.setItemData(std::int32_t(rounded));
    lookups_.push_back(e);
}

void WideSheet::RemoveLookupValue(std::int16_t iCol, const QString& value)
{
    // Removes just the first match, with case counting; a second entry with the same text stays
    // until the next call.
    auto it = std::find_if(lookups_.begin(), lookups_.end(),
                           [&](const clsLookup& e) { return e.Column() == iCol && e.value() == value; });
    if (it != lookups_.end())
        lookups_.erase(it);
}

void WideSheet::RemoveLookup(std::int16_t iCol)
{
    std::erase_if(lookups_, [iCol](const clsLookup& e) { return e.Column() == iCol; });
}

bool WideSheet::ColHasLookup(std::int16_t iCol) const
{
    return std::any_of(lookups_.begin(), lookups_.end(), [iCol](const clsLookup& e) { return e.Column() == iCol; });
}

void WideSheet::PlaceCellButtons()
{
    std::int32_t x = 0, y = 0;
    // The current cell can lie outside the grid, where RowHeight below would raise the index
    // error.
    if (row_ < 0 || row_ > rows_ || col_ < 0 || col_ > cols_) {
        cmdLookup_->hide();
        cmdButton_->hide();
        return;
    }
    GetCellOrigin(row_, col_, x, y);
    // The bar's place counts whether it is shown or not.
    const int barTop = scrHorizontal_->y() - 2;
    // The buttons show only for a data cell that is not scrolled off to the left or top and whose
    // lower edge is not below the horizontal bar's area.
    const bool placeable = !(y + RowHeight(row_) > barTop) && col_ >= leftCol_ && row_ >= topRow_ && row_ > 0 && col_ > 0;
    for (QPushButton* b : {cmdLookup_, cmdButton_}) {
        const bool wanted = placeable && (b == cmdLookup_ ? ColHasLookup(std::int16_t(col_)) : ColHasButton(std::int16_t(col_)));
        if (wanted) {
            // The place is in the control's pixels, where the surface lies at
            // (2, 2): the button stands 1 pixel inside the cell's right, top
            // and bottom edges.
            const int w = b->width();
            // For a cell 64 wide and 15 high with its origin at (x, y), the 19-pixel button starts
            // at x + 46 and is 13 high. Taking off the surface's position turns this into the
            // button's parent coordinates.
            const QPoint place(x + ColWidth(col_) - w + 1, y + 3);
            b->setGeometry(QRect(place - picGrid_->pos(), QSize(w, RowHeight(row_) - 2)));
            b->show();
        } else {
            b->hide();
        }
    }
}

// ----------------------------------------------------------- recordset

void WideSheet::setRecordset(Recordset* rs)
{
    // The recordset is not owned and must stay alive while it is set. Passing null returns
    // cellText to the stored texts but leaves the counts and headings of the last binding.
    recordset_ = rs;
    if (!rs)
        return;
    recordsetBound_ = true;
    rs->MoveLast();
    // Positions count from 0, so a last position of 9 means 10 rows. This may refresh before
    // BindRecordset has set the columns; cellText allows for that.
    setRows(std::int32_t(rs->AbsolutePosition() + 1));
    BindRecordset();
}

void WideSheet::BindRecordset()
{
    const int n = recordset_->FieldCount();
    setCols(n);
    // Only the headings are copied into the store, with field 0 going to column 1. The data cells
    // are read from the recordset when cellText is called.
    for (int k = 0; k < n; ++k)
        cells_.setText(k + 1, 0, recordset_->FieldName(k));
}

QString WideSheet::cellText(std::int32_t row, std::int32_t col) const
{
    if (recordsetBound_ && recordset_ && row >= 1 && col >= 1) {
        // Columns beyond the fields (before the binding has set Cols) show nothing.
        if (col > recordset_->FieldCount())
            return QString();
        // Moves the recordset to the wanted record and does not move it back, so code that shares
        // the recordset cannot count on its position after cells were read. A null field gives an
        // empty text.
        recordset_->setAbsolutePosition(row - 1);
        const QVariant v = recordset_->FieldValue(col - 1);
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    }
    return cells_.text(col, row);
}

// ---------------------------------------------------------- appearance

void WideSheet::setShowGrid(bool v) { showGrid_ = v; Refresh(); }
void WideSheet::setGridSolid(bool v) { gridSolid_ = v; Refresh(); }
void WideSheet::setGridLineColor(Color v) { gridLineColor_ = v; changed("GridLineColor"); Refresh(); }
Color WideSheet::BackColor() const { return sharedBackColor; }
void WideSheet::setBackColor(Color v) { sharedBackColor = v; changed("BackColor"); Refresh(); }
Color WideSheet::ForeColor() const { return sharedForeColor; }
void WideSheet::setForeColor(Color v) { sharedForeColor = v; changed("ForeColor"); }
void WideSheet::setBackColorFixed(Color v) { backColorFixed_ = v; changed("BackColorFixed"); Refresh(); }
void WideSheet::setForeColorFixed(Color v) { foreColorFixed_ = v; changed("ForeColorFixed"); Refresh(); }
void WideSheet::setBackColorBkg(Color v) { backColorBkg_ = v; changed("BackColorBkg"); Refresh(); }

void WideSheet::setFixedStyle(FixedStyles v)
{
    // Setting the same style again neither reports a change nor repaints.
    if (v == fixedStyle_)
        return;
    fixedStyle_ = v;
    changed("FixedStyle");
    Refresh();
}

void WideSheet::setBorderStyle(axgridBorderStyleEnum v)
{
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    changed("BorderStyle");
    update();
}

void WideSheet::setFontData(const QFont& f) { fontData_ = f; changed("Font"); Refresh(); }
void WideSheet::setFontFixed(const QFont& f) { fontFixed_ = f; changed("FontFixed"); Refresh(); }
void WideSheet::setFontEdit(const QFont& f) { fontEdit_ = f; changed("FontEdit"); Refresh(); }

void WideSheet::setMousePointer(std::int16_t v)
{
    // The number is kept and saved as given, also one that the table in showPointer does not know.
    mousePointer_ = v;
    changed("MousePointer");
    showPointer();
}

// The pointer is the control's own: it shows over the cells, the scroll bars
// and the border alike.
void WideSheet::showPointer()
{
    // The standard pointers by number. 0, the icon pointer (4), which the
    // toolkit lacks, the custom one (99), which has no icon here, and any
    // other number show the default pointer.
    static const std::pair<int, Qt::CursorShape> shapes[] = {
        {1, Qt::ArrowCursor},    {2, Qt::CrossCursor},     {3, Qt::IBeamCursor},   {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor}, {11, Qt::WaitCursor},     {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
        {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
    };
    for (const auto& [pointer, shape] : shapes)
        if (pointer == mousePointer_) {
            setCursor(shape);
            return;
        }
    // Gives up the control's own pointer, so the parent's shows, or the default arrow if there is
    // none.
    unsetCursor();
}

// ------------------------------------------------------------- layout

void WideSheet::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutChildren();
}

void WideSheet::layoutChildren()
{
    // The canvas has to have the new size before Refresh paints, or the picture would be drawn for
    // the old one.
    ensureCanvas();
    try {
        Refresh();
    } catch (const WsError&) {
        // A first row or column the host set outside the grid: the rest stays as painted.
    }
    update();
}

// The children follow the control's size, also while it is hidden and no
// resize event has come yet.
void WideSheet::ensureCanvas()
{
    const int W = width(), H = height();
    // Never below 1 by 1, since an image without area is a null image that cannot be painted on.
    const QSize surface(std::max(1, W - 5), std::max(1, H - 5));
    // When the size is unchanged the painted picture is kept and the children are not moved.
    if (!canvas_.isNull() && canvas_.size() == surface && picGrid_->size() == surface)
        return;
    // At the starting size of 320 by 200 the surface is 315 by 195, the horizontal bar lies at (2,
    // 179) with 297 by 18, and the vertical one at (299, 2) with 18 by 177. The corner between
    // them stays free.
    scrHorizontal_->setGeometry(2, H - 21, std::max(0, W - 23), 18);
    scrVertical_->setGeometry(W - 21, 2, 18, std::max(0, H - 23));
    picGrid_->setGeometry(2, 2, surface.width(), surface.height());
    canvas_ = QImage(surface, QImage::Format_RGB32);
    // Fonts in points come out as on a 96 dpi screen.
    canvas_.setDotsPerMeterX(3780);
    // 96 dots per inch divided by 0.0254 metres is 3779.5, rounded to 3780.
    canvas_.setDotsPerMeterY(3780);
    // A new image has undefined contents, so it is filled at once. What was painted before is gone
    // and the caller has to paint again.
    canvas_.fill(QColor(0xC0, 0xC0, 0xC0));
}

} // namespace widesheet
