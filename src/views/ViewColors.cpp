#include "views/ViewColors.h"

#include <QApplication>
#include <QPalette>

namespace plumcrest::views::ViewColors {

namespace {

// Dimmed text is the primary text colour at half strength, which reads on the tinted cards
// as well as on the window background.
constexpr double secondaryOpacity = 0.55;

}  // namespace

QColor primary()
{
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor secondary()
{
    return withOpacity(primary(), secondaryOpacity);
}

QColor accent()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

QColor red() { return {0xd7, 0x26, 0x2b}; }
QColor green() { return {0x1f, 0x9d, 0x55}; }
QColor yellow() { return {0xf2, 0xc0, 0x1e}; }
QColor orange() { return {0xd9, 0x6a, 0x0b}; }
QColor blue() { return {0x1f, 0x6f, 0xd6}; }
QColor indigo() { return {0x55, 0x4b, 0xd1}; }
QColor white() { return {0xff, 0xff, 0xff}; }
QColor black() { return {0x00, 0x00, 0x00}; }

QColor withOpacity(QColor colour, double factor)
{
    colour.setAlphaF(static_cast<float>(colour.alphaF() * factor));
    return colour;
}

}  // namespace plumcrest::views::ViewColors
