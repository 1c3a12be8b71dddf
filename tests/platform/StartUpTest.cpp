/*
 * Calls startUp with command lines, environment variables and ini files, then checks the global
 * configuration or the early exit. An empty result means that the program may go on, while an
 * EarlyExit carries the status and the text to show. The fixture's helpers build the arguments:
 * one puts the program name and data folder in front, the other writes a numbered ini file and
 * names it with --config. Where a setting has several sources, the command line and the
 * environment win over the file.
 */
#include "platform/StartUp.h"

#include "Files.h"
#include "platform/ConfigFile.h"
#include "platform/Sandbox.h"
#include "support/LogGuard.h"
#include "support/servers/Certificate.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

class StartUpTest : public testing::Test {
protected:
    // The given arguments come last, so a test can pass a second --data-dir, which then replaces
    // the one set here.
    static std::optional<EarlyExit> run(const QStringList& arguments) {
        return startUp(QStringList{"corvenna", "--data-dir", dataFolder()} + arguments);
    }

    // Files are named 1.ini, 2.ini and so on in the order of the calls. The table of mistakes
    // relies on that numbering.
    QStringList withFile(const QByteArray& content) {
        return {"--config", test::writeFile(QString::number(++m_files) + ".ini", content)};
    }

    Sandbox sandbox;

private:
    // GoogleTest builds a new fixture for each test, so the numbering starts again at 1.ini.
    int m_files = 0;
};

TEST_F(StartUpTest, HelpAndVersionEndWell) {
    const EarlyExit help = run({"--help"}).value();
    EXPECT_EQ(help.status, 0);
    for (const char* text : {"Usage: corvenna", "--server <HOST:PORT>", "--config <FILE>", "--data-dir <DIR>"})
        EXPECT_THAT(help.text.toStdString(), HasSubstr(text));

    const EarlyExit version = run({"--version"}).value();
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, "corvenna 5.3\n");
}

TEST_F(StartUpTest, TheCommandLineAndTheEnvironmentHoldOverTheFile) {
    qputenv("CORVENNA_MAIL_PASSWORD", "from the environment");
    // A guard, because a failing ASSERT returns from the test early and the variable would
    // otherwise reach later tests.
    const auto unset = qScopeGuard([] { qunsetenv("CORVENNA_MAIL_PASSWORD"); });
    const QString caFile = test::writeFile("ca.pem", test::Certificate::usual().certificate().toPem());
    const QString folder = dataFolder() + "/new/folder";
    const QStringList file = withFile("[server]\nhost = a.example\nport = 1\nfilter = blowfish\n"
                                      "[tls]\nca_file = ca.pem\n"
                                      "[time]\nservice = http://time.example/\nadjust_hours = 5.5\n"
                                      "[mail]\npassword = from the file\nreset_password = \"a;b, c\"\n"
                                      "[quick_login]\naccounts = 刘备, guanyu\n");

    // The data folder changes during this call, yet the relative ca_file must still resolve to the
    // file written beforehand in the old folder.
    ASSERT_FALSE(run(file + QStringList{"--server", "b.example:2", "--data-dir", folder}));

    EXPECT_EQ(dataFolder(), folder);
    EXPECT_EQ(config().server.host, "b.example");
    EXPECT_EQ(config().server.port, 2);
    EXPECT_EQ(config().server.filter, Config::Filter::Blowfish);
    EXPECT_EQ(config().tls.caFile, caFile);
    // The slash at the end of the configured address is dropped.
    EXPECT_EQ(config().time.service, "http://time.example");
    EXPECT_EQ(config().time.adjustHours, 5.5);
    EXPECT_EQ(config().mail.sender.authorizationCode, "from the environment");
    // Quotes keep the semicolon and the comma inside one value, whereas the unquoted accounts
    // below are split at the comma and trimmed.
    EXPECT_EQ(config().mail.resetSender.authorizationCode, "a;b, c");
    EXPECT_EQ(config().quickLogin.accounts, (QStringList{"刘备", "guanyu"}));
}

