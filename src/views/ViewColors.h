#pragma once

#include <QColor>

namespace plumcrest::views {

// The named colours of the views, in one place. The text colours follow the application
// palette; the tints are fixed so the cards keep their look on any desktop theme.
namespace ViewColors {

QColor primary();
QColor secondary();
QColor accent();
QColor windowBackground();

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
