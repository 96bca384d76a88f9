#include "state/KnownTexts.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace plumcrest::KnownTexts {

namespace {

constexpr const char* kContext = "plumcrest::KnownTexts";

// Kept in step with the texts of AppError, the engine's notices, the backend's one-line answers,
// CalendarLinks and the calendar access statuses; a test checks that the list holds exactly those.
constexpr std::array kTexts{
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "No text was highlighted. Highlight the text again, or copy it, then press the shortcut."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The highlighted text could not be read. Highlight the text again, or copy it, then press "
                      "the shortcut."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "Plumcrest may not add events to your calendar. Use Ask Again to answer the question once "
                      "more."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "The converted event is missing a valid start date."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "The date could be read as day/month or month/day: check the form."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "No date in the text: today is assumed."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "This date is in the past."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Calendar"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Save to this computer's calendar"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Google Calendar"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Yahoo Calendar"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Open a prefilled browser draft"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Not requested"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Denied"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Allowed"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "Unknown"),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "The operation could not be completed."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "This install is not registered with this server. Press the shortcut again to register anew."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "This server has no such function. Check that the backend address ends in /functions/v1."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "This function only accepts POST requests. Update the app, then try again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The request must be JSON (Content-Type: application/json). Update the app, then try again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The request is too large for this server. Select a shorter text and press the shortcut again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The request headers are too large for this server. Update the app, then try again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The selected text is too long to convert. Select a shorter passage and press the shortcut "
                      "again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "Too many requests in a short time. Wait a minute, then press the shortcut again."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts", "The server could not complete the request. Try again in a moment."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "The server is busy for a moment. Press the shortcut again in a few seconds."),
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "There is no text to convert. Highlight the text of an event, then press the shortcut again."),
};

}  // namespace

QString translated(std::string_view english)
{
    const std::string key(english);
    return QCoreApplication::translate(kContext, key.c_str());
}

std::vector<std::string_view> all()
{
    return {kTexts.begin(), kTexts.end()};
}

}  // namespace plumcrest::KnownTexts
