#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

namespace widesheet {

// The saved property set a container keeps for a control. A missing key
// reads as the default the control gives.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& key, const QVariant& defaultValue) const = 0;
    virtual void WriteProperty(const QString& key, const QVariant& value) = 0;
};

// What a control asks of the window that places it.
class ContainerSite {
public:
    virtual ~ContainerSite() = default;
    virtual QFont ambientFont() const { return QFont(); }
    // False in a designer, True when the host program runs.
    virtual bool ambientUserMode() const { return true; }
    virtual void PropertyChanged(const QString& /*name*/) {}
    virtual QString ToolTipText() const { return QString(); }
    virtual std::uint32_t containerBackColor() const { return 0x8000000Fu; }
};

// A recordset a host may bind to the grid; rows are records, columns fields.
class Recordset {
public:
    virtual ~Recordset() = default;
    virtual void MoveLast() = 0;
    virtual long AbsolutePosition() const = 0;
    virtual void setAbsolutePosition(long position) = 0;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int field) const = 0;
    virtual int FieldType(int field) const = 0;
    virtual int FieldSize(int field) const = 0;
    // A null field reads as an invalid QVariant.
    virtual QVariant FieldValue(int field) const = 0;
    virtual void setFieldValue(int field, const QVariant& value) = 0;
    virtual void Edit() = 0;
    virtual void Update() = 0;
};

} // namespace widesheet
