/*
 * Turns the command line into a configuration and a data folder in force, or into a text and
 * status to exit with. Parsing errors come first, then --help and --version, and only then are the
 * options applied. Whatever apply() and its helpers find wrong is thrown as base::Error and
 * becomes a usage error in startUp().
 */
#include "platform/StartUp.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/ConfigFile.h"
#include "platform/DataFolder.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr int usageErrorStatus = 2;

QString standardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/corvenna";
}

QString defaultConfigFile() {
    return standardFolder(QStandardPaths::GenericConfigLocation) + "/corvenna.ini";
}

QString defaultDataFolder() {
    return standardFolder(QStandardPaths::GenericDataLocation);
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Corvenna, an online war-strategy game set in ancient China.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
        {"server", "Log in at this server, whatever the configuration says.", "HOST:PORT"},
        {"config", base::format("Read this configuration (default: {0}, if it exists).", defaultConfigFile()), "FILE"},
        {"data-dir", base::format("Keep the player's settings here (default: {0}).", defaultDataFolder()), "DIR"},
    });
}

QString helpText(const QCommandLineParser& parser) {
    // Qt's own first line needs an application object to know the program's name.
    return "Usage: corvenna [options]\n" + parser.helpText().section(u'\n', 1);
}

/// The option's value, or `fallback` when it is absent.
QString valueOf(const QCommandLineParser& parser, const QString& option, const QString& fallback) {
    // An option that is given but empty, as in `--data-dir=`, is an error; falling back silently
    // would hide the mistake.
    if (!parser.isSet(option))
        return fallback;
    if (parser.value(option).isEmpty())
        throw base::Error(base::format("--{0} needs a value", option));
    return parser.value(option);
}

void overrideServer(Config& config, const QString& address) {
    try {
        // "host:8000" is split at the first colon into "host" and "8000". Without a colon the port
        // text is empty. Both go through setConfigValue(), which judges them.
        setConfigValue(config, "server/host", address.section(u':', 0, 0));
        setConfigValue(config, "server/port", address.section(u':', 1));
    } catch (const base::Error&) {
        // Replaces the error about a single setting with one that names the option the player
        // typed.
        throw base::Error(base::format("bad value \"{0}\" for --server: expected HOST:PORT", address));
    }
}

void apply(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        throw base::Error(base::format("unexpected argument \"{0}\"", parser.positionalArguments().first()));

    // The default file may be missing, and then an empty name is passed on. A file named with
    // --config is passed on unchecked, so that its absence is not hidden here.
    const QString usualFile = QFileInfo::exists(defaultConfigFile()) ? defaultConfigFile() : QString();
    Config config = readConfig(valueOf(parser, "config", usualFile));
    // Comes after the file is read, so that the option wins over it.
    if (parser.isSet("server"))
        overrideServer(config, parser.value("server"));
    // The configuration and both overrides have been read by the time anything is put in force, so
    // a bad option leaves the old state in place.
    setDataFolder(valueOf(parser, "data-dir", defaultDataFolder()));
    setConfig(std::move(config));
}

EarlyExit usageError(const QString& message) {
    return {usageErrorStatus, base::format("corvenna: {0}\n", message)};
}

} // namespace

std::optional<EarlyExit> startUp(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText() + " Try --help.");
    // Answered before the configuration is read, so that a broken file cannot keep the player from
    // the help or the version.
    if (parser.isSet("help"))
        return EarlyExit{0, helpText(parser)};
    if (parser.isSet("version"))
        return EarlyExit{0, "corvenna " CORVENNA_VERSION "\n"};

    try {
        apply(parser);
        return std::nullopt;
    } catch (const base::Error& error) {
        return usageError(error.what());
    }
}

} // namespace platform
