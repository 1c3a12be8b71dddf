#include "shell/main/MainUIData.h"

#include "base/Clock.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/dialogs/Comfirm_MSG.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"
#include "shell/dialogs/Confirm_msg.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/rw/TextControl.h"

namespace HX {

QDateTime MainUIData::startTime() {
    return base::clock::gameDate(0);
}

QDateTime MainUIData::fromTimedelta(int seconds) {
    PATCHABLE_STATIC_R(QDateTime, seconds);
    return startTime().addSecs(seconds);
}

int MainUIData::totalSeconds(const QDateTime& time) {
    PATCHABLE_STATIC_R(int, time);
    return base::truncate(static_cast<double>(startTime().msecsTo(time)) / 1000);
}

double MainUIData::nowTimedelta() {
    PATCHABLE_STATIC_R(double);
    return base::clock::unixTime();
}

void MainUIData::setCurrentUIByName(const QString& uiName) {
    PATCHABLE(uiName);
    openPanel(uiName);
}

} // namespace HX

#include "moc_MainUIData.cpp"
