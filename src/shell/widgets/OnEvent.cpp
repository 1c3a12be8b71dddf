/*
 * Raises scene events from the component's own lifecycle calls, and polls the observed object
 * every frame so that each change found in its active state raises one event.
 */
#include "shell/widgets/OnEvent.h"

namespace RW {

void OnEvent::awake() {
    PATCHABLE();
    onAwake.invoke();
    onAfterAwake.invoke();
}

void OnEvent::start() {
    PATCHABLE();
    onStart.invoke();
}

void OnEvent::update() {
    PATCHABLE();
    if (!observeObject || observeObject->isActive() == preActive)
        return;
    preActive = !preActive;
    (preActive ? onActive : onDeactive).invoke();
}

} // namespace RW

#include "moc_OnEvent.cpp"
