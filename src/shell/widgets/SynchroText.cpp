/*
 * Raises `onupdate` every frame while `target` is set, and the slot wired to it rewrites the
 * widget found by `start`. Every format but `synchroFormat` also reads `target2`, which `update`
 * does not check, so the scene must set it.
 */
#include "shell/widgets/SynchroText.h"

#include "shell/rw/Util.h"
#include "shell/startup/PlatformSet.h"

namespace RW {

void SynchroText::start() {
    PATCHABLE();
    text = object().get<engine::Text>();
}

void SynchroText::update() {
    PATCHABLE();
    if (target)
        onupdate.invoke();
}

void SynchroText::synchroFormat() {
    PATCHABLE();
    text->setText(target->text());
}

void SynchroText::synchroFormat1() {
    PATCHABLE();
    // With the default "/", a first text of "3" and a matched group of "10" give "3/10".
    text->setText(target->text() + connect12 + Util::get(target2->text(), target2_pattern, target2_i));
}

void SynchroText::synchroFormat3() {
    PATCHABLE();
    text->setText(base::format("{0} {1}级", target->text(), target2->text()));
}

void SynchroText::idName() {
    PATCHABLE();
    text->setText(base::format("{2}\n{0}      {1}", target->text(), target2->text(), PlatformSet::QQ()));
}

} // namespace RW

#include "moc_SynchroText.cpp"
