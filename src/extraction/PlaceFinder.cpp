#include "extraction/PlaceFinder.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "extraction/TokenText.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;
using Part = TextLine::Part;

// A name has at most this many tokens: "Gemeindesaal St. Marien", "Museum of Modern Art".
constexpr std::size_t kNameTokens = 12;
// A street's number stands this near its street word: "221B Baker Street", "Hauptstraße 5".
constexpr std::size_t kStreetReach = 6;

// What every form reads, and which tokens it may take: not a date, a time or a zone, not the
// signature's or an e-mail header's, and a quoted mail's only where the event is quoted too.
struct PlaceScan {
    std::string_view text;
    const Tokens& tokens;
    const TextLayout& layout;
    const TokenFlags& taken;
    const Lexicon& lexicon;
    bool quoted;

    std::size_t size() const { return tokens.size(); }
    bool usable(std::size_t i) const
    {
        if (i >= tokens.size() || taken[i] || layout.isWritingTime(i)) {
            return false;
        }
        const TextLine& line = layout.lineOf(i);
        return line.part == Part::body || (quoted && line.part == Part::quoted);
    }
    bool startsLine(std::size_t i) const { return i == 0 || tokens[i].lineBreakBefore; }
    Place place(std::size_t first, std::size_t last, std::size_t rangeFirst) const
    {
        return Place{joinTokens(text, tokens, first, last), rangeFirst, last};
    }
};

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isStreetWord(const Lexicon& lexicon, std::size_t i, std::string_view word)
{
    if (lexicon.inList(i, WordList::street)) {
        return true;
    }
    if (word.empty()) {
        return false;
    }
    // The German endings, chosen by the last letter, so most words meet one comparison or none.
    switch (word.back()) {
    case 'e': return endsWith(word, "strasse") || endsWith(word, "gasse") || endsWith(word, "allee");
    case 'r': return endsWith(word, "str");
    case 'g': return endsWith(word, "weg") || endsWith(word, "ring");
    case 'z': return endsWith(word, "platz");
    case 'm': return endsWith(word, "damm");
    default: return false;
    }
}

bool isNameJoiner(const PlaceScan& scan, std::size_t i)
{
    return scan.tokens[i].isWord() && !scan.tokens[i].capitalized && scan.lexicon.inList(i, WordList::nameJoiner);
}

bool isDateWord(const Lexicon& lexicon, std::size_t i)
{
    // The kinds of every phrase at the token hold those of the longest, so most words stop here.
    constexpr std::uint64_t dateKinds = Lexicon::kindBit(K::month) | Lexicon::kindBit(K::weekday)
                                        | Lexicon::kindBit(K::relativeDay) | Lexicon::kindBit(K::dayPart)
                                        | Lexicon::kindBit(K::noon) | Lexicon::kindBit(K::midnight)
                                        | Lexicon::kindBit(K::next) | Lexicon::kindBit(K::thisOne);
    if ((lexicon.kindsAt(i) & dateKinds) == 0) {
        return false;
    }
    const TermMatch match = lexicon.match(i);
    return match.has(K::month) || match.has(K::weekday) || match.has(K::relativeDay) || match.has(K::dayPart)
           || match.has(K::noon) || match.has(K::midnight) || match.has(K::next) || match.has(K::thisOne);
}

bool isApostropheS(const PlaceScan& scan, std::size_t i)
{
    return i + 1 < scan.size() && (scan.tokens[i].isSymbol('\'') || scan.tokens[i].is("\xE2\x80\x99"))
           && !scan.tokens[i].spaceBefore && scan.tokens[i + 1].is("s") && !scan.tokens[i + 1].spaceBefore;
}

