#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <string_view>

namespace plumcrest::views::Symbols {

// The resource holding our drawing for a symbol name, or an empty text for a name we have
// no drawing for.
QString resourcePath(std::string_view name);

// The symbol drawn in `tint`, `pixelSize` device-independent pixels square; a transparent
// pixmap for an unknown name.
QPixmap pixmap(std::string_view name, int pixelSize, const QColor& tint, qreal devicePixelRatio);

}  // namespace plumcrest::views::Symbols
