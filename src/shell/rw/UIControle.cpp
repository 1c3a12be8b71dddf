/*
 * Tracks which panel of a scene is current, by name alone: `currentUI` searches `uiItems` for
 * `currentUIName` at each call. `setCurrentUIByName` is the full switch, which resets positions,
 * selects the panel and raises the events; `setCurrentUI` only records the name and tells the
 * panel.
 */
#include "shell/rw/UIControle.h"

#include "base/Log.h"
#include "shell/rw/Util.h"

namespace RW {

UIItem* UIControle::currentUI() const {
    PATCHABLE_R(UIItem*);
    const auto found = std::ranges::find_if(
        uiItems, [&](const auto& panel) { return panel && panel->object().name() == currentUIName; });
    // Without a match this returns `emptyitem`, which may be null, as `ishome` allows for.
    return (found == uiItems.end() ? emptyitem : *found).get();
}

void UIControle::setCurrentUI(UIItem* panel) {
    PATCHABLE(panel);
    // The name is set first, so that code run by the panel's own `setCurrentUI` already finds it
    // as the current one.
    currentUIName = base::Ref(panel)->object().name();
    panel->setCurrentUI();
}

bool UIControle::ishome() const {
    PATCHABLE_R(bool);
    const UIItem* panel = currentUI();
    // Home is whatever is not an event panel, including having no panel at all.
    return !panel || !panel->object().name().contains(u"eventPlane");
}

QString UIControle::local() const {
    PATCHABLE_R(QString);
    // The `$` ties the pattern to the end of the caption; `setLocal` uses the same pattern, so
    // both work on the same part.
    return local_txt ? Util::get(local_txt->text(), Util::hanzi + u'$', 0) : QString();
}

void UIControle::setLocal(const QString& place) {
    PATCHABLE(place);
    if (local_txt)
        local_txt->setText(Util::set(local_txt->text(), Util::hanzi + u'$', 0, place));
}

void UIControle::setCurrentUIByName(const QString& uiname) {
    PATCHABLE(uiname);
    const QString name = uiname; // the caller may have passed `currentUIName` itself
    for (const auto& panel : uiItems) {
        if (!panel)
            continue;
        // Done for every panel, the chosen one included, and before that one is selected.
        panel->resumePosition();
        if (panel->object().name() == name)
            setCurrentUI(panel.get());
    }
    base::log::info(name);
    // Raised even when no panel has the name; `currentUIName` then keeps its old value, so
    // listeners should not take the two to be equal.
    Q_EMIT switched(name);
    onSwitchUI.invoke();
}

void UIControle::init() {
    PATCHABLE();
}

} // namespace RW

#include "moc_UIControle.cpp"
