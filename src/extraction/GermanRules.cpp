// German words and phrases, written case-folded and without accents as the tokenizer yields them.

#include "extraction/RuleBuilder.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace plumcrest::extraction {

LanguageRules germanRules()
{
    using K = Term::Kind;
    RuleBuilder r(Language::german);
    r.months({{"januar", 1}, {"janner", 1}, {"jaenner", 1}, {"jan", 1}, {"februar", 2}, {"feb", 2},
              {"febr", 2}, {"marz", 3}, {"maerz", 3}, {"mrz", 3}, {"mar", 3}, {"april", 4}, {"apr", 4},
              {"mai", 5}, {"juni", 6}, {"jun", 6}, {"juli", 7}, {"jul", 7}, {"august", 8}, {"aug", 8},
              {"september", 9}, {"sep", 9}, {"sept", 9}, {"oktober", 10}, {"okt", 10}, {"november", 11},
              {"nov", 11}, {"dezember", 12}, {"dez", 12}});
    r.weekdays({{"sonntag", 0}, {"montag", 1}, {"dienstag", 2}, {"mittwoch", 3}, {"donnerstag", 4},
                {"freitag", 5}, {"samstag", 6}, {"sonnabend", 6}}, false);
    r.weekdays({{"wochenende", 6}}, false);
    // "Samstagabend", "Montagmorgen": the weekday with its part of the day.
    for (const auto& [day, value] : std::initializer_list<std::pair<std::string_view, int>>{
             {"sonntag", 0}, {"montag", 1}, {"dienstag", 2}, {"mittwoch", 3}, {"donnerstag", 4}, {"freitag", 5},
             {"samstag", 6}}) {
        for (const auto& [part, dayPart] : std::initializer_list<std::pair<std::string_view, int>>{
                 {"morgen", morning}, {"vormittag", morning}, {"nachmittag", afternoon}, {"abend", evening},
                 {"nacht", night}}) {
            const std::string word = std::string(day) + std::string(part);
            r.add(word, {K::weekday, value});
            r.add(word, {K::dayPart, dayPart});
        }
    }
    r.weekdays({{"so", 0}, {"mo", 1}, {"di", 2}, {"mi", 3}, {"do", 4}, {"fr", 5}, {"sa", 6}}, true);
    r.numbers({{"ein", 1}, {"eine", 1}, {"einem", 1}, {"einer", 1}, {"einen", 1}, {"zwei", 2}, {"drei", 3},
               {"vier", 4}, {"funf", 5}, {"fuenf", 5}, {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9},
               {"zehn", 10}, {"elf", 11}, {"zwolf", 12}, {"paar", 2}, {"ein paar", 2}, {"einigen", 3},
               {"einige", 3}, {"mehreren", 3}});
    r.units({{"minute", minuteUnit}, {"minuten", minuteUnit}, {"min", minuteUnit}, {"stunde", hourUnit},
             {"stunden", hourUnit}, {"std", hourUnit},
             {"tag", dayUnit}, {"tage", dayUnit}, {"tagen", dayUnit}, {"woche", weekUnit}, {"wochen", weekUnit},
             {"monat", monthUnit}, {"monate", monthUnit}, {"monaten", monthUnit}, {"jahr", yearUnit},
             {"jahre", yearUnit}, {"jahren", yearUnit}});
    r.add("heute", {K::relativeDay, 0});
    r.add("morgen", {K::relativeDay, 1});
    r.add("ubermorgen", {K::relativeDay, 2});
    r.add("uebermorgen", {K::relativeDay, 2});
    r.add("gestern", {K::relativeDay, -1});
    r.add("vorgestern", {K::relativeDay, -2});
    r.add("heute nacht", {.kind = K::relativeDay, .value = 0, .dayPart = night});
    r.kinds(K::dayPart, {"morgen", "morgens", "fruh", "frueh", "vormittag", "vormittags"}, morning);
    r.kinds(K::dayPart, {"nachmittag", "nachmittags"}, afternoon);
    r.kinds(K::dayPart, {"abend", "abends", "am abend"}, evening);
    r.kinds(K::dayPart, {"nacht", "nachts", "in der nacht"}, night);
    r.kinds(K::noon, {"mittag", "mittags", "am mittag"});
    r.kinds(K::midnight, {"mitternacht"});
    r.kinds(K::hourMark, {"uhr"});
    r.kinds(K::connector, {"bis", "und", "bis zum", "bis zu"});
    r.kinds(K::opener, {"von", "vom", "ab", "zwischen"});
    r.kinds(K::next, {"nachsten", "nachster", "nachste", "nachstes"});
    r.kinds(K::thisOne, {"diesen", "dieser", "diese", "dieses", "kommenden", "kommender", "kommende"});
    r.kinds(K::last, {"letzten", "letzter", "letzte", "vergangenen"});
    r.kinds(K::within, {"in", "binnen", "innerhalb von"});
    r.kinds(K::later, {"spater", "danach"});
    r.kinds(K::after, {"nach"});
    r.add("vor", {.kind = K::ago, .preposed = true});
    r.kinds(K::at, {"um", "am", "gegen", "ab", "vor", "nach"});
    r.kinds(K::filler, {"den", "dem", "der", "am", "im"});
    r.kinds(K::lasting, {"fur", "fuer"});
    r.add("halb", {K::clockOffset, -30});
    r.add("viertel nach", {K::clockOffset, 15});
    r.add("viertel vor", {K::clockOffset, -15});
    r.add("dreiviertel", {K::clockOffset, -15});
    r.kinds(K::workday, {"werktag", "arbeitstag"});
    r.markers({"der", "die", "das", "ist", "und", "um", "uhr", "am", "den", "im", "mit", "wir", "bis", "von",
               "heute", "morgen", "ubermorgen", "war", "nachsten", "diesen", "treffen", "fur", "ein", "eine",
               "einem", "nicht", "zum", "zur", "bei", "letzte", "abend", "nachmittag", "mittags", "wochen",
               "tagen", "jahren", "monaten", "auf", "sie", "ich", "uns"});
    // Ordinal days in the endings a date takes: "der erste", "am ersten", "erster März".
    for (const auto& [stem, day] : std::initializer_list<std::pair<std::string_view, int>>{
             {"erst", 1}, {"zweit", 2}, {"dritt", 3}, {"viert", 4}, {"funft", 5}, {"fuenft", 5}, {"sechst", 6},
             {"siebt", 7}, {"siebent", 7}, {"acht", 8}, {"neunt", 9}, {"zehnt", 10}, {"elft", 11}, {"zwolft", 12},
             {"dreizehnt", 13}, {"vierzehnt", 14}, {"funfzehnt", 15}, {"sechzehnt", 16}, {"siebzehnt", 17},
             {"achtzehnt", 18}, {"neunzehnt", 19}, {"zwanzigst", 20}, {"einundzwanzigst", 21},
             {"zweiundzwanzigst", 22}, {"dreiundzwanzigst", 23}, {"vierundzwanzigst", 24},
             {"funfundzwanzigst", 25}, {"sechsundzwanzigst", 26}, {"siebenundzwanzigst", 27},
             {"achtundzwanzigst", 28}, {"neunundzwanzigst", 29}, {"dreissigst", 30}, {"einunddreissigst", 31}}) {
        for (std::string_view ending : {"e", "en", "er"}) {
            r.add(std::string(stem) + std::string(ending), {K::dayWord, day});
        }
    }
    r.kinds(K::departure, {"ab", "abfahrt", "abflug", "abreise", "hinfahrt", "check out", "abholung", "ubernahme", "uebernahme"});
    r.kinds(K::arrival, {"an", "ankunft", "ruckkehr", "ruckfahrt", "zuruck", "check in", "anreise", "ruckgabe", "rueckgabe"});
    r.kinds(K::durationLabel, {"dauer", "dauert", "zeitdauer", "rechnen sie mit", "planen sie"});
    r.kinds(K::approximately, {"ca", "circa", "etwa", "ungefahr", "ungefaehr", "rund", "knapp"});
    r.kinds(K::nextTime, {"erster termin", "nachstes mal", "naechstes mal", "nachster termin", "naechster termin", "ab dem", "beginn am", "start am"});
    r.kinds(K::inclusive, {"einschliesslich", "einschl", "inklusive", "inkl"});
    r.kinds(K::deadline, {"bis", "spatestens", "spaetestens", "bis spatestens", "bis spaetestens", "frist"});
    r.kinds(K::grace, {"halten", "gehalten", "freigehalten", "warten", "reserviert"});
    r.kinds(K::doors, {"einlass", "turoffnung", "tueroeffnung", "saaloffnung", "offnung", "oeffnung"});
    r.kinds(K::endsAt, {"ende", "schluss", "endet", "ende ca", "schluss ist"});
    r.kinds(K::eveningEvent, {"abendessen", "kino", "party", "konzert", "feierabend", "nach der arbeit", "spieleabend",
                              "grillen", "kneipe", "bar", "heute abend", "abend", "theater", "essen gehen"});
    r.kinds(K::cancelled, {"abgesagt", "absagen", "entfallt", "entfaellt", "entfallen", "fallt aus", "faellt aus",
                           "storniert", "ursprunglich", "urspruenglich", "anstatt", "nicht", "bisher", "verschoben von"});
    r.kinds(K::rescheduled, {"verschoben auf", "verschieben auf", "verlegt auf", "neuer termin", "ersatztermin", "neu",
                             "jetzt", "nun", "neuer", "neues datum"});
    r.postposedKinds(K::rescheduled, {"verschieben", "verschoben", "verlegt", "stattdessen"});
    r.numbers({{"funfzehn", 15}, {"zwanzig", 20}, {"funfundzwanzig", 25}, {"dreissig", 30}, {"vierzig", 40},
               {"funfundvierzig", 45}, {"funfzig", 50}});
    r.add("nach", {K::minuteJoin, 1});
    r.add("vor", {K::minuteJoin, -1});
    r.kinds(K::monthPart, {"anfang"}, 1);
    r.kinds(K::monthPart, {"mitte"}, 2);
    r.kinds(K::monthPart, {"ende"}, 3);
    r.list(WordList::street, {"allee"});
    r.list(WordList::room, {"raum", "saal", "gebaude", "halle"});
    r.list(WordList::nameJoiner, {"der", "am", "an", "und"});
    r.list(WordList::article, {"der", "die", "das", "dem", "den"});
    r.list(WordList::preposition, {"in", "im", "bei", "ins", "beim", "ab"});
    r.list(WordList::greeting, {"hallo", "liebe", "lieber", "moin", "servus"});
    r.list(WordList::repeater, {"jeden", "jede", "jeder"});
    r.list(WordList::subjectLabel, {"betreff", "titel", "thema", "veranstaltung", "anlass", "was"});
    r.list(WordList::placeLabel, {"ort", "wo", "veranstaltungsort", "adresse", "treffpunkt", "raum"});
    r.list(WordList::whenLabel, {"wann", "datum", "zeit", "uhrzeit", "termin", "beginn", "tag"});
    r.list(WordList::headerLabel, {"von", "an", "cc", "gesendet", "antwort"});
    r.list(WordList::sentLabel, {"gesendet"});
    r.list(WordList::mailDate, {"datum"});
    r.list(WordList::wrote, {"schrieb"});
    r.list(WordList::signOff, {"viele", "beste", "liebe", "lg", "vg", "mfg", "mit", "herzliche", "gruss", "grusse",
                               "schone", "danke", "tschuss", "ciao"});
    r.list(WordList::closing, {"grusse", "gruss", "grussen", "dank"});
    r.list(WordList::document, {"reiseverbindung", "fahrkarte", "ticket", "buchungsbestatigung", "bestatigung",
                                "reiseplan", "bordkarte", "rechnung", "quittung", "reise", "buchung", "ihre", "ihr"});
    r.list(WordList::replyPrefix, {"aw", "wg", "wtr"});
    r.list(WordList::titleLead, {"einladung", "erinnerung", "hinweis", "info", "achtung", "aktualisiert"});
    r.list(WordList::leftover, {"ist", "sind", "war", "findet", "statt", "stattfinden", "beginnt", "wird", "werden",
                                "verschoben", "verlegt"});
    r.list(WordList::possessive, {"unser", "unsere", "unseren", "unserem"});
    r.list(WordList::abbreviation, {"dr", "med", "hr", "fr", "prof", "nr", "str", "ca", "bzw", "z", "b", "u", "a", "inkl",
                                    "ggf", "evtl", "tel", "st", "sog", "vgl", "dipl", "ing"});
    r.list(WordList::seat, {"platz", "sitzplatz", "sitz", "gleis", "wagen", "reihe", "bahnsteig", "abteil"});
    r.list(WordList::articlePreposition, {"auf"});
    r.list(WordList::status, {"bestatigt", "abgesagt"});
    r.list(WordList::leadJoin, {"an", "dass", "zum", "zur"});
    r.list(WordList::personTitle, {"dr", "prof", "frau", "herr", "herrn", "hr", "fr"});
    r.list(WordList::timeAfterPlace, {"zeit", "ortszeit"});
    r.list(WordList::timeBeforePlace, {"ortszeit"});
    return r.take();
}

}  // namespace plumcrest::extraction
