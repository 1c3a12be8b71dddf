#include "base/Error.h"
#include "base/Text.h"
#include "standin/Receipts.h"
#include "standin/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

struct Options {
    standin::Settings settings;
    /// Empty when no purchases are to be credited.
    QString receiptFolder;
};

Options readOptions(const QCoreApplication& application) {
    // Records are off because BaseService would otherwise add every request to a list for as long
    // as the program runs.
    standin::Settings settings{.keepsRecords = false};
    const QCommandLineOption port("port", "The login server's port; a free one by default.", "number", "0");
    const QCommandLineOption password("password", "The password of the three accounts.", "text", settings.password);
    const QCommandLineOption tcpOnly("tcp-only", "Offer no UDP port, so that clients do not use KCP.");
    const QCommandLineOption receipts("receipts", "Credit the simulated store's receipts in this folder.", "folder");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        base::format("Stands in for Corvenna's login and base servers, on loopback only. Prints the login port, then\n"
                     "serves until it is interrupted. Its accounts are \"{0}\", \"{1}\" and \"{2}\".",
                     standin::account::veteran, standin::account::newcomer, standin::account::admin));
    parser.addHelpOption();
    parser.addOptions({port, password, tcpOnly, receipts});
    // Ends the process itself for --help or an unknown option.
    parser.process(application);

    const int loginPort = base::parseInt(parser.value(port));
    // Checked before the cast, which would quietly turn 70000 into 4464.
    if (!std::in_range<quint16>(loginPort))
        throw base::Error(base::format("{0} is not a port", loginPort));
    settings.loginPort = static_cast<quint16>(loginPort);
    settings.password = parser.value(password);
    settings.offersUdp = !parser.isSet(tcpOnly);
    return {settings, parser.value(receipts)};
}

void serveUntilInterrupted(const Options& options) {
    // Blocked before the server's thread starts, so that only `sigtimedwait` takes them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    standin::Server server(options.settings);
    // Asks the server, since the option may be 0 for a free port. `std::endl` flushes, so a
    // launcher reading through a pipe gets the port at once.
    std::cout << server.loginPort() << std::endl;
    constexpr timespec pause{.tv_sec = 1, .tv_nsec = 0};
    // Gives -1 when the second passes without a signal, and the signal's number, which is
    // positive, when one arrives.
    while (sigtimedwait(&interruptions, nullptr, &pause) < 0) {
        if (!options.receiptFolder.isEmpty())
            standin::redeemReceipts(server, options.receiptFolder);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // The options are read inside the guarded call too, so that a bad port also leads to the
    // failure exit code.
    const bool ran = base::guarded("corvenna-standin", [&] { serveUntilInterrupted(readOptions(application)); });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
