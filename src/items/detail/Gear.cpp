/*
 * Puts the name and bonuses of a piece of gear into words and decides which general may wear it.
 * `Piece` converts implicitly from a bag stack and from a worn record, so the same functions serve
 * both. The functions keep no state and read what they need from the item and general tables.
 */
#include "items/detail/Gear.h"

#include "army/troops/BuduiItem.h"
#include "base/Error.h"
#include "base/Text.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"

namespace HX::gear {
namespace {

/// An entry is an attribute and its amount, "1,2"; one without a number says nothing.
QString bonusesOf(const Piece& piece, Excel::BonusTier tier) {
    QStringList bonuses;
    for (const int part : piece.parts) {
        // Empty affix places hold 0 or less and have no row to look up.
        if (part <= 0)
            continue;
        const Excel::ItemRow& item = Excel::Items::row(part);
        for (const int column : Excel::ItemRow::bonusColumns(tier)) {
            const std::vector<int> entry = RW::Util::stringArrayToIntArray(item.GetValue<QString>(column));
            if (!entry.empty())
                bonuses.append(DetailBagitemManage::getZBnameOf(entry.front()) + base::toText(base::at(entry, 1)));
        }
    }
    return bonuses.join(u',');
}

} // namespace

QString nameOf(const Piece& piece) {
    QString name;
    for (const int part : piece.parts) {
        // Prepending turns the stored order round: base A with affixes B and C reads CBA.
        if (part > 0)
            name.prepend(Excel::Items::row(part).name());
    }
    return name;
}

QString bonusLinesOf(const Piece& piece) {
    using enum Excel::BonusTier;
    QString lines;
    // The line break belongs to the later captions, so a tier without bonuses leaves no blank
    // line.
    for (const auto& [tier, caption] : {std::pair{Base, "基础："}, {SixStar, "\n六星："}, {SevenStar, "\n七星："}}) {
        if (const QString bonuses = bonusesOf(piece, tier); !bonuses.isEmpty())
            lines += caption + bonuses;
    }
    return lines;
}

Veltor::zb wornBy(const Veltor::bd& general, GearSlot slot) {
    // The slot's enum value is the index, so this order has to follow that of `GearSlot`.
    return base::at(std::array{general.jlw, general.jls, general.jlbw, general.jlzq}, qToUnderlying(slot));
}

bool suits(const Excel::ItemRow& item, const Veltor::bd& general) {
    const GeneralKind kind = item.requiredKind();
    // The general's own kind is looked up only when the item asks for a particular one.
    return general.maxStar >= item.requiredStar() &&
           (kind <= GeneralKind::Any || kind == Excel::Generals::row(general.index).kind());
}

QString exclusiveWarning(const Excel::ItemRow& item) {
    return base::format("{0}星{1}专属装备{2}\n一旦装备，入骨生根，无法卸下，确定装备？", item.requiredStar(),
                        BuduiItem::rowDataOf(item.exclusiveGeneral()).name(), item.name());
}

} // namespace HX::gear
