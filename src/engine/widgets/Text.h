#pragma once

#include "engine/widgets/Painted.h"

#include <QColor>

namespace engine {

/// Draws a text with colour and size tags (Markup.h). A text that has too little room shrinks somewhat, then is elided.
class Text : public engine::Painted {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextWidget)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold READ isBold WRITE setBold NOTIFY styleChanged)
    Q_PROPERTY(bool wraps READ wraps WRITE setWraps NOTIFY styleChanged)
    /// Left and vertically centred, unless flags say otherwise.
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY styleChanged)

public:
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setNumber(qint64 number) { setText(QString::number(number)); }

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { restyle(m_color, color); }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { restyle(m_fontSize, size); }
    bool isBold() const { return m_isBold; }
    void setBold(bool isBold) { restyle(m_isBold, isBold); }
    bool wraps() const { return m_wraps; }
    void setWraps(bool wraps) { restyle(m_wraps, wraps); }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { restyle(m_alignment, alignment); }

    /// Brings the implicit size up to date now. Otherwise that waits until the text is about to be seen.
    void measure();

    /// Whether some of the text was left out when it was last drawn.
    bool isElided() const { return m_isElided; }

Q_SIGNALS:
    void textChanged();
    void styleChanged();

private:
    class Block;

    template <class Value>
    void restyle(Value& member, const Value& value) {
        if (std::exchange(member, value) == value)
            return;
        invalidate();
        Q_EMIT styleChanged();
    }
    void invalidate();

    Picture paint(qreal pixelRatio) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QString m_text;
    QColor m_color = Qt::white;
    int m_fontSize = 22;
    Qt::Alignment m_alignment;
    bool m_isBold = false;
    bool m_wraps = false;
    bool m_isMeasured = false;
    bool m_isElided = false;
};

} // namespace engine
