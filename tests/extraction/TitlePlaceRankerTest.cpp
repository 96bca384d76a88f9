#include "extraction/TitlePlaceRanker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "extraction/CandidateLexicon.h"
#include "extraction/EventExtractor.h"

namespace plumcrest::extraction {
namespace {

constexpr const char* kDay = "2026-03-10";

bool hasFeature(const RankedCandidate& candidate, Feature feature)
{
    return std::find(candidate.features.begin(), candidate.features.end(), featureId(feature))
           != candidate.features.end();
}

std::vector<RankedCandidate> phrases(const std::vector<RankedCandidate>& candidates)
{
    std::vector<RankedCandidate> out;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(out),
                 [](const RankedCandidate& c) { return c.field.ends_with("phrase"); });
    return out;
}

const RankedCandidate* phrase(const std::vector<RankedCandidate>& candidates, const std::string& text)
{
    for (const RankedCandidate& c : candidates) {
        if (c.field.ends_with("phrase") && c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

TEST(TitlePlaceRankerTest, FeatureNamesAreDistinctAndNamePairs)
{
    std::set<std::string> names;
    for (std::size_t id = 0; id < kFeatureCount; ++id) {
        EXPECT_TRUE(names.insert(featureName(static_cast<FeatureId>(id))).second) << id;
    }
    const std::size_t heading = featureId(Feature::roleHeading) - featureId(Feature::roleSubject);
    const std::size_t notice = featureId(Feature::genreNotice) - featureId(Feature::genreMail);
    EXPECT_EQ(featureName(roleGenreFeature(heading, notice)), "roleHeading&genreNotice");
    EXPECT_EQ(featureName(roleCoverFeature(heading, 0)), "roleHeading&wholeLine");
    EXPECT_EQ(featureName(inRoleFeature(heading, featureId(Feature::hasVenue))), "hasVenue@roleHeading");
}

TEST(TitlePlaceRankerTest, WordClassesOfEachLanguage)
{
    struct Case {
        const char* folded;
        WordClass wordClass;
    };
    const Case cases[] = {
        {"hall", WordClass::venue},        {"saal", WordClass::venue},          {"cour", WordClass::venue},
        {"salon", WordClass::venue},       {"appointment", WordClass::event},   {"termin", WordClass::event},
        {"rendez", WordClass::event},      {"cita", WordClass::event},          {"itinerary", WordClass::booking},
        {"billet", WordClass::booking},    {"recordatorio", WordClass::reminder}, {"register", WordClass::callToAction},
        {"hacemos", WordClass::question},  {"dem", WordClass::connector},       {"vs", WordClass::join},
    };
    for (const Case& c : cases) {
        EXPECT_NE(wordClasses(c.folded) & wordClassBit(c.wordClass), 0) << c.folded;
    }
    EXPECT_EQ(wordClasses("okafor"), 0);
    EXPECT_EQ(wordClasses(""), 0);
}

// A text's tokens are looked up eight bytes at a time: they find what their folded words find,
// short or long, and their prefixes find nothing.
TEST(TitlePlaceRankerTest, TokensFindTheirWordClasses)
{
    const Tokens tokens = tokenize("Salle à manger, hall, Haupteingang, a, Versammlungsraum, appointments 4 Hal Sal");
    for (const Token& token : tokens) {
        SCOPED_TRACE(std::string(token.text));
        EXPECT_EQ(tokenWordClasses(token), token.isWord() ? wordClasses(token.text) : 0);
    }
    EXPECT_NE(tokenWordClasses(tokens[0]), 0);
    EXPECT_EQ(tokenWordClasses(tokens[tokens.size() - 1]), 0);
    EXPECT_EQ(tokenWordClasses(tokens[tokens.size() - 2]), 0);
}

// The rule finders' answers come first: the title, no place, then the rule finder's place where it
// found one; the no-place candidate says whether it did. The place chosen is one of the candidates.
TEST(TitlePlaceRankerTest, RuleAnswersComeFirst)
{
    struct Case {
        const char* text;
        const char* zone;
        const char* rulePlace;  // "" where the rule finder finds none
    };
    const Case cases[] = {
        {"Team lunch with Anna on Friday at 12:30 in Room 4", "Europe/Berlin", "Room 4"},
        {"Elternabend am Dienstag um 19:30 im Raum B 204", "Europe/Berlin", "Raum B"},
        {"Dentist on Friday at 4pm", "America/New_York", ""},
        {"Kick-off meeting tomorrow 10:00", "Europe/London", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto candidates = titlePlaceCandidates(c.text, kDay, c.zone);
        ASSERT_GE(candidates.size(), 3u);
        EXPECT_EQ(candidates[0].field, "title");
        EXPECT_TRUE(hasFeature(candidates[0], Feature::ruleAnswer));
        EXPECT_EQ(candidates[1].field, "place");
        EXPECT_EQ(candidates[1].text, "");
        EXPECT_TRUE(hasFeature(candidates[1], Feature::noPlace));
        const bool found = *c.rulePlace != '\0';
        EXPECT_EQ(hasFeature(candidates[1], Feature::noPlaceRuleEmpty), !found);
        EXPECT_EQ(candidates[2].field == "place", found);
        if (found) {
            EXPECT_EQ(candidates[2].text, c.rulePlace);
            EXPECT_TRUE(hasFeature(candidates[2], Feature::ruleAnswer));
        }
        const std::string chosen = extractEvent(c.text, kDay, c.zone).details.location;
        EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(), [&](const RankedCandidate& candidate) {
            return candidate.field != "title" && candidate.field != "title-phrase" && candidate.text == chosen;
        })) << chosen;
    }
}

// Phrases stop at dates and times, at sentence ends, never end on a little word nor cut a word.
TEST(TitlePlaceRankerTest, PhrasesKeepWordsWholeAndDatesOut)
{
    const std::string text = "Dinner at Le Zinc on Friday at 19:30. Then drinks at Saint-Jean's on Rue Royale 12.";
    const auto candidates = phrases(titlePlaceCandidates(text, kDay, "Europe/Paris"));
    ASSERT_FALSE(candidates.empty());
    for (const RankedCandidate& c : candidates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text.find("Friday"), std::string::npos);
        EXPECT_EQ(c.text.find("19"), std::string::npos);
        EXPECT_EQ(c.text.find(". "), std::string::npos);
        EXPECT_FALSE(c.text.ends_with(" on") || c.text.ends_with(" at") || c.text.ends_with(" the"));
        EXPECT_NE(c.text, "Saint");
        EXPECT_NE(c.text, "Jean");
    }
    for (const char* expected : {"Dinner at Le Zinc", "Le Zinc", "Saint-Jean's", "Rue Royale 12"}) {
        EXPECT_NE(phrase(candidates, expected), nullptr) << expected;
    }
}

TEST(TitlePlaceRankerTest, EvidenceOfLabelsHeadingsAndNeighbours)
{
    const std::string text = "Board meeting\nWhen: Friday 10:00\nWhere: Main Hall\nPlease register at the front desk.";
    const auto candidates = titlePlaceCandidates(text, kDay, "Europe/London");

    const RankedCandidate* heading = phrase(candidates, "Board meeting");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(hasFeature(*heading, Feature::roleHeading));
    EXPECT_TRUE(hasFeature(*heading, Feature::wholeLine));
    EXPECT_TRUE(hasFeature(*heading, Feature::lastEvent));
    EXPECT_TRUE(hasFeature(*heading, Feature::mentionLineBelow));

    const RankedCandidate* hall = phrase(candidates, "Main Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hasFeature(*hall, Feature::rolePlaceLabel));
    EXPECT_TRUE(hasFeature(*hall, Feature::allCapitalised));
    EXPECT_TRUE(hasFeature(*hall, Feature::lastVenue));
    EXPECT_TRUE(hasFeature(*hall, Feature::mentionLineAbove));

    const RankedCandidate* desk = phrase(candidates, "front desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(hasFeature(*desk, Feature::prevArticle));
    EXPECT_TRUE(hasFeature(*desk, Feature::noCapitals));
    EXPECT_TRUE(hasFeature(*desk, Feature::nextFullStop));
    EXPECT_TRUE(hasFeature(*desk, Feature::roleCallToAction));
}

// A label on a line of its own tells what the next line holds, with or without its colon.
TEST(TitlePlaceRankerTest, LabelOnTheLineAbove)
{
    struct Case {
        const char* text;
        const char* phrase;
        Feature feature;
    };
    const Case cases[] = {
        {"Quarterly review\nMonday 9 March 10:00\n\nLocation\nFernway HQ", "Fernway HQ", Feature::afterPlaceLabelLine},
        {"Probe am Freitag um 19 Uhr\nWo:\nRathaus, Saal 2", "Rathaus, Saal 2", Feature::afterPlaceLabelLine},
        {"Réunion lundi à 10 h\nLieu :\nSalle Vauban", "Salle Vauban", Feature::afterPlaceLabelLine},
        {"Meeting on Monday at 10:00\nAgenda:\nBudget review", "Budget review", Feature::afterLabelLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto candidates = titlePlaceCandidates(c.text, kDay, "Europe/Paris");
        const RankedCandidate* found = phrase(candidates, c.phrase);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(hasFeature(*found, c.feature));
    }
}

TEST(TitlePlaceRankerTest, SignaturesAndHeadersGiveNoPhrases)
{
    const std::string text =
        "From: Maria Lopez <maria@northwind.example>\nSubject: Quick call\n\nCould we talk on Wednesday at "
        "2:30pm?\n\nBest,\nMaria Lopez\nNorthwind Ltd\n200 Park Avenue, New York";
    const auto candidates = phrases(titlePlaceCandidates(text, kDay, "America/New_York"));
    ASSERT_NE(phrase(candidates, "Quick call"), nullptr);
    for (const RankedCandidate& c : candidates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text.find("Park Avenue"), std::string::npos);
        EXPECT_EQ(c.text.find("northwind"), std::string::npos);
    }
}

}  // namespace
}  // namespace plumcrest::extraction
