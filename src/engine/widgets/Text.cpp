#include "engine/widgets/Text.h"

#include "engine/widgets/Markup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace engine {
namespace {

constexpr qreal unlimited = 1e6;
constexpr qreal lineSpacing = 1.3;

/// The sizes that a text tries, as shares of its own, before it is elided.
constexpr qreal shrinkSteps[] = {1, 0.92, 0.84, 0.76, 0.68};

/// Far more than any screen can show; it bounds the work that a text from the server can cause.
constexpr qsizetype longestText = 8000;

/// The longest side of a texture that every graphics card takes.
constexpr qreal longestSide = 8192;

} // namespace

/// The text laid out in lines, at one size and for one width.
class Text::Block {
public:
    Block(const Text& widget, const Markup& markup, qreal shrink, qreal width) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(std::max(1, qRound(widget.m_fontSize * shrink)));
        font.setBold(widget.m_isBold);
        m_layout.setFont(font);
        m_layout.setText(QString(markup.plain).replace(u'\n', QChar::LineSeparator));
        m_layout.setFormats(formatsOf(markup, shrink));
        m_layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);

        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(widget.m_wraps && width > 0 ? width : unlimited);
            const qreal pitch = std::ceil(std::max(line.height(), font.pixelSize() * lineSpacing));
            line.setPosition({0, m_size.height() + std::floor((pitch - line.height()) / 2)});
            m_size = {std::max(m_size.width(), std::ceil(line.naturalTextWidth())), m_size.height() + pitch};
        }
        m_layout.endLayout();
    }

    QSizeF size() const { return m_size; }

    bool fits(QSizeF room) const {
        const bool isOneLine = m_layout.lineCount() == 1; // whose spacing may be cut, as long as its letters are not
        const qreal height = isOneLine ? m_layout.font().pixelSize() : m_size.height();
        return m_size.width() <= room.width() + 1 && height <= room.height() + 1;
    }

    /// Draws the lines that fit `room`; one that is cut, or is the last before others that are, ends in an ellipsis.
    void draw(QPainter& painter, QSizeF room, Qt::Alignment alignment) const {
        static const QString ellipsis = QStringLiteral("…");
        painter.setFont(m_layout.font());
        const qreal ellipsisWidth = QFontMetricsF(m_layout.font()).horizontalAdvance(ellipsis);
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const bool isLast =
                i + 1 < m_layout.lineCount() && m_layout.lineAt(i + 1).rect().bottom() > room.height() + 1;
            if (!isLast && line.naturalTextWidth() <= room.width() + 1) {
                line.draw(&painter, {offset(room.width() - line.naturalTextWidth(), alignment), 0});
                continue;
            }
            const qreal limit = std::min(line.naturalTextWidth(), room.width() - ellipsisWidth);
            const qreal end = line.cursorToX(line.xToCursor(limit, QTextLine::CursorOnCharacter));
            painter.save();
            painter.setClipRect(QRectF(0, 0, end, room.height()));
            line.draw(&painter, {});
            painter.restore();
            painter.drawText(QPointF(end, line.y() + line.ascent()), ellipsis);
            if (isLast)
                return;
        }
    }

    static qreal offset(qreal slack, Qt::Alignment horizontal) {
        return std::round(horizontal & Qt::AlignHCenter ? slack / 2 : horizontal & Qt::AlignRight ? slack : 0);
    }

private:
    static QList<QTextLayout::FormatRange> formatsOf(const Markup& markup, qreal shrink) {
        QList<QTextLayout::FormatRange> formats;
        for (const Markup::Span& span : markup.spans) {
            QTextCharFormat format;
            if (span.color.isValid())
                format.setForeground(span.color);
            if (span.size > 0)
                format.setProperty(QTextFormat::FontPixelSize, qRound(span.size * shrink));
            formats.append({span.start, span.length, format});
        }
        return formats;
    }

    QTextLayout m_layout;
    QSizeF m_size{0, 0};
};

void Text::setText(const QString& text) {
    if (std::exchange(m_text, text) == text)
        return;
    invalidate();
    Q_EMIT textChanged();
}

void Text::measure() {
    if (std::exchange(m_isMeasured, true))
        return;
    const Markup markup(m_text.left(longestText));
    const QSizeF natural = Block(*this, markup, 1, 0).size();
    // The width comes first: a text that nothing else sizes takes it, and the height must be measured for that.
    setImplicitWidth(natural.width());
    const bool isWrapped = m_wraps && width() < natural.width();
    m_isMeasured = true;
    setImplicitHeight(isWrapped ? Block(*this, markup, 1, width()).size().height() : natural.height());
}

void Text::invalidate() {
    m_isMeasured = false;
    if (isVisible())
        polish();
    repaint();
}

Painted::Picture Text::paint(qreal pixelRatio) {
    m_isElided = false;
    const Markup markup(m_text.left(longestText));
    if (markup.plain.isEmpty())
        return {};

    std::optional<Block> block;
    for (const qreal shrink : shrinkSteps) {
        if (block.emplace(*this, markup, shrink, width()).fits(size()))
            break;
    }
    m_isElided = !block->fits(size());

    const QSizeF room = m_isElided ? block->size().boundedTo(size()) : block->size();
    const qreal ratio = std::min(pixelRatio, longestSide / std::max(room.width(), room.height()));
    QImage image(qCeil(room.width() * ratio), qCeil(room.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setPen(m_color);
    block->draw(painter, room, m_alignment);
    painter.end();
    image = image.copy(); // without the paint engine, which an image would keep

    const QSizeF slack = size() - room;
    const qreal top = m_alignment & Qt::AlignTop ? 0 : slack.height() / (m_alignment & Qt::AlignBottom ? 1 : 2);
    return {image, {QPointF(Block::offset(slack.width(), m_alignment), std::round(top)), QSizeF(image.size()) / ratio}};
}

void Text::updatePolish() {
    if (isVisible())
        measure();
}

void Text::itemChange(ItemChange change, const ItemChangeData& data) {
    Painted::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && !m_isMeasured)
        polish();
}

void Text::geometryChange(const QRectF& now, const QRectF& before) {
    Painted::geometryChange(now, before);
    if (m_wraps && now.width() != before.width())
        invalidate();
}

} // namespace engine

#include "moc_Text.cpp"