// Capitalised words, with numbers, small joining words and glued marks between them, from token
// i: "Café Luna", "The Crown & Anchor", "Frankfurt(Main)Hbf", "St John's Church Hall", "Hotel Mar
// Azul". A date word ends the name unless another capitalised word follows it.
std::size_t nameEnd(const PlaceScan& scan, std::size_t i)
{
    const auto& t = scan.tokens;
    std::size_t end = i;
    std::size_t lastGood = i;
    while (end < scan.size() && scan.usable(end) && end - i < kNameTokens && (end == i || !t[end].lineBreakBefore)) {
        const Token& token = t[end];
        const bool capitalWord = token.isWord() && token.capitalized;
        const bool dateWord = capitalWord && isDateWord(scan.lexicon, end);
        const bool nameGoesOn = (end + 1 < scan.size() && t[end + 1].isWord() && t[end + 1].capitalized
                                 && !t[end + 1].lineBreakBefore)
                                || (end > i && isNameJoiner(scan, end - 1));
        if (capitalWord && (!dateWord || (end > i && nameGoesOn))) {
            lastGood = ++end;
            if (isApostropheS(scan, end)) {
                end += 2;
                lastGood = end;
            }
        } else if (token.isNumber() && end > i) {
            lastGood = ++end;
            // "Paris 5e", "Pier 39b"
            if (end < scan.size() && t[end].isWord() && !t[end].spaceBefore && scan.usable(end)) {
                lastGood = ++end;
            }
        } else if (end > i && token.isSymbol('(') && end + 2 < scan.size() && t[end + 1].isWord()
                   && t[end + 1].capitalized && t[end + 2].isSymbol(')')) {
            end += 3;  // "Frankfurt (FRA)"
            lastGood = end;
        } else if (end > i
                   && (isNameJoiner(scan, end) || token.isSymbol('&')
                       || ((token.isSymbol('\'') || token.isSymbol('-') || token.isSymbol('.') || token.isSymbol('(')
                            || token.isSymbol(')'))
                           && !token.spaceBefore))) {
            ++end;
            if (token.isSymbol(')')) {
                lastGood = end;
            }
        } else {
            break;
        }
    }
    // A bracket opened inside the name closes inside it: "Frankfurt (FRA)", not "Frankfurt (".
    std::size_t open = 0;
    for (std::size_t k = i; k < lastGood; ++k) {
        open += t[k].isSymbol('(') ? 1 : 0;
        open -= t[k].isSymbol(')') && open > 0 ? 1 : 0;
    }
    while (open > 0 && lastGood > i && !t[lastGood - 1].isSymbol('(')) {
        --lastGood;
    }
    if (open > 0 && lastGood > i) {
        --lastGood;
    }
    return lastGood;
}

bool isPreposition(const PlaceScan& scan, std::size_t i)
{
    const Token& token = scan.tokens[i];
    return token.isSymbol('@') || (token.isWord() && !token.capitalized && scan.lexicon.inList(i, WordList::preposition));
}

// The place's range grows to take the word that introduced it ("in Room 4"), for the title.
std::size_t withPreposition(const PlaceScan& scan, std::size_t first)
{
    std::size_t start = first;
    while (start > 0 && first - start < 2 && scan.usable(start - 1)
           && (isPreposition(scan, start - 1) || scan.lexicon.inList(start - 1, WordList::article))) {
        --start;
        if (isPreposition(scan, start)) {
            return start;
        }
    }
    return first;
}

// A separator between the parts of a line: "Trivia night, 8pm, The Red Lion", "Jazz | Blue Note".
bool isSeparator(const Token& token)
{
    return token.isSymbol(',') || token.isSymbol('|') || token.isSymbol(';') || token.is("\xC2\xB7")
           || token.is("\xE2\x80\x93") || token.is("\xE2\x80\x94") || token.is("\xE2\x80\xA2")
           || (token.isSymbol('-') && token.spaceBefore);
}

// A whole part of a line that is a name, from i: it ends the line or a separator follows it.
std::optional<std::size_t> nameSegment(const PlaceScan& scan, std::size_t i)
{
    if (i >= scan.size() || !scan.usable(i) || scan.lexicon.inList(i, WordList::seat)) {
        return std::nullopt;
    }
    std::size_t first = i;
    while (first + 1 < scan.size() && scan.tokens[first].isWord() && !scan.tokens[first].capitalized
           && scan.lexicon.inList(first, WordList::article) && !scan.tokens[first + 1].lineBreakBefore) {
        ++first;
    }
    const std::size_t end = nameEnd(scan, first);
    if (end == first) {
        return std::nullopt;
    }
    const bool closes = end >= scan.size() || scan.tokens[end].lineBreakBefore || isSeparator(scan.tokens[end])
                        || scan.tokens[end].isSymbol('.') || scan.tokens[end].isSymbol('!');
    return closes ? std::optional<std::size_t>(end) : std::nullopt;
}

