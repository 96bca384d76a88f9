#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/Mention.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// What every parser reads: the tokens and the words of the text's language.
struct ParseContext {
    const Tokens& tokens;
    const Lexicon& lexicon;
    // Numeric dates put the day first ("8/2" is 8 February), from the language and the zone's region.
    bool dayFirst = true;

    std::size_t size() const { return tokens.size(); }
    const Token* at(std::size_t i) const { return i < tokens.size() ? &tokens[i] : nullptr; }
    bool isNumber(std::size_t i, std::size_t minDigits = 1, std::size_t maxDigits = 2) const
    {
        return i < tokens.size() && tokens[i].isNumber() && tokens[i].digits() >= minDigits
               && tokens[i].digits() <= maxDigits;
    }
    bool isSymbol(std::size_t i, char c) const { return i < tokens.size() && tokens[i].isSymbol(c); }
    // "-", "–", "—", "‒", "~".
    bool isDash(std::size_t i) const
    {
        if (i >= tokens.size() || tokens[i].kind != Token::Kind::symbol) {
            return false;
        }
        const std::string_view text = tokens[i].text;
        return text == "-" || text == "~" || text == "\xE2\x80\x93" || text == "\xE2\x80\x94" || text == "\xE2\x80\x92";
    }
    // A symbol written directly after the previous token and before the next one.
    bool isGlued(std::size_t i) const
    {
        return i < tokens.size() && !tokens[i].spaceBefore && (i + 1 >= tokens.size() || !tokens[i + 1].spaceBefore);
    }
    TermMatch match(std::size_t i) const { return lexicon.match(i); }
    TermMatch match(std::size_t i, Term::Kind kind) const { return lexicon.match(i, kind); }
};

// Each parser recognises one concept at token i and returns the longest phrase it knows there.
std::optional<Mention> parseNumericDate(const ParseContext& context, std::size_t i);
std::optional<Mention> parseNamedDate(const ParseContext& context, std::size_t i);
std::optional<Mention> parseRelativeDay(const ParseContext& context, std::size_t i);
std::optional<Mention> parseRelativeOffset(const ParseContext& context, std::size_t i);
std::optional<Mention> parseWeekday(const ParseContext& context, std::size_t i);
std::optional<Mention> parseClockTime(const ParseContext& context, std::size_t i);
// "from 9 to 5", "zwischen 9 und 11": hours that only the words around them make hours.
std::optional<Mention> parseHourRange(const ParseContext& context, std::size_t i);
// A number read as an hour where the phrase around it calls for one ("from 9 to 5").
std::optional<Mention> parseBareHour(const ParseContext& context, std::size_t i);
std::optional<Mention> parseDayPart(const ParseContext& context, std::size_t i);
// The length of the event, with nothing of a date or time: "(45 min)", "Dauer: 90 Minuten", "for 2 hours".
std::optional<Mention> parseDuration(const ParseContext& context, std::size_t i);
std::optional<Mention> parseBareYear(const ParseContext& context, std::size_t i);

// Two-digit years: 00–49 are this century, 50–99 the last.
int expandYear(long value, std::size_t digits);

}  // namespace plumcrest::extraction
