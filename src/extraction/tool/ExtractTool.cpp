// plumcrest-extract: the extraction engine alone, for evaluation and benchmarks.
//
//   plumcrest-extract --jsonl            one case per line in, one answer per line out, in order
//   plumcrest-extract TEXT [DATE [ZONE]]  one text, the whole event record as JSON
//   plumcrest-extract --candidates       like --jsonl, but each case's title and place candidates
//                                        with their features: what tools/train-ranker reads
//
// A case is {"id", "text", "referenceDate", "referenceTimezone", …}; other keys are ignored.

#include <cstdio>
#include <iostream>
#include <string>

#include <boost/json.hpp>

#include "extraction/EventExtractor.h"
#include "extraction/TitlePlaceRanker.h"

namespace {

namespace json = boost::json;

std::string stringField(const json::object& object, std::string_view key)
{
    const json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return {};
    }
    return std::string(value->get_string());
}

json::object candidatesAnswer(const json::object& request)
{
    namespace ex = plumcrest::extraction;
    json::array list;
    for (const ex::RankedCandidate& candidate :
         ex::titlePlaceCandidates(stringField(request, "text"), stringField(request, "referenceDate"),
                                  stringField(request, "referenceTimezone"))) {
        json::array features;
        for (const ex::FeatureId id : candidate.features) {
            features.emplace_back(ex::featureName(id));
        }
        list.push_back(json::object{{"field", candidate.field}, {"text", candidate.text}, {"features", features}});
    }
    return json::object{{"candidates", list}};
}

json::object eventAnswer(const json::object& request)
{
    const auto result = plumcrest::extraction::extractEvent(
        stringField(request, "text"), stringField(request, "referenceDate"), stringField(request, "referenceTimezone"));
    const auto& details = result.details;
    json::object answer;
    answer["startDate"] = details.startDate;
    answer["startTime"] = details.startTime;
    answer["endDate"] = details.endDate;
    answer["endTime"] = details.endTime;
    answer["timeZone"] = details.timeZone;
    answer["title"] = details.title;
    answer["location"] = details.location;
    if (result.notice) {
        answer["notice"] = *result.notice;
    }
    return answer;
}

int runJsonLines(bool candidates)
{
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        boost::system::error_code error;
        json::value parsed = json::parse(line, error);
        json::object answer;
        if (error || !parsed.is_object()) {
            answer["error"] = "not a JSON object";
        } else {
            const json::object& request = parsed.get_object();
            answer = candidates ? candidatesAnswer(request) : eventAnswer(request);
            if (const json::value* id = request.if_contains("id")) {
                answer["id"] = *id;
            }
        }
        out += json::serialize(answer);
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string_view(argv[1]) == "--jsonl") {
        return runJsonLines(false);
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--candidates") {
        return runJsonLines(true);
    }
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: plumcrest-extract --jsonl | plumcrest-extract TEXT [yyyy-MM-dd [ZONE]]\n");
        return argc < 2 ? 2 : 0;
    }
    const auto result = plumcrest::extraction::extractEvent(argv[1], argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : "UTC");
    const auto& d = result.details;
    json::object answer{{"title", d.title},         {"description", d.description}, {"location", d.location},
                        {"startDate", d.startDate}, {"endDate", d.endDate},         {"startTime", d.startTime},
                        {"endTime", d.endTime},     {"timeZone", d.timeZone}};
    if (result.notice) {
        answer["notice"] = *result.notice;
    }
    std::cout << json::serialize(answer) << '\n';
    return 0;
}
