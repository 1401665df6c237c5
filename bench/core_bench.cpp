// Benchmarks of the key and token core, each beside a floor: the bare OpenSSL or Base64 step
// that it cannot avoid. bench/core_ratios.py runs them and prints how far above its floors each
// core call lies.
//
// For a plaintext of N bytes a token holds k = N / 16 + 1 cipher blocks, so the floors run on
// the sizes the token really needs: AES over the 16k padded bytes, HMAC over the 25 + 16k signed
// bytes, Base64 over the 57 + 16k bytes of the whole token.
#include "core/base64url.h"
#include "core/fernet.h"
#include "core/key_file.h"
#include "core/openssl_handles.h"
#include "core/token_layout.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>
#include <string>

namespace {

using namespace sealwright;

constexpr std::string_view bench_key_text = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";
constexpr std::string_view bench_word = "correct horse battery staple";

using token_layout::token_size;
std::size_t padded_size(std::size_t plaintext_size) {
    return token_layout::ciphertext_size(plaintext_size);
}
std::size_t signed_size(std::size_t plaintext_size) {
    return token_size(plaintext_size) - token_layout::hmac_size;
}

const FernetKey& bench_key() {
    static const FernetKey key = [] {
        auto parsed = parse_key(bench_key_text);
        if (!parsed) {
            throw std::runtime_error("benchmark key rejected");
        }
        return *parsed;
    }();
    return key;
}

Bytes filler(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    return bytes;
}

void set_bytes_processed(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void plaintext_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(16)->Arg(1024)->Arg(1 << 20);
}

// --- the core -------------------------------------------------------------------------------

void BM_DeriveKey(benchmark::State& state) {
    for (auto _ : state) {
        auto key_text = derive_key(bench_word);
        if (!key_text) {
            state.SkipWithError("derive_key failed");
            break;
        }
        benchmark::DoNotOptimize(key_text->data());
    }
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond);

void BM_Encrypt(benchmark::State& state) {
    const auto plaintext = filler(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto token = fernet_encrypt(bench_key(), plaintext);
        if (!token) {
            state.SkipWithError("fernet_encrypt failed");
            break;
        }
        benchmark::DoNotOptimize(token->data());
    }
    set_bytes_processed(state);
}
BENCHMARK(BM_Encrypt)->Apply(plaintext_sizes);

void BM_Decrypt(benchmark::State& state) {
    const auto token =
        fernet_encrypt(bench_key(), filler(static_cast<std::size_t>(state.range(0))));
    if (!token) {
        state.SkipWithError("fernet_encrypt failed");
        return;
    }
    for (auto _ : state) {
        auto plaintext = fernet_decrypt(bench_key(), *token);
        if (!plaintext) {
            state.SkipWithError("fernet_decrypt rejected its own token");
            break;
        }
        benchmark::DoNotOptimize(plaintext->data());
    }
    set_bytes_processed(state);
}
BENCHMARK(BM_Decrypt)->Apply(plaintext_sizes);

// --- the floors -----------------------------------------------------------------------------

void BM_Pbkdf2Floor(benchmark::State& state) {
    unsigned char derived[FernetKey::size];
    for (auto _ : state) {
        if (PKCS5_PBKDF2_HMAC(bench_word.data(), static_cast<int>(bench_word.size()),
                              reinterpret_cast<const unsigned char*>(key_salt.data()),
                              static_cast<int>(key_salt.size()), key_iterations, EVP_sha256(),
                              sizeof derived, derived) != 1) {
            state.SkipWithError("PKCS5_PBKDF2_HMAC failed");
            break;
        }
        benchmark::DoNotOptimize(derived);
    }
}
BENCHMARK(BM_Pbkdf2Floor)->Unit(benchmark::kMillisecond);

// AES-128-CBC through EVP with the cipher's padding off, over the padded plaintext.
void aes_cbc_floor(benchmark::State& state, bool encrypt) {
    const auto input = filler(padded_size(static_cast<std::size_t>(state.range(0))));
    Bytes output(input.size());
    const std::uint8_t iv[token_layout::iv_size] = {};
    ossl::CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        state.SkipWithError("EVP_CIPHER_CTX_new failed");
        return;
    }
    for (auto _ : state) {
        int written = 0, final_written = 0;
        if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                              bench_key().encryption_key().data(), iv, encrypt ? 1 : 0) != 1 ||
            EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
            EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(),
                             static_cast<int>(input.size())) != 1 ||
            EVP_CipherFinal_ex(ctx.get(), output.data() + written, &final_written) != 1) {
            state.SkipWithError("AES-128-CBC failed");
            break;
        }
        benchmark::DoNotOptimize(output.data());
    }
    set_bytes_processed(state);
}

void BM_AesCbcEncryptFloor(benchmark::State& state) {
    aes_cbc_floor(state, true);
}
BENCHMARK(BM_AesCbcEncryptFloor)->Apply(plaintext_sizes);

void BM_AesCbcDecryptFloor(benchmark::State& state) {
    aes_cbc_floor(state, false);
}
BENCHMARK(BM_AesCbcDecryptFloor)->Apply(plaintext_sizes);

// One-shot HMAC-SHA256 over the bytes a token signs.
void BM_HmacFloor(benchmark::State& state) {
    const auto input = filler(signed_size(static_cast<std::size_t>(state.range(0))));
    unsigned char tag[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        unsigned int tag_length = 0;
        if (HMAC(EVP_sha256(), bench_key().signing_key().data(), FernetKey::half_size, input.data(),
                 input.size(), tag, &tag_length) == nullptr) {
            state.SkipWithError("HMAC failed");
            break;
        }
        benchmark::DoNotOptimize(tag);
    }
    set_bytes_processed(state);
}
BENCHMARK(BM_HmacFloor)->Apply(plaintext_sizes);

// base64url_encode of a whole binary token.
void BM_Base64EncodeFloor(benchmark::State& state) {
    const auto input = filler(token_size(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto text = base64url_encode(input);
        benchmark::DoNotOptimize(text.data());
    }
    set_bytes_processed(state);
}
BENCHMARK(BM_Base64EncodeFloor)->Apply(plaintext_sizes);

// base64url_decode of a whole token text, the step decryption starts with. Not a floor: it is
// the core's own decoder, measured so that its share of BM_Decrypt can be seen.
void BM_Base64Decode(benchmark::State& state) {
    const auto text =
        base64url_encode(filler(token_size(static_cast<std::size_t>(state.range(0)))));
    for (auto _ : state) {
        auto bytes = base64url_decode(text);
        benchmark::DoNotOptimize(bytes->data());
    }
    set_bytes_processed(state);
}
BENCHMARK(BM_Base64Decode)->Apply(plaintext_sizes);

} // namespace
