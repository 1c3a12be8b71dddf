/*
 * Shows a whole number as a row of sprites and reads it back from them, storing it nowhere else.
 * `setValue` spells the number and gives each image a sprite and an active flag; `value` joins the
 * characters of the active images and parses them. Both directions identify a sprite by the last
 * part of its name.
 */
#include "shell/widgets/GameFont.h"

#include "base/Log.h"
#include "base/Text.h"

namespace RW {
namespace {

// "word:7" gives "7" and "word:negative" gives "-"; a bare character such as "7" comes back
// unchanged.
QString characterOf(const engine::Sprite& sprite) {
    const QString name = sprite.section(u':', -1).section(u'/', -1);
    return name == GameFont::NEGATIVE ? "-" : name == GameFont::POSITIVE ? "+" : name;
}

} // namespace

void GameFont::start() {
    PATCHABLE();
    for (const auto& image : images)
        image->hide();
}

int GameFont::value() const {
    PATCHABLE_R(int);
    const QString characters = getStringBySpriteName();
    return characters.isEmpty() ? 0 : base::parseInt(characters);
}

void GameFont::setValue(int value) {
    PATCHABLE(value);
    const QString characters = (value > 0 && isShowPositive ? "+" : "") + base::toText(value);
    for (qsizetype i = 0; i < std::ssize(images); ++i) {
        if (i < characters.size())
            images[i]->setSprite(getSpriteByName(characters[i]));
        // Hiding the spare images also ends the number for `getStringBySpriteName`, which stops at
        // the first inactive one: 42 on three images leaves the third hidden.
        images[i]->setActive(i < characters.size());
    }
}

QString GameFont::getSpriteByName(const QString& character) const {
    PATCHABLE_R(QString, character);
    // `characterOf` is applied to both sides, so "-" finds the sprite named "negative".
    const auto found = std::ranges::find(font_sprites, characterOf(character), characterOf);
    return found == font_sprites.end() ? QString() : *found;
}

QString GameFont::getStringBySpriteName() const {
    PATCHABLE_R(QString);
    QString characters;
    for (const auto& image : images) {
        if (!image->isActive())
            break;
        characters += characterOf(image->sprite());
    }
    return characters;
}

void GameFont::printvalue() const {
    PATCHABLE();
    base::log::info(base::toText(value()));
}

} // namespace RW

#include "moc_GameFont.cpp"
