// Converts one of the server benchmark's texts N times after one warm-up conversion, for
// instruction counts under callgrind (bench/extraction/instructions), where a Google Benchmark
// run would take minutes.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ServerTexts.h"
#include "extraction/EventExtractor.h"

namespace {

std::size_t convert(const char* text)
{
    const auto result = plumcrest::extraction::extractEvent(text, plumcrest::bench::kServerReferenceDate,
                                                            plumcrest::bench::kServerReferenceZone);
    return result.details.title.size();
}

// The measured part: callgrind counts inside this function alone.
[[gnu::noinline]] std::size_t convertRepeatedly(const char* text, long count)
{
    std::size_t fields = 0;
    for (long i = 0; i < count; ++i) {
        fields += convert(text);
    }
    return fields;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view which = argc > 1 ? argv[1] : "";
    if (argc != 3 || (which != "short" && which != "long")) {
        std::fprintf(stderr, "usage: plumcrest_extraction_repeat short|long COUNT\n");
        return 2;
    }
    const char* text = which == "short" ? plumcrest::bench::kServerShortText : plumcrest::bench::kServerLongText;
    // The first conversion builds the tables that every later one shares.
    std::size_t fields = convert(text);
    fields += convertRepeatedly(text, std::strtol(argv[2], nullptr, 10));
    std::printf("%zu\n", fields);
    return 0;
}
