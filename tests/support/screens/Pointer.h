#pragma once

#include "engine/Engine.h"

#include <optional>

/// The player's hand and eye: real input events into the stage's window, and what can be seen in it.
namespace test {

/// Lays the scene out and draws it, as the window would before the player's next move.
void render();

/// A point of the window at which a press reaches `item`; nothing when it is hidden, covered or scrolled away.
std::optional<QPoint> reach(const QQuickItem& item);

/// Scrolls whatever `item` lies in so that it is in sight.
void scrollTo(const QQuickItem& item);

/// The buttons that the player could tap now, in scene order.
std::vector<base::Ref<engine::Button>> reachableButtons();

void clickAt(QPoint point);
void dragBetween(QPoint from, QPoint to);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Commits `text` to the focused field, as an input method does.
void typeText(const QString& text);

/// The texts that are drawn at or below `object`, without their tags, in scene order.
QStringList textsOf(const engine::SceneObject& object);

} // namespace test
