#pragma once

#include <cstdint>
#include <string_view>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// The word classes of lexicon/*.words, as bits: what a word says of the phrase it stands in.
enum class WordClass : std::uint8_t { venue, event, booking, reminder, callToAction, question, connector, join, verb };

constexpr std::uint16_t wordClassBit(WordClass c) { return static_cast<std::uint16_t>(1U << static_cast<unsigned>(c)); }

// The classes of a word written as the tokenizer folds it ("saal", "rendez"); 0 for the others.
// Every language's words in one table: texts mix them, and a class means the same in each.
std::uint16_t wordClasses(std::string_view folded);
// The same for a token of a text: 0 for numbers and symbols.
std::uint16_t tokenWordClasses(const Token& token);

}  // namespace plumcrest::extraction
