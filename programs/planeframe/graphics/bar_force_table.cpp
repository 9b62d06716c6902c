#include "programs/planeframe/graphics/bar_force_table.h"

#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/tool_pictures.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/list_view.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QPalette>
#include <QPushButton>

namespace planeframe {

namespace {

struct Column {
    const char* header;
    double width;
    bool left;
};

const Column Columns[9] = {
    {"Stab", 1040, true},         {"Ma [kNm]", 1300, false}, {"Me [kNm]", 1300, false},
    {"Qa [kN]", 1300, false},     {"Qe [kN]", 1300, false},  {"Na [kN]", 1300, false},
    {"Ne [kN]", 1300, false},     {"max.M [kNm]", 1300, true}, {"x-max.M [m]", 1300, true},
};

} // namespace

Form28::Form28(const Model& m)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_(m)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QString::fromUtf8("  Schnittgrößen für Stab"));
    setDeleteOnUnload(true);
    setControlBox(false);
    setShowInTaskbar(false);
    setTopmost(true);
    platform::setTwipsSize(this, 15105, 2070);

    platform::FontSpec look;
    look.bold = true;
    const QFont font = platform::screenFont(look);
    Frame1 = new QGroupBox(QStringLiteral("a = Stabanfang     e = Stabende"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(font);
    QPalette pal = Frame1->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(platform::ColorValue(0xFF0000)));
    Frame1->setPalette(pal);
    platform::setTwipsGeometry(Frame1, 120, 120, 14895, 1095);

    ListView1 = new platform::ListView(Frame1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    platform::setTwipsGeometry(ListView1, 120, 240, 14655, 735);
    for (const Column& c : Columns) {
        const int col = ListView1->addColumnHeader(QString::fromUtf8(c.header), c.width);
        if (c.left)
            ListView1->headerItem()->setTextAlignment(col - 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // A picture button on grey with the program's own pointer.
    ComEnde = new QPushButton(QString::fromUtf8("Zurück"), this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setToolTip(QString::fromUtf8("Zurück"));
    ComEnde->setFont(font);
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Back));
    QPalette grey = ComEnde->palette();
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    ComEnde->setPalette(grey);
    SetZoomPointer(*ComEnde);
    platform::setTwipsGeometry(ComEnde, 120, 1320, 14895, 615);
    setFixedBorder(true);
    connect(ComEnde, &QPushButton::clicked, this, &Form28::ComEnde_Click);
}

void Form28::Form_Load()
{
    centerOnScreen();
    const int bar = DetailBar;
    const int slot = m_.CurrentLoadCase;
    const auto& v = m_.BarShortFormValues;
    // A set outside the name table keeps the design caption.
    if (m_.ResultSetNames.inRange(slot))
        setWindowTitle(QString::fromUtf8(" Schnittgrößen für Stab ") + platform::formatNumber(bar, "0") + QStringLiteral("  (")
                       + m_.ResultSetNames(slot) + QStringLiteral(")"));
    const int row = ListView1->addItem(platform::formatNumber(bar, "0"));
    if (QTreeWidgetItem* item = ListView1->topLevelItem(row - 1))
        for (int col : {7, 8})
            item->setTextAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // Before results, or for a bar or set outside the table, the values
    // stay empty.
    if (!v.inRange(8, bar, slot))
        return;
    for (int i = 1; i <= 7; ++i)
        ListView1->setSubItem(row, i, platform::formatNumber(v(i, bar, slot), "0.000"));
    ListView1->setSubItem(row, 8, v(7, bar, slot) == 0 ? QStringLiteral("---") : platform::formatNumber(v(8, bar, slot), "0.000"));
}

void Form28::ComEnde_Click()
{
    // The single-bar window takes input again while this one shrinks.
    if (QWidget* o = opener())
        o->setEnabled(true);
    // The steps count the outer size, title bar and border included, while
    // the window's size is its client area. A second click while the window
    // shrinks closes it again from the size it has reached; unload() and the
    // deferred delete keep that to one unload, and a shrink whose window has
    // gone returns false.
    if (platform::shrinkWindow(*this, 600, 1000, platform::ShrinkSize::Outer))
        unload();
}

} // namespace planeframe
