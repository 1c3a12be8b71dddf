/*
 * Writes messages into a fixed pool of text lines, where a line's visibility says whether it is in
 * use. `addContent` takes the first hidden line and has `place` fill it, show it and rebuild the
 * layout. When the lines run out or grow taller than the log, it starts again at the top.
 */
#include "shell/rw/TextControl.h"

#include "base/Log.h"

namespace RW {

engine::Text* TextControl::currentText() const {
    PATCHABLE_R(engine::Text*);
    return _currentText.get();
}

void TextControl::addContent(const QString& value) {
    PATCHABLE(value);
    if (content_texts.empty())
        return; // a log without lines has nowhere to put one
    const auto isShown = [](const auto& line) { return line->isActive(); };
    // Clearing hides every line, which guarantees that the search below finds a free one.
    if (std::ranges::all_of(content_texts, isShown))
        clear();
    place(value, **std::ranges::find_if_not(content_texts, isShown));

    // A line too tall for the log even alone is shown alone, not wiped again.
    if (object().height() < LayoutGroupRect->preferredHeight() && std::ranges::count_if(content_texts, isShown) > 1) {
        // If the log is 200 high and the new line brings the layout to 220, all lines are hidden
        // and the message is written again in the first.
        for (const auto& line : content_texts)
            line->hide();
        place(value, *content_texts.front());
    }
}

void TextControl::clear() {
    PATCHABLE();
    for (const auto& line : content_texts) {
        line->hide();
        line->setText({});
    }
}

void TextControl::init() {
    PATCHABLE();
    clear();
    addContent("网络数据读取中，请稍等...");
}

void TextControl::start() {
    PATCHABLE();
    // Any movement of the scrollbar is set back to 0, which keeps the log from scrolling.
    scrollbar->onValueChanged.add(this, [this] { scrollbar->setValue(0); });
    init();
}

void TextControl::place(const QString& value, engine::Text& line) {
    line.setText(value);
    _currentText = &line;
    if (isPrint)
        base::log::info(value);
    // Shown before the rebuild, so that the layout counts this line and `addContent` compares an
    // up-to-date preferred height.
    line.show();
    LayoutGroupRect->rebuild();
}

} // namespace RW

#include "moc_TextControl.cpp"
