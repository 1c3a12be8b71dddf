/*
 * Shows a long list with few cells by moving those that leave the view into a pool and filling
 * them for other indices. Refills, scrolling and size changes all end in arrange(), which first
 * picks and fills the cells in sight, then measures and places them. Row positions are computed
 * from one usual height plus the recorded exceptions, so they sharpen as rows are seen. A changed
 * content height asks for another pass.
 */
#include "engine/widgets/ScrollList.h"

#include "base/Error.h"
#include "engine/Component.h"
#include "engine/Stage.h"

namespace engine {
namespace {

/// What is assumed of a cell whose height is not known yet.
constexpr qreal leastRowHeight = 28;

} // namespace

void ScrollList::refill(int count) {
    m_totalCount = std::max(0, count);
    m_unusualHeights.clear();
    // Set directly rather than through setOffset(), which would arrange the old cells once before
    // the fill.
    m_offset = 0;
    refresh();
    Q_EMIT totalCountChanged();
    Q_EMIT offsetChanged();
}

void ScrollList::refresh() {
    m_mustFill = true;
    arrange();
}

float ScrollList::scrollValue() const {
    return lastOffset() > 0 ? static_cast<float>(std::clamp(m_offset / lastOffset(), 0.0, 1.0)) : 0;
}

void ScrollList::setScrollValue(float value) {
    setOffset(value > 0 ? std::round(std::min(value, 1.0f) * lastOffset()) : 0);
}

base::Ref<SceneObject> ScrollList::reveal(int index) {
    const int row = index / m_columns;
    // Scrolls no further than needed. With a view of 100, rows of 30 and no spacing, row 5 spans
    // 150 to 180: from offset 0 the list moves to 80, from 200 it moves to 150. For a row taller
    // than the view the outer min favours its top.
    const qreal offset = std::min(std::max(m_offset, topOf(row + 1) - m_spacing - viewHeight()), topOf(row));
    setOffset(std::clamp(offset, 0.0, lastOffset()));
    return cellAt(index);
}

base::Ref<SceneObject> ScrollList::cellAt(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second;
}

void ScrollList::setOffset(qreal offset) {
    if (std::exchange(m_offset, offset) == offset)
        return;
    arrange();
    Q_EMIT offsetChanged();
}

void ScrollList::updatePolish() {
    arrange();
}

void ScrollList::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    // Left to the polish step, so several changes before a frame share one pass.
    if (now.size() != before.size())
        polish();
}

void ScrollList::arrange() {
    // A cell's fill may refill the list; that is carried out when the pass in progress is over.
    m_mustArrange = true;
    // The order of the tests matters: exchanging first would leave m_isArranging set on an
    // incomplete list, with no pass to clear it. A nested call returns here, and m_mustArrange
    // makes the outer loop run again.
    if (!isComponentComplete() || std::exchange(m_isArranging, true))
        return;
    while (std::exchange(m_mustArrange, false)) {
        base::guarded("list", [this] { showCellsInSight(); });
        placeCells();
    }
    m_isArranging = false;
}

void ScrollList::showCellsInSight() {
    // The first cell is made only to be measured; it goes into the pool, where takeCell() finds it
    // below.
    if (m_totalCount > 0 && m_usualHeight == 0) {
        m_pool.emplace_back(&takeCell());
        m_usualHeight = std::max(leastRowHeight, m_pool.back()->implicitHeight());
    }
    // Whole rows are kept: with 3 columns and rows 2 to 5 in sight, the indices run from 6 up to
    // but not including 18. The end is computed in 64 bits, as the product may exceed an int.
    const int first = rowAt(m_offset) * m_columns;
    const auto end = std::min<qint64>(m_totalCount, (rowAt(m_offset + viewHeight()) + 1LL) * m_columns);
    std::erase_if(m_shown, [&](const auto& shown) {
        const bool hasLeft = shown.first < first || shown.first >= end;
        if (hasLeft)
            m_pool.push_back(shown.second);
        return hasLeft;
    });

    // Cleared before the fills, so a refresh requested by a cell's fill is kept for the next pass.
    const bool mustFill = std::exchange(m_mustFill, false);
    // The total is read again each time, because a fill may have shortened the list.
    for (int index = first; index < std::min<qint64>(end, m_totalCount); ++index) {
        const bool isNew = !cellAt(index);
        if (isNew)
            m_shown[index] = &takeCell();
        if (isNew || mustFill)
            fill(*m_shown[index], index);
    }
    std::erase_if(m_pool, [](const auto& pooled) { return !pooled; });
    // Hidden only now, so a cell reused in this pass does not blink out and back.
    for (const auto& pooled : m_pool)
        pooled->hide();
}

