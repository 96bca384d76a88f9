// Titles and places of realistic invitations, e-mail lines and web snippets.

#include "ExtractionCases.h"

namespace plumcrest::extraction::testing {
namespace {

struct TitlePlaceCase {
    std::string text;
    std::string title;
    std::string location;
};

void expectTitlesAndPlaces(const std::vector<TitlePlaceCase>& cases)
{
    for (const TitlePlaceCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, referenceDate, referenceZone);
        EXPECT_EQ(result.details.title, c.title);
        EXPECT_EQ(result.details.location, c.location);
    }
}

TEST(TitlePlaceTest, Invitations)
{
    expectTitlesAndPlaces({
        {"Lunch with Anna tomorrow at 1pm at Café Luna", "Lunch with Anna", "Café Luna"},
        {"Dentist appointment on Friday at 3pm at 221B Baker Street", "Dentist appointment", "221B Baker Street"},
        {"Quarterly planning next Tuesday from 10 to 12 in Room B", "Quarterly planning", "Room B"},
        {"Déjeuner avec Marie demain à 12h30 chez Paul", "Déjeuner avec Marie", "Paul"},
        {"Cena con Ana el viernes a las 21:00 en el Restaurante Botín", "Cena con Ana", "Restaurante Botín"},
        {"Teamessen am Freitag um 19 Uhr im Gasthaus Adler", "Teamessen", "Gasthaus Adler"},
        {"Birthday party Saturday 8pm @ Tom's", "Birthday party", "Tom's"},
    });
}

TEST(TitlePlaceTest, EmailLines)
{
    expectTitlesAndPlaces({
        {"Subject: Quarterly review\nWhen: Friday 10:00\nWhere: Room 4.12", "Quarterly review", "Room 4.12"},
        {"Betreff: Projektbesprechung\nOrt: Hauptstraße 5, Berlin\nMontag 14 Uhr", "Projektbesprechung",
         "Hauptstraße 5, Berlin"},
        {"Objet : Réunion d'équipe\nLieu : Salle 204\nJeudi 10h", "Réunion d'équipe", "Salle 204"},
        {"Asunto: Revisión del proyecto\nLugar: Sala Norte\nlunes a las 9", "Revisión del proyecto", "Sala Norte"},
        {"Hi all,\nCan we move the sync to Thursday at 2pm?", "Can we move the sync", ""},
        {"Team standup 9:30 https://zoom.us/j/123456789", "Team standup", "https://zoom.us/j/123456789"},
        {"Hi Anna,\n\nhope you're well. Would you like to grab lunch on Friday at 12:30 at Café Luna?\n\nBest,\nTom",
         "Would you like to grab lunch", "Café Luna"},
        {"Team offsite\nFriday 3pm at HQ", "Team offsite", "HQ"},
        {"Hey! Are you free for a call on Thursday? 2:30pm works for me.", "Are you free for a call", ""},
    });
}

TEST(TitlePlaceTest, WebSnippets)
{
    expectTitlesAndPlaces({
        {"Open day, Saturday 14 March, 10:00-16:00, 12 Rue de Rivoli, Paris", "Open day", "12 Rue de Rivoli, Paris"},
        {"Jazz Night | Fri, Mar 13 | 8:00 PM | Blue Note", "Jazz Night", "Blue Note"},
        {"Webinar: Intro to Rust — March 20, 2026 5pm UTC", "Intro to Rust", ""},
    });
}

TEST(TitlePlaceTest, TitleIsCutAtAWordWithinEightyBytes)
{
    // A heading is the title whatever its length; a plain sentence would give its noun phrase.
    const std::string text = "Quarterly Review Of The Regional Sales Figures For The Northern And Western Districts "
                             "With Our Partners\nTomorrow 10:00";
    const auto title = extractEvent(text, referenceDate, referenceZone).details.title;
    EXPECT_LE(title.size(), 80u);
    EXPECT_GT(title.size(), 60u);
    EXPECT_EQ(text.rfind(title, 0), 0u);
    EXPECT_EQ(text[title.size()], ' ');
}

TEST(TitlePlaceTest, TitleFallsBackToTheTextWhenOnlyADateIsGiven)
{
    EXPECT_EQ(extractEvent("tomorrow at 5pm", referenceDate, referenceZone).details.title, "tomorrow at 5pm");
}

}  // namespace
}  // namespace plumcrest::extraction::testing
