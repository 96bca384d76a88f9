#include "platform/fake/FakeAccessibility.h"

namespace plumcrest {

void FakeAccessibility::setAttribute(AXUIElement element, const std::string& attribute, AXAttributeValue value)
{
    m_attributes[{element.id, attribute}] = Entry{AXError::success, std::move(value)};
}

void FakeAccessibility::setAttributeError(AXUIElement element, const std::string& attribute, AXError error)
{
    m_attributes[{element.id, attribute}] = Entry{error, AXOtherValue{}};
}

AXError FakeAccessibility::copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                                              AXAttributeValue& value)
{
    ++m_readCount;
    const auto found = m_attributes.find(std::pair{element.id, std::string(attribute)});
    if (found == m_attributes.end()) {
        return AXError::noValue;
    }
    if (found->second.error == AXError::success) {
        value = found->second.value;
    }
    return found->second.error;
}

bool FakeAccessibility::isProcessTrustedWithOptions(bool prompt)
{
    if (prompt && !m_trusted) {
        ++m_promptCount;
    }
    return m_trusted;
}

}  // namespace plumcrest
