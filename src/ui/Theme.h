#pragma once

#include <QColor>
#include <QObject>
#include <qqml.h>

#define THEME_TOKEN(Type, name, value)                                                                                 \
    Q_PROPERTY(Type name READ read_##name CONSTANT)                                                                    \
public:                                                                                                                \
    static inline const Type name{value};                                                                              \
    static Type read_##name() {                                                                                        \
        return name;                                                                                                   \
    }

namespace ui {

/// The game's look: dark lacquer, bronze edges, cinnabar seals, brush lettering. Screens hold no colour of their own.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // clang-format off
    THEME_TOKEN(QColor, ink, 0x17120f)       // the ground, and wells such as input fields
    THEME_TOKEN(QColor, lacquer, 0x2a1f19)   // panels
    THEME_TOKEN(QColor, card, 0x3a2b21)      // rows, cards, cells
    THEME_TOKEN(QColor, raised, 0x57412d)    // plain buttons
    THEME_TOKEN(QColor, bronze, 0xb08d4c)    // edges, rules, ornaments
    THEME_TOKEN(QColor, seam, 0x5c4730)      // quiet edges
    THEME_TOKEN(QColor, gold, 0xf0cf82)      // titles, prices, the selected tab
    THEME_TOKEN(QColor, cinnabar, 0xa8322a)  // the one main action of a view, seals
    THEME_TOKEN(QColor, jade, 0x4f9a7a)      // progress, success
    THEME_TOKEN(QColor, paper, 0xefe4cf)     // text
    THEME_TOKEN(QColor, faded, 0xa89880)     // secondary text
    THEME_TOKEN(QColor, veil, QColor(0, 0, 0, 176)) // what lies between a popup and the screen

    // The five grades of items and generals.
    THEME_TOKEN(QColor, gradeGreen, 0x58b368)
    THEME_TOKEN(QColor, gradeBlue, 0x5596e0)
    THEME_TOKEN(QColor, gradeYellow, 0xe6c04a)
    THEME_TOKEN(QColor, gradePurple, 0xb070e0)
    THEME_TOKEN(QColor, gradeRed, 0xe8503e)

    THEME_TOKEN(QString, lettering, "LXGW WenKai")
    THEME_TOKEN(int, titleSize, 30)
    THEME_TOKEN(int, textSize, 22)
    THEME_TOKEN(int, noteSize, 18)

    THEME_TOKEN(int, gap, 8)                 // spacing goes in steps of this
    THEME_TOKEN(int, margin, 16)
    THEME_TOKEN(int, tapSize, 56)            // nothing to tap is smaller
    THEME_TOKEN(int, radius, 6)
    // clang-format on

public:
    /// Makes the lettering the application's font, and our sprites the engine's.
    static void install();
};

} // namespace ui

#undef THEME_TOKEN
