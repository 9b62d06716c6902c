#pragma once

#include "common/core/array.h"
#include "common/core/text_records.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>

namespace common {

// File names of the settings kept in the program folder.
inline const QString kHeaderSettingsFile = QStringLiteral("Bset.dat");
inline const QString kProjectListFile = QStringLiteral("Bdat.dat");
inline const QString kLogoFile = QStringLiteral("Logo.jpg");
inline const QString kPageCounterFile = QStringLiteral("DSeite.dat");
inline const QString kHandOverFile = QStringLiteral("Posdat.dat");

// Line 4 of "Bset.dat" has four items in the short form and six in the long
// form; each program uses one of the two.
enum class SettingsForm { Short, Long };

// The user's documents folder with a trailing '/': where the suite looks for
// data by default.
QString documentsFolder();
// Where the folder lists start.
QString rootFolder();
// A chosen folder as it is stored: with a trailing '/'.
QString folderWithSlash(const QString& folder);

// A switch shows as checked only when it holds the Boolean true.
inline bool isTrue(const Cell& c) { return c.isBoolean() && c.isOn(); }
// A page-frame flag is set only at True: the Boolean or the number -1 that
// a file may hold in its place. Any other value, 1 included, is off.
inline bool isTrueFlag(const Cell& c) { return (c.isBoolean() || c.isNumber()) && c.num() == -1; }
// A flag that counts as set at any value but False: empty and 0 are off.
inline bool isNotFalse(const Cell& c) { return !c.isEmpty() && c.num() != 0; }

// The record of "Bset.dat".
struct PageHeaderSettings {
    std::int16_t HeaderTemplateIndex = 0;
    Cell HeaderLine1;
    Cell HeaderLine2;
    QString DefaultPath;
    Cell HeaderLine1FontName;
    QString HeaderLine2FontName;
    Cell HeaderLine1Underline;
    bool HeaderLine2Underline = false;
    Cell SettingsReserved1;
    Cell SettingsReserved2;
    Cell HeaderLine1Bold;
    Cell HeaderLine2Bold;
    Cell HeaderLine1Italic;
    Cell HeaderLine2Italic;
    Cell PrintLogo;
    Cell PrintFooter;
    Cell PrintPageNumbersByDefault;
    Cell PrintSystemPicturesByDefault;
    Cell PrintForceDiagramsByDefault;
    bool PrintProgramName = false;
    // Stored in the long form only; the print dialogs also set them.
    bool PrintSheetInsteadOfPage = false;
    std::int16_t PageSubNumberStart = 0;
};

// The page-header templates.
inline constexpr int kHeaderTemplateCount = 6;
// The box of the page sub-number's start in the print dialogs: no lower
// limit (a negative start prints as "12.-3"), at most 32767 for 16 bits.
inline constexpr BoxRange kPageSubNumberBox{kAnyNumber.min, 32767};
inline constexpr int kPredefinedHeaderTemplate = 0;
inline constexpr int kNoHeaderTemplate = 5;
QString predefinedHeaderLine1();
QString predefinedHeaderLine2();
// What choosing a template does to the header lines, given the texts the
// line boxes hold: template 0 puts the predefined texts in, template 5
// empties them, 1 to 4 keep the boxes' texts. An index outside 0..5 changes
// nothing. Returns false then.
bool applyHeaderTemplate(PageHeaderSettings& s, int index, const QString& box1, const QString& box2);

// The program-wide project data of the open position.
struct ProjectData {
    Cell ProjectName;
    QString ProjectPath;
    Cell PositionNumber;
    QString PositionText;
    Cell ProjectDate;
    Cell CurrentFileName;
};

// The lists of the settings files count in 16 bits.
inline constexpr int kMaxListEntries = 32767;

// The record of "Bdat.dat": parallel lists numbered from 1.
struct ProjectList {
    ProjectList() { reset(1); }
    // Sizes both lists to 1..count and empties them.
    void reset(int count);
    // Appends a project with its folder; false, with the list unchanged, when
    // it holds kMaxListEntries already.
    bool append(const Cell& name, const QString& path);
    // Position (from 1) of the last entry equal to name, or 0.
    int lastIndexOf(const QString& name) const;
    QString name(int i) const { return ProjectNames.inRange(i) ? ProjectNames(i).str() : QString(); }
    QString path(int i) const { return ProjectPaths.inRange(i) ? ProjectPaths(i) : QString(); }

