#include "extraction/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {
namespace {

using Label = TextLine::Label;
using Part = TextLine::Part;

// One line as the layout reads it: label, part, the first of its own words, and whether its
// dates tell when the text was written.
struct ExpectedLine {
    Label label;
    Part part;
    std::string firstOwnWord;
    bool writingTime = false;
};

void expectLayout(const std::string& text, const std::vector<ExpectedLine>& expected)
{
    SCOPED_TRACE(text);
    const auto tokens = tokenize(text);
    const Lexicon lexicon(tokens);
    const TextLayout layout(tokens, lexicon);
    ASSERT_EQ(layout.lines().size(), expected.size());
    for (std::size_t l = 0; l < expected.size(); ++l) {
        SCOPED_TRACE(l);
        const TextLine& line = layout.lines()[l];
        EXPECT_EQ(line.label, expected[l].label);
        EXPECT_EQ(line.part, expected[l].part);
        EXPECT_EQ(line.isEmpty() ? std::string() : std::string(tokens[line.contentToken].text), expected[l].firstOwnWord);
        EXPECT_EQ(layout.isWritingTime(line.endToken - 1), expected[l].writingTime);
    }
}

TEST(TextLayoutTest, AMailHeaderOnTopIsTheHeaderAndItsDateTheSendingTime)
{
    expectLayout("From: Anna <anna@example.com>\nSent: Monday, March 9, 2026 4:12 PM\nSubject: Roadmap\nDate: soon\n"
                 "Let's meet Thursday.\nThanks,\nAnna",
                 {
                     {Label::header, Part::body, "anna", true},
                     {Label::header, Part::body, "monday", true},
                     {Label::subject, Part::body, "roadmap"},
                     {Label::header, Part::body, "soon", true},
                     {Label::none, Part::body, "let"},
                     {Label::none, Part::signature, "thanks", true},
                     {Label::none, Part::signature, "anna", true},
                 });
}

TEST(TextLayoutTest, WhatFollowsAnAttributionARuleOrALaterHeaderIsQuoted)
{
    expectLayout("Works for me!\nOn Mon, 9 Mar 2026 at 16:12, Tom <tom@example.com> wrote:\n> Friday at 3?",
                 {
                     {Label::none, Part::body, "works"},
                     {Label::none, Part::body, "on", true},
                     {Label::none, Part::quoted, "friday"},
                 });
    expectLayout("Count me in\n-----Original Message-----\nFrom: Dana\nSent: Monday 9:03\nDinner Friday",
                 {
                     {Label::none, Part::body, "count"},
                     {Label::none, Part::body, "-", true},
                     {Label::header, Part::quoted, "dana", true},
                     {Label::header, Part::quoted, "monday", true},
                     {Label::none, Part::quoted, "dinner"},
                 });
    expectLayout("Passt!\nVon: Jonas\nGesendet: Montag\nBetreff: Budget\nAm Dienstag?",
                 {
                     {Label::none, Part::body, "passt"},
                     {Label::header, Part::quoted, "jonas", true},
                     {Label::header, Part::quoted, "montag", true},
                     {Label::subject, Part::quoted, "budget"},
                     {Label::none, Part::quoted, "am"},
                 });
}

TEST(TextLayoutTest, JourneyEndsAreNoHeaderAndLabelsTakeTheirValue)
{
    expectLayout("From: Frankfurt (FRA)\nTo: Lisbon (LIS)\nWhen: Thursday\nOù : Salle 4\nWebinar: Intro",
                 {
                     {Label::other, Part::body, "frankfurt"},
                     {Label::other, Part::body, "lisbon"},
                     {Label::when, Part::body, "thursday"},
                     {Label::place, Part::body, "salle"},
                     {Label::none, Part::body, "webinar"},
                 });
}

TEST(TextLayoutTest, ChatStampsAndSpeakersAreNoPartOfTheMessage)
{
    expectLayout("[14:07] Sam Lee: heads up\nPriya Shah, [09.03.26 14:07]\nsee you at 7\n[9.3.26, 09:14] Jo: ok",
                 {
                     {Label::none, Part::body, "heads", false},
                     {Label::none, Part::body, "priya", true},
                     {Label::none, Part::body, "see"},
                     {Label::none, Part::body, "ok"},
                 });
    // A speaker without a stamp is one only in a transcript; alone, the words before a colon stay.
    expectLayout("Sam: can we meet?\nJo: sure, at 5", {{Label::none, Part::body, "can"}, {Label::none, Part::body, "sure"}});
    expectLayout("Kickoff Atlas: nächste Woche", {{Label::none, Part::body, "kickoff"}});
    // A bracket of words is no stamp.
    expectLayout("Sprint review (Q1 goals – Fri 13 Mar, 10:00)", {{Label::none, Part::body, "sprint", false}});
}

TEST(TextLayoutTest, ASignOffStartsTheSignatureButAGreetingDoesNot)
{
    expectLayout("Liebe Eltern,\nFest am Freitag.\nViele Grüße\nSchulstraße 5",
                 {
                     {Label::none, Part::body, "liebe"},
                     {Label::none, Part::body, "fest"},
                     {Label::none, Part::signature, "viele", true},
                     {Label::none, Part::signature, "schulstrasse", true},
                 });
    expectLayout("Thanks for the invite, see you Friday at 8 in the pub\n--\nTom Baker\n1 Main St",
                 {
                     {Label::none, Part::body, "thanks"},
                     {Label::none, Part::body, "-"},
                     {Label::none, Part::signature, "tom", true},
                     {Label::none, Part::signature, "1", true},
                 });
}

}  // namespace
}  // namespace plumcrest::extraction
