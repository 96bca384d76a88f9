#include "views/ViewColors.h"

#include <QApplication>
#include <QStyle>

namespace plumcrest::views::ViewColors {

namespace {

// Dimmed text is the primary text colour at this strength: strong enough to keep 4.5:1 against
// the cards and the window in both schemes.
constexpr double secondaryOpacity = 0.68;

bool dark()
{
    return scheme() == Scheme::dark;
}

QColor pick(QColor light, QColor darkColour)
{
    return dark() ? darkColour : light;
}

}  // namespace

Scheme scheme()
{
    return windowBackground().lightness() < 128 ? Scheme::dark : Scheme::light;
}

QPalette paletteFor(Scheme wanted)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (wanted == Scheme::light) {
        return palette;
    }
    const QColor window(0x2b, 0x2d, 0x31);
    const QColor base(0x1f, 0x21, 0x24);
    const QColor text(0xee, 0xee, 0xec);
    const QColor dimmed(0x8e, 0x91, 0x96);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, QColor(0x3a, 0x3d, 0x42));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0xa4, 0xa7, 0xab));
        palette.setColor(group, QPalette::ToolTipBase, window);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0x78, 0xae, 0xed));
        palette.setColor(group, QPalette::Light, QColor(0x4a, 0x4d, 0x52));
        palette.setColor(group, QPalette::Midlight, QColor(0x3f, 0x42, 0x47));
        palette.setColor(group, QPalette::Mid, QColor(0x33, 0x35, 0x39));
        palette.setColor(group, QPalette::Dark, QColor(0x18, 0x19, 0x1b));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x33, 0x35, 0x39));
    return palette;
}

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

QColor placeholderText()
{
    return withOpacity(QApplication::palette().color(QPalette::Active, QPalette::Text), secondaryOpacity);
}

QColor panelGradientStart()
{
    return pick(QColor::fromRgbF(0.985f, 0.962f, 0.925f), QColor(0x2e, 0x2b, 0x29));
}

QColor panelGradientEnd()
{
    return pick(QColor::fromRgbF(0.918f, 0.958f, 0.936f), QColor(0x24, 0x2b, 0x29));
}

QColor cardFill()
{
    return pick(withOpacity(white(), 0.62), withOpacity(white(), 0.06));
}

QColor controlFill()
{
    return pick(withOpacity(white(), 0.75), withOpacity(white(), 0.10));
}

QColor placeholderFill()
{
    return pick(withOpacity(white(), 0.55), withOpacity(white(), 0.04));
}

QColor shade(double strength)
{
    return withOpacity(dark() ? white() : black(), strength);
}

QColor successFill()
{
    return withOpacity(green(), 0.14);
}

QColor errorFill()
{
    return withOpacity(red(), 0.14);
}

QColor noticeFill()
{
    return withOpacity(yellow(), 0.18);
}

QColor red() { return pick({0xb4, 0x1c, 0x22}, {0xff, 0x8a, 0x85}); }
QColor green() { return pick({0x12, 0x66, 0x36}, {0x6f, 0xd8, 0x99}); }
QColor yellow() { return pick({0xf2, 0xc0, 0x1e}, {0xf2, 0xc0, 0x1e}); }
QColor orange() { return pick({0x9e, 0x4b, 0x00}, {0xff, 0xb8, 0x6b}); }
QColor blue() { return pick({0x1f, 0x6f, 0xd6}, {0x7a, 0xb1, 0xff}); }
QColor indigo() { return pick({0x55, 0x4b, 0xd1}, {0xa9, 0xa2, 0xff}); }
QColor white() { return {0xff, 0xff, 0xff}; }
QColor black() { return {0x00, 0x00, 0x00}; }

QColor withOpacity(QColor colour, double factor)
{
    colour.setAlphaF(static_cast<float>(colour.alphaF() * factor));
    return colour;
}

}  // namespace plumcrest::views::ViewColors
