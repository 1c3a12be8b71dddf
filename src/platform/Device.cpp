/*
 * Answers questions about the machine through Qt's system and GUI classes, and lets a test
 * override the kind of device. The identifier is a keyed hash of the system's machine id or, where
 * there is none, of random bytes kept in the data folder, which must then be set. The clipboard
 * and focus functions need the application object.
 */
#include "platform/Device.h"

#include "base/Error.h"
#include "base/Log.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QScreen>

namespace platform::device {
namespace {

constexpr int identifierBytes = 16;

std::optional<Kind> pretendedKind;

/// For a machine that has no identifier. It is a file of its own, so that it outlives a cleared settings store.
QByteArray madeUpMachineId() {
    const QString path = dataFolder() + "/device-id";
    // An empty file counts as none, and a new identifier replaces it.
    if (QFile stored(path); stored.size() > 0 && stored.open(QIODevice::ReadOnly))
        return stored.readAll();

    const QByteArray id = random::strongBytes(identifierBytes).toHex();
    // QSaveFile puts the file in place only on commit, so a failed write leaves no half-written
    // identifier behind.
    if (QSaveFile file(path); !file.open(QIODevice::WriteOnly) || file.write(id) < 0 || !file.commit())
        base::log::error(path + " could not be saved");
    return id;
}

} // namespace

Kind kind() {
    if (pretendedKind)
        return *pretendedKind;
    // Asked once, as it cannot change during a run. The pretended kind is tested before it and so
    // can change at any time.
    static const QString system = QSysInfo::productType();
    if (system == u"android")
        return Kind::Android;
    if (system == u"windows")
        return Kind::WindowsDesktop;
    return system == u"ios" ? Kind::IPhone : Kind::Desktop;
}

void pretendToBe(std::optional<Kind> kind) {
    pretendedKind = kind;
}

QString identifier() {
    const QByteArray machineId = QSysInfo::machineUniqueId();
    const QByteArray digest = QMessageAuthenticationCode::hash(
        "Corvenna", machineId.isEmpty() ? madeUpMachineId() : machineId, QCryptographicHash::Sha256);
    // Half of the 32-byte digest, written as 32 digits. Changing the key text, the hash or the
    // length gives every device a new identifier.
    return QString::fromLatin1(digest.first(identifierBytes).toHex());
}

Qt::ScreenOrientation orientation() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->orientation() : Qt::PrimaryOrientation;
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool hasFocus() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void onFocusChanged(QObject* owner, std::function<void(bool)> listener) {
    // A phone passes through several inactive states on its way to the background.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, owner,
                     [listener = std::move(listener), hadFocus = hasFocus()](Qt::ApplicationState state) mutable {
                         const bool isActive = state == Qt::ApplicationActive;
                         // Only a change of the answer is reported: going from active to inactive
                         // to suspended calls the listener once, with false, because the second
                         // step finds `hadFocus` already false.
                         if (std::exchange(hadFocus, isActive) != isActive)
                             base::guarded("focus change", [&] { listener(isActive); });
                     });
}

} // namespace platform::device
