#pragma once

#include <QFont>

namespace plumcrest::views {

// The named text styles of the views. Every font the views use comes from here, derived from the
// application font, so a desktop's font choice carries through.
enum class TextStyle { heading, subheading, body, caption };

QFont textFont(TextStyle style);
QFont textFont(TextStyle style, QFont::Weight weight);
// The caption in the application's fixed-pitch family.
QFont monospacedCaptionFont();
// A font of the application's family at an explicit size in device-independent pixels.
QFont appFont(int pixelSize, QFont::Weight weight);

}  // namespace plumcrest::views
