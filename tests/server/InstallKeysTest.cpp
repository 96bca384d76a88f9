#include "server/InstallKeys.h"

#include "server/SecretFile.h"
#include "server/VerifiedKeyCache.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace plumcrest::server {
namespace {

const std::string kSecret(64, 's');

TEST(InstallKeys, IssuedKeysVerifyAndDiffer)
{
    const InstallKeys keys(kSecret);
    std::set<std::string> issued;
    for (int i = 0; i < 100; ++i) {
        const auto key = keys.issue();
        EXPECT_TRUE(keys.verify(key)) << key;
        issued.insert(key);
    }
    EXPECT_EQ(issued.size(), 100u);
    // "pk1." + 32 hex digits of randomness + "." + 32 hex digits of tag.
    EXPECT_EQ(issued.begin()->size(), 4u + 32 + 1 + 32);
}

TEST(InstallKeys, RefusesForgedAndForeignKeys)
{
    const InstallKeys keys(kSecret);
    const auto key = keys.issue();
    std::string flippedRandom = key;
    flippedRandom[6] = flippedRandom[6] == '0' ? '1' : '0';
    std::string flippedTag = key;
    flippedTag.back() = flippedTag.back() == '0' ? '1' : '0';
    const std::vector<std::string> forged = {
        "", "pk1.", "not-a-key", flippedRandom, flippedTag, key + "0", key.substr(0, key.size() - 1),
        InstallKeys(std::string(64, 'o')).issue(),
    };
    // Remembered as verified, the genuine key must not let its near copies pass.
    ASSERT_EQ(keys.verifiedHash(key), InstallKeys::hashOf(key));
    for (const auto& candidate : forged) {
        EXPECT_FALSE(keys.verify(candidate)) << candidate;
        EXPECT_EQ(keys.verifiedHash(candidate), std::nullopt) << candidate;
    }
}

TEST(InstallKeys, VerifiedHashIsTheStoreHashOnceAndWhenRemembered)
{
    const InstallKeys keys(kSecret);
    const InstallKeys others(std::string(64, 'o'));
    std::vector<std::string> issued;
    for (int i = 0; i < 20000; ++i) {
        issued.push_back(keys.issue());
    }
    // More keys than the cache holds, twice over: found or verified anew, never mixed up.
    for (int round = 0; round < 2; ++round) {
        for (const auto& key : issued) {
            ASSERT_EQ(keys.verifiedHash(key), InstallKeys::hashOf(key)) << key;
        }
    }
    const InstallKeys copy = keys;
    EXPECT_EQ(copy.verifiedHash(issued.back()), InstallKeys::hashOf(issued.back()));
    EXPECT_EQ(others.verifiedHash(issued.back()), std::nullopt) << "another secret's key";
}

TEST(VerifiedKeyCache, FindsOnlyTheWholeKeyItRemembered)
{
    VerifiedKeyCache cache(4);
    const auto keyOf = [](int i) {
        return "pk1." + std::string(32, static_cast<char>('a' + i % 26)) + "." + std::to_string(10000000 + i) +
               std::string(24, '0');
    };
    const auto hashOf = [](int i) { return std::to_string(10000000 + i) + std::string(56, 'h'); };
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(keyOf(i).size(), VerifiedKeyCache::kKeyLength);
        cache.remember(keyOf(i), hashOf(i));
        EXPECT_EQ(cache.find(keyOf(i)), hashOf(i));
    }
    int found = 0;
    for (int i = 0; i < 100; ++i) {
        if (const auto hash = cache.find(keyOf(i))) {
            EXPECT_EQ(*hash, hashOf(i));
            ++found;
        }
    }
    EXPECT_GE(found, 1);
    EXPECT_LE(found, 4) << "bounded by its slots";
    std::string nearCopy = keyOf(99);
    nearCopy.back() = '1';
    EXPECT_EQ(cache.find(nearCopy), std::nullopt);
    EXPECT_EQ(cache.find(keyOf(99) + "0"), std::nullopt);
    cache.remember("short", hashOf(1));
    EXPECT_EQ(cache.find("short"), std::nullopt);
}

