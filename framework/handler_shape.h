#pragma once
#include "framework/events.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace fw {

// Whether a callable has exactly the shape of a handler signature: it takes
// the signature's arguments and returns its very type, so a handler that
// answers does not pass for one of an event without an answer, nor the other
// way round.
template <class F, class Signature> struct HandlerHasShape : std::false_type {};
template <class F, class R, class... Args>
requires std::is_invocable_v<F&, Args...>
struct HandlerHasShape<F, R(Args...)> : std::is_same<std::invoke_result_t<F&, Args...>, R> {};

template <class F, class Signature> inline constexpr bool kHandlerHasShape = HandlerHasShape<F, Signature>::value;

// A handler of signature Signature in the form the window dispatches: one
// without an answer passes the event on (false).
template <class Signature> struct ErasedHandler;
template <class R, class... Args> struct ErasedHandler<R(Args...)> {
    template <class F> static Handler From(F handler)
    {
        return [handler = std::move(handler)](EventArgs& e) mutable -> bool {
            const auto call = [&]() -> R {
                if constexpr (sizeof...(Args) == 0)
                    return handler();
                else
                    return handler(e);
            };
            if constexpr (std::is_void_v<R>) {
                call();
                return false;
            } else {
                return call();
            }
        };
    }
};

} // namespace fw