// "Location: Room 4", "Ort: Hauptstraße 5, Berlin", "Où : Médiathèque François-Mitterrand".
std::optional<Place> labelledPlace(const PlaceScan& scan)
{
    for (const TextLine& line : scan.layout.lines()) {
        if (line.label == TextLine::Label::place && !line.isEmpty()
            && (line.part == Part::body || (scan.quoted && line.part == Part::quoted))) {
            return scan.place(line.contentToken, line.endToken, line.firstToken);
        }
    }
    return std::nullopt;
}

std::optional<Place> meetingLink(const PlaceScan& scan)
{
    static constexpr std::array<std::string_view, 8> hosts = {"zoom.us", "meet.google.com", "teams.microsoft.com",
                                                              "teams.live.com", "webex.com", "whereby.com",
                                                              "meet.jit.si", "gotomeeting.com"};
    const std::string_view text = scan.text;
    std::size_t from = 0;
    while ((from = text.find("http", from)) != std::string_view::npos) {
        std::size_t end = from;
        while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ' && text[end] != '>' && text[end] != '"') {
            ++end;
        }
        const std::string_view url = text.substr(from, end - from);
        const bool known = std::any_of(hosts.begin(), hosts.end(),
                                       [url](std::string_view host) { return url.find(host) != std::string_view::npos; });
        if ((url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) && known) {
            std::string_view clean = url;
            while (!clean.empty() && (clean.back() == '.' || clean.back() == ',' || clean.back() == ')')) {
                clean.remove_suffix(1);
            }
            Place place{std::string(clean), scan.size(), scan.size()};
            for (std::size_t i = 0; i < scan.size(); ++i) {
                if (scan.tokens[i].begin >= from && scan.tokens[i].end <= end) {
                    place.first = std::min(place.first, i);
                    place.last = i + 1;
                }
            }
            if (place.first == scan.size()) {
                place.first = place.last = 0;
            }
            return place;
        }
        from = end;
    }
    return std::nullopt;
}

struct Span {
    std::size_t first;
    std::size_t last;
};

// A street address around the street word at i: "221B Baker Street", "Hauptstraße 5", "12 rue de
// Rivoli". A seat is none: "Platz 45", "Place 104".
std::optional<Span> streetAt(const PlaceScan& scan, std::size_t i)
{
    const auto& t = scan.tokens;
    const auto namePart = [&](std::size_t k) {
        return (t[k].isWord() && (t[k].capitalized || isNameJoiner(scan, k))) || (t[k].isNumber() && t[k].digits() <= 5);
    };
    std::size_t first = i;
    while (first > 0 && scan.usable(first - 1) && !t[first].lineBreakBefore && i - first < kStreetReach
           && namePart(first - 1)) {
        --first;
        if (t[first].isNumber()) {
            break;
        }
    }
    std::size_t last = i + 1;
    while (last < scan.size() && scan.usable(last) && !t[last].lineBreakBefore && last - i < kStreetReach
           && namePart(last)) {
        ++last;
    }
    const bool numbered = t[first].isNumber() || (last > i + 1 && t[last - 1].isNumber());
    const bool seat = first == i && scan.lexicon.inList(i, WordList::seat);
    if (!numbered || seat || !(t[i].capitalized || first < i)) {
        return std::nullopt;
    }
    return Span{first, last};
}

// A city after the street, where it ends the line: ", Paris", ", 10115 Berlin", ", Springfield".
std::size_t withCity(const PlaceScan& scan, std::size_t last)
{
    if (last + 1 >= scan.size() || !scan.tokens[last].isSymbol(',') || scan.tokens[last + 1].lineBreakBefore) {
        return last;
    }
    std::size_t city = last + 1;
    if (scan.tokens[city].isNumber() && scan.usable(city)) {
        ++city;
    }
    const std::size_t end = city < scan.size() ? nameEnd(scan, city) : city;
    const bool endsLine = end >= scan.size() || scan.tokens[end].lineBreakBefore;
    return end > city && endsLine ? end : last;
}

