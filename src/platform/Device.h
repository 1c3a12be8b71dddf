#pragma once

#include <QObject>

#include <functional>
#include <optional>

/// What the client asks of the device it runs on. Main thread only.
namespace platform::device {

enum class Kind { Desktop, WindowsDesktop, Android, IPhone };

Kind kind();
inline bool isPhone() {
    return kind() == Kind::Android || kind() == Kind::IPhone;
}

/// Makes `kind` answer for another device, so that tests reach a phone's behaviour. An empty value ends the pretence.
void pretendToBe(std::optional<Kind> kind);

/// 32 lower-case hexadecimal digits, the same in every run. It does not give the machine's own identifier away.
QString identifier();

/// How the screen is turned now; the primary orientation where no screen is known.
Qt::ScreenOrientation orientation();

QString clipboardText();
void copyToClipboard(const QString& text);

/// Whether the game is the application that the player is using.
bool hasFocus();

/// Calls `listener` whenever that changes, inside the error boundary, for as long as `owner` lives.
void onFocusChanged(QObject* owner, std::function<void(bool hasFocus)> listener);

} // namespace platform::device
