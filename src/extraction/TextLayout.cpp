#include "extraction/TextLayout.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

namespace plumcrest::extraction {

namespace {

using Label = TextLine::Label;
using Part = TextLine::Part;

// A label has at most this many words before its colon: "Date and time:", "Meeting point:".
constexpr std::size_t kLabelWords = 3;
// A chat stamp is short: "[09/03/2026, 14:07]", "[9.3.26 14:07:33]".
constexpr std::size_t kStampTokens = 16;
// A closing line is short: "Best regards,", "Mit freundlichen Grüßen".
constexpr std::size_t kSignOffWords = 4;

std::size_t wordsIn(const Tokens& tokens, std::size_t first, std::size_t last)
{
    return static_cast<std::size_t>(
        std::count_if(tokens.begin() + static_cast<long>(first), tokens.begin() + static_cast<long>(last),
                      [](const Token& token) { return token.isWord(); }));
}

bool isRuleSymbol(const Token& token)
{
    return token.isSymbol('-') || token.isSymbol('_') || token.is("\xE2\x80\x94") || token.is("\xE2\x80\x93");
}

}  // namespace

TextLayout::TextLayout(const Tokens& tokens, const Lexicon& lexicon)
    : m_tokens(tokens), m_lexicon(lexicon), m_lineOfToken(tokens.size(), 0)
{
    splitLines();
    readLabels();
    readQuoteMarks();
    readHeaderBlocks();
    readAttributions();
    readChatStamps();
    readSignatures();
    markWritingTimes();
}

// The chat stamps are marked already; the tokens of the lines that tell when the text was written
// are added.
void TextLayout::markWritingTimes()
{
    for (const TextLine& line : m_lines) {
        if (line.label == Label::header || line.attribution || line.stampOnly || line.part == Part::signature) {
            for (std::size_t t = line.firstToken; t < line.endToken; ++t) {
                markWritingTime(t);
            }
        }
    }
}

void TextLayout::splitLines()
{
    const std::size_t count = m_tokens.size();
    // A line's tokens in one pass: each is marked with its line as the line's end is sought.
    m_lines.reserve(m_tokens.lines());
    std::uint32_t* lineOf = m_lineOfToken.data();
    std::size_t i = 0;
    while (i < count) {
        const auto index = static_cast<std::uint32_t>(m_lines.size());
        TextLine line;
        line.firstToken = i;
        line.contentToken = i;
        lineOf[i] = index;
        std::size_t end = i + 1;
        while (end < count && !m_tokens[end].lineBreakBefore) {
            lineOf[end] = index;
            ++end;
        }
        line.endToken = end;
        m_lines.push_back(line);
        i = end;
    }
}

// "Location: Room 4", "Betreff: Planung", "Date and time: …": a few words, a colon, a value.
void TextLayout::readLabels()
{
    for (TextLine& line : m_lines) {
        std::size_t colon = line.firstToken;
        while (colon < line.endToken && colon - line.firstToken <= kLabelWords + 1
               && (m_tokens[colon].isWord() || m_tokens[colon].isSymbol('&') || m_tokens[colon].isSymbol('-'))) {
            ++colon;
        }
        if (colon == line.firstToken || colon >= line.endToken || !m_tokens[colon].isSymbol(':')
            || wordsIn(m_tokens, line.firstToken, colon) > kLabelWords) {
            continue;
        }
        const auto anyIn = [&](WordList list) {
            for (std::size_t i = line.firstToken; i < colon; ++i) {
                if (m_lexicon.inList(i, list)) {
                    return true;
                }
            }
            return false;
        };
        Label label = Label::none;
        if (m_lexicon.inList(line.firstToken, WordList::headerLabel)) {
            label = Label::header;
        } else if (anyIn(WordList::subjectLabel)) {
            label = Label::subject;
        } else if (anyIn(WordList::placeLabel)) {
            label = Label::place;
        } else if (anyIn(WordList::whenLabel)) {
            label = Label::when;
        }
        if (label != Label::none) {
            line.label = label;
            line.contentToken = colon + 1;
        }
    }
}

// "> Shall we catch up on Thursday?"
void TextLayout::readQuoteMarks()
{
    for (TextLine& line : m_lines) {
        std::size_t i = line.firstToken;
        while (i < line.endToken && (m_tokens[i].isSymbol('>') || m_tokens[i].isSymbol('|'))) {
            ++i;
        }
        if (i > line.firstToken && m_tokens[line.firstToken].isSymbol('>')) {
            line.part = Part::quoted;
            line.contentToken = std::max(line.contentToken, i);
        }
    }
}

// The lines of an e-mail's header ("From:", "Sent:", "To:", "Subject:") come as one block; its
// "Date:" is when the mail was sent. Outside such a block, "From:" and "To:" are the two ends of
// a journey.
void TextLayout::readHeaderBlocks()
{
    std::size_t first = 0;
    while (first < m_lines.size()) {
        std::size_t last = first;
        bool sent = false;
        bool header = false;
        bool subject = false;
        while (last < m_lines.size() && m_lines[last].label != Label::none) {
            const TextLine& line = m_lines[last];
            sent = sent || (line.label == Label::header && m_lexicon.inList(line.firstToken, WordList::sentLabel));
            header = header || line.label == Label::header;
            subject = subject || line.label == Label::subject;
            ++last;
        }
        const bool mail = sent || (header && subject);
        for (std::size_t l = first; l < last; ++l) {
            TextLine& line = m_lines[l];
            // A mail says when it was written on its "Sent:" or "Date:" line; beside a "Sent:"
            // line, "When:" is an invitation's own field.
            const bool writtenAt = !sent || m_lexicon.inList(line.firstToken, WordList::mailDate);
            if (mail && line.label == Label::when && writtenAt) {
                line.label = Label::header;
            } else if (!mail && line.label == Label::header) {
                line.label = Label::other;
            }
        }
        // A header below the text's own words starts the mail it replies to.
        if (mail && first > 0) {
            markQuotedAfter(first);
        }
        first = std::max(last, first + 1);
    }
}

// "On Mon, 9 Mar 2026 at 16:12, Tom <tom@…> wrote:", "Am 09.03.2026 schrieb Jonas:", and the
// rules that open a quoted or forwarded mail ("-----Original Message-----"): what follows is quoted.
void TextLayout::readAttributions()
{
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        TextLine& line = m_lines[l];
        const std::size_t last = line.endToken - 1;
        bool wrote = false;
        if (m_tokens[last].isSymbol(':')) {
            for (std::size_t i = line.firstToken; i < last && !wrote; ++i) {
                wrote = m_lexicon.inList(i, WordList::wrote);
            }
        }
        const bool rule = line.endToken - line.firstToken >= 2 && isRuleSymbol(m_tokens[line.firstToken])
                          && isRuleSymbol(m_tokens[line.firstToken + 1])
                          && (wordsIn(m_tokens, line.firstToken, line.endToken) > 0
                              || line.endToken - line.firstToken >= 8);
        if (!wrote && !rule) {
            continue;
        }
        line.attribution = true;
        // A long attribution wraps: "On Mon, 9 Mar 2026 at 16:12, Tom Baker <" / "tom@…> wrote:".
        if (wrote && l > 0 && m_lines[l - 1].part == Part::body && !m_tokens[m_lines[l - 1].endToken - 1].isSymbol('.')
            && wordsIn(m_tokens, line.firstToken, line.endToken) <= 2) {
            m_lines[l - 1].attribution = true;
        }
        markQuotedAfter(l + 1);
    }
}