// The venue before an address: "The Crown & Anchor, 22 Long Acre", "Galerie Saint-Martin, 14 rue
// des Archives", or a line of its own above it: "The Corner Bookshop" / "48 Main Street".
std::optional<std::size_t> venueBefore(const PlaceScan& scan, std::size_t street)
{
    const auto& t = scan.tokens;
    if (scan.startsLine(street)) {
        if (street == 0) {
            return std::nullopt;
        }
        const TextLine& above = scan.layout.lineOf(street - 1);
        if (above.isEmpty() || above.label != TextLine::Label::none) {
            return std::nullopt;
        }
        const auto end = nameSegment(scan, above.contentToken);
        if (end && *end == above.endToken) {
            return above.contentToken;
        }
        return std::nullopt;
    }
    // Each part before the street back to the line's start or a preposition is a name of the
    // venue: "Amphithéâtre Richelieu, Sorbonne, 17 rue de la Sorbonne".
    std::optional<std::size_t> venue;
    for (std::size_t end = street; end >= 2 && isSeparator(t[end - 1]) && !scan.startsLine(end);) {
        const std::size_t separator = end - 1;
        std::size_t first = separator;
        while (first > 0 && !scan.startsLine(first) && !isSeparator(t[first - 1]) && !isPreposition(scan, first - 1)) {
            --first;
        }
        // The part holds the name and nothing more: "at The Crown & Anchor", "– The Grand Ballroom".
        std::size_t name = first;
        while (name < separator && t[name].isWord() && !t[name].capitalized
               && scan.lexicon.inList(name, WordList::article)) {
            ++name;
        }
        if (name == separator || nameEnd(scan, name) != separator || scan.lexicon.inList(name, WordList::seat)) {
            break;
        }
        venue = first;
        if (first == 0 || scan.startsLine(first) || isPreposition(scan, first - 1)) {
            break;
        }
        end = first;
    }
    return venue;
}

// "The Crown & Anchor, 22 Long Acre", "221B Baker Street", "12 Rue de Rivoli, Paris".
std::optional<Place> streetAddressAt(const PlaceScan& scan, std::size_t i)
{
    const auto& t = scan.tokens;
    // "21st" is a day, "Main St" a street.
    if (!t[i].isWord() || !t[i].spaceBefore || !scan.usable(i) || !isStreetWord(scan.lexicon, i, t[i].text)) {
        return std::nullopt;
    }
    const auto street = streetAt(scan, i);
    if (!street) {
        return std::nullopt;
    }
    const std::size_t last = withCity(scan, street->last);
    if (const auto venue = venueBefore(scan, street->first)) {
        std::size_t name = *venue;
        while (!t[name].capitalized && scan.lexicon.inList(name, WordList::article)) {
            ++name;
        }
        // A venue on the line above is joined to the street as the parts of one line are.
        const std::string text = scan.startsLine(street->first)
                                     ? joinTokens(scan.text, t, name, nameEnd(scan, name)) + ", "
                                           + joinTokens(scan.text, t, street->first, last)
                                     : joinTokens(scan.text, t, name, last);
        return Place{text, withPreposition(scan, *venue), last};
    }
    return scan.place(street->first, last, withPreposition(scan, street->first));
}

std::optional<Place> streetAddress(const PlaceScan& scan)
{
    const auto& t = scan.tokens;
    // A street's number stands near its street word, so only the words that near a number (few
    // of them) are looked at, in order: those of [n + 1 - kStreetReach, n + kStreetReach] for
    // each number n.
    const auto nextNumber = [&](std::size_t from) {
        while (from < scan.size() && !t[from].isNumber()) {
            ++from;
        }
        return from;
    };
    std::size_t looked = 0;  // the tokens before this one are looked at
    for (std::size_t number = nextNumber(0); number < scan.size(); number = nextNumber(number + 1)) {
        const std::size_t to = std::min(scan.size(), number + kStreetReach + 1);
        for (std::size_t i = std::max(looked, number + 1 >= kStreetReach ? number + 1 - kStreetReach : 0); i < to; ++i) {
            if (auto place = streetAddressAt(scan, i)) {
                return place;
            }
        }
        looked = std::max(looked, to);
    }
    return std::nullopt;
}

