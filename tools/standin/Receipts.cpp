/*
 * Turns the store's receipt files into credit for the player, one edit per file.
 */
#include "standin/Receipts.h"

#include "base/Text.h"
#include "standin/Server.h"

#include <QDir>

namespace standin {
namespace {

constexpr int monthSeconds = 30 * 24 * 3600;
constexpr int silverPerGold = 5;

/// `product` is "monthly_card", or names its gold: "gold_60".
void credit(Player& player, const QString& product) {
    if (product == u"monthly_card") {
        // A card still running is extended from its end, a lapsed one from now.
        player.yuekatime = std::max(player.yuekatime, player.servertime) + monthSeconds;
        player.yuekaclick = 1;
    } else if (const auto gold = base::tryParseInt(product.section(u'_', 1))) {
        // "gold_60" adds 60 to huangjin and vip_huangjin, and 60 * 5 = 300 to baiyi.
        player.huangjin += *gold;
        player.vip_huangjin += *gold;
        player.baiyi += *gold * silverPerGold;
    }
}

} // namespace

void redeemReceipts(Server& server, const QString& folder) {
    for (const QFileInfo& receipt : QDir(folder).entryInfoList({"*.receipt"}, QDir::Files)) {
        // Removal comes first, so a file that cannot be deleted earns nothing instead of being
        // credited on each call.
        if (QFile::remove(receipt.filePath()))
            server.edit([&](Player& player) { credit(player, receipt.baseName()); });
    }
}

} // namespace standin
