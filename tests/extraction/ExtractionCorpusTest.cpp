// One value, many phrasings, per language and concept.

#include "ExtractionCases.h"

namespace plumcrest::extraction::testing {
namespace {

TEST(ExtractionCorpusTest, EnglishCalendarDates)
{
    expectCases({
        {"March 14", "2026-03-14"},
        {"14 March", "2026-03-14"},
        {"Mar 14", "2026-03-14"},
        {"the 14th of March", "2026-03-14"},
        {"Saturday, March 14", "2026-03-14"},
        {"Sat 14 Mar", "2026-03-14"},
        {"March 14th, 2026", "2026-03-14"},
        {"2026-03-14", "2026-03-14"},
        {"3/14/2026", "2026-03-14"},
        {"on 3/14", "2026-03-14"},
        {"14-Mar-26", "2026-03-14"},
        {"March 1", "2027-03-01"},
        {"10 March 2025", "2025-03-10"},
        {"March 2027", "2027-03-01"},
        {"Party on the 21st", "2026-03-21"},
        {"the 2nd at 3pm", "2026-04-02", "15:00"},
    });
}

TEST(ExtractionCorpusTest, EnglishRelativeDaysAndWeekdays)
{
    expectCases({
        {"today", "2026-03-10"},
        {"tonight", "2026-03-10"},
        {"tomorrow", "2026-03-11"},
        {"the day after tomorrow", "2026-03-12"},
        {"in 3 days", "2026-03-13"},
        {"three days from now", "2026-03-13"},
        {"in two weeks", "2026-03-24"},
        {"next week", "2026-03-17"},
        {"in a month", "2026-04-10"},
        {"Friday", "2026-03-13"},
        {"this Friday", "2026-03-13"},
        {"next Friday", "2026-03-20"},
        {"Tuesday", "2026-03-10"},
        {"last Friday", "2026-03-06"},
        {"2 days ago", "2026-03-08"},
    });
}

TEST(ExtractionCorpusTest, EnglishClockTimes)
{
    expectCases({
        {"3pm", "2026-03-10", "15:00"},
        {"3 PM", "2026-03-10", "15:00"},
        {"3:30 p.m.", "2026-03-10", "15:30"},
        {"15:00", "2026-03-10", "15:00"},
        {"at 7", "2026-03-10", "07:00"},
        {"at 7:45am", "2026-03-10", "07:45"},
        {"12:15 PM", "2026-03-10", "12:15"},
        {"12am", "2026-03-10", "00:00"},
        {"noon", "2026-03-10", "12:00"},
        {"midnight", "2026-03-11", "00:00"},
        {"8 in the evening", "2026-03-10", "20:00"},
        {"tomorrow at 9", "2026-03-11", "09:00"},
        {"Friday 3pm", "2026-03-13", "15:00"},
        {"8 o'clock", "2026-03-10", "08:00"},
        {"half past 3 in the afternoon", "2026-03-10", "15:30"},
        {"quarter to 4 pm", "2026-03-10", "15:45"},
        {"at three", "2026-03-10", "03:00"},
    });
}

TEST(ExtractionCorpusTest, EnglishRanges)
{
    expectCases({
        {"3-4pm", "2026-03-10", "15:00", "2026-03-10", "16:00"},
        {"10:00–11:30", "2026-03-10", "10:00", "2026-03-10", "11:30"},
        {"from 9 to 5", "2026-03-10", "09:00", "2026-03-10", "17:00"},
        {"until 5pm", "2026-03-10", "", "2026-03-10", "17:00"},
        {"3pm for 2 hours", "2026-03-10", "15:00", "2026-03-10", "17:00"},
        {"11pm-1am", "2026-03-10", "23:00", "2026-03-11", "01:00"},
        {"March 14–16", "2026-03-14", "", "2026-03-16"},
        {"from Monday to Wednesday", "2026-03-16", "", "2026-03-18"},
        {"13 to 15 July", "2026-07-13", "", "2026-07-15"},
        {"Dec 30 - Jan 2", "2026-12-30", "", "2027-01-02"},
        {"Friday 10am - 12pm", "2026-03-13", "10:00", "2026-03-13", "12:00"},
        {"Friday 9-11", "2026-03-13", "09:00", "2026-03-13", "11:00"},
        {"Friday 1-3pm", "2026-03-13", "13:00", "2026-03-13", "15:00"},
        {"Thursday, March 12 · 17:00–18:00 CET", "2026-03-12", "17:00", "2026-03-12", "18:00"},
    });
}

TEST(ExtractionCorpusTest, GermanPhrasings)
{
    expectCases({
        {"14. März", "2026-03-14"},
        {"am Samstag, den 14. März", "2026-03-14"},
        {"14.03.2026", "2026-03-14"},
        {"14.3.", "2026-03-14"},
        {"morgen", "2026-03-11"},
        {"übermorgen", "2026-03-12"},
        {"in 3 Tagen", "2026-03-13"},
        {"nächsten Freitag", "2026-03-20"},
        {"Freitag", "2026-03-13"},
        {"heute Abend um 8", "2026-03-10", "20:00"},
        {"um 15 Uhr", "2026-03-10", "15:00"},
        {"15:30 Uhr", "2026-03-10", "15:30"},
        {"morgen um 8 Uhr abends", "2026-03-11", "20:00"},
        {"von 10 bis 12 Uhr", "2026-03-10", "10:00", "2026-03-10", "12:00"},
        {"vom 13. bis 15. Juli", "2026-07-13", "", "2026-07-15"},
        {"am 21. um 10 Uhr", "2026-03-21", "10:00"},
        {"am Montag 10-12", "2026-03-16", "10:00", "2026-03-16", "12:00"},
        {"um halb 8", "2026-03-10", "07:30"},
        {"Viertel nach drei", "2026-03-10", "03:15"},
        {"vor 2 Tagen", "2026-03-08"},
        {"Montag bis Freitag von 8:00 bis 18:00 Uhr", "2026-03-16", "08:00", "2026-03-20", "18:00"},
    });
}

TEST(ExtractionCorpusTest, FrenchPhrasings)
{
    expectCases({
        {"14 mars", "2026-03-14"},
        {"samedi 14 mars", "2026-03-14"},
        {"le 14/03/2026", "2026-03-14"},
        {"demain", "2026-03-11"},
        {"après-demain", "2026-03-12"},
        {"dans 3 jours", "2026-03-13"},
        {"vendredi prochain", "2026-03-20"},
        {"15h30", "2026-03-10", "15:30"},
        {"à midi", "2026-03-10", "12:00"},
        {"demain à 9h", "2026-03-11", "09:00"},
        {"de 14h à 16h", "2026-03-10", "14:00", "2026-03-10", "16:00"},
        {"du 13 au 15 juillet", "2026-07-13", "", "2026-07-15"},
        {"le 21 à 10h", "2026-03-21", "10:00"},
        {"à 15 heures et quart", "2026-03-10", "15:15"},
        {"à trois heures et demie de l'après-midi", "2026-03-10", "15:30"},
        {"il y a 3 jours", "2026-03-07"},
        {"la semaine prochaine", "2026-03-17"},
    });
}

TEST(ExtractionCorpusTest, SpanishPhrasings)
{
    expectCases({
        {"14 de marzo", "2026-03-14"},
        {"el sábado 14 de marzo", "2026-03-14"},
        {"14/03/2026", "2026-03-14"},
        {"mañana", "2026-03-11"},
        {"pasado mañana", "2026-03-12"},
        {"en 3 días", "2026-03-13"},
        {"el próximo viernes", "2026-03-20"},
        {"a las 15:30", "2026-03-10", "15:30"},
        {"a las 3 de la tarde", "2026-03-10", "15:00"},
        {"mañana a las 9", "2026-03-11", "09:00"},
        {"de 10 a 12", "2026-03-10", "10:00", "2026-03-10", "12:00"},
        {"del 13 al 15 de julio", "2026-07-13", "", "2026-07-15"},
        {"hace 2 días", "2026-03-08"},
        {"a las tres y media de la tarde", "2026-03-10", "15:30"},
        {"a las 5 menos cuarto", "2026-03-10", "04:45"},
        {"el 15 de abril de 10:00 a 14:00", "2026-04-15", "10:00", "2026-04-15", "14:00"},
    });
}

TEST(ExtractionCorpusTest, MinutesAndHoursInWords)
{
    expectCases({
        {"ten past nine", "2026-03-10", "09:10"},
        {"twenty to five", "2026-03-10", "04:40"},
        {"at nine thirty", "2026-03-10", "09:30"},
        {"seven thirty pm", "2026-03-10", "19:30"},
        {"half six", "2026-03-10", "06:30"},
        {"1100 hrs", "2026-03-10", "11:00"},
        {"3 p. m.", "2026-03-10", "15:00"},
        {"um zehn nach neun", "2026-03-10", "09:10"},
        {"um fünf vor drei", "2026-03-10", "02:55"},
        {"um 9 Uhr 30", "2026-03-10", "09:30"},
        {"à neuf heures moins dix", "2026-03-10", "08:50"},
        {"neuf heures trente", "2026-03-10", "09:30"},
        {"18 h 30", "2026-03-10", "18:30"},
        {"a las nueve y diez", "2026-03-10", "09:10"},
        {"a las diez menos veinte", "2026-03-10", "09:40"},
        {"entre las 2 y las 4", "2026-03-10", "14:00", "2026-03-10", "16:00"},
        {"9.30 till 12", "2026-03-10", "09:30", "2026-03-10", "12:00"},
        {"13.30–15.00 Uhr", "2026-03-10", "13:30", "2026-03-10", "15:00"},
    });
}

TEST(ExtractionCorpusTest, DaysAsWordsWeeksAheadAndWeekends)
{
    expectCases({
        {"the first of April", "2026-04-01"},
        {"April first", "2026-04-01"},
        {"on the third", "2026-04-03"},
        {"this coming Thursday", "2026-03-12"},
        {"a week from Friday", "2026-03-20"},
        {"this weekend", "2026-03-14"},
        {"am ersten April", "2026-04-01"},
        {"nächste Woche Mittwoch", "2026-03-18"},
        {"Freitag in einer Woche", "2026-03-20"},
        {"am Wochenende", "2026-03-14"},
        {"le premier avril", "2026-04-01"},
        {"le deux avril", "2026-04-02"},
        {"lundi de la semaine prochaine", "2026-03-16"},
        {"dans deux semaines, jeudi", "2026-03-26"},
        {"el primero de mayo", "2026-05-01"},
        {"el quince de abril", "2026-04-15"},
        {"el martes 17 a las 10", "2026-03-17", "10:00"},
        {"06.–10.04.2026", "2026-04-06", "", "2026-04-10"},
        {"Mon–Wed 16–18 March", "2026-03-16", "", "2026-03-18"},
        {"Samstagabend um 8", "2026-03-14", "20:00"},
    });
}

TEST(ExtractionCorpusTest, PartsOfAMonth)
{
    expectCases({
        {"end of March", "2026-03-31"},
        {"end of February", "2027-02-28"},
        {"mid-March", "2026-03-15"},
        {"early April", "2026-04-01"},
        {"Ende März", "2026-03-31"},
        {"Mitte Mai 2027", "2027-05-15"},
        {"début avril", "2026-04-01"},
        {"fin mars", "2026-03-31"},
        {"a finales de marzo", "2026-03-31"},
        {"a principios de abril", "2026-04-01"},
    });
}

TEST(ExtractionCorpusTest, TimeZones)
{
    struct Case {
        const char* text;
        const char* zone;
    };
    const Case cases[] = {
        {"Call at 3pm EST", "America/New_York"},
        {"Meeting 10:00 UTC+2", "Etc/GMT-2"},
        {"Webinar 17:00 GMT-5", "Etc/GMT+5"},
        {"Standup 9:30 Europe/Paris", "Europe/Paris"},
        {"Call at 4pm Berlin time", "Europe/Berlin"},
        {"Telefonat 15:00 MEZ", "Europe/Berlin"},
        {"Sync 8am PT", "America/Los_Angeles"},
        {"2026-03-14T16:34:00+02:00", "Etc/GMT-2"},
        {"2026-03-14T09:00:00-05:30", "GMT-05:30"},
        {"Tue, 03 Jun 2014 16:34:00 GMT", "UTC"},
        {"Standup 10:00-11:30", "Europe/Berlin"},
        {"Lunch at noon", "Europe/Berlin"},
        {"La réunion est demain", "Europe/Berlin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extractEvent(c.text, referenceDate, referenceZone).details.timeZone, c.zone) << c.text;
    }
}

TEST(ExtractionCorpusTest, NumericOrderFollowsTheLanguageAndWarnsWhenBothReadingsFit)
{
    const auto english = extractEvent("Meeting 4/5/2026", referenceDate, "America/New_York");
    EXPECT_EQ(english.details.startDate, "2026-04-05");
    EXPECT_TRUE(english.notice.has_value());
    const auto german = extractEvent("Treffen am 4.5.2026", referenceDate, referenceZone);
    EXPECT_EQ(german.details.startDate, "2026-05-04");
    const auto unambiguous = extractEvent("Meeting 4/25/2026", referenceDate, "America/New_York");
    EXPECT_EQ(unambiguous.details.startDate, "2026-04-25");
    EXPECT_FALSE(unambiguous.notice.has_value());
}

TEST(ExtractionCorpusTest, EnglishNumericOrderFollowsTheZonesRegion)
{
    struct Case {
        const char* zone;
        const char* startDate;
    };
    const Case cases[] = {
        {"America/Chicago", "2026-04-05"},
        {"UTC", "2026-04-05"},
        {"Europe/London", "2026-05-04"},
        {"Australia/Sydney", "2026-05-04"},
        {"Asia/Kolkata", "2026-05-04"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extractEvent("Call on 4/5/2026", referenceDate, c.zone).details.startDate, c.startDate) << c.zone;
    }
    EXPECT_EQ(extractEvent("Réunion le 4/5/2026", referenceDate, "America/Chicago").details.startDate, "2026-05-04");
}

}  // namespace
}  // namespace plumcrest::extraction::testing
