#include "extraction/TitlePlaceRanker.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "extraction/CandidateLexicon.h"
#include "extraction/Ranker.h"
#include "extraction/TitleFinder.h"
#include "extraction/TokenText.h"

namespace plumcrest::extraction {

namespace {

using F = Feature;
using Label = TextLine::Label;
using Part = TextLine::Part;

// A title or a place is a phrase of a line, never longer than this many tokens.
constexpr std::size_t kMaxSpanTokens = 14;
// A line of at most this many words is short enough to be a heading.
constexpr std::size_t kHeadingWords = 10;
// A booking field's label has at most this many tokens before its colon: "Party of 4:".
constexpr std::size_t kFieldLabelTokens = 4;
constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kMaxTitleBytes = 80;
// A word of letters and digits this long is a tracking or booking code, in no place's name.
constexpr std::size_t kCodeBytes = 8;

// The word lists of the language rules a candidate's evidence reads.
constexpr std::uint32_t bit(WordList list) { return Lexicon::listBit(list); }
constexpr std::uint32_t kArticle = bit(WordList::article);
constexpr std::uint32_t kPreposition = bit(WordList::preposition);
constexpr std::uint32_t kPersonTitle = bit(WordList::personTitle);
constexpr std::uint32_t kRoom = bit(WordList::room);
constexpr std::uint32_t kStreet = bit(WordList::street);
constexpr std::uint32_t kStatus = bit(WordList::status);
constexpr std::uint32_t kDocument = bit(WordList::document);
constexpr std::uint32_t kPossessive = bit(WordList::possessive);
constexpr std::uint32_t kGreeting = bit(WordList::greeting);
constexpr std::uint32_t kReplyPrefix = bit(WordList::replyPrefix);
constexpr std::uint32_t kTitleLead = bit(WordList::titleLead);
constexpr std::uint32_t kSignOff = bit(WordList::signOff);
constexpr std::uint32_t kLeftover = bit(WordList::leftover);
constexpr std::uint32_t kPlaceLabel = bit(WordList::placeLabel);
constexpr std::uint32_t kSeat = bit(WordList::seat);
constexpr std::uint32_t kLabel = bit(WordList::subjectLabel) | bit(WordList::whenLabel);

constexpr std::uint16_t kConnectorClasses = wordClassBit(WordClass::connector) | wordClassBit(WordClass::join);

struct TokenFacts {
    std::uint32_t lists = 0;
    std::uint16_t classes = 0;
    bool separator = false;    // a symbol that parts phrases: ",", "(", " – "
    bool sentenceEnd = false;  // ". ", "!", "?" after a word that is no abbreviation
    bool linkMark = false;     // "/" or "@" inside a word: a link, an address
    bool versus = false;       // "v", "vs", "gegen", "contra"
};

struct LineFacts {
    bool skip = true;
    std::size_t role = 0;     // offset from roleSubject
    std::size_t ordinal = 0;  // among the lines with candidates
    std::size_t words = 0;
    // The line before, not empty, is a label alone: "Location", "Wo:".
    bool afterPlaceLabel = false;
    bool afterLabel = false;
};

// A phrase's evidence as it grows by one token at a time.
struct SpanTotals {
    std::size_t words = 0;
    std::size_t capitalised = 0;
    std::size_t content = 0;  // words that are no connectors
    std::size_t lowerCase = 0;  // of them, those written in lower case
    std::uint32_t lists = 0;
    std::uint16_t classes = 0;
    bool number = false;
    bool comma = false;
    bool dash = false;
    bool bracket = false;
    int openBrackets = 0;  // opened and not yet closed
    bool arrow = false;
    // The word being read, written without spaces: "1Z999AA10123456784" is one of letters and digits.
    std::size_t runBytes = 0;
    bool runDigits = false;
    bool runLetters = false;
    bool longCode = false;
    bool upper = false;
    bool link = false;
    bool versus = false;
};

struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool found = false;
};

bool isDash(const Token& token)
{
    return token.isSymbol('-') || token.isSymbol('|') || token.text == "\u2013" || token.text == "\u2014"
           || token.text == "\u00B7";
}

bool isQuote(const Token& token)
{
    constexpr std::string_view kQuotes[] = {"\"", "\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB", "\u2039", "\u203A"};
    return std::find(std::begin(kQuotes), std::end(kQuotes), token.text) != std::end(kQuotes);
}

bool isArrow(const Token& token) { return token.text == "\u2192" || token.isSymbol('>'); }

bool isBracket(const Token& token) { return token.isSymbol('(') || token.isSymbol('['); }

// Where an answer stands in the text. A title's first letter may have been made a capital, so
// the search starts after it.
ByteRange locate(std::string_view text, std::string_view answer)
{
    if (answer.empty()) {
        return {};
    }
    std::size_t lead = 1;
    while (lead < answer.size() && (static_cast<unsigned char>(answer[lead]) & 0xC0) == 0x80) {
        ++lead;
    }
    const std::string_view rest = answer.substr(lead);
    const std::size_t at = text.find(rest, std::min(lead, text.size()));
    if (at == std::string_view::npos || at < lead) {
        return {};
    }
    return {at - lead, at + rest.size(), true};
}

class CandidateScan {
public:
    CandidateScan(const RankerInput& input, std::vector<RankedCandidate>* out)
        : m_in(input), m_out(out), m_pairs(Ranker::pairs())
    {
        readTokens();
        readLines();
        readGenres();
        m_ruleTitle = locate(m_in.text, m_in.ruleTitle);
        if (m_in.rulePlace) {
            m_rulePlace = locate(m_in.text, m_in.rulePlace->text);
        }
    }

