#include "families/beam/app/print_picture_dialogs.h"

#include "families/beam/app/dialog_parts.h"

#include "common/core/settings_files.h"
#include "common/ui/guarded.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace beams {

using common::Cell;

namespace {

// A file that cannot be read, a damaged metafile too, gives no picture and
// no message: the preview shows what happened.
QImage readPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    return platform::LoadPicture(path);
}

// The hidden box's design size: square, so the ratio is 1.
constexpr double kSquare = 100;

} // namespace

PrintPictureSize FitPrintPictureSize(bool widthMode, double W, double H, double width, double height)
{
    if (W <= 0 || H <= 0)
        W = H = kSquare;
    PrintPictureSize s;
    if (widthMode) {
        s.width = width;
        s.height = width * H / W;
        if (s.height > 240) {
            s.height = 240;
            s.width = W * 240 / H;
        }
    } else {
        s.height = height;
        s.width = W * height / H;
        if (s.width > 170) {
            s.width = 170;
            s.height = 170 * H / W;
        }
    }
    return s;
}

// ==================================================================== Form12

Form12::Form12(PrintPictureStore store, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(std::move(store))
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("  Grafik für Ausdruck laden und einfügen"));
    platform::setTwipsGeometry(this, 0, 0, 7000, 7400);
    auto* frame = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame, 120, 60, 6760, 4500);
    Picture1 = new QLabel(frame);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    platform::setTwipsGeometry(Picture1, 120, 200, 6520, 3300);
    auto* note = new QLabel(QStringLiteral("Bild wird hier evtl. nur zum Teil angezeigt !"), frame);
    platform::setTwipsGeometry(note, 120, 3550, 6500, 255);
    Command2 = button(frame, QStringLiteral("Bild löschen"), QString(), 120, 3900, 3200);
    ComLadenGrafik = button(frame, QStringLiteral("Bild laden"), QString(), 3440, 3900, 3200);
    auto* group = new QButtonGroup(this);
    const char* options[2] = {"Breite für Druck vorgeben:", "Höhe für Druck vorgeben:"};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(options[i]), this);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 4700 + 400 * i, 3000, 300);
        group->addButton(Option1[std::size_t(i)]);
        auto* b = new platform::ValueBox2(this);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setDimension(QStringLiteral("mm"));
        b->setLabeltextwidth(0);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(500);
        b->setPrec(QStringLiteral("0"));
        b->setMaxlength(3);
        b->setMinvalue(1);
        b->setMaxvalue(i == 0 ? 170 : 240);
        platform::setTwipsGeometry(b, 3200, 4700 + 400 * i, 1500, 300);
        Textbox1[std::size_t(i)] = b;
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                guard([&] { Option1_Click(i); });
        });
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this, i] { guard([&] { FitPrintPictureSize(i == 0); }); });
    }
    auto* proportional = new QLabel(QStringLiteral("Bild wird proportional gedruckt !"), this);
    platform::setTwipsGeometry(proportional, 120, 5600, 6500, 255);
    Command1 = button(this, QStringLiteral("Zurück"), QString(), 120, 6000, 6760);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(ComLadenGrafik, &QPushButton::clicked, this, [this] { guard([&] { ComLadenGrafik_Click(); }); });
    {
        const QSignalBlocker quiet(Option1[0]);
        Option1[0]->setChecked(true);
    }
    setFixedBorder(true);
    setControlBox(false);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
}

void Form12::loadPicture()
{
    naturalPicture = readPicture(m_.PrintPicturePath);
    Picture1->setPixmap(QPixmap::fromImage(naturalPicture));
}

void Form12::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    openedPath_ = m_.PrintPicturePath;
    openedWidth_ = m_.PrintPictureWidth;
    openedHeight_ = m_.PrintPictureHeight.num();
    loadPicture();
    Textbox1[0]->setValue(m_.PrintPictureWidth == 0 ? 100 : m_.PrintPictureWidth);
    const double h = m_.PrintPictureHeight.num();
    Textbox1[1]->setValue(h == 0 ? 100 : h);
    {
        const QSignalBlocker quiet(Option1[0]);
        Option1[0]->setChecked(true);
    }
    Textbox1[0]->setEnabled(true);
    Textbox1[1]->setEnabled(false);
    centerOnScreen();
}

bool Form12::pictureChanged() const
{
    if (m_.PrintPicturePath != openedPath_)
        return true;
    // Without a picture nothing printed or computed reads the sizes (only
    // this dialog shows them again and fits a picture chosen later to them),
    // so the 100 x 100 the boxes start with is no change of a file saved
    // with 0 x 0.
    return !m_.PrintPicturePath.isEmpty()
           && (m_.PrintPictureWidth != openedWidth_ || m_.PrintPictureHeight.num() != openedHeight_);
}

void Form12::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form12::Form_Resize()
{
    setTopmost(true);
}

void Form12::Form_KeyPress(int&)
{
    if (m_.outOfDate)
        m_.outOfDate();
}