std::size_t TextLayout::stampEnd(std::size_t i, std::size_t limit) const
{
    if (i >= limit || !m_tokens[i].isSymbol('[')) {
        return i;
    }
    bool clock = false;
    for (std::size_t j = i + 1; j < limit && j - i <= kStampTokens; ++j) {
        if (m_tokens[j].isSymbol(']')) {
            return clock ? j + 1 : i;
        }
        clock = clock
                || (m_tokens[j].isSymbol(':') && j > i + 1 && m_tokens[j - 1].isNumber() && j + 1 < limit
                    && m_tokens[j + 1].isNumber() && m_tokens[j + 1].digits() == 2);
    }
    return i;
}

// "[14:07] Sam Lee: heads up, …", "[09/03/2026, 14:07] Priya: yes!", "Priya Shah, [09.03.26 14:07]".
// A speaker without a stamp ("Sam: can we …") is one only in a transcript of several such lines:
// alone, "Kickoff Projekt Atlas: nächste Woche" is a title and its date.
void TextLayout::readChatStamps()
{
    // Nearly every text has fewer lines than this, which spares an allocation.
    boost::container::small_vector<std::size_t, 64> speakerEnds(m_lines.size(), 0);
    std::size_t unstamped = 0;
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        TextLine& line = m_lines[l];
        const std::size_t start = line.contentToken;
        const std::size_t stamped = stampEnd(start, line.endToken);
        for (std::size_t i = start; i < stamped; ++i) {
            markWritingTime(i);
        }
        line.contentToken = stamped;
        if (stamped == start) {
            markTrailingStamp(line);
        }
        if (line.label != Label::none) {
            continue;
        }
        // The speaker: a name of a few words and a colon.
        std::size_t colon = stamped;
        while (colon < line.endToken && colon - stamped < 4 && m_tokens[colon].isWord()
               && (m_tokens[colon].capitalized || stamped > start)) {
            ++colon;
        }
        if (colon == stamped || colon + 1 >= line.endToken || !m_tokens[colon].isSymbol(':')) {
            continue;
        }
        if (stamped > start) {
            line.contentToken = colon + 1;
        } else if (m_tokens[colon + 1].isWord() && !m_tokens[colon + 1].capitalized) {
            speakerEnds[l] = colon + 1;
            ++unstamped;
        }
    }
    for (std::size_t l = 0; l < m_lines.size() && unstamped >= 2; ++l) {
        if (speakerEnds[l] != 0) {
            m_lines[l].contentToken = speakerEnds[l];
        }
    }
}

