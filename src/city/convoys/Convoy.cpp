/*
 * Answers questions about one convoy record by holding it against the account: its owner, the
 * server time and the scouting reports.
 */
#include "city/convoys/Convoy.h"

#include "city/convoys/YunshuItem.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"

namespace HX::convoy {

int gradeOf(const Veltor::yunshu& convoy) {
    return convoy.level & RW::Util::byte4;
}

bool isOwn(const Veltor::yunshu& convoy) {
    return std::cmp_equal(convoy.roleId, account()->dbid);
}

// Both bounds are strict: at the very second of `time`, or with the fifth successful raid, the
// convoy is closed.
bool isOpenToPlunder(const Veltor::yunshu& convoy) {
    return account()->servertime < convoy.time && YunshuItem::yunshu_lueduotimesOF(convoy.lueduodatas) < mostPlunders;
}

// The level has to match too, since the owner's id alone would also fit a report on another convoy
// of theirs.
bool isScouted(const Veltor::yunshu& convoy) {
    return std::ranges::any_of(account()->yunshu_detects, [&](const Veltor::v3& report) {
        return report.index == convoy.roleId && report.value == convoy.level;
    });
}

QString plunderMark() {
    return RW::colored(RW::AutoScale::blue_2, "成功掠夺了");
}

QString timeLeftText(const Veltor::yunshu& convoy) {
    // Subtracted in 64 bits; a time already past shows as zero.
    const qint64 left = qint64{convoy.time} - account()->servertime;
    return base::format("剩余时间:{0}", base::formatDuration(std::max<qint64>(left, 0)));
}

} // namespace HX::convoy