    // Every field is chosen by the weights: the rule finders' answers are candidates beside the
    // text's phrases, and for the place, no place at all.
    TitleAndPlace choose()
    {
        scoreRuleAnswers();
        for (std::size_t line = 0; line < m_lines.size(); ++line) {
            if (!m_lines[line].skip) {
                scanLine(line);
            }
        }
        TitleAndPlace result;
        if (m_bestTitleSpan) {
            result.title =
                withCapital(cutAtWord(spanText(m_bestTitleSpan->first, m_bestTitleSpan->second), kMaxTitleBytes));
        } else {
            result.title = m_in.ruleTitle;
        }
        if (m_bestPlaceSpan) {
            result.place = spanText(m_bestPlaceSpan->first, m_bestPlaceSpan->second);
        } else if (m_placeIsRule) {
            result.place = m_in.rulePlace->text;
        }
        return result;
    }

private:
    void readTokens()
    {
        const Tokens& tokens = m_in.tokens;
        m_facts.resize(tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            TokenFacts& facts = m_facts[i];
            if (token.isWord()) {
                facts.classes = tokenWordClasses(token);
                facts.lists = m_in.lexicon.listsAt(i);
                facts.versus = token.is("v") || token.is("vs") || token.is("versus") || token.is("gegen")
                               || token.is("contra");
            } else if (token.kind == Token::Kind::symbol) {
                const bool spaced = token.spaceBefore || (i + 1 < tokens.size() && tokens[i + 1].spaceBefore);
                const bool stop = token.isSymbol('!') || token.isSymbol('?') || (token.isSymbol('.') && endsSentence(i));
                facts.sentenceEnd = stop;
                facts.separator = stop || token.isSymbol(',') || token.isSymbol(';') || token.isSymbol(':')
                                  || isBracket(token) || token.isSymbol(')') || token.isSymbol(']')
                                  || isQuote(token) || (spaced && isDash(token));
                facts.linkMark = !spaced && (token.isSymbol('/') || token.isSymbol('@'));
            }
        }
    }

    // A full stop ends a sentence before a line break or a capital, not after an abbreviation or
    // an ordinal: "Bahnhofstr. 3", "Av. de la Gare", "Dr. Weiss", "im 3. OG" go on, and "100 Main
    // St." keeps its full stop.
    bool endsSentence(std::size_t i) const
    {
        const Tokens& tokens = m_in.tokens;
        if (i > 0 && m_in.lexicon.inList(i - 1, WordList::abbreviation)) {
            return false;
        }
        if (i + 1 >= tokens.size() || tokens[i + 1].lineBreakBefore) {
            return true;
        }
        const Token& next = tokens[i + 1];
        const bool ordinal = i > 0 && tokens[i - 1].isNumber() && tokens[i - 1].digits() <= 2;
        return next.spaceBefore && next.isWord() && next.capitalized && !ordinal;
    }

    // Whether tokens i and i + 1 are written as one word: "Saint-Jean", "Grandpa's", "2.14".
    bool joined(std::size_t i) const
    {
        const Tokens& tokens = m_in.tokens;
        if (i + 1 >= tokens.size() || tokens[i + 1].spaceBefore) {
            return false;
        }
        const Token& next = tokens[i + 1];
        if (next.isWord() || next.isNumber()) {
            return tokens[i].isWord() || tokens[i].isNumber();
        }
        const bool glue = next.isSymbol('-') || next.isSymbol('\'') || next.text == "\u2019" || next.isSymbol('.')
                          || next.isSymbol('/');
        return glue && i + 2 < tokens.size() && !tokens[i + 2].spaceBefore
               && (tokens[i + 2].isWord() || tokens[i + 2].isNumber());
    }

