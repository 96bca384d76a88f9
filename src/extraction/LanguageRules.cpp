#include "extraction/LanguageRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

namespace plumcrest::extraction {

using K = Term::Kind;

bool TermMatch::has(Term::Kind kind) const
{
    return find(kind) != nullptr;
}

const Term* TermMatch::find(Term::Kind kind) const
{
    if (terms == nullptr) {
        return nullptr;
    }
    for (const Term& term : *terms) {
        if (term.kind == kind) {
            return &term;
        }
    }
    return nullptr;
}

LanguageRules::LanguageRules(Language language) : language_(language) {}

void LanguageRules::add(std::string_view phrase, Term term)
{
    std::vector<std::string> words;
    std::string current;
    for (char c : phrase) {
        if (c == ' ' || c == '\'' || c == '-') {
            if (!current.empty()) {
                words.push_back(std::move(current));
                current.clear();
            }
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        words.push_back(std::move(current));
    }
    if (words.empty()) {
        return;
    }
    auto& list = phrasesByFirstWord_[words.front()];
    for (Phrase& existing : list) {
        if (existing.words == words) {
            existing.terms.push_back(term);
            return;
        }
    }
    list.push_back({std::move(words), {term}});
}

void LanguageRules::addMarkers(std::initializer_list<std::string_view> words)
{
    for (std::string_view word : words) {
        markers_[std::string(word)] = true;
    }
}

const LanguageRules::Phrases* LanguageRules::phrasesStartingWith(const std::string& word) const
{
    const auto found = phrasesByFirstWord_.find(word);
    return found == phrasesByFirstWord_.end() ? nullptr : &found->second;
}

std::optional<std::size_t> LanguageRules::phraseEnd(const Phrase& phrase, const std::vector<Token>& tokens, std::size_t i)
{
    std::size_t at = i + 1;
    for (std::size_t w = 1; w < phrase.words.size(); ++w) {
        // A joining mark between two parts of one phrase: "aujourd'hui", "après-midi", "a.m.".
        if (at < tokens.size() && tokens[at].kind == Token::Kind::symbol && !tokens[at].spaceBefore
            && (tokens[at].is("'") || tokens[at].is("\xE2\x80\x99") || tokens[at].is("-")
                || tokens[at].is("."))
            && at + 1 < tokens.size() && !tokens[at + 1].spaceBefore) {
            ++at;
        }
        if (at >= tokens.size() || !tokens[at].isWord() || tokens[at].text != phrase.words[w]) {
            return std::nullopt;
        }
        ++at;
    }
    return at;
}

// The tables. Words are written case-folded and without accents, as the tokenizer yields them.
struct RuleTables {
    static void common(LanguageRules& r)
    {
        r.add("am", {K::meridiem, 0});
        r.add("a m", {K::meridiem, 0});
        r.add("pm", {K::meridiem, 1});
        r.add("p m", {K::meridiem, 1});
        r.add("h", {K::hourMark});
    }

    static void months(LanguageRules& r, std::initializer_list<std::pair<std::string_view, int>> names)
    {
        for (const auto& [name, month] : names) {
            r.add(name, {K::month, month});
        }
    }

    static void weekdays(LanguageRules& r, std::initializer_list<std::pair<std::string_view, int>> names, bool abbreviation)
    {
        for (const auto& [name, day] : names) {
            r.add(name, {K::weekday, day, abbreviation ? 1 : 0});
        }
    }

    static void numbers(LanguageRules& r, std::initializer_list<std::pair<std::string_view, int>> names)
    {
        for (const auto& [name, value] : names) {
            r.add(name, {K::number, value});
        }
    }

    static void units(LanguageRules& r, std::initializer_list<std::pair<std::string_view, int>> names)
    {
        for (const auto& [name, unit] : names) {
            r.add(name, {K::unit, unit});
        }
    }

    static void kinds(LanguageRules& r, K kind, std::initializer_list<std::string_view> words, int value = 0, int value2 = 0)
    {
        for (std::string_view word : words) {
            r.add(word, {kind, value, value2});
        }
    }

    static LanguageRules english()
    {
        LanguageRules r(Language::english);
        common(r);
        months(r, {{"january", 1}, {"jan", 1}, {"february", 2}, {"feb", 2}, {"march", 3}, {"mar", 3}, {"april", 4},
                   {"apr", 4}, {"may", 5}, {"june", 6}, {"jun", 6}, {"july", 7}, {"jul", 7}, {"august", 8}, {"aug", 8},
                   {"september", 9}, {"sep", 9}, {"sept", 9}, {"october", 10}, {"oct", 10}, {"november", 11},
                   {"nov", 11}, {"december", 12}, {"dec", 12}});
        weekdays(r, {{"sunday", 0}, {"monday", 1}, {"tuesday", 2}, {"wednesday", 3}, {"thursday", 4}, {"friday", 5},
                     {"saturday", 6}}, false);
        weekdays(r, {{"sun", 0}, {"mon", 1}, {"tue", 2}, {"tues", 2}, {"wed", 3}, {"thu", 4}, {"thur", 4},
                     {"thurs", 4}, {"fri", 5}, {"sat", 6}}, true);
        numbers(r, {{"a", 1}, {"an", 1}, {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6},
                    {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"eleven", 11}, {"twelve", 12},
                    {"a couple of", 2}, {"couple of", 2}, {"a couple", 2}, {"a few", 3}, {"few", 3}, {"several", 3}});
        units(r, {{"minute", minuteUnit}, {"minutes", minuteUnit}, {"min", minuteUnit}, {"mins", minuteUnit},
                  {"hour", hourUnit}, {"hours", hourUnit}, {"hr", hourUnit}, {"hrs", hourUnit}, {"day", dayUnit},
                  {"days", dayUnit}, {"d", dayUnit}, {"week", weekUnit}, {"weeks", weekUnit}, {"w", weekUnit},
                  {"wk", weekUnit}, {"wks", weekUnit}, {"month", monthUnit}, {"months", monthUnit}, {"mo", monthUnit},
                  {"mon", monthUnit}, {"mos", monthUnit}, {"year", yearUnit}, {"years", yearUnit}, {"yr", yearUnit},
                  {"yrs", yearUnit}, {"y", yearUnit}});
        r.add("today", {K::relativeDay, 0});
        r.add("tonight", {K::relativeDay, 0, night});
        r.add("tomorrow", {K::relativeDay, 1});
        r.add("tmr", {K::relativeDay, 1});
        r.add("yesterday", {K::relativeDay, -1});
        r.add("day before yesterday", {K::relativeDay, -2});
        r.add("the day before yesterday", {K::relativeDay, -2});
        r.add("day after tomorrow", {K::relativeDay, 2});
        r.add("the day after tomorrow", {K::relativeDay, 2});
        r.add("next day", {K::relativeDay, 1});
        r.add("the next day", {K::relativeDay, 1});
        r.add("this morning", {K::relativeDay, 0, morning});
        r.add("this afternoon", {K::relativeDay, 0, afternoon});
        r.add("this evening", {K::relativeDay, 0, evening});
        r.add("morning", {K::dayPart, morning});
        r.add("in the morning", {K::dayPart, morning});
        r.add("afternoon", {K::dayPart, afternoon});
        r.add("in the afternoon", {K::dayPart, afternoon});
        r.add("evening", {K::dayPart, evening});
        r.add("in the evening", {K::dayPart, evening});
        r.add("night", {K::dayPart, night});
        r.add("at night", {K::dayPart, night});
        r.add("tonight", {K::dayPart, night});
        kinds(r, K::noon, {"noon", "midday", "lunchtime"});
        kinds(r, K::midnight, {"midnight"});
        kinds(r, K::hourMark, {"o clock", "oclock"});
        kinds(r, K::ordinal, {"st", "nd", "rd", "th"});
        kinds(r, K::connector, {"to", "until", "till", "til", "through", "thru", "and"});
        kinds(r, K::opener, {"from", "between"});
        kinds(r, K::next, {"next", "coming", "following"});
        kinds(r, K::thisOne, {"this"});
        kinds(r, K::last, {"last", "past", "previous"});
        kinds(r, K::within, {"in", "within"});
        kinds(r, K::later, {"later", "from now", "hence"});
        kinds(r, K::after, {"after"});
        kinds(r, K::ago, {"ago", "before"});
        kinds(r, K::at, {"at", "on", "by", "around", "before", "after", "about"});
        kinds(r, K::filler, {"the", "of", "on"});
        kinds(r, K::lasting, {"for"});
        r.add("half past", {K::clockOffset, 30});
        r.add("quarter past", {K::clockOffset, 15});
        r.add("quarter after", {K::clockOffset, 15});
        r.add("a quarter past", {K::clockOffset, 15});
        r.add("quarter to", {K::clockOffset, -15});
        r.add("a quarter to", {K::clockOffset, -15});
        kinds(r, K::workday, {"weekday", "business day", "working day", "workday"});
        r.addMarkers({"the", "is", "at", "on", "and", "with", "of", "to", "from", "we", "next", "this", "today",
                      "tomorrow", "meeting", "in", "for", "will", "was", "be", "our", "you", "please", "join", "lets"});
        return r;
    }

    static LanguageRules german()
    {
        LanguageRules r(Language::german);
        common(r);
        months(r, {{"januar", 1}, {"janner", 1}, {"jaenner", 1}, {"jan", 1}, {"februar", 2}, {"feb", 2},
                   {"febr", 2}, {"marz", 3}, {"maerz", 3}, {"mrz", 3}, {"mar", 3}, {"april", 4}, {"apr", 4},
                   {"mai", 5}, {"juni", 6}, {"jun", 6}, {"juli", 7}, {"jul", 7}, {"august", 8}, {"aug", 8},
                   {"september", 9}, {"sep", 9}, {"sept", 9}, {"oktober", 10}, {"okt", 10}, {"november", 11},
                   {"nov", 11}, {"dezember", 12}, {"dez", 12}});
        weekdays(r, {{"sonntag", 0}, {"montag", 1}, {"dienstag", 2}, {"mittwoch", 3}, {"donnerstag", 4},
                     {"freitag", 5}, {"samstag", 6}, {"sonnabend", 6}}, false);
        weekdays(r, {{"so", 0}, {"mo", 1}, {"di", 2}, {"mi", 3}, {"do", 4}, {"fr", 5}, {"sa", 6}}, true);
        numbers(r, {{"ein", 1}, {"eine", 1}, {"einem", 1}, {"einer", 1}, {"einen", 1}, {"zwei", 2}, {"drei", 3},
                    {"vier", 4}, {"funf", 5}, {"fuenf", 5}, {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9},
                    {"zehn", 10}, {"elf", 11}, {"zwolf", 12}, {"paar", 2}, {"ein paar", 2}, {"einigen", 3},
                    {"einige", 3}, {"mehreren", 3}});
        units(r, {{"minute", minuteUnit}, {"minuten", minuteUnit}, {"stunde", hourUnit}, {"stunden", hourUnit},
                  {"tag", dayUnit}, {"tage", dayUnit}, {"tagen", dayUnit}, {"woche", weekUnit}, {"wochen", weekUnit},
                  {"monat", monthUnit}, {"monate", monthUnit}, {"monaten", monthUnit}, {"jahr", yearUnit},
                  {"jahre", yearUnit}, {"jahren", yearUnit}});
        r.add("heute", {K::relativeDay, 0});
        r.add("morgen", {K::relativeDay, 1});
        r.add("ubermorgen", {K::relativeDay, 2});
        r.add("uebermorgen", {K::relativeDay, 2});
        r.add("gestern", {K::relativeDay, -1});
        r.add("vorgestern", {K::relativeDay, -2});
        r.add("heute nacht", {K::relativeDay, 0, night});
        kinds(r, K::dayPart, {"morgen", "morgens", "fruh", "frueh", "vormittag", "vormittags"}, morning);
        kinds(r, K::dayPart, {"nachmittag", "nachmittags"}, afternoon);
        kinds(r, K::dayPart, {"abend", "abends", "am abend"}, evening);
        kinds(r, K::dayPart, {"nacht", "nachts", "in der nacht"}, night);
        kinds(r, K::noon, {"mittag", "mittags", "am mittag"});
        kinds(r, K::midnight, {"mitternacht"});
        kinds(r, K::hourMark, {"uhr"});
        kinds(r, K::connector, {"bis", "und", "bis zum", "bis zu"});
        kinds(r, K::opener, {"von", "vom", "ab", "zwischen"});
        kinds(r, K::next, {"nachsten", "nachster", "nachste", "nachstes", "kommenden", "kommender", "kommende"});
        kinds(r, K::thisOne, {"diesen", "dieser", "diese", "dieses"});
        kinds(r, K::last, {"letzten", "letzter", "letzte", "vergangenen"});
        kinds(r, K::within, {"in", "binnen", "innerhalb von"});
        kinds(r, K::later, {"spater", "danach"});
        kinds(r, K::after, {"nach"});
        r.add("vor", {K::ago, 0, 1});
        kinds(r, K::at, {"um", "am", "gegen", "ab", "vor", "nach"});
        kinds(r, K::filler, {"den", "der", "am", "im"});
        kinds(r, K::lasting, {"fur", "fuer"});
        r.add("halb", {K::clockOffset, -30});
        r.add("viertel nach", {K::clockOffset, 15});
        r.add("viertel vor", {K::clockOffset, -15});
        r.add("dreiviertel", {K::clockOffset, -15});
        kinds(r, K::workday, {"werktag", "arbeitstag"});
        r.addMarkers({"der", "die", "das", "ist", "und", "um", "uhr", "am", "den", "im", "mit", "wir", "bis", "von",
                      "heute", "morgen", "ubermorgen", "war", "nachsten", "diesen", "treffen", "fur", "ein", "eine",
                      "einem", "nicht", "zum", "zur", "bei", "letzte", "abend", "nachmittag", "mittags", "wochen",
                      "tagen", "jahren", "monaten", "auf", "sie", "ich", "uns"});
        return r;
    }

    static LanguageRules french()
    {
        LanguageRules r(Language::french);
        common(r);
        months(r, {{"janvier", 1}, {"janv", 1}, {"jan", 1}, {"fevrier", 2}, {"fevr", 2}, {"fev", 2}, {"mars", 3},
                   {"avril", 4}, {"avr", 4}, {"mai", 5}, {"juin", 6}, {"juillet", 7}, {"juil", 7}, {"aout", 8},
                   {"septembre", 9}, {"sept", 9}, {"sep", 9}, {"octobre", 10}, {"oct", 10}, {"novembre", 11},
                   {"nov", 11}, {"decembre", 12}, {"dec", 12}});
        weekdays(r, {{"dimanche", 0}, {"lundi", 1}, {"mardi", 2}, {"mercredi", 3}, {"jeudi", 4}, {"vendredi", 5},
                     {"samedi", 6}}, false);
        weekdays(r, {{"dim", 0}, {"lun", 1}, {"mar", 2}, {"mer", 3}, {"jeu", 4}, {"ven", 5}, {"sam", 6}}, true);
        numbers(r, {{"un", 1}, {"une", 1}, {"deux", 2}, {"trois", 3}, {"quatre", 4}, {"cinq", 5}, {"six", 6},
                    {"sept", 7}, {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"onze", 11}, {"douze", 12},
                    {"quelques", 3}, {"plusieurs", 3}});
        units(r, {{"minute", minuteUnit}, {"minutes", minuteUnit}, {"heure", hourUnit}, {"heures", hourUnit},
                  {"jour", dayUnit}, {"jours", dayUnit}, {"semaine", weekUnit}, {"semaines", weekUnit},
                  {"mois", monthUnit}, {"an", yearUnit}, {"ans", yearUnit}, {"annee", yearUnit}, {"annees", yearUnit}});
        r.add("aujourd hui", {K::relativeDay, 0});
        r.add("demain", {K::relativeDay, 1});
        r.add("apres demain", {K::relativeDay, 2});
        r.add("hier", {K::relativeDay, -1});
        r.add("avant hier", {K::relativeDay, -2});
        r.add("ce matin", {K::relativeDay, 0, morning});
        r.add("cet apres midi", {K::relativeDay, 0, afternoon});
        r.add("cet aprem", {K::relativeDay, 0, afternoon});
        r.add("ce soir", {K::relativeDay, 0, evening});
        r.add("cette nuit", {K::relativeDay, 0, night});
        r.add("le lendemain", {K::relativeDay, 1});
        kinds(r, K::dayPart, {"matin", "du matin"}, morning);
        kinds(r, K::dayPart, {"apres midi", "aprem", "de l apres midi"}, afternoon);
        kinds(r, K::dayPart, {"soir", "du soir", "soiree"}, evening);
        kinds(r, K::dayPart, {"nuit"}, night);
        kinds(r, K::noon, {"midi"});
        kinds(r, K::midnight, {"minuit"});
        kinds(r, K::ordinal, {"er", "e", "eme", "ere"});
        kinds(r, K::connector, {"au", "a", "jusqu a", "jusqu au", "et"});
        kinds(r, K::opener, {"de", "du", "des", "depuis", "entre", "a partir de"});
        r.add("prochain", {K::next, 0, 1});
        r.add("prochaine", {K::next, 0, 1});
        kinds(r, K::thisOne, {"ce", "cette"});
        r.add("dernier", {K::last, 0, 1});
        r.add("derniere", {K::last, 0, 1});
        kinds(r, K::within, {"dans", "en", "d ici"});
        kinds(r, K::later, {"plus tard", "apres"});
        kinds(r, K::after, {"apres"});
        r.add("il y a", {K::ago, 0, 1});
        kinds(r, K::at, {"a", "vers", "des", "avant", "apres"});
        kinds(r, K::filler, {"le", "la", "l"});
        kinds(r, K::lasting, {"pendant", "durant"});
        kinds(r, K::hourMark, {"heure", "heures"});
        r.add("et demie", {K::clockOffset, 30, 1});
        r.add("et demi", {K::clockOffset, 30, 1});
        r.add("et quart", {K::clockOffset, 15, 1});
        r.add("moins le quart", {K::clockOffset, -15, 1});
        r.add("moins quart", {K::clockOffset, -15, 1});
        kinds(r, K::workday, {"jour ouvre", "jour ouvrable"});
        r.addMarkers({"le", "la", "les", "est", "et", "du", "des", "une", "un", "dans", "demain", "aujourd", "hui",
                      "ce", "cet", "cette", "soir", "matin", "prochain", "prochaine", "avec", "pour", "nous", "vous",
                      "se", "passe", "quelque", "chose", "rdv", "rendez", "reunion", "au", "limite", "jours",
                      "semaines", "annee", "quelques", "on", "doit", "faire", "chez", "sur"});
        return r;
    }

    static LanguageRules spanish()
    {
        LanguageRules r(Language::spanish);
        common(r);
        months(r, {{"enero", 1}, {"ene", 1}, {"febrero", 2}, {"feb", 2}, {"marzo", 3}, {"mar", 3}, {"abril", 4},
                   {"abr", 4}, {"mayo", 5}, {"may", 5}, {"junio", 6}, {"jun", 6}, {"julio", 7}, {"jul", 7},
                   {"agosto", 8}, {"ago", 8}, {"septiembre", 9}, {"setiembre", 9}, {"sep", 9}, {"sept", 9},
                   {"octubre", 10}, {"oct", 10}, {"noviembre", 11}, {"nov", 11}, {"diciembre", 12}, {"dic", 12}});
        weekdays(r, {{"domingo", 0}, {"lunes", 1}, {"martes", 2}, {"miercoles", 3}, {"jueves", 4}, {"viernes", 5},
                     {"sabado", 6}}, false);
        weekdays(r, {{"dom", 0}, {"lun", 1}, {"mar", 2}, {"mie", 3}, {"jue", 4}, {"vie", 5}, {"sab", 6}}, true);
        numbers(r, {{"un", 1}, {"una", 1}, {"uno", 1}, {"dos", 2}, {"tres", 3}, {"cuatro", 4}, {"cinco", 5},
                    {"seis", 6}, {"siete", 7}, {"ocho", 8}, {"nueve", 9}, {"diez", 10}, {"once", 11}, {"doce", 12},
                    {"algunos", 3}, {"algunas", 3}, {"unos", 3}, {"unas", 3}, {"varios", 3}, {"varias", 3},
                    {"un par de", 2}});
        units(r, {{"minuto", minuteUnit}, {"minutos", minuteUnit}, {"hora", hourUnit}, {"horas", hourUnit},
                  {"dia", dayUnit}, {"dias", dayUnit}, {"semana", weekUnit}, {"semanas", weekUnit},
                  {"mes", monthUnit}, {"meses", monthUnit}, {"ano", yearUnit}, {"anos", yearUnit}});
        r.add("hoy", {K::relativeDay, 0});
        r.add("manana", {K::relativeDay, 1});
        r.add("pasado manana", {K::relativeDay, 2});
        r.add("ayer", {K::relativeDay, -1});
        r.add("anteayer", {K::relativeDay, -2});
        r.add("antier", {K::relativeDay, -2});
        r.add("esta manana", {K::relativeDay, 0, morning});
        r.add("esta tarde", {K::relativeDay, 0, afternoon});
        r.add("esta noche", {K::relativeDay, 0, night});
        kinds(r, K::dayPart, {"de la manana", "por la manana"}, morning);
        kinds(r, K::dayPart, {"tarde", "de la tarde", "por la tarde"}, afternoon);
        kinds(r, K::dayPart, {"noche", "de la noche", "por la noche"}, night);
        kinds(r, K::noon, {"mediodia", "el mediodia"});
        kinds(r, K::midnight, {"medianoche", "la medianoche"});
        kinds(r, K::ordinal, {"o", "a", "ro", "do", "er"});
        kinds(r, K::connector, {"a", "al", "hasta", "y", "hasta el"});
        kinds(r, K::opener, {"de", "del", "desde", "entre", "desde el"});
        r.add("proximo", {K::next});
        r.add("proxima", {K::next});
        r.add("que viene", {K::next, 0, 1});
        kinds(r, K::thisOne, {"este", "esta"});
        r.add("pasado", {K::last, 0, 1});
        r.add("pasada", {K::last, 0, 1});
        kinds(r, K::within, {"en", "dentro de"});
        kinds(r, K::later, {"despues", "mas tarde"});
        kinds(r, K::after, {"despues de"});
        r.add("hace", {K::ago, 0, 1});
        kinds(r, K::at, {"a las", "a la", "sobre las", "hacia las", "antes de las", "despues de las"});
        kinds(r, K::filler, {"el", "de", "del", "la"});
        kinds(r, K::lasting, {"durante", "por"});
        r.add("y media", {K::clockOffset, 30, 1});
        r.add("y cuarto", {K::clockOffset, 15, 1});
        r.add("menos cuarto", {K::clockOffset, -15, 1});
        r.add("en punto", {K::clockOffset, 0, 1});
        kinds(r, K::workday, {"dia habil", "dia laborable"});
        r.addMarkers({"el", "la", "los", "las", "es", "y", "de", "del", "en", "fecha", "hoy", "manana", "esta",
                      "este", "noche", "tarde", "fue", "con", "para", "por", "que", "tenemos", "hacer", "algo",
                      "dentro", "semanas", "dias", "meses", "ano", "algunos", "proximo", "reunion", "estaremos",
                      "paso", "nos", "vemos", "lunes", "martes", "miercoles", "jueves", "viernes", "sabado",
                      "domingo", "hace", "hay", "al", "las", "dia", "dias", "senor", "nuestra", "cita"});
        return r;
    }
};

const LanguageRules& LanguageRules::forLanguage(Language language)
{
    static const std::array<LanguageRules, 4> all = {RuleTables::english(), RuleTables::german(),
                                                     RuleTables::french(), RuleTables::spanish()};
    return all[static_cast<std::size_t>(language)];
}

namespace {

constexpr std::array<Language, 4> detectedLanguages = {Language::english, Language::german, Language::french,
                                                       Language::spanish};

// How much a phrase says about its language: a full weekday name much, a month, a day word or
// a unit somewhat, a small word that every language has nothing.
int phraseWeight(const std::vector<Term>& terms, const std::string& firstWord)
{
    int weight = 0;
    for (const Term& term : terms) {
        switch (term.kind) {
        case K::weekday: weight = std::max(weight, term.value2 == 0 ? 2 : 0); break;
        case K::number: weight = std::max(weight, firstWord.size() >= 3 ? 1 : 0); break;
        case K::month:
        case K::relativeDay:
        case K::dayPart:
        case K::noon:
        case K::midnight:
        case K::hourMark:
        case K::unit:
        case K::ago:
        case K::next:
        case K::clockOffset: weight = std::max(weight, 1); break;
        default: break;
        }
    }
    return weight;
}

}  // namespace

void LanguageRules::addDetectionWeights(std::unordered_map<std::string, std::array<int, 4>>& weights,
                                        std::size_t slot) const
{
    for (const auto& [word, phrases] : phrasesByFirstWord_) {
        // A longer phrase speaks for its first word only when that word means nothing alone
        // ("aujourd'hui"), not when it is a small word of its own ("a quarter past").
        const bool standsAlone = std::any_of(phrases.begin(), phrases.end(),
                                             [](const Phrase& phrase) { return phrase.words.size() == 1; });
        int weight = 0;
        for (const Phrase& phrase : phrases) {
            if (phrase.words.size() == 1 || !standsAlone) {
                weight = std::max(weight, phraseWeight(phrase.terms, word));
            }
        }
        weights[word][slot] += weight;
    }
    for (const auto& [word, isMarker] : markers_) {
        weights[word][slot] += isMarker ? 2 : 0;
    }
}

namespace {

// What the tables of all languages know about one word.
struct KnownWord {
    std::array<const LanguageRules::Phrases*, 4> phrases{};  // by Language
    std::array<int, 4> weights{};                             // how strongly it marks each language
    std::uint8_t lists = 0;                                   // listBit of each word list holding it
};

// Looked up for every word of every text: a flat table keeps a lookup to one or two cache lines.
using KnownWords = boost::unordered_flat_map<std::string, KnownWord>;

const KnownWords& knownWords()
{
    static const KnownWords table = [] {
        std::unordered_map<std::string, std::array<int, 4>> weights;
        for (std::size_t l = 0; l < detectedLanguages.size(); ++l) {
            LanguageRules::forLanguage(detectedLanguages[l]).addDetectionWeights(weights, l);
        }
        KnownWords words;
        for (const auto& [word, wordWeights] : weights) {
            KnownWord& known = words[word];
            known.weights = wordWeights;
            for (Language language : detectedLanguages) {
                known.phrases[static_cast<std::size_t>(language)] = LanguageRules::forLanguage(language).phrasesStartingWith(word);
            }
        }
        const auto addList = [&words](WordList list, std::initializer_list<std::string_view> members) {
            for (std::string_view member : members) {
                words[std::string(member)].lists |= Lexicon::listBit(list);
            }
        };
        // The street words written whole; the German endings ("-straße") are checked by the finder.
        addList(WordList::street, {"street", "st", "avenue", "ave", "road", "rd", "boulevard", "blvd", "lane", "ln",
                                   "drive", "dr", "way", "place", "square", "rue", "allee", "chemin", "quai", "calle",
                                   "avenida", "plaza", "paseo", "camino"});
        addList(WordList::room, {"room", "raum", "salle", "sala", "hall", "saal", "building", "gebaude"});
        // Small words inside a name: "Bank of America", "Place de la Concorde", "Museo del Prado".
        addList(WordList::nameJoiner, {"of", "the", "de", "la", "le", "du", "des", "del", "der", "am", "an", "y", "et", "und"});
        addList(WordList::article, {"the", "el", "la", "los", "las", "le", "l", "les", "der", "die", "das", "dem", "den",
                                    "des", "du"});
        addList(WordList::preposition, {"at", "in", "im", "bei", "a", "au", "chez", "en", "dans", "ins", "beim", "zum"});
        addList(WordList::greeting, {"hi", "hello", "dear", "hey", "hallo", "liebe", "lieber", "bonjour", "salut", "hola",
                                     "estimado", "estimada", "greetings", "moin", "servus", "cher"});
        // Words that repeat a date: "every Monday", "jeden Dienstag".
        addList(WordList::repeater, {"every", "each", "jeden", "jede", "jeder", "chaque", "tous", "toutes", "cada", "todos"});
        return words;
    }();
    return table;
}

// Only the first words count; the first lines of a text decide as well as the whole.
constexpr std::size_t detectionWords = 400;

// The language of the highest score, the first of equal ones.
Language bestLanguage(const std::array<int, 4>& scores)
{
    std::size_t best = 0;
    for (std::size_t l = 1; l < scores.size(); ++l) {
        if (scores[l] > scores[best]) {
            best = l;
        }
    }
    return detectedLanguages[best];
}

}  // namespace

Lexicon::Lexicon(const std::vector<Token>& tokens)
{
    const KnownWords& table = knownWords();
    std::vector<const KnownWord*> entries(tokens.size(), nullptr);
    std::size_t known = 0;
    std::array<int, 4> scores{};
    std::size_t words = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isWord()) {
            continue;
        }
        const auto found = table.find(tokens[i].text);
        const bool counted = words < detectionWords;
        words += counted ? 1 : 0;
        if (found == table.end()) {
            continue;
        }
        entries[i] = &found->second;
        ++known;
        if (counted) {
            for (std::size_t l = 0; l < scores.size(); ++l) {
                scores[l] += found->second.weights[l];
            }
        }
    }
    const Language language = bestLanguage(scores);
    primary_ = &LanguageRules::forLanguage(language);
    const auto primarySlot = static_cast<std::size_t>(language);
    const auto fallbackSlot = static_cast<std::size_t>(Language::english);

