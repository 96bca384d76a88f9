#include "extraction/TitleFinder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <boost/container/small_vector.hpp>

#include "extraction/TokenText.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;
using Part = TextLine::Part;

// A greeting ends at its comma within this many tokens: "Hi all,", "Bonjour à tous,".
constexpr std::size_t kGreetingTokens = 5;
// A lead before a colon or comma has at most this many words: "Updated invitation:".
constexpr std::size_t kLeadWords = 3;
// A heading of a document is short: "Boarding pass", "Ihre Reiseverbindung".
constexpr std::size_t kHeadingWords = 4;

struct Span {
    std::size_t first;
    std::size_t last;
};

// A title's tokens and a line's sentences are few: kept on the stack, up to a size.
using TokenIndexes = boost::container::small_vector<std::size_t, 32>;
using Sentences = boost::container::small_vector<Span, 8>;

// What every form reads: the tokens and, of them, those a title may keep (no date, time, zone or
// place, and not the little words that led into one).
struct TitleScan {
    std::string_view text;
    const Tokens& tokens;
    const TextLayout& layout;
    const Lexicon& lexicon;
    TokenFlags keep;
    std::size_t maxBytes;

    bool inList(std::size_t i, WordList list) const { return lexicon.inList(i, list); }
    bool isWord(std::size_t i) const { return i < tokens.size() && tokens[i].isWord(); }
};

// Words that only introduce a removed phrase: "on" in "on Friday", "um" in "um 5", "every".
bool isIntroducer(const Lexicon& lexicon, const Tokens& tokens, std::size_t i)
{
    constexpr std::uint64_t introducing = Lexicon::kindBit(K::at) | Lexicon::kindBit(K::filler)
                                          | Lexicon::kindBit(K::opener) | Lexicon::kindBit(K::connector)
                                          | Lexicon::kindBit(K::lasting);
    if (tokens[i].isSymbol('@') || lexicon.inList(i, WordList::repeater)) {
        return true;
    }
    // The kinds of every phrase at the token hold those of the longest, so most words stop here.
    if ((lexicon.kindsAt(i) & introducing) == 0) {
        return false;
    }
    const TermMatch match = lexicon.match(i);
    return match.has(K::at) || match.has(K::filler) || match.has(K::opener) || match.has(K::connector)
           || match.has(K::lasting);
}

// The tokens a title may keep, worked out in the flags of those taken, which are read in order
// and rewritten up to the one at hand: a taken token goes, and so do the little words that led
// into it.
TokenFlags keptTokens(const Tokens& tokens, TokenFlags taken, const Lexicon& lexicon)
{
    TokenFlags& keep = taken;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!keep[i]) {
            keep[i] = 1;
            continue;
        }
        keep[i] = 0;
        // Also drop the little words that led into the removed phrase.
        for (std::size_t back = i; back > 0 && keep[back - 1] && isIntroducer(lexicon, tokens, back - 1) && i - back < 2;
             --back) {
            keep[back - 1] = 0;
        }
    }
    return keep;
}

bool isOpening(const Token& token)
{
    return token.isSymbol('(') || token.isSymbol('[') || token.is("\xC2\xAB") || token.is("\xE2\x80\x9C")
           || token.is("\xE2\x80\x9E");
}

bool isClosing(const Token& token)
{
    return token.isSymbol(')') || token.isSymbol(']') || token.is("\xC2\xBB") || token.is("\xE2\x80\x9D");
}

// Symbols a title does not end or start with; "!" stays, a question mark does not ("Können wir
// telefonieren?" asks for the event, it does not name it).
bool isTrimmable(const Token& token)
{
    return token.kind == Token::Kind::symbol && !token.isSymbol('"') && !token.isSymbol('!') && !isOpening(token)
           && !isClosing(token);
}

// A full stop after an abbreviation ("Dr.", "Nr."), an initial ("K.") or a number ("am 3. April")
// ends no sentence.
bool endsSentence(const TitleScan& scan, std::size_t i, std::size_t lineEnd)
{
    const Token& token = scan.tokens[i];
    if (!(token.isSymbol('.') || token.isSymbol('!') || token.isSymbol('?')) || i + 1 >= lineEnd
        || !scan.tokens[i + 1].spaceBefore) {
        return false;
    }
    if (!token.isSymbol('.') || i == 0) {
        return true;
    }
    const Token& before = scan.tokens[i - 1];
    const bool initial = before.isWord() && before.capitalized && before.text.size() == 1;
    return !(before.isNumber() || initial || scan.inList(i - 1, WordList::abbreviation));
}

