#include "common/core/design_tables.h"
#include "common/tools/design_table_maker.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using common::DesignTable;
using common::DesignTableKind;
using common::DesignTables;

namespace {

const char* const kFiles[] = {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"};

QString shippedPath(const char* name) { return QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/") + QLatin1String(name); }

QByteArray shipped(const char* name)
{
    QFile f(shippedPath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

void installShipped()
{
    for (const char* name : kFiles)
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(shippedPath(name)));
}

QString programFile(const char* name) { return platform::Context::instance().programFile(QLatin1String(name)); }

void put(const char* name, const QByteArray& bytes)
{
    QFile f(programFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

DesignTables loadQuietly()
{
    platform::test::ScriptedMessages none; // any message fails the test
    return common::LoadDesignTables();
}

// Linear interpolation of column y over the falling (or rising) column x.
double interpolate(const DesignTable& t, int firstRow, int xColumn, int yColumn, double x)
{
    for (int r = firstRow; r < t.rows(); ++r) {
        const double x0 = t.at(r, xColumn), x1 = t.at(r + 1, xColumn);
        if ((x - x0) * (x - x1) <= 0)
            return t.at(r, yColumn) + (x - x0) * (t.at(r + 1, yColumn) - t.at(r, yColumn)) / (x1 - x0);
    }
    ADD_FAILURE() << "no rows bracket " << x;
    return 0;
}

double fcd(int concreteClass)
{
    const double fck[] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    return 0.85 * fck[concreteClass - 1] / 1.5;
}

// ---- an independent bending solution: the stress block is integrated numerically.

// B 500 with the inclined branch: 434.78 N/mm^2 at 2.174 per mille, 456.52 at 25.
double steel(double eps)
{
    const double fyd = 500 / 1.15, eyd = fyd / 200.0;
    eps = std::fabs(eps);
    return eps <= eyd ? 200.0 * eps : fyd + (eps - eyd) * (525 / 1.15 - fyd) / (25 - eyd);
}

struct Exact {
    double mu, zeta, ks;
};

Exact exactAt(double xi)
{
    const double ec = xi <= 3.5 / 28.5 ? 25 * xi / (1 - xi) : 3.5;
    const double es = xi <= 3.5 / 28.5 ? 25.0 : 3.5 * (1 - xi) / xi;
    // Simpson over the strain: m0 = integral of sigma/fcd, m1 = integral of sigma/fcd times strain.
    const int n = 2000;
    double m0 = 0, m1 = 0;
    for (int i = 0; i <= n; ++i) {
        const double e = ec * i / n;
        const double s = e < 2 ? 1 - (1 - e / 2) * (1 - e / 2) : 1.0;
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        m0 += w * s;
        m1 += w * s * e;
    }
    m0 *= ec / n / 3;
    m1 *= ec / n / 3;
    const double alpha = m0 / ec;
    // The resultant acts at (1 - m1/(ec m0)) x below the compressed edge.
    const double zeta = 1 - xi * (1 - m1 / (ec * m0));
    return {alpha * xi * zeta, zeta, 1000 / (zeta * steel(es))};
}

Exact exactForMu(double mu)
{
    double lo = 1e-4, hi = 0.45;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (exactAt(mid).mu < mu ? lo : hi) = mid;
    }
    return exactAt((lo + hi) / 2);
}

// Compression steel for d2/d at the limit x/d 0.45; r = Mlim / M.
double compressionStress(double d2) { return steel(3.5 * (0.45 - d2) / 0.45); }
double exactKs1(double r, double d2)
{
    const Exact lim = exactAt(0.45);
    return 1000 / steel(3.5 * 0.55 / 0.45) * (r / lim.zeta + (1 - r) / (1 - d2));
}
double exactKs2(double r, double d2) { return 1000 / compressionStress(d2) * (1 - r) / (1 - d2); }

} // namespace

TEST(DesignTableFiles, GeneratorWritesTheShippedFiles)
{
    namespace tm = common::tablemaker;
    const std::string made[] = {tm::kdTableText(), tm::kdTable2Text(), tm::rhoTableText()};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shipped(kFiles[i]) == QByteArray::fromStdString(made[i])) << kFiles[i];
}

// Hand values (parabola-rectangle block at 3.5 per mille: alpha 17/21 = 0.8095, ka 99/238 = 0.4160):
TEST(DesignTableFiles, ShippedValuesAgreeWithHandCalculation)
{
    installShipped();
    const DesignTables t = loadQuietly();
    ASSERT_EQ(t.kd.rows(), 34);
    ASSERT_FALSE(t.kd2.empty());
    ASSERT_FALSE(t.rho.empty());
    const int n2 = t.kd2.rows();
    const double kdMu010 = std::sqrt(10 / (0.10 * fcd(3)));         // C20/25: 2.970
    const double kdBeam = 55 / std::sqrt(150 / 0.30);                 // 55 / sqrt(500) = 2.460
    const double kdLimit = t.kd.at(34, 3);
    const struct {
        const char* what;
        double value, expected, tolerance;
    } cases[] = {
        // mu 0.10: 0.8095 xi (1 - 0.416 xi) = 0.10 gives xi 0.131, zeta = 1 - 0.416 * 0.131 = 0.946
        {"xi at mu 0.10", interpolate(t.kd, 1, 3, 11, kdMu010), 0.131, 0.001},
        {"zeta at mu 0.10", interpolate(t.kd, 1, 3, 12, kdMu010), 0.946, 0.001},
        // xi 0.45: mu = 0.8095 * 0.45 * 0.8128 = 0.296; eps_s 4.278 per mille, sigma 436.8, ks 1000 / (0.8128 * 436.8)
        {"x/d of row 34", t.kd.at(34, 11), 0.450, 1e-9},
        {"mu of row 34", 10 / (kdLimit * kdLimit * fcd(3)), 0.296, 0.001},
        {"zeta of row 34", t.kd.at(34, 12), 0.813, 0.0005},
        {"ks of row 34", t.kd.at(34, 10), 2.817, 0.0005},
        // kd = sqrt(10 / (0.29610 fcd)): C20/25 fcd 11.333 -> 1.7262, C30/37 fcd 17.0 -> 1.4095 (about 1.41)
        {"kd limit C20/25", t.kd.at(34, 3), 1.7262, 0.0006},
        {"kd limit C30/37", t.kd.at(34, 5), 1.4095, 0.0006},
        // xi 0.013: eps_c 0.329, ka 0.338, zeta 0.9956, sigma 456.5 -> ks 2.20
        {"ks of row 1", t.kd.at(1, 10), 2.20, 0.0005},
        {"x/d of row 1", t.kd.at(1, 11), 0.013, 1e-9},
        // C20/25, b 30, d 55, 150 kNm: mu 0.1458 -> xi 0.196, eps_s 14.36, sigma 446.4, zeta 0.918 -> ks 2.44
        {"xi of the beam", interpolate(t.kd, 1, 3, 11, kdBeam), 0.196, 0.001},
        {"ks of the beam", interpolate(t.kd, 1, 3, 10, kdBeam), 2.44, 0.005},
        {"As of the beam", interpolate(t.kd, 1, 3, 10, kdBeam) * 150 / 55, 6.65, 0.01},
        // compression table: starts at Mlim (ks1 2.817, ks2 0); ends at ks2 1.50, where Mlim/M = 0.3924 and
        // ks1 = 2.2894 (0.3924 / 0.8128 + 0.6076 / 0.93) = 2.601
        {"kd of its row 1", t.kd2.at(1, 3), kdLimit, 1e-9},
        {"ks1 of its row 1", t.kd2.at(1, 10), 2.817, 0.0005},
        {"ks2 of its row 1", t.kd2.at(1, 11), 0.0, 1e-9},
        {"ks1 of its last row", t.kd2.at(n2, 10), 2.601, 0.0005},
        {"ks2 of its last row", t.kd2.at(n2, 11), 1.500, 0.0005},
        // d2/d 0.15: eps_s2 = 3.5 * 0.30 / 0.45 = 2.333, sigma 434.94; at 0.07: 2.956, 435.53;
        // rho2 = 0.93 * 435.53 / (0.85 * 434.94) = 1.096, at (h - d)/h = 0.15 / 1.15
        {"rho2 at d2/d 0.15", interpolate(t.rho, 2, 1, 14, 0.15 / 1.15), 1.096, 0.0005},
        {"rho1 at the first ratio", t.rho.at(2, 2), 1.0, 1e-9},
        {"rho2 at the first ratio", t.rho.at(2, 14), 1.0, 1e-9},
        {"first ratio", t.rho.at(2, 1), 0.07 / 1.07, 5e-6},
        {"last ratio", t.rho.at(t.rho.rows(), 1), 0.25 / 1.25, 5e-6},
        {"first head", t.rho.at(1, 2), 2.60, 1e-9},
        {"last head", t.rho.at(1, 13), 2.82, 1e-9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
    EXPECT_LE(t.kd2.rows(), common::DesignTableCapacity);
    EXPECT_LE(t.rho.rows(), common::DesignTableCapacity);
}

// Between two rows the look-ups interpolate linearly in kd (in the ratio for
// the correction factors); at every midpoint that stays within 0.5 % of the
// exact solution, ks2 within 0.5 % of its end value 1.50.
TEST(DesignTableFiles, InterpolationStaysCloseToTheExactSolution)
{
    installShipped();
    const DesignTables t = loadQuietly();
    const double muLimit = exactAt(0.45).mu;
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r < t.kd.rows(); ++r) {
            const double kd = (t.kd.at(r, c) + t.kd.at(r + 1, c)) / 2;
            const double ks = (t.kd.at(r, 10) + t.kd.at(r + 1, 10)) / 2;
            EXPECT_NEAR(ks / exactForMu(10 / (kd * kd * fcd(c))).ks, 1, 0.005) << "kdTab row " << r << " class " << c;
        }
        for (int r = 1; r < t.kd2.rows(); ++r) {
            const double kd = (t.kd2.at(r, c) + t.kd2.at(r + 1, c)) / 2;
            const double ratio = muLimit / (10 / (kd * kd * fcd(c)));
            const double ks1 = (t.kd2.at(r, 10) + t.kd2.at(r + 1, 10)) / 2;
            const double ks2 = (t.kd2.at(r, 11) + t.kd2.at(r + 1, 11)) / 2;
            EXPECT_NEAR(ks1 / exactKs1(ratio, 0.07), 1, 0.005) << "kdTab2 row " << r << " class " << c;
            EXPECT_NEAR(ks2, exactKs2(ratio, 0.07), 0.005 * 1.5) << "kdTab2 row " << r << " class " << c;
        }
    }
    for (int r = 2; r < t.rho.rows(); ++r) {
        const double q = (t.rho.at(r, 1) + t.rho.at(r + 1, 1)) / 2;
        const double d2 = q / (1 - q); // d2 = h - d
        const double rho2 = 0.93 * compressionStress(0.07) / ((1 - d2) * compressionStress(d2));
        EXPECT_NEAR((t.rho.at(r, 14) + t.rho.at(r + 1, 14)) / 2 / rho2, 1, 0.005) << "rho2 row " << r;
        for (int k = 2; k <= 13; ++k) {
            // the head's Mlim/M at d2/d 0.07; above the limit no compression steel
            const Exact lim = exactAt(0.45);
            const double sigma = steel(3.5 * 0.55 / 0.45);
            const double ratio = std::min(1.0, (t.rho.at(1, k) * sigma / 1000 - 1 / 0.93) / (1 / lim.zeta - 1 / 0.93));
            const double rho1 = exactKs1(ratio, d2) / exactKs1(ratio, 0.07);
            EXPECT_NEAR((t.rho.at(r, k) + t.rho.at(r + 1, k)) / 2 / rho1, 1, 0.005) << "rho1 row " << r << " column " << k;
        }
    }
}

TEST(DesignTableFiles, OnlyTheOrderOfTheItemsCounts)
{
    // the shipped compression table with all its rows on one line, and then a
    // line break inside every row
    QByteArray bytes = shipped("kdTab2.dat");
    const int firstEnd = bytes.indexOf("\r\n");
    QByteArray oneLine = bytes.left(firstEnd + 2) + bytes.mid(firstEnd + 2).replace("\r\n", ",");
    oneLine.chop(1);
    put("kdTab2.dat", oneLine + "\r\n");
    const DesignTable a = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2);
    put("kdTab2.dat", QByteArray(bytes).replace(",2.", "\r\n2."));
    const DesignTable b = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2);
    put("kdTab2.dat", bytes);
    const DesignTable ref = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2);
    ASSERT_FALSE(ref.empty());
    ASSERT_EQ(a.rows(), ref.rows());
    ASSERT_EQ(b.rows(), ref.rows());
    for (int r = 1; r <= ref.rows(); ++r)
        for (int c = 1; c <= 11; ++c) {
            EXPECT_EQ(a.at(r, c), ref.at(r, c)) << r << "," << c;
            EXPECT_EQ(b.at(r, c), ref.at(r, c)) << r << "," << c;
        }
}

