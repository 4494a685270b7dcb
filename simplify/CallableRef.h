// A callable handed down a call without being copied.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Refers to a callable instead of copying it into a std::function, which
// allocates for a lambda with captures: the rule machines and rewrites hand
// such lambdas down on every node of every pass. A lambda with captures (or
// any other object) is referred to where it stands and must outlive every
// call through this (true for an argument, which lives to the end of the
// call). A plain function or a lambda without captures is kept by value, so
// a reference chosen from several such lambdas may be held in a local. An
// empty std::function, like a null function, gives an empty reference.
template <typename Signature>
class CallableRef;

template <typename Result, typename... Args>
class CallableRef<Result(Args...)>
{
    using Plain = Result (*)(Args...);

public:
    CallableRef() = default;
    CallableRef(std::nullptr_t) {}

    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, CallableRef> &&
                                          std::is_invocable_r_v<Result, F &, Args...>>>
    CallableRef(F &&f)
    {
        if constexpr (std::is_convertible_v<F, Plain>) {
            plain = static_cast<Plain>(f);
            if (plain)
                call = &CallPlain;
        } else {
            if constexpr (std::is_constructible_v<bool, const std::decay_t<F> &>) {
                if (!static_cast<bool>(f))
                    return;
            }
            object = const_cast<void *>(static_cast<const void *>(std::addressof(f)));
            call = &CallObject<std::remove_reference_t<F>>;
        }
    }

    Result operator()(Args... args) const { return call(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return call != nullptr; }

private:
    static Result CallPlain(const CallableRef &self, Args... args)
    {
        return self.plain(std::forward<Args>(args)...);
    }
    template <typename T>
    static Result CallObject(const CallableRef &self, Args... args)
    {
        return (*static_cast<T *>(self.object))(std::forward<Args>(args)...);
    }

    union {
        void *object = nullptr;
        Plain plain;
    };
    Result (*call)(const CallableRef &, Args...) = nullptr;
};
