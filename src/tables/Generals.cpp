/*
 * Turns a general's raw columns into star stages, an indented biography and shop prices.
 */
#include "tables/Generals.h"

#include "base/Error.h"

namespace Excel {

StarStage sheet0_RowData::starStage(int stage) const {
    const std::array<std::pair<int, QString>, starStageCount> stages{
        {{col_22, col_23}, {col_24, col_25}, {col_26, col_27}}};
    // Stages count from 1: stage 2 takes index 1, which is `col_24` for the skill and `col_25` for
    // the generals.
    const auto& [skill, generals] = base::at(stages, stage - 1);
    return {skill, numbersOf(generals)};
}

QString sheet0_RowData::biography() const {
    const QString indent(5, QChar::Nbsp);
    // The first paragraph has no marker before it, so it gets its indent separately.
    return indent + withBreaks(col_28, "\n\n" + indent);
}

std::optional<PrestigePrice> sheet0_RowData::prestigePrice(int star) const {
    switch (star) {
    // A cell without exactly two numbers means no sale.
    case 5: return pairOf<PrestigePrice>(col_30, numberListOf);
    case 6: return pairOf<PrestigePrice>(col_31, numberListOf);
    default: return std::nullopt;
    }
}

} // namespace Excel

#include "moc_Generals.cpp"
