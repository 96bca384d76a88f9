#pragma once

#include "protocol/KeyTable.h"

#include <boost/json/serializer.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace plumcrest::wire {

namespace json = boost::json;

// Writes one object's members in order straight into the text: building a DOM only to
// serialize it costs more than the rest of a conversion's JSON.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out)
        : m_out(out)
    {
        m_out += '{';
    }
    ~ObjectWriter() { m_out += '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    void put(std::string_view key, std::string_view value)
    {
        // Most values need no escape: Boost.JSON escapes only these characters.
        if (std::none_of(value.begin(), value.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; })) {
            append({separator(), key, "\":\"", value, "\""});
            return;
        }
        name(key);
        m_serializer.reset(value);
        char chunk[512];
        while (!m_serializer.done()) {
            m_out += m_serializer.read(chunk, sizeof chunk);
        }
    }
    void put(std::string_view key, const std::string& value) { put(key, std::string_view(value)); }
    // A literal would otherwise be taken for a boolean.
    void put(std::string_view key, const char* value) = delete;
    void put(std::string_view key, std::int64_t value)
    {
        char digits[24];
        append({separator(), key, "\":", std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr)});
    }
    void put(std::string_view key, bool value) { append({separator(), key, "\":", value ? "true" : "false"}); }
    // An optional key holding its member's default says nothing and is left out.
    template <class Record, class Value>
    void putEntry(const Key<Record, Value>& entry, const Value& value)
    {
        if (entry.presence == Presence::optional && value == Value{}) {
            return;
        }
        putMember(entry.key, value);
    }
    template <class T>
    void putMember(std::string_view key, const T& value)
    {
        put(key, value);
    }
    template <class T>
    void putMember(std::string_view key, const std::optional<T>& value)
    {
        putOptional(key, value);
    }
    template <class T>
    void putOptional(std::string_view key, const std::optional<T>& value)
    {
        if (value) {
            put(key, *value);
        }
    }
    // A record of a key table as a nested object.
    template <class Record>
        requires HasKeys<Record>
    void put(std::string_view key, const Record& record)
    {
        name(key);
        ObjectWriter inner(m_out);
        inner.putMembers(record);
    }
    template <class Record>
        requires HasKeys<Record>
    void putMembers(const Record& record)
    {
        std::apply([&](const auto&... entry) { (putEntry(entry, record.*entry.member), ...); },
                   KeysOf<Record>::table);
    }

private:
    // Keys are the messages' own names, which need no escaping.
    void name(std::string_view key) { append({separator(), key, "\":"}); }

    // What goes before a member's key.
    std::string_view separator()
    {
        const bool first = m_first;
        m_first = false;
        return first ? "\"" : ",\"";
    }

    // One growth of the text for all the pieces of a member, instead of one per piece.
    void append(std::initializer_list<std::string_view> pieces)
    {
        std::size_t size = 0;
        for (const auto piece : pieces) {
            size += piece.size();
        }
        const auto at = m_out.size();
        m_out.resize(at + size);
        char* out = m_out.data() + at;
        for (const auto piece : pieces) {
            out = std::copy(piece.begin(), piece.end(), out);
        }
    }

    std::string& m_out;
    bool m_first = true;
    json::serializer m_serializer;
};

}  // namespace plumcrest::wire
