#pragma once

#include "platform/core/file_save.h"

#include <QChar>
#include <QString>

namespace platform {

class MessagePresenter;

// The one piece of process-wide state: where the program lives, the suite's
// decimal separator and the hooks through which messages are shown. Tests set
// it up per test and reset it afterwards.
class Context {
public:
    static Context& instance();

    // Folder of the executable, always with a trailing '/'.
    QString programFolder() const { return programFolder_; }
    void setProgramFolder(const QString& folder);
    // A file that the program reads or writes by bare name.
    QString programFile(const QString& name) const { return programFolder_ + name; }

    // Per-user folder of the suite's own settings, with a trailing '/'. The
    // decimal separator's file lives there (common/core/locale_setting.h,
    // which reads and writes it and sets the separator here).
    QString suiteConfigFolder() const { return suiteConfigFolder_; }
    void setSuiteConfigFolder(const QString& folder);

    QChar decimalSeparator() const { return decimal_; }
    // The grouping separator is the other one of point and comma.
    QChar thousandsSeparator() const { return decimal_ == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','); }
    void setDecimalSeparator(QChar c);

    MessagePresenter* messagePresenter() const { return presenter_; }
    void setMessagePresenter(MessagePresenter* p) { presenter_ = p; }

    // Test seam of every file save (see saveFileAtomically).
    const DiskFault& diskFault() const { return diskFault_; }
    void setDiskFault(const DiskFault& fault) { diskFault_ = fault; }

    // Back to the state of a fresh start: folder of the running executable,
    // comma, no presenter, a sound disk.
    void reset();

private:
    Context();
    QString programFolder_;
    QString suiteConfigFolder_;
    QChar decimal_ = QLatin1Char(',');
    MessagePresenter* presenter_ = nullptr;
    DiskFault diskFault_;
};

QString withTrailingSlash(const QString& folder);

} // namespace platform
