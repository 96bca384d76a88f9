#include "platform/linux/CalendarConsent.h"

#include "model/PlatformFailure.h"
#include "platform/linux/AtomicFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace plumcrest {

namespace {

constexpr std::string_view kGranted = "granted\n";
constexpr std::string_view kDenied = "denied\n";
constexpr std::string_view kNotDetermined = "not determined\n";

}  // namespace

CalendarConsent::CalendarConsent(std::filesystem::path statusFile)
    : m_statusFile(std::move(statusFile))
{
}

CalendarConsent::Answer CalendarConsent::answer() const
{
    std::ifstream in(m_statusFile, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content == kGranted) {
        return Answer::granted;
    }
    if (content == kDenied) {
        return Answer::denied;
    }
    return Answer::notDetermined;
}

void CalendarConsent::requireGranted() const
{
    if (answer() != Answer::granted) {
        throw PlatformFailure(tr("Plumcrest has not been allowed to add events to the calendar.").toStdString());
    }
}

void CalendarConsent::record(Answer answer)
{
    const std::string_view content = answer == Answer::granted ? kGranted
        : answer == Answer::denied                              ? kDenied
                                                                : kNotDetermined;
    AtomicFile(m_statusFile).update([&](std::string_view) { return std::string(content); });
}


CalendarConsent::Answer CalendarConsent::ask(const Prompt& prompt)
{
    const std::optional<bool> allowed = prompt();
    if (!allowed) {
        return answer();
    }
    const Answer given = *allowed ? Answer::granted : Answer::denied;
    record(given);
    return given;
}

}  // namespace plumcrest
