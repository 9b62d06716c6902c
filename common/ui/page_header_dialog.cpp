#include "common/ui/page_header_dialog.h"

#include "common/ui/folder_chooser.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace common {

namespace {
const char* const kTemplateEntries[kHeaderTemplateCount] = {
    "Vorlage 1: Vordefinierter Seitenkopf, nicht änderbar",
    "Vorlage 2: Seitenkopf mit Rahmen u. Schatten",
    "Vorlage 3: Seitenkopf mit Rahmen aber ohne Schatten",
    "Vorlage 4: Seitenkopf, doppelter Rahmen und Schatten",
    "Vorlage 5: Seitenkopf, doppelter Rahmen ohne Schatten",
    "Vorlage 6: Kein Seitenkopf",
};

struct TemplateLook {
    bool frame, shadow, inner;
};
const TemplateLook kLooks[kHeaderTemplateCount] = {
    {true, true, false}, {true, true, false}, {true, false, false}, {true, true, true}, {true, false, true}, {false, false, false},
};

QFrame* shape(QWidget* parent, QFrame::Shape kind, double l, double t, double w, double h, const char* style = nullptr)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(kind);
    if (style)
        f->setStyleSheet(QString::fromLatin1(style));
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

template <class W>
W* placed(W* w, double l, double t, double wd, double h)
{
    platform::setTwipsGeometry(w, l, t, wd, h);
    return w;
}
} // namespace

