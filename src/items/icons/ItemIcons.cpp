#include "items/icons/ItemIcons.h"

#include "base/Error.h"
#include "items/icons/ItemSprites.h"

namespace HX {

// A scene's bindings call these, and no error may cross into the scene's script.

QStringList ItemIcons::run(int first, int last) {
    QStringList sprites;
    base::guarded("item pictures", [&] { sprites = composeItemSprites({{first, last}}); });
    return sprites;
}

QString ItemIcons::of(int item) {
    QString sprite;
    base::guarded("item picture", [&] { sprite = composeItemSprite(item); });
    return sprite;
}

} // namespace HX

#include "moc_ItemIcons.cpp"