    std::size_t roleOf(const TextLine& line, std::size_t bodyOrdinal) const
    {
        const auto role = [](F feature) { return featureId(feature) - featureId(F::roleSubject); };
        if (line.part == Part::quoted) {
            return role(F::roleQuoted);
        }
        if (line.part == Part::signature) {
            return role(F::roleSignature);
        }
        switch (line.label) {
        case Label::subject: return role(F::roleSubject);
        case Label::place: return role(F::rolePlaceLabel);
        case Label::when: return role(F::roleWhenLabel);
        case Label::header: return role(F::roleHeader);
        case Label::other: return role(F::roleOtherLabel);
        case Label::none: break;
        }
        if (line.contentToken > line.firstToken) {
            return role(F::roleChat);
        }
        const TokenFacts& first = m_facts[line.contentToken];
        if ((first.lists & kGreeting) != 0) {
            return role(F::roleGreeting);
        }
        if ((first.lists & kSignOff) != 0) {
            return role(F::roleSignOff);
        }
        if ((first.classes & wordClassBit(WordClass::callToAction)) != 0) {
            return role(F::roleCallToAction);
        }
        const std::size_t limit = std::min(line.endToken, line.contentToken + kFieldLabelTokens + 1);
        for (std::size_t i = line.contentToken + 1; i < limit; ++i) {
            if (m_in.tokens[i].isSymbol(':')) {
                return role(F::roleBooking);
            }
        }
        std::size_t words = 0;
        bool status = false;
        for (std::size_t i = line.contentToken; i < line.endToken; ++i) {
            words += m_in.tokens[i].isWord() ? 1 : 0;
            status = status || (m_facts[i].lists & kStatus) != 0;
        }
        if (status && words <= kHeadingWords) {
            return role(F::roleStatus);
        }
        const Token& last = m_in.tokens[line.endToken - 1];
        if (bodyOrdinal == 0 && words <= kHeadingWords && !last.isSymbol(',') && !last.isSymbol(':')) {
            return role(F::roleHeading);
        }
        return role(F::rolePlain);
    }

    void readLines()
    {
        const auto& lines = m_in.layout.lines();
        m_lines.resize(lines.size());
        std::size_t ordinal = 0;
        std::size_t bodyOrdinal = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const TextLine& line = lines[index];
            LineFacts& facts = m_lines[index];
            // A signature's words are the sender's, an e-mail header's the mail's: neither names the event.
            if (line.isEmpty() || line.attribution || line.stampOnly || line.part == Part::signature
                || line.label == Label::header) {
                continue;
            }
            facts.skip = false;
            facts.ordinal = ordinal++;
            facts.role = roleOf(line, bodyOrdinal);
            if (line.part == Part::body && line.label == Label::none) {
                ++bodyOrdinal;
            }
            for (std::size_t i = line.contentToken; i < line.endToken; ++i) {
                facts.words += m_in.tokens[i].isWord() ? 1 : 0;
            }
            readLabelAbove(index);
        }
        if (m_in.eventToken < m_in.tokens.size()) {
            m_eventLine = lineIndex(m_in.eventToken);
        }
    }

    void readLabelAbove(std::size_t index)
    {
        const auto& lines = m_in.layout.lines();
        std::size_t above = index;
        // A label alone ("Wo:") has no words of its own, but is no empty line.
        while (above > 0 && lines[above - 1].firstToken >= lines[above - 1].endToken) {
            --above;
        }
        if (above == 0) {
            return;
        }
        const TextLine& label = lines[above - 1];
        std::size_t words = 0;
        for (std::size_t i = label.firstToken; i < label.endToken; ++i) {
            words += m_in.tokens[i].isWord() ? 1 : 0;
        }
        if (words == 0 || words > 2) {
            return;
        }
        const Token& last = m_in.tokens[label.endToken - 1];
        m_lines[index].afterPlaceLabel = (m_facts[label.firstToken].lists & kPlaceLabel) != 0;
        m_lines[index].afterLabel = !m_lines[index].afterPlaceLabel
                                    && (last.isSymbol(':') || (m_facts[label.firstToken].lists & kLabel) != 0);
    }

    void readGenres()
    {
        std::size_t booking = 0;
        bool reminder = false;
        for (const TokenFacts& facts : m_facts) {
            booking += (facts.classes & wordClassBit(WordClass::booking)) != 0 ? 1 : 0;
            reminder = reminder || (facts.classes & wordClassBit(WordClass::reminder)) != 0;
        }
        bool mail = false;
        bool chat = false;
        for (const TextLine& line : m_in.layout.lines()) {
            mail = mail || line.label == Label::header || line.label == Label::subject || line.attribution;
            chat = chat || line.stampOnly || (line.label == Label::none && line.contentToken > line.firstToken);
        }
        const auto genre = [](F feature) { return featureId(feature) - featureId(F::genreMail); };
        if (mail) {
            m_genres.push_back(genre(F::genreMail));
        }
        if (chat) {
            m_genres.push_back(genre(F::genreChat));
        }
        if (booking >= 2) {
            m_genres.push_back(genre(F::genreBooking));
        }
        if (reminder) {
            m_genres.push_back(genre(F::genreReminder));
        }
        if (m_genres.empty()) {
            m_genres.push_back(genre(F::genreNotice));
        }
    }

