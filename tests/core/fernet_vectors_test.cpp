// The published Fernet conformance vectors: tokens made by other implementations must be read,
// and the codec must make exactly the token they list for a given time and IV.
#include "core/fernet.h"
#include "core/fernet_detail.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace sealwright {
namespace {

using nlohmann::json;

// The vector tests load a JSON list and turn each entry into a key and, where needed, a time and
// an IV, then compare the codec's result with the one listed. Generation goes through
// detail::fernet_encrypt_at, which takes the time and IV from outside, so the token can be matched
// character for character; reading goes through fernet_decrypt. The loading and parsing helpers
// throw on input they can't use, which fails the test. The time parser has a test of its own, so
// that a wrong offset isn't mistaken for a codec fault.
json load_vectors(const std::string& name) {
    const std::string path = std::string(SEALWRIGHT_FERNET_VECTORS_DIR) + "/" + name;
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return json::parse(in);
}

// Seconds since the epoch of an RFC 3339 time such as "1985-10-26T01:20:00-07:00".
std::uint64_t parse_rfc3339(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // %n stores how many characters were read and isn't counted in the result, so a full match
    // gives 6. For the example above consumed is 19, and the rest, "-07:00", is the zone.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &consumed) != 6) {
        throw std::runtime_error("not an RFC 3339 time: " + text);
    }
    const std::string zone = text.substr(static_cast<std::size_t>(consumed));
    int offset_seconds = 0;
    if (zone != "Z") {
        int zone_hours = 0, zone_minutes = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') ||
            std::sscanf(zone.c_str() + 1, "%2d:%2d", &zone_hours, &zone_minutes) != 2) {
            throw std::runtime_error("bad zone offset in " + text);
        }
        // The sign applies to hours and minutes together: "-07:00" gives -25200.
        offset_seconds = (zone[0] == '-' ? -1 : 1) * (zone_hours * 3600 + zone_minutes * 60);
    }
    using namespace std::chrono;
    const sys_days date{
        year_month_day{std::chrono::year{year}, std::chrono::month(month), std::chrono::day(day)}};
    const auto local = date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second};
    // Local time is ahead of UTC by the offset, so the offset is taken away: 01:20 less -7 hours
    // is 08:20.
    return static_cast<std::uint64_t>(duration_cast<seconds>(local).count() - offset_seconds);
}

FernetKey key_of(const json& vector) {
    auto key = parse_key(vector.at("secret").get<std::string>());
    if (!key) {
        throw std::runtime_error("vector key rejected");
    }
    return *key;
}

std::string as_string(const PlaintextBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Rfc3339, ReadsZoneOffsets) {
    EXPECT_EQ(parse_rfc3339("1970-01-01T00:00:00Z"), 0U);
    // 1985-10-26T08:20:00Z, the time stamped into the generate vector's token (0x1dc09eb0).
    EXPECT_EQ(parse_rfc3339("1985-10-26T01:20:00-07:00"), 0x1dc09eb0U);
    // The same instant from a zone east of UTC, so a sign mixed up in either direction is caught.
    EXPECT_EQ(parse_rfc3339("1985-10-26T09:20:00+01:00"), 0x1dc09eb0U);
}

TEST(FernetVectors, GenerateGivesThePublishedToken) {
    const json vectors = load_vectors("generate.json");
    ASSERT_FALSE(vectors.empty());
    for (const auto& vector : vectors) {
        const auto src = vector.at("src").get<std::string>();
        SCOPED_TRACE(src);
        detail::Iv iv{};
        // Without this, a longer list would be cut to size unnoticed.
        ASSERT_EQ(vector.at("iv").size(), iv.size());
        for (std::size_t i = 0; i < iv.size(); ++i) {
            iv[i] = vector.at("iv").at(i).get<std::uint8_t>();
        }
        const auto token = detail::fernet_encrypt_at(key_of(vector), as_bytes(src),
                                                     parse_rfc3339(vector.at("now")), iv);
        ASSERT_TRUE(token.ok());
        EXPECT_EQ(*token, vector.at("token").get<std::string>());
    }
}

TEST(FernetVectors, VerifyTokensDecryptToTheirSource) {
    const json vectors = load_vectors("verify.json");
    // An empty list would otherwise pass without checking anything.
    ASSERT_FALSE(vectors.empty());
    for (const auto& vector : vectors) {
        SCOPED_TRACE(vector.at("token").get<std::string>());
        const auto plaintext =
            fernet_decrypt(key_of(vector), vector.at("token").get<std::string>());
        ASSERT_TRUE(plaintext.ok());
        EXPECT_EQ(as_string(*plaintext), vector.at("src").get<std::string>());
    }
}

TEST(FernetVectors, InvalidTokensAreRejectedSaveTheTimeCases) {
    // This program takes no time-to-live: tokens that fail only a TTL or clock-skew check are
    // sound tokens here.
    const std::set<std::string> time_cases = {"expired TTL",
                                              "far-future TS (unacceptable clock skew)"};
    const json vectors = load_vectors("invalid.json");
    std::size_t rejected = 0, accepted = 0;
    for (const auto& vector : vectors) {
        const auto desc = vector.at("desc").get<std::string>();
        SCOPED_TRACE(desc);
        const auto plaintext =
            fernet_decrypt(key_of(vector), vector.at("token").get<std::string>());
        if (time_cases.contains(desc)) {
            ASSERT_TRUE(plaintext.ok());
            // Both time cases carry an empty plaintext, so success must be told from the result's
            // state, not from its content.
            EXPECT_TRUE(plaintext->empty());
            ++accepted;
        } else {
            EXPECT_FALSE(plaintext.ok());
            ++rejected;
        }
    }
    // The counts fail the test if vectors go missing or a description no longer matches
    // time_cases, and they also rule out an empty list.
    EXPECT_EQ(rejected, 6U);
    EXPECT_EQ(accepted, 2U);
}

} // namespace
} // namespace sealwright
