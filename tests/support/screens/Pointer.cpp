/*
 * Finds what a player could hit on the screen and sends real input events to the window. Presses
 * go to a point and not to an item, so whatever covers a button gets them instead. reach()
 * foresees this by searching the item tree from the window's root, and its answer holds only while
 * the layout stays as it is.
 */
#include "support/screens/Pointer.h"

#include "engine/widgets/Markup.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace test {
namespace {

QQuickWindow& window() {
    return engine::stage().window();
}

/// The topmost item at or below `item` that takes a press at that point of the window.
const QQuickItem* itemAt(const QQuickItem& item, QPointF point) {
    const auto isInside = [&] { return item.contains(item.mapFromScene(point)); };
    // A clipping item shows nothing of its children outside itself, so they are skipped there.
    // Without clipping, children may stick out and are still searched.
    if (!item.isVisible() || (item.clip() && !isInside()))
        return nullptr;
    // Of children with the same z, the last lies on top.
    const QQuickItem* topmost = nullptr;
    qreal topmostZ = 0;
    const QList<QQuickItem*> children = item.childItems();
    for (qsizetype index = children.size(); index-- > 0;) {
        const QQuickItem& child = *children[index];
        // Going backwards, an earlier child must have a strictly higher z to win. If three
        // children with z 0, 1 and 0 are all hit, the last is found first, the middle one replaces
        // it, and the first is skipped.
        if (topmost && child.z() <= topmostZ)
            continue;
        if (const QQuickItem* hit = itemAt(child, point)) {
            topmost = hit;
            topmostZ = child.z();
        }
    }
    if (topmost)
        return topmost;
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.isEnabled() && isInside() ? &item : nullptr;
}

} // namespace

// Sends the update request directly, so the window is updated before this returns and not at some
// later turn of the event loop.
void render() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &request);
}

std::optional<QPoint> reach(const QQuickItem& item) {
    if (!item.isVisible())
        return std::nullopt;
    // Tries the centre, then a point near each corner, so that a partly covered item is still
    // found. For an item of 200 by 100 these are (100, 50), (20, 15), (180, 85), (20, 85) and
    // (180, 15).
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, {0.1, 0.15}, {0.9, 0.85}, {0.1, 0.85}, {0.9, 0.15}}) {
        const QPoint point = item.mapToScene({item.width() * x, item.height() * y}).toPoint();
        if (itemAt(*window().contentItem(), point) == &item)
            return point;
    }
    return std::nullopt;
}

// Goes through all enclosing flickables from the inside out, measuring the place anew for each,
// since the inner ones have already moved the item.
void scrollTo(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        // In a view 400 high, an item from 450 to 500 gives a shift of 100, one from -30 to 20
        // gives -30, and one fully in view gives 0. If the item is taller than the view, its top
        // edge takes precedence.
        const qreal shift = std::min(place.top(), std::max(0.0, place.bottom() - view->height()));
        view->setProperty("contentY", view->property("contentY").toReal() + shift);
    }
}

// Renders first, because reach() relies on current positions.
std::vector<base::Ref<engine::Button>> reachableButtons() {
    render();
    auto buttons = engine::stage().root().allInChildren<engine::Button>();
    std::erase_if(buttons, [](const auto& button) { return !reach(*button); });
    return buttons;
}

void clickAt(QPoint point) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
}

// Moves in eight steps, as one jump would not resemble a drag. From x = 0 to 80 the pointer passes
// 10, 20 and so on, and the last step lands exactly on `to`.
void dragBetween(QPoint from, QPoint to) {
    constexpr int moves = 8;
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    for (int move = 1; move <= moves; ++move)
        QTest::mouseMove(&window(), from + (to - from) * move / moves);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window(), key, modifiers);
}

// Commits the text as an input method does, since Chinese characters have no keys of their own. It
// goes to whatever has the focus, so the field must be focused first.
void typeText(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(window().focusObject(), &commit);
}

// Leaves out hidden and empty texts, and strips the markup, so tests compare what a player reads.
QStringList textsOf(const engine::SceneObject& object) {
    QStringList texts;
    for (const auto& text : object.allInChildren<engine::Text>()) {
        if (text->isVisible() && !text->text().isEmpty())
            texts.append(engine::Markup(text->text()).plain);
    }
    return texts;
}

} // namespace test