namespace {

// A compression table of n rows with kd falling in every class column.
QByteArray fallingKd2(int n)
{
    QByteArray out = QByteArray::number(n) + "\r\n";
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= 9; ++c)
            out += QByteArray::number(300 - r) + ",";
        out += "2.7,0.5\r\n";
    }
    return out;
}

QList<QByteArray> lines(const QByteArray& b)
{
    QList<QByteArray> l = b.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QByteArray joined(const QList<QByteArray>& l) { return l.join('\n') + '\n'; }

struct Refusal {
    const char* name;
    DesignTableKind kind;
    std::function<QByteArray(const QByteArray&)> edit; // empty: the file is removed
};

class DesignTableRefusal : public ::testing::TestWithParam<Refusal> {};

} // namespace

TEST_P(DesignTableRefusal, GivesOneMessageAndAnEmptyTable)
{
    const Refusal& p = GetParam();
    installShipped();
    const char* file = common::designTableFile(p.kind);
    if (p.edit)
        put(file, p.edit(shipped(file)));
    else
        ASSERT_TRUE(QFile::remove(programFile(file)));

    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Die Bemessungstabelle ") + QLatin1String(file) +
                               QStringLiteral(" fehlt oder ist fehlerhaft. Eine Stahlbetonbemessung ist nicht möglich."),
                           QStringLiteral("Achtung"));
    const DesignTables t = common::LoadDesignTables();
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(t.kd.empty(), p.kind == DesignTableKind::Kd);
    EXPECT_EQ(t.kd2.empty(), p.kind == DesignTableKind::Kd2);
    EXPECT_EQ(t.rho.empty(), p.kind == DesignTableKind::Rho);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTableRefusal,
    ::testing::Values(
        Refusal{"ThirtyThreeRows", DesignTableKind::Kd,
                [](const QByteArray& b) {
                    QList<QByteArray> l = lines(b);
                    l[0] = "33\r";
                    l.removeLast();
                    return joined(l);
                }},
        Refusal{"NegativeCount", DesignTableKind::Kd2, [](const QByteArray&) { return QByteArray("-1\r\n"); }},
        Refusal{"CountBeyondTheFile", DesignTableKind::Kd2, [](const QByteArray&) { return QByteArray("2000000000\r\n1\r\n"); }},
        Refusal{"NotANumber", DesignTableKind::Rho,
                [](const QByteArray& b) {
                    QList<QByteArray> l = lines(b);
                    QList<QByteArray> items = l[5].split(',');
                    items[2] = "x";
                    l[5] = items.join(',');
                    return joined(l);
                }},
        Refusal{"FewerItemsThanRows", DesignTableKind::Kd2, [](const QByteArray& b) { return b.left(b.size() - 40); }}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// A table that is missing, cannot be opened or announces no rows is empty,
// and the start-up says nothing of it.
TEST(DesignTableFiles, MissingOrEmptyTablesStayEmptyWithoutAWord)
{
    installShipped();
    ASSERT_TRUE(QFile::remove(programFile("kdTab.dat")));
    ASSERT_TRUE(QFile::remove(programFile("RhoTab.dat")));
    ASSERT_TRUE(QDir(platform::Context::instance().programFolder()).mkdir(QStringLiteral("RhoTab.dat")));
    put("kdTab2.dat", "0\r\n1,2\r\n");
    const DesignTables t = loadQuietly();
    EXPECT_TRUE(t.kd.empty());
    EXPECT_TRUE(t.kd2.empty());
    EXPECT_TRUE(t.rho.empty());
    ASSERT_TRUE(QDir(platform::Context::instance().programFolder()).rmdir(QStringLiteral("RhoTab.dat")));
}

// kd values that do not fall, or ks1 heads that do not rise, are held as
// the file gives them.
TEST(DesignTableFiles, UnsortedTablesAreReadAsTheyStand)
{
    installShipped();
    const DesignTable kd = loadQuietly().kd;
    QList<QByteArray> l = lines(shipped("kdTab.dat"));
    l.swapItemsAt(10, 11); // rows 10 and 11
    put("kdTab.dat", joined(l));
    put("RhoTab.dat", shipped("RhoTab.dat").replace("2.72,2.74", "2.74,2.72"));
    const DesignTables t = loadQuietly();
    ASSERT_EQ(t.kd.rows(), kd.rows());
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(t.kd.at(10, c), kd.at(11, c)) << c;
        EXPECT_EQ(t.kd.at(11, c), kd.at(10, c)) << c;
    }
    ASSERT_FALSE(t.rho.empty());
    const DesignTable rho = common::readDesignTable(shippedPath("RhoTab.dat"), DesignTableKind::Rho);
    int swapped = 0;
    for (int c = 2; c < 13; ++c)
        if (t.rho.at(1, c) == rho.at(1, c + 1) && t.rho.at(1, c + 1) == rho.at(1, c))
            ++swapped;
    EXPECT_EQ(swapped, 1);
}

