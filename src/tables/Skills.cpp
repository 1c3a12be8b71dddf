#include "tables/Skills.h"

namespace Excel {

bool sheet7_RowData::reachesEveryType() const {
    constexpr int everyType = 2;
    return col_43 == everyType;
}

bool sheet7_RowData::reaches(TroopType type) const {
    // The scopes of single types run backwards: 3 is the bow and 6 the cavalry.
    constexpr int scopePlusType = 7;
    return reachesEveryType() || col_43 + qToUnderlying(type) == scopePlusType;
}

} // namespace Excel

#include "moc_Skills.cpp"