// "Room 204", "Raum 3.12", "Salle Pleyel", "sala Goya".
std::optional<Place> roomName(const PlaceScan& scan)
{
    const auto& t = scan.tokens;
    // Room words are few: the lexicon finds the next one.
    for (std::size_t i = scan.lexicon.nextInList(0, WordList::room); i + 1 < scan.size();
         i = scan.lexicon.nextInList(i + 1, WordList::room)) {
        if (!t[i].isWord() || !scan.usable(i) || !scan.usable(i + 1)
            || t[i + 1].lineBreakBefore || !(t[i + 1].isNumber() || t[i + 1].capitalized)) {
            continue;
        }
        std::size_t last = i + 2;
        while (last < scan.size() && scan.usable(last) && !t[last].spaceBefore
               && (t[last].isNumber() || t[last].isWord() || t[last].isSymbol('.'))) {
            ++last;
        }
        if (t[last - 1].isSymbol('.')) {
            --last;
        }
        std::size_t first = i;
        if (first > 0 && scan.usable(first - 1) && t[first - 1].isWord() && t[first - 1].capitalized
            && !t[first].lineBreakBefore && !isDateWord(scan.lexicon, first - 1)) {
            --first;
        }
        return scan.place(first, last, withPreposition(scan, first));
    }
    return std::nullopt;
}

bool isRouteArrow(const PlaceScan& scan, std::size_t i)
{
    const Token& token = scan.tokens[i];
    // Arrows are symbols: no word or number holds one.
    return token.kind == Token::Kind::symbol && (token.is("\xE2\x86\x92") || token.is("\xE2\x9F\xB6") || token.is("\xE2\x87\x92")
           || (token.isSymbol('>') && i > 0 && scan.tokens[i - 1].isSymbol('-') && !token.spaceBefore));
}

// Where a journey starts: the name after the departure time ("ab 10:04 Frankfurt(Main)Hbf, Gleis
// 7"), else the name before the arrow of the route ("Paris Gare de Lyon → Lyon Part-Dieu",
// "LH 1234 Frankfurt → Lisbon"). The route line stays whole in the title, so the range is empty.
std::optional<Place> departurePlace(const PlaceScan& scan)
{
    const auto& t = scan.tokens;
    for (std::size_t i = 1; i < scan.size(); ++i) {
        if (!scan.taken[i - 1] || scan.taken[i] || t[i].lineBreakBefore) {
            continue;
        }
        bool departure = false;
        for (std::size_t k = i - 1; k > 0 && scan.taken[k] && !departure; --k) {
            departure = (scan.lexicon.kindsAt(k) & Lexicon::kindBit(K::departure)) != 0
                        || (k > 0 && (scan.lexicon.kindsAt(k - 1) & Lexicon::kindBit(K::departure)) != 0);
        }
        if (departure) {
            if (const auto end = nameSegment(scan, i)) {
                return scan.place(i, *end, i);
            }
        }
    }
    for (std::size_t i = 1; i < scan.size(); ++i) {
        if (!isRouteArrow(scan, i)) {
            continue;
        }
        const std::size_t arrow = t[i].isSymbol('>') ? i - 1 : i;
        std::size_t first = arrow;
        while (first > 0 && !scan.startsLine(first) && scan.usable(first - 1)
               && (t[first - 1].isWord() || t[first - 1].isSymbol('(') || t[first - 1].isSymbol(')')
                   || t[first - 1].isSymbol('-'))) {
            --first;
        }
        while (first < arrow && !(t[first].isWord() && t[first].capitalized)) {
            ++first;
        }
        if (first < arrow && nameEnd(scan, first) >= arrow) {
            return Place{joinTokens(scan.text, t, first, arrow), 0, 0};
        }
    }
    return std::nullopt;
}

// A venue's address after it, where it ends the line: "The Crown & Anchor, 22 Long Acre".
std::size_t withAddress(const PlaceScan& scan, std::size_t end)
{
    const auto& t = scan.tokens;
    if (end + 2 >= scan.size() || !t[end].isSymbol(',') || !t[end + 1].isNumber() || t[end + 1].digits() > 5
        || t[end + 1].lineBreakBefore || !scan.usable(end + 1)) {
        return end;
    }
    std::size_t street = end + 2;
    if (street < scan.size() && t[street].isWord() && !t[street].spaceBefore) {
        ++street;  // "221B"
    }
    const std::size_t streetEnd = street < scan.size() ? nameEnd(scan, street) : street;
    if (streetEnd == street) {
        return end;
    }
    const std::size_t last = withCity(scan, streetEnd);
    return last >= scan.size() || t[last].lineBreakBefore ? last : end;
}

