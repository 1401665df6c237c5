// A value or a failure kind, for calls that can fail in a foreseeable way.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace sealwright {

// A failure kind says what went wrong and carries no text: an empty struct where a call fails
// in one way (TokenRejected), an enum where it fails in several (KeyFileWriteFailure).
template <typename Failure>
concept FailureKind = std::is_empty_v<Failure> || std::is_enum_v<Failure>;

// Holds either the call's value or the failure kind that ended it.
template <typename T, FailureKind Failure> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, failure) {}

    [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    // Precondition: ok().
    [[nodiscard]] T& value() & { return std::get<0>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Precondition: !ok().
    [[nodiscard]] Failure failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

// The same for calls that give nothing back but can fail.
template <FailureKind Failure> class [[nodiscard]] Result<void, Failure> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), failure_(failure) {}

    [[nodiscard]] bool ok() const noexcept { return !failed_; }
    explicit operator bool() const noexcept { return ok(); }
    [[nodiscard]] Failure failure() const { return failure_; }

private:
    bool failed_ = false;
    Failure failure_{};
};

} // namespace sealwright
