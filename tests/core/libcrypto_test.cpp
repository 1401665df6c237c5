// The crypto library, loaded on first use: found and complete, or refused whole.
#include "core/libcrypto_functions.h"

#include <gtest/gtest.h>

namespace sealwright::libcrypto {
namespace {

TEST(LibcryptoTest, LoadsEveryFunction) {
    const std::optional<Functions> loaded = load(library_name);
    ASSERT_TRUE(loaded.has_value());
#define SEALWRIGHT_EXPECT_FOUND(name) EXPECT_NE(loaded->name, nullptr) << #name;
    SEALWRIGHT_LIBCRYPTO_FUNCTIONS(SEALWRIGHT_EXPECT_FOUND)
#undef SEALWRIGHT_EXPECT_FOUND
    // What is found is the very library this test links: its digest is the same object.
    EXPECT_EQ(loaded->EVP_sha256(), ::EVP_sha256());
    EXPECT_EQ(functions()->EVP_sha256(), ::EVP_sha256());
}

TEST(LibcryptoTest, RefusesWhatIsNotTheLibrary) {
    // No such library, and a library without the functions (or without their symbol version).
    for (const char* name : {"libsealwright-no-such-library.so.3", "libz.so.1", "libc.so.6"}) {
        EXPECT_FALSE(load(name).has_value()) << name;
    }
}

} // namespace
} // namespace sealwright::libcrypto
