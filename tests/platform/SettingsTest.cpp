/*
 * Tests the settings store through its file in a sandboxed data folder. Values are served from
 * memory and saved to settings.ini, so the tests read the file directly, or call reload(), to tell
 * what is on disk from what is merely remembered. The last test covers credentials, which must not
 * reach that folder at all.
 */
#include "platform/Settings.h"

#include "Files.h"
#include "platform/Credentials.h"
#include "platform/Sandbox.h"
#include "support/LogGuard.h"

#include <QCoreApplication>
#include <QDir>

#include <gmock/gmock.h>

namespace platform {
namespace {

class SettingsTest : public testing::Test {
protected:
    Sandbox sandbox;
    // Declared after the sandbox because it needs the sandbox's folder. It is fixed here and does
    // not follow a later setDataFolder().
    const QString path = dataFolder() + "/settings.ini";
};

TEST_F(SettingsTest, AwkwardKeysAndValuesComeBackInTheNextRun) {
    // Several keys differ only in case, in the kind or number of slashes, or in an escape, so any
    // normalising would make them collide. The values hold characters with a meaning in INI files.
    const QMap<QString, QString> values = {
        {"7Canvas/阵容/slot 1", "1,2, 3"},
        {"a/b", "  padded  "},
        {"a\\b", "line\r\nbreak; \"quoted\" \\ # ="},
        {"a//b", "@Variant(x) 100%25 %BOM"},
        {"A/b", QStringLiteral("\uFEFF公告𠮷")},
        {"a%2Fb", ""},
        {"[x]=y", QString("nul") + QChar(0) + "inside"},
    };
    for (const auto& [key, value] : values.asKeyValueRange())
        settings::setText(key, value);
    settings::setInteger("lowest", INT_MIN);

    // A copy in another folder gets past Qt's own cache of the files that it has parsed.
    const QByteArray saved = test::readFile(path);
    setDataFolder(dataFolder() + "/copy");
    test::writeFile("settings.ini", saved);

    for (const auto& [key, value] : values.asKeyValueRange())
        EXPECT_EQ(settings::text(key, "absent"), value) << qPrintable(key);
    EXPECT_EQ(settings::integer("lowest"), INT_MIN);
    // The stored text is no number, so the default is returned.
    EXPECT_EQ(settings::integer("a/b", -1), -1);
    EXPECT_EQ(settings::text("other", "absent"), "absent");
}

TEST_F(SettingsTest, AnUnchangedValueDoesNotTouchTheDisk) {
    settings::setInteger("slot", 5);
    // With the file gone, a needless save would give itself away by creating it again.
    ASSERT_TRUE(QFile::remove(path));
    settings::setInteger("slot", 5);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsTest, WritesInABatchReachTheDiskTogetherWhenTheOuterBatchEnds) {
    {
        const settings::Batch outer;
        {
            // The end of this inner batch must not save, since the outer one is still open.
            const settings::Batch inner;
            settings::setText("first", "1");
        }
        settings::setInteger("second", 2);
        EXPECT_EQ(settings::text("first"), "1");
        EXPECT_FALSE(QFile::exists(path));
    }
    const QByteArray saved = test::readFile(path);
    EXPECT_THAT(saved.toStdString(), testing::HasSubstr("first=1\nsecond=2"));

    // A reload inside a batch reads what the batch has written so far.
    const settings::Batch batch;
    settings::setText("third", "3");
    settings::reload();
    EXPECT_EQ(settings::text("third"), "3");
}

TEST_F(SettingsTest, ClearingLasts) {
    settings::setText("old", "1");
    settings::clear();
    EXPECT_FALSE(settings::contains("old"));
    settings::setText("new", "2");
    // Reads back the file that the save of "new" wrote, to show that "old" did not return with it.
    settings::reload();
    EXPECT_FALSE(settings::contains("old"));
    EXPECT_TRUE(settings::contains("new"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndReported) {
    test::expectError("is damaged and was set aside");
    const QByteArray zeros(64, '\0');
    test::writeFile("settings.ini", zeros);
    settings::setText("first", "1");

    // Replaces the good file behind the store's back. The second set-aside copy gets a number and
    // leaves the first one intact.
    test::writeFile("settings.ini", "foreign=content\n");
    settings::setText("second", "2");

    EXPECT_EQ(test::readFile(path + ".damaged"), zeros);
    EXPECT_EQ(test::readFile(path + ".damaged-2"), "foreign=content\n");
    settings::reload();
    // Both values are in the file, because the save after the second damage wrote everything held
    // in memory.
    EXPECT_EQ(settings::text("first") + settings::text("second"), "12");
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndMadeUpFor) {
    test::expectError("could not be saved");
    const QString folder = dataFolder();
    QDir(folder).removeRecursively();
    // A plain file under the folder's name keeps the folder from being created, so the save has to
    // fail.
    QFile obstacle(folder);
    obstacle.open(QIODevice::WriteOnly);
    settings::setText("first", "1");
    EXPECT_EQ(settings::text("first"), "1");

    obstacle.remove();
    QDir().mkpath(folder);
    // The next save writes all values, including the one that failed to reach the disk before.
    settings::setText("second", "2");
    EXPECT_THAT(test::readFile(path).toStdString(), testing::HasSubstr("first=1\nsecond=2"));
}

TEST_F(SettingsTest, WithoutAKeychainThePasswordStaysInMemory) {
    credentials::attachKeychain();
    credentials::write("password", "秘密");
    QCoreApplication::processEvents();

    EXPECT_EQ(credentials::read("password"), "秘密");
    EXPECT_TRUE(test::wasLogged("No keychain service"));
    // The password must not end up in a file when there is no keychain to hold it.
    EXPECT_TRUE(QDir(dataFolder()).isEmpty());
    credentials::remove("password");
    EXPECT_EQ(credentials::read("password"), "");
}

} // namespace
} // namespace platform