    std::size_t lineIndex(std::size_t token) const
    {
        return static_cast<std::size_t>(&m_in.layout.lineOf(token) - m_in.layout.lines().data());
    }

    std::string spanText(std::size_t first, std::size_t last) const
    {
        const std::size_t begin = m_in.tokens[first].begin;
        return std::string(m_in.text.substr(begin, m_in.tokens[last - 1].end - begin));
    }

    // The features are summed into both fields' scores as they come; written out only for training.
    void begin(std::size_t role = kNoRole)
    {
        m_role = role;
        m_roleWeights = &Ranker::withRole(role);
        m_titleScore = 0;
        m_placeScore = 0;
        m_ids.clear();
    }
    // The sums so far, kept where many phrases share their first features: those of their line,
    // and of their start.
    struct Partial {
        double title = 0;
        double place = 0;
        std::size_t ids = 0;  // how many of m_ids are the shared ones
    };
    Partial partial() const { return {m_titleScore, m_placeScore, m_ids.size()}; }
    void restore(const Partial& shared)
    {
        m_titleScore = shared.title;
        m_placeScore = shared.place;
        m_ids.resize(shared.ids);
    }
    void add(F feature) { add(featureId(feature)); }
    bool addIf(bool holds, F feature)
    {
        if (holds) {
            add(feature);
        }
        return holds;
    }
    void add(FeatureId id)
    {
        const Ranker::Pair& pair = id < kBaseFeatures ? (*m_roleWeights)[id] : m_pairs[id];
        m_titleScore += pair.title;
        m_placeScore += pair.place;
        if (m_out != nullptr) {
            m_ids.push_back(id);
            if (m_role != kNoRole && id < kBaseFeatures) {
                m_ids.push_back(inRoleFeature(m_role, id));
            }
        }
    }
    void addGenres()
    {
        for (const std::size_t genre : m_genres) {
            add(static_cast<FeatureId>(featureId(F::genreMail) + genre));
        }
    }
    void write(const char* field, std::string text)
    {
        if (m_out != nullptr) {
            m_out->push_back({field, std::move(text), m_ids});
        }
    }

    void scoreRuleAnswers()
    {
        begin();
        add(F::ruleAnswer);
        add(F::titleRuleSame);
        addGenres();
        m_bestTitle = m_titleScore;
        write("title", m_in.ruleTitle);

        begin();
        add(F::noPlace);
        if (!m_in.rulePlace) {
            add(F::noPlaceRuleEmpty);
        }
        addGenres();
        m_bestPlace = m_placeScore;
        write("place", "");

        if (m_in.rulePlace) {
            begin();
            add(F::ruleAnswer);
            add(F::placeRuleSame);
            // "The Corner Bookshop" above "48 Main Street": a venue joined with its address.
            const Place& place = *m_in.rulePlace;
            if (place.first < place.last && lineIndex(place.first) != lineIndex(place.last - 1)) {
                add(F::ruleJoinsLines);
            }
            addGenres();
            m_placeIsRule = m_placeScore > m_bestPlace;
            m_bestPlace = std::max(m_bestPlace, m_placeScore);
            write("place", m_in.rulePlace->text);
        }
    }

    bool connectorAt(std::size_t i) const
    {
        return (m_facts[i].classes & kConnectorClasses) != 0
               || (m_facts[i].lists & (kArticle | kPreposition | kPossessive)) != 0;
    }

    bool startsPhrase(std::size_t s, const TextLine& line) const
    {
        const Token& token = m_in.tokens[s];
        if (m_in.taken[s] != 0 || (!token.isWord() && !token.isNumber())) {
            return false;
        }
        if (s == line.contentToken) {
            return true;
        }
        if (joined(s - 1) || (s >= 2 && !token.spaceBefore && joined(s - 2))) {
            return false;
        }
        // No phrase cuts a name at its small word: "Tag der | offenen Tür", "Museo del | Prado".
        if (s >= line.contentToken + 2 && m_in.lexicon.inList(s - 1, WordList::nameJoiner) && m_in.tokens[s - 2].isWord()
            && m_in.tokens[s - 2].capitalized) {
            return false;
        }
        const Token& before = m_in.tokens[s - 1];
        return m_facts[s - 1].separator || m_in.taken[s - 1] != 0 || connectorAt(s - 1)
               || (token.capitalized && before.isWord() && !before.capitalized);
    }

