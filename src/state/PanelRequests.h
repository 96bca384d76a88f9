#pragma once

#include "model/FloatingPanelRequest.h"

#include <QObject>

namespace plumcrest {

// Requests to show, focus and close the quick-event panel, from the shortcut's action and the panel's
// close button to whoever owns the panel. Delivered at once, on the requesting thread.
class PanelRequests : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void requestShow(const FloatingPanelRequest& request) { emit showRequested(request); }
    void requestClose() { emit closeRequested(); }
    // The panel is open already: it takes the keyboard.
    void requestFocus() { emit focusRequested(); }

signals:
    void showRequested(const FloatingPanelRequest& request);
    void closeRequested();
    void focusRequested();
};

}  // namespace plumcrest
