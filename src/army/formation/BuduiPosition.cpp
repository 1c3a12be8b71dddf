/*
 * Works out from a general's star skills which columns suit him, and draws that advice on his card
 * beside his gear. init gets the columns from valibPosition, turns them into text with
 * strPositionOf, and shows the text in one of two widgets, depending on whether the given column
 * is among them. The formation uses the two static functions for its own tip as well.
 */
#include "army/formation/BuduiPosition.h"

#include "army/formation/LocalChunzhenItem.h"
#include "army/generals/NewJKItem.h"
#include "defs/GeneralSlots.h"
#include "shell/rw/UIItem.h"
#include "shell/rw/Util.h"
#include "tables/Skills.h"

namespace HX {

std::vector<int> BuduiPosition::valibPosition(const Veltor::bd& general) {
    PATCHABLE_STATIC_R(std::vector<int>, general);
    std::vector<int> columns;
    int star = Veltor::lowestStar;
    for (const Veltor::st& stage : Veltor::stagesOf(general)) {
        // The star is counted inside the test, so a stage without a skill still uses up its star.
        // With a maxStar of 5, the stage of star 6 is skipped.
        if (star++ > general.maxStar || stage.skillid <= 0)
            continue;
        for (const int column : Excel::Skills::row(stage.skillid).positions()) {
            // Columns keep the order in which the skills first name them: 3, then 1 and 3, gives 3
            // and 1.
            if (std::ranges::count(columns, column) == 0)
                columns.push_back(column);
        }
    }
    return columns;
}

QString BuduiPosition::strPositionOf(const std::vector<int>& columns) {
    PATCHABLE_STATIC_R(QString, columns);
    static constexpr std::array names{"前", "中", "后"};
    if (columns.empty())
        return "无";
    // Columns must lie in 1 to 3, since names.at throws for others.
    return RW::Util::ListToString(columns, [](int column) { return names.at(column - 1); });
}

void BuduiPosition::init(const std::optional<Veltor::bd>& general, int column) {
    PATCHABLE(general, column);
    object().show();
    if (!general || general->index <= 0) {
        // An empty card hides the icons of the last general, and leaves each text shown or hidden as it was.
        for (const auto& icon : {zbw_img, zbs_img, zbbw_img, zbzq_img})
            icon->hide();
        normal_txt->setText({});
        unnormal_txt->setText({});
        return;
    }
    NewJKItem::showGear(*zbw_img, general->jlw);
    NewJKItem::showGear(*zbs_img, general->jls);
    NewJKItem::showGear(*zbbw_img, general->jlbw);
    NewJKItem::showGear(*zbzq_img, general->jlzq);

    const auto columns = valibPosition(*general);
    const QString advice = base::format("参考位置：{0}", strPositionOf(columns));
    normal_txt->setText(advice);
    unnormal_txt->setText(advice);
    // A general suited to columns 1 and 3 who stands in column 2 gets unnormal_txt.
    normal_txt->setActive(std::ranges::count(columns, column) > 0);
    unnormal_txt->setActive(!normal_txt->isActive());
}

void BuduiPosition::init(const QVariant& general, int column) {
    init(base::fromVariant<std::optional<Veltor::bd>>(general), column);
}

void BuduiPosition::handle_click() {
    PATCHABLE();
    for (const auto& slot : object().inParents<RW::UIItem>()->object().allInChildren<LocalChunzhenItem>())
        slot->setBDpositionFalse();
}

} // namespace HX

#include "moc_BuduiPosition.cpp"
