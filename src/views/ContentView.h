#pragma once

#include "model/CalendarEventDetails.h"
#include "platform/Compositing.h"
#include "state/AppViewModel.h"
#include "state/PanelRequests.h"
#include "views/FieldEditors.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QHBoxLayout;
class QScrollArea;

namespace plumcrest::views {

class CapsuleLabelButton;
class CloseButton;
class CompactCalendarButton;
class MessageCard;
class RedrawScheduler;
class ShortcutPill;
class StyledLabel;

// The quick-event panel's content: the header, then the welcome card, the loading card or the
// event form with its destinations, then the error, success and notice cards, scrolling inside
// a rounded gradient card. It keeps no state of its own: it draws the view model's current
// values, writes every edit into the view model's event record, and follows each change of that
// record in the ready phase by rebuilding the destination links.
class ContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 420;
    static constexpr int panelHeight = 560;
    static constexpr qreal cornerRadius = 28;

    // Without a compositing that blends windows the panel is opaque with square corners, which
    // would otherwise show black; without `compositing` it counts as blending.
    ContentView(AppViewModel& viewModel, PanelRequests& panelRequests, const Compositing* compositing = nullptr,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeWelcomeCard();
    QWidget* makeLoadingCard();
    QWidget* makeEventForm();
    QWidget* makeDestinationCard();
    QWidget* makeErrorGroup();

    void edit(const std::function<void(CalendarEventDetails&)>& change);
    void followEventDetails();
    void render();
    void renderDestinations();
    // Scrolls the success or error card into view once it is laid out.
    void revealResult();
    void chainTabOrder();

    AppViewModel& m_viewModel;
    AppSettingsStore& m_settings;
    PanelRequests& m_panelRequests;
    RedrawScheduler* m_redraw;
    // The card's corner radius: zero where the desktop does not blend windows.
    qreal m_cornerRadius;
    // The record as last seen, for the change watch; the view's first showing is not a change.
    CalendarEventDetails m_watchedDetails;
    // Whether a success or error card was shown at the last drawing, so only a new one scrolls.
    bool m_resultShown = false;

    QScrollArea* m_scroll = nullptr;
    CloseButton* m_close = nullptr;
    StyledLabel* m_headerLine = nullptr;

    QWidget* m_welcome = nullptr;
    ShortcutPill* m_pill = nullptr;

    QWidget* m_loading = nullptr;
    StyledLabel* m_loadingHeading = nullptr;
    StyledLabel* m_loadingDetail = nullptr;

    QWidget* m_form = nullptr;
    std::vector<FieldEditor<CalendarEventDetails>> m_fields;

    QWidget* m_destinations = nullptr;
    QHBoxLayout* m_destinationRow = nullptr;
    std::vector<CompactCalendarButton*> m_destinationButtons;

    QWidget* m_errorGroup = nullptr;
    MessageCard* m_errorCard = nullptr;
    QWidget* m_permissionRow = nullptr;
    CapsuleLabelButton* m_askConsentAgain = nullptr;

    MessageCard* m_successCard = nullptr;
    CapsuleLabelButton* m_showSavedEvent = nullptr;
    MessageCard* m_noticeCard = nullptr;
};

}  // namespace plumcrest::views
