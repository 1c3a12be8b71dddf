/*
 * Asks for the day's summary and writes the server's list of amounts into captioned lines. Amounts
 * are matched to lines purely by position.
 */
#include "city/summary/Dayrewards.h"

#include "shell/Screen.h"
#include "tables/Items.h"

namespace HX {

void Dayrewards::start() {
    PATCHABLE();
    Veltor::Event::registerOut("onUpgdate_ints", this, "onUpgdate_ints");
}

void Dayrewards::ondayrewards() {
    PATCHABLE();
    requests().ondayreward();
}

void Dayrewards::onUpgdate_ints(const QString& name, const std::vector<int>& amounts) {
    PATCHABLE(name, amounts);
    if (!name.contains(u"dayrewards") || amounts.empty())
        return;
    content->show();

    // The order is that of the server's amounts and must not be changed on its own.
    std::vector<std::pair<base::Ref<engine::Text>, QString>> lines{
        {star_3, "三星武将"}, {star_4, "四星武将"}, {star_5, "五星武将"}, {exp_zc, "主城经验"}, {exp_lt, "炼铁经验"},
        {exp_ny, "农业经验"}, {num_jc, "金钱获得"}, {num_tk, "铁矿获得"}, {num_ls, "粮食获得"},
    };
    // The remaining lines follow the nine fixed ones and take their captions from consecutive item
    // ids, so the first of them shows amounts[9].
    for (int item = ItemId::Crafting.first; const auto& text : text_objects)
        lines.emplace_back(text, Excel::Items::row(item++).name());
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [text, caption] = lines[i];
        text->setText(base::format("{0}:{1}", caption, i < amounts.size() ? amounts[i] : 0));
    }
    time_txt->setText(base::formatDuration(account()->online_time_day));
}

} // namespace HX

#include "moc_Dayrewards.cpp"