Sentences sentencesOf(const TitleScan& scan, const TextLine& line)
{
    Sentences sentences;
    std::size_t start = line.contentToken;
    for (std::size_t i = line.contentToken; i < line.endToken; ++i) {
        if (endsSentence(scan, i, line.endToken) || i + 1 == line.endToken) {
            sentences.push_back({start, i + 1});
            start = i + 1;
        }
    }
    return sentences;
}

// The end of a lead that runs into what it introduces: "reminder that the potluck", "join us for
// the spring concert".
std::optional<std::size_t> leadJoinWithin(const TitleScan& scan, std::size_t lead, std::size_t last)
{
    for (std::size_t i = lead + 1; i < last && i - lead <= kLeadWords; ++i) {
        if (scan.inList(i, WordList::leadJoin)) {
            return i + 1;
        }
    }
    return std::nullopt;
}

// "Re:", "AW: WG:", "Invitation:", "Heads up,", "Hi all,": the words before what the line names.
// Empty when the whole sentence is a greeting ("Hi Anna,").
std::optional<std::size_t> afterLeads(const TitleScan& scan, Span sentence)
{
    std::size_t first = sentence.first;
    while (first + 1 < sentence.last && scan.inList(first, WordList::replyPrefix) && scan.tokens[first + 1].isSymbol(':')) {
        first += 2;
    }
    const auto punctuationWithin = [&](std::size_t from, std::size_t reach, bool colonToo) -> std::optional<std::size_t> {
        for (std::size_t i = from; i < sentence.last && i - from <= reach; ++i) {
            if (scan.tokens[i].isSymbol(',') || (colonToo && scan.tokens[i].isSymbol(':'))) {
                return i + 1;
            }
        }
        return std::nullopt;
    };
    if (first < sentence.last && scan.inList(first, WordList::greeting)) {
        if (const auto after = punctuationWithin(first, kGreetingTokens, false)) {
            first = *after;
        } else if (sentence.last - first <= 4) {
            return std::nullopt;
        }
    }
    if (first < sentence.last && scan.inList(first, WordList::titleLead)) {
        if (const auto after = punctuationWithin(first, kLeadWords, true)) {
            first = *after;
        } else if (const auto joined = leadJoinWithin(scan, first, sentence.last)) {
            first = *joined;
        }
    }
    return first;
}

// A word of the title that says nothing of the event: a departure or arrival word, a label of a
// length, a document's or a seat's word ("Departs", "Dauer", "Boarding").
bool isStatusWord(const TitleScan& scan, std::size_t i)
{
    constexpr std::uint64_t status = Lexicon::kindBit(K::departure) | Lexicon::kindBit(K::arrival)
                                     | Lexicon::kindBit(K::durationLabel);
    return (scan.lexicon.kindsAt(i) & status) != 0 || scan.inList(i, WordList::document) || scan.inList(i, WordList::seat);
}

// What a removed phrase leaves inside brackets: "(, Room 3.14)" is "(Room 3.14)", "( )" nothing.
TokenIndexes withoutEmptyBrackets(const TitleScan& scan, const TokenIndexes& kept)
{
    TokenIndexes out;
    out.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Token& token = scan.tokens[kept[k]];
        const bool afterOpening = !out.empty() && isOpening(scan.tokens[out.back()]);
        if (afterOpening && isTrimmable(token)) {
            continue;
        }
        if (afterOpening && isClosing(token)) {
            out.pop_back();
            continue;
        }
        if (isClosing(token)) {
            while (!out.empty() && isTrimmable(scan.tokens[out.back()])) {
                out.pop_back();
            }
        }
        out.push_back(kept[k]);
    }
    return out;
}

