#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "extraction/LanguageRules.h"

namespace plumcrest::extraction {

// Fills one language's tables; each language's data file writes its words through one.
class RuleBuilder {
public:
    using Named = std::initializer_list<std::pair<std::string_view, int>>;
    using Words = std::initializer_list<std::string_view>;

    explicit RuleBuilder(Language language);

    void add(std::string_view phrase, Term term);
    void months(Named names);
    // abbreviation: a short form that names the day only beside a date ("Sat 14 Mar").
    void weekdays(Named names, bool abbreviation);
    void numbers(Named names);
    void units(Named names);
    void dayWords(Named names);
    void kinds(Term::Kind kind, Words words, int value = 0);
    // Words of a kind written after what they qualify, where the kind's words usually stand before it.
    void postposedKinds(Term::Kind kind, Words words);
    // Words that mark the language without meaning anything to the parsers ("the", "und").
    void markers(Words words);
    void list(WordList list, Words words);

    LanguageRules take() { return std::move(m_rules); }

private:
    LanguageRules m_rules;
};

// The data files, one per language.
LanguageRules englishRules();
LanguageRules germanRules();
LanguageRules frenchRules();
LanguageRules spanishRules();

}  // namespace plumcrest::extraction