// A table is read to its count, however long; padfooting's tables keep 100
// rows, and the rows of a longer file beyond them are not read there.
TEST(DesignTableFiles, ReadToTheCountOrToACapacity)
{
    put("kdTab2.dat", fallingKd2(150));
    const DesignTable all = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2);
    ASSERT_EQ(all.rows(), 150);
    EXPECT_EQ(all.at(150, 1), 150.0);
    const DesignTable first = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2, 100);
    ASSERT_EQ(first.rows(), 100);
    EXPECT_EQ(first.at(100, 9), 200.0);
    EXPECT_EQ(first.at(100, 11), 0.5);
    // Cut behind row 100: whole for a table of 100 rows, cut for the rest.
    put("kdTab2.dat", fallingKd2(150).left(fallingKd2(101).size()));
    EXPECT_EQ(common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2, 100).rows(), 100);
    EXPECT_TRUE(common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2).empty());
    installShipped();
    put("kdTab2.dat", fallingKd2(101));
    EXPECT_EQ(loadQuietly().kd2.rows(), 101);
}

// A count with a fraction: the rho table's is a whole number, rounded half
// to even (2.5 is 2, 3.5 is 4); a kd table reads its rows up to the count
// (3.4 reads 3, 2.5 reads 2), and one that rounds above its whole part is
// refused, the row it names being one the file does not fill.
TEST(DesignTableFiles, CountsWithAFraction)
{
    const auto rho = [](int n) {
        QByteArray out = QByteArray::number(n) + "\r\n";
        for (int r = 1; r <= n; ++r) {
            out += QByteArray::number(r);
            for (int c = 2; c <= 14; ++c)
                out += "," + QByteArray::number(r * 100 + c);
            out += "\r\n";
        }
        return out;
    };
    const struct {
        DesignTableKind kind;
        const char* count;
        QByteArray body; // rows behind the count line
        int rows;        // 0: refused
    } cases[] = {
        {DesignTableKind::Kd2, "3.4", fallingKd2(3), 3}, {DesignTableKind::Kd2, "2.5", fallingKd2(3), 2},
        {DesignTableKind::Kd2, "4.5", fallingKd2(4), 4}, {DesignTableKind::Kd2, "3.5", fallingKd2(4), 0},
        {DesignTableKind::Kd2, "3.6", fallingKd2(4), 0}, {DesignTableKind::Rho, "2.5", rho(2), 2},
        {DesignTableKind::Rho, "3.5", rho(4), 4},        {DesignTableKind::Rho, "2.4", rho(2), 2},
        {DesignTableKind::Rho, "1.6", rho(2), 2},        {DesignTableKind::Rho, "32767.5", rho(2), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const char* file = common::designTableFile(c.kind);
        QByteArray bytes = c.body;
        bytes.replace(0, bytes.indexOf('\r'), c.count);
        put(file, bytes);
        const DesignTable t = common::readDesignTable(programFile(file), c.kind);
        ASSERT_EQ(t.rows(), c.rows);
        if (c.rows == 0)
            continue;
        // The last row read is the file's row of that number.
        EXPECT_EQ(t.at(c.rows, 1), c.kind == DesignTableKind::Rho ? double(c.rows) : 300.0 - c.rows);
    }
}

// Tables are kept by hand: a blank behind a value and a last line without
// its line end read as the values they hold.
TEST(DesignTableFiles, BlanksBehindValuesAndAnUnendedLastLineAreRead)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no line end", fallingKd2(3).chopped(2)},
        {"blank behind a value", QByteArray(fallingKd2(3)).replace("2.7,", "2.7 ,").replace("0.5\r\n", "0.5  \r\n")},
        {"both", QByteArray(fallingKd2(3)).replace("2.7,", "2.7  ,").chopped(2) + " "},
    };
    for (const auto& k : cases) {
        put("kdTab2.dat", k.bytes);
        const DesignTable t = common::readDesignTable(programFile("kdTab2.dat"), DesignTableKind::Kd2);
        ASSERT_EQ(t.rows(), 3) << k.name;
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(t.at(r, 1), 300.0 - r) << k.name << " row " << r;
            EXPECT_EQ(t.at(r, 10), 2.7) << k.name << " row " << r;
            EXPECT_EQ(t.at(r, 11), 0.5) << k.name << " row " << r;
        }
    }
    // The shipped tables so edited load without a word.
    installShipped();
    put("kdTab.dat", shipped("kdTab.dat").trimmed());
    put("RhoTab.dat", shipped("RhoTab.dat").replace(",", " ,"));
    const DesignTables t = loadQuietly();
    EXPECT_EQ(t.kd.rows(), common::readDesignTable(shippedPath("kdTab.dat"), DesignTableKind::Kd).rows());
    EXPECT_EQ(t.rho.rows(), common::readDesignTable(shippedPath("RhoTab.dat"), DesignTableKind::Rho).rows());
    EXPECT_FALSE(t.kd.empty());
    EXPECT_FALSE(t.rho.empty());
}

