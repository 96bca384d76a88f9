#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plumcrest::extraction {

// The evidence for a title or place candidate, in words that hold for any text. The names are
// those of the weights file and of the candidates the extraction tool writes for training.
#define PLUMCREST_LINE_ROLES(X)                                                                                       \
    X(roleSubject) X(roleHeading) X(rolePlaceLabel) X(roleWhenLabel) X(roleHeader) X(roleOtherLabel) X(roleQuoted)   \
    X(roleSignature) X(roleGreeting) X(roleSignOff) X(roleChat) X(roleCallToAction) X(roleStatus) X(roleBooking)    \
    X(rolePlain)

#define PLUMCREST_GENRES(X) X(genreMail) X(genreChat) X(genreBooking) X(genreReminder) X(genreNotice)

#define PLUMCREST_CANDIDATE_FEATURES(X)                                                                               \
    X(bias) X(noPlace) X(noPlaceRuleEmpty) X(ruleAnswer) X(ruleJoinsLines) X(lowerAfterConnector)                                                             \
    X(lineFirst) X(lineSecond) X(lineEarly) X(lineLater) X(firstOwnLine)                                              \
    X(lineShort) X(lineMedium) X(lineLong) X(wholeLine) X(startsLine) X(endsLine)                                     \
    X(length1) X(length2) X(length3) X(length4to5) X(length6to8) X(length9up)                                         \
    X(allCapitalised) X(firstCapitalised) X(noCapitals) X(hasUpperCase) X(mostlyCapitalised)                          \
    X(prevColon) X(prevComma) X(prevDash) X(prevBracket) X(prevPlacePreposition) X(prevJoin) X(prevTaken)             \
    X(prevArticle) X(prevEvent) X(prevVenue) X(prevOtherWord) X(prevPersonTitle) X(prevCapitalised)                   \
    X(nextTaken) X(nextComma) X(nextBracket) X(nextPlacePreposition) X(nextJoin) X(nextWord) X(nextCapitalised)       \
    X(nextFullStop) X(nextQuestion) X(nextConnector) X(nextLeftover) X(nextLowerCase) X(prevConnector)  \
    X(prevLowerCase) X(lowerCase0) X(lowerCase1) X(lowerCase2up) X(afterPlaceLabelLine) X(afterLabelLine)          \
                                                                                      \
    X(firstEvent) X(firstVenue) X(firstConnector) X(firstArticle) X(firstNumber) X(firstPersonTitle)                  \
    X(firstReplyPrefix) X(firstTitleLead) X(firstGreeting) X(firstBooking) X(firstReminder) X(firstCallToAction)      \
    X(firstQuestion) X(firstStatus) X(firstRoom) X(firstStreet)                                                       \
    X(lastConnector) X(lastVenue) X(lastEvent) X(lastNumber) X(lastSymbol) X(lastRoom) X(lastStreet)                  \
    X(hasEvent) X(hasVenue) X(hasRoom) X(hasStreet) X(hasNumber) X(hasBooking) X(hasReminder) X(hasStatus)            \
    X(hasQuestion) X(hasLink) X(hasJoin) X(hasDocument) X(hasComma) X(hasPersonTitle) X(hasPossessive)                \
    X(hasGreeting) X(hasCallToAction) X(hasSentenceEnd) X(hasDash) X(hasBracket) X(hasArticle) X(hasVersus) X(hasVerb)           \
    X(mentionSameLine) X(mentionBeforeOnLine) X(mentionAfterOnLine) X(mentionLineAbove) X(mentionLineBelow)            \
    X(mentionNear) X(mentionFar) X(mentionNone)                                                                       \
    X(titleRuleSame) X(titleRuleInside) X(titleRuleAround) X(placeRuleSame) X(placeRuleInside) X(placeRuleAround)  \
    X(overlapsPlace)                      \
    PLUMCREST_LINE_ROLES(X) PLUMCREST_GENRES(X)

enum class Feature : std::uint16_t {
#define PLUMCREST_ENUM_ITEM(name) name,
    PLUMCREST_CANDIDATE_FEATURES(PLUMCREST_ENUM_ITEM)
#undef PLUMCREST_ENUM_ITEM
        count
};

constexpr std::size_t kBaseFeatures = static_cast<std::size_t>(Feature::count);
constexpr std::size_t kRoles = static_cast<std::size_t>(Feature::rolePlain) - static_cast<std::size_t>(Feature::roleSubject) + 1;
constexpr std::size_t kGenres = static_cast<std::size_t>(Feature::genreNotice) - static_cast<std::size_t>(Feature::genreMail) + 1;
// How much of its line a phrase covers: all of it, its start, its end, a middle part.
constexpr std::size_t kCovers = 4;
// A line's role counts differently in each kind of text (a heading names a notice's event, not a
// chat's) and for each part of the line a phrase covers: each pair is a feature of its own, after
// the base features.
constexpr std::size_t kRolePairsEnd = kBaseFeatures + kRoles * kGenres + kRoles * kCovers;
// What a phrase's evidence means depends on its line's role: a venue word in a heading names an
// event, on a "Where:" line a place. Each base feature of a phrase counts once more per role.
constexpr std::size_t kFeatureCount = kRolePairsEnd + kRoles * kBaseFeatures;

using FeatureId = std::uint16_t;

constexpr FeatureId featureId(Feature feature) { return static_cast<FeatureId>(feature); }

constexpr FeatureId roleGenreFeature(std::size_t role, std::size_t genre)
{
    return static_cast<FeatureId>(kBaseFeatures + role * kGenres + genre);
}

constexpr FeatureId roleCoverFeature(std::size_t role, std::size_t cover)
{
    return static_cast<FeatureId>(kBaseFeatures + kRoles * kGenres + role * kCovers + cover);
}

constexpr FeatureId inRoleFeature(std::size_t role, FeatureId base)
{
    return static_cast<FeatureId>(kRolePairsEnd + role * kBaseFeatures + base);
}

// The name of a feature as the weights file and the training tool write it: "roleHeading",
// "roleHeading&genreNotice".
std::string featureName(FeatureId id);

}  // namespace plumcrest::extraction
