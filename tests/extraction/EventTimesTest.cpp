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

}  // namespace
}  // namespace plumcrest::extraction::testing
