#pragma once

#include "platform/CopyKeystroke.h"

#include <functional>

namespace plumcrest {

// Counts the keystrokes; onSend stands for the active application reacting to one.
class FakeCopyKeystroke : public CopyKeystroke {
public:
    Result result = Result::sent;
    std::function<void()> onSend;

    int sendCount() const { return m_sendCount; }

    Result send() override
    {
        ++m_sendCount;
        if (result == Result::sent && onSend) {
            onSend();
        }
        return result;
    }

private:
    int m_sendCount = 0;
};

}  // namespace plumcrest