TEST(InstallKeys, TheTagIsHmacSha256OfTheRandomPartWhicheverKeysVerifiedBefore)
{
    // Tags made with Python's hmac module; two secrets take turns on one thread.
    const InstallKeys keys(kSecret);
    const InstallKeys others(std::string(64, 'o'));
    const std::string random = "pk1.00112233445566778899aabbccddeeff.";
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(keys.verify(random + "a881e3fe81e275d837bf29ac409280a7"));
        EXPECT_FALSE(keys.verify(random + "918cf31410b540f064b3fa1dff039ddc"));
        EXPECT_TRUE(others.verify(random + "918cf31410b540f064b3fa1dff039ddc"));
        EXPECT_TRUE(keys.verify(random + "a881e3fe81e275d837bf29ac409280a7"));
    }
}

TEST(InstallKeys, HashIsHexSha256AndNotTheKey)
{
    const auto key = InstallKeys(kSecret).issue();
    const auto hash = InstallKeys::hashOf(key);
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find(key.substr(4, 32)), std::string::npos);
    EXPECT_EQ(InstallKeys::hashOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SecretFile, IsCreatedOwnerOnlyAndReadBackUnchanged)
{
    testing::TempDir dir;
    const auto file = dir.path() / "nested" / "secret";
    const auto first = loadOrCreateSecret(file);
    EXPECT_GE(first.size(), 64u);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(loadOrCreateSecret(file), first);
    // No temporary files are left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(SecretFile, ProcessesStartingAtOnceShareOneSecret)
{
    testing::TempDir dir;
    const auto file = dir.path() / "secret";
    std::vector<std::string> secrets(16);
    {
        std::vector<std::jthread> starters;
        for (auto& secret : secrets) {
            starters.emplace_back([&secret, &file] { secret = loadOrCreateSecret(file); });
        }
    }
    for (const auto& secret : secrets) {
        EXPECT_EQ(secret, secrets.front());
    }
}

TEST(SecretFile, UsesAConfiguredSecretAndRefusesAShortOne)
{
    testing::TempDir dir;
    const auto given = dir.path() / "given";
    std::ofstream(given) << std::string(40, 'g') << "\n";
    EXPECT_EQ(loadOrCreateSecret(given), std::string(40, 'g'));
    const auto weak = dir.path() / "weak";
    std::ofstream(weak) << "short\n";
    EXPECT_THROW(loadOrCreateSecret(weak), std::runtime_error);
}

TEST(SecretFile, AServerSecretMustBeOwnerOnlyAndWhereRequiredExistAlready)
{
    testing::TempDir dir;
    const auto secret = dir.path() / "secret";
    const auto message = [](const std::function<void()>& load) {
        try {
            load();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(message([&] { loadServerSecret(secret, {MissingSecret::Refuse, {}}); }).find("does not exist"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(secret)) << "a refused secret is never made up";

    const auto created = loadServerSecret(secret, {MissingSecret::Create, {}});
    EXPECT_EQ(loadServerSecret(secret, {MissingSecret::Refuse, {}}), created);
    for (const auto mode : {0640, 0604, 0620, 0700 | 0001}) {
        ::chmod(secret.c_str(), static_cast<mode_t>(mode));
        const auto refused = message([&] { loadServerSecret(secret, {MissingSecret::Refuse, {}}); });
        EXPECT_NE(refused.find("chmod 600 " + secret.string()), std::string::npos) << std::oct << mode << ": " << refused;
    }
    // systemd's credentials read as group-readable through their access-control list.
    EXPECT_EQ(loadServerSecret(secret, {MissingSecret::Refuse, dir.path()}), created);
    EXPECT_FALSE(message([&] { loadServerSecret(secret, {MissingSecret::Refuse, dir.path() / "other"}); }).empty());
    EXPECT_EQ(loadOrCreateSecret(secret), created) << "the app's own secret keeps working";
}

}  // namespace
}  // namespace plumcrest::server
