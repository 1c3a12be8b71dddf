/*
 * Plays the current screen at random: it taps, types, slides, scrolls and presses keys. Most moves
 * gather the visible items of a class, draw one that can be reached and act on it through the
 * pointer or the keyboard. Each returns a description of what it did, or an empty string when the
 * screen offers nothing for it.
 */
#include "sturdiness/RandomHand.h"

#include "base/Text.h"
#include "support/screens/Pointer.h"

#include <QKeySequence>

namespace test {
namespace {

// An invisible item ends the descent, since its children are not visible either.
void collectVisible(QQuickItem& item, const char* className, std::vector<QQuickItem*>& found) {
    if (!item.isVisible())
        return;
    if (item.inherits(className))
        found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        collectVisible(*child, className, found);
}

std::vector<QQuickItem*> visibleItems(const char* className) {
    std::vector<QQuickItem*> found;
    collectVisible(engine::stage().root(), className, found);
    return found;
}

QString placeOf(const QQuickItem& item) {
    return engine::SceneObject::around(&item)->path();
}

/// The same for all the cells of a list, or the longest lists would get all the taps.
QString kindOf(const QQuickItem& button) {
    // Cells in one column share their x and so their kind: a hundred rows with two buttons side by
    // side make two kinds, not two hundred.
    const bool isInList = bool(engine::SceneObject::around(&button)->inParents<engine::ScrollList>());
    return placeOf(button) + u' ' + (isInList ? QString::number(button.x()) : button.property("text").toString());
}

} // namespace

std::vector<RandomHand::Target> RandomHand::choose(const char* className, size_t count) {
    std::vector<Target> chosen;
    // Draws without repetition: the pick is swapped to the end and dropped after its turn, whether
    // it could be reached or not. The result can therefore be shorter than count.
    for (auto items = visibleItems(className); !items.empty() && chosen.size() < count; items.pop_back()) {
        std::swap(m_dice.pick(items), items.back());
        if (const auto point = reach(*items.back()))
            chosen.push_back({items.back(), *point});
    }
    return chosen;
}

QPoint RandomHand::anyPoint() {
    const QSize size = engine::stage().window().size();
    return {m_dice.below(size.width()), m_dice.below(size.height())};
}

QString RandomHand::tap() {
    constexpr int considered = 4;
    const auto buttons = choose("engine::Button", considered);
    if (buttons.empty())
        return {};
    // False sorts before true, so an interactable button tapped five times is preferred to a
    // disabled one never tapped. Among equals the first wins, and their order is already random.
    const Target chosen = std::ranges::min(buttons, {}, [this](const Target& button) {
        return std::pair(!button.item->property("interactable").toBool(), m_taps.value(kindOf(*button.item)));
    });
    ++m_taps[kindOf(*chosen.item)];
    // Described before the click, which may destroy the button.
    const QString done = chosen.item->property("text").toString().left(20) + " in " + placeOf(*chosen.item);
    clickAt(chosen.point);
    return done;
}

QString RandomHand::tapAnywhere() {
    const QPoint point = anyPoint();
    clickAt(point);
    return base::format("{0}, {1}", point.x(), point.y());
}

QString RandomHand::type() {
    static const QStringList texts{"",  "0",  "1",    "2",          "7",           "99",    "1001",
                                   "-", "-1", "云中", "2147483647", "99999999999", "a@b.c", "<color=#ff0000>{0}"};
    const auto fields = choose("QQuickTextInput");
    if (fields.empty())
        return {};
    const QString& text = m_dice.pick(texts);
    const QString done = text + " in " + placeOf(*fields.front().item);
    clickAt(fields.front().point);
    // Selects the old text so that typing replaces it. An empty text types nothing, so the
    // selection is deleted with Backspace instead.
    test::pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        test::pressKey(Qt::Key_Backspace);
    else
        typeText(text);
    return done;
}

QString RandomHand::slide() {
    const auto sliders = choose("engine::Slider");
    if (sliders.empty())
        return {};
    const QString done = placeOf(*sliders.front().item);
    // The end may lie far off the slider, so drags beyond its range occur too.
    dragBetween(sliders.front().point, anyPoint());
    return done;
}

QString RandomHand::scroll() {
    auto views = visibleItems("QQuickFlickable");
    if (views.empty())
        return {};
    // Not by a flick, which would coast on in real time and spoil the repetition of a run.
    QQuickItem& view = *m_dice.pick(views);
    const qreal range = std::max(0.0, view.property("contentHeight").toReal() - view.height());
    // Top and bottom each get a third of the throws, the rest fall in between. With content 900
    // high in a view of 300 the range is 600, and a throw of 50 scrolls to 300. Content shorter
    // than the view stays at 0.
    view.setProperty("contentY", std::round(range * m_dice.oneOf({0, 100, m_dice.below(100)}) / 100));
    return placeOf(view);
}

QString RandomHand::pressKey() {
    const Qt::Key key = m_dice.oneOf({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_5});
    // Without test:: the name would find this member function, which takes no key.
    test::pressKey(key);
    return QKeySequence(key).toString();
}

} // namespace test
