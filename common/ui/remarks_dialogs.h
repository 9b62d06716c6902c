#pragma once

#include "common/core/remarks.h"
#include "common/ui/suite_dialog.h"

#include <QPointer>

class QFrame;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace platform {
class ListBox;
}

namespace common {

class SuiteHost;
class RemarkTemplatesDialogBase;

// A multi-line remark box in "Courier New" 9.75 pt that wraps at the given
// number of columns, as its stored lines do. With maxTyped above 0 it takes
// no typed or pasted character beyond that many, each line break counting
// as two (CR LF); a text the program sets is taken whole.
QTextEdit* makeRemarkBox(QWidget* parent, int columns, int maxTyped = 0);
// The box's text with "\n" line breaks.
QString remarkBoxText(const QTextEdit* box);
// Splits a remark box into its display lines at the box's wrap column.
int RemarkLineSplit(const QTextEdit* box, Array<QString, 1>& lines);

// Keeps a box within three display lines: an edit that makes a fourth one
// is undone.
class ThreeLineCheck : public QObject {
public:
    ThreeLineCheck(QTextEdit* box, int columns);
    QString accepted() const { return accepted_; }

private:
    void check();
    QTextEdit* box_;
    int columns_;
    QString accepted_;
    bool busy_ = false;
};

// "  Bemerkungen zur Position": up to three preliminary lines and any number
// of remark lines. The remarks-only form (rcbeam, timberbeam) has no
// preliminary part.
class PositionRemarksDialog : public SuiteDialog {
public:
    PositionRemarksDialog(SuiteHost& host, RemarkStore store, bool withPreliminary = true);

    QFrame* Frame1 = nullptr;
    QTextEdit* Text2 = nullptr; // preliminary remarks
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QFrame* Frame2;
    QTextEdit* Text1; // remarks
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* ComBem;

    QString acceptedPreliminaryText() const { return check_ ? check_->accepted() : QString(); }
    RemarkTemplatesDialogBase* templateDialog() const { return templates_.data(); }

    void Command3_Click();
    void Command4_Click();
    void ComBem_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    SuiteHost& host_;
    RemarkStore store_;
    ThreeLineCheck* check_ = nullptr;
    QPointer<RemarkTemplatesDialogBase> templates_;
};

// The two template dialogs: the preliminary one ("  Textvorlagen für
// Vorbemerkungen", "Textvorlage1.dat", three lines) and the remarks one
// ("  Textvorlagen für Bemerkungen", "Textvorlage2.dat").
class RemarkTemplatesDialogBase : public SuiteDialog {
public:
    RemarkTemplatesDialogBase(SuiteHost& host, PositionRemarksDialog& remarks, bool preliminary);

    platform::ListBox* List1;
    QTextEdit* Text1;
    QPushButton* Command2;
    QLineEdit* Text2;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* ComBem;

    void List1_Click(int row);
    void Command2_Click();
    void Command3_Click();
    void ComBem_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void fillList();
    RemarkTemplateList& list();

    SuiteHost& host_;
    PositionRemarksDialog& remarks_;
    bool preliminary_;
};

class PreliminaryRemarkTemplatesDialog : public RemarkTemplatesDialogBase {
public:
    PreliminaryRemarkTemplatesDialog(SuiteHost& host, PositionRemarksDialog& remarks)
        : RemarkTemplatesDialogBase(host, remarks, true)
    {
    }
};

class RemarkTemplatesDialog : public RemarkTemplatesDialogBase {
public:
    RemarkTemplatesDialog(SuiteHost& host, PositionRemarksDialog& remarks) : RemarkTemplatesDialogBase(host, remarks, false) {}
};

PositionRemarksDialog* showPositionRemarksDialog(SuiteHost& host, RemarkStore store, bool withPreliminary = true);

} // namespace common
