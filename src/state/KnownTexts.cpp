#include "state/KnownTexts.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace plumcrest::KnownTexts {

namespace {

constexpr const char* kContext = "plumcrest::KnownTexts";

// Kept in step with the texts of AppError, the engine's notices, CalendarLinks and the calendar
// access statuses; a test checks that each of those is here.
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
    QT_TRANSLATE_NOOP("plumcrest::KnownTexts",
                      "No date or time found in the text: the event is set for today. Check the form."),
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
