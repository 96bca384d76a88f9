#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extraction/EventExtractor.h"

namespace plumcrest::extraction::testing {

// Every table is read against Tuesday 2026-03-10 in Berlin unless a case says otherwise.
inline constexpr const char* referenceDate = "2026-03-10";
inline constexpr const char* referenceZone = "Europe/Berlin";

struct DateCase {
    std::string text;
    std::string startDate;
    std::string startTime = "";
    std::string endDate = "";
    std::string endTime = "";
};

inline void expectCases(const std::vector<DateCase>& cases)
{
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, referenceDate, referenceZone);
        EXPECT_EQ(result.details.startDate, c.startDate);
        EXPECT_EQ(result.details.startTime, c.startTime);
        EXPECT_EQ(result.details.endDate, c.endDate);
        EXPECT_EQ(result.details.endTime, c.endTime);
    }
}

}  // namespace plumcrest::extraction::testing
