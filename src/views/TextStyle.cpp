#include "views/TextStyle.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace plumcrest::views {

namespace {

// The body style is the application font; the smaller styles keep the usual desktop ratios to
// it (11 and 10 against 13), never below a size that stays legible.
constexpr double subheadingRatio = 11.0 / 13.0;
constexpr double captionRatio = 10.0 / 13.0;
constexpr int smallestPixelSize = 9;

int bodyPixelSize()
{
    return std::max(smallestPixelSize, QFontInfo(QApplication::font()).pixelSize());
}

int scaled(double ratio)
{
    return std::max(smallestPixelSize, static_cast<int>(std::lround(bodyPixelSize() * ratio)));
}

}  // namespace

QFont textFont(TextStyle style)
{
    switch (style) {
    case TextStyle::heading:
        return textFont(style, QFont::Bold);
    case TextStyle::subheading:
    case TextStyle::body:
    case TextStyle::caption:
        break;
    }
    return textFont(style, QFont::Normal);
}

QFont textFont(TextStyle style, QFont::Weight weight)
{
    int pixels = bodyPixelSize();
    switch (style) {
    case TextStyle::heading:
    case TextStyle::body:
        break;
    case TextStyle::subheading:
        pixels = scaled(subheadingRatio);
        break;
    case TextStyle::caption:
        pixels = scaled(captionRatio);
        break;
    }
    return appFont(pixels, weight);
}

QFont monospacedCaptionFont()
{
    // Fontconfig's "monospace" alias is the desktop's fixed-pitch family.
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(scaled(captionRatio));
    return font;
}

QFont appFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

}  // namespace plumcrest::views
