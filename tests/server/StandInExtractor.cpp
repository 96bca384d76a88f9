#include "extraction/EventExtractor.h"

// Used only while this branch builds without the extraction engine: the server under test
// needs some engine, and these tests check the transport, not the extraction.
namespace plumcrest::extraction {

ExtractionResult extractEvent(std::string_view text, std::string_view referenceDate, std::string_view referenceZone)
{
    ExtractionResult result;
    result.details.title = std::string(text.substr(0, 40));
    result.details.startDate = std::string(referenceDate);
    result.details.timeZone = std::string(referenceZone);
    return result;
}

}  // namespace plumcrest::extraction
