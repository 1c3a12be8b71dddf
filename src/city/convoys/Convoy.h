#pragma once

#include "defs/Records.h"

/// How to read a convoy's record.
namespace HX::convoy {

/// After so many successful raids a convoy is left in peace.
inline constexpr int mostPlunders = 5;

/// The server counts the grade of an offer from 1, and that of a convoy on its way from 0.
int gradeOf(const Veltor::yunshu& convoy);
bool isOwn(const Veltor::yunshu& convoy);
/// Whether it is on its way, and has not been plundered too often.
bool isOpenToPlunder(const Veltor::yunshu& convoy);
/// Whether the player has scouted this very convoy of its owner.
bool isScouted(const Veltor::yunshu& convoy);

/// What the server writes after the raider's name in the report of a successful raid.
QString plunderMark();

/// Cargo is shown in ten-thousands.
constexpr int shownAmount(const Veltor::yunshudata& cargo) {
    return cargo.num / 10'000;
}
/// "剩余时间:01:59:30".
QString timeLeftText(const Veltor::yunshu& convoy);

} // namespace HX::convoy
