#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace engine {

/// A text with its `<color=#rrggbb>` and `<size=n>` tags taken out. Every other character stands for itself, since
/// players' names reach it.
struct Markup {
    /// A stretch of `plain` that is drawn differently from the rest.
    struct Span {
        int start = 0;
        int length = 0;
        QColor color; ///< invalid: the widget's own
        int size = 0; ///< 0: the widget's own

        bool operator==(const Span&) const = default;
    };

    explicit Markup(const QString& text);

    QString plain;
    std::vector<Span> spans;
};

} // namespace engine
