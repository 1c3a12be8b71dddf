/*
 * Hands composed item pictures to scenes as strings and lists. Calls that read table rows go
 * through `base::guarded`, with the result declared outside it, so that a failure still leaves
 * something to return.
 */
#include "items/icons/ItemIcons.h"

#include "base/Error.h"
#include "items/icons/ItemSprites.h"
#include "tables/ItemKind.h"
#include "ui/Sprites.h"

namespace HX {

// A scene's bindings call these, and no error may cross into the scene's script.

QStringList ItemIcons::run(int first, int last) {
    return runs({first, last});
}

QStringList ItemIcons::runs(const QList<int>& bounds) {
    QStringList sprites;
    base::guarded("item pictures", [&] {
        // Takes the bounds in pairs, so a last one without a partner is ignored. A run that fails
        // adds nothing, while the runs before it stay.
        for (qsizetype first = 0; first + 1 < bounds.size(); first += 2)
            sprites += composeItemSprites({{bounds.at(first), bounds.at(first + 1)}});
    });
    return sprites;
}

QString ItemIcons::of(int item) {
    QString sprite;
    base::guarded("item picture", [&] { sprite = composeItemSprite(item); });
    return sprite;
}

QStringList ItemIcons::bases() {
    // Needs no guard, as these pictures depend on no table row.
    return composeBaseSprites();
}

QStringList ItemIcons::beasts() {
    QStringList sprites;
    base::guarded("beast pictures", [&] { sprites = composeBeastSprites(); });
    return sprites;
}

QString ItemIcons::emptySlot() {
    return ui::tileSprite("mark/plus", qToUnderlying(Grade::None));
}

} // namespace HX

#include "moc_ItemIcons.cpp"
