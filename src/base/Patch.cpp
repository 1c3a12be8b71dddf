/*
 * Keeps the list of slots and the replacements installed in them. Slots link themselves in as they
 * are constructed; install finds them by qualified name, stores the replacement under the slot's
 * address and arms the slot, and run converts the arguments and calls it. The map has no lock, so
 * installing, removing and running patches belong on one thread.
 */
#include "base/Patch.h"

#include "base/Log.h"
#include "base/Text.h"

#include <thread>
#include <unordered_map>

namespace base::patch {
namespace {

// Constant initialisation makes this null before the first slot is constructed, whichever source
// file's statics run first.
constinit Slot* firstSlot = nullptr;
std::atomic<std::thread::id> scriptThread;

std::unordered_map<const Slot*, Replacement>& replacements() {
    static std::unordered_map<const Slot*, Replacement> installed;
    return installed;
}

/// "static std::map<int, int> HX::Bag::count(int) const" gives "HX::Bag::count".
std::string_view qualifiedName(std::string_view signature) {
    // The name starts after the last blank, * or & outside angle brackets. In the example above,
    // start moves past "static " and then past the blank after "map<int, int>"; the blank inside
    // the brackets is at depth 1 and does not count.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        depth += (c == '<') - (c == '>');
        if (depth == 0 && c == '(')
            return signature.substr(start, i - start);
        if (depth == 0 && (c == ' ' || c == '*' || c == '&'))
            start = i + 1;
    }
    // Without a parameter list, a bare name such as "RW::Util::GetIPv6" comes back whole.
    return signature.substr(start);
}

} // namespace

Slot::Slot(const char* signature) : m_signature(signature), m_next(std::exchange(firstSlot, this)) {}

bool Slot::isScriptThread() {
    return std::this_thread::get_id() == scriptThread.load();
}

QString Slot::name() const {
    const std::string_view name = qualifiedName(m_signature);
    return QString::fromLatin1(name.data(), std::ssize(name));
}

QVariant Slot::run(std::initializer_list<Argument> arguments) const {
    QVariantList values;
    for (const Argument& argument : arguments)
        values.append(argument.convert(argument.value));
    const Replacement replacement = replacements().at(this); // a copy: the patch may remove itself
    return replacement(values);
}

void Slot::reportFailure(const std::exception& error) const {
    log::error(format("patch of {0}: {1}", name(), error.what()));
}

void install(const QString& name, const Replacement& replacement) {
    const std::string wanted = name.toStdString();
    bool isKnown = false;
    // The loop goes on after a match, since overloads have slots of their own under the same name.
    for (Slot* slot = firstSlot; slot; slot = slot->m_next) {
        if (qualifiedName(slot->m_signature) != wanted)
            continue;
        isKnown = true;
        scriptThread = std::this_thread::get_id();
        // An empty replacement converts to false, which disarms the slot and so brings the method
        // back.
        slot->m_isArmed = static_cast<bool>(replacement);
        replacements()[slot] = replacement;
    }
    if (!isKnown)
        throw Error(format("there is no patch slot \"{0}\"", name));
}

void removeAll() {
    for (Slot* slot = firstSlot; slot; slot = slot->m_next)
        slot->m_isArmed = false;
    replacements().clear();
}

QStringList names() {
    QStringList all;
    for (const Slot* slot = firstSlot; slot; slot = slot->m_next)
        all.append(slot->name());
    all.removeDuplicates();
    return all;
}

bool isStatic(const QByteArray& name) {
    const std::string_view wanted = name.constData();
    bool isKnown = false;
    for (const Slot* slot = firstSlot; slot; slot = slot->m_next) {
        const std::string_view signature = slot->m_signature;
        if (qualifiedName(signature) != wanted)
            continue;
        if (!signature.starts_with("static "))
            return false;
        isKnown = true;
    }
    return isKnown;
}

} // namespace base::patch
