#include "shell/patch/SignedDownload.h"

#include "base/Log.h"
#include "platform/Config.h"
#include "platform/Signature.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

using platform::http::Response;

void fail(const QString& address, const QString& reason, const SignedCompletion& done) {
    base::log::error(base::format("Could not load {0}: {1}", address, reason));
    done(std::nullopt);
}

engine::Task verify(const QString& address, const QByteArray& content, const SignedCompletion& done) {
    return RW::Util::fetch(address + ".sig", [=](const Response& signature) {
        if (!signature.ok())
            return fail(address, "its signature is missing: " + signature.error, done);
        if (!platform::signature::verify(content, signature.body, platform::config().patch.publicKey))
            return fail(address, "its signature does not match", done);
        done(content);
    });
}

// Comes a frame later, as a failed download does.
engine::Task refuse(QString address, SignedCompletion done) {
    co_await engine::nextFrame();
    fail(address, "it is not an https address", done);
}

/// Refuses, a frame later, an address that is not an https one.
bool isRefused(engine::Component& owner, const QString& address, const SignedCompletion& done) {
    if (QUrl(address).scheme() == u"https")
        return false;
    owner.startTask(refuse(address, done));
    return true;
}

/// The text download says nothing when it fails, and has logged why: it ends without having handed over a text. The
/// failure comes a frame later at the soonest, as a refusal does.
engine::Task followToItsEnd(engine::Task download, std::shared_ptr<const bool> hasArrived, SignedCompletion done) {
    do
        co_await engine::nextFrame();
    while (download.isRunning());
    if (!*hasArrived)
        done(std::nullopt);
}

} // namespace

void downloadSigned(engine::Component& owner, const QString& address, SignedCompletion done) {
    if (isRefused(owner, address, done))
        return;
    owner.startTask(RW::Util::fetch(address, [owner = base::Ref(&owner), address, done](const Response& file) {
        if (!file.ok())
            return fail(address, file.error, done);
        if (file.body.isEmpty())
            return fail(address, "it is empty", done);
        owner->startTask(verify(address, file.body, done));
    }));
}

void downloadSignedText(engine::Component& owner, const QString& address, SignedCompletion done) {
    if (isRefused(owner, address, done))
        return;
    const auto hasArrived = std::make_shared<bool>(false);
    const engine::Task download = owner.startTask(
        RW::Util::loadFile(address, [owner = base::Ref(&owner), address, done, hasArrived](const QString& text) {
            *hasArrived = true;
            if (text.isEmpty())
                return fail(address, "it is empty", done);
            owner->startTask(verify(address, text.toUtf8(), done));
        }));
    owner.startTask(followToItsEnd(download, hasArrived, done));
}

} // namespace HX
