#pragma once

#include "city/treasure/XunbaoBase.h"

class Account;

namespace HX {

/// The treasure hunt. The server has fixed each roll beforehand; the client acts it out, then asks for the reward.
class XunbaoManage : public HX::XunbaoBase {
    Q_OBJECT
    QML_ELEMENT

public Q_SLOTS:
    void RamdonDice();
    void onXunbaosChanged();

private:
    void start() override;
    void onApplicationFocus(bool hasFocus) override;
    void offerAutoMode();
    /// `player` is the one who rolls.
    engine::Task spin(base::Ref<Account> player);
    engine::Task walk(base::Ref<Account> player);
    engine::Button& rollButton() const;

    engine::Task m_walk;
};

} // namespace HX
