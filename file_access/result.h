#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace gridwright {

// The error of a failed step, as a Result takes it: `return failure("why");`.
// A tag of its own, so that a Result whose value is a string still tells a
// value from an error.
template <typename E>
struct Failed {
    E error;
};

inline Failed<std::string> failure(std::string message) { return {std::move(message)}; }

template <typename E>
Failed<std::decay_t<E>> failure(E&& error)
{
    return {std::forward<E>(error)};
}

// What a step that can fail gives back: its value, or why it failed. The
// error is a message for the user unless a caller needs more (which step,
// which kind of failure). Asking a failed result for its value, or a sound
// one for its error, is a fault of the caller and throws.
template <typename T, typename E = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Failed<F> failed) : state_(std::in_place_index<1>, std::move(failed.error))
    {
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

// A step that gives nothing back but may fail.
template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <typename F>
    Result(Failed<F> failed) : error_(std::move(failed.error))
    {
    }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return error_.value(); }

private:
    std::optional<E> error_;
};

template <typename E = std::string>
using Status = Result<void, E>;

}  // namespace gridwright