void ScrollList::placeCells() {
    std::erase_if(m_shown, [](const auto& shown) { return !shown.second; });
    if (const auto first = cellAt(0); first)
        m_usualHeight = std::max(leastRowHeight, first->implicitHeight()); // a better guess, now that it is filled
    const qreal cellWidth = std::floor((width() - m_spacing * (m_columns - 1)) / m_columns);
    for (const auto& [index, shown] : m_shown) {
        const int row = index / m_columns;
        const qreal cellHeight = std::max(leastRowHeight, shown->implicitHeight());
        if (cellHeight == m_usualHeight)
            m_unusualHeights.erase(row);
        else
            m_unusualHeights[row] = cellHeight;
        shown->setSize({std::max(0.0, cellWidth), cellHeight});
        // The map runs in ascending order, so the heights of shown rows above are already recorded
        // when topOf() adds them up.
        shown->setPosition({index % m_columns * (cellWidth + m_spacing), topOf(row)});
    }
    // Takes off the spacing after the last row; an empty list would otherwise come out negative.
    const qreal contentHeight = std::max(0.0, topOf(rowCount()) - m_spacing);
    if (std::exchange(m_contentHeight, contentHeight) != contentHeight) {
        Q_EMIT contentHeightChanged();
        polish(); // rows of other heights than assumed may have left room for more
    }
}

SceneObject& ScrollList::takeCell() {
    while (!m_pool.empty()) {
        const auto pooled = m_pool.back();
        m_pool.pop_back();
        if (pooled)
            return *pooled;
    }
    SceneObject& made = instantiate(*cell, *content);
    // Connected once, at creation, since reused cells keep the connection.
    connect(&made, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    return made;
}

void ScrollList::fill(SceneObject& cell, int index) {
    cell.show();
    // Loops over a copy, so a slot may change the cell's components.
    for (Component* component : std::vector(cell.components())) {
        const QMetaObject& type = *component->metaObject();
        if (const int slot = type.indexOfMethod("ScrollCellIndex(int)"); slot >= 0)
            base::guarded(type.className(), [&] { base::invoke(component, type.method(slot), {index}); });
    }
}

qreal ScrollList::topOf(int row) const {
    // With a usual height of 30, spacing 2 and row 1 being 50 tall, row 4 starts at 4 * 32 + 20 =
    // 148.
    qreal top = row * (m_usualHeight + m_spacing);
    for (auto unusual = m_unusualHeights.begin(); unusual != m_unusualHeights.lower_bound(row); ++unusual)
        top += unusual->second - m_usualHeight;
    return top;
}

int ScrollList::rowAt(qreal y) const {
    // A binary search over row tops. The last row is left out of the range, so it is the answer
    // for any y beyond it, and an empty list gives 0. With rows of 30 and spacing 2, y = 70 lies
    // past 64 but before 96, hence row 2.
    const auto rows = std::views::iota(0, std::max(1, rowCount()) - 1);
    return static_cast<int>(std::ranges::partition_point(rows, [&](int row) { return topOf(row + 1) <= y; }) -
                            rows.begin());
}

qreal ScrollList::viewHeight() const {
    return height() > 0 ? height() : Stage::designSize.height(); // before its first layout
}

} // namespace engine

#include "moc_ScrollList.cpp"
