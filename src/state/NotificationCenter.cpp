#include "state/NotificationCenter.h"

#include "model/NotificationNames.h"

namespace plumcrest {

namespace {

QString nameText(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Never destroyed: observers may still post or disconnect while the process exits.
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::post(const QString& name, const QVariant& object)
{
    emit posted(name, object);
}

void NotificationCenter::postShowPlumcrestPopover(const FloatingPanelRequest& request)
{
    post(nameText(NotificationNames::showPlumcrestPopover), QVariant::fromValue(request));
}

void NotificationCenter::postClosePlumcrestPopover()
{
    post(nameText(NotificationNames::closePlumcrestPopover));
}

void NotificationCenter::postFocusPlumcrestPopover()
{
    post(nameText(NotificationNames::focusPlumcrestPopover));
}

std::optional<FloatingPanelRequest> NotificationCenter::panelRequest(const QVariant& object)
{
    if (object.metaType() != QMetaType::fromType<FloatingPanelRequest>()) {
        return std::nullopt;
    }
    return object.value<FloatingPanelRequest>();
}

}  // namespace plumcrest
