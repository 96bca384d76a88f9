#include "state/AppViewModel.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"
#include "state/TranslatedText.h"

#include <QCoroTimer>

#include <chrono>

namespace plumcrest {

namespace {

// A started task begins on a later turn of the event loop, once its starter has returned.
QCoro::Task<> nextTurnOfEventLoop()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

std::optional<AppError::Kind> appErrorKind(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error.kind();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

AppViewModel::AppViewModel(Collaborators collaborators, QObject* parent)
    : ObservableObject(parent)
    , eventDetails(this, "eventDetails", CalendarEventDetails::blank(collaborators.hostTimeZone()))
    , m_settings(collaborators.settings)
    , m_conversion(std::move(collaborators.conversion))
    , m_capture(std::move(collaborators.capture))
    , m_calendar(std::move(collaborators.calendar))
    , m_openers(std::move(collaborators.openers))
    , m_shortcut(collaborators.shortcut)
    , m_screens(std::move(collaborators.screens))
    , m_panelRequests(collaborators.panelRequests)
    , m_hostTimeZone(std::move(collaborators.hostTimeZone))
{
    connect(this, &ObservableObject::aboutToChange, this, &AppViewModel::followEventDetails);
}

bool AppViewModel::isCalendarPermissionError(std::exception_ptr failure)
{
    return appErrorKind(failure) == AppError::Kind::calendarPermissionDenied;
}

std::string AppViewModel::errorText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return translatedText(error.errorDescription()).toStdString();
    } catch (const PlatformFailure& error) {
        return error.description();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return translatedText(AppError::kUnexplainedFailure).toStdString();
    }
}

void AppViewModel::resetEvent()
{
    eventDetails = CalendarEventDetails::blank(m_hostTimeZone());
}

std::function<void()> AppViewModel::shortcutHandler()
{
    return [self = QPointer<AppViewModel>(this), screens = m_screens, panelRequests = m_panelRequests] {
        static_cast<void>(runShortcutPress(self, screens, panelRequests));
    };
}

void AppViewModel::handleShortcutPress()
{
    shortcutHandler()();
}

QCoro::Task<> AppViewModel::runShortcutPress(QPointer<AppViewModel> self, std::shared_ptr<Screens> screens,
                                              QPointer<PanelRequests> panelRequests)
{
    co_await nextTurnOfEventLoop();
    if (self && self->m_panelShown && self->m_panelShown() && self->phase == ParserPhase::ready &&
        !self->m_convertedText.empty()) {
        const auto capture = self->m_capture;
        std::optional<std::string> highlighted;
        try {
            highlighted = co_await capture->captureSelectedText();
        } catch (...) {
            // Nothing readable now: a fresh capture below reports why.
        }
        if (!self) {
            co_return;
        }
        if (highlighted && trimmed(*highlighted) == self->m_convertedText) {
            if (panelRequests) {
                panelRequests->requestFocus();
            }
            co_return;
        }
    }
    // The panel is on screen before the flow sets its first property.
    const ScreenPoint location = screens->mouseLocation();
    if (panelRequests) {
        panelRequests->requestShow(FloatingPanelRequest{location});
    }
    if (self) {
        self->captureAndConvertSelection();
    }
}

void AppViewModel::bootstrap()
{
    if (m_hasBootstrapped) {
        return;
    }
    m_hasBootstrapped = true;
    static_cast<void>(runRegistration(QPointer<AppViewModel>(this)));
    m_shortcut->registerShortcut(m_settings->shortcutKey(), shortcutHandler());
}

QCoro::Task<> AppViewModel::runRegistration(QPointer<AppViewModel> self)
{
    co_await nextTurnOfEventLoop();
    if (!self) {
        co_return;
    }
    const auto conversion = self->m_conversion;
    std::exception_ptr failure;
    try {
        co_await conversion->ensureRegistered();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) {
        self->errorMessage = errorText(failure);
    }
}

void AppViewModel::captureAndConvertSelection()
{
    static_cast<void>(runCaptureFlow(QPointer<AppViewModel>(this)));
}

QCoro::Task<> AppViewModel::runCaptureFlow(QPointer<AppViewModel> self)
{
    co_await nextTurnOfEventLoop();
    if (!self) {
        co_return;
    }
    const std::uint64_t flow = ++self->m_latestFlow;
    const auto capture = self->m_capture;

    self->m_convertedText.clear();
    self->phase = ParserPhase::capturing;
    self->isLoading = true;
    self->successMessage = std::nullopt;
    self->errorMessage = std::nullopt;
    self->showCalendarSettingsAction = false;
    self->userMessage = std::string();
    self->calendarLinks = {};
    self->resetEvent();

    std::exception_ptr failure;
    try {
        std::string text = co_await capture->captureSelectedText();
        if (!self || !self->isLatestFlow(flow)) {
            co_return;
        }
        self->phase = ParserPhase::parsing;
        co_await convert(self, std::move(text), flow);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !self->isLatestFlow(flow)) {
        co_return;
    }
    self->phase = ParserPhase::failed;
    self->errorMessage = errorText(failure);
    self->isLoading = false;
}

QCoro::Task<void> AppViewModel::convertCurrentText(std::string text)
{
    return convert(QPointer<AppViewModel>(this), std::move(text), m_latestFlow);
}

QCoro::Task<> AppViewModel::convert(QPointer<AppViewModel> self, std::string text, std::uint64_t flow)
{
    const std::string trimmedText = trimmed(text);
    if (trimmedText.empty()) {
        throw AppError::missingSelection();
    }
    const auto conversion = self->m_conversion;
    const ConvertedEvent response = co_await conversion->convertText(trimmedText);
    if (!self || !self->isLatestFlow(flow)) {
        co_return;
    }
    if (response.details) {
        self->eventDetails = *response.details;
        self->calendarLinks = self->destinationsFor(*response.details);
    }
    self->userMessage =
        response.userMessage ? translatedText(*response.userMessage).toStdString() : std::string();
    self->m_convertedText = trimmedText;
    self->phase = ParserPhase::ready;
    self->isLoading = false;
}

void AppViewModel::saveEvent()
{
    static_cast<void>(runSave(QPointer<AppViewModel>(this)));
}

QCoro::Task<> AppViewModel::runSave(QPointer<AppViewModel> self)
{
    co_await nextTurnOfEventLoop();
    if (!self) {
        co_return;
    }
    const auto calendar = self->m_calendar;
    self->isLoading = true;
    self->successMessage = std::nullopt;
    self->errorMessage = std::nullopt;
    self->showCalendarSettingsAction = false;
    self->showSavedEventAction = false;
    const std::string day = self->eventDetails->startDate;

    std::exception_ptr failure;
    SavedEvent saved;
    try {
        saved = co_await calendar->saveToCalendar(self->eventDetails.value());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    if (!failure) {
        self->successMessage = savedText(saved);
        self->m_lastSaved.emplace(day, saved);
        self->showSavedEventAction = true;
    } else {
        self->errorMessage = errorText(failure);
        self->showCalendarSettingsAction = isCalendarPermissionError(failure);
    }
    self->isLoading = false;
}

void AppViewModel::showSavedEvent()
{
    if (m_lastSaved) {
        m_calendar->showSavedEvent(m_lastSaved->first, m_lastSaved->second);
    }
}

std::string AppViewModel::savedText(const SavedEvent& saved)
{
    if (saved.notice) {
        return *saved.notice;
    }
    return tr("Event saved to \u201c%1\u201d.").arg(QString::fromStdString(saved.calendarName)).toStdString();
}

std::string AppViewModel::localDestinationSubtitle(const std::string& calendarName)
{
    return tr("Save to %1").arg(QString::fromStdString(calendarName)).toStdString();
}

std::vector<CalendarDestinationLink> AppViewModel::destinationsFor(const CalendarEventDetails& details) const
{
    std::vector<CalendarDestinationLink> links = m_calendar->calendarLinks(details);
    const std::optional<std::string> target = m_calendar->targetCalendarName();
    for (CalendarDestinationLink& link : links) {
        if (target && link.kind == CalendarDestinationLink::DestinationKind::localCalendar) {
            link.subtitle = localDestinationSubtitle(*target);
        }
    }
    return links;
}

void AppViewModel::refreshCalendarLinks()
{
    try {
        calendarLinks = destinationsFor(eventDetails);
    } catch (...) {
        errorMessage = errorText(std::current_exception());
    }
}

void AppViewModel::followEventDetails(const char* property)
{
    if (m_linksFollowQueued || phase != ParserPhase::ready || std::string_view(property) != eventDetails.name()) {
        return;
    }
    // Announced before the assignment: the links follow once the new record is in place, and
    // only when it differs from the one before.
    m_linksFollowQueued = true;
    m_detailsBeforeEdit = eventDetails;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_linksFollowQueued = false;
            if (phase == ParserPhase::ready && eventDetails.value() != m_detailsBeforeEdit) {
                refreshCalendarLinks();
            }
        },
        Qt::QueuedConnection);
}

void AppViewModel::openBugReport()
{
    static_cast<void>(runBugReport(QPointer<AppViewModel>(this)));
}

QCoro::Task<> AppViewModel::runBugReport(QPointer<AppViewModel> self)
{
    co_await nextTurnOfEventLoop();
    if (!self) {
        co_return;
    }
    const auto conversion = self->m_conversion;
    std::exception_ptr failure;
    try {
        co_await conversion->openBugReport();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) {
        self->errorMessage = errorText(failure);
    }
}

void AppViewModel::updateShortcutKey(ShortcutKey key)
{
    m_settings->setShortcutKey(key);
    m_shortcut->registerShortcut(key, shortcutHandler());
}

void AppViewModel::openCalendarLink(const CalendarDestinationLink& link)
{
    m_openers->openCalendarLink(link);
}

void AppViewModel::askCalendarConsentAgain()
{
    m_openers->askCalendarConsentAgain();
}

void AppViewModel::openURL(const std::string& url)
{
    m_openers->openURL(url);
}

}  // namespace plumcrest
