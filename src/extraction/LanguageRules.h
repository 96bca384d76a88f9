#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

enum class Language { english, german, french, spanish };

inline constexpr std::array<Language, 4> kLanguages = {Language::english, Language::german, Language::french,
                                                       Language::spanish};

// What a word or phrase means to the parsers. A word may carry several meanings
// ("morgen": tomorrow and morning); each parser asks only for the kinds it knows.
enum Unit { minuteUnit, hourUnit, dayUnit, weekUnit, monthUnit, yearUnit };
enum DayPart { noDayPart, morning, afternoon, evening, night };

struct Term {
    enum class Kind {
        month,          // value 1–12
        weekday,        // value 0 (Sunday)–6; abbreviation: a short form that needs a date beside it
        number,         // a number word: value
        unit,           // value: Unit
        relativeDay,    // value: days from today; dayPart for "tonight", "this morning"
        dayPart,        // value: DayPart
        noon,
        midnight,
        meridiem,       // value 0 am, 1 pm
        hourMark,       // "Uhr", "h", "o'clock"
        ordinal,        // "st", "th", "er", "º"
        connector,      // range "to": "bis", "au", "a", "until"
        opener,         // range "from": "von", "du", "de", "desde", "between"
        next,           // "next"; postposed when written after the weekday ("vendredi prochain")
        thisOne,        // "this", "diesen", "ce"
        last,
        within,         // "in", "dans", "en", "dentro de", "+"
        later,          // "later", "from now", "plus tard": after an amount
        after,          // "after": amount after an anchor
        ago,
        at,             // "at", "um", "à", "a las": before a clock time
        filler,         // "the", "of", "den", "de", "le": skipped between date parts
        workday,        // "weekday", "business day"
        lasting,        // "for": before a duration
        dayWord,        // a day of the month as a word: value 1–31 ("first", "ersten", "deux", "quince")
        departure,      // "Dep", "ab", "Départ", "Salida": before the time a journey starts
        arrival,        // "Arr", "an", "Arrivée", "returning": before the time it ends
        durationLabel,  // "Duration", "Dauer", "Durée": before the length of the event
        monthPart,      // before a month: value 1 its start ("Anfang"), 2 its middle ("mid"), 3 its end ("fin")
        cancelled,      // near a day that no longer holds: "cancelled", "entfällt", "au lieu de", "originalmente"
        rescheduled,    // near the day the event moves to: "moved to", "Ersatztermin", "décalée à", "nueva fecha"
        eveningEvent,   // what happens in the evening: "dinner", "Kino", "soirée", "cena"
        doors,          // before the time a venue opens, not the event's start: "Doors", "Einlass", "portes"
        endsAt,         // before the time the event ends: "curfew", "Schluss", "se termine", "termina"
        grace,          // before how long a place waits, no event's length: "we hold tables for 15 minutes"
        deadline,       // before the day something is due by: "by", "bis", "au plus tard le", "antes del"
        inclusive,      // after "to", the end day counted in: "bis einschließlich", "through and including"
        nextTime,       // before the next or first day of a series: "next session", "erster Termin", "à partir du"
        approximately,  // "about", "ca.", "environ", "unos": before a length or a time that is not exact
        minuteJoin,     // minutes from an hour: value 1 after it ("ten past nine", "las nueve y diez"), -1 before
                        // it ("twenty to five", "moins dix"); postposed when written after the hour
        clockOffset,    // value: minutes from the hour ("half past" 30, "quarter to" -15, "halb" -30);
                        // postposed when written after the hour ("et demie", "y cuarto"); the last kind
    };
    Kind kind;
    int value = 0;
    DayPart dayPart = noDayPart;
    bool abbreviation = false;
    // Written after the word it qualifies, where the usual order is before: "vendredi prochain",
    // "neuf heures et demie".
    bool postposed = false;
    // Written before the amount, where the usual order is after: "vor 2 Tagen", "hace 2 días".
    bool preposed = false;
};

struct TermMatch {
    const std::vector<Term>* terms = nullptr;
    std::size_t next = 0;  // the token after the phrase

    bool has(Term::Kind kind) const;
    const Term* find(Term::Kind kind) const;
};

