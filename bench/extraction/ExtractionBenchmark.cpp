// Per-text latency of the extraction engine for texts of 100 B to 100 KB, ordinary and hostile;
// the complexity fit shows whether time grows linearly with the length.

#include <benchmark/benchmark.h>

#include <string>

#include "ServerTexts.h"
#include "extraction/EventExtractor.h"

namespace {

constexpr const char* invitation =
    "Hi team, the quarterly planning review is next Tuesday from 10:00 to 11:30 in Room 4.12 "
    "(Hauptstraße 5, Berlin). Please bring the Q3 numbers; lunch at Café Luna afterwards at 1pm. ";

std::string repeated(const std::string& unit, std::size_t size)
{
    std::string text;
    while (text.size() < size) {
        text += unit;
    }
    text.resize(size);
    return text;
}

void run(benchmark::State& state, const std::string& text, const char* referenceDate = "2026-03-10")
{
    for (auto _ : state) {
        auto result = plumcrest::extraction::extractEvent(text, referenceDate, plumcrest::bench::kServerReferenceZone);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}

void invitationText(benchmark::State& state)
{
    run(state, repeated(invitation, static_cast<std::size_t>(state.range(0))));
}

void serverShortText(benchmark::State& state)
{
    run(state, plumcrest::bench::kServerShortText, plumcrest::bench::kServerReferenceDate);
}

void serverLongText(benchmark::State& state)
{
    run(state, plumcrest::bench::kServerLongText, plumcrest::bench::kServerReferenceDate);
}

void digitWall(benchmark::State& state)
{
    run(state, repeated("0123456789", static_cast<std::size_t>(state.range(0))));
}

void dateWall(benchmark::State& state)
{
    run(state, repeated("3-4 12/10 2.10.3 at 5 ", static_cast<std::size_t>(state.range(0))));
}

void invalidUtf8(benchmark::State& state)
{
    run(state, repeated("\xC3\x28\xFF\xFE\xE2\x82 Mai ", static_cast<std::size_t>(state.range(0))));
}

void spaces(benchmark::State& state)
{
    run(state, std::string(static_cast<std::size_t>(state.range(0)), ' '));
}

}  // namespace

BENCHMARK(serverShortText);
BENCHMARK(serverLongText);
BENCHMARK(invitationText)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(digitWall)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(dateWall)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(invalidUtf8)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);
BENCHMARK(spaces)->Arg(1000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
