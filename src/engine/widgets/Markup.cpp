/*
 * Splits a tagged text in one pass into plain characters and the spans that style them. Colours
 * and sizes have separate stacks, so the two kinds of tag may overlap without nesting. The bottom
 * entry of each stack means the widget's own look and is not popped.
 */
#include "engine/widgets/Markup.h"

#include <QRegularExpression>

namespace engine {
namespace {

constexpr int smallestSize = 8;
constexpr int largestSize = 96;

/// "#rrggbb" or "#rrggbbaa". Qt would read the longer form with its alpha first.
QColor colorOf(QStringView digits) {
    QColor color = QColor::fromString(digits.first(7));
    if (digits.size() > 7)
        color.setAlpha(digits.sliced(7).toInt(nullptr, 16));
    return color;
}

} // namespace

Markup::Markup(const QString& text) {
    static const QRegularExpression tag(
        QStringLiteral("<color=(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?)>|<size=([0-9]{1,3})>|</(color|size)>"));
    if (!text.contains(u'<')) {
        plain = text;
        return;
    }

    std::vector<QColor> colors{QColor()};
    std::vector<int> sizes{0};
    qsizetype copied = 0;
    const auto copyUpTo = [&](qsizetype end) {
        // The start is read before the stretch is appended, so it counts in plain:
        // "a<size=20>b</size>c" gives start 1, length 1.
        if (end > copied && (colors.size() > 1 || sizes.size() > 1))
            spans.push_back({int(plain.size()), int(end - copied), colors.back(), sizes.back()});
        plain += QStringView(text).sliced(copied, end - copied);
    };
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        copyUpTo(match.capturedStart());
        // Skips the tag even when it closes nothing.
        copied = match.capturedEnd();
        if (match.hasCaptured(1))
            colors.push_back(colorOf(match.capturedView(1)));
        else if (match.hasCaptured(2))
            sizes.push_back(std::clamp(match.capturedView(2).toInt(), smallestSize, largestSize));
        else if (match.capturedView(3) == u"color" && colors.size() > 1)
            colors.pop_back();
        else if (match.capturedView(3) == u"size" && sizes.size() > 1)
            sizes.pop_back();
    }
    // The tail keeps the style of tags left open.
    copyUpTo(text.size());
}

} // namespace engine
