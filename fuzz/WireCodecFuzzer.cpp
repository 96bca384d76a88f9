// Any bytes as each of the wire messages: decoding either succeeds or throws JsonDecodeError, and
// a message that decodes writes JSON that decodes to the same message again.

#include "protocol/JsonCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class Message>
void roundTrip(std::string_view bytes)
{
    try {
        const auto message = plumcrest::decodeJson<Message>(bytes);
        const std::string written = plumcrest::encodeJson(message);
        if (plumcrest::encodeJson(plumcrest::decodeJson<Message>(written)) != written) {
            std::abort();
        }
    } catch (const plumcrest::JsonDecodeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip<plumcrest::CalendarEventDetails>(bytes);
    roundTrip<plumcrest::InstallRequest>(bytes);
    roundTrip<plumcrest::InstallResponse>(bytes);
    roundTrip<plumcrest::TextConversionRequest>(bytes);
    roundTrip<plumcrest::TextConversionResponse>(bytes);
    return 0;
}
