// Every shipped place list, profile table and design table reads as it did
// before its reader was described as records: the same count and, value by
// value, the same cells. The fingerprints were taken once from the former
// reader; a few values stand here as the tables publish them.

#include "common/core/design_tables.h"
#include "common/core/place_list.h"
#include "common/core/profile_table.h"
#include "common/core/steel_profile_series.h"
#include "common/core/text_form.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

const QString kData = QStringLiteral(BRAMIL_SOURCE_DATA_DIR);

QByteArray fingerprint(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().left(16);
}

// Each cell as its writer writes it (a text quoted, a number as digits), a
// row a line.
QByteArray placeText(const std::vector<common::PlaceRecord>& places)
{
    QByteArray out = QByteArray::number(qsizetype(places.size())) + "\n";
    for (const common::PlaceRecord& p : places)
        for (int f = 1; f <= 14; ++f)
            out += common::TextWriter::fieldText(p.fields[std::size_t(f)]) + (f < 14 ? "," : "\n");
    return out;
}

QByteArray seriesText(const common::ProfileTable& t, int columns)
{
    QByteArray out = QByteArray::number(t.count(1)) + "\n";
    for (int r = 1; r <= t.count(1); ++r)
        for (int c = 1; c <= columns; ++c)
            out += common::TextWriter::fieldText(t.value(1, c, r)) + (c < columns ? "," : "\n");
    return out;
}

QByteArray tableText(const common::DesignTable& t)
{
    QByteArray out = QByteArray::number(t.rows()) + "," + QByteArray::number(t.columns()) + "\n";
    for (int r = 1; r <= t.rows(); ++r)
        for (int c = 1; c <= t.columns(); ++c)
            out += QByteArray::number(t.at(r, c), 'g', 17) + (c < t.columns() ? "," : "\n");
    return out;
}