void Form12::FitPrintPictureSize(bool widthMode)
{
    const double W = naturalPicture.isNull() ? kSquare : naturalPicture.width();
    const double H = naturalPicture.isNull() ? kSquare : naturalPicture.height();
    const PrintPictureSize s
        = beams::FitPrintPictureSize(widthMode, W, H, Textbox1[0]->value(), Textbox1[1]->value());
    Textbox1[0]->setValue(s.width);
    Textbox1[1]->setValue(s.height);
    m_.PrintPictureWidth = s.width;
    m_.PrintPictureHeight = Cell(s.height);
}

void Form12::Option1_Click(int index)
{
    Textbox1[0]->setEnabled(index == 0);
    Textbox1[1]->setEnabled(index == 1);
    FitPrintPictureSize(index == 0);
}

void Form12::Command1_Click()
{
    Option1_Click(Option1[1]->isChecked() ? 1 : 0);
    unload();
}

void Form12::Command2_Click()
{
    m_.PrintPicturePath.clear();
    naturalPicture = QImage();
    Picture1->clear();
}

void Form12::ComLadenGrafik_Click()
{
    auto* f = new Form18(*this);
    f->setDeleteOnUnload(true);
    f->show();
}

// ==================================================================== Form18

Form18::Form18(Form12& owner)
    : platform::Form(nullptr, Qt::Dialog)
    , owner_(owner)
{
    setWindowTitle(QStringLiteral("   Bild laden"));
    platform::setTwipsGeometry(this, 0, 0, 9000, 5600);
    Drive1 = new QComboBox(this);
    platform::setTwipsGeometry(Drive1, 120, 120, 4000, 330);
    Drive1->addItem(common::folderWithSlash(QDir::homePath()));
    Drive1->addItem(common::rootFolder());
    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirs_->setRootPath(common::rootFolder());
    Dir1 = new QTreeView(this);
    platform::setTwipsGeometry(Dir1, 120, 570, 4000, 2300);
    Dir1->setModel(dirs_);
    for (int c = 1; c < dirs_->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setHeaderHidden(true);
    File1 = new platform::ListBox(this);
    platform::setTwipsGeometry(File1, 120, 3000, 4000, 1800);
    auto* preview = new QLabel(QStringLiteral("Vorschau"), this);
    platform::setTwipsGeometry(preview, 4300, 120, 4500, 255);
    Image1 = new QLabel(this);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    platform::setTwipsGeometry(Image1, 4300, 450, 4500, 4350);
    Com2 = button(this, QStringLiteral("Abbruch"), QStringLiteral("ohne Übernehmen zurück"), 120, 4950, 4000);
    Com1 = button(this, QStringLiteral("Übernehmen"), QStringLiteral("Grafik übernehmen"), 4300, 4950, 4500);
    connect(Drive1, &QComboBox::currentIndexChanged, this,
            [this](int entry) { guard([&] { showFolder(Drive1->itemText(entry)); }); });
    connect(Dir1, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { guard([&] { showFolder(dirs_->filePath(i)); }); });
    connect(File1, &platform::ListBox::Click, this, [this] {
        guard([&] {
            if (File1->ListIndex() >= 0)
                File1_Click(File1->List(File1->ListIndex()));
        });
    });
    connect(Com1, &QPushButton::clicked, this, [this] { guard([&] { Com1_Click(); }); });
    connect(Com2, &QPushButton::clicked, this, [this] { guard([&] { Com2_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

void Form18::Form_Load()
{
    owner_.setEnabled(false);
    remembered_ = owner_.model().PrintPicturePath;
    Dir1->setRootIndex(dirs_->index(common::rootFolder()));
    showFolder(QDir::currentPath());
    centerOnScreen();
}

void Form18::showFolder(const QString& folder)
{
    folder_ = folder;
    const QModelIndex i = dirs_->index(folder);
    if (i.isValid()) {
        Dir1->setCurrentIndex(i);
        Dir1->scrollTo(i);
    }
    File1->Clear();
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.wmf"),
                                                      QStringLiteral("*.ico"), QStringLiteral("*.jpg"),
                                                      QStringLiteral("*.gif")},
                                                     QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        File1->AddItem(name);
}

void Form18::File1_Click(const QString& name)
{
    QString path = folder_;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += name;
    owner_.model().PrintPicturePath = path;
    const QImage img = readPicture(path);
    if (!img.isNull())
        Image1->setPixmap(QPixmap::fromImage(img));
}

void Form18::Com1_Click()
{
    unload();
}

void Form18::Com2_Click()
{
    owner_.model().PrintPicturePath = remembered_;
    unload();
}

void Form18::Form_Unload(bool&)
{
    owner_.setEnabled(true);
    if (owner_.model().PrintPicturePath.isEmpty()) {
        owner_.naturalPicture = QImage();
        owner_.Picture1->clear();
    } else {
        owner_.loadPicture();
        owner_.FitPrintPictureSize(!owner_.Option1[1]->isChecked());
    }
}

void Form18::Form_Resize()
{
    setTopmost(true);
}

} // namespace beams
