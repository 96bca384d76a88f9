#include "platform/linux/BackendAddress.h"

#include <plumcrest/BuildConfig.h>

#include <boost/url/parse.hpp>

#include <cstdlib>
#include <stdexcept>

namespace plumcrest {

namespace {

bool isLoopbackHost(const boost::urls::url_view& url)
{
    switch (url.host_type()) {
    case boost::urls::host_type::ipv4:
        return url.host_ipv4_address().to_bytes()[0] == 127;
    case boost::urls::host_type::ipv6:
        return url.host_ipv6_address().is_loopback();
    case boost::urls::host_type::name:
        return url.host_name() == "localhost";
    default:
        return false;
    }
}

std::optional<BackendAddress> fail(std::string* why, std::string message)
{
    if (why) {
        *why = std::move(message);
    }
    return std::nullopt;
}

}  // namespace

std::optional<BackendAddress> BackendAddress::parse(std::string_view text, std::string* why)
{
    if (text == embeddedLiteral) {
        return BackendAddress{true, {}};
    }
    const auto parsed = boost::urls::parse_absolute_uri(text);
    if (!parsed) {
        return fail(why, "not an absolute web address");
    }
    const auto& url = *parsed;
    const bool https = url.scheme_id() == boost::urls::scheme::https;
    const bool http = url.scheme_id() == boost::urls::scheme::http;
    if (!https && !http) {
        return fail(why, "the scheme must be https");
    }
    if (url.encoded_host().empty()) {
        return fail(why, "the address names no host");
    }
    if (url.has_userinfo() || url.has_query() || url.has_fragment()) {
        return fail(why, "the address may not carry a user, a query or a fragment");
    }
    if (url.encoded_path() != "/functions/v1") {
        return fail(why, "the path must be /functions/v1");
    }
    if (http && !isLoopbackHost(url)) {
        return fail(why, "plain http is allowed only for a loopback host");
    }
    return BackendAddress{false, std::string(text)};
}

BackendAddress BackendAddress::configured(const std::optional<Setting>& deployment)
{
    // `where` names the setting as the message shows it, with its value.
    const auto checked = [](std::string_view value, const std::string& where) {
        std::string why;
        if (auto address = parse(value, &why)) {
            return *address;
        }
        throw std::invalid_argument(where + " is not a valid backend address (" + why
                                    + "); use 'embedded' or https://HOST[:PORT]/functions/v1.");
    };
    if (const char* value = std::getenv(std::string(environmentVariable).c_str()); value && *value) {
        return checked(value, std::string(environmentVariable) + "='" + value + "'");
    }
    if (deployment && !deployment->value.empty()) {
        return checked(deployment->value,
                       std::string(deploymentKey) + "='" + deployment->value + "' in " + deployment->source);
    }
    // The build setting was validated at configure time.
    return *parse(build::kBackendAddress);
}

}  // namespace plumcrest
