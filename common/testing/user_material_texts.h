#pragma once

// A program's start with a text in one value of its only user material: a
// value its calculation takes refuses the file (the list is one empty
// entry, the file is named), any other is kept as it stands and written
// back as held.

#include "common/core/user_materials.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace common::testing {

struct UserMaterialTextStart {
    // Runs the program's reading of the file.
    std::function<void()> load;
    // The first entry of the program's user-material list.
    std::function<QString()> firstListed;
    // The program's table after load.
    std::function<const UserMaterialTable&()> table;
    // The values (2 to 10) and extras (1 to 5) the calculation takes.
    std::set<int> takenValues;
    std::set<int> takenExtras;
};

inline void expectTextsRefusedOnlyWhereTaken(const UserMaterialTextStart& s)
{
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    auto check = [&](bool extra, int index, bool taken) {
        UserMaterialTable t;
        UserMaterial& m = t.at(1);
        m.values[UserMaterial::Name] = Cell(QStringLiteral("Eigen"));
        for (int f = UserMaterial::Fmk; f <= UserMaterial::RhoK; ++f)
            m.values[std::size_t(f)] = Cell(double(f));
        m.extras[UserMaterial::BetaN] = Cell(0.8);
        m.extras[UserMaterial::KertoQ] = Cell(0);
        (extra ? m.extras[std::size_t(index)] : m.values[std::size_t(index)]) = Cell(QStringLiteral("Text"));
        const QByteArray bytes = userMaterialBytes(t);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        const std::string what = (extra ? "extra " : "value ") + std::to_string(index);
        platform::test::ScriptedMessages messages;
        if (taken)
            messages.expect(QStringLiteral("Die Datei ") + path + QStringLiteral(" wurde nicht gelesen"));
        s.load();
        EXPECT_EQ(messages.shown().size(), taken ? 1u : 0u) << what;
        EXPECT_EQ(s.firstListed(), taken ? QString() : QStringLiteral("Eigen")) << what;
        EXPECT_EQ(s.table().standsForARefusedFile, taken) << what;
        if (!taken)
            EXPECT_EQ(userMaterialBytes(s.table()), bytes) << what;
    };
    for (int f = UserMaterial::Fmk; f <= UserMaterial::RhoK; ++f)
        check(false, f, s.takenValues.count(f) > 0);
    for (int e = 1; e <= UserMaterialTable::kExtras; ++e)
        check(true, e, s.takenExtras.count(e) > 0);
    QFile::remove(path);
}

} // namespace common::testing