// Word lists of the title and place finders. The lexicon's one lookup per word answers them
// too, so the finders test a bit instead of comparing the word with each entry.
enum class WordList : std::uint8_t {
    street,        // "rue", "Avenue"; the German endings ("-straße") are checked by the place finder
    room,          // "Room 4", "Salle B"
    nameJoiner,    // small words inside a name: "Bank of America", "Museo del Prado"
    article,
    preposition,   // before a place: "at", "im", "chez"
    greeting,      // "Hi Anna,", "Liebe Eltern,"
    repeater,      // words that repeat a date: "every Monday", "jeden Dienstag"
    subjectLabel,  // the labels of lines: "Subject:", "Betreff:", "Objet :", "Asunto:"
    placeLabel,    // "Where:", "Ort:", "Lieu :", "Lugar:"
    whenLabel,     // "When:", "Wann:", "Quand :", "Cuándo:"
    headerLabel,   // the lines of an e-mail's header: "From:", "An:", "De :", "Para:"
    sentLabel,     // the header line with the time a mail was sent: "Sent:", "Gesendet:"
    wrote,         // the line before a quoted reply: "On … wrote:", "Am … schrieb …:"
    signOff,       // the first word of a closing line: "Best,", "Viele Grüße", "Cordialement"
    closing,       // the word after it in a closing of two words: "regards", "Grüße", "à vous"
    document,      // words of a document's heading: "Boarding pass", "Ihre Reiseverbindung", "Billet"
    replyPrefix,   // before a subject: "Re:", "AW:", "TR :", "RV:"
    titleLead,     // before what a line names: "Invitation:", "Reminder:", "Rappel :"
    leadJoin,      // the word that ends such a lead: "reminder that …", "join us for …", "Erinnerung an …"
    leftover,      // verbs left at a title's end once the date is cut out: "is", "findet … statt", "aura lieu"
    status,        // what a notice says of the event, no part of its name: "confirmed", "bestätigt"
    possessive,    // "our" before what a notice names: "Our annual fair", "unser Frühlingsfest"
    abbreviation,  // words after which a full stop ends no sentence: "Dr.", "Nr.", "Mme.", "Dra."
    seat,          // where one sits or boards, not where one goes: "Seat 23A", "Platz 45", "Voie 7"
    personTitle,   // before a person's name, which is no place: "Dr.", "Frau", "Mme", "Sra."
    articlePreposition,  // before a place only with an article: "auf dem Schulhof", "sur la place"
    zoneNameStart,       // the first word of a zone's name in any language, from the zone tables: "eastern", "heure"
    timeAfterPlace,      // the word for a place's time after it: "Berlin time", "deutscher Zeit"
    timeBeforePlace,     // the word for a place's time before it: "heure de Paris", "Ortszeit San Francisco"
    mailDate,            // the label of the line with the time a mail was written: "Date:", "Datum:", "Fecha:"
};

// One language's words and phrases as data, with the longest-phrase lookup the parsers share.
// Each language's data file fills one through a RuleBuilder.
class LanguageRules {
public:
    static const LanguageRules& forLanguage(Language language);

    Language language() const { return m_language; }

    struct Phrase {
        std::vector<std::string> words;
        std::vector<Term> terms;
    };
    using Phrases = std::vector<Phrase>;

    // The phrases whose first word is this one, or null.
    const Phrases* phrasesStartingWith(const std::string& word) const;
    // The token after the phrase when the phrase starts at token i, whose word is known to be the
    // phrase's first; joined "'" and "-" inside a phrase are skipped.
    static std::optional<std::size_t> phraseEnd(const Phrase& phrase, const Tokens& tokens, std::size_t i);
    // Adds, for each word this language knows, how strongly it marks the language to
    // weights[word][slot], for choosing the language of a text.
    void addDetectionWeights(std::unordered_map<std::string, std::array<int, 4>>& weights, std::size_t slot) const;
    // The words of the finders' lists in this language, each with its list.
    const std::vector<std::pair<std::string, WordList>>& listedWords() const { return m_listed; }

private:
    explicit LanguageRules(Language language);
    void add(std::string_view phrase, Term term);

    Language m_language;
    std::unordered_map<std::string, std::vector<Phrase>> m_phrasesByFirstWord;
    std::unordered_map<std::string, bool> m_markers;
    std::vector<std::pair<std::string, WordList>> m_listed;

    friend class RuleBuilder;
};

}  // namespace plumcrest::extraction