PageHeaderSettingsDialog::PageHeaderSettingsDialog(SuiteHost& host, bool disablesMainWindow)
    : SuiteDialog()
    , host_(host)
    , disablesMainWindow_(disablesMainWindow)
{
    setWindowTitle(QStringLiteral("  Einstellungen für Seitenkopf und Standardpfad"));
    platform::setTwipsSize(this, 11520, 8400);

    // Preview: grey area, white sheet, dark strip as the page's shadow.
    picture1_ = placed(new QWidget(this), 120, 120, 6900, 2400);
    QWidget* picture1 = picture1_;
    picture1->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    picture1->setAutoFillBackground(true);
    auto* shadow = placed(new QWidget(picture1), 240, 240, 6600, 2160);
    shadow->setStyleSheet(QStringLiteral("background: #404040;"));
    auto* picture2 = placed(new QWidget(picture1), 120, 120, 6600, 2160);
    picture2->setStyleSheet(QStringLiteral("background: white;"));
    Shape2 = shape(picture2, QFrame::Box, 240, 240, 6015, 855);
    Line1 = shape(picture2, QFrame::HLine, 360, 1080, 5880, 15);
    Line2 = shape(picture2, QFrame::VLine, 6240, 360, 15, 720);
    Shape3 = shape(picture2, QFrame::NoFrame, 360, 1080, 6015, 135, "background: gray;");
    Shape4 = shape(picture2, QFrame::NoFrame, 6240, 360, 135, 735, "background: gray;");
    Shape6 = shape(picture2, QFrame::Box, 360, 360, 5775, 615);
    Text1 = placed(new QLineEdit(picture2), 480, 400, 4920, 300);
    platform::limitTypedLength(Text1, 200);
    Text1->setFrame(false);
    Text2 = placed(new QLineEdit(picture2), 480, 720, 4920, 240);
    platform::limitTypedLength(Text2, 150);
    Text2->setFrame(false);
    selectAllOnFocus(Text1);
    selectAllOnFocus(Text2);
    placed(new QLabel(QStringLiteral("Seite "), picture2), 5460, 500, 700, 240);
    auto* sample = placed(new QLabel(QStringLiteral("Systemwerte :       "), picture2), 480, 1440, 2400, 240);
    QFont uf = sample->font();
    uf.setUnderline(true);
    sample->setFont(uf);
    placed(new QLabel(QStringLiteral("Seite: 1"), picture2), 480, 1740, 2400, 240);

    listCaption_ = placed(new QLabel(QStringLiteral("Vorhandene Seitenköpfe :"), this), 7200, 120, 4200, 240);
    List1 = placed(new platform::ListBox(this), 7200, 360, 4200, 2160);
    List1->installEventFilter(this);
    Command5 = placed(new QPushButton(QStringLiteral("Text ändern (oben eingeben)"), this), 120, 2640, 2800, 375);
    Command4 = placed(new QPushButton(QStringLiteral("Einstellungen erste Zeile"), this), 3000, 2640, 2400, 375);
    Command7 = placed(new QPushButton(QStringLiteral("Einstellungen zweite Zeile"), this), 5500, 2640, 2400, 375);

    Check1 = placed(new QCheckBox(QStringLiteral("Logo drucken (ca. 1,5 x 1,5 cm)"), this), 120, 3240, 4000, 300);
    placed(new QLabel(QStringLiteral("aktuelles Logo (ca .Druckgröße)"), this), 4200, 3240, 3000, 300);
    Image1 = placed(new QLabel(this), 7300, 3240, 850, 850);
    Image1->setScaledContents(true);
    Check2 = placed(new QCheckBox(QStringLiteral("Fußzeile drucken"), this), 120, 3600, 4000, 300);
    Check3 = placed(new QCheckBox(QStringLiteral("Seitenzahl standardmäßig drucken"), this), 120, 3960, 4000, 300);
    Check7 = placed(new QCheckBox(QStringLiteral("BLATT anstatt Bezeichnung SEITE drucken"), this), 120, 4320, 4500, 300);
    Check6 = placed(new QCheckBox(QStringLiteral("Programmname drucken (empfohlen)"), this), 120, 4680, 4000, 300);
    Check4 = placed(new QCheckBox(QStringLiteral("Systembilder standardmäßig drucken"), this), 120, 5040, 4500, 300);
    Check5 = placed(new QCheckBox(QStringLiteral("Schnittkraftlinien etc. standardmäßig drucken"), this), 120, 5400, 4800, 300);
    Command8 = placed(new QPushButton(QStringLiteral("Liste mit Projekten löschen (bei Projektdaten)"), this), 120, 5880, 5000, 375);

    placed(new QLabel(QStringLiteral("Standardpfad:"), this), 120, 6480, 1400, 300);
    Text3 = placed(new QLineEdit(this), 1560, 6450, 9120, 330);
    Command1 = placed(new QPushButton(QStringLiteral("..."), this), 10800, 6450, 600, 330);
    Command1->setToolTip(QStringLiteral("Pfad auswählen"));

    Command6 = placed(new QPushButton(QStringLiteral("Voreinstellung"), this), 120, 7200, 3600, 495);
    Command2 = placed(new QPushButton(QStringLiteral("Abbruch"), this), 3960, 7200, 3600, 495);
    Command3 = placed(new QPushButton(QStringLiteral("Übernehmen"), this), 7800, 7200, 3600, 495);

    // Every change of a line box's text is the header line at once.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
        host_.suite().header.HeaderLine1 = Cell(t);
        line1Copy_ = t;
    });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) {
        host_.suite().header.HeaderLine2 = Cell(t);
        line2Copy_ = t;
    });
    connect(List1, &platform::ListBox::Click, this, [this] {
        if (List1->ListIndex() >= 0)
            chooseTemplate(List1->ListIndex());
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void PageHeaderSettingsDialog::Form_Load()
{
    PageHeaderSettings& h = host_.suite().header;
    if (QWidget* main = host_.mainWindow(); main && disablesMainWindow_)
        main->setEnabled(false);
    Command5->setEnabled(false);
    Command4->setEnabled(false);
    Command7->setEnabled(false);
    Shape6->hide();
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);

    templateCopy_ = h.HeaderTemplateIndex;
    line1Copy_ = h.HeaderLine1.str();
    line2Copy_ = h.HeaderLine2.str();
    if (!h.HeaderLine1.str().isEmpty())
        Text1->setText(h.HeaderLine1.str());
    if (!h.HeaderLine2.str().isEmpty())
        Text2->setText(h.HeaderLine2.str());

    for (const char* entry : kTemplateEntries)
        List1->addItem(QString::fromUtf8(entry));
    fitTemplateList();
    // An index outside the list selects nothing and stays as it is.
    if (h.HeaderTemplateIndex >= 0 && h.HeaderTemplateIndex < kHeaderTemplateCount)
        List1->setListIndex(h.HeaderTemplateIndex);

    defaultPathCopy_ = h.DefaultPath;
    Text3->setText(h.DefaultPath.isEmpty() ? documentsFolder() : h.DefaultPath);

    Check1->setChecked(isTrue(h.PrintLogo));
    Check2->setChecked(isTrue(h.PrintFooter));
    Check3->setChecked(isTrue(h.PrintPageNumbersByDefault));
    Check4->setChecked(isTrue(h.PrintSystemPicturesByDefault));
    Check5->setChecked(isTrue(h.PrintForceDiagramsByDefault));
    Check6->setChecked(h.PrintProgramName);
    Check7->setChecked(h.PrintSheetInsteadOfPage);

    applyFonts();

    logo_ = QImage(SettingsFiles::path(kLogoFile));
    if (!logo_.isNull())
        Image1->setPixmap(QPixmap::fromImage(logo_));
}

void PageHeaderSettingsDialog::fitTemplateList()
{
    // Qt's font may need a little more room than the laid-out width for the
    // longest entry: the list grows into the gap left of it.
    const int need = List1->sizeHintForColumn(0) + 2 * List1->frameWidth() + 4;
    const int room = List1->x() - (picture1_->geometry().right() + 1 + 4);
    const int grow = std::min(need - List1->width(), room);
    if (grow <= 0)
        return;
    List1->setGeometry(List1->x() - grow, List1->y(), List1->width() + grow, List1->height());
    listCaption_->move(List1->x(), listCaption_->y());
}

void PageHeaderSettingsDialog::Form_Resize()
{
    setTopmost(true);
}

void PageHeaderSettingsDialog::chooseTemplate(int index)
{
    if (index < 0 || index >= kHeaderTemplateCount)
        return;
    templateStep(index);
    listClickStep(index);
}

void PageHeaderSettingsDialog::templateStep(int index)
{
    const TemplateLook& look = kLooks[index];
    Shape2->setVisible(look.frame);
    Line1->setVisible(look.frame);
    Line2->setVisible(look.frame);
    Shape3->setVisible(look.shadow);
    Shape4->setVisible(look.shadow);
    Shape6->setVisible(look.inner);
    Text1->setReadOnly(false);
    Text2->setReadOnly(false);
    if (index == kPredefinedHeaderTemplate) {
        Text1->setText(predefinedHeaderLine1());
        Text2->setText(predefinedHeaderLine2());
    } else if (index == kNoHeaderTemplate) {
        Text1->clear();
        Text2->clear();
    } else {
        Text1->setText(line1Copy_);
        Text2->setText(line2Copy_);
    }
    Text1->setCursorPosition(0);
    Text2->setCursorPosition(0);
    applyHeaderTemplate(host_.suite().header, index, Text1->text(), Text2->text());
}

void PageHeaderSettingsDialog::listClickStep(int index)
{
    const bool editable = index != kPredefinedHeaderTemplate;
    Command5->setEnabled(editable);
    Command4->setEnabled(editable);
    Command7->setEnabled(editable);
    Check6->setEnabled(editable);
    if (!editable) {
        Text1->setReadOnly(true);
        Text2->setReadOnly(true);
        Shape6->hide();
        // The program line cannot be switched off with the predefined head.
        Check6->setChecked(true);
    }
}

// A key typed in the list, before the list moves its choice for it: the
// template step for the entry chosen now and the text button's state; a
// choice the key makes then raises the list's click.
void PageHeaderSettingsDialog::listKeyStep()
{
    const int index = List1->ListIndex();
    if (index < 0 || index >= kHeaderTemplateCount)
        return;
    templateStep(index);
    const bool editable = index != kPredefinedHeaderTemplate;
    Command5->setEnabled(editable);
    if (!editable) {
        Text1->setReadOnly(true);
        Text2->setReadOnly(true);
        Shape6->hide();
    }
}

bool PageHeaderSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress && List1->isEnabled()
        && platform::keyAsciiOf(static_cast<QKeyEvent*>(event)) != 0)
        listKeyStep();
    return SuiteDialog::eventFilter(watched, event);
}

