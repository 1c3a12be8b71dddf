/*
 * Shows notices in a fixed pool of lines. addContent() takes the first hidden line, fills it and
 * starts its timed wipe; a tap only hides a line, which frees it early.
 */
#include "shell/main/HallShow.h"

#include "base/Log.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

constexpr float noticeSeconds = 5;

void wipe(engine::SceneObject& line) {
    line.hide();
    line.inChildren<engine::Text>()->setText({});
}

} // namespace

void HallShow::addContent(const QString& value) {
    PATCHABLE(value);
    // With no lines, the search below would find nothing to dereference.
    if (content_objects.empty())
        return;
    const auto isShown = [](const auto& line) { return line->isActive(); };
    // With three lines all shown, a fourth notice clears them and takes the first.
    if (std::ranges::all_of(content_objects, isShown))
        wipeAll();
    const auto line = *std::ranges::find_if_not(content_objects, isShown);

    currentText = line->inChildren<engine::Text>();
    currentText->setText(value);
    // The hide belongs to the line: an earlier notice's, when it ends, also takes this one.
    startTask(RW::SetTimeOut::CallWithDelay(noticeSeconds, [line] { wipe(*line); }));
    if (isPrint)
        base::log::info(value);
    // Counts on from the 1 that clear() sets; wiping a full pool does not reset it.
    ++numOfRound;
    line->show();
    LayoutGroupRect->rebuild();
}

void HallShow::clear() {
    PATCHABLE();
    wipeAll();
    numOfRound = 1;
}

void HallShow::init() {
    PATCHABLE();
    clear();
}

void HallShow::start() {
    PATCHABLE();
    // Sets each scroll back to 0.
    scrollbar->onValueChanged.add(this, [this] { scrollbar->setValue(0); });
    for (const auto& line : content_objects) {
        for (const auto& button : line->allInChildren<engine::Button>())
            button->onClick.add([line] { line->hide(); });
    }
    init();
}

void HallShow::wipeAll() {
    for (const auto& line : content_objects)
        wipe(*line);
}

} // namespace HX

#include "moc_HallShow.cpp"
