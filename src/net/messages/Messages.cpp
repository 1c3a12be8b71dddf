/*
 * Indexes the table by name and, for each recipient, by id; `init` must run before a lookup can
 * succeed.
 */
#include "net/messages/Messages.h"

#include "base/Text.h"

namespace Veltor {
namespace {

Messages::ById& mapOf(Message::Recipient recipient) {
    if (recipient == Message::Recipient::Client)
        return Messages::clientMessages;
    return recipient == Message::Recipient::Loginapp ? Messages::loginappMessages : Messages::baseappMessages;
}

} // namespace

SCRIPT_CLASS(Messages)

bool Messages::init() {
    PATCHABLE_STATIC_R(bool);
    for (const Message& message : table()) {
        // Filling again stores the same pointers under the same keys, so repeated calls are
        // harmless.
        messages[message.name] = &message;
        mapOf(message.recipient())[message.id] = &message;
    }
    return true;
}

void Messages::clear() {
    PATCHABLE_STATIC();
    messages.clear();
    clientMessages.clear();
    loginappMessages.clear();
    baseappMessages.clear();
    // Until this returns the maps are incomplete, so no other thread may look up messages
    // meanwhile.
    init();
}

const Message& Messages::named(const QString& name) {
    const auto found = messages.find(name);
    // Before `init` has run, this is the case for every name.
    if (found == messages.end())
        throw base::Error(base::format("Messages: there is no message \"{0}\"", name));
    return *found->second;
}

} // namespace Veltor

#include "moc_Messages.cpp"