TEST(ShippedFiles, ThePlaceListReadsAsBefore)
{
    std::vector<common::PlaceRecord> places;
    QByteArray bytes;
    {
        QFile f(kData + QStringLiteral("/places/D.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    QString problem;
    ASSERT_EQ(common::readPlaceList(bytes, places, &problem), 16477);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // An empty area code reads as "0": with those put back, the places as before.
    std::vector<common::PlaceRecord> asBefore = places;
    for (common::PlaceRecord& p : asBefore)
        if (p.fields[6].str() == QLatin1String("0"))
            p.fields[6] = common::Cell(QString());
    EXPECT_EQ(fingerprint(placeText(asBefore)), QByteArray("e411541a555582d5"));
    std::vector<common::PlaceRecord> fromFile;
    EXPECT_EQ(common::readPlaceListFile(kData + QStringLiteral("/places/D.dat"), fromFile), 16477);
    // As the list holds them: "10115","Berlin","Berlin, Stadt","","Berlin","",43,"",,,,,279,130
    const auto berlin = std::find_if(places.begin(), places.end(),
                                     [](const common::PlaceRecord& p) { return p.fields[1].str() == QLatin1String("10115"); });
    ASSERT_NE(berlin, places.end());
    EXPECT_EQ(berlin->fields[2].str(), QStringLiteral("Berlin"));
    EXPECT_EQ(berlin->fields[3].str(), QStringLiteral("Berlin, Stadt"));
    EXPECT_EQ(berlin->fields[5].str(), QStringLiteral("Berlin"));
    EXPECT_EQ(berlin->fields[6].str(), QStringLiteral("0"));
    EXPECT_EQ(berlin->fields[7].num(), 43);
    EXPECT_TRUE(berlin->fields[9].isEmpty());
    EXPECT_EQ(berlin->fields[13].num(), 279);
    EXPECT_EQ(berlin->fields[14].num(), 130);
    EXPECT_EQ(places.front().fields[2].str(), QStringLiteral("Aach"));
    EXPECT_EQ(places.front().fields[5].str(), QStringLiteral("Rheinland-Pfalz"));
}

TEST(ShippedFiles, EveryProfileTableReadsAsBefore)
{
    // Count and fingerprint of the cells of each shipped file: a change in
    // how the tables are read shows here.
    const std::map<std::string, std::pair<int, QByteArray>> before = {
        {"IPE.dat", {22, "14984e8cba89b1f6"}},       {"IPEa.dat", {18, "32c06583a6a4b5fd"}},
        {"IPEo.dat", {13, "e4a5a87eb1739f2e"}},      {"IPEv.dat", {5, "5a25462abd0f2b43"}},
        {"HEA.dat", {24, "1f2fdad60f67461d"}},       {"HEAA.dat", {24, "b0a7d2660df04cfc"}},
        {"HEB.dat", {24, "ce64d715928d24b1"}},       {"HEM.dat", {24, "461f46c8e60daff5"}},
        {"HD.dat", {42, "bcfc50b3682406c4"}},        {"HL.dat", {35, "6e62aef86e9d53bd"}},
        {"HP.dat", {31, "7c6f08ae14eb3828"}},        {"Lgleich.dat", {91, "81aa959fdf513034"}},
        {"Lungleich.dat", {43, "288fd4dcd6d80058"}}, {"U.dat", {24, "48f29f925007ea55"}},
        {"UAP.dat", {9, "b0a6cb9ec0d39c82"}},        {"UPE.dat", {14, "aa7e9a697d3757a4"}},
        {"QROk.dat", {148, "e2adaddf4a3e5b6a"}},     {"QROw.dat", {106, "dd4a9e704e1cd4db"}},
        {"RROk.dat", {163, "ef553c016f5e09eb"}},     {"RROw.dat", {112, "c241e7ca83ed575b"}},
        {"ROk.dat", {269, "e809cd5d77d6102f"}},      {"ROw.dat", {269, "e809cd5d77d6102f"}},
        {"T.dat", {10, "b120aa370ab57e7e"}},         {"IPEhalb.dat", {22, "3924aa0a9ca8ec0f"}},
        {"HEAhalb.dat", {24, "1d3c263d76f0ce97"}},   {"HEBhalb.dat", {24, "1d7da44e9440cb95"}},
        {"HEMhalb.dat", {24, "2807bc5c3690bd99"}},   {"Z.dat", {6, "a5580e99b2700456"}},
        {"I.dat", {20, "d379017d9b486468"}},
    };
    const auto read = [](const char* file, int columns, common::ProfileTable& t) {
        QString problem;
        EXPECT_TRUE(t.readSeries(1, kData + QStringLiteral("/profiles/") + QLatin1String(file), columns, &problem))
            << file << ": " << problem.toStdString();
    };
    for (const common::ProfileSeriesInfo& s : common::SteelProfileSeries()) {
        common::ProfileTable t;
        read(s.fileName, s.valuesPerRow, t);
        const auto& [count, print] = before.at(s.fileName);
        EXPECT_EQ(t.count(1), count) << s.fileName;
        EXPECT_EQ(fingerprint(seriesText(t, s.valuesPerRow)), print) << s.fileName;
    }
    const auto row = [](const common::ProfileTable& t, const QString& name) {
        for (int r = 1; r <= t.count(1); ++r)
            if (t.value(1, 1, r).str() == name)
                return r;
        ADD_FAILURE() << "no " << name.toStdString();
        return 0;
    };
    // Published dimensions (EN 10365): IPE 200 h 200, b 100, tw 5.6, tf 8.5, r 12, curves a and b;
    // HEB 300 300, 300, 11, 19, 27.
    common::ProfileTable ipe, heb, own;
    read("IPE.dat", 8, ipe);
    const int i = row(ipe, QStringLiteral("IPE 200"));
    const double ipe200[] = {200, 100, 5.6, 8.5, 12};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(ipe.number(1, c + 2, i), ipe200[c]) << "IPE 200 column " << c + 2;
    EXPECT_EQ(ipe.value(1, 7, i).str(), QStringLiteral("a"));
    EXPECT_EQ(ipe.value(1, 8, i).str(), QStringLiteral("b"));
    read("HEB.dat", 8, heb);
    const int h = row(heb, QStringLiteral("HEB 300"));
    const double heb300[] = {300, 300, 11, 19, 27};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(heb.number(1, c + 2, h), heb300[c]) << "HEB 300 column " << c + 2;
    // The own profiles, a value a line: IPE 200 with A 28.5 cm², Iy 1943 cm4 and Iz 142 cm4 as published.
    read("Profildatei.dat", 21, own);
    EXPECT_EQ(own.count(1), 3);
    EXPECT_EQ(fingerprint(seriesText(own, 21)), QByteArray("02491ee1b9133da1"));
    EXPECT_EQ(own.value(1, 1, 1).str(), QStringLiteral("IPE 200 eigen"));
    EXPECT_NEAR(own.number(1, 3, 1), 28.5, 0.05);
    EXPECT_NEAR(own.number(1, 4, 1), 1943, 0.5);
    EXPECT_NEAR(own.number(1, 5, 1), 142.4, 0.05);
    EXPECT_EQ(own.number(1, 19, 1), 200);
}

TEST(ShippedFiles, EveryDesignTableReadsAsBefore)
{
    using K = common::DesignTableKind;
    const struct {
        K kind;
        int rows;
        QByteArray print;
    } tables[] = {{K::Kd, 34, "76eddc9034ad796b"}, {K::Kd2, 31, "c411071a95b8b285"}, {K::Rho, 20, "9be7376226572dca"}};
    std::map<K, common::DesignTable> read;
    for (const auto& t : tables) {
        read[t.kind] = common::readDesignTable(
            kData + QStringLiteral("/design-tables/") + QLatin1String(common::designTableFile(t.kind)), t.kind);
        EXPECT_EQ(read[t.kind].rows(), t.rows) << common::designTableFile(t.kind);
        EXPECT_EQ(fingerprint(tableText(read[t.kind])), t.print) << common::designTableFile(t.kind);
    }
    // As the tables hold them: kd of C12/15 in row 1, the last row's ks, x/d and z/d, the ks1 heads.
    EXPECT_EQ(read[K::Kd].at(1, 1), 27.022);
    EXPECT_EQ(read[K::Kd].at(34, 10), 2.817);
    EXPECT_EQ(read[K::Kd].at(34, 11), 0.45);
    EXPECT_EQ(read[K::Kd].at(34, 12), 0.813);
    EXPECT_EQ(read[K::Kd2].at(1, 1), 2.229);
    EXPECT_EQ(read[K::Rho].at(1, 2), 2.60);
    EXPECT_EQ(read[K::Rho].at(1, 13), 2.82);
    EXPECT_EQ(read[K::Rho].at(2, 1), 0.06542);
}

} // namespace