// "at Café Luna", "im Café Central", "chez Paul", "en el Museo del Prado", "@ HQ", "auf dem Schulhof".
std::optional<Place> introducedName(const PlaceScan& scan)
{
    const auto& t = scan.tokens;
    for (std::size_t i = 0; i + 1 < scan.size(); ++i) {
        const bool withArticle = t[i].isWord() && !t[i].capitalized && scan.lexicon.inList(i, WordList::articlePreposition);
        if (!(isPreposition(scan, i) || withArticle) || !scan.usable(i)) {
            continue;
        }
        std::size_t start = i + 1;
        // "at the Grand Hotel", "en el Hotel", "à la Tour".
        while (start < scan.size() && start < i + 3 && t[start].isWord() && !t[start].capitalized
               && scan.lexicon.inList(start, WordList::article)) {
            ++start;
        }
        if (withArticle && start == i + 1) {
            continue;
        }
        if (start < scan.size() && t[start].isSymbol('\'')) {
            ++start;
        }
        // "bei Dr. Weber" is with someone, "Seat 23A" where one sits.
        if (start >= scan.size() || scan.lexicon.inList(start, WordList::seat)
            || scan.lexicon.inList(start, WordList::personTitle)) {
            continue;
        }
        const std::size_t end = nameEnd(scan, start);
        if (end > start) {
            return scan.place(start, withAddress(scan, end), i);
        }
    }
    return std::nullopt;
}

// A name standing as its own part of a line after the date or time: "Thursday 8pm, The Red
// Lion", "23 de abril, 9:00, Palacio de Congresos", "Fri, Mar 13 | 8:00 PM | Blue Note".
std::optional<Place> venueAfterTime(const PlaceScan& scan)
{
    const auto& t = scan.tokens;
    for (std::size_t i = 2; i < scan.size(); ++i) {
        if (!scan.taken[i - 2] || t[i].lineBreakBefore || !isSeparator(t[i - 1])) {
            continue;
        }
        if (const auto end = nameSegment(scan, i)) {
            std::size_t name = i;
            while (!t[name].capitalized && scan.lexicon.inList(name, WordList::article)) {
                ++name;
            }
            return scan.place(name, *end, i);
        }
    }
    return std::nullopt;
}

// A line that is nothing but a name, right after the line of the date, below a line that
// names the event: "Elternabend" / "Donnerstag, 19. März, 19:30 Uhr" / "Aula der Grundschule am Park".
std::optional<Place> venueLine(const PlaceScan& scan)
{
    const auto& lines = scan.layout.lines();
    for (std::size_t l = 2; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        const TextLine& above = lines[l - 1];
        if (line.label != TextLine::Label::none || line.isEmpty() || !scan.taken[above.endToken - 1]) {
            continue;
        }
        const auto end = nameSegment(scan, line.contentToken);
        if (end && *end == line.endToken) {
            return scan.place(line.contentToken, line.endToken, line.contentToken);
        }
    }
    return std::nullopt;
}

using PlaceForm = std::optional<Place> (*)(const PlaceScan&);

// In order of trust; the first that finds a place names it.
constexpr PlaceForm kPlaceForms[] = {
    labelledPlace,   // "Location: Room 4", "Ort: Hauptstraße 5, Berlin"
    meetingLink,     // "https://zoom.us/j/…"
    streetAddress,   // "The Crown & Anchor, 22 Long Acre", "221B Baker Street", "12 Rue de Rivoli, Paris"
    roomName,        // "Room 204", "Raum 2.14", "Salle Pleyel"
    departurePlace,  // "ab 10:04 Frankfurt(Main)Hbf", "Paris Gare de Lyon → Lyon Part-Dieu"
    introducedName,  // "at Café Luna", "im Gasthaus Adler", "en el Hotel Mar Azul"
    venueAfterTime,  // "Thursday 8pm, The Red Lion"
    venueLine,       // "Aula der Grundschule am Park" on the line after the date
};

}  // namespace

std::optional<Place> findPlace(std::string_view text, const Tokens& tokens, const TextLayout& layout,
                               const TokenFlags& taken, const Lexicon& lexicon, bool eventQuoted)
{
    // A quoted mail's places count only where the event itself comes from the quoted mail.
    for (const bool quoted : {false, true}) {
        if (quoted && !eventQuoted) {
            break;
        }
        const PlaceScan scan{text, tokens, layout, taken, lexicon, quoted};
        for (PlaceForm form : kPlaceForms) {
            if (auto place = form(scan)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
