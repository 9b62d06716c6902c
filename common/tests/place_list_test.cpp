#include "common/core/place_list.h"
#include "common/core/snow_wind_defaults.h"
#include "common/core/text_form.h"
#include "common/testing/damaged_copies.h"
#include "common/testing/not_a_file.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"

#include <QFile>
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

TEST(PlaceAndDefaultsFiles, AnEmptyAreaCodeGetsItsZeroAndDefaultsReadBack)
{
    std::vector<PlaceRecord> places;
    ASSERT_EQ(readPlaceList("1\r\n\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",\"\",\"\",\"\",\"\",300,200\r\n", places), 1);
    EXPECT_EQ(places[0].fields[6].str(), QStringLiteral("0"));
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

// A list read up to a damaged line keeps the places before it and names
// where and why it stopped; a list whose count's places were all read
// names nothing.
TEST(PlaceAndDefaultsFiles, AListIsReadUpToItsFirstDamagedLine)
{
    const QByteArray place = "\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",,,,,300,200\r\n";
    const struct {
        QByteArray bytes;
        int places;
        QString problem;
    } cases[] = {
        {"2\r\n" + place + place, 2, QString()},
        {"0\r\n", 0, QString()},
        {"3\r\n" + place + place, 2, QStringLiteral("Die Datei endet nach Zeile 3, es fehlen weitere Werte.")},
        // What follows the count's last place is not the list's.
        {"1\r\n" + place + place, 1, QString()},
        {"0\r\n" + place, 0, QString()},
        {"1\r\n" + QByteArray(place).replace("\r\n", ",\"mehr\",7\r\n\"x\"\r\n"), 1, QString()},
        // A place split over two lines, one a value a line, two on one line,
        // a map position off the map: read value by value, whole.
        {"2\r\n" + place + QByteArray(place).replace(",113,", ",113\r\n"), 2, QString()},
        {"2\r\n" + place + QByteArray(place).replace(",", "\r\n"), 2, QString()},
        {"2," + QByteArray(place).replace("\r\n", ",") + place, 2, QString()},
        {"2\r\n" + place + QByteArray(place).replace(",300,200", ",-40,1E300"), 2, QString()},
        {"-1\r\n" + place, 0,
         QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 2147483647.")},
    };
    for (const auto& c : cases) {
        std::vector<PlaceRecord> places;
        QString problem;
        EXPECT_EQ(readPlaceList(c.bytes, places, &problem), c.places) << c.bytes.toStdString();
        EXPECT_EQ(places.size(), std::size_t(c.places));
        EXPECT_EQ(problem, c.problem) << c.bytes.toStdString();
    }
    // The map position as the list gives it; far off the map held where a
    // drawing reaches.
    std::vector<PlaceRecord> places;
    ASSERT_EQ(readPlaceList("2\r\n" + place + QByteArray(place).replace(",300,200", ",-40,1E300"), places), 2);
    EXPECT_EQ(placeMapPoint(places[0]), QPoint(300, 200));
    EXPECT_EQ(placeMapPoint(places[1]), QPoint(-40, 100000));
}

// The marker takes each map coordinate on its own as a whole number, one
// the place does not hold as 0; the map's dots only places with both.
TEST(PlaceAndDefaultsFiles, TheMarkerTakesEachCoordinateOnItsOwn)
{
    const struct {
        const char* x;
        const char* y;
        QPoint marker;
        bool dot;
    } cases[] = {
        {"300", "200", QPoint(300, 200), true},
        {"", "200", QPoint(0, 200), false},
        {"120", "", QPoint(120, 0), false},
        {"", "", QPoint(0, 0), false},
        {"-40", "1E300", QPoint(-40, 100000), true},
        // Whole numbers as a conversion takes them: to the nearest, a half
        // to the even one.
        {"120.6", "200.4", QPoint(121, 200), true},
        {"120.5", "201.5", QPoint(120, 202), true},
        {"-40.5", "-41.5", QPoint(-40, -42), true},
        {"99.49", "0.5", QPoint(99, 0), true},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = "1\r\n\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",,,,,"
            + QByteArray(c.x) + "," + QByteArray(c.y) + "\r\n";
        std::vector<PlaceRecord> places;
        QString problem;
        ASSERT_EQ(readPlaceList(bytes, places, &problem), 1) << bytes.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(placeMarkerPoint(places[0]), c.marker) << c.x << "," << c.y;
        EXPECT_EQ(placeMapPoint(places[0]).has_value(), c.dot) << c.x << "," << c.y;
    }
}

// A list grown to its count line gets missing places made up as read ones:
// empty, the area code "0" (an empty one gets its leading "0"); a list as
// long as its count or longer stays as it is.
TEST(PlaceAndDefaultsFiles, MissingPlacesGetTheAreaCodeZero)
{
    const QByteArray place = "52062,\"Aachen\",\"\",\"\",\"Nordrhein-Westfalen\",241,173,\"2\",1,0,0,0,40,170\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        std::size_t count;
        std::size_t size;
    } cases[] = {
        {"3 over one place", "3\r\n" + place, 3, 3},
        {"2 over no place", "2\r\n", 2, 2},
        {"1 over one place", "1\r\n" + place, 1, 1},
        {"grown to 0", "1\r\n" + place, 0, 1},
    };
    for (const auto& c : cases) {
        std::vector<PlaceRecord> places;
        const std::size_t read = std::size_t(readPlaceList(c.bytes, places));
        addMissingPlaces(places, c.count);
        ASSERT_EQ(places.size(), c.size) << c.what;
        if (read == 1) {
            EXPECT_EQ(places[0].fields[2].str(), QStringLiteral("Aachen")) << c.what;
            EXPECT_EQ(places[0].fields[6].str(), QStringLiteral("0241")) << c.what;
        }
        for (std::size_t i = read; i < places.size(); ++i)
            for (std::size_t f = 1; f <= 14; ++f)
                EXPECT_EQ(places[i].fields[f].str(), f == 6 ? QStringLiteral("0") : QString())
                    << c.what << " place " << i << " field " << f;
    }
}

// The first places of the shipped list with each of their bytes, numbers,
// line ends, fields and texts damaged: the list is not read whole, or the
// value stays where it stood.
TEST(PlaceAndDefaultsFiles, NoDamagedCopyOfAPlaceListIsTakenWithoutAWord)
{
    QFile shipped(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/places/D.dat"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray good = "4\r\n";
    shipped.readLine();
    // The area codes as they read: an empty one gets its "0".
    for (int i = 0; i < 4; ++i) {
        QList<QByteArray> fields = shipped.readLine().split(',');
        if (fields[5] == "\"\"")
            fields[5] = "\"0\"";
        good += fields.join(',');
    }
    const auto readCopy = [](const QByteArray& bytes) {
        std::vector<PlaceRecord> places;
        QString problem;
        common::testing::ReadResult r;
        const int n = readPlaceList(bytes, places, &problem);
        r.taken = problem.isEmpty();
        r.saved = QByteArray::number(n) + "\r\n";
        for (const PlaceRecord& p : places)
            for (int f = 1; f <= 14; ++f)
                r.saved += TextWriter::fieldText(p.fields[std::size_t(f)]) + (f < 14 ? "," : "\r\n");
        return r;
    };
    ASSERT_EQ(readCopy(good).saved, good);
    using namespace common::testing;
    std::vector<DamagedCopy> copies = withBytesNumbersAndCheckBoxesDamaged(good);
    for (auto&& more : {withLineEndsFieldsAndTextsDamaged(good), withStructureDamaged(good), cutCopies(good),
                        cutInsideFields(good), withCountDigitChanged(good), withLineAdded(good, "1")})
        copies.insert(copies.end(), more.begin(), more.end());
    // What follows the CR that ends the last place is not the list's: a copy
    // changed only behind it (the LF turned into a line of its own, bytes
    // added) reads as the good one.
    const QByteArray places = good.chopped(1);
    std::erase_if(copies, [&](const DamagedCopy& c) { return c.bytes != good && c.bytes.startsWith(places); });
    expectNoDamageTakenSilently(copies, readCopy, {});
}

// A program that keeps the count in 16 bits reads a count line beyond 32767
// as no count: no place of the list is taken, however many stand behind it.
TEST(PlaceAndDefaultsFiles, ACountLineBeyondTheProgramsCountTakesNoPlace)
{
    const QByteArray place = "\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",,,,,300,200\r\n";
    const auto list = [&](const QByteArray& countLine, int places) {
        QByteArray bytes = countLine + "\r\n";
        for (int i = 0; i < places; ++i)
            bytes += place;
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        int mostPlaces;
        int places;
        int countLine; // the count the first line gives, 0: none
        const char* problem; // empty: read whole
        PlaceCount kind = PlaceCount::Whole;
    } cases[] = {
        {"40000 over 10 places, 16 bits", list("40000", 10), 32767, 0, 0,
         "Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767."},
        {"32768 over 1 place, 16 bits", list("32768", 1), 32767, 0, 0,
         "Zeile 1: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767."},
        {"2 over 2 places, 16 bits", list("2", 2), 32767, 2, 2, ""},
        {"5 over 3 places, 16 bits", list("5", 3), 32767, 3, 5, "Die Datei endet nach Zeile 4, es fehlen weitere Werte."},
        {"40000 over 10 places, any count", list("40000", 10), kAnyPlaceCount, 10, 40000,
         "Die Datei endet nach Zeile 11, es fehlen weitere Werte."},
        // An integer count rounds half to even: 2.5 gives 2, 3.5 gives 4,
        // 2.7 gives 3; 32767.5 gives 32768, beyond 16 bits.
        {"2.5 over 3 places, integer", list("2.5", 3), 32767, 2, 2, "", PlaceCount::Rounded},
        {"3.5 over 4 places, integer", list("3.5", 4), 32767, 4, 4, "", PlaceCount::Rounded},
        {"2.7 over 3 places, integer", list("2.7", 3), 32767, 3, 3, "", PlaceCount::Rounded},
        {"32767.5 over 1 place, integer", list("32767.5", 1), 32767, 0, 0,
         "Zeile 1: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.", PlaceCount::Rounded},
        {"2.5 over 3 places, whole number", list("2.5", 3), kAnyPlaceCount, 0, 0,
         "Zeile 1: „2.5“ ist keine ganze Zahl."},
    };
    for (const auto& c : cases) {
        std::vector<PlaceRecord> places;
        QString problem;
        int countLine = -1;
        EXPECT_EQ(readPlaceList(c.bytes, places, &problem, c.mostPlaces, &countLine, c.kind), c.places) << c.what;
        EXPECT_EQ(countLine, c.countLine) << c.what;
        EXPECT_EQ(places.size(), std::size_t(c.places)) << c.what;
        EXPECT_EQ(problem, QString::fromUtf8(c.problem)) << c.what;
    }
}

// A list of the program's start that was not read whole is named once, with
// its path, what the list took of it, the line and the reason; the file
// stays as it is, so the places behind the damage are not lost. A missing
// or whole list says nothing.
TEST(PlaceAndDefaultsFiles, AListReadInPartIsNamedOnceAndStaysAsItIs)
{
    const QByteArray dresden = "\"01067\",\"Dresden\",\"\",\"\",\"Sachsen\",\"\",113,\"\",,,,,300,200\r\n";
    const QByteArray aachen = "52062,\"Aachen\",\"\",\"\",\"Nordrhein-Westfalen\",\"\",173,\"\",,,,,40,170\r\n";
    // The 5 of the postal code turned into a byte of another code page.
    const QByteArray damaged = QByteArray(aachen).replace("52062", "\3602062");
    const QString path = platform::Context::instance().programFile(kUserPlaceFileName);
    const struct {
        QByteArray bytes;
        int places;
        QString message; // after the path
    } cases[] = {
        {"2\r\n" + dresden + aachen, 2, QString()},
        {"1\r\n" + dresden + damaged + aachen, 1, QString()},
        {"3\r\n" + dresden + damaged + aachen, 1,
         QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                        "unverändert.\nZeile 3: „ð2062“ ist keine Zahl.")},
        {"4\r\n" + dresden + aachen + damaged + dresden, 2,
         QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihre ersten 2 Orte. Die Datei bleibt "
                        "unverändert.\nZeile 4: „ð2062“ ist keine Zahl.")},
        {"3\r\n" + dresden + aachen, 2,
         QStringLiteral(" wurde nur zum Teil gelesen; die Ortsliste enthält nur ihre ersten 2 Orte. Die Datei bleibt "
                        "unverändert.\nDie Datei endet nach Zeile 3, es fehlen weitere Werte.")},
        {"2x\r\n" + dresden + aachen, 0,
         QStringLiteral(" wurde nicht gelesen; die Ortsliste enthält keinen ihrer Orte. Die Datei bleibt "
                        "unverändert.\nZeile 1: „2x“ ist keine Zahl.")},
    };
    for (const auto& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        std::vector<PlaceRecord> places(1); // a list read before
        {
            platform::test::ScriptedMessages messages;
            if (!c.message.isEmpty())
                messages.expectExactly(QStringLiteral("Die Datei ") + path + c.message, QStringLiteral(" Hinweis"));
            EXPECT_EQ(loadPlaceListFile(path, places), c.places) << c.bytes.toStdString();
            EXPECT_EQ(messages.shown().size(), c.message.isEmpty() ? 0 : 1);
        }
        EXPECT_EQ(places.size(), std::size_t(1 + c.places));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes);
        f.close();
    }
    QFile::remove(path);
    std::vector<PlaceRecord> places;
    {
        platform::test::ScriptedMessages none;
        EXPECT_EQ(loadPlaceListFile(path, places), 0);
    }
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        ASSERT_TRUE(n.place(path)) << n.what;
        platform::test::ScriptedMessages messages;
        messages.expectExactly(
            QStringLiteral("Die Datei ") + path
                + QStringLiteral(" wurde nicht gelesen; die Ortsliste enthält keinen ihrer Orte. Die "
                                 "Datei bleibt unverändert.\n")
                + QString::fromUtf8(n.reason),
            QStringLiteral(" Hinweis"));
        EXPECT_EQ(loadPlaceListFile(path, places), 0) << n.what;
        EXPECT_TRUE(places.empty());
        QDir().rmdir(path);
        QFile::remove(path);
    }
}

// The site dialogs' note on the list's sources and licences is German, as
// the rest of the interface.
TEST(PlaceAndDefaultsFiles, TheSourceNoteIsGerman)
{
    for (const char* source : {"Postleitzahlen und Orte: GeoNames (www.geonames.org), Lizenz CC BY 4.0",
                               "Orte und Geländehöhen: GeoNames cities500, Lizenz CC BY 4.0",
                               "Vorwahlen: libphonenumber, © The Libphonenumber Authors, Apache-Lizenz 2.0"})
        EXPECT_TRUE(kPlaceAttribution.contains(QString::fromUtf8(source))) << source;
    for (const char* english : {"Postal", "places", "terrain", "heights", "converted", "area codes", "License"})
        EXPECT_FALSE(placeListNote().contains(QString::fromUtf8(english))) << english;
}

} // namespace
