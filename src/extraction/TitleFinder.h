#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/TextLayout.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// A short name for the event: a "Subject:" line, else the sentence holding the event's first
// token (eventToken; tokens.size() when there is none), else the text's first sentence, with the
// date, time and place phrases (`taken` tokens) removed and without what names nothing: reply
// prefixes, greetings, chat speakers, leads ("Reminder:"), leftover verbs ("is", "findet … statt"),
// headings of documents, signatures. At most maxBytes bytes, cut at a word, starting with a
// capital; only a date or a time gives the first line as written. Empty only when the text has no
// words or digits. `taken` is taken over: the flags become those of the tokens a title keeps.
std::string findTitle(std::string_view text, const Tokens& tokens, const TextLayout& layout, TokenFlags taken,
                      const Lexicon& lexicon, std::size_t eventToken, std::size_t maxBytes = 80);

// The title with its first letter a capital, where the letter has one.
std::string withCapital(std::string title);

}  // namespace plumcrest::extraction