    // A phrase may end before any token, but not on a little word ("the main hall", never "the
    // main") nor inside a word ("3." is one).
    bool endsPhrase(std::size_t e) const
    {
        const Token& last = m_in.tokens[e - 1];
        // "Str." may end a place; an ordinal ("3.") belongs to the word after it.
        if (abbreviationDot(e - 1)) {
            return m_in.tokens[e - 2].isWord();
        }
        const bool whole = !joined(e - 1) && !(e < m_in.tokens.size() && abbreviationDot(e));
        return ((last.isWord() && !connectorAt(e - 1)) || last.isNumber() || last.isSymbol(')')) && whole;
    }

    // The full stop of "3. OG", "Str. 5", "Dr. Weiss": part of the word before it.
    bool abbreviationDot(std::size_t i) const
    {
        const Token& token = m_in.tokens[i];
        return token.isSymbol('.') && !token.spaceBefore && i > 0 && !m_facts[i].sentenceEnd
               && (m_in.tokens[i - 1].isWord() || m_in.tokens[i - 1].isNumber());
    }

    void scanLine(std::size_t index)
    {
        const TextLine& line = m_in.layout.lines()[index];
        begin(m_lines[index].role);
        addLineConstants(m_lines[index]);
        const Partial lineScore = partial();
        for (std::size_t s = line.contentToken; s < line.endToken; ++s) {
            if (!startsPhrase(s, line)) {
                continue;
            }
            restore(lineScore);
            addBefore(line, s);
            addMention(index, s);
            m_start = partial();
            SpanTotals totals;
            const std::size_t limit = std::min(line.endToken, s + kMaxSpanTokens);
            for (std::size_t e = s + 1; e <= limit; ++e) {
                const std::size_t t = e - 1;
                if (m_in.taken[t] != 0 || m_facts[t].sentenceEnd) {
                    break;
                }
                grow(totals, t);
                // No phrase leaves a bracket open: "Room 402 (4th floor" names nothing.
                if (endsPhrase(e) && totals.openBrackets == 0) {
                    scoreSpan(index, line, s, e, totals);
                }
            }
        }
    }

    void grow(SpanTotals& totals, std::size_t t) const
    {
        const Token& token = m_in.tokens[t];
        const TokenFacts& facts = m_facts[t];
        if (token.spaceBefore || token.lineBreakBefore || (!token.isWord() && !token.isNumber())) {
            totals.runBytes = 0;
            totals.runDigits = false;
            totals.runLetters = false;
        }
        if (token.isWord() || token.isNumber()) {
            totals.runBytes += token.end - token.begin;
            totals.runDigits = totals.runDigits || token.isNumber();
            totals.runLetters = totals.runLetters || token.isWord();
            totals.longCode = totals.longCode || (totals.runBytes >= kCodeBytes && totals.runDigits && totals.runLetters);
        }
        totals.lists |= facts.lists;
        totals.classes |= facts.classes;
        totals.link = totals.link || facts.linkMark;
        totals.versus = totals.versus || facts.versus;
        if (token.isWord()) {
            ++totals.words;
            totals.capitalised += token.capitalized ? 1 : 0;
            const bool content = !connectorAt(t);
            totals.content += content ? 1 : 0;
            totals.lowerCase += content && !token.capitalized ? 1 : 0;
            totals.upper = totals.upper || token.upperCase;
        } else if (token.isNumber()) {
            ++totals.words;
            totals.number = true;
        } else {
            totals.comma = totals.comma || token.isSymbol(',');
            totals.dash = totals.dash || isDash(token);
            totals.bracket = totals.bracket || isBracket(token);
            totals.arrow = totals.arrow || isArrow(token);
            totals.openBrackets += isBracket(token) ? 1 : 0;
            totals.openBrackets -= token.isSymbol(')') || token.isSymbol(']') ? 1 : 0;
        }
    }

    // What every phrase of a line shares.
    void addLineConstants(const LineFacts& facts)
    {
        add(F::bias);
        addGenres();
        add(facts.ordinal == 0 ? F::lineFirst : facts.ordinal == 1 ? F::lineSecond : facts.ordinal <= 4 ? F::lineEarly : F::lineLater);
        add(facts.words <= 3 ? F::lineShort : facts.words <= 8 ? F::lineMedium : F::lineLong);
        if (facts.afterPlaceLabel) {
            add(F::afterPlaceLabelLine);
        } else if (facts.afterLabel) {
            add(F::afterLabelLine);
        }
        add(static_cast<FeatureId>(featureId(F::roleSubject) + facts.role));
        for (const std::size_t genre : m_genres) {
            add(roleGenreFeature(facts.role, genre));
        }
    }

