#pragma once

#include "model/FloatingPanelRequest.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

Q_DECLARE_METATYPE(plumcrest::FloatingPanelRequest)

namespace plumcrest {

// Named notifications with an optional object, delivered synchronously to every observer on
// the posting thread. One process-wide center carries the panel's show and close requests.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static NotificationCenter& defaultCenter();

    void post(const QString& name, const QVariant& object = {});

    void postShowPlumcrestPopover(const FloatingPanelRequest& request);
    void postClosePlumcrestPopover();
    void postFocusPlumcrestPopover();

    // The request a show notification carries; absent when its object is anything else.
    static std::optional<FloatingPanelRequest> panelRequest(const QVariant& object);

signals:
    void posted(const QString& name, const QVariant& object);
};

}  // namespace plumcrest
