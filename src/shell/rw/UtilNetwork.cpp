/*
 * Handles downloads, mail and the choice of the server. Both loadFile forms end in fetch, a
 * coroutine that waits frame by frame for the answer and then hands it on. Mail for one address
 * goes through the form for several. setServerIP restarts the network driver and works only while
 * no client exists.
 */
#include "shell/rw/Util.h"

#include "base/Log.h"
#include "base/Patch.h"
#include "engine/Stage.h"
#include "net/events/Event.h"
#include "platform/Smtp.h"
#include "shell/startup/VLTMain.h"

#include <QStringDecoder>

namespace RW {
namespace {

/// Unlike `QString::fromUtf8`, keeps a byte-order mark.
QString decodeUtf8(const QByteArray& bytes) {
    using Flag = QStringDecoder::Flag;
    // Stateless takes the bytes as the whole text: a character cut off at the end is an error, not
    // a wait for more.
    return QStringDecoder(QStringDecoder::Utf8, Flag::ConvertInitialBom | Flag::Stateless)(bytes);
}

} // namespace

engine::Task Util::fetch(QString address, platform::http::Completion done) {
    std::optional<platform::http::Response> response;
    QObject request; // dies with the task
    // The callback writes into a local. request is declared after response and so destroyed before
    // it, which leaves no callback to write into a dead variable when the task is stopped.
    platform::http::get(address, &request, [&response](const auto& answer) { response = answer; });
    while (!response)
        co_await engine::nextFrame();
    done(*response);
}

engine::Task Util::loadFile(const QString& fn, const std::function<void(const QString&)>& callback) {
    PATCHABLE_STATIC_R(engine::Task, fn, callback);
    // Both are captured by value, since the caller's references may be gone when the answer
    // arrives.
    return fetch(fn, [fn, callback](const platform::http::Response& response) {
        if (response.ok())
            callback(decodeUtf8(response.body));
        else
            base::log::error(base::format("Could not download {0}: {1}", fn, response.error));
    });
}

engine::Task Util::loadFile(const QString& fn, const base::Callable& callback) {
    return loadFile(fn, [callback](const QString& text) { callback.call({text}); });
}

QString Util::mail_username() {
    return platform::config().mail.sender.address;
}

QString Util::mail_pwd() {
    return platform::config().mail.sender.authorizationCode;
}

void Util::SendEmail(const QString& mailaddress, const QString& body) {
    PATCHABLE_STATIC(mailaddress, body);
    SendEmail(QStringList{mailaddress}, body);
}

void Util::SendEmail(const QStringList& mailaddresss, const QString& body) {
    PATCHABLE_STATIC(mailaddresss, body);
    platform::smtp::send({{mail_username(), mail_pwd()}, mailaddresss, "Corvenna官方邮件", body});
}

void Util::setServerIP(const QString& content) {
    PATCHABLE_STATIC(content);
    // Checked first: failing once the bus is cleared would leave every screen deaf.
    if (Veltor::VeltorApp::app)
        throw base::Error("Only one instance of VeltorApp!");
    const base::Ref<VLTMain> driver = engine::find<VLTMain>();
    // The address is set before initVeltor, which builds the client for it. The bus is emptied
    // before installEvents, as clearing it later would remove the handlers just added.
    driver->ip = content;
    Veltor::Event::clear();
    driver->installEvents();
    driver->initVeltor();
}

// The slots of these two lie in base/Address.cpp, where the network client's connect passes through them too.

QString Util::GetIPv6(const QString& mHost, const QString& mPort) {
    return base::describeAddress(mHost, mPort);
}

base::Address Util::PareseIP(const QString& serverIp, const QString& serverPorts) {
    return base::chooseAddress(serverIp, serverPorts);
}

} // namespace RW
