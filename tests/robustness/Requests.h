#pragma once

#include "protocol/JsonCodec.h"
#include "server/RawHttp.h"
#include "server/TempDir.h"

#include <string>
#include <vector>

namespace plumcrest::testing {

inline const std::string kInstallBody = R"({"browser":"Linux App","extension_version":"1.0.0"})";
inline const std::string kDay = "2026-12-18";
inline const std::string kWeek = "2026-W51";

// A server on a free loopback port with a SQLite store in `dir`, without rate limits, so a
// hostile client is stopped by the limits under test and nothing else.
inline std::vector<std::string> serverArguments(const std::string& store, std::vector<std::string> extra = {})
{
    std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--store", store, "--rate-per-key", "0",
                                          "--rate-per-address", "0"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

inline std::string sqliteStore(const TempDir& dir)
{
    return "sqlite:" + (dir.path() / "store.db").string();
}

inline std::string installRequest()
{
    return postRequest("/functions/v1/on-install", kInstallBody);
}

inline std::string conversionRequest(const std::string& key, const std::string& text = "Team lunch on Friday at 12")
{
    return postRequest("/functions/v1/text-conversion", encodeJson(TextConversionRequest{text, kDay, "Europe/Berlin", key}));
}

// Registers an install and returns its key; empty when the server did not answer 200.
inline std::string registerInstall(int port)
{
    RawConnection connection(port);
    const auto response = connection.exchange(installRequest());
    return response.status == 200 ? decodeJson<InstallResponse>(response.body).anonymizedKey : std::string();
}

}  // namespace plumcrest::testing
