#include "ui/Theme.h"

#include "engine/widgets/Image.h"
#include "ui/Sprites.h"

#include <QFont>
#include <QGuiApplication>

namespace ui {

void Theme::install() {
    QFont font(lettering);
    font.setPixelSize(textSize);
    font.setHintingPreference(QFont::PreferNoHinting); // widths must not depend on the window's scale
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
    engine::Image::setSpriteSource(&drawSprite);
}

} // namespace ui

#include "moc_Theme.cpp"