    // How much of its line a phrase covers.
    void addCover(const LineFacts& facts, const TextLine& line, std::size_t s, std::size_t e)
    {
        const bool starts = s == line.contentToken;
        const bool ends = e == line.endToken;
        std::size_t cover = 3;
        if (starts && ends) {
            add(F::wholeLine);
            cover = 0;
        } else if (starts) {
            add(F::startsLine);
            cover = 1;
        } else if (ends) {
            add(F::endsLine);
            cover = 2;
        }
        add(roleCoverFeature(facts.role, cover));
    }

    void addShape(const SpanTotals& totals)
    {
        const std::size_t n = totals.words;
        add(n <= 1 ? F::length1 : n == 2 ? F::length2 : n == 3 ? F::length3 : n <= 5 ? F::length4to5 : n <= 8 ? F::length6to8 : F::length9up);
        if (totals.content > 0 && totals.capitalised >= totals.content) {
            add(F::allCapitalised);
        } else if (2 * totals.capitalised >= totals.content && totals.capitalised > 0) {
            add(F::mostlyCapitalised);
        } else if (totals.capitalised == 0) {
            add(F::noCapitals);
        }
        add(totals.lowerCase == 0 ? F::lowerCase0 : totals.lowerCase == 1 ? F::lowerCase1 : F::lowerCase2up);
        addIf(totals.upper, F::hasUpperCase);
        addIf((totals.classes & wordClassBit(WordClass::event)) != 0, F::hasEvent);
        addIf((totals.classes & wordClassBit(WordClass::venue)) != 0, F::hasVenue);
        addIf((totals.lists & kRoom) != 0, F::hasRoom);
        addIf((totals.lists & kStreet) != 0, F::hasStreet);
        addIf(totals.number, F::hasNumber);
        addIf((totals.classes & wordClassBit(WordClass::booking)) != 0, F::hasBooking);
        addIf((totals.classes & wordClassBit(WordClass::reminder)) != 0, F::hasReminder);
        addIf((totals.lists & kStatus) != 0, F::hasStatus);
        addIf((totals.classes & wordClassBit(WordClass::question)) != 0, F::hasQuestion);
        addIf(totals.link, F::hasLink);
        addIf((totals.classes & wordClassBit(WordClass::join)) != 0, F::hasJoin);
        addIf((totals.lists & kDocument) != 0, F::hasDocument);
        addIf(totals.comma, F::hasComma);
        addIf((totals.lists & kPersonTitle) != 0, F::hasPersonTitle);
        addIf((totals.lists & kPossessive) != 0, F::hasPossessive);
        addIf((totals.lists & kGreeting) != 0, F::hasGreeting);
        addIf((totals.classes & wordClassBit(WordClass::callToAction)) != 0, F::hasCallToAction);
        addIf(totals.dash, F::hasDash);
        addIf(totals.bracket, F::hasBracket);
        addIf((totals.lists & kArticle) != 0, F::hasArticle);
        addIf(totals.versus, F::hasVersus);
        addIf((totals.classes & wordClassBit(WordClass::verb)) != 0, F::hasVerb);
    }

    // What stands before a phrase and its first word: the same for every phrase from s.
    void addBefore(const TextLine& line, std::size_t s)
    {
        const Tokens& tokens = m_in.tokens;
        if (s > line.contentToken) {
            const Token& before = tokens[s - 1];
            const TokenFacts& facts = m_facts[s - 1];
            if (m_in.taken[s - 1] != 0) {
                add(F::prevTaken);
            } else if (before.isSymbol(':')) {
                add(F::prevColon);
            } else if (before.isSymbol(',')) {
                add(F::prevComma);
            } else if (isDash(before)) {
                add(F::prevDash);
            } else if (isBracket(before)) {
                add(F::prevBracket);
            } else if (before.isWord()) {
                bool any = false;
                any = addIf((facts.lists & kPreposition) != 0, F::prevPlacePreposition) || any;
                any = addIf((facts.classes & wordClassBit(WordClass::join)) != 0, F::prevJoin) || any;
                any = addIf((facts.lists & kArticle) != 0, F::prevArticle) || any;
                any = addIf((facts.classes & wordClassBit(WordClass::event)) != 0, F::prevEvent) || any;
                any = addIf((facts.classes & wordClassBit(WordClass::venue)) != 0, F::prevVenue) || any;
                any = addIf((facts.lists & kPersonTitle) != 0, F::prevPersonTitle) || any;
                any = addIf(before.capitalized, F::prevCapitalised) || any;
                any = addIf(connectorAt(s - 1), F::prevConnector) || any;
                any = addIf(!before.capitalized && !connectorAt(s - 1), F::prevLowerCase) || any;
                any = addIf(connectorAt(s - 1) && !tokens[s].capitalized && !connectorAt(s), F::lowerAfterConnector) || any;
                if (!any) {
                    add(F::prevOtherWord);
                }
            }
        }
        addFirst(s);
    }

