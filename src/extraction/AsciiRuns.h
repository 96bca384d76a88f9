#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumcrest::extraction {

// Steps over a run of ASCII letters or digits for the tokenizer. Nearly every token of a text is
// a short ASCII word or number, so reading one in a single step of eight or sixteen bytes, rather
// than a byte at a time, is most of the tokenizer's speed. Each step reads its whole width at `in`
// and may write its whole width at `out` (letters lowercased), so the caller keeps that much room;
// only the bytes of the run are meant. Each fast step has a portable twin that reads and writes the
// run a byte at a time and gives the same answer; a test compares them.

// The letters at the start of a step, and whether all of them are capitals.
struct LetterRun {
    int letters = 0;
    bool capitals = true;
};

constexpr bool isAsciiLetter(std::uint8_t byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

constexpr bool isAsciiCapital(std::uint8_t byte)
{
    return byte >= 'A' && byte <= 'Z';
}

inline LetterRun letterRunPortable(const std::uint8_t* in, char* out, int width)
{
    LetterRun run;
    while (run.letters < width && isAsciiLetter(in[run.letters])) {
        run.capitals = run.capitals && isAsciiCapital(in[run.letters]);
        out[run.letters] = static_cast<char>(in[run.letters] | 0x20);
        ++run.letters;
    }
    return run;
}

inline LetterRun letterRun16Portable(const std::uint8_t* in, char* out)
{
    return letterRunPortable(in, out, 16);
}

inline int letterRun8Portable(const std::uint8_t* in, char* out)
{
    return letterRunPortable(in, out, 8).letters;
}

inline int digitRun16Portable(const std::uint8_t* in, char* out)
{
    int digits = 0;
    while (digits < 16 && in[digits] >= '0' && in[digits] <= '9') {
        out[digits] = static_cast<char>(in[digits]);
        ++digits;
    }
    return digits;
}

#if defined(__SSE2__)

namespace sse2 {

// One bit per byte of `bytes` that lies in [low, low + count).
inline unsigned bytesInRange(__m128i bytes, char low, int count)
{
    const __m128i shifted = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(low + 128)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + count)))));
}

}  // namespace sse2

inline LetterRun letterRun16(const std::uint8_t* in, char* out)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i lowered = _mm_or_si128(chunk, _mm_set1_epi8(0x20));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lowered);
    LetterRun run;
    run.letters = std::countr_one(sse2::bytesInRange(lowered, 'a', 26));
    const unsigned mask = (1U << run.letters) - 1;
    run.capitals = (sse2::bytesInRange(chunk, 'A', 26) & mask) == mask;
    return run;
}

inline int digitRun16(const std::uint8_t* in, char* out)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chunk);
    return std::countr_one(sse2::bytesInRange(chunk, '0', 10));
}

#else

inline LetterRun letterRun16(const std::uint8_t* in, char* out)
{
    return letterRun16Portable(in, out);
}

inline int digitRun16(const std::uint8_t* in, char* out)
{
    return digitRun16Portable(in, out);
}

#endif

// Eight bytes as one number: where there is no SSE2, or fewer than sixteen bytes are left.
inline int letterRun8(const std::uint8_t* in, char* out)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, in, sizeof chunk);
        const std::uint64_t lowered = chunk | 0x2020202020202020ULL;
        std::memcpy(out, &lowered, sizeof lowered);
        const std::uint64_t seven = lowered & 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t fromA = seven + (kHigh - 0x6161616161616161ULL);
        const std::uint64_t pastZ = seven + (kHigh - 0x7B7B7B7B7B7B7B7BULL);
        const std::uint64_t letters = fromA & ~pastZ & ~chunk & kHigh;
        return letters == kHigh ? 8 : std::countr_zero(~letters & kHigh) / 8;
    } else {
        return letterRun8Portable(in, out);
    }
}

}  // namespace plumcrest::extraction
