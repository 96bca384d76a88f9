#include "extraction/RuleBuilder.h"

#include <string>

namespace plumcrest::extraction {

using K = Term::Kind;

RuleBuilder::RuleBuilder(Language language) : m_rules(language)
{
    // Borrowed by every language: "5 pm", "9 a.m.", "15h".
    add("am", {K::meridiem, 0});
    add("a m", {K::meridiem, 0});
    add("pm", {K::meridiem, 1});
    add("p m", {K::meridiem, 1});
    add("h", {K::hourMark});
}

void RuleBuilder::add(std::string_view phrase, Term term)
{
    m_rules.add(phrase, term);
}

void RuleBuilder::months(Named names)
{
    for (const auto& [name, month] : names) {
        add(name, {K::month, month});
    }
}

void RuleBuilder::weekdays(Named names, bool abbreviation)
{
    for (const auto& [name, day] : names) {
        add(name, {.kind = K::weekday, .value = day, .abbreviation = abbreviation});
    }
}

void RuleBuilder::numbers(Named names)
{
    for (const auto& [name, value] : names) {
        add(name, {K::number, value});
    }
}

void RuleBuilder::units(Named names)
{
    for (const auto& [name, unit] : names) {
        add(name, {K::unit, unit});
    }
}

void RuleBuilder::dayWords(Named names)
{
    for (const auto& [name, day] : names) {
        add(name, {K::dayWord, day});
    }
}

void RuleBuilder::kinds(Term::Kind kind, Words words, int value)
{
    for (std::string_view word : words) {
        add(word, {.kind = kind, .value = value});
    }
}

void RuleBuilder::postposedKinds(Term::Kind kind, Words words)
{
    for (std::string_view word : words) {
        add(word, {.kind = kind, .postposed = true});
    }
}

void RuleBuilder::markers(Words words)
{
    for (std::string_view word : words) {
        m_rules.m_markers[std::string(word)] = true;
    }
}

void RuleBuilder::list(WordList list, Words words)
{
    for (std::string_view word : words) {
        m_rules.m_listed.emplace_back(std::string(word), list);
    }
}

}  // namespace plumcrest::extraction
