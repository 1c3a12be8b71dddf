/*
 * Builds short-lived toasts from scene templates under `parentTra`. `show`, `show2` and
 * `showBagitem` go through `raiseToast`, which starts one task for the rise and one for the
 * destruction. `hall_show` does not rise: it places notices by `hall_show_Y`, which moves down a
 * step per notice and back up when the notice's time is over. A returned text belongs to its toast
 * and goes with it, so callers must not keep the pointer.
 */
#include "shell/rw/MSGManage.h"

#include "items/icons/BagItem.h"
#include "shell/rw/SetTimeOut.h"

namespace RW {
namespace {

constexpr qreal riseHeight = 100; // pixels in a unit of the toasts' rise
constexpr double riseSeconds = 1;
constexpr float textSeconds = 2;
constexpr float noticeSeconds = 1;

} // namespace

engine::Text* MSGManage::show(const QString& content) {
    PATCHABLE_R(engine::Text*, content);
    return showText(*preMSG, content);
}

engine::Text* MSGManage::show2(const QString& content) {
    PATCHABLE_R(engine::Text*, content);
    return showText(*preMSG2, content);
}

void MSGManage::showBagitem(const Veltor::bagitem& stack) {
    PATCHABLE(stack);
    raiseToast(*this, *bagItem_pre, *parentTra, riseSeconds).inChildren<HX::BagItem>()->init(stack);
}

engine::Text* MSGManage::hall_show(const QString& content) {
    PATCHABLE_R(engine::Text*, content);
    const base::Ref notice = &engine::instantiate(*preMSG3, *parentTra);
    // With the defaults, the first notice sits at y = -422 and one shown straight after it at y =
    // -387, which is lower because y grows downwards.
    notice->setY(-hall_show_Y);
    hall_show_Y -= hall_show_Height;
    const auto text = notice->inChildren<engine::Text>();
    text->setText(content);
    startTask(SetTimeOut::CallWithDelay(noticeSeconds, [this, notice] {
        // The step is given back outside the `if`, so a notice destroyed early still returns it.
        hall_show_Y += hall_show_Height;
        if (notice)
            notice->destroy();
    }));
    return text.get();
}

void MSGManage::destroyObject(engine::SceneObject* target) {
    PATCHABLE(target);
    base::Ref(target)->destroy();
}

void MSGManage::moveUP(float speed) {
    PATCHABLE(speed);
    // A `speed` of 0.5 moves the layer up by 50 pixels.
    object().setY(object().y() - speed * riseHeight);
}

// Text toasts live for two seconds, so they rise during the first and stand still during the
// second. The white replaces whatever colour the template has.
engine::Text* MSGManage::showText(QQmlComponent& toastTemplate, const QString& content) {
    const auto text = raiseToast(*this, toastTemplate, *parentTra, textSeconds).inChildren<engine::Text>();
    text->setText(content);
    text->setColor(Qt::white);
    return text.get();
}

engine::SceneObject& raiseToast(engine::Component& owner, QQmlComponent& toastTemplate, engine::SceneObject& parent,
                                float lifetime) {
    const base::Ref toast = &engine::instantiate(toastTemplate, parent);
    owner.startTask(engine::tween(riseSeconds, engine::easeOutExpo, [toast](double progress) {
        // The y is set outright, not added to, so a template's own y is lost: an eased progress of
        // 0.5 gives -50. The check covers a toast destroyed before its rise has ended.
        if (toast)
            toast->setY(std::round(-riseHeight * progress));
    }));
    owner.startTask(SetTimeOut::CallWithDelay(lifetime, [toast] {
        if (toast)
            toast->destroy();
    }));
    return *toast;
}

} // namespace RW

#include "moc_MSGManage.cpp"