// The kept tokens of [first, last) without the symbols at its ends, and with every bracket that
// opens closing inside it: a bracket left open held the removed date and goes with it. Where a
// date was cut out of the sentence or words before the title were (cut), what that leaves behind
// goes too: a possessive or a lowercase article at the start, the lowercase leftovers ("is",
// "aura lieu", "findet … statt").
TokenIndexes trimmedTitle(const TitleScan& scan, Span span, bool cut)
{
    TokenIndexes kept;
    for (std::size_t i = span.first; i < span.last; ++i) {
        if (scan.keep[i]) {
            kept.push_back(i);
        }
    }
    const auto removable = [&](std::size_t i, bool front) {
        const Token& token = scan.tokens[i];
        if (isTrimmable(token) || (!front && isOpening(token)) || (front && isClosing(token))) {
            return true;
        }
        // A possessive at the start goes written either way: "Our annual Science Fair".
        if (token.isWord() && front && cut && scan.inList(i, WordList::possessive)) {
            return true;
        }
        return token.isWord() && !token.capitalized
               && ((cut && scan.inList(i, WordList::leftover)) || (!front && scan.inList(i, WordList::status))
                   || (cut && front && scan.inList(i, WordList::article)));
    };
    std::size_t begin = 0;
    std::size_t end = kept.size();
    for (bool changed = true; changed && begin < end;) {
        changed = false;
        while (begin < end && removable(kept[begin], true)) {
            ++begin;
            changed = true;
        }
        while (end > begin && removable(kept[end - 1], false)) {
            --end;
            changed = true;
        }
        // A bracket still open at the end: the title stops before it.
        std::size_t open = end;
        int depth = 0;
        for (std::size_t k = begin; k < end; ++k) {
            if (isOpening(scan.tokens[kept[k]])) {
                open = depth == 0 ? k : open;
                ++depth;
            } else if (isClosing(scan.tokens[kept[k]]) && depth > 0) {
                --depth;
            }
        }
        if (depth > 0 && open > begin) {
            end = open;
            changed = true;
        } else if (depth > 0) {
            ++begin;
            changed = true;
        }
    }
    const TokenIndexes title(kept.begin() + static_cast<long>(begin), kept.begin() + static_cast<long>(end));
    return withoutEmptyBrackets(scan, title);
}


std::string joinedTitle(const TitleScan& scan, const TokenIndexes& kept)
{
    std::string out;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Token& token = scan.tokens[kept[k]];
        const bool gap = k > 0 && kept[k - 1] + 1 != kept[k] && !isTrimmable(token) && !token.isSymbol('!')
                         && !token.isSymbol('?') && !isClosing(token) && !isOpening(scan.tokens[kept[k - 1]]);
        const bool afterOpening = k > 0 && isOpening(scan.tokens[kept[k - 1]]) && kept[k - 1] + 1 != kept[k];
        if (!out.empty() && !afterOpening && (token.spaceBefore || gap)) {
            out.push_back(' ');
        }
        out.append(scan.text.substr(token.begin, token.end - token.begin));
    }
    return withCapital(cutAtWord(out, scan.maxBytes));
}

// The words before the first date, time or place name the event ("Lunch with Anna tomorrow at
// 1pm", "Open day, Saturday 14 March"), unless they are a couple of small lowercase words
// ("können wir am Donnerstag telefonieren"); otherwise what is left of the sentence, unless it
// starts with a count ("4 guests").
// Whether a label may be the title: "Standup: Mo 9:00" names its event, "Próxima sesión:
// miércoles 25" only labels the date of an event another line names.
enum class Labels { allowed, refused };

std::string titleOf(const TitleScan& scan, Span sentence, Labels labels)
{
    const auto first = afterLeads(scan, sentence);
    if (!first || *first >= sentence.last) {
        return {};
    }
    std::size_t removed = *first;
    while (removed < sentence.last && scan.keep[removed]) {
        ++removed;
    }
    // The words, a colon and the removed date after it, and nothing more.
    if (labels == Labels::refused && removed > *first + 1 && scan.tokens[removed - 1].isSymbol(':')) {
        std::size_t rest = removed;
        while (rest < sentence.last && (!scan.keep[rest] || scan.tokens[rest].kind == Token::Kind::symbol)) {
            ++rest;
        }
        if (rest == sentence.last) {
            return {};
        }
    }
    std::size_t leadingWords = 0;
    bool leadingNamesSomething = false;
    for (std::size_t i = *first; i < removed; ++i) {
        if (scan.tokens[i].isWord()) {
            ++leadingWords;
            leadingNamesSomething = leadingNamesSomething || scan.tokens[i].capitalized;
        }
    }
    const bool weakLead = leadingWords <= 2 && !leadingNamesSomething && removed < sentence.last;
    const bool leading = leadingWords > 0 && !weakLead;
    const bool cut = removed < sentence.last || *first > sentence.first;
    const TokenIndexes kept = trimmedTitle(scan, {*first, leading ? removed : sentence.last}, cut);
    const bool named = std::any_of(kept.begin(), kept.end(), [&](std::size_t i) {
        return scan.tokens[i].isWord() && !isStatusWord(scan, i);
    });
    if (!named) {
        return {};
    }
    // A count ("4 guests") or an aside in brackets ("(hora de Ciudad de México)") left of the
    // sentence names no event.
    const bool aside = isOpening(scan.tokens[kept.front()]) && isClosing(scan.tokens[kept.back()]);
    if (!leading && (scan.tokens[kept.front()].isNumber() || aside)) {
        return {};
    }
    return joinedTitle(scan, kept);
}

