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
        if (star++ > general.maxStar || stage.skillid <= 0)
            continue;
        for (const int column : Excel::Skills::row(stage.skillid).positions()) {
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
    return RW::Util::ListToString(columns, [](int column) { return names.at(column - 1); });
}

void BuduiPosition::init(const std::optional<Veltor::bd>& general, int column) {
    PATCHABLE(general, column);
    object().show();
    const Veltor::bd shown = general && general->index > 0 ? *general : Veltor::bd();
    NewJKItem::showGear(*zbw_img, shown.jlw);
    NewJKItem::showGear(*zbs_img, shown.jls);
    NewJKItem::showGear(*zbbw_img, shown.jlbw);
    NewJKItem::showGear(*zbzq_img, shown.jlzq);

    QString advice;
    if (shown.index > 0) {
        const auto columns = valibPosition(shown);
        advice = base::format("参考位置：{0}", strPositionOf(columns));
        normal_txt->setActive(std::ranges::count(columns, column) > 0);
        unnormal_txt->setActive(!normal_txt->isActive());
    }
    normal_txt->setText(advice);
    unnormal_txt->setText(advice);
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