    void addAfter(const TextLine& line, std::size_t e)
    {
        const Tokens& tokens = m_in.tokens;
        if (e < line.endToken) {
            const Token& next = tokens[e];
            const TokenFacts& facts = m_facts[e];
            addIf(m_in.taken[e] != 0, F::nextTaken);
            addIf(next.isSymbol(','), F::nextComma);
            addIf(isBracket(next), F::nextBracket);
            addIf((facts.lists & kPreposition) != 0, F::nextPlacePreposition);
            addIf((facts.classes & wordClassBit(WordClass::join)) != 0, F::nextJoin);
            addIf(next.isWord(), F::nextWord);
            addIf(next.isWord() && next.capitalized, F::nextCapitalised);
            addIf(next.isSymbol('.'), F::nextFullStop);
            addIf(next.isSymbol('?'), F::nextQuestion);
            addIf(connectorAt(e), F::nextConnector);
            addIf((facts.lists & kLeftover) != 0, F::nextLeftover);
            addIf(next.isWord() && !next.capitalized && !connectorAt(e), F::nextLowerCase);
        }
        addLast(e - 1);
    }

    static bool hasClass(const TokenFacts& facts, WordClass c) { return (facts.classes & wordClassBit(c)) != 0; }

    void addFirst(std::size_t first)
    {
        const TokenFacts& a = m_facts[first];
        constexpr auto cls = hasClass;
        if (m_in.tokens[first].capitalized) {
            add(F::firstCapitalised);
        }
        addIf(cls(a, WordClass::event), F::firstEvent);
        addIf(cls(a, WordClass::venue), F::firstVenue);
        addIf(connectorAt(first), F::firstConnector);
        addIf((a.lists & kArticle) != 0, F::firstArticle);
        addIf(m_in.tokens[first].isNumber(), F::firstNumber);
        addIf((a.lists & kPersonTitle) != 0, F::firstPersonTitle);
        addIf((a.lists & kReplyPrefix) != 0, F::firstReplyPrefix);
        addIf((a.lists & kTitleLead) != 0, F::firstTitleLead);
        addIf((a.lists & kGreeting) != 0, F::firstGreeting);
        addIf(cls(a, WordClass::booking), F::firstBooking);
        addIf(cls(a, WordClass::reminder), F::firstReminder);
        addIf(cls(a, WordClass::callToAction), F::firstCallToAction);
        addIf(cls(a, WordClass::question), F::firstQuestion);
        addIf((a.lists & kStatus) != 0, F::firstStatus);
        addIf((a.lists & kRoom) != 0, F::firstRoom);
        addIf((a.lists & kStreet) != 0, F::firstStreet);
    }

    void addLast(std::size_t last)
    {
        const TokenFacts& z = m_facts[last];
        constexpr auto cls = hasClass;
        addIf(connectorAt(last), F::lastConnector);
        addIf(cls(z, WordClass::venue), F::lastVenue);
        addIf(cls(z, WordClass::event), F::lastEvent);
        addIf(m_in.tokens[last].isNumber(), F::lastNumber);
        addIf(m_in.tokens[last].kind == Token::Kind::symbol, F::lastSymbol);
        addIf((z.lists & kRoom) != 0, F::lastRoom);
        addIf((z.lists & kStreet) != 0, F::lastStreet);
    }

    void addMention(std::size_t index, std::size_t s)
    {
        if (m_eventLine == kNoLine) {
            add(F::mentionNone);
            return;
        }
        if (index == m_eventLine) {
            add(F::mentionSameLine);
            add(s < m_in.eventToken ? F::mentionBeforeOnLine : F::mentionAfterOnLine);
            return;
        }
        if (index == m_eventLine + 1) {
            add(F::mentionLineAbove);
        } else if (index + 1 == m_eventLine) {
            add(F::mentionLineBelow);
        }
        const std::size_t distance = index > m_eventLine ? index - m_eventLine : m_eventLine - index;
        add(distance <= 3 ? F::mentionNear : F::mentionFar);
    }

    void addRules(std::size_t s, std::size_t e)
    {
        const std::size_t begin = m_in.tokens[s].begin;
        const std::size_t end = m_in.tokens[e - 1].end;
        const auto compare = [&](const ByteRange& rule, F same, F inside, F around) {
            if (!rule.found) {
                return;
            }
            if (begin == rule.begin && end == rule.end) {
                add(same);
            } else if (begin >= rule.begin && end <= rule.end) {
                add(inside);
            } else if (begin <= rule.begin && end >= rule.end) {
                add(around);
            }
        };
        compare(m_ruleTitle, F::titleRuleSame, F::titleRuleInside, F::titleRuleAround);
        compare(m_rulePlace, F::placeRuleSame, F::placeRuleInside, F::placeRuleAround);
        if (m_in.rulePlace && m_in.rulePlace->first < m_in.rulePlace->last && s < m_in.rulePlace->last
            && m_in.rulePlace->first < e) {
            add(F::overlapsPlace);
        }
    }

