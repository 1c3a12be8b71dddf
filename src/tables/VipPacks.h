#pragma once

#include <array>

namespace vip {

/// What a gift pack costs and holds. The server grants it from a table of its own.
struct Pack {
    static constexpr std::array goodsNames{"五星碎片",   "随机绿品卡", "随机蓝品卡", "随机黄品卡",
                                           "随机紫品卡", "随机红品卡", "神兽宝箱"};

    int price;
    int starSouls;
    int points;
    std::array<int, goodsNames.size()> goods;
};

// clang-format off
inline constexpr auto packs = std::to_array<Pack>({
    {  200,  1,  10, {100,  0,  0,  0, 0, 0, 0}},
    {  400,  2,  20, {200,  0,  0,  0, 0, 0, 0}},
    {  600,  3,  30, {300,  0,  0,  0, 0, 0, 0}},
    { 1000,  5,  50, {  0,  5,  0,  0, 0, 0, 0}},
    { 2000, 10, 100, {  0, 10,  0,  0, 0, 0, 0}},
    { 5000, 10, 200, {  0, 10, 10,  0, 0, 0, 0}},
    { 8000, 10, 300, {  0, 10, 10, 10, 0, 0, 0}},
    {12000, 10, 400, {  0,  0, 10, 10, 1, 1, 0}},
    {18000, 10, 500, {  0,  0,  0, 10, 2, 2, 1}},
    {25000, 10, 600, {  0,  0,  0, 10, 3, 3, 2}},
    {38000, 10, 800, {  0,  0,  0, 10, 5, 5, 3}},
});
// clang-format on

} // namespace vip