    std::int16_t ProjectCount = 1;
    Array<Cell, 1> ProjectNames;
    Array<QString, 1> ProjectPaths;
    std::int16_t CurrentProjectIndex = 0;
};

// The page values of the coming printout.
struct PrintPageValues {
    std::int16_t PrintPageNumbers = 0; // -1 on, 0 off
    std::int16_t FirstPageNumber = 0;
    QString PageNumberIndex;
    std::int16_t LastPageNumber = 0;
    std::int16_t PendingPrintJob = 0;
    std::int16_t PrintBarNumber = 0;
};

// Everything of the common dialogs that a program keeps for its whole run.
struct SuiteSettings {
    PageHeaderSettings header;
    ProjectData project;
    ProjectList projects;
    PrintPageValues print;
    std::int16_t SaveAsPending = 0;
    bool CloseConfirmed = false;
    bool FileHandedOver = false;
};

// The page mark of printed page p (counted from 1): "Seite 12" or, with a
// sub-number, "Seite 12.5a"; "Blatt " in place of "Seite " on request.
QString pageMark(const SuiteSettings& s, int page);

// The settings files' records, read from their bytes: true when the bytes
// are read whole, the values then in the targets; false, with the targets
// as they were and the line and the reason in problem.
// "Bset.dat" as the program of form writes it; a file of the other form
// (line 4 with four values in place of six, or six in place of four) is
// read too, and the two long-form values then keep what they held.
bool readHeaderSettingsBytes(const QByteArray& bytes, SettingsForm form, PageHeaderSettings& s,
                             QString* problem = nullptr);
// "Bdat.dat": the current project and the list (a count of 0 is one project).
bool readProjectListBytes(const QByteArray& bytes, ProjectData& project, ProjectList& list,
                          QString* problem = nullptr);
// "DSeite.dat": the last page number.
bool readPageCounterBytes(const QByteArray& bytes, std::int16_t& last, QString* problem = nullptr);
// "Posdat.dat": the path handed over, its first item (what follows it is
// not read); a file that holds nothing hands nothing over.
bool readHandOverBytes(const QByteArray& bytes, QString& named, QString* problem = nullptr);

// The settings files of one program in its program folder. A file that
// cannot be written is reported once per run and file, in German. A file
// that is missing or cannot be opened (no regular file, no read permission)
// reads as nothing and says nothing; one that is there but cannot be taken
// (damaged, too large) is reported and the program goes on with the values
// it has (the page counter's only once a run, as every print dialog reads
// it).
class SettingsFiles {
public:
    explicit SettingsFiles(SettingsForm form) : form_(form) {}
    SettingsForm form() const { return form_; }

    // Full path of a settings file in the program folder.
    static QString path(const QString& name);

    // Reads "Bset.dat"; a file not read leaves s as it was.
    void readHeaderSettings(PageHeaderSettings& s) const;
    bool writeHeaderSettings(const PageHeaderSettings& s);
    QByteArray headerSettingsBytes(const PageHeaderSettings& s) const;

    // Reads "Bdat.dat" into the list and the current project name; without
    // a file read the list is sized to its count (at least 1) and emptied.
    void readProjectList(ProjectData& project, ProjectList& list) const;
    bool writeProjectList(const ProjectData& project, ProjectList& list);
    static QByteArray projectListBytes(const ProjectData& project, ProjectList& list);

    // The start-up read: "Bset.dat" (long form: the two long-form values
    // reset first), the chosen template applied to the header lines, then
    // "Bdat.dat".
    void loadSettings(SuiteSettings& s) const;

    // "DSeite.dat": 0 when missing or not read.
    static std::int16_t readLastPageNumber();
    // How first page + page count - 1 is worked out: in 16 bits step by
    // step (first page + page count must fit before the 1 comes off), or by
    // value (only the page number itself must fit).
    enum class PageSum { Stepwise, ByValue };
    // After a printout of pageCount pages: keeps the number of its last page
    // when page numbers were printed without a sub-number and that number
    // is a 16-bit value. Returns true when the file was written.
    bool updatePageCounter(const SuiteSettings& s, int pageCount, PageSum sum = PageSum::Stepwise);
    // The last page of a printout, first page + page count - 1: false when
    // it leaves 16 bits (stepwise: when a step does), so the counter is not
    // written.
    static bool lastPageNumber(std::int16_t firstPage, int pageCount, std::int16_t& last,
                               PageSum sum = PageSum::Stepwise);

    // The start-up hand-off: reads "Posdat.dat" into CurrentFileName; when it
    // names a file, empties the hand-off file, passes the path to
    // setDialogFileName and opens it with openFile. FileHandedOver tells
    // whether a file was handed over. enableMain runs on every path.
    void openHandedOverFile(SuiteSettings& s, const std::function<void(const QString&)>& setDialogFileName,
        const std::function<void(const QString&)>& openFile, const std::function<void()>& enableMain);

    // Writes a file of the program folder by bare name, through a temporary
    // file; every failure is reported, the page counter's only until a save
    // of it works again. unsynced: the save waits for no disk
    // (platform::SaveSync::Unsynced).
    bool save(const QString& name, const QByteArray& bytes, bool unsynced = false);

private:

    SettingsForm form_;
    // Files whose last save failed.
    QSet<QString> reported_;
};

// The quit question of the main window; true when the program may end.
// timbercolumn and steelcolumn never ask (asks false).
bool confirmProgramEnd(bool closeConfirmed, bool asks = true);

} // namespace common
