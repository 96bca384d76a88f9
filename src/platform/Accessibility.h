#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace plumcrest {

// Error codes of an attribute read; only success carries a value.
enum class AXError : std::int32_t {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidUIElement = -25202,
    cannotComplete = -25204,
    attributeUnsupported = -25205,
    notImplemented = -25208,
    apiDisabled = -25211,
    noValue = -25212,
};

// An interface element; the adapter gives the number its meaning.
struct AXUIElement {
    std::uint64_t id = 0;
    friend bool operator==(const AXUIElement&, const AXUIElement&) = default;
};

// Kinds of a boxed value; only cfRange carries a location and a length.
enum class AXValueType : std::int32_t { illegal = 0, cgPoint = 1, cgSize = 2, cgRect = 3, cfRange = 4, axError = 5 };

// A boxed value. Location and length count UTF-16 code units.
struct AXValue {
    AXValueType type = AXValueType::illegal;
    std::int64_t location = 0;
    std::int64_t length = 0;
};

// A text with attributes; only its characters (UTF-8) matter to the readers.
struct AXAttributedText {
    std::string characters;
};

// Anything else an attribute can hold (numbers, booleans, arrays…).
struct AXOtherValue {
};

// An attribute's value: a text (UTF-8), an attributed text, an element, a boxed value, or other.
using AXAttributeValue = std::variant<std::string, AXAttributedText, AXUIElement, AXValue, AXOtherValue>;

class Accessibility {
public:
    virtual ~Accessibility() = default;

    virtual AXUIElement createSystemWide() = 0;
    // Writes value only when the result is AXError::success.
    virtual AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute, AXAttributeValue& value) = 0;
    virtual bool isProcessTrusted() = 0;
    // With prompt set, asks the desktop to show how to grant the permission when not trusted.
    virtual bool isProcessTrustedWithOptions(bool prompt) = 0;
};

}  // namespace plumcrest