// A stamp at the end of a line of names: the line only says who wrote when. Bracketed ("Priya
// Shah, [09.03.26 14:07]") or, as a chat copies its messages, a clock set apart from the name by
// more than one space ("Alex Chen  2:14 PM") above the message.
void TextLayout::markTrailingStamp(TextLine& line)
{
    // Either stamp ends the line with "]", the clock's minutes or its "am" or "pm": nearly every
    // line ends otherwise and is not read further.
    if (line.isEmpty()) {
        return;
    }
    const Token& lastToken = m_tokens[line.endToken - 1];
    if (!lastToken.isSymbol(']') && !lastToken.isNumber() && !lastToken.is("am") && !lastToken.is("pm")) {
        return;
    }
    for (std::size_t i = line.contentToken; i < line.endToken; ++i) {
        std::size_t end = stampEnd(i, line.endToken);
        const bool bracketed = end > i;
        if (!bracketed && i > line.contentToken && m_tokens[i].begin >= m_tokens[i - 1].end + 2 && m_tokens[i].isNumber()
            && line.endToken < m_tokens.size()) {
            end = clockEnd(i, line.endToken);
        }
        if (end > i && end == line.endToken) {
            const std::size_t names = wordsIn(m_tokens, line.firstToken, i);
            if (!bracketed && (names == 0 || names > 4 || !m_tokens[line.contentToken].capitalized)) {
                return;
            }
            for (std::size_t t = i; t < end; ++t) {
                markWritingTime(t);
            }
            line.stampOnly = names <= 4;
            return;
        }
    }
}

// A clock time from token i, "14:07" or "2:14 PM": the token after it, or i when there is none.
std::size_t TextLayout::clockEnd(std::size_t i, std::size_t limit) const
{
    if (i + 2 >= limit || !m_tokens[i].isNumber() || !m_tokens[i + 1].isSymbol(':') || !m_tokens[i + 2].isNumber()) {
        return i;
    }
    std::size_t end = i + 3;
    if (end < limit && (m_tokens[end].is("am") || m_tokens[end].is("pm"))) {
        ++end;
    }
    return end;
}

// "Best,", "Viele Grüße", "Cordialement," close the writer's own words; the lines after them
// are the signature, up to a quoted mail. So do the lines after "--".
void TextLayout::readSignatures()
{
    bool signature = false;
    for (TextLine& line : m_lines) {
        if (line.part == Part::quoted || line.attribution) {
            signature = false;
            continue;
        }
        if (signature) {
            line.part = Part::signature;
            continue;
        }
        const std::size_t first = line.contentToken;
        if (line.endToken - first == 2 && m_tokens[first].isSymbol('-') && m_tokens[first + 1].isSymbol('-')) {
            signature = true;
            continue;
        }
        // The words are counted last: nearly every line starts with no closing word.
        if (first >= line.endToken || line.label != Label::none || !m_lexicon.inList(first, WordList::signOff)) {
            continue;
        }
        const std::size_t words = wordsIn(m_tokens, first, line.endToken);
        if (words == 0 || words > kSignOffWords) {
            continue;
        }
        const bool digits = std::any_of(m_tokens.begin() + static_cast<long>(first),
                                        m_tokens.begin() + static_cast<long>(line.endToken),
                                        [](const Token& token) { return token.isNumber(); });
        const Token& last = m_tokens[line.endToken - 1];
        const bool closes = first + 1 < line.endToken && m_lexicon.inList(first + 1, WordList::closing);
        const bool greeting = m_lexicon.inList(first, WordList::greeting) && !closes;
        if (!digits && !greeting && (closes || words <= 2 || last.isSymbol(',') || last.isSymbol('!'))) {
            line.part = Part::signature;
            signature = true;
        }
    }
}

void TextLayout::markQuotedAfter(std::size_t first)
{
    for (std::size_t l = first; l < m_lines.size(); ++l) {
        m_lines[l].part = Part::quoted;
    }
}

}  // namespace plumcrest::extraction
