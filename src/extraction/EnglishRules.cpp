// English words and phrases, written case-folded and without accents as the tokenizer yields them.

#include "extraction/RuleBuilder.h"

namespace plumcrest::extraction {

LanguageRules englishRules()
{
    using K = Term::Kind;
    RuleBuilder r(Language::english);
    r.months({{"january", 1}, {"jan", 1}, {"february", 2}, {"feb", 2}, {"march", 3}, {"mar", 3}, {"april", 4},
              {"apr", 4}, {"may", 5}, {"june", 6}, {"jun", 6}, {"july", 7}, {"jul", 7}, {"august", 8}, {"aug", 8},
              {"september", 9}, {"sep", 9}, {"sept", 9}, {"october", 10}, {"oct", 10}, {"november", 11},
              {"nov", 11}, {"december", 12}, {"dec", 12}});
    r.weekdays({{"sunday", 0}, {"monday", 1}, {"tuesday", 2}, {"wednesday", 3}, {"thursday", 4}, {"friday", 5},
                {"saturday", 6}}, false);
    // The weekend starts on its Saturday: "this weekend", "next weekend".
    r.weekdays({{"weekend", 6}, {"week end", 6}}, false);
    r.weekdays({{"sun", 0}, {"mon", 1}, {"tue", 2}, {"tues", 2}, {"wed", 3}, {"thu", 4}, {"thur", 4},
                {"thurs", 4}, {"fri", 5}, {"sat", 6}, {"weds", 3}}, true);
    r.numbers({{"a", 1}, {"an", 1}, {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6},
               {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"eleven", 11}, {"twelve", 12},
               {"a couple of", 2}, {"couple of", 2}, {"a couple", 2}, {"a few", 3}, {"few", 3}, {"several", 3}});
    r.units({{"minute", minuteUnit}, {"minutes", minuteUnit}, {"min", minuteUnit}, {"mins", minuteUnit},
             {"hour", hourUnit}, {"hours", hourUnit}, {"hr", hourUnit}, {"hrs", hourUnit}, {"day", dayUnit},
             {"days", dayUnit}, {"d", dayUnit}, {"week", weekUnit}, {"weeks", weekUnit}, {"w", weekUnit},
             {"wk", weekUnit}, {"wks", weekUnit}, {"month", monthUnit}, {"months", monthUnit}, {"mo", monthUnit},
             {"mon", monthUnit}, {"mos", monthUnit}, {"year", yearUnit}, {"years", yearUnit}, {"yr", yearUnit},
             {"yrs", yearUnit}, {"y", yearUnit}});
    r.add("today", {K::relativeDay, 0});
    r.add("tonight", {.kind = K::relativeDay, .value = 0, .dayPart = night});
    r.add("tomorrow", {K::relativeDay, 1});
    r.add("tmr", {K::relativeDay, 1});
    r.add("tmrw", {K::relativeDay, 1});
    r.add("tmw", {K::relativeDay, 1});
    r.add("yesterday", {K::relativeDay, -1});
    r.add("day before yesterday", {K::relativeDay, -2});
    r.add("the day before yesterday", {K::relativeDay, -2});
    r.add("day after tomorrow", {K::relativeDay, 2});
    r.add("the day after tomorrow", {K::relativeDay, 2});
    r.add("next day", {K::relativeDay, 1});
    r.add("the next day", {K::relativeDay, 1});
    r.add("this morning", {.kind = K::relativeDay, .value = 0, .dayPart = morning});
    r.add("this afternoon", {.kind = K::relativeDay, .value = 0, .dayPart = afternoon});
    r.add("this evening", {.kind = K::relativeDay, .value = 0, .dayPart = evening});
    r.add("morning", {K::dayPart, morning});
    r.add("in the morning", {K::dayPart, morning});
    r.add("afternoon", {K::dayPart, afternoon});
    r.add("arvo", {K::dayPart, afternoon});
    r.add("in the afternoon", {K::dayPart, afternoon});
    r.add("evening", {K::dayPart, evening});
    r.add("in the evening", {K::dayPart, evening});
    r.add("night", {K::dayPart, night});
    r.add("at night", {K::dayPart, night});
    r.add("tonight", {K::dayPart, night});
    r.kinds(K::noon, {"noon", "midday", "lunchtime"});
    r.kinds(K::midnight, {"midnight"});
    r.kinds(K::hourMark, {"o clock", "oclock"});
    r.kinds(K::ordinal, {"st", "nd", "rd", "th"});
    r.kinds(K::connector, {"to", "until", "till", "til", "through", "thru", "and"});
    r.kinds(K::opener, {"from", "between"});
    r.kinds(K::next, {"next", "following"});
    // "this coming Thursday", "coming Thursday": the nearest one.
    r.kinds(K::thisOne, {"this", "coming", "this coming", "upcoming", "this upcoming"});
    r.kinds(K::last, {"last", "past", "previous"});
    r.kinds(K::within, {"in", "within"});
    r.kinds(K::later, {"later", "from now", "hence"});
    r.kinds(K::after, {"after", "from"});  // "2 days after tomorrow", "a week from Friday"
    r.kinds(K::ago, {"ago", "before"});
    r.kinds(K::at, {"at", "on", "by", "around", "before", "after", "about"});
    r.kinds(K::filler, {"the", "of", "on"});
    r.kinds(K::lasting, {"for"});
    r.add("half past", {K::clockOffset, 30});
    r.add("half", {K::clockOffset, 30});  // British "half six": 6:30
    r.add("quarter past", {K::clockOffset, 15});
    r.add("quarter after", {K::clockOffset, 15});
    r.add("a quarter past", {K::clockOffset, 15});
    r.add("quarter to", {K::clockOffset, -15});
    r.add("a quarter to", {K::clockOffset, -15});
    r.kinds(K::workday, {"weekday", "business day", "working day", "workday"});
    r.markers({"the", "is", "at", "on", "and", "with", "of", "to", "from", "we", "next", "this", "today",
               "tomorrow", "meeting", "in", "for", "will", "was", "be", "our", "you", "please", "join", "lets", "are",
               "your", "have", "can", "could", "would", "there", "hi", "thanks", "see", "it", "that", "or", "by",
               "about", "us", "my", "going", "call"});
    r.dayWords({{"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}, {"fifth", 5}, {"sixth", 6}, {"seventh", 7},
                {"eighth", 8}, {"ninth", 9}, {"tenth", 10}, {"eleventh", 11}, {"twelfth", 12}, {"thirteenth", 13},
                {"fourteenth", 14}, {"fifteenth", 15}, {"sixteenth", 16}, {"seventeenth", 17}, {"eighteenth", 18},
                {"nineteenth", 19}, {"twentieth", 20}, {"twenty first", 21}, {"twenty second", 22},
                {"twenty third", 23}, {"twenty fourth", 24}, {"twenty fifth", 25}, {"twenty sixth", 26},
                {"twenty seventh", 27}, {"twenty eighth", 28}, {"twenty ninth", 29}, {"thirtieth", 30},
                {"thirty first", 31}});
    r.kinds(K::departure, {"dep", "departs", "departure", "departing", "depart", "leaves", "leave", "outbound", "outward", "check out", "checkout", "pick up", "pickup", "collection"});
    r.kinds(K::arrival, {"arr", "arrive", "arrives", "arrival", "arriving", "returning", "returns", "return", "back by", "check in", "checkin", "drop off", "dropoff"});
    r.kinds(K::durationLabel, {"duration", "length", "lasts", "running time", "allow", "est", "estimated", "takes",
                                 "take", "will last", "lasting"});
    r.kinds(K::approximately, {"about", "around", "approx", "approximately", "roughly", "circa", "ca"});
    r.kinds(K::nextTime, {"next session", "first session", "next meeting", "first class", "starting", "starts on", "next one"});
    r.kinds(K::inclusive, {"inclusive", "including", "and including"});
    r.kinds(K::deadline, {"by", "no later than", "due", "due by", "deadline"});
    r.kinds(K::grace, {"hold", "holds", "held", "wait", "waits", "keep", "kept", "grace period"});
    r.kinds(K::doors, {"doors", "doors open", "admission from", "entry from", "sign up", "sign-up"});
    r.kinds(K::endsAt, {"curfew", "ends", "finishes", "wraps up", "finish", "done by", "ends at"});
    r.kinds(K::eveningEvent, {"dinner", "drinks", "party", "show", "concert", "gig", "movie", "movies", "film", "cinema",
                              "theatre", "theater", "pub", "bar", "tonight", "evening", "date night", "karaoke", "quiz night"});
    r.kinds(K::cancelled, {"cancelled", "canceled", "cancel", "called off", "postponed", "originally", "previously",
                           "instead of", "not", "no longer", "moved from", "rescheduled from", "can't make", "cant make"});
    r.kinds(K::rescheduled, {"moved to", "move to", "moved it to", "push to", "pushed to", "postponed to", "postponed until",
                             "rescheduled to", "rescheduled for", "now", "new date", "new time", "changed to",
                             "brought forward to", "make up", "can do", "rearranged for",
                             "rearranged it for", "rearranged to"});
    r.postposedKinds(K::rescheduled, {"instead"});
    r.numbers({{"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17},
               {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20}, {"twenty five", 25}, {"thirty", 30},
               {"thirty five", 35}, {"forty", 40}, {"forty five", 45}, {"fifty", 50}, {"fifty five", 55}});
    r.add("past", {K::minuteJoin, 1});
    r.add("after", {K::minuteJoin, 1});
    r.add("to", {K::minuteJoin, -1});
    r.add("till", {K::minuteJoin, -1});
    r.add("before", {K::minuteJoin, -1});
    r.kinds(K::monthPart, {"beginning of", "start of", "early"}, 1);
    r.kinds(K::monthPart, {"mid", "middle of"}, 2);
    r.kinds(K::monthPart, {"end of", "late"}, 3);
    r.list(WordList::street, {"street", "st", "avenue", "ave", "road", "rd", "boulevard", "blvd", "lane", "ln",
                              "drive", "dr", "way", "place", "square"});
    r.list(WordList::room, {"room", "hall", "building"});
    r.list(WordList::nameJoiner, {"of", "the"});
    r.list(WordList::article, {"the"});
    r.list(WordList::preposition, {"at", "in"});
    r.list(WordList::greeting, {"hi", "hello", "dear", "hey", "greetings"});
    r.list(WordList::repeater, {"every", "each"});
    r.list(WordList::subjectLabel, {"subject", "title", "event", "what", "topic"});
    r.list(WordList::placeLabel, {"location", "where", "venue", "place", "address", "room"});
    r.list(WordList::whenLabel, {"when", "date", "time", "start", "starts", "begins", "day"});
    r.list(WordList::headerLabel, {"from", "to", "cc", "bcc", "sent", "reply"});
    r.list(WordList::sentLabel, {"sent"});
    r.list(WordList::mailDate, {"date"});
    r.list(WordList::wrote, {"wrote"});
    r.list(WordList::signOff, {"best", "regards", "cheers", "thanks", "thank", "kind", "warm", "warmest", "many",
                               "sincerely", "yours", "love", "rgds", "br"});
    r.list(WordList::closing, {"regards", "wishes", "thanks", "you"});
    r.list(WordList::document, {"boarding", "pass", "ticket", "eticket", "itinerary", "confirmation", "receipt",
                                "invoice", "trip", "your"});
    r.list(WordList::replyPrefix, {"re", "fwd", "fw"});
    r.list(WordList::titleLead, {"invitation", "updated", "reminder", "heads", "fyi", "note", "update", "psa", "join"});
    r.list(WordList::leftover, {"is", "are", "was", "were", "will", "be", "been", "takes", "place", "starts",
                                "begins", "moved", "rescheduled", "postponed", "scheduled", "happens", "now",
                                "take", "held", "hold"});
    r.list(WordList::possessive, {"our"});
    r.list(WordList::abbreviation, {"dr", "mr", "mrs", "ms", "prof", "st", "mt", "no", "jr", "sr", "vs", "approx",
                                    "dept", "ft"});
    r.list(WordList::seat, {"seat", "gate", "platform", "coach", "row", "berth", "cabin"});
    r.list(WordList::status, {"confirmed", "cancelled", "canceled"});
    r.list(WordList::leadJoin, {"that", "for"});
    r.list(WordList::personTitle, {"dr", "mr", "mrs", "ms", "prof", "miss"});
    r.list(WordList::timeAfterPlace, {"time"});
    return r.take();
}

}  // namespace plumcrest::extraction
