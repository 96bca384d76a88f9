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
    int askCount() const { return m_askCount; }

    Reading highlightedText() override
    {
        ++m_readCount;
        return reading;
    }
    bool isAvailable() override { return available; }
    Reach reach() override { return reaches; }
    void askForAccess() override { ++m_askCount; }

private:
    int m_readCount = 0;
    int m_askCount = 0;
};

}  // namespace plumcrest
