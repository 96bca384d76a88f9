#include "protocol/KeyTable.h"

#include "protocol/MemberReader.h"
#include "protocol/ObjectWriter.h"

#include <gtest/gtest.h>

#include <variant>

namespace plumcrest {
namespace {

// Every kind of member a key table holds: a text and a boolean with a required and an optional
// key each, and an optional integer.
struct Sample {
    std::string name;
    std::string note;
    bool flag = false;
    bool extra = false;
    std::optional<std::int64_t> count;

    friend bool operator==(const Sample&, const Sample&) = default;
};

}  // namespace

namespace wire {

template <>
struct KeysOf<Sample> {
    static constexpr std::tuple table{
        requiredKey("name", &Sample::name),
        optionalKey("note", &Sample::note),
        requiredKey("flag", &Sample::flag),
        optionalKey("extra", &Sample::extra),
        optionalKey("count", &Sample::count),
    };
};

}  // namespace wire

namespace {

using Outcome = std::variant<Sample, std::string>;

Outcome flatOutcome(std::string_view body)
{
    try {
        return wire::decodeFlatRecord<Sample>(body);
    } catch (const JsonDecodeError& error) {
        return error.what();
    }
}

Outcome documentOutcome(std::string_view body)
{
    try {
        return wire::recordFrom<Sample>(boost::json::parse(body).as_object());
    } catch (const JsonDecodeError& error) {
        return error.what();
    }
}

std::string encoded(const Sample& sample)
{
    std::string out;
    {
        wire::ObjectWriter writer(out);
        writer.putMembers(sample);
    }
    return out;
}

TEST(KeyTableTest, EachKindOfMemberIsReadStrictlyAsADocumentWould)
{
    const std::string mustHoldBoolean = "The key \"flag\" must hold a boolean.";
    const std::string countMustBeInteger = "The key \"count\" must hold a signed 64-bit integer.";
    const struct {
        std::string body;
        Outcome expected;
    } cases[] = {
        {R"({"name":"n","note":"t","flag":true,"extra":true,"count":3})", Sample{"n", "t", true, true, 3}},
        {R"({"name":"n","flag":false})", Sample{"n", "", false, false, std::nullopt}},
        {R"({"name":"n","note":null,"flag":true,"extra":null,"count":null})",
         Sample{"n", "", true, false, std::nullopt}},
        {R"({"name":"n","flag":true,"count":-4,"other":{"flag":1},"more":[true]})",
         Sample{"n", "", true, false, -4}},
        {R"({"name":"n","flag":true,"flag":false,"count":2,"count":null})",
         Sample{"n", "", false, false, std::nullopt}},
        {R"({"flag":true})", std::string("The required key \"name\" is missing.")},
        {R"({"name":"n"})", std::string("The required key \"flag\" is missing.")},
        {R"({"name":7,"flag":1})", std::string("The key \"name\" must hold a string.")},
        {R"({"name":"n","flag":1})", mustHoldBoolean},
        {R"({"name":"n","flag":null})", mustHoldBoolean},
        {R"({"name":"n","flag":"true"})", mustHoldBoolean},
        {R"({"name":"n","flag":true,"extra":0})", std::string("The key \"extra\" must hold a boolean.")},
        {R"({"name":"n","flag":true,"note":false})", std::string("The key \"note\" must hold a string.")},
        {R"({"name":"n","flag":true,"count":1.5})", countMustBeInteger},
        {R"({"name":"n","flag":true,"count":18446744073709551615})", countMustBeInteger},
        {R"({"name":"n","flag":true,"count":"3"})", countMustBeInteger},
        {R"({"name":"n","flag":true,"count":[1]})", countMustBeInteger},
        {R"({"name":"n","flag":true,"count":false})", countMustBeInteger},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flatOutcome(c.body), c.expected) << c.body;
        EXPECT_EQ(documentOutcome(c.body), c.expected) << c.body;
    }
}

TEST(KeyTableTest, RecordsRoundTripInTableOrderWithOptionalsAtTheirDefaultLeftOut)
{
    const struct {
        Sample sample;
        std::string json;
    } cases[] = {
        {{"n", "t", true, true, 42}, R"({"name":"n","note":"t","flag":true,"extra":true,"count":42})"},
        {{"n", "", false, false, 0}, R"({"name":"n","flag":false,"count":0})"},
        {{"", "", false, true, std::nullopt}, R"({"name":"","flag":false,"extra":true})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encoded(c.sample), c.json);
        EXPECT_EQ(flatOutcome(c.json), Outcome(c.sample)) << c.json;
    }
}

}  // namespace
}  // namespace plumcrest