void PageHeaderSettingsDialog::applyFonts()
{
    const PageHeaderSettings& h = host_.suite().header;
    const auto apply = [](QLineEdit* box, const QString& name, bool bold, bool italic, bool underline) {
        QFont f = box->font();
        if (!name.isEmpty())
            f.setFamily(name);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        box->setFont(f);
    };
    apply(Text1, h.HeaderLine1FontName.str(), h.HeaderLine1Bold.isOn(), h.HeaderLine1Italic.isOn(), h.HeaderLine1Underline.isOn());
    apply(Text2, h.HeaderLine2FontName, h.HeaderLine2Bold.isOn(), h.HeaderLine2Italic.isOn(), h.HeaderLine2Underline);
}

void PageHeaderSettingsDialog::fontButton(int line)
{
    PageHeaderSettings& h = host_.suite().header;
    FontChoice preset;
    if (line == 1)
        preset = {h.HeaderLine1FontName.str(), h.HeaderLine1Bold.isOn(), h.HeaderLine1Italic.isOn(), h.HeaderLine1Underline.isOn()};
    else
        preset = {h.HeaderLine2FontName, h.HeaderLine2Bold.isOn(), h.HeaderLine2Italic.isOn(), h.HeaderLine2Underline};
    const FontChoice c = host_.chooseFont(preset);
    if (line == 1) {
        h.HeaderLine1FontName = Cell(c.name);
        h.HeaderLine1Bold = Cell(c.bold);
        h.HeaderLine1Underline = Cell(c.underline);
        h.HeaderLine1Italic = Cell(c.italic);
    } else {
        h.HeaderLine2FontName = c.name;
        h.HeaderLine2Bold = Cell(c.bold);
        h.HeaderLine2Underline = c.underline;
        h.HeaderLine2Italic = Cell(c.italic);
    }
    applyFonts();
}

