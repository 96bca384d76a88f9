#include "ExtractionCases.h"

namespace plumcrest::extraction::testing {
namespace {

// Tuesday 2026-03-10 is the reference day of every table.

TEST(EventTimesTest, AnInvitationsOwnWhenLineIsTheEventNotTheMailsSentLine)
{
    expectCases({
        {"From: Ann Lee\nSent: Monday, March 9, 2026 4:42 PM\nTo: Team\nSubject: Planning\n\n"
         "When: Thursday, March 12, 2026 10:00-11:30\nWhere: Room 2",
         "2026-03-12", "10:00", "2026-03-12", "11:30"},
        {"Von: Katrin Berg\nGesendet: Montag, 9. März 2026 16:42\nAn: Vertrieb\nBetreff: Planung\n"
         "Wann: Freitag, 13. März 2026 09:00-10:00 (UTC+01:00) Berlin, Wien",
         "2026-03-13", "09:00", "2026-03-13", "10:00"},
        {"De : Claire Roux\nEnvoyé : lundi 9 mars 2026 17:05\nÀ : Équipe\nObjet : Revue\n"
         "Quand : mercredi 11 mars 2026 14:00-15:00",
         "2026-03-11", "14:00", "2026-03-11", "15:00"},
        {"De: Lucía Gil\nEnviado: lunes, 9 de marzo de 2026 10:05\nPara: Equipo\nAsunto: Revisión\n"
         "Cuándo: jueves, 19 de marzo de 2026 16:00-17:00",
         "2026-03-19", "16:00", "2026-03-19", "17:00"},
        // Without a "Sent:" line, a mail's "Date:" line says when it was written.
        {"From: Ann Lee\nDate: Mon, Mar 9, 2026 at 4:42 PM\nSubject: Drinks\nTo: Bo\n\nDrinks on Friday at 6pm?",
         "2026-03-13", "18:00"},
    });
}

TEST(EventTimesTest, ALengthSaidToBeNearGivesTheEnd)
{
    expectCases({
        {"Site visit on Thursday at 2pm, it should take about an hour.", "2026-03-12", "14:00", "2026-03-12", "15:00"},
        {"Call Friday 10:00, around 45 minutes", "2026-03-13", "10:00", "2026-03-13", "10:45"},
        {"Workshop 12 March 9:00 (approx. 2hrs 30mins)", "2026-03-12", "09:00", "2026-03-12", "11:30"},
        {"Standup tomorrow 9:30, ~15 min", "2026-03-11", "09:30", "2026-03-11", "09:45"},
        {"Review am Freitag um 14 Uhr, ich brauche ca. 1 Stunde.", "2026-03-13", "14:00", "2026-03-13", "15:00"},
        {"Führung am 14.03. um 11 Uhr, Dauer etwa 90 Minuten", "2026-03-14", "11:00", "2026-03-14", "12:30"},
        {"Rendez-vous jeudi à 10h, prévoyez environ 1h30.", "2026-03-12", "10:00", "2026-03-12", "11:30"},
        {"Balade samedi à 9h, compte env. 3 heures.", "2026-03-14", "09:00", "2026-03-14", "12:00"},
        {"Entrevista el lunes 16 de marzo a las 9:30, unos 45 minutos.", "2026-03-16", "09:30", "2026-03-16", "10:15"},
        {"Clase el jueves a las 18:00, dura aproximadamente una hora", "2026-03-12", "18:00", "2026-03-12", "19:00"},
        {"la retro la movemos a mañana a las 16h\ndura lo de siempre, 1h", "2026-03-11", "16:00", "2026-03-11",
         "17:00"},
        {"Cut & colour tomorrow at 10.30am. Please allow 2.5 hrs.", "2026-03-11", "10:30", "2026-03-11", "13:00"},
        {"Service on 3/20 @ 8:00AM. Est. 3 hrs.", "2026-03-20", "08:00", "2026-03-20", "11:00"},
        {"You're confirmed for a 45-minute interview on Friday, March 13 at 11:00 AM.", "2026-03-13", "11:00",
         "2026-03-13", "11:45"},
        {"Cita el martes 17 de marzo a las 7:30. Tiempo estimado del servicio: 3 horas.", "2026-03-17", "07:30",
         "2026-03-17", "10:30"},
        // A length after the same moment in several zones holds for each of them.
        {"Thursday, March 19, 2026\n11:00 AM PT | 2:00 PM ET | 6:00 PM GMT\nDuration: 60 minutes", "2026-03-19",
         "11:00", "2026-03-19", "12:00"},
        {"Mardi 17 mars 2026 · 13 h (HNE) / 19 h (heure de Paris)\nDurée : 1 h 30", "2026-03-17", "13:00",
         "2026-03-17", "14:30"},
        // Near a word that is no length, "about" says nothing of the end.
        {"Meeting about the budget on Friday at 3pm", "2026-03-13", "15:00"},
    });
}

TEST(EventTimesTest, AStayOrARentalEndsWhenItsOtherEndIsLabelled)
{
    expectCases({
        {"Check-in: Friday 13 March 2026 from 3pm\nCheck-out: Sunday 15 March 2026 by 11am", "2026-03-13", "15:00",
         "2026-03-15", "11:00"},
        {"Arrival: Thu 03/19/2026\nDeparture: Sun 03/22/2026\nCheck-in after 4:00 PM · Check-out by 11:00 AM",
         "2026-03-19", "16:00", "2026-03-22", "11:00"},
        {"Anreise: Fr, 20.03.2026 (Check-in ab 15:00 Uhr)\nAbreise: So, 22.03.2026 (Check-out bis 10:00 Uhr)",
         "2026-03-20", "15:00", "2026-03-22", "10:00"},
        {"Abholung: 16.03.2026, 08:00 Uhr\nRückgabe: 18.03.2026, 19:00 Uhr", "2026-03-16", "08:00", "2026-03-18",
         "19:00"},
        {"Arrivée : samedi 21 mars 2026 à 16 h\nDépart : mardi 24 mars 2026 à 10 h", "2026-03-21", "16:00",
         "2026-03-24", "10:00"},
        {"Recogida: lunes 23 de marzo de 2026, 9:00\nDevolución: miércoles 25 de marzo de 2026, 18:00",
         "2026-03-23", "09:00", "2026-03-25", "18:00"},
    });
}

TEST(EventTimesTest, AJourneysLegRunsFromItsHourToTheHourOfThePlaceReached)
{
    expectCases({
        {"Depart Fri 13 Mar 2026  BA 1432  London (LHR) T5 07:10 → Edinburgh (EDI) 08:35\n"
         "Return Mon 16 Mar 2026  BA 1449  Edinburgh (EDI) 18:00 → London (LHR) T5 19:25",
         "2026-03-13", "07:10", "2026-03-13", "08:35"},
        {"Hinflug: Sa., 14.03.2026\n  EW 9462   Köln (CGN) 06:15 – Palma de Mallorca (PMI) 08:40", "2026-03-14",
         "06:15", "2026-03-14", "08:40"},
        {"Vol AF 1234 · mer. 18 mars 2026\nParis (CDG) 09:05 → Nice (NCE) 10:30", "2026-03-18", "09:05",
         "2026-03-18", "10:30"},
        {"IDA · jueves 19 de marzo de 2026\nIB 3110  Madrid (MAD) 07:30 → Sevilla (SVQ) 08:35", "2026-03-19",
         "07:30", "2026-03-19", "08:35"},
        // An arrival on the clock of another zone ends on the event's clock.
        {"Vol AC 875 · lun. 16 mars 2026\nDépart 10:45 (heure de Paris) · Arrivée 12:35 (heure de Montréal)",
         "2026-03-16", "10:45", "2026-03-16", "17:35"},
        {"Flight Fri 13 Mar 2026: dep 10:00 London time, arr 13:05 Berlin time", "2026-03-13", "10:00", "2026-03-13",
         "12:05"},
        {"Abflug Mo 16.03.2026 ab 18:10 (MEZ), an 20:40 Ortszeit London", "2026-03-16", "18:10", "2026-03-16",
         "21:40"},
        // A long station's name between the label and the hour.
        {"Fecha de viaje: 23/03/2026\nSalida: MADRID-PUERTA DE ATOCHA-ALMUDENA GRANDES 07:30\n"
         "Llegada: BARCELONA-SANTS 10:14",
         "2026-03-23", "07:30", "2026-03-23", "10:14"},
        {"Train on Friday 13 March 2026, departing London Kings Cross 07:30, arriving York 09:21", "2026-03-13",
         "07:30", "2026-03-13", "09:21"},
        // A comma ends the place: the dash is no leg.
        {"Party Friday 13 March, drinks at 18:00 – The Wren, Bishopsgate. Taxis at 23:30", "2026-03-13", "18:00"},
    });
}

TEST(EventTimesTest, ANumberWrittenOntoAWordIsACodeNotATime)
{
    expectCases({
        {"Booking ref 7HKQ2P\nFlight on Thursday 12 March at 9:40", "2026-03-12", "09:40"},
        {"Gate B12, Terminal T2 – boarding Friday 13 March 16:20", "2026-03-13", "16:20"},
        {"Code A4P7 · Termin am 17.03. um 10 Uhr", "2026-03-17", "10:00"},
    });
}

TEST(EventTimesTest, TheDayAnEventMovesToWinsOverTheDayItWasCalledOffFor)
{
    expectCases({
        {"Tonight's yoga is cancelled, I'll run a make-up class on Sunday 15th at 10am instead.", "2026-03-15",
         "10:00"},
        {"The quiz originally scheduled for Friday, March 13 has been postponed to Saturday, March 21 at 7pm.",
         "2026-03-21", "19:00"},
        {"Leider muss ich unseren Termin am Donnerstag absagen. Können wir auf Freitag, 15 Uhr verschieben?",
         "2026-03-13", "15:00"},
        {"Die Sprechstunde entfällt am Mi 11.3. – Ersatztermin: Do 12.3., 13–14 Uhr", "2026-03-12", "13:00",
         "2026-03-12", "14:00"},
        {"La réunion prévue jeudi à 14h est décalée à vendredi 13 mars à 16h.", "2026-03-13", "16:00"},
        {"La formation du lundi 16 mars est annulée. Nouvelle session le lundi 23 mars à 9h.", "2026-03-23", "09:00"},
        {"La asamblea estaba convocada para el sábado 14 de marzo; nueva fecha: sábado 28 de marzo a las 10:00.",
         "2026-03-28", "10:00"},
        // Moved to a day without an hour: the hour of the day it was moved from.
        {"El concierto previsto para este sábado 14 de marzo a las 20:00 queda aplazado. Nueva fecha: sábado 28 de "
         "marzo, a la misma hora.",
         "2026-03-28", "20:00"},
        {"Le cours prévu jeudi à 14h est décalé à vendredi, même heure.", "2026-03-13", "14:00"},
        {"Thursday's call at 3pm is cancelled, moved to Friday, same time.", "2026-03-13", "15:00"},
        // An hour alone that the event moves to keeps the event's day and its length.
        {"Retro is Friday at 10, ~45 min\ncan we push to 10:30?", "2026-03-13", "10:30", "2026-03-13", "11:15"},
    });
}

TEST(EventTimesTest, ADayBeforeTheReferenceDayIsNoEventWhenALaterOneIsStated)
{
    expectCases({
        // A letter's own date, a date of birth, an order's date.
        {"Freiburg, 02.03.2026\n\nwir bestätigen Ihren Termin am Montag, 16.03.2026, um 07:50 Uhr.", "2026-03-16",
         "07:50"},
        {"Date: 4 March 2026\nDear Mr Kent, your appointment is on 19 March 2026 at 2:15 PM.", "2026-03-19", "14:15"},
        {"Monsieur Jean Dupont, né le 4 avril 1944.\nLes funérailles auront lieu le lundi 16 mars 2026 à 10h30.",
         "2026-03-16", "10:30"},
        {"Pedido realizado el 01/03/2026 · Visita: 20/03/2026 a las 11:00", "2026-03-20", "11:00"},
        // Alone, a past day is still the event.
        {"Retro on 2 March 2026 at 4pm", "2026-03-02", "16:00"},
    });
}

TEST(EventTimesTest, AnOpenHourOnANamedDayTakesTheHalfOfTheDayItsContextSays)
{
    expectCases({
        {"Dentist on Thursday at twenty past four", "2026-03-12", "16:20"},
        {"Friday at 2 works for me", "2026-03-13", "14:00"},
        {"dentist thu 4:15 remind me 1hr before", "2026-03-12", "16:15"},
        {"Dinner on Saturday, moved it to 7:45", "2026-03-14", "19:45"},
        {"Am Freitag gegen 8 nach der Arbeit?", "2026-03-13", "20:00"},
        {"Do. halb 8 Kino?", "2026-03-12", "19:30"},
        {"Samedi, soirée jeux chez Paul, on se retrouve vers 8 ?", "2026-03-14", "20:00"},
        {"Cena el jueves, como a las 9", "2026-03-12", "21:00"},
        // English clock faces with a colon are open too, in a range as alone.
        {"Pizza night on Friday in the cafeteria, 5:30–7", "2026-03-13", "17:30", "2026-03-13", "19:00"},
        {"Pizzaabend am Freitag in der Mensa, 5:30–7:00", "2026-03-13", "05:30", "2026-03-13", "07:00"},
        // Morning where nothing says otherwise, and a 24-hour clock as written.
        {"Breakfast on Friday at 7:30", "2026-03-13", "07:30"},
        {"Wandertag am Mittwoch, Treffpunkt um 7:45", "2026-03-11", "07:45"},
        {"Kino am Freitag um 07:30", "2026-03-13", "07:30"},
    });
}

TEST(EventTimesTest, TheShowStartsAfterTheDoorsAndEndsWhenTheTextSaysSo)
{
    expectCases({
        {"Friday 13 March\nDoors 7pm, show 8pm", "2026-03-13", "20:00"},
        {"Fr. 13.03. | Einlass 19:00 | Beginn 20:00", "2026-03-13", "20:00"},
        {"Ma 17.03.2026 · portes 19:30 · concert 20:30 à la salle des fêtes de la mairie", "2026-03-17", "20:30"},
        {"Sábado 14 de marzo\nApertura de puertas 21:00, concierto 22:00", "2026-03-14", "22:00"},
        // With a closing hour, the ticket runs from the doors; a name is no hour.
        {"THE MIDNIGHT ORCHARD + support\nFri 27 Mar 2026\nDoors 19:00 / Curfew 23:00", "2026-03-27", "19:00",
         "2026-03-27", "23:00"},
        {"Sat 14 Mar 2026\nDoors 19:00 / Curfew 23:00", "2026-03-14", "19:00", "2026-03-14", "23:00"},
        {"Hofflohmarkt am Samstag, 14.3. Los geht's um 10, Schluss ist gegen 16 Uhr.", "2026-03-14", "10:00",
         "2026-03-14", "16:00"},
        {"Nettoyage de la plage samedi 14 mars à 9h30, la matinée se termine vers 12h30.", "2026-03-14", "09:30",
         "2026-03-14", "12:30"},
        {"Quedamos el sábado 14 de marzo a las 9:30. Terminaremos hacia las 12:30.", "2026-03-14", "09:30",
         "2026-03-14", "12:30"},
    });
}

TEST(EventTimesTest, ARangeMayNameTheWeekdayAtBothEnds)
{
    expectCases({
        {"Fair: Wed 18 – Fri 20 March", "2026-03-18", "", "2026-03-20"},
        {"Messe Do 19. – Fr 20. März", "2026-03-19", "", "2026-03-20"},
        {"HolzTech: Di., 24. – Fr., 27. März 2026", "2026-03-24", "", "2026-03-27"},
        {"Fr 19.–So 21. Juni · Seeplatz", "2026-06-19", "", "2026-06-21"},
        {"Du mercredi 18 au dimanche 22 mars 2026, entrée libre", "2026-03-18", "", "2026-03-22"},
        {"La feria va del viernes 10 al lunes 13 de abril", "2026-04-10", "", "2026-04-13"},
        // An end counted in, across the new year.
        {"Ferien vom 23. Dezember bis einschließlich 2. Januar", "2026-12-23", "", "2027-01-02"},
        {"Closed from 23 December to and including 2 January", "2026-12-23", "", "2027-01-02"},
        {"Vacances du 23 décembre au 2 janvier inclus", "2026-12-23", "", "2027-01-02"},
        {"Cerrado del 23 de diciembre hasta el 2 de enero inclusive", "2026-12-23", "", "2027-01-02"},
        // With the hours both days keep.
        {"Sat 21 – Sun 22 March, 10am–5pm both days", "2026-03-21", "10:00", "2026-03-22", "17:00"},
    });
}

TEST(EventTimesTest, AnApproximateOrAReturnHourEndsTheEvent)
{
    expectCases({
        {"Am Donnerstag, 12.03.2026 wird von 9:00 bis ca. 13:00 Uhr das Wasser abgestellt.", "2026-03-12", "09:00",
         "2026-03-12", "13:00"},
        {"Wandertag am Mittwoch, Treffpunkt um 7:45, Rückkehr ca. 13:00", "2026-03-11", "07:45", "2026-03-11",
         "13:00"},
        {"Field trip on Friday 13 March, leaving at 9:00, back by 2:30pm", "2026-03-13", "09:00", "2026-03-13",
         "14:30"},
        {"Sortie samedi 14 mars à 8h, retour vers 17h", "2026-03-14", "08:00", "2026-03-14", "17:00"},
        {"Excursión el sábado 14 de marzo a las 8:00, regreso hacia las 18:00", "2026-03-14", "08:00", "2026-03-14",
         "18:00"},
    });
}

TEST(EventTimesTest, ShortWritingsOfDaysAndHours)
{
    expectCases({
        {"design crit tmrw at 2pm?", "2026-03-11", "14:00"},
        {"drinks weds 6ish?", "2026-03-11", "18:00"},
        {"Today, 12 March · 19:30 Quiz night", "2026-03-12", "19:30"},
        {"Heute, 13.03. · 20:00 Lesung", "2026-03-13", "20:00"},
        // The hour of a later line on the same day.
        {"can we move the crit to tmrw?\nsure, 2pm tmrw in the Fishbowl", "2026-03-11", "14:00"},
    });
}

TEST(EventTimesTest, NumbersThatAreNoDateOrTime)
{
    expectCases({
        {"Meet at 30th St station on Friday at 5pm", "2026-03-13", "17:00"},
        {"Réunion au bureau de Paris 9e, jeudi à 10h", "2026-03-12", "10:00"},
        {"Dinner Friday 8pm, we hold tables for 15 minutes", "2026-03-13", "20:00"},
        {"Cena el viernes a las 21:00, guardamos la mesa durante 15 minutos", "2026-03-13", "21:00"},
        // A length after "for" is still the event's own.
        {"Workshop Friday 10am for 2 hours", "2026-03-13", "10:00", "2026-03-13", "12:00"},
    });
}

TEST(EventTimesTest, AZoneInBracketsAfterTheHourIsTheEventsZone)
{
    const struct {
        const char* text;
        const char* zone;
    } cases[] = {
        {"Call Thursday 9:00 AM (Eastern)", "America/New_York"},
        {"Webinar Friday 11:00 AM (Pacific)", "America/Los_Angeles"},
        {"Sync on Monday 2pm Central", "America/Chicago"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(extractEvent(c.text, referenceDate, referenceZone).details.timeZone, c.zone);
    }
}

TEST(EventTimesTest, ADayWithItsHoursOrASpanOfDaysIsTheEventRatherThanADayItIsDueBy)
{
    expectCases({
        {"Can you send me the slides by Monday 16th so I can review them before the pitch on Thursday 19th at 2?",
         "2026-03-19", "14:00"},
        {"Bitte gebt mir eure Zahlen bis Freitag, 13.3. – die Besprechung ist am Mittwoch, 18.3., 9:30–10:00.",
         "2026-03-18", "09:30", "2026-03-18", "10:00"},
        {"Merci de répondre avant le 12 mars. La réunion aura lieu le mardi 17 mars à 18h.", "2026-03-17", "18:00"},
        {"Dates: March 23–25, 2026\nBadge pickup opens Sunday, March 22 at noon.", "2026-03-23", "", "2026-03-25"},
        // The hour in the sentence of a day alone makes it whole too.
        {"Am Mittwoch, 18.03.2026, wird zwischen 8:00 und 12:00 Uhr das Wasser abgestellt.\n"
         "Rückfragen: Mo–Do 9–16 Uhr, Fr 9–13 Uhr",
         "2026-03-18", "08:00", "2026-03-18", "12:00"},
        // Where the event's hour stands apart, the day comes from the best reading with one.
        {"Applications open: 1 March 2026\nClosing date: 12 noon, Thursday 26 March 2026", "2026-03-26", "12:00"},
        {"Heads up: it's now Mon 16/3 (not Tue 17/3), still 9:30–noon in the Hudson Room.", "2026-03-16", "09:30",
         "2026-03-16", "12:00"},
    });
}

TEST(EventTimesTest, TheLinesOfAListAreEntriesOfTheirOwn)
{
    expectCases({
        {"Mon 16/03   LD   07:30–20:00\nTue 17/03   LD   07:30–20:00", "2026-03-16", "07:30", "2026-03-16", "20:00"},
        {"Outward: Thu 12 Mar 2026\nLondon Kings Cross 07:30 → York 09:21\n\nReturn: Fri 13 Mar 2026\n"
         "York 17:55 → London Kings Cross 19:58",
         "2026-03-12", "07:30", "2026-03-12", "09:21"},
    });
}

TEST(EventTimesTest, AWeekdayAloneTakesTheDateWrittenForItElsewhere)
{
    expectCases({
        {"Thursday works better for us too. See you at 4.\n\n> Would Tuesday 3/17 or Thursday 3/19 at 4:00 PM work?",
         "2026-03-19", "16:00"},
        {"Dann lieber Freitag um 10.\n\n> Geht Donnerstag, 19.3. oder Freitag, 20.3.?", "2026-03-20", "10:00"},
        {"bbq at mine sat arvo? from 3ish", "2026-03-14", "15:00"},
        {"You're on the shop rota Saturday morning, 9.30–1, starting this Saturday.", "2026-03-14", "09:30",
         "2026-03-14", "13:00"},
    });
}

TEST(EventTimesTest, WordsBrokenAtALinesEndAreReadWhole)
{
    expectCases({
        {"FALL FESTIVAL IS BACK! Join us Friday, Oc-\ntober 23 from 5:30 to 7:30 p.m. in the gym.", "2026-10-23",
         "17:30", "2026-10-23", "19:30"},
        {"La remise du bulletin se fera le jeudi 19 novem-\nbre, de 18 h 30 à 20 h 30.", "2026-11-19", "18:30",
         "2026-11-19", "20:30"},
        {"Ihr Termin zur Unter-\n  suchung am Montag, den 16.03.2026, um 07:50 Uhr.", "2026-03-16", "07:50"},
        // A dash before a capital joins nothing.
        {"Treffpunkt Bad Cannstatt-\nMitte, am 17.03. um 10 Uhr", "2026-03-17", "10:00"},
    });
    // The description stays the text as written.
    const char* broken = "Join us Friday, Oc-\ntober 23";
    EXPECT_EQ(extractEvent(broken, referenceDate, referenceZone).details.description, broken);
}

TEST(EventTimesTest, TheNextDayOfASeriesIsTheEventWithTheSeriesHours)
{
    expectCases({
        {"Neu: Jour fixe jeden zweiten Montag 10–11 Uhr, erster Termin Mo. 16.3., Raum 2.07.", "2026-03-16", "10:00",
         "2026-03-16", "11:00"},
        {"Book club, last Wednesday of every month, 18:30–20:00. Next session: 25 March.", "2026-03-25", "18:30",
         "2026-03-25", "20:00"},
        {"Club de lecture le dernier mercredi du mois de 18h30 à 20h. Prochaine séance : 25 mars.", "2026-03-25",
         "18:30", "2026-03-25", "20:00"},
        {"Entrenamientos los lunes y miércoles de 18:00 a 19:30. Empezamos el lunes 16 de marzo.", "2026-03-16",
         "18:00", "2026-03-16", "19:30"},
    });
}

}  // namespace
}  // namespace plumcrest::extraction::testing
