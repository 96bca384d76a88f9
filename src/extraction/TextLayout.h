#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// One line of a highlighted text and the role it plays there.
struct TextLine {
    enum class Label { none, subject, place, when, header, other };
    // Where the line stands: the text's own words, a quoted or forwarded mail below them, or the
    // writer's signature.
    enum class Part { body, quoted, signature };

    Label label = Label::none;
    Part part = Part::body;
    std::size_t firstToken = 0;
    // The first of the line's own words: after a label ("Location:"), a chat stamp and speaker
    // ("[14:07] Sam:"), quote marks (">").
    std::size_t contentToken = 0;
    std::size_t endToken = 0;  // one past the line's last token
    bool attribution = false;  // "On … wrote:", "-----Original Message-----"
    bool stampOnly = false;    // "Priya Shah, [09.03.26 14:07]": who wrote and when, nothing more

    bool isEmpty() const { return contentToken >= endToken; }
};

// The structure of what people highlight: e-mail headers, labelled lines, quoted replies,
// chat stamps and speakers, sign-offs and signatures. Found once from the tokens, read by the
// choice of the event's date and by the title and place finders.
class TextLayout {
public:
    TextLayout(const Tokens& tokens, const Lexicon& lexicon);

    const std::vector<TextLine>& lines() const { return m_lines; }
    const TextLine& lineOf(std::size_t token) const { return m_lines[m_lineOfToken[token] & kLineMask]; }
    // Whether a date or time at this token tells when the text was written, not when the event is:
    // an e-mail's header, the line that introduces a quoted reply, a chat stamp, a signature.
    bool isWritingTime(std::size_t token) const
    {
        return token < m_lineOfToken.size() && (m_lineOfToken[token] & kWritingTime) != 0;
    }

private:
    void splitLines();
    void readLabels();
    void readQuoteMarks();
    void readHeaderBlocks();
    void readAttributions();
    void readChatStamps();
    void markTrailingStamp(TextLine& line);
    std::size_t clockEnd(std::size_t i, std::size_t limit) const;
    void readSignatures();
    void markWritingTimes();
    void markQuotedAfter(std::size_t line);
    // A bracketed group that holds a clock time, from token i: "[14:07]", "[09.03.26 14:07]".
    std::size_t stampEnd(std::size_t i, std::size_t limit) const;

    const Tokens& m_tokens;
    const Lexicon& m_lexicon;
    std::vector<TextLine> m_lines;
    // Per token: its line, and kWritingTime where a date or time there tells when the text was
    // written. Asked of nearly every token by the place finder, so worked out once.
    std::vector<std::uint32_t> m_lineOfToken;
    static constexpr std::uint32_t kWritingTime = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kLineMask = kWritingTime - 1;
    void markWritingTime(std::size_t token) { m_lineOfToken[token] |= kWritingTime; }
};

}  // namespace plumcrest::extraction
