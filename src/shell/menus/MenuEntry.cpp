#include "shell/menus/MenuEntry.h"

#include "shell/rw/UIControle.h"

namespace HX {

bool MenuEntry::leadsTo(const QString& panel) const {
    if (panels.contains(panel))
        return true;
    if (!submenu)
        return false;
    const auto entries = submenu->allInChildren<MenuEntry>();
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry->leadsTo(panel); });
}

void MenuEntry::start() {
    const auto navigation = engine::find<RW::UIControle>();
    connect(navigation.get(), &RW::UIControle::switched, this, &MenuEntry::highlightFor);
    highlightFor(navigation->currentUIName);
}

void MenuEntry::highlightFor(const QString& panel) {
    base::Ref(qobject_cast<engine::Button*>(&object()))->setSelected(leadsTo(panel));
}

} // namespace HX

#include "moc_MenuEntry.cpp"
