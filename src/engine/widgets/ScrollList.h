#pragma once

#include "engine/SceneFields.h"
#include "engine/SceneObject.h"

#include <QQmlComponent>

#include <map>

namespace engine {

/// A list or grid that holds only the cells in sight and reuses them as it scrolls.
///
/// A cell is a copy of the template `cell`. It is filled by a call of `ScrollCellIndex(int index)` on each component
/// of its root that has such a slot, and is as tall as its root's implicit height, which may differ from row to row.
class ScrollList : public engine::SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListWidget)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int columns MEMBER m_columns)
    Q_PROPERTY(qreal spacing MEMBER m_spacing)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    /// How far the list is scrolled; the skin keeps it in step with its flickable.
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(float scrollValue READ scrollValue WRITE setScrollValue NOTIFY offsetChanged)
    SCENE_REF(QQmlComponent, cell)
    /// The skin's scrolled item, under which the cells lie.
    SCENE_REF(QQuickItem, content)

public:
    int totalCount() const { return m_totalCount; }

    /// Shows `count` cells from the top. Those in sight are filled inside this call, also while out of view.
    Q_INVOKABLE void refill(int count);
    /// Fills the cells in sight again, where they are.
    Q_INVOKABLE void refresh();

    /// The scrollbar's value: 0 at the top, 1 at the bottom.
    float scrollValue() const;
    void setScrollValue(float value);
    /// Scrolls so that the cell of that index is in sight, and returns it.
    base::Ref<SceneObject> reveal(int index);

    /// The cell that shows `index`; empty when that is out of sight.
    base::Ref<SceneObject> cellAt(int index) const;
    /// How many cells exist, in use or pooled.
    int cellCount() const { return static_cast<int>(m_shown.size() + m_pool.size()); }

    qreal contentHeight() const { return m_contentHeight; }
    qreal offset() const { return m_offset; }
    void setOffset(qreal offset);

Q_SIGNALS:
    void totalCountChanged();
    void contentHeightChanged();
    void offsetChanged();

private:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void arrange();
    void showCellsInSight();
    void placeCells();
    SceneObject& takeCell();
    static void fill(SceneObject& cell, int index);

    int rowCount() const { return m_totalCount / m_columns + (m_totalCount % m_columns > 0); }
    qreal topOf(int row) const;
    int rowAt(qreal y) const;
    qreal viewHeight() const;
    qreal lastOffset() const { return std::max(0.0, m_contentHeight - viewHeight()); }

    int m_totalCount = 0;
    int m_columns = 1;
    qreal m_spacing = 0;
    qreal m_offset = 0;
    qreal m_contentHeight = 0;

    /// Rows are taken to be this tall until they have been seen, so that nothing is proportional to their number.
    qreal m_usualHeight = 0;
    std::map<int, qreal> m_unusualHeights;

    std::map<int, base::Ref<SceneObject>> m_shown;
    std::vector<base::Ref<SceneObject>> m_pool;
    bool m_isArranging = false;
    bool m_mustArrange = false;
    bool m_mustFill = false;
};

} // namespace engine