TEST(RhoTableColumn, TakesTheHeadTheRulePicks)
{
    const double heads[12] = {2.60, 2.62, 2.64, 2.66, 2.68, 2.72, 2.74, 2.76, 2.78, 2.80, 2.81, 2.82};
    const struct {
        double ks1;
        int column;
    } cases[] = {
        {2.70, 6},  // between 2.68 (column 6) and 2.72 (column 7)
        {2.68, 6},  {2.7199, 6}, {2.72, 7}, {2.815, 12},
        {2.60, 2},  {2.50, 2},   {0.0, 2},  {2.61, 2},
        {2.82, 13}, {3.00, 13},  {10000, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::RhoTableColumn(heads, c.ks1), c.column) << c.ks1;
    // rcbeam takes the second of the two heads that enclose ks1; a ks1 at a
    // head takes that head's column under either rule.
    const struct {
        double ks1;
        int column;
    } above[] = {
        {2.70, 7},  {2.68, 6},  {2.6801, 7}, {2.72, 7}, {2.7201, 8}, {2.815, 13}, {2.61, 3},
        {2.60, 2},  {2.50, 2},  {2.82, 13},  {3.00, 13},
    };
    for (const auto& c : above)
        EXPECT_EQ(common::RhoTableColumn(heads, c.ks1, common::RhoHead::AtOrAbove), c.column) << c.ks1;

    installShipped();
    const DesignTables t = loadQuietly();
    EXPECT_EQ(common::RhoTableColumn(t.rho, 2.71), 7); // heads 2.60, 2.62, ... : 2.70 heads column 7
    EXPECT_EQ(common::RhoTableColumn(t.rho, 2.71, common::RhoHead::AtOrAbove), 8); // 2.72 heads column 8
    EXPECT_EQ(common::RhoTableColumn(t.rho, 2.59), 2);
    EXPECT_EQ(common::RhoTableColumn(t.rho, 2.83), 13);
    EXPECT_EQ(common::RhoTableColumn(DesignTable(), 2.71), 2); // no table: column 2, the look-up's failure path
}