    // One word of letters and digits: a booking reference, a flight, a seat ("X7KQ2M", "23A").
    bool isCode(std::size_t s, std::size_t e) const
    {
        bool digits = false;
        bool letters = false;
        for (std::size_t i = s; i < e; ++i) {
            if (i > s && m_in.tokens[i].spaceBefore) {
                return false;
            }
            digits = digits || m_in.tokens[i].isNumber();
            letters = letters || m_in.tokens[i].isWord();
        }
        return digits && letters;
    }

    // What a place shows: a venue, room or street word, a number of an address, a label or a
    // preposition before it, or a name of two capitalised words; and none of the title's words,
    // no code, no arrow of a journey, no seat ("Coche 5, Plaza 12A"), nor a verb in
    // or right after it ("the office will be closed" says what happens,
    // not where).
    bool namesPlace(std::size_t s, std::size_t e, const SpanTotals& totals, const LineFacts& line) const
    {
        const std::size_t begin = m_in.tokens[s].begin;
        const std::size_t end = m_in.tokens[e - 1].end;
        const bool verbAfter = e < m_in.tokens.size() && (m_facts[e].classes & wordClassBit(WordClass::verb)) != 0;
        // Where the rule finder joined a venue with the address on the next line, a part of it
        // says less than the whole.
        const Place* rule = m_in.rulePlace ? &*m_in.rulePlace : nullptr;
        if (rule != nullptr && rule->first < rule->last && lineIndex(rule->first) != lineIndex(rule->last - 1)
            && s >= rule->first && e <= rule->last) {
            return false;
        }
        if ((m_ruleTitle.found && begin < m_ruleTitle.end && m_ruleTitle.begin < end)
            || (totals.classes & wordClassBit(WordClass::verb)) != 0 || verbAfter || isCode(s, e) || totals.arrow || (totals.lists & (kLeftover | kSeat)) != 0) {
            return false;
        }
        const bool words = (totals.classes & wordClassBit(WordClass::venue)) != 0
                           || (totals.lists & (kRoom | kStreet)) != 0 || totals.number;
        const bool labelled = line.afterPlaceLabel
                              || line.role == featureId(F::rolePlaceLabel) - featureId(F::roleSubject)
                              || (s > 0 && (m_facts[s - 1].lists & kPreposition) != 0);
        return words || labelled || totals.capitalised >= 2;
    }

    void scoreSpan(std::size_t index, const TextLine& line, std::size_t s, std::size_t e, const SpanTotals& totals)
    {
        // A tracking or booking code names neither an event nor a place.
        if (totals.longCode) {
            return;
        }
        const bool place = namesPlace(s, e, totals, m_lines[index]);
        restore(m_start);
        addCover(m_lines[index], line, s, e);
        addShape(totals);
        addAfter(line, e);
        addRules(s, e);
        if (m_titleScore > m_bestTitle) {
            m_bestTitle = m_titleScore;
            m_bestTitleSpan = {s, e};
        }
        if (place && m_placeScore > m_bestPlace) {
            m_bestPlace = m_placeScore;
            m_bestPlaceSpan = {s, e};
        }
        write(place ? "phrase" : "title-phrase", m_out != nullptr ? spanText(s, e) : std::string());
    }

    const RankerInput& m_in;
    std::vector<RankedCandidate>* m_out;
    const std::array<Ranker::Pair, kFeatureCount>& m_pairs;
    const Ranker::RolePairs* m_roleWeights = nullptr;
    std::vector<TokenFacts> m_facts;
    std::vector<LineFacts> m_lines;
    std::vector<std::size_t> m_genres;
    std::size_t m_eventLine = kNoLine;
    ByteRange m_ruleTitle;
    ByteRange m_rulePlace;
    double m_titleScore = 0;
    double m_placeScore = 0;
    static constexpr std::size_t kNoRole = kRoles;
    std::size_t m_role = kNoRole;  // the line's role of the phrase being scored
    std::vector<FeatureId> m_ids;
    Partial m_start;  // the sums shared by the phrases from the start being read
    double m_bestTitle = 0;
    double m_bestPlace = 0;
    bool m_placeIsRule = false;
    std::optional<std::pair<std::size_t, std::size_t>> m_bestTitleSpan;
    std::optional<std::pair<std::size_t, std::size_t>> m_bestPlaceSpan;
};

}  // namespace

TitleAndPlace chooseTitleAndPlace(const RankerInput& input, std::vector<RankedCandidate>* candidates)
{
    CandidateScan scan(input, candidates);
    return scan.choose();
}

}  // namespace plumcrest::extraction
