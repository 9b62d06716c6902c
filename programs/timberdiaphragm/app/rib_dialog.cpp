#include "programs/timberdiaphragm/app/rib_dialog.h"

#include "programs/timberdiaphragm/graphics/laying_pictures.h"
#include "programs/timberdiaphragm/model/input_limits.h"
#include "families/timber/ui/input_dialog.h"
#include "families/timber/ui/dialog_keys.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace timberdiaphragm {

namespace {

// The usual sections of solid timber (VH), structural solid timber (KVH)
// and glulam (BSH).
QPixmap standardSections()
{
    struct Row {
        const char* bh;
        bool vh, kvh, bsh;
    };
    const Row rows[] = {{"6/8", 1, 0, 0},    {"6/12", 1, 1, 1},  {"6/14", 0, 1, 0},  {"6/18", 0, 1, 1},
                        {"6/20", 0, 1, 0},   {"6/24", 0, 1, 0},  {"8/10", 1, 0, 1},  {"8/12", 1, 1, 1},
                        {"8/14", 0, 1, 0},   {"8/16", 1, 1, 1},  {"8/20", 0, 1, 1},  {"8/24", 0, 1, 1},
                        {"10/10", 1, 0, 0},  {"10/12", 1, 1, 1}, {"10/16", 0, 0, 1}, {"10/20", 1, 1, 1},
                        {"10/22", 1, 0, 0},  {"12/12", 1, 1, 1}, {"12/14", 1, 0, 0}, {"12/16", 1, 0, 1},
                        {"12/20", 1, 1, 1},  {"12/24", 1, 1, 1}, {"12/28", 0, 0, 1}, {"12/32", 0, 0, 1}};
    QImage img(276, 576, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 4, 276, 20), Qt::AlignCenter, QStringLiteral("Standardquerschnitte"));
    const int top = 28, h = 21, x0 = 10, wc = 64;
    const char* heads[] = {"b/h [cm]", "VH", "KVH", "BSH"};
    for (int c = 0; c < 4; ++c)
        p.drawText(QRect(x0 + c * wc, top, wc, h), Qt::AlignCenter, QString::fromLatin1(heads[c]));
    for (int r = 0; r < 24; ++r) {
        const int y = top + h * (r + 1);
        p.drawText(QRect(x0, y, wc, h), Qt::AlignCenter, QString::fromLatin1(rows[r].bh));
        const bool marks[3] = {rows[r].vh, rows[r].kvh, rows[r].bsh};
        for (int c = 0; c < 3; ++c) {
            const QRect cell(x0 + (c + 1) * wc + 2, y + 2, wc - 4, h - 4);
            p.fillRect(cell, marks[c] ? QColor(140, 210, 120) : QColor(250, 190, 110));
            if (marks[c])
                p.drawText(cell, Qt::AlignCenter, QStringLiteral("x"));
        }
        const bool groupEnd = r == 5 || r == 11 || r == 16 || r == 23;
        p.setPen(QPen(Qt::black, groupEnd ? 2 : 0.5));
        p.drawLine(x0, y + h, x0 + 4 * wc, y + h);
        p.setPen(Qt::black);
    }
    p.drawRect(QRect(x0, top, 4 * wc, 25 * h));
    return QPixmap::fromImage(img);
}

platform::ValueBox2* cmBox(QWidget* parent, const QString& caption, const QString& unit, double lo, double hi,
                           int captionWidth)
{
    auto* b = new platform::ValueBox2(parent);
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setMinvalue(lo);
    b->setMaxvalue(hi);
    b->setPrec(QStringLiteral("0.0"));
    b->setLabeltextwidth(captionWidth);
    b->setTextboxwidth(800);
    b->setDimlabelwidth(unit.isEmpty() ? 0 : 400);
    return b;
}

} // namespace

