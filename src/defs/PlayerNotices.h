#pragma once

#include <QString>

/// Where the server's texts for the player appear. The shell installs one as `Account::notices`; each method does
/// nothing while the scene has no place for its text.
class PlayerNotices {
public:
    virtual ~PlayerNotices() = default;

    /// A line of the main screen's message log.
    virtual void addBattleText(const QString& text) = 0;
    /// A line on the broadcast line.
    virtual void broadcast(const QString& text) = 0;
    virtual void showToast(const QString& text) = 0;
    /// A toast in the second style.
    virtual void showSecondToast(const QString& text) = 0;
};
