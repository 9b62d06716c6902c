#include "common/core/user_materials.h"

#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace common;

namespace {

UserMaterial material(const QString& name, double rho, double betaN, int kerto)
{
    UserMaterial m;
    m.values[UserMaterial::Name] = Cell(name);
    for (int f = UserMaterial::Fmk; f < UserMaterial::RhoK; ++f)
        m.values[std::size_t(f)] = Cell(double(f) + 0.5);
    m.values[UserMaterial::RhoK] = Cell(rho);
    m.extras[UserMaterial::BetaN] = Cell(betaN);
    m.extras[UserMaterial::KertoQ] = Cell(kerto);
    return m;
}

QByteArray lines(std::initializer_list<const char*> ls)
{
    QByteArray b;
    for (const char* l : ls)
        b += QByteArray(l) + "\r\n";
    return b;
}

} // namespace

TEST(UserMaterials, TwoMaterialsWriteThirtyOneLinesWithTheirExtras)
{
    UserMaterialTable t;
    t.materials = {material(QStringLiteral("Eiche alt"), 690, 0.65, 0), material(QStringLiteral("Furnier"), 510, 0.7, 1)};
    t.materials[1].extras[5] = Cell(QStringLiteral("frei"));
    const QByteArray bytes = userMaterialBytes(t);
    EXPECT_EQ(bytes.count("\r\n"), 31);
    EXPECT_TRUE(bytes.startsWith(lines({"2", "\"Eiche alt\"", "2.5", "3.5"})));
    // Material 2's extras close the file: 0.7, flag 1, two empty, the text.
    EXPECT_TRUE(bytes.endsWith(lines({"0.7", "1", "", "", "\"frei\""})));

    UserMaterialTable back;
    ASSERT_TRUE(readUserMaterialBytes(bytes, back));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.at(2).name(), QStringLiteral("Furnier"));
    EXPECT_DOUBLE_EQ(back.at(2).rhoK(), 510);
    EXPECT_DOUBLE_EQ(back.at(1).extras[UserMaterial::BetaN].num(), 0.65);
    EXPECT_TRUE(back.at(2).isKertoQ());
    EXPECT_FALSE(back.at(1).isKertoQ());
    EXPECT_EQ(userMaterialBytes(back), bytes);
}

struct ShortCase {
    const char* what;
    QByteArray bytes;
    int count;
    bool complete;
    const char* firstName;
    double firstRho;
};

class UserMaterialsRead : public testing::TestWithParam<ShortCase> {};

TEST_P(UserMaterialsRead, CountAndValues)
{
    const ShortCase& c = GetParam();
    UserMaterialTable t;
    EXPECT_EQ(readUserMaterialBytes(c.bytes, t), c.complete) << c.what;
    EXPECT_EQ(t.count(), c.count) << c.what;
    EXPECT_EQ(t.at(1).name(), QString::fromUtf8(c.firstName)) << c.what;
    EXPECT_DOUBLE_EQ(t.at(1).rhoK(), c.firstRho) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Files, UserMaterialsRead,
    testing::Values(
        // A count of 0 stands for the one material behind it.
        ShortCase{"count 0", lines({"0", "\"A\"", "1", "2", "3", "4", "5", "6", "7", "8", "420", "0.8", "0", "", "", ""}),
                  1, true, "A", 420},
        // Without the extras (an older writer): the values are there, the extras empty.
        ShortCase{"no extras", lines({"1", "\"B\"", "1", "2", "3", "4", "5", "6", "7", "8", "380"}), 1, false, "B", 380},
        ShortCase{"empty file", QByteArray(), 1, false, "", 0},
        ShortCase{"count only", lines({"2"}), 1, false, "", 0},
        ShortCase{"negative count", lines({"-4", "\"C\""}), 1, false, "C", 0}));

TEST(UserMaterials, MissingFileGivesOneEmptyMaterialAndSaveReplacesTheFile)
{
    const QString path = platform::test::testProgramFolder() + kUserMaterialFileName;
    UserMaterialTable t;
    t.materials.push_back(material(QStringLiteral("x"), 1, 1, 1));
    EXPECT_FALSE(readUserMaterialFile(path, t));
    EXPECT_EQ(t.count(), 1);
    EXPECT_TRUE(t.at(1).name().isEmpty());

    t.materials = {material(QStringLiteral("Lärche"), 450, 0.8, 0)};
    ASSERT_TRUE(saveUserMaterialFile(path, t));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Windows-1252 on disk.
    EXPECT_TRUE(f.readAll().contains("\"L\xE4rche\""));
    UserMaterialTable back;
    EXPECT_TRUE(readUserMaterialFile(path, back));
    EXPECT_EQ(back.at(1).name(), QStringLiteral("Lärche"));
}