bool hasContent(const Tokens& tokens, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (tokens[i].isWord() || tokens[i].isNumber()) {
            return true;
        }
    }
    return false;
}

// A line that names no event: a label's, a header's, a signature's, a chat stamp's, or a short
// one of a document's heading or seat ("Boarding pass", "Ihre Reiseverbindung", "Coach C, Seat 42").
bool isTitleLine(const TitleScan& scan, const TextLine& line)
{
    if (line.label != TextLine::Label::none || line.attribution || line.stampOnly || line.part == Part::signature
        || !hasContent(scan.tokens, line.contentToken, line.endToken)) {
        return false;
    }
    std::size_t words = 0;
    bool document = scan.inList(line.contentToken, WordList::seat);
    for (std::size_t i = line.contentToken; i < line.endToken; ++i) {
        words += scan.tokens[i].isWord() ? 1 : 0;
        document = document || scan.inList(i, WordList::document);
    }
    return !(document && words <= kHeadingWords);
}

// "Subject: Re: Roadmap workshop", "Betreff: AW: Budgetabstimmung", "Qué: Presentación del libro".
std::string subjectTitle(const TitleScan& scan, std::size_t /*eventToken*/)
{
    for (const TextLine& line : scan.layout.lines()) {
        if (line.label == TextLine::Label::subject && hasContent(scan.tokens, line.contentToken, line.endToken)) {
            if (std::string title = titleOf(scan, {line.contentToken, line.endToken}, Labels::allowed); !title.empty()) {
                return title;
            }
        }
    }
    return {};
}

// The sentence that holds the event's date.
std::string eventSentenceTitle(const TitleScan& scan, std::size_t eventToken)
{
    if (eventToken >= scan.tokens.size()) {
        return {};
    }
    const TextLine& line = scan.layout.lineOf(eventToken);
    if (!isTitleLine(scan, line)) {
        return {};
    }
    for (const Span& sentence : sentencesOf(scan, line)) {
        if (eventToken >= sentence.first && eventToken < sentence.last) {
            return titleOf(scan, sentence, Labels::refused);
        }
    }
    return {};
}

// The text's first sentence that names something, its own words before a quoted mail's; a label
// of a date only where nothing else names the event.
std::string firstSentenceTitle(const TitleScan& scan, std::size_t /*eventToken*/)
{
    for (const Labels labels : {Labels::refused, Labels::allowed}) {
        for (const Part part : {Part::body, Part::quoted}) {
            for (const TextLine& line : scan.layout.lines()) {
                if (line.part != part || !isTitleLine(scan, line)) {
                    continue;
                }
                for (const Span& sentence : sentencesOf(scan, line)) {
                    if (std::string title = titleOf(scan, sentence, labels); !title.empty()) {
                        return title;
                    }
                }
            }
        }
    }
    return {};
}

using TitleForm = std::string (*)(const TitleScan&, std::size_t);

// In order; the first that names the event gives the title.
constexpr TitleForm kTitleForms[] = {
    subjectTitle,        // "Subject: Roadmap workshop"
    eventSentenceTitle,  // "Lunch with Anna tomorrow at 1pm"
    firstSentenceTitle,  // "Book club" above the date
};

}  // namespace

std::string findTitle(std::string_view text, const Tokens& tokens, const TextLayout& layout, TokenFlags taken,
                      const Lexicon& lexicon, std::size_t eventToken, std::size_t maxBytes)
{
    const TitleScan scan{text, tokens, layout, lexicon, keptTokens(tokens, std::move(taken), lexicon), maxBytes};
    for (TitleForm form : kTitleForms) {
        if (std::string title = form(scan, eventToken); !title.empty()) {
            return title;
        }
    }
    // Only a date or a time: the first line as written.
    for (const TextLine& line : layout.lines()) {
        if (hasContent(tokens, line.contentToken, line.endToken) && line.label == TextLine::Label::none) {
            return cutAtWord(joinTokens(text, tokens, line.contentToken, line.endToken), maxBytes);
        }
    }
    return {};
}

std::string withCapital(std::string title)
{
    if (title.empty()) {
        return title;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(title.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(title.size(), 4));
    int32_t next = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    const UChar32 upper = c < 0 ? c : u_totitle(c);
    if (upper == c || upper < 0) {
        return title;
    }
    char buffer[4];
    int32_t written = 0;
    UBool error = false;
    U8_APPEND(buffer, written, 4, upper, error);
    if (error) {
        return title;
    }
    return std::string(buffer, static_cast<std::size_t>(written)) + title.substr(static_cast<std::size_t>(next));
}

}  // namespace plumcrest::extraction
