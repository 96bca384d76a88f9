#pragma once

#include <QColor>
#include <QPalette>

namespace plumcrest::views {

// The named colours of the views, in one place, for the light and the dark scheme. The scheme
// is the application palette's: a dark window colour means dark. Text colours come from the
// palette; the surfaces and tints that the views paint themselves are chosen here to go with
// them, so no text ever lands on a fixed background of the other scheme.
namespace ViewColors {

enum class Scheme { light, dark };

// A named colour as a widget keeps it: asked again whenever the palette changes, so an open
// window follows the desktop from light to dark and back.
using Source = QColor (*)();

Scheme scheme();
// A palette of the given scheme built from Qt's own style palette, for a desktop that asks for
// dark while the platform theme hands Qt a light palette (and for tests).
QPalette paletteFor(Scheme scheme);

QColor primary();
QColor secondary();
QColor accent();
QColor windowBackground();
// A field's placeholder: its text colour dimmed like secondary text (Qt's own is too faint).
QColor placeholderText();

// The panel's background, top-left to bottom-right.
QColor panelGradientStart();
QColor panelGradientEnd();
// A card on the panel, a control raised on a card, and the placeholder bars of the loading card.
QColor cardFill();
QColor controlFill();
QColor placeholderFill();
// A shade of the scheme's ink for badges, tracks and boxes: `strength` between 0 and 1.
QColor shade(double strength);

// The tints behind a success, an error and a notice.
QColor successFill();
QColor errorFill();
QColor noticeFill();

// Status colours, dark enough on light surfaces and light enough on dark ones to read as text.
QColor red();
QColor green();
QColor yellow();
QColor orange();
QColor blue();
QColor indigo();
QColor white();
QColor black();

// The colour with its alpha multiplied by `factor`.
QColor withOpacity(QColor colour, double factor);

}  // namespace ViewColors

}  // namespace plumcrest::views