Form2::Form2(Model& model) : model_(model)
{
    timber::setUpInputDialog(*this, QStringLiteral("  Eingabe der Querschnitte / Materialien für die Rippen / Gurte"), 12750, 9990);
    const QFont bold = timber::inputDialogFont();

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(frame, 120, 60, 12510, 8955);
    Picture1 = new QLabel(frame);
    Picture1->setStyleSheet(QStringLiteral("background: rgb(192,192,192);"));
    Picture1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Picture1, 120, 120, 7455, 5175);
    Picture2 = new QLabel(frame);
    Picture2->setPixmap(standardSections());
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(Picture2, 8160, 120, 4215, 8655);

    QFont label(QStringLiteral("Arial"), 9);
    label.setBold(true);
    auto rowLabel = [&](const QString& text, int y) {
        auto* l = new QLabel(text, frame);
        l->setFont(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::setTwipsGeometry(l, 120, y, 2100, 330);
    };
    rowLabel(QStringLiteral("Randrippen / Gurte:"), 5460);
    rowLabel(QStringLiteral("Innenrippen:"), 5880);
    rowLabel(QStringLiteral("Holzart Rippen:"), 6720);
    Textbox1[2] = cmBox(frame, QStringLiteral(" b x h ="), QString(), kRibSizeBox.min, kRibSizeBox.max, 800);
    Textbox1[0] = cmBox(frame, QStringLiteral("x"), QStringLiteral("cm"), kRibSizeBox.min, kRibSizeBox.max, 250);
    Textbox1[1] = cmBox(frame, QStringLiteral(" b x h ="), QString(), kRibSizeBox.min, kRibSizeBox.max, 800);
    Textbox1[3] = cmBox(frame, QStringLiteral("x"), QStringLiteral("cm"), kRibSizeBox.min, kRibSizeBox.max, 250);
    Textbox1[4] = cmBox(frame, QStringLiteral("Abstand Rippen ar ="), QStringLiteral("cm"), kRibSpacingBox.min,
                        kRibSpacingBox.max, 2000);
    platform::setTwipsGeometry(Textbox1[2], 2280, 5460, 1650, 330);
    platform::setTwipsGeometry(Textbox1[0], 3960, 5460, 1500, 330);
    platform::setTwipsGeometry(Textbox1[1], 2280, 5880, 1650, 330);
    platform::setTwipsGeometry(Textbox1[3], 3960, 5880, 1500, 330);
    platform::setTwipsGeometry(Textbox1[4], 1080, 6300, 3250, 330);
    auto* classes = new QWidget(frame);
    platform::setTwipsGeometry(classes, 5700, 5460, 1500, 780);
    Option1[0] = new platform::OptionButton(QStringLiteral("NKL 1"), classes);
    Option1[1] = new platform::OptionButton(QStringLiteral("NKL 2"), classes);
    platform::setTwipsGeometry(Option1[0], 0, 0, 1400, 330);
    platform::setTwipsGeometry(Option1[1], 0, 420, 1400, 330);
    MaterialBox = new platform::ComboBox(frame);
    platform::setTwipsGeometry(MaterialBox, 2280, 6720, 3600, 330);
    auto* directions = new QWidget(frame);
    platform::setTwipsGeometry(directions, 600, 7140, 7000, 1700);
    const char* captions[] = {"Rippen in x-Richtung, Beplankung in x-Richtung",
                              "Rippen in x-Richtung, Beplankung in y-Richtung",
                              "Rippen in y-Richtung, Beplankung in y-Richtung",
                              "Rippen in y-Richtung, Beplankung in x-Richtung"};
    for (int i = 0; i < 4; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(captions[i]), directions);
        platform::setTwipsGeometry(Option2[std::size_t(i)], 0, 400 * i, 6900, 330);
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this,
                [this] { common::guarded([&] { Option2_Click(); }, QStringLiteral(" Fehler")); });
    }
    // Case 1 is chosen in the layout, for a stored direction outside 1..4.
    Option2[0]->setChecked(true);

    QFont big = bold;
    big.setPointSizeF(9.75);
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1->setToolTip(QStringLiteral("Abbruch ohne Übernehmen"));
    Command1->setFont(big);
    timber::dressGraphicalButton(Command1, common::ToolPicture::Cancel);
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Übernehmen und zurück zum Hauptfenster"));
    ComEnde->setFont(big);
    timber::dressGraphicalButton(ComEnde, common::ToolPicture::Finish);
    platform::setTwipsGeometry(Command1, 120, 9120, 6135, 735);
    platform::setTwipsGeometry(ComEnde, 6375, 9120, 6135, 735);
    connect(Command1, &QPushButton::clicked, this, [this] { common::guarded([&] { Command1_Click(); }, QStringLiteral(" Fehler")); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([&] { ComEnde_Click(); }, QStringLiteral(" Fehler")); });
}

void Form2::Form_Load()
{
    centerOnScreen();
    Textbox1[2]->setValue(model_.EdgeRibWidth / 10);
    Textbox1[0]->setValue(model_.EdgeRibHeight / 10);
    Textbox1[1]->setValue(model_.InnerRibWidth / 10);
    Textbox1[3]->setValue(model_.InnerRibHeight / 10);
    Textbox1[4]->setValue(model_.RibSpacing / 10);
    MaterialBox->Clear();
    const QStringList& names = RibMaterialNames();
    for (int i = 0; i < 13 && i < names.size(); ++i)
        MaterialBox->AddItem(names.at(i));
    MaterialBox->setListIndex(model_.RibMaterial - 1);
    Option1[model_.RibServiceClass.num() == 1 ? 0 : 1]->setValue(true);
    if (model_.LayingDirection >= 1 && model_.LayingDirection <= 4)
        Option2[std::size_t(model_.LayingDirection - 1)]->setValue(true);
    Option2_Click();
}

void Form2::Option2_Click()
{
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->Value())
            shown_ = i + 1;
    Picture1->setPixmap(QPixmap::fromImage(layingDirectionPicture(shown_)));
}

void Form2::Command1_Click()
{
    unload();
}

void Form2::ComEnde_Click()
{
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    model_.EdgeRibWidth = Textbox1[2]->value() * 10;
    model_.EdgeRibHeight = Textbox1[0]->value() * 10;
    model_.InnerRibWidth = Textbox1[1]->value() * 10;
    model_.InnerRibHeight = Textbox1[3]->value() * 10;
    model_.RibSpacing = Textbox1[4]->value() * 10;
    // A list without a choice stores 0, a code that names no grade.
    model_.RibMaterial = std::int16_t(MaterialBox->ListIndex() + 1);
    model_.RibServiceClass = common::Cell(Option1[0]->Value() ? 1 : 2);
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->Value())
            model_.LayingDirection = std::int16_t(i + 1);
    unload();
}

void Form2::Form_KeyPress(int& keyAscii)
{
    timber::inputDialogKeyPress(*this, keyAscii, Textbox1, model_.DataSaved);
}

void Form2::Form_Resize()
{
    setTopmost(true);
}

void Form2::Form_Unload(bool&)
{
    platform::doEvents();
}

} // namespace timberdiaphragm
