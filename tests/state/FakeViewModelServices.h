#pragma once

#include "state/ViewModelServices.h"

#include <QObject>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace plumcrest::testing {

// Holds an answer back until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    bool isOpen() const { return m_open; }
    void open()
    {
        m_open = true;
        emit opened();
    }

signals:
    void opened();

private:
    bool m_open = false;
};

// One scripted answer: a value or a failure, optionally held behind a gate.
template <class T>
struct Scripted {
    std::variant<T, std::exception_ptr> outcome;
    std::shared_ptr<Gate> gate;
};

template <class T>
Scripted<T> answer(T value, std::shared_ptr<Gate> gate = nullptr)
{
    return {std::move(value), std::move(gate)};
}

template <class T, class E>
Scripted<T> failure(E error, std::shared_ptr<Gate> gate = nullptr)
{
    return {std::make_exception_ptr(std::move(error)), std::move(gate)};
}

// Services answering from queues the test fills, recording every call in `calls` so tests can
// check order across collaborators.
class FakeViewModelServices : public ViewModelServices {
public:
    std::deque<Scripted<std::string>> registrations;
    std::deque<Scripted<std::string>> captures;
    std::deque<Scripted<TextConversionResponse>> conversions;
    std::deque<Scripted<SavedEvent>> saves;
    std::deque<Scripted<bool>> bugReports;
    // Links for a record; by default the four destinations, or invalidDates without a start date.
    std::function<std::vector<CalendarDestinationLink>(const CalendarEventDetails&)> links;
    // The calendar a save goes to; by default not known yet.
    std::optional<std::string> targetCalendar;

    std::function<void(const std::string&)> log = [](const std::string&) {};
    std::vector<std::string> convertedTexts;
    std::vector<CalendarEventDetails> savedDetails;
    std::vector<CalendarEventDetails> linkRequests;
    std::vector<std::string> forwarded;

    FakeViewModelServices();

    QCoro::Task<std::string> ensureRegistered() override;
    QCoro::Task<std::string> captureSelectedText() override;
    QCoro::Task<TextConversionResponse> convertSelection(std::string text) override;
    std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) override;
    std::optional<std::string> targetCalendarName() const override;
    QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details) override;
    void showSavedEvent(const std::string& isoDate, const SavedEvent& saved) override;
    QCoro::Task<void> openBugReport() override;

    void openCalendarLink(const CalendarDestinationLink& link) override;
    void askCalendarConsentAgain() override;
    void openURL(const std::string& url) override;

    static std::vector<CalendarDestinationLink> fourDestinations(const CalendarEventDetails& details);
};

}  // namespace plumcrest::testing