void PageHeaderSettingsDialog::Command1_Click()
{
    chooser_ = new FolderChooserDialog(host_, FolderChooserDialog::DefaultPath, this);
    chooser_->showModeless(this);
}

void PageHeaderSettingsDialog::Command2_Click()
{
    PageHeaderSettings& h = host_.suite().header;
    h.HeaderTemplateIndex = templateCopy_;
    h.HeaderLine1 = Cell(line1Copy_);
    h.HeaderLine2 = Cell(line2Copy_);
    h.DefaultPath = defaultPathCopy_;
    unload();
}

void PageHeaderSettingsDialog::Command3_Click()
{
    PageHeaderSettings& h = host_.suite().header;
    h.DefaultPath = Text3->text().isEmpty() ? documentsFolder() : Text3->text();
    host_.setFileDialogInitDir(h.DefaultPath);
    h.PrintLogo = Cell(Check1->isChecked());
    h.PrintFooter = Cell(Check2->isChecked());
    h.PrintPageNumbersByDefault = Cell(Check3->isChecked());
    h.PrintSystemPicturesByDefault = Cell(Check4->isChecked());
    h.PrintForceDiagramsByDefault = Cell(Check5->isChecked());
    h.PrintProgramName = Check6->isChecked();
    h.PrintSheetInsteadOfPage = Check7->isChecked();
    platform::doEvents();
    host_.Einstellungensichern();
    unload();
}

void PageHeaderSettingsDialog::Command4_Click()
{
    fontButton(1);
}

void PageHeaderSettingsDialog::Command7_Click()
{
    fontButton(2);
}

void PageHeaderSettingsDialog::Command5_Click()
{
    Text1->setReadOnly(false);
    Text2->setReadOnly(false);
    Text1->setFocus();
    Text1->selectAll();
}

void PageHeaderSettingsDialog::Command6_Click()
{
    List1->setListIndex(0);
    Text3->setText(documentsFolder());
    Check1->setChecked(false);
    Check7->setChecked(false);
    for (QCheckBox* c : {Check2, Check3, Check4, Check5, Check6})
        c->setChecked(true);
    PageHeaderSettings& h = host_.suite().header;
    h.HeaderLine1FontName = Cell("Arial");
    h.HeaderLine2FontName = QStringLiteral("Arial");
    h.HeaderLine1Bold = h.HeaderLine2Bold = h.HeaderLine1Italic = h.HeaderLine2Italic = Cell(false);
    h.HeaderLine1Underline = Cell(false);
    h.HeaderLine2Underline = false;
    applyFonts();
}

void PageHeaderSettingsDialog::Command8_Click()
{
    ProjectList& list = host_.suite().projects;
    list.ProjectNames.redim(Bounds{1, 100});
    list.ProjectPaths.redim(Bounds{1, 100});
    list.ProjectCount = 1;
    list.CurrentProjectIndex = 1;
}

PageHeaderSettingsDialog* showPageHeaderDialog(SuiteHost& host)
{
    PageHeaderSettingsDialog* d = host.pageHeaderDialog();
    d->showModeless(host.mainWindow());
    return d;
}

} // namespace common
