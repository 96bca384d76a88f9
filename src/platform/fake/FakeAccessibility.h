#pragma once

#include "platform/Accessibility.h"

#include <map>
#include <string>
#include <utility>

namespace plumcrest {

// Elements and their attributes as a table; an attribute not in the table reports noValue.
class FakeAccessibility : public Accessibility {
public:
    static constexpr AXUIElement systemWide{1};

    void setAttribute(AXUIElement element, const std::string& attribute, AXAttributeValue value);
    void setAttributeError(AXUIElement element, const std::string& attribute, AXError error);
    void setTrusted(bool trusted) { m_trusted = trusted; }

    int readCount() const { return m_readCount; }
    int promptCount() const { return m_promptCount; }

    AXUIElement createSystemWide() override { return systemWide; }
    AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute, AXAttributeValue& value) override;
    bool isProcessTrusted() override { return m_trusted; }
    bool isProcessTrustedWithOptions(bool prompt) override;

private:
    struct Entry {
        AXError error = AXError::success;
        AXAttributeValue value;
    };

    std::map<std::pair<std::uint64_t, std::string>, Entry, std::less<>> m_attributes;
    bool m_trusted = true;
    int m_readCount = 0;
    int m_promptCount = 0;
};

}  // namespace plumcrest
