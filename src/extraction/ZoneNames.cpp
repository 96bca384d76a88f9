#include "extraction/ZoneNames.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// Looked up with the words as they stand, without a string made for the lookup.
using Names = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

// A name's words as the tokenizer yields them, joined by single spaces: "São Paulo" is "sao paulo".
std::string folded(std::string_view name)
{
    std::string words;
    for (const Token& token : tokenize(name)) {
        if (token.isWord()) {
            if (!words.empty()) {
                words += ' ';
            }
            words += token.text;
        }
    }
    return words;
}

std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The large cities without a zone of their own, and the countries and their adjectives.
constexpr std::pair<std::string_view, std::string_view> kPlaces[] = {
    {"san francisco", "America/Los_Angeles"}, {"seattle", "America/Los_Angeles"},
    {"san diego", "America/Los_Angeles"}, {"las vegas", "America/Los_Angeles"},
    {"silicon valley", "America/Los_Angeles"}, {"boston", "America/New_York"}, {"washington", "America/New_York"},
    {"miami", "America/New_York"}, {"atlanta", "America/New_York"}, {"philadelphia", "America/New_York"},
    {"nyc", "America/New_York"}, {"new york city", "America/New_York"}, {"dallas", "America/Chicago"},
    {"houston", "America/Chicago"}, {"austin", "America/Chicago"}, {"montreal", "America/Toronto"},
    {"ottawa", "America/Toronto"}, {"munich", "Europe/Berlin"}, {"munchen", "Europe/Berlin"},
    {"frankfurt", "Europe/Berlin"}, {"hamburg", "Europe/Berlin"}, {"koln", "Europe/Berlin"},
    {"cologne", "Europe/Berlin"}, {"dusseldorf", "Europe/Berlin"}, {"stuttgart", "Europe/Berlin"},
    {"lyon", "Europe/Paris"}, {"marseille", "Europe/Paris"}, {"toulouse", "Europe/Paris"},
    {"bordeaux", "Europe/Paris"}, {"nice", "Europe/Paris"}, {"barcelona", "Europe/Madrid"},
    {"sevilla", "Europe/Madrid"}, {"seville", "Europe/Madrid"}, {"valencia", "Europe/Madrid"},
    {"bilbao", "Europe/Madrid"}, {"milan", "Europe/Rome"}, {"milano", "Europe/Rome"}, {"mailand", "Europe/Rome"},
    {"geneva", "Europe/Zurich"}, {"geneve", "Europe/Zurich"}, {"genf", "Europe/Zurich"},
    {"edinburgh", "Europe/London"}, {"manchester", "Europe/London"}, {"bangalore", "Asia/Kolkata"},
    {"bengaluru", "Asia/Kolkata"}, {"mumbai", "Asia/Kolkata"}, {"delhi", "Asia/Kolkata"},
    {"new delhi", "Asia/Kolkata"}, {"beijing", "Asia/Shanghai"}, {"peking", "Asia/Shanghai"},
    {"osaka", "Asia/Tokyo"}, {"rio de janeiro", "America/Sao_Paulo"},
    {"uk", "Europe/London"}, {"britain", "Europe/London"}, {"great britain", "Europe/London"},
    {"england", "Europe/London"}, {"british", "Europe/London"}, {"ireland", "Europe/Dublin"},
    {"irish", "Europe/Dublin"}, {"germany", "Europe/Berlin"}, {"german", "Europe/Berlin"},
    {"deutschland", "Europe/Berlin"}, {"deutsche", "Europe/Berlin"}, {"deutscher", "Europe/Berlin"},
    {"allemagne", "Europe/Berlin"}, {"alemania", "Europe/Berlin"}, {"france", "Europe/Paris"},
    {"french", "Europe/Paris"}, {"francaise", "Europe/Paris"}, {"frankreich", "Europe/Paris"},
    {"francia", "Europe/Paris"}, {"spain", "Europe/Madrid"}, {"spanish", "Europe/Madrid"},
    {"espana", "Europe/Madrid"}, {"espanola", "Europe/Madrid"}, {"peninsular", "Europe/Madrid"},
    {"spanien", "Europe/Madrid"}, {"espagne", "Europe/Madrid"}, {"portugal", "Europe/Lisbon"},
    {"italy", "Europe/Rome"}, {"italia", "Europe/Rome"}, {"italien", "Europe/Rome"}, {"italie", "Europe/Rome"},
    {"netherlands", "Europe/Amsterdam"}, {"dutch", "Europe/Amsterdam"}, {"niederlande", "Europe/Amsterdam"},
    {"switzerland", "Europe/Zurich"}, {"swiss", "Europe/Zurich"}, {"schweiz", "Europe/Zurich"},
    {"schweizer", "Europe/Zurich"}, {"suisse", "Europe/Zurich"}, {"suiza", "Europe/Zurich"},
    {"austria", "Europe/Vienna"}, {"osterreich", "Europe/Vienna"}, {"osterreichischer", "Europe/Vienna"},
    {"belgium", "Europe/Brussels"}, {"belgique", "Europe/Brussels"}, {"poland", "Europe/Warsaw"},
    {"india", "Asia/Kolkata"}, {"indian", "Asia/Kolkata"}, {"japan", "Asia/Tokyo"}, {"japanese", "Asia/Tokyo"},
    {"china", "Asia/Shanghai"}, {"chinese", "Asia/Shanghai"}, {"mexico", "America/Mexico_City"},
    {"argentina", "America/Argentina/Buenos_Aires"}, {"colombia", "America/Bogota"}, {"chile", "America/Santiago"},
    {"peru", "America/Lima"}, {"brazil", "America/Sao_Paulo"}, {"brasil", "America/Sao_Paulo"},
    {"israel", "Asia/Jerusalem"}, {"turkey", "Europe/Istanbul"}, {"greece", "Europe/Athens"},
};

