#include "common/core/place_list.h"
#include "common/core/snow_wind_defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace common;

namespace {

TEST(PlaceAndDefaultsFiles, ZerosAndAMissingFileTakeTheReplacements)
{
    const SnowWindDefaults missing = readSnowWindDefaults(QByteArray());
    EXPECT_EQ(missing.DefaultSnowLoadSk, 0.89f);
    EXPECT_EQ(missing.DefaultQref, 0.32);
    EXPECT_EQ(missing.DefaultVelocityPressure, 0.5);
    EXPECT_EQ(missing.DefaultWindZone, 1);
    EXPECT_EQ(missing.DefaultTerrainCategory, 1);
    EXPECT_EQ(missing.DefaultSnowZone, 3);
    EXPECT_EQ(missing.DefaultSiteAltitude, 300);
    EXPECT_EQ(missing.DefaultBuildingHeight, 8.0f);
    EXPECT_EQ(missing.DefaultNorthLowland, 0);

    const SnowWindDefaults read = readSnowWindDefaults("1.1,0.39,0.65,2,3,2,0,12.5,-1\r\n");
    EXPECT_EQ(read.DefaultSnowLoadSk, 1.1f);
    EXPECT_EQ(read.DefaultQref, 0.39);
    EXPECT_EQ(read.DefaultWindZone, 2);
    EXPECT_EQ(read.DefaultSnowZone, 2);
    EXPECT_EQ(read.DefaultSiteAltitude, 300);
    EXPECT_EQ(read.DefaultBuildingHeight, 12.5f);
    EXPECT_EQ(read.DefaultNorthLowland, -1);

    // Too small for the float they are kept in: zeros, so the replacements.
    const SnowWindDefaults tiny = readSnowWindDefaults("5E-234,0.39,0.65,2,3,2,0,1E-60,0\r\n");
    EXPECT_EQ(tiny.DefaultSnowLoadSk, 0.89f);
    EXPECT_EQ(tiny.DefaultBuildingHeight, 8.0f);
    EXPECT_EQ(readSnowWindDefaults(snowWindDefaultsBytes(tiny)).DefaultSnowLoadSk, 0.89f);
}

TEST(PlaceAndDefaultsFiles, PlaceListsGetTheirLeadingZeros)
{
    std::vector<PlaceRecord> places;
    const QByteArray main = "2\r\n"
                            "1234,\"Adorf\",\"Kreis\",\"Bezirk\",\"Sachsen\",30,420,\"2\",1,#FALSE#,#FALSE#,#FALSE#,200,150\r\n"
                            "\"10115\",\"Berlin\",\"\",\"\",\"Berlin\",\"030\",34,\"2\",2,#TRUE#,#FALSE#,#FALSE#,290,90\r\n";
    EXPECT_EQ(readPlaceList(main, places), 2);
    const QByteArray user = "2\r\n99999,\"Neuort\",\"\",\"\",\"\",9999,12,\"1\",1,0,0,0,1,1\r\n5,\"kurz\"\r\n";
    EXPECT_EQ(readPlaceList(user, places), 1);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].fields[1].str(), QStringLiteral("01234"));
    EXPECT_EQ(places[0].fields[6].str(), QStringLiteral("030"));
    EXPECT_EQ(places[1].fields[1].str(), QStringLiteral("10115"));
    EXPECT_EQ(places[1].fields[6].str(), QStringLiteral("030"));
    EXPECT_EQ(places[2].fields[2].str(), QStringLiteral("Neuort"));
    EXPECT_EQ(places[2].fields[6].str(), QStringLiteral("09999"));
    EXPECT_EQ(readPlaceList(QByteArray(), places), 0);
}

TEST(PlaceAndDefaultsFiles, AnEmptyAreaCodeStaysEmptyAndDefaultsReadBack)
{
    std::vector<PlaceRecord> places;
    ASSERT_EQ(readPlaceList("1\r\n\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",\"\",\"\",\"\",\"\",300,200\r\n", places), 1);
    EXPECT_EQ(places[0].fields[6].str(), QString());
    EXPECT_TRUE(places[0].fields[8].str().isEmpty());

    SnowWindDefaults d;
    d.DefaultSnowLoadSk = 0.85f;
    d.DefaultSiteAltitude = 450;
    d.DefaultNorthLowland = -1;
    EXPECT_EQ(snowWindDefaultsBytes(d), QByteArray("0.85,0.32,0.5,1,1,3,450,8,-1\r\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath(kSnowWindDefaultsFileName);
    ASSERT_TRUE(writeSnowWindDefaultsFile(path, d));
    const SnowWindDefaults back = readSnowWindDefaultsFile(path);
    EXPECT_EQ(back.DefaultSnowLoadSk, 0.85f);
    EXPECT_EQ(back.DefaultSiteAltitude, 450);
    EXPECT_EQ(back.DefaultNorthLowland, -1);
}

} // namespace
