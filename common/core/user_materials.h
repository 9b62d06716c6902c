#pragma once

#include "common/core/text_records.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

namespace common {

// One user-defined timber material of "Holzwerte.dat".
struct UserMaterial {
    // 1 name, 2 fm,k, 3 ft,0,k, 4 fc,0,k, 5 E0,mean, 6 G,mean, 7 fv,k,
    // 8 fc,90,k, 9 ft,90,k (N/mm²), 10 rho,k (kg/m³); index 0 unused.
    std::array<Cell, 11> values;
    // 1 beta,n (mm/min), 2 KERTO-Q flag (1 or 0), 3 to 5 carried as read;
    // index 0 unused.
    std::array<Cell, 6> extras;

    enum Field { Name = 1, Fmk, Ft0k, Fc0k, E0mean, Gmean, Fvk, Fc90k, Ft90k, RhoK };
    enum Extra { BetaN = 1, KertoQ };

    QString name() const { return values[Name].str(); }
    double rhoK() const { return values[RhoK].num(); }
    bool isKertoQ() const { return extras[KertoQ].num() == 1.0; }
};

// The limits of the material manager's boxes. The file's reader takes any
// number as it stands (0 or empty: a value never set, which the programs
// replace by their defaults).
inline constexpr BoxRange kUserMaterialStrengthBox{0.1, 1000};
inline constexpr BoxRange kUserMaterialModulusBox{0.1, 100000};
inline constexpr BoxRange kUserMaterialDensityBox{0.1, 10000};
inline constexpr BoxRange kUserMaterialBetaNBox{0, 1000};
// The box of one of the ten values (fm,k to rho,k).
constexpr BoxRange userMaterialBox(int field)
{
    return field == UserMaterial::E0mean || field == UserMaterial::Gmean ? kUserMaterialModulusBox
           : field == UserMaterial::RhoK                                 ? kUserMaterialDensityBox
                                                                         : kUserMaterialStrengthBox;
}

// The table of user materials that the timber programs share; never empty.
struct UserMaterialTable {
    static constexpr int kFields = 10;
    static constexpr int kExtras = 5;
    // The material manager adds up to this many; a file may hold more.
    static constexpr int kMaxAdded = 50;
    // The count is a 16-bit number in the programs that write it.
    static constexpr int kMaxCount = 32767;

    UserMaterialTable() : materials(1) {}

    std::vector<UserMaterial> materials;
    // Set by the start when "Holzwerte.dat" was there but refused: the
    // table is no copy of it, and the manager leaves the file on disk until
    // the table is changed.
    bool standsForARefusedFile = false;

    int count() const { return int(materials.size()); }
    // 1-based; throws std::out_of_range outside 1 to count().
    const UserMaterial& at(int number) const { return materials.at(std::size_t(number - 1)); }
    UserMaterial& at(int number) { return materials.at(std::size_t(number - 1)); }
    bool contains(int number) const { return number >= 1 && number <= count(); }
};

inline const QString kUserMaterialFileName = QStringLiteral("Holzwerte.dat");

// How a program reads the table. A value its calculation takes refuses the
// file when it holds a text, quoted or not (an earlier material's value
// would be used), and takes a truth word as its number;
// any other is kept as the cell it reads as, shown by the manager and
// written back as held. By default every value but the name is a number.
struct UserMaterialReading {
    // Indexed as UserMaterial::values and UserMaterial::extras.
    std::array<bool, 11> numberValues{false, false, true, true, true, true, true, true, true, true, true};
    std::array<bool, 6> numberExtras{false, true, true, false, false, false};

    // Only the values and extras given are numbers.
    static UserMaterialReading numbersIn(std::initializer_list<UserMaterial::Field> values,
                                         std::initializer_list<UserMaterial::Extra> extras = {})
    {
        UserMaterialReading r;
        r.numberValues.fill(false);
        r.numberExtras.fill(false);
        for (UserMaterial::Field f : values)
            r.numberValues[std::size_t(f)] = true;
        for (UserMaterial::Extra e : extras)
            r.numberExtras[std::size_t(e)] = true;
        return r;
    }
};

// Reads the file's form: the count n (0 counts as 1), n blocks of the 10
// values, then n blocks of the 5 extras, one value a line; the count is
// digits, in quotes or not. Values are taken as they stand (an empty one
// stays empty, a Kerto-Q flag but 1 marks no Kerto-Q), and what follows
// the last extra is not read. A file shorter than its count (an older
// writer's ends before the extras) is read as far as it goes and the rest
// stays empty; a last value without its line end is read as it stands. A
// word without quotes is a text, #TRUE# and #FALSE# are truth values (-1
// and 0 as numbers). A count below 0 or above kMaxCount, or a text in a
// value how takes as a number, damage the file: false, out as it was and
// the line and the reason in problem.
bool readUserMaterialBytes(const QByteArray& bytes, UserMaterialTable& out, QString* problem = nullptr,
                           const UserMaterialReading& how = {});
// Reads "Holzwerte.dat" at path; a missing file gives one empty material
// and false (problem empty), a folder, a pipe or a file too large the same
// with the reason in problem.
bool readUserMaterialFile(const QString& path, UserMaterialTable& out, QString* problem = nullptr,
                          const UserMaterialReading& how = {});
// The programs' start: "Holzwerte.dat" of the program folder into out. A
// missing file gives one empty material without a word; a damaged one the
// same, with a message naming the file, the line and the reason, and
// standsForARefusedFile set; one that is there but cannot be read (no
// permission, a folder, too large) the same without a word.
void loadUserMaterialTable(UserMaterialTable& out, const UserMaterialReading& how = {});

// The whole table in the file's form, extras included.
QByteArray userMaterialBytes(const UserMaterialTable& table);
// Writes through a temporary file beside the target; false (with a German
// reason in error) on failure, and the previous file stays.
bool saveUserMaterialFile(const QString& path, const UserMaterialTable& table, QString* error = nullptr);

} // namespace common
