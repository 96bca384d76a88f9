// Whole texts shaped like what people highlight: e-mails with headers, signatures and quoted
// replies, chat lines, tickets and travel confirmations, notices and listings, in English as
// written in the US and in the UK, German, French and Spanish. One table per kind of difficulty.

#include "ExtractionCases.h"

#include "extraction/Notices.h"

namespace plumcrest::extraction::testing {
namespace {

// The zone of the user who highlights the text.
constexpr const char* kUs = "America/New_York";
constexpr const char* kUk = "Europe/London";
constexpr const char* kDe = "Europe/Berlin";
constexpr const char* kFr = "Europe/Paris";
constexpr const char* kEs = "Europe/Madrid";

struct Event {
    std::string title;
    std::string location;
    std::string startDate;
    std::string startTime = "";
    std::string endDate = "";
    std::string endTime = "";
    // Empty: the user's zone.
    std::string timeZone = "";
};

struct HighlightCase {
    const char* userZone;
    std::string text;
    Event expected;
};

void expectEvents(const std::vector<HighlightCase>& cases)
{
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CalendarEventDetails d = extractEvent(c.text, referenceDate, c.userZone).details;
        const Event& e = c.expected;
        EXPECT_EQ(d.title, e.title);
        EXPECT_EQ(d.location, e.location);
        EXPECT_EQ(d.startDate, e.startDate);
        EXPECT_EQ(d.startTime, e.startTime);
        EXPECT_EQ(d.endDate, e.endDate);
        EXPECT_EQ(d.endTime, e.endTime);
        EXPECT_EQ(d.timeZone, e.timeZone.empty() ? c.userZone : e.timeZone);
    }
}

TEST(HighlightedTextTest, VenuesByTheirShape)
{
    expectEvents({
        {kUs, "Trivia night Thursday 8pm, The Red Lion", {"Trivia night", "The Red Lion", "2026-03-12", "20:00"}},
        {kUs, "Book club\nThursday, March 19, 7:00 PM\nThe Corner Bookshop\n48 Main Street, Springfield",
         {"Book club", "The Corner Bookshop, 48 Main Street, Springfield", "2026-03-19", "19:00"}},
        {kUk, "Leaving drinks for Priya on Friday 20 March from 6pm at The Crown & Anchor, 22 Long Acre",
         {"Leaving drinks for Priya", "The Crown & Anchor, 22 Long Acre", "2026-03-20", "18:00"}},
        {kUk, "Charity gala, Saturday 28 March, 7pm – The Grand Ballroom, 1 Hotel Street, Brighton",
         {"Charity gala", "The Grand Ballroom, 1 Hotel Street, Brighton", "2026-03-28", "19:00"}},
        {kEs, "Congreso Nacional de Pediatría, 23 de abril, 9:00, Palacio de Congresos",
         {"Congreso Nacional de Pediatría", "Palacio de Congresos", "2026-04-23", "09:00"}},
        {kEs, "Cena de empresa el sábado a las 21:00 en el Hotel Mar Azul",
         {"Cena de empresa", "Hotel Mar Azul", "2026-03-14", "21:00"}},
        {kDe, "Elternabend der Klasse 4b\nDonnerstag, 19. März, 19:30 Uhr\nAula der Grundschule am Park",
         {"Elternabend der Klasse 4b", "Aula der Grundschule am Park", "2026-03-19", "19:30"}},
        {kFr, "Vernissage de l'exposition « Lumières »\nvendredi 27 mars à 18h30\nGalerie Saint-Martin, 14 rue des "
              "Archives, Paris",
         {"Vernissage de l'exposition « Lumières »", "Galerie Saint-Martin, 14 rue des Archives, Paris", "2026-03-27",
          "18:30"}},
        {kEs, "Reunión con la Dra. Ruiz, lunes 23 de marzo a las 12:00, Hospital del Mar, planta 4",
         {"Reunión con la Dra. Ruiz", "Hospital del Mar", "2026-03-23", "12:00"}},
        {kUs, "Join us for the Spring Concert on Saturday 28 March at 7pm in St Mary's Church",
         {"Spring Concert", "St Mary's Church", "2026-03-28", "19:00"}},
        {kDe, "Hallo zusammen,\nunser Stammtisch ist am ersten April ab 19 Uhr im Brauhaus Lemke.\nLG Tom",
         {"Stammtisch", "Brauhaus Lemke", "2026-04-01", "19:00"}},
        {kUs, "Your appointment with Dr. Lee is confirmed for 03/17/2026 at 9:40 AM.\nLocation: Brookline Dental, 120 "
              "Harvard St, Brookline, MA",
         {"Your appointment with Dr. Lee", "Brookline Dental, 120 Harvard St, Brookline, MA", "2026-03-17", "09:40"}},
    });
}

TEST(HighlightedTextTest, PlacesThatAreNot)
{
    expectEvents({
        // A signature's address is the sender's, not the meeting's.
        {kUs, "Hi Sam,\n\nCould we do a quick call on Wednesday at 2:30pm?\n\nBest,\nMaria Lopez\nSenior Analyst | "
              "Northwind Ltd\n200 Park Avenue, New York, NY 10166\n+1 212 555 0100",
         {"Could we do a quick call", "", "2026-03-11", "14:30"}},
        {kDe, "Hallo Jonas,\nkönnen wir am Donnerstag um 10 Uhr telefonieren?\n\nViele Grüße\nAnna Schmidt\nMüller & "
              "Partner GmbH\nKastanienallee 12, 10435 Berlin",
         {"Können wir telefonieren", "", "2026-03-12", "10:00"}},
        // A seat is no place: "Platz 45", "Place 104".
        {kDe, "Ihre Reiseverbindung\nICE 578 Frankfurt(Main)Hbf → Berlin Hbf\nDo, 19.03.2026\nab 10:04 "
              "Frankfurt(Main)Hbf, Gleis 7\nan 14:21 Berlin Hbf\nWagen 12, Platz 45",
         {"ICE 578 Frankfurt(Main)Hbf → Berlin Hbf", "Frankfurt(Main)Hbf", "2026-03-19", "10:04", "2026-03-19",
          "14:21"}},
        {kFr, "Billet TGV INOUI\nParis Gare de Lyon → Lyon Part-Dieu\nmardi 24 mars 2026\nDépart 08h04 – Arrivée "
              "10h00\nVoiture 14, Place 104",
         {"Paris Gare de Lyon → Lyon Part-Dieu", "Paris Gare de Lyon", "2026-03-24", "08:04", "2026-03-24",
          "10:00"}},
        {kEs, "Billete de tren\nMadrid-Puerta de Atocha → Sevilla-Santa Justa\nviernes 20 de marzo de 2026\nSalida "
              "08:30 · Llegada 11:02\nCoche 5, Plaza 12A",
         {"Madrid-Puerta de Atocha → Sevilla-Santa Justa", "Madrid-Puerta de Atocha", "2026-03-20", "08:30",
          "2026-03-20", "11:02"}},
        {kUk, "Coach C, Seat 42\nLondon Euston → Manchester Piccadilly\nSat 21 Mar 2026, dep 09:30, arr 11:38",
         {"London Euston → Manchester Piccadilly", "London Euston", "2026-03-21", "09:30", "2026-03-21", "11:38"}},
        {kFr, "Bonjour à tous,\nla répétition générale aura lieu samedi 21 mars de 14h à 17h à la Salle des Fêtes de "
              "Montreuil.\nBien cordialement,\nSophie Laurent\n12 avenue de la République, 93100 Montreuil",
         {"Répétition générale", "Salle des Fêtes de Montreuil", "2026-03-21", "14:00", "2026-03-21", "17:00"}},
        // "bei Dr. Weber" is with someone.
        {kDe, "Termin bei Dr. Weber am Mittwoch, 18. März um 8:15 Uhr",
         {"Termin bei Dr. Weber", "", "2026-03-18", "08:15"}},
    });
}

TEST(HighlightedTextTest, TitlesWithoutLeftoversLabelsOrSpeakers)
{
    expectEvents({
        {kUs, "Memorial Day is Monday, May 25 — the office will be closed.", {"Memorial Day", "", "2026-05-25"}},
        {kDe, "Standup: Mo 9:00", {"Standup", "", "2026-03-16", "09:00"}},
        {kFr, "La réunion de rentrée aura lieu le jeudi 2 avril à 18h",
         {"La réunion de rentrée", "", "2026-04-02", "18:00"}},
        {kEs, "El taller de fotografía será el martes 17 de marzo de 17 a 19 h",
         {"Taller de fotografía", "", "2026-03-17", "17:00", "2026-03-17", "19:00"}},
        // Headings and status lines name no event.
        {kDe, "BOARDING PASS\nLH 1234 Frankfurt → Lisbon\nDeparts 10:40 · Gate B12\nThu, 19 Mar 2026\nSeat 23A",
         {"LH 1234 Frankfurt → Lisbon", "Frankfurt", "2026-03-19", "10:40"}},
        {kDe, "Bestellung Nr. 4471-2290\nLieferung am Donnerstag, 12. März, zwischen 14 und 18 Uhr",
         {"Lieferung", "", "2026-03-12", "14:00", "2026-03-12", "18:00"}},
        {kUs, "Thursday\nYoga in the park 7:30am\nBring a mat", {"Yoga in the park", "", "2026-03-12", "07:30"}},
        // Chat speakers, greetings and the words around the date.
        {kDe, "[14:07] Sam Lee: heads up, retro moved to Thursday 3pm", {"Retro", "", "2026-03-12", "15:00"}},
        {kUs, "Alex Chen  2:14 PM\nheads up: design crit moved to Fri 11am", {"Design crit", "", "2026-03-13", "11:00"}},
        {kUs, "Hey team, reminder that the potluck is this Friday 12–2 in the break room!",
         {"Potluck", "", "2026-03-13", "12:00", "2026-03-13", "14:00"}},
        {kEs, "Hola a todos,\nel próximo jueves a las 18:30 celebramos la asamblea anual en el Centro Cívico La "
              "Bóbila.\nUn saludo,\nMarta",
         {"Asamblea anual", "Centro Cívico La Bóbila", "2026-03-19", "18:30"}},
        {kDe, "Liebe Eltern,\nam Freitag, 20. März, findet um 16 Uhr unser Frühlingsfest auf dem Schulhof "
              "statt.\nViele Grüße\nIhr Elternbeirat",
         {"Frühlingsfest", "Schulhof", "2026-03-20", "16:00"}},
        {kUk, "Hi all,\nThe quarterly town hall is on Thursday 26 March at 4pm in the Atrium.\nThanks,\nJo",
         {"The quarterly town hall", "Atrium", "2026-03-26", "16:00"}},
        {kUs, "Reminder: the deadline was Friday 6 March 2026", {"Deadline", "", "2026-03-06"}},
        // A full stop after an abbreviation or an initial ends no sentence.
        {kUs, "Appointment with Dr. Patel on Tuesday 17 March at 10:15",
         {"Appointment with Dr. Patel", "", "2026-03-17", "10:15"}},
        {kUk, "Parents' evening with Mrs K. Hughes, Wednesday 25 March, 5.30pm",
         {"Parents' evening with Mrs K. Hughes", "", "2026-03-25", "17:30"}},
        {kEs, "Cita con la Dra. Martínez el lunes 16 de marzo a las 9:30",
         {"Cita con la Dra. Martínez", "", "2026-03-16", "09:30"}},
        {kFr, "Rendez-vous avec M. Martin le premier avril à 10h30",
         {"Rendez-vous avec M. Martin", "", "2026-04-01", "10:30"}},
        // The brackets that held the date go with it.
        {kUk, "Sprint review (Q1 goals – Fri 13 Mar, 10:00–11:00)",
         {"Sprint review", "", "2026-03-13", "10:00", "2026-03-13", "11:00"}},
    });
}

TEST(HighlightedTextTest, EmailHeadersQuotedRepliesAndLabelledLines)
{
    expectEvents({
        {kUs, "From: Anna Schmidt <anna.schmidt@example.com>\nSent: Monday, March 9, 2026 4:12 PM\nTo: Product "
              "Team\nSubject: Roadmap workshop\n\nHi all,\n\nLet's meet on Thursday, March 19 from 10:00 to 12:30 in "
              "the Blue Room to go through the roadmap.\n\nThanks,\nAnna",
         {"Roadmap workshop", "Blue Room", "2026-03-19", "10:00", "2026-03-19", "12:30"}},
        {kUk, "Subject: Re: Catch-up\n\nFriday works for me – see you at 2pm!\n\nOn Mon, 9 Mar 2026 at 16:12, Tom "
              "Baker <tom@example.co.uk> wrote:\n> Shall we catch up on Thursday or Friday afternoon?\n> Tom",
         {"Catch-up", "", "2026-03-13", "14:00"}},
        {kDe, "Betreff: AW: Budgetabstimmung\n\nPasst, dann bis Donnerstag um 11 Uhr!\n\nAm 09.03.2026 um 16:12 schrieb "
              "Jonas Weber <jonas@example.de>:\n> Wollen wir uns nächste Woche zum Budget abstimmen?",
         {"Budgetabstimmung", "", "2026-03-12", "11:00"}},
        {kFr, "Objet : RE: Point mensuel\n\nParfait, on dit jeudi 12 mars à 14h30.\n\nLe lun. 9 mars 2026 à 16:12, "
              "Claire Martin <claire@example.fr> a écrit :\n> Tu es dispo cette semaine pour notre point mensuel ?",
         {"Point mensuel", "", "2026-03-12", "14:30"}},
        {kEs, "Asunto: RE: Revisión de presupuesto\n\nPerfecto, nos vemos el miércoles 18 de marzo a las 10:00 en la "
              "sala Goya.\n\nEl lun, 9 mar 2026 a las 16:12, Lucía Pérez (<lucia@example.es>) escribió:\n> ¿Podemos "
              "revisar el presupuesto la semana que viene?",
         {"Revisión de presupuesto", "sala Goya", "2026-03-18", "10:00"}},
        // The reply quotes the invitation, which holds the only date.
        {kUs, "Sounds great, count me in!\n\n-----Original Message-----\nFrom: Dana Cole\nSent: Monday, March 9, 2026 "
              "9:03 AM\nSubject: Team dinner\n\nTeam dinner Friday March 20 at 7pm at Luigi's Trattoria",
         {"Team dinner", "Luigi's Trattoria", "2026-03-20", "19:00"}},
        {kDe, "Priya Shah, [09.03.26 14:07]\nTeam dinner tomorrow at 7:30pm at Dishoom?",
         {"Team dinner", "Dishoom", "2026-03-11", "19:30"}},
        {kUk, "Team offsite\nSent by the office on 2 March\nWhen: Thursday 26 March, 9:00–17:00\nWhere: Lakeside Lodge, "
              "Ashby Road",
         {"Team offsite", "Lakeside Lodge, Ashby Road", "2026-03-26", "09:00", "2026-03-26", "17:00"}},
        {kDe, "Betreff: Probe Kammerchor\nWann: Samstag, 21. März, 14–17 Uhr\nWo: Gemeindesaal St. Marien, Kirchgasse 3",
         {"Probe Kammerchor", "Gemeindesaal St. Marien, Kirchgasse 3", "2026-03-21", "14:00", "2026-03-21", "17:00"}},
        {kFr, "Atelier d'initiation au compostage\nQuand : samedi 28 mars, de 10h à 12h\nOù : Médiathèque "
              "François-Mitterrand",
         {"Atelier d'initiation au compostage", "Médiathèque François-Mitterrand", "2026-03-28", "10:00",
          "2026-03-28", "12:00"}},
        {kEs, "Cuándo: jueves 9 de abril, 19:00\nDónde: Centro Cultural Conde Duque\nQué: Presentación del libro "
              "«Mareas»",
         {"Presentación del libro «Mareas»", "Centro Cultural Conde Duque", "2026-04-09", "19:00"}},
    });
}

TEST(HighlightedTextTest, NoticesListingsAndConfirmations)
{
    expectEvents({
        {kUs, "Dear Parents and Guardians,\n\nOur annual Science Fair will take place on Thursday, April 16 from 6:00 "
              "to 8:00 PM in the Lincoln Elementary gymnasium.\n\nSincerely,\nMs. Rivera\nPrincipal",
         {"Annual Science Fair", "Lincoln Elementary", "2026-04-16", "18:00", "2026-04-16", "20:00"}},
        {kUs, "Town hall meeting\nDate: Wednesday, March 25, 2026\nTime: 7:00 – 8:30 p.m.\nLocation: City Hall, "
              "Council Chambers, 100 Main St.",
         {"Town hall meeting", "City Hall, Council Chambers, 100 Main St.", "2026-03-25", "19:00", "2026-03-25",
          "20:30"}},
        {kUk, "Your booking is confirmed\nBA 2490 London Heathrow (LHR) to Barcelona (BCN)\nMon 30 Mar 2026\nDeparts "
              "07:15, arrives 10:25\nBooking reference: X7KQ2M",
         {"BA 2490 London Heathrow (LHR) to Barcelona (BCN)", "", "2026-03-30", "07:15", "2026-03-30", "10:25"}},
        {kDe, "Terminerinnerung\nIhr Termin: Mo., 23.03.2026, 09:40 Uhr\nPraxis Dr. Schulz, Lindenstraße 8, 80331 "
              "München",
         {"Terminerinnerung", "Praxis Dr. Schulz, Lindenstraße 8, 80331 München", "2026-03-23", "09:40"}},
        {kDe, "Conference: PyCon DE 2026\nDates: 14–16 April 2026\nVenue: Darmstadtium, Schlossgraben 1, Darmstadt",
         {"PyCon DE 2026", "Darmstadtium, Schlossgraben 1, Darmstadt", "2026-04-14", "", "2026-04-16"}},
        {kDe, "---------- Weitergeleitete Nachricht ---------\nVon: Eva Klein <eva@example.de>\nDatum: Mo., 9. März "
              "2026 um 11:02\nBetreff: Sommerfest Planung\nAn: Team\n\nHallo zusammen, wir treffen uns am Donnerstag, "
              "12. März um 15 Uhr im Raum 3.07 zur Planung.",
         {"Sommerfest Planung", "Raum 3.07", "2026-03-12", "15:00"}},
        {kFr, "Journée d'étude « Villes et climat »\nJeudi 9 avril 2026, 9h30–17h\nAmphithéâtre Richelieu, Sorbonne, "
              "17 rue de la Sorbonne, Paris 5e",
         {"Villes et climat", "Amphithéâtre Richelieu, Sorbonne, 17 rue de la Sorbonne, Paris 5e",
          "2026-04-09", "09:30", "2026-04-09", "17:00"}},
        {kFr, "[12/03/2026 18:45] Léa: Apéro vendredi 19h chez Marc ?\n[12/03/2026 18:47] Hugo: ok pour moi",
         {"Apéro", "Marc", "2026-03-13", "19:00"}},
        {kEs, "Club de lectura\nPróxima sesión: miércoles 25 de marzo a las 19:30\nBiblioteca Municipal, Calle Mayor 12",
         {"Club de lectura", "Biblioteca Municipal, Calle Mayor 12", "2026-03-25", "19:30"}},
        {kDe, "Webinar gratuito: Marketing digital para pymes\nMartes 24 de marzo, 18:00 (hora de Madrid) / 12:00 (hora "
              "de Ciudad de México)\nInscríbete en https://zoom.us/webinar/register/WN_abc123",
         {"Marketing digital para pymes", "https://zoom.us/webinar/register/WN_abc123", "2026-03-24",
          "18:00", "", "", "Europe/Madrid"}},
    });
}

TEST(HighlightedTextTest, EndsFromTravelDurationsAndRanges)
{
    expectEvents({
        {kDe, "Flight confirmation\nTP 579 Frankfurt (FRA) → Lisbon (LIS)\nThursday, 19 March 2026\nDep 10:00 / Arr "
              "11:55",
         {"TP 579 Frankfurt (FRA) → Lisbon (LIS)", "Frankfurt (FRA)", "2026-03-19", "10:00", "2026-03-19", "11:55"}},
        {kDe, "Nightjet NJ 402\nBrussels-Midi → Berlin Hbf\nDeparts Fri 20 Mar 19:22, arrives 07:50 (+1)",
         {"Nightjet NJ 402", "Brussels-Midi", "2026-03-20", "19:22", "2026-03-21", "07:50"}},
        {kUk, "Physio appointment Wednesday 11 March 15:40 (45 min)",
         {"Physio appointment", "", "2026-03-11", "15:40", "2026-03-11", "16:25"}},
        {kFr, "Cours de yoga, mardi 17 mars, 19h30 (1 h 15), Studio Zen, 3e étage",
         {"Cours de yoga", "Studio Zen", "2026-03-17", "19:30", "2026-03-17", "20:45"}},
        {kUs, "Amtrak 171\nNew York Penn Station → Washington Union Station\nFri, Mar 20, 2026\nDepart 7:05 AM · "
              "Arrive 10:30 AM\nCar 4, Seat 12C",
         {"Amtrak 171", "New York Penn Station", "2026-03-20", "07:05", "2026-03-20", "10:30"}},
        {kDe, "Yoga für Anfänger\nMontag, 16. März, 18 Uhr\nDauer: 90 Minuten\nOrt: Studio Lotus, Bergmannstraße 12",
         {"Yoga für Anfänger", "Studio Lotus, Bergmannstraße 12", "2026-03-16", "18:00", "2026-03-16", "19:30"}},
        {kFr, "Webinaire « Déclarer ses impôts »\njeudi 2 avril à 12h30 (heure de Paris)\nDurée : 1 h",
         {"Déclarer ses impôts", "", "2026-04-02", "12:30", "2026-04-02", "13:30", "Europe/Paris"}},
        {kEs, "Consulta de nutrición: martes 24 de marzo, 11:15. Duración aproximada: 30 minutos.",
         {"Consulta de nutrición", "", "2026-03-24", "11:15", "2026-03-24", "11:45"}},
        {kUk, "School trip to the Science Museum\nFriday 27 March\nCoach leaves school at 8.45am, returning at about "
              "3.30pm",
         {"School trip to the Science Museum", "", "2026-03-27", "08:45", "2026-03-27", "15:30"}},
        // Across midnight the end is on the next day.
        {kEs, "Fiesta de fin de curso, sábado 13 de junio de 22:00 a 3:00, Sala Apolo",
         {"Fiesta de fin de curso", "Sala Apolo", "2026-06-13", "22:00", "2026-06-14", "03:00"}},
        {kUs, "Server maintenance window: Saturday 14 March from 23:00 to 01:00 UTC",
         {"Server maintenance window", "", "2026-03-14", "23:00", "2026-03-15", "01:00", "UTC"}},
        {kDe, "Abschlussparty am Samstag von 22 bis 2 Uhr im Club Schlachthof",
         {"Abschlussparty", "Club Schlachthof", "2026-03-14", "22:00", "2026-03-15", "02:00"}},
        {kFr, "Soirée dansante samedi de 23h à 2h au Bataclan",
         {"Soirée dansante", "Bataclan", "2026-03-14", "23:00", "2026-03-15", "02:00"}},
        {kEs, "Fiesta de Nochevieja el 31 de diciembre de 22:00 a 4:00 en la Sala Razzmatazz",
         {"Fiesta de Nochevieja", "Sala Razzmatazz", "2026-12-31", "22:00", "2027-01-01", "04:00"}},
        // An end without a meridiem follows the start's half of the day where it fits.
        {kUk, "Team lunch today 12:30–1:30 at Nando's",
         {"Team lunch", "Nando's", "2026-03-10", "12:30", "2026-03-10", "13:30"}},
        {kUs, "Drinks on the roof terrace Friday 5–7, all welcome!",
         {"Drinks on the roof terrace", "", "2026-03-13", "17:00", "2026-03-13", "19:00"}},
    });
}

TEST(HighlightedTextTest, ClockForms)
{
    expectEvents({
        {kUk, "Governors' meeting 9.30 till 12, Thursday 19 March, Library",
         {"Governors' meeting", "Library", "2026-03-19", "09:30", "2026-03-19", "12:00"}},
        {kDe, "Fortbildung Erste Hilfe am 25.03.2026, 13.30–15.00 Uhr, Raum 2.14",
         {"Fortbildung Erste Hilfe", "Raum 2.14", "2026-03-25", "13:30", "2026-03-25", "15:00"}},
        {kUk, "Coffee with Ben tomorrow at half ten at Monmouth Coffee",
         {"Coffee with Ben", "Monmouth Coffee", "2026-03-11", "10:30"}},
        {kUk, "Fire drill Thursday 1100 hrs, assemble at Car Park B",
         {"Fire drill", "Car Park B", "2026-03-12", "11:00"}},
        {kFr, "Conférence de presse vendredi 13 mars à 18 h 30, Salle Pleyel",
         {"Conférence de presse", "Salle Pleyel", "2026-03-13", "18:30"}},
        {kEs, "Reunión de vecinos el jueves 12 de marzo a las 7 p. m. en el portal",
         {"Reunión de vecinos", "", "2026-03-12", "19:00"}},
        {kDe, "Kickoff Projekt Atlas: nächste Woche Mittwoch um 10 Uhr im Konferenzraum Berlin",
         {"Kickoff Projekt Atlas", "Konferenzraum Berlin", "2026-03-18", "10:00"}},
        {kFr, "Formation sécurité lundi de la semaine prochaine à 9h", {"Formation sécurité", "", "2026-03-16", "09:00"}},
    });
}

TEST(HighlightedTextTest, DateForms)
{
    expectEvents({
        {kUs, "standup moved to thu 9:15am", {"Standup", "", "2026-03-12", "09:15"}},
        {kUk, "fri 13 mar: pub quiz @ the Albion, 8pm", {"Pub quiz", "Albion", "2026-03-13", "20:00"}},
        {kUs, "Spring fair on the first of April, 10am to 4pm, St John's Church Hall",
         {"Spring fair", "St John's Church Hall", "2026-04-01", "10:00", "2026-04-01", "16:00"}},
        {kUs, "Rent due April first", {"Rent due", "", "2026-04-01"}},
        {kUs, "Dinner at Rosa's on the third, 7pm", {"Dinner", "Rosa's", "2026-04-03", "19:00"}},
        {kUs, "Bake sale this coming Thursday from 3:15pm", {"Bake sale", "", "2026-03-12", "15:15"}},
        {kDe, "Sommerfest des Tennisvereins am Samstag, dem 23. Mai, ab 15 Uhr auf der Clubanlage",
         {"Sommerfest des Tennisvereins", "Clubanlage", "2026-05-23", "15:00"}},
        {kFr, "Soirée jeux dans deux semaines, jeudi à 19h, au Café des Arts",
         {"Soirée jeux", "Café des Arts", "2026-03-26", "19:00"}},
        {kUk, "Trade fair Mon–Wed 16–18 March, Hall 4", {"Trade fair", "Hall 4", "2026-03-16", "", "2026-03-18"}},
        {kDe, "Skifreizeit 06.–10.04.2026, Jugendherberge Oberstdorf",
         {"Skifreizeit", "Jugendherberge Oberstdorf", "2026-04-06", "", "2026-04-10"}},
        {kUs, "Spring break April 6–10", {"Spring break", "", "2026-04-06", "", "2026-04-10"}},
        {kDe, "Mo–Mi 16.–18.03. Messe Frankfurt, Halle 4", {"Messe Frankfurt", "Halle 4", "2026-03-16", "", "2026-03-18"}},
        {kEs, "Cumpleaños de Lucía el primero de abril a las 17:00 en casa de los abuelos",
         {"Cumpleaños de Lucía", "", "2026-04-01", "17:00"}},
        {kEs, "Cita el Mar 17 a las 10", {"Cita", "", "2026-03-17", "10:00"}},
        // A number after the date that is an hour, not a year.
        {kDe, "Tag der offenen Tür: 3. April, 15–18 Uhr",
         {"Tag der offenen Tür", "", "2026-04-03", "15:00", "2026-04-03", "18:00"}},
        {kEs, "Jornada de puertas abiertas el 5 de abril de 10 a 14 h",
         {"Jornada de puertas abiertas", "", "2026-04-05", "10:00", "2026-04-05", "14:00"}},
        // Numeric dates follow the writer's region.
        {kUs, "Dentist 03/04/2026 at 9am", {"Dentist", "", "2026-03-04", "09:00"}},
        {kUk, "Dentist 03/04/2026 at 9am", {"Dentist", "", "2026-04-03", "09:00"}},
    });
}

TEST(HighlightedTextTest, ZonesInWordsAndInvitationLabels)
{
    expectEvents({
        {kDe, "Réunion en visio jeudi 12 mars à 10h heure de Paris",
         {"Réunion en visio", "", "2026-03-12", "10:00", "", "", "Europe/Paris"}},
        {kDe, "Llamada con el equipo el viernes a las 15:00 hora de Londres",
         {"Llamada con el equipo", "", "2026-03-13", "15:00", "", "", "Europe/London"}},
        {kDe, "Produktdemo für US-Kunden: Dienstag, 17. März, 9 Uhr Ortszeit San Francisco",
         {"Produktdemo für US-Kunden", "", "2026-03-17", "09:00", "", "", "America/Los_Angeles"}},
        {kDe, "All-hands webinar, Wednesday 18 March, 4pm UK time",
         {"All-hands webinar", "", "2026-03-18", "16:00", "", "", "Europe/London"}},
        {kUs, "When: Thursday, March 19, 2026 3:00 PM-4:00 PM (UTC-05:00) Eastern Time (US & Canada)\nWhere: "
              "Conference Room B\nSubject: Vendor demo",
         {"Vendor demo", "Conference Room B", "2026-03-19", "15:00", "2026-03-19", "16:00", "America/New_York"}},
        {kDe, "Quarterly business review\nTuesday, March 17, 2026 10:00 AM-11:30 AM (UTC-05:00) Eastern Time (US & "
              "Canada)\nLocation: Microsoft Teams Meeting",
         {"Quarterly business review", "Microsoft Teams Meeting", "2026-03-17", "10:00", "2026-03-17", "11:30",
          "America/New_York"}},
        {kUk, "Subject: Budget review\nWhen: Friday, 20 March 2026 14:00-15:00 (UTC+01:00) Amsterdam, Berlin, Bern, "
              "Rome, Stockholm, Vienna\nWhere: Room 5.01",
         {"Budget review", "Room 5.01", "2026-03-20", "14:00", "2026-03-20", "15:00", "Europe/Berlin"}},
        {kUs, "Invitation: Design sync @ Thu 19 Mar 2026 3pm - 4pm (CET) (sam@example.com)",
         {"Design sync", "", "2026-03-19", "15:00", "2026-03-19", "16:00", "Europe/Berlin"}},
    });
}

TEST(HighlightedTextTest, NumbersThatAreNoDatesTimesOrZones)
{
    expectEvents({
        {kUs, "Parent-teacher conference Tuesday 17 March, 4:15pm, Room 402 (4th floor)",
         {"Parent-teacher conference", "Room 402", "2026-03-17", "16:15"}},
        {kUk, "Dinner reservation confirmed\nDishoom Shoreditch, 7 Boundary Street\nSaturday 14 March, 20:15, 4 "
              "guests\nBooking ref: 5PM2XQ",
         {"Dinner reservation", "Dishoom Shoreditch, 7 Boundary Street", "2026-03-14", "20:15"}},
        {kDe, "Your parcel arrives Thursday between 10:00 and 14:00\nTracking number 1Z999AA10123456784",
         {"Your parcel arrives", "", "2026-03-12", "10:00", "2026-03-12", "14:00"}},
        {kDe, "Fahrt zur Messe mit IC 2013, Donnerstag 12.03., ab Köln Hbf 9:17",
         {"Fahrt zur Messe mit IC 2013", "Köln Hbf", "2026-03-12", "09:17"}},
        {kUs, "Delivery of order 2026-0317 on Friday 13 March", {"Delivery of order 2026-0317", "", "2026-03-13"}},
        {kDe, "Zahnarzt Dr. Meier am Dienstag, 24.03. um 10:30 Uhr, Praxis im 3. OG",
         {"Zahnarzt Dr. Meier", "Praxis im 3. OG", "2026-03-24", "10:30"}},
        {kEs, "Consulta en el 4º piso, jueves 12 de marzo a las 16:00",
         {"Consulta en el 4º piso", "", "2026-03-12", "16:00"}},
        {kFr, "Réunion parents-professeurs le jeudi 19 mars à 17h30, salle 12, 2e étage",
         {"Réunion parents-professeurs", "salle 12", "2026-03-19", "17:30"}},
    });
}

TEST(HighlightedTextTest, NoticesForAMissingOrPastDay)
{
    const struct {
        const char* text;
        const char* startDate;
        const char* startTime;
        std::string_view notice;
    } cases[] = {
        {"Quick sync at 4:30pm?", referenceDate, "16:30", notices::kNoDate},
        {"Bring the signed permission slip", referenceDate, "", notices::kNoDate},
        {"Reminder: the deadline was Friday 6 March 2026", "2026-03-06", "", notices::kPastDate},
        {"Letzte Probe war am 2. März 2026 um 19 Uhr", "2026-03-02", "19:00", notices::kPastDate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, referenceDate, kDe);
        EXPECT_EQ(result.details.startDate, c.startDate);
        EXPECT_EQ(result.details.startTime, c.startTime);
        EXPECT_EQ(result.notice, std::string(c.notice));
    }
}

}  // namespace
}  // namespace plumcrest::extraction::testing
