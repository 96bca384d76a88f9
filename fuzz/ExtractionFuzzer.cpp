// Any bytes as a selected text, against a few reference days and zones chosen by the first byte:
// the engine must return, and for a valid UTF-8 text (all the server ever passes it) every field
// it returns must be valid UTF-8 too, since it goes into JSON.

#include "extraction/EventExtractor.h"
#include "model/UnicodeText.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> references = {{
        {"2026-12-18", "Europe/Berlin"},
        {"2024-02-29", "America/New_York"},
        {"2026-03-29", "Europe/Paris"},  // a daylight-saving change
        {"1999-12-31", "Pacific/Kiritimati"},
    }};
    if (size == 0) {
        return 0;
    }
    const auto& [day, zone] = references[data[0] % references.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = plumcrest::extraction::extractEvent(text, day, zone);
    if (!plumcrest::isValidUtf8(text)) {
        return 0;
    }
    const auto& d = result.details;
    for (const auto* field : {&d.title, &d.description, &d.location, &d.startDate, &d.endDate, &d.startTime, &d.endTime,
                              &d.timeZone}) {
        if (!plumcrest::isValidUtf8(*field)) {
            std::abort();
        }
    }
    if (result.notice && !plumcrest::isValidUtf8(*result.notice)) {
        std::abort();
    }
    return 0;
}
