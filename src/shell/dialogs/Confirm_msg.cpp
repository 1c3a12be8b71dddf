/*
 * Sets up a dialog in steps: init() resets it and shows the question, then one further call per
 * wanted button shows that button with its caption and action.
 */
#include "shell/dialogs/Confirm_msg.h"

namespace RW {

void Confirm_msg::init(const QString& value) {
    PATCHABLE(value);
    // Filled on first use. showButton() needs it, so init() must come first.
    if (sprites.empty())
        sprites = {{"返回", base::at(sprites_, 0)}, {"免费", base::at(sprites_, 1)}, {"确定", base::at(sprites_, 2)}};
    object().show();
    for (const auto& button : buttons()) {
        button->onClick.clear();
        button->hide();
    }
    content_txt->setText(value);
}

void Confirm_msg::setBtnFalse(int i, std::function<void()> callback) {
    PATCHABLE(i, callback);
    engine::Listeners& click = showButton(i, "返回");
    // Added first, so the callback may open this dialog again.
    click.add(this, [this] { object().hide(); });
    if (callback)
        click.add(std::move(callback));
}

void Confirm_msg::setBtncallback(int i, const QString& content, std::function<void()> callback) {
    PATCHABLE(i, content, callback);
    engine::Listeners& click = showButton(i, content);
    if (callback)
        click.add(std::move(callback));
    click.add(this, [this] { object().hide(); });
}

// Throws for an `i` outside 0 to 2 or an unknown caption.
engine::Listeners& Confirm_msg::showButton(int i, const QString& caption) {
    engine::Button& button = *buttons().at(i);
    button.show();
    button.setSprite(sprites.at(caption));
    return button.onClick;
}

} // namespace RW

#include "moc_Confirm_msg.cpp"