    firstCandidate_.reserve(tokens.size() + 1);
    // A known word nearly always matches one phrase at most, so the list rarely grows past this.
    candidates_.reserve(known);
    kinds_.assign(tokens.size(), 0);
    lists_.assign(tokens.size(), 0);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        firstCandidate_.push_back(static_cast<std::uint32_t>(candidates_.size()));
        if (entries[i] == nullptr) {
            continue;
        }
        lists_[i] = entries[i]->lists;
        // A word the text's language knows keeps that language's meaning ("mar" is Tuesday in French).
        const LanguageRules::Phrases* phrases = entries[i]->phrases[primarySlot];
        if (phrases == nullptr) {
            phrases = entries[i]->phrases[fallbackSlot];
        }
        if (phrases == nullptr) {
            continue;
        }
        const std::size_t begin = candidates_.size();
        for (const LanguageRules::Phrase& phrase : *phrases) {
            if (const auto end = phrase.words.size() == 1 ? i + 1 : LanguageRules::phraseEnd(phrase, tokens, i)) {
                candidates_.push_back({&phrase.terms, *end});
                for (const Term& term : phrase.terms) {
                    kinds_[i] |= kindBit(term.kind);
                }
                // Insertion keeps the order stable; the lists are a few entries long.
                for (std::size_t at = candidates_.size() - 1; at > begin && candidates_[at - 1].next < candidates_[at].next; --at) {
                    std::swap(candidates_[at - 1], candidates_[at]);
                }
            }
        }
    }
    firstCandidate_.push_back(static_cast<std::uint32_t>(candidates_.size()));
}

TermMatch Lexicon::longestOfKind(std::size_t i, Term::Kind kind) const
{
    for (std::uint32_t c = firstCandidate_[i]; c < firstCandidate_[i + 1]; ++c) {
        if (candidates_[c].has(kind)) {
            return candidates_[c];
        }
    }
    return {};
}

}  // namespace plumcrest::extraction