TEST_F(StartUpTest, TheStandardFoldersAreTheDefault) {
    QDir folder(qEnvironmentVariable("XDG_CONFIG_HOME") + "/corvenna");
    const auto remove = qScopeGuard([&] { folder.removeRecursively(); });
    // At this point no corvenna.ini has been written by the test, so starting without a
    // configuration file is allowed.
    ASSERT_FALSE(startUp({"corvenna"}));
    EXPECT_EQ(dataFolder(), qEnvironmentVariable("XDG_DATA_HOME") + "/corvenna");

    // test::writeFile writes below the data folder, so moving that folder puts corvenna.ini where
    // startUp looks when no --config is given.
    setDataFolder(folder.path());
    test::writeFile("corvenna.ini", "[server]\nport = 7\n");
    ASSERT_FALSE(startUp({"corvenna"}));
    EXPECT_EQ(config().server.port, 7);
}

TEST_F(StartUpTest, EachMistakeIsNamedAndEndsWithStatus2) {
    // Braced lists are evaluated from left to right, so the first withFile row writes 1.ini. The
    // later tls/ca_file row names that same file, which exists but holds no certificate. Port
    // 65536 is one above the highest possible port.
    const std::vector<std::pair<QStringList, const char*>> cases = {
        {{"--bogus"}, "bogus"},
        {{"stray"}, "stray"},
        {{"--server"}, "--server"},
        {{"--server", "host"}, "\"host\" for --server"},
        {{"--server", ":80"}, "--server"},
        {{"--server", "host:65536"}, "--server"},
        {{"--config", ""}, "--config"},
        {{"--config", "missing.ini"}, "missing.ini"},
        {{"--data-dir", "/dev/null/folder"}, "/dev/null/folder"},
        {withFile("[server]\njust words\n"), "1.ini: a line is neither"},
        {withFile("[server]\nprot = 1\n"), "unknown key server/prot"},
        {withFile("[server]\nport = 0\n"), "\"0\" for server/port"},
        {withFile("[server]\nudp_hello = short\n"), "server/udp_hello"},
        {withFile("[simulate]\nvideos = yes\n"), "one of false, true"},
        {withFile("[time]\nadjust_hours = nan\n"), "time/adjust_hours"},
        {withFile("[tls]\nca_file = 1.ini\n"), "tls/ca_file"},
        {withFile("[mail]\nusername = nobody\n"), "mail/username"},
        {withFile("[patch]\nserver = http://plain.example\n"), "for patch/server"},
        {withFile("[patch]\nserver = https://patch.example\n"), "needs patch/public_key"},
        {withFile("[patch]\npublic_key = AAAA\n"), "for patch/public_key"},
    };
    for (const auto& [arguments, message] : cases) {
        // A run that unexpectedly succeeds gives an empty optional. value_or lets the checks
        // report that and go on with the next row, where value() would throw and end the test.
        const EarlyExit exit = run(arguments).value_or(EarlyExit{});
        EXPECT_EQ(exit.status, 2) << message;
        EXPECT_THAT(exit.text.toStdString(), HasSubstr(message));
    }
}

TEST_F(StartUpTest, TheShippedFilesAreValidAndTheExampleHoldsEveryKey) {
    EXPECT_FALSE(run({"--config", CORVENNA_CONFIG_FOLDER "/standin.ini"}));
    const QString example = CORVENNA_CONFIG_FOLDER "/example.ini";
    EXPECT_FALSE(run({"--config", example}));
    // The comparison goes both ways: a key missing from the example fails, and so does one that
    // configKeys() lacks. QSettings skips commented lines, so each key needs a live entry.
    EXPECT_THAT(QSettings(example, QSettings::IniFormat).allKeys(), testing::UnorderedElementsAreArray(configKeys()));
}

} // namespace
} // namespace platform
