#include "services/SelectionCapture.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"

#include <QCoroTimer>
#include <QString>
#include <QTimer>

#include <algorithm>

namespace plumcrest {

namespace {

void throwIfGone(const std::weak_ptr<bool>& alive)
{
    if (alive.expired()) {
        throw PlatformFailure("The selection capture was cancelled.");
    }
}

// A precise timer: a coarse one may fire up to 5% early, and the waits are minimums.
QCoro::Task<void> waitFor(std::chrono::milliseconds duration)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

}  // namespace

SelectionCapture::SelectionCapture(Accessibility& accessibility, Pasteboard& pasteboard,
                                   KeyEvents& keyEvents)
    : m_accessibility(accessibility)
    , m_pasteboard(pasteboard)
    , m_keyEvents(keyEvents)
{
}

QCoro::Task<std::string> SelectionCapture::captureSelectedText()
{
    if (auto text = readSelectedTextViaAccessibility()) {
        co_return *text;
    }

    // Every format, not only the plain text: the user's clipboard must come back whole.
    const PasteboardSnapshot savedContents = m_pasteboard.snapshot();
    const std::int64_t savedChangeCount = m_pasteboard.changeCount();
    const std::weak_ptr<bool> alive = m_alive;

    co_await waitFor(waitBeforeKeystroke);
    throwIfGone(alive);

    {
        const auto source = m_keyEvents.createEventSource(EventSourceStateID::hidSystemState);
        if (!source) {
            throw AppError::clipboardAccess();
        }
        auto keyDown = m_keyEvents.createKeyboardEvent(*source, copyKeyCode, true);
        auto keyUp = m_keyEvents.createKeyboardEvent(*source, copyKeyCode, false);
        for (auto* event : {&keyDown, &keyUp}) {
            if (*event) {
                (*event)->flags = eventFlagMaskCommand;
            }
        }
        for (const auto* event : {&keyDown, &keyUp}) {
            if (*event) {
                m_keyEvents.post(EventTapLocation::hidEventTap, **event);
            }
        }
    }

    co_await waitFor(waitAfterKeystroke);
    throwIfGone(alive);

    if (m_pasteboard.changeCount() == savedChangeCount) {
        throw AppError::missingSelection();
    }
    const auto copied = m_pasteboard.string();
    std::string text = copied ? trimmed(*copied) : std::string();
    m_pasteboard.restore(savedContents);
    if (text.empty()) {
        throw AppError::missingSelection();
    }
    co_return text;
}

bool SelectionCapture::accessibilityPermissionEnabled()
{
    return m_accessibility.isProcessTrusted();
}

void SelectionCapture::promptForAccessibilityPermission()
{
    static_cast<void>(m_accessibility.isProcessTrustedWithOptions(true));
}

std::optional<std::string> SelectionCapture::readSelectedTextViaAccessibility()
{
    const auto systemWide = m_accessibility.createSystemWide();
    const auto focusedValue = copyAttribute("AXFocusedUIElement", systemWide);
    const auto* focused = focusedValue ? std::get_if<AXUIElement>(&*focusedValue) : nullptr;
    if (!focused) {
        return std::nullopt;
    }

    if (const auto selected = copyStringAttribute("AXSelectedText", *focused)) {
        std::string text = trimmed(*selected);
        if (!text.empty()) {
            return text;
        }
    }

    const auto rangeValue = copyAttribute("AXSelectedTextRange", *focused);
    const auto* range = rangeValue ? std::get_if<AXValue>(&*rangeValue) : nullptr;
    if (!range || range->type != AXValueType::cfRange || range->length <= 0) {
        return std::nullopt;
    }

    const auto value = copyStringAttribute("AXValue", *focused);
    if (!value) {
        return std::nullopt;
    }
    // Ranges count UTF-16 code units.
    const QString units = QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()));
    const std::int64_t count = units.size();
    const std::int64_t start = std::clamp<std::int64_t>(range->location, 0, count);
    const std::int64_t length = std::clamp<std::int64_t>(range->length, 0, count - start);
    if (length == 0) {
        return std::nullopt;
    }
    std::string text = trimmed(units.mid(static_cast<qsizetype>(start), static_cast<qsizetype>(length)).toStdString());
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<AXAttributeValue> SelectionCapture::copyAttribute(std::string_view attribute,
                                                                          const AXUIElement& element)
{
    AXAttributeValue value;
    if (m_accessibility.copyAttributeValue(element, attribute, value) != AXError::success) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> SelectionCapture::copyStringAttribute(std::string_view attribute,
                                                                 const AXUIElement& element)
{
    const auto value = copyAttribute(attribute, element);
    if (!value) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        return *text;
    }
    if (const auto* attributed = std::get_if<AXAttributedText>(&*value)) {
        return attributed->characters;
    }
    return std::nullopt;
}

}  // namespace plumcrest
