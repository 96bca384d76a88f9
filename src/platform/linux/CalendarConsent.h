#pragma once

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <optional>

namespace plumcrest {

// The user's answer to "may Plumcrest add events to your calendar", kept in a small status file
// in the app's data directory. Read afresh on every call, so the app and the command line see
// each other's answer.
class CalendarConsent {
    Q_DECLARE_TR_FUNCTIONS(CalendarConsent)

public:
    enum class Answer { notDetermined, granted, denied };

    // Asks the user; true for "Allow", false for "Don't Allow", nullopt when the question was
    // dismissed without an answer. A prompt that cannot ask at all throws PlatformFailure.
    using Prompt = std::function<std::optional<bool>()>;

    explicit CalendarConsent(std::filesystem::path statusFile);

    const std::filesystem::path& statusFile() const { return m_statusFile; }

    // A missing or unreadable file, or one with other content, is not determined.
    Answer answer() const;

    // Throws PlatformFailure unless the answer is granted.
    void requireGranted() const;

    // Replaces the file atomically; throws PlatformFailure when it cannot be written.
    void record(Answer answer);

    // Asks whatever the current answer, so that a refusal can be undone, and records a given
    // answer; returns the answer now in force. Failures of the prompt or the file pass through.
    Answer ask(const Prompt& prompt);

private:
    std::filesystem::path m_statusFile;
};

}  // namespace plumcrest
