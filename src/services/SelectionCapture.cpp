#include "services/SelectionCapture.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"

#include <QCoroTimer>
#include <QTimer>

namespace plumcrest {

namespace {

void throwIfGone(const std::weak_ptr<bool>& alive)
{
    if (alive.expired()) {
        throw PlatformFailure("The selection capture was cancelled.");
    }
}

// A precise timer: a coarse one may fire up to 5% early.
QCoro::Task<void> waitFor(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

}  // namespace

SelectionCapture::SelectionCapture(SelectionSource& selection, Clipboard& clipboard, CopyKeystroke& copyKeystroke)
    : m_selection(selection)
    , m_clipboard(clipboard)
    , m_copyKeystroke(copyKeystroke)
{
}

QCoro::Task<std::string> SelectionCapture::captureSelectedText()
{
    auto reading = m_selection.highlightedText();
    if (auto text = usableText(reading)) {
        co_return *text;
    }
    // The source could read the selection and found none: without the copy fallback that is the
    // answer, not a failure to reach the selection.
    using Missing = SelectionSource::Missing;
    const auto* missing = std::get_if<Missing>(&reading);
    const bool nothingHighlighted = !missing || *missing == Missing::nothingSelected || *missing == Missing::stale;

    // Every format, not only the plain text: the user's clipboard must come back whole.
    const ClipboardSnapshot savedContents = m_clipboard.snapshot();
    const std::int64_t savedChangeCount = m_clipboard.changeCount();
    const std::weak_ptr<bool> alive = m_alive;

    // One turn of the event loop first, so the panel shows before the application is asked.
    co_await waitFor(std::chrono::milliseconds::zero());
    throwIfGone(alive);

    // The keystroke lets go of the shortcut's keys itself. Where none was sent here (a terminal)
    // no copy can come.
    switch (m_copyKeystroke.send()) {
    case CopyKeystroke::Result::unavailable:
        throw nothingHighlighted ? AppError::missingSelection() : AppError::clipboardAccess();
    case CopyKeystroke::Result::notSentHere:
        throw AppError::missingSelection();
    case CopyKeystroke::Result::sent:
        break;
    }
    if (!co_await clipboardChanged(savedChangeCount, alive)) {
        throw AppError::missingSelection();
    }
    const auto copied = m_clipboard.text();
    std::string text = copied ? trimmed(*copied) : std::string();
    m_clipboard.restore(savedContents);
    if (text.empty()) {
        throw AppError::missingSelection();
    }
    co_return text;
}

QCoro::Task<bool> SelectionCapture::clipboardChanged(std::int64_t since, std::weak_ptr<bool> alive)
{
    const auto deadline = std::chrono::steady_clock::now() + kCopyTimeout;
    while (m_clipboard.changeCount() == since) {
        if (std::chrono::steady_clock::now() >= deadline) {
            co_return false;
        }
        co_await waitFor(kCopyPollInterval);
        throwIfGone(alive);
    }
    co_return true;
}

bool SelectionCapture::selectionAccessAllowed()
{
    return m_selection.isAvailable();
}

std::optional<std::string> SelectionCapture::usableText(const SelectionSource::Reading& reading)
{
    const auto* selected = std::get_if<std::string>(&reading);
    if (!selected) {
        return std::nullopt;
    }
    std::string text = trimmed(*selected);
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace plumcrest
