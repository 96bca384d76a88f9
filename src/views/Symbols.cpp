#include "views/Symbols.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <utility>

// The resources live in a static library: the linker keeps them only when referenced.
static void initialiseSymbolResources()
{
    Q_INIT_RESOURCE(symbols);
}

namespace plumcrest::views::Symbols {

namespace {

// Icon names as the views use them, freedesktop names where one fits, each with a drawing of our own.
constexpr std::array<std::pair<std::string_view, const char*>, 9> drawings{{
    {"calendar", ":/plumcrest/symbols/calendar.svg"},
    {"appointment-new", ":/plumcrest/symbols/appointment-new.svg"},
    {"calendar-saved", ":/plumcrest/symbols/calendar-saved.svg"},
    {"mail-unread", ":/plumcrest/symbols/mail-unread.svg"},
    {"preferences-system", ":/plumcrest/symbols/preferences-system.svg"},
    {"globe", ":/plumcrest/symbols/globe.svg"},
    {"window-close", ":/plumcrest/symbols/window-close.svg"},
}};

}  // namespace

QString resourcePath(std::string_view name)
{
    for (const auto& [symbol, path] : drawings) {
        if (symbol == name) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

QPixmap pixmap(std::string_view name, int pixelSize, const QColor& tint, qreal devicePixelRatio)
{
    static const bool initialised = (initialiseSymbolResources(), true);
    Q_UNUSED(initialised);

    const int devicePixels = static_cast<int>(std::ceil(pixelSize * devicePixelRatio));
    QPixmap result(devicePixels, devicePixels);
    result.fill(Qt::transparent);
    result.setDevicePixelRatio(devicePixelRatio);

    const QString path = resourcePath(name);
    if (path.isEmpty()) {
        return result;
    }
    QSvgRenderer renderer(path);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
    // The drawings are black shapes; the tint replaces their colour and keeps their coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, pixelSize, pixelSize), tint);
    return result;
}

}  // namespace plumcrest::views::Symbols
