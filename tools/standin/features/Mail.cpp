/*
 * Gives a veteran three mails that expire in a week, and pays out and removes a mail when the
 * player takes it.
 */
#include "base/Clock.h"
#include "standin/Feature.h"

namespace standin {
namespace {

constexpr int week = 7 * 24 * 3600;

void deliverMails(Player& player) {
    const int expiry = static_cast<int>(base::clock::unixTime()) + week;
    // The last number is the silver that `handleMail` pays, so it has to agree with the amount in
    // the text.
    player.mails = {
        {"竞技奖励", "主公在上一届竞技中名列前茅，特赐白银200两。", "", expiry, 200},
        {"运输战报", "您的粮队已平安抵达，沿途商贾献上白银80两，请主公查收。押运的将士均已归营，随时听候调遣。", "",
         expiry, 80},
        {"维护补偿", "昨夜停服维护，奉上白银50两。", "", expiry, 50},
    };
}

void handleMail(Player& player, int row) {
    if (row < 0 || row >= std::ssize(player.mails))
        return; // taken already, by a tap that came before the list was pushed again
    // The amount is read before the erase, after which this row would mean the next mail.
    player.baiyi += player.mails.at(row).data;
    player.mails.erase(player.mails.begin() + row);
    player.show("领取成功");
}

const Feature mail([](Hooks& on) {
    on.veteran(deliverMails);
    on.handle_mail(handleMail);
});

} // namespace
} // namespace standin
