#pragma once

#include "platform/SelectionSource.h"

namespace plumcrest {

// Answers with `reading`; nothing is selected until a test says otherwise.
class FakeSelectionSource : public SelectionSource {
public:
    Reading reading = Missing::nothingSelected;
    bool available = true;
    Reach reaches = Reach::everyApplication;

    int readCount() const { return m_readCount; }

    Reading highlightedText() override
    {
        ++m_readCount;
        return reading;
    }
    bool isAvailable() override { return available; }
    Reach reach() override { return reaches; }

private:
    int m_readCount = 0;
};

}  // namespace plumcrest