constexpr std::pair<std::string_view, std::string_view> kNamedZones[] = {
    {"eastern time", "America/New_York"}, {"eastern standard time", "America/New_York"},
    {"eastern daylight time", "America/New_York"}, {"us eastern", "America/New_York"},
    {"central time", "America/Chicago"}, {"central standard time", "America/Chicago"},
    {"central daylight time", "America/Chicago"}, {"us central", "America/Chicago"},
    {"mountain time", "America/Denver"}, {"mountain standard time", "America/Denver"},
    {"mountain daylight time", "America/Denver"}, {"pacific time", "America/Los_Angeles"},
    {"pacific standard time", "America/Los_Angeles"}, {"pacific daylight time", "America/Los_Angeles"},
    {"us pacific", "America/Los_Angeles"}, {"central european time", "Europe/Berlin"},
    {"central european summer time", "Europe/Berlin"}, {"central european standard time", "Europe/Berlin"},
    {"mitteleuropaische zeit", "Europe/Berlin"}, {"mitteleuropaischer zeit", "Europe/Berlin"},
    {"mitteleuropaische sommerzeit", "Europe/Berlin"}, {"british summer time", "Europe/London"},
    {"greenwich mean time", "UTC"}, {"coordinated universal time", "UTC"}, {"universal time", "UTC"},
    {"eastern european time", "Europe/Athens"}, {"india standard time", "Asia/Kolkata"},
    {"japan standard time", "Asia/Tokyo"}, {"china standard time", "Asia/Shanghai"},
    {"australian eastern time", "Australia/Sydney"}, {"australian eastern standard time", "Australia/Sydney"},
    {"heure de l est", "America/New_York"}, {"heure du pacifique", "America/Los_Angeles"},
    {"heure d europe centrale", "Europe/Berlin"}, {"heure normale d europe centrale", "Europe/Berlin"},
    {"hora del este", "America/New_York"}, {"hora del pacifico", "America/Los_Angeles"},
    {"hora de europa central", "Europe/Berlin"},
};

// The first city of the zone labels of calendar invitations, and the zone each label stands for.
constexpr std::pair<std::string_view, std::string_view> kLabelCities[] = {
    {"amsterdam", "Europe/Berlin"}, {"brussels", "Europe/Paris"}, {"belgrade", "Europe/Budapest"},
    {"sarajevo", "Europe/Warsaw"}, {"dublin", "Europe/London"}, {"athens", "Europe/Bucharest"},
    {"helsinki", "Europe/Helsinki"}, {"chennai", "Asia/Kolkata"}, {"osaka", "Asia/Tokyo"},
    {"beijing", "Asia/Shanghai"}, {"canberra", "Australia/Sydney"}, {"guadalajara", "America/Mexico_City"},
    {"bogota", "America/Bogota"}, {"brasilia", "America/Sao_Paulo"}, {"arizona", "America/Phoenix"},
    {"hawaii", "Pacific/Honolulu"}, {"alaska", "America/Anchorage"}, {"moscow", "Europe/Moscow"},
};

Names tableOf(const std::pair<std::string_view, std::string_view>* begin,
              const std::pair<std::string_view, std::string_view>* end)
{
    Names names;
    for (auto entry = begin; entry != end; ++entry) {
        names.emplace(std::string(entry->first), std::string(entry->second));
    }
    return names;
}

// The city of every zone id in English, German, French and Spanish ("Londres", "Wien"), the
// extra cities and the countries.
const Names& places()
{
    static const Names table = [] {
        Names names = tableOf(std::begin(kPlaces), std::end(kPlaces));
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> ids(
            icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
        if (U_FAILURE(status) || !ids) {
            return names;
        }
        std::unique_ptr<icu::TimeZoneNames> localized[4];
        const char* locales[] = {"en", "de", "fr", "es"};
        for (std::size_t l = 0; l < 4; ++l) {
            UErrorCode localeStatus = U_ZERO_ERROR;
            localized[l].reset(icu::TimeZoneNames::createInstance(icu::Locale(locales[l]), localeStatus));
            if (U_FAILURE(localeStatus)) {
                localized[l].reset();
            }
        }
        while (const icu::UnicodeString* id = ids->snext(status)) {
            if (U_FAILURE(status)) {
                break;
            }
            const std::string zone = utf8(*id);
            const auto slash = zone.rfind('/');
            if (slash == std::string::npos) {
                continue;
            }
            names.emplace(folded(zone.substr(slash + 1)), zone);
            for (const auto& cityNames : localized) {
                icu::UnicodeString city;
                if (cityNames != nullptr && !cityNames->getExemplarLocationName(*id, city).isBogus()) {
                    names.emplace(folded(utf8(city)), zone);
                }
            }
        }
        return names;
    }();
    return table;
}

std::optional<std::string> lookUp(const Names& names, std::string_view words)
{
    if (const auto found = names.find(words); found != names.end()) {
        return found->second;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> zoneOfPlace(std::string_view words)
{
    return lookUp(places(), words);
}

std::optional<std::string> zoneOfName(std::string_view words)
{
    static const Names names = tableOf(std::begin(kNamedZones), std::end(kNamedZones));
    return lookUp(names, words);
}

std::vector<std::string_view> zoneNameFirstWords()
{
    std::vector<std::string_view> words;
    for (const auto& [name, zone] : kNamedZones) {
        words.push_back(name.substr(0, name.find(' ')));
    }
    return words;
}

std::optional<std::string> zoneOfLabelCity(std::string_view word)
{
    static const Names names = tableOf(std::begin(kLabelCities), std::end(kLabelCities));
    return lookUp(names, word);
}

}  // namespace plumcrest::extraction
