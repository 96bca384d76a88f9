#include "extraction/ZoneRegion.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace plumcrest::extraction {

namespace {

std::string regionFromIcu(std::string_view zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    char region[8] = {};
    icu::TimeZone::getRegion(icu::UnicodeString::fromUTF8(icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size()))),
                             region, sizeof region, status);
    if (U_FAILURE(status) || std::string_view(region) == "001") {
        return {};
    }
    return region;
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using RegionsByZone = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

// The region of every zone id ICU knows, worked out once: asking ICU for a zone's region costs
// more than the rest of reading a short text.
const RegionsByZone& regionsByZone()
{
    static const RegionsByZone table = [] {
        RegionsByZone zones;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(status));
        if (U_FAILURE(status) || !ids) {
            return zones;
        }
        while (const icu::UnicodeString* id = ids->snext(status)) {
            if (U_FAILURE(status)) {
                break;
            }
            std::string zone;
            id->toUTF8String(zone);
            std::string region = regionFromIcu(zone);
            zones.emplace(std::move(zone), std::move(region));
        }
        return zones;
    }();
    return table;
}

struct RegionLanguage {
    std::string_view region;
    Language language;
};

// Regions where most people write one of the engine's languages other than English.
constexpr std::array<RegionLanguage, 27> kRegionLanguages = {{
    {"DE", Language::german},  {"AT", Language::german},  {"CH", Language::german},  {"LI", Language::german},
    {"FR", Language::french},  {"BE", Language::french},  {"LU", Language::french},  {"MC", Language::french},
    {"ES", Language::spanish}, {"MX", Language::spanish}, {"AR", Language::spanish}, {"CO", Language::spanish},
    {"CL", Language::spanish}, {"PE", Language::spanish}, {"VE", Language::spanish}, {"EC", Language::spanish},
    {"GT", Language::spanish}, {"CU", Language::spanish}, {"BO", Language::spanish}, {"DO", Language::spanish},
    {"HN", Language::spanish}, {"PY", Language::spanish}, {"SV", Language::spanish}, {"NI", Language::spanish},
    {"CR", Language::spanish}, {"PA", Language::spanish}, {"UY", Language::spanish},
}};

constexpr std::array<std::string_view, 11> kMonthFirstRegions = {"US", "PR", "GU", "VI", "AS", "MP",
                                                                 "UM", "FM", "MH", "PW", "PH"};

// The region of a zone id, "" for one of no region or none ICU knows ("GMT+5" among them).
std::string_view regionOf(std::string_view zoneId)
{
    // Asked twice for each text, of the user's zone, which is nearly always the one of the text
    // before: each thread keeps its last answer.
    thread_local std::string lastZone;
    thread_local std::string_view lastRegion;
    thread_local bool answered = false;
    if (answered && zoneId == lastZone) {
        return lastRegion;
    }
    const RegionsByZone& zones = regionsByZone();
    const auto found = zones.find(zoneId);
    lastZone.assign(zoneId);
    lastRegion = found == zones.end() ? std::string_view() : std::string_view(found->second);
    answered = true;
    return lastRegion;
}

}  // namespace

std::optional<Language> zoneLanguage(std::string_view zoneId)
{
    const std::string_view region = regionOf(zoneId);
    for (const RegionLanguage& entry : kRegionLanguages) {
        if (entry.region == region) {
            return entry.language;
        }
    }
    return std::nullopt;
}

bool readsDayFirst(Language language, std::string_view zoneId)
{
    if (language != Language::english) {
        return true;
    }
    const std::string_view region = regionOf(zoneId);
    if (region.empty()) {
        return false;
    }
    for (std::string_view code : kMonthFirstRegions) {
        if (code == region) {
            return false;
        }
    }
    return true;
}

}  // namespace plumcrest::extraction
