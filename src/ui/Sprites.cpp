/*
 * Turns a sprite name into an image. drawSprite looks in a static cache keyed by size and name,
 * and on a miss calls render, which splits the name at its colons. The first part picks the way:
 * "word" draws lettering at the size asked for, "tile" and "seal" paint on a 64-unit square scaled
 * to the shorter side, and other names are looked up as SVG files. The three builders only compose
 * such names, so their order of fields must match the indices that drawTile and drawSeal read.
 */
#include "ui/Sprites.h"

#include "base/Error.h"
#include "base/Text.h"
#include "ui/Theme.h"

#include <QCache>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace ui {
namespace {

/// Recipes are drawn on a square of this side, whatever size is asked for.
constexpr qreal canvas = 64;
constexpr int cacheBytes = 4 << 20;
/// A backdrop is drawn once, and would push a hundred icons out of the cache.
constexpr int largestCachedBytes = cacheBytes / 4;
constexpr int mostStars = 8;

// Grades count from 1, so 4 reads colors[3], purple; 0 or 6 misses the array and gets bronze.
QColor colorOfGrade(int grade) {
    const std::array colors{Theme::gradeGreen, Theme::gradeBlue, Theme::gradeYellow, Theme::gradePurple,
                            Theme::gradeRed};
    return grade >= 1 && grade <= std::ssize(colors) ? colors[grade - 1] : Theme::bronze;
}

QString fileOf(const engine::Sprite& sprite) {
    const QString file = base::format(":/qt/qml/Corvenna/Ui/sprites/{0}.svg", sprite);
    // A renderer given a missing file would draw nothing, so a wrong name is turned into an error
    // here.
    if (!QFile::exists(file))
        throw base::Error(base::format("there is no sprite \"{0}\"", sprite));
    return file;
}

/// Outlined, so that it can be read on any picture.
void drawLettering(QPainter& painter, const QString& text, const QRectF& room, const QColor& color) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(static_cast<int>(canvas));
    font.setBold(true);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const QRectF bounds = letters.boundingRect();
    // Empty or blank text has no outline, and its zero width would be divided by below.
    if (bounds.isEmpty())
        return;
    // Counting the height as at least 54.4 units keeps a flat character such as "一" from being
    // blown up to fill the room.
    const qreal scale =
        std::min(room.width() / bounds.width(), room.height() / std::max(bounds.height(), canvas * 0.85));
    // Applied from the last call to the first: centre on the origin, scale, then move to the
    // middle of the room.
    letters = QTransform()
                  .translate(room.center().x(), room.center().y())
                  .scale(scale, scale)
                  .translate(-bounds.center().x(), -bounds.center().y())
                  .map(letters);
    // Stroked first, so that the fill covers the inner half of the outline.
    painter.strokePath(letters, QPen(Theme::ink, canvas * scale / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, color);
}

void drawFrame(QPainter& painter, const QColor& edge, const QColor& middle, const QColor& rim) {
    QRadialGradient ground(canvas / 2, canvas / 2, canvas * 0.7);
    ground.setStops({{0, middle}, {1, rim}});
    painter.setBrush(ground);
    painter.setPen(QPen(edge, 2.5));
    painter.drawRoundedRect(QRectF(1.5, 1.5, canvas - 3, canvas - 3), 5, 5);
}

void drawTile(QPainter& painter, const QStringList& recipe) {
    const QColor color = colorOfGrade(base::parseInt(base::at(recipe, 2)));
    drawFrame(painter, color, color.darker(220), Theme::ink);
    QSvgRenderer(fileOf(base::at(recipe, 1))).render(&painter, QRectF(7, 7, 50, 50));
    drawLettering(painter, recipe.value(3), QRectF(5, 5, 16, 16), color.lighter(150));
}

void drawSeal(QPainter& painter, const QStringList& recipe) {
    const int stars = std::clamp(base::parseInt(base::at(recipe, 2)), 0, mostStars);
    // Up to 3 stars give grade 1, 5 give 3, and 7 or 8 give 5.
    drawFrame(painter, colorOfGrade(std::clamp(stars - 2, 1, 5)), Theme::cinnabar, Theme::cinnabar.darker(190));
    drawLettering(painter, base::at(recipe, 1), QRectF(9, stars > 0 ? 9 : 14, 46, 36), Theme::paper);
    const qreal pitch = stars < mostStars ? 8 : 7;
    QSvgRenderer star(fileOf(QStringLiteral("mark/star")));
    // Five stars at a pitch of 8 take 40 units, so the first starts at 12 - 1 = 11; each is 2
    // wider than the pitch and overlaps its neighbour.
    for (int i = 0; i < stars; ++i)
        star.render(&painter, QRectF((canvas - stars * pitch) / 2 + i * pitch - 1, 49, pitch + 2, pitch + 2));
}

QImage paintOn(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return image.copy(); // without the paint engine, which an image keeps, and which outweighs an icon
}

QImage render(const engine::Sprite& sprite, QSize size) {
    const QStringList recipe = sprite.split(u':');
    if (recipe.front() == u"word") {
        const QRectF room = QRectF({}, size).adjusted(2, 2, -2, -2);
        // Takes all that follows the first colon, so a caption may hold colons of its own.
        return paintOn(size, [&](QPainter& on) { drawLettering(on, sprite.section(u':', 1), room, Theme::gold); });
    }
    if (recipe.front() == u"tile" || recipe.front() == u"seal") {
        const int side = std::min(size.width(), size.height());
        return paintOn({side, side}, [&](QPainter& on) {
            on.scale(side / canvas, side / canvas);
            (recipe.front() == u"tile" ? drawTile : drawSeal)(on, recipe);
        });
    }
    QSvgRenderer picture(fileOf(sprite));
    return paintOn(picture.defaultSize().scaled(size, Qt::KeepAspectRatio), [&](QPainter& on) { picture.render(&on); });
}

QString surnameOf(const QString& name) {
    static const QStringList doubleSurnames{"诸葛", "司马", "夏侯", "公孙", "太史", "皇甫", "淳于", "毌丘"};
    return name.left(doubleSurnames.contains(name.left(2)) ? 2 : 1);
}

} // namespace

engine::Sprite tileSprite(const engine::Sprite& picture, int grade, const QString& character) {
    return base::format("tile:{0}:{1}:{2}", picture, grade, character);
}

engine::Sprite sealSprite(const QString& generalName, int stars) {
    return base::format("seal:{0}:{1}", surnameOf(generalName), stars);
}

engine::Sprite wordSprite(const QString& caption) {
    return "word:" + caption;
}

QImage drawSprite(const engine::Sprite& sprite, QSize size) {
    static QCache<QString, QImage> drawn(cacheBytes);
    const QString key = base::format("{0}x{1} {2}", size.width(), size.height(), sprite);
    if (const QImage* known = drawn.object(key))
        return *known;
    const QImage image = render(sprite, size);
    // The cache owns what it is given and counts its bytes. An image of 512 by 512 takes exactly 1
    // MiB and is still kept.
    if (image.sizeInBytes() <= largestCachedBytes)
        drawn.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

} // namespace ui
