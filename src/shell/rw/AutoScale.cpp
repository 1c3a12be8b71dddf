#include "shell/rw/AutoScale.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "shell/rw/SetScreen.h"

#include <QMatrix4x4>

namespace RW {

void AutoScale::printScreen() {
    PATCHABLE();
    const QSize screen = engine::stage().window().size();
    const QString line = base::format("width:{0},height:{1}", screen.width(), screen.height());
    engine::findObject("DebugText")->get<engine::Text>()->setText(line);
    base::log::info(line);
}

void AutoScale::start() {
    PATCHABLE();
    QQuickWindow& window = engine::stage().window();
    swsh = static_cast<float>(window.width()) / static_cast<float>(window.height());
    gwgh = gameWidth / gameHeight;
    if (platform::device::kind() == platform::device::Kind::WindowsDesktop)
        SetScreen::setResolution(base::truncate(gameWidth), base::truncate(gameHeight));
    m_stretch.appendToItem(&object());
}

void AutoScale::update() {
    PATCHABLE();
    const qreal ratio = swsh / gwgh;
    const QSizeF before = m_stretch.factors();
    if (canScaleY)
        m_stretch.setFactors({before.width(), ratio});
    else if (canScaleX)
        m_stretch.setFactors({ratio, before.height()});
}

void AutoScale::Stretch::setFactors(QSizeF factors) {
    if (std::exchange(m_factors, factors) != factors)
        update();
}

void AutoScale::Stretch::applyTo(QMatrix4x4* matrix) const {
    matrix->scale(static_cast<float>(m_factors.width()), static_cast<float>(m_factors.height()));
}

} // namespace RW

#include "moc_AutoScale.cpp"
