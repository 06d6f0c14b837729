#pragma once
// Ties code that runs later, or after a call-out, to the life of its owner.
// An owner holds a KvLifetime; continuations and step sequences bound to it
// stop as soon as the owner is gone, so no caller tests liveness by hand.
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

struct KvSNMPError;
class KvSNMPVarList;

class KvLifetime {
public:
    KvLifetime() = default;
    KvLifetime(const KvLifetime&) = delete;
    KvLifetime& operator=(const KvLifetime&) = delete;

    // Ends the lifetime before the owner's members go (its destructor).
    void End() { FToken.reset(); }
    std::weak_ptr<void> Token() const { return FToken; }

    // Runs the steps in order while the owner lives; false when one of them
    // ended it (the owner may then be gone: touch nothing of it).
    static bool Run(std::weak_ptr<void> token, std::initializer_list<std::function<void()>> steps) {
        for (const auto& step : steps) {
            if (token.expired()) return false;
            step();
        }
        return !token.expired();
    }
    bool Run(std::initializer_list<std::function<void()>> steps) const { return Run(Token(), steps); }

    // An event handler that calls fn while the owner lives, else orElse
    // (when given): a control that outlives its binder keeps working.
    template <class... A>
    std::function<void(A...)> Bind(std::type_identity_t<std::function<void(A...)>> fn,
                                   std::type_identity_t<std::function<void(A...)>> orElse = {}) const {
        return [token = Token(), fn = std::move(fn), orElse = std::move(orElse)](A... args) {
            if (!token.expired())
                fn(args...);
            else if (orElse)
                orElse(args...);
        };
    }

    // Runs fn; an exception it raises goes to onError while the owner lives
    // and is dropped once the owner is gone.
    bool Try(const std::function<void()>& fn,
             const std::function<void(const std::exception&)>& onError) const {
        const std::weak_ptr<void> token = Token();
        try {
            fn();
        } catch (const std::exception& e) {
            if (token.expired()) return false;
            onError(e);
        }
        return !token.expired();
    }

    // Runs fn when the scope is left, unless the owner is gone by then.
    class ScopeGuard {
    public:
        ScopeGuard(const KvLifetime& owner, std::function<void()> fn)
            : FToken(owner.Token()), FFn(std::move(fn)) {}
        ~ScopeGuard() {
            if (!FToken.expired() && FFn) FFn();
        }
        ScopeGuard(const ScopeGuard&) = delete;
        ScopeGuard& operator=(const ScopeGuard&) = delete;

    private:
        std::weak_ptr<void> FToken;
        std::function<void()> FFn;
    };

private:
    std::shared_ptr<int> FToken = std::make_shared<int>(0);
};

// The continuation of an asynchronous step: called once with the step's
// outcome and the request's variable list (both valid only during the call).
// It carries its owner's lifetime and never runs once the owner is gone.
class KvContinuation {
public:
    using Function = std::function<void(KvSNMPError* error, KvSNMPVarList* list)>;

    KvContinuation() = default;
    KvContinuation(const KvLifetime& owner, Function fn) : FOwner(owner.Token()), FFn(std::move(fn)) {}

    explicit operator bool() const { return FFn != nullptr; }
    bool OwnerAlive() const { return !FOwner.expired(); }

    // False when nothing ran: no function, or its owner is gone.
    bool operator()(KvSNMPError* error, KvSNMPVarList* list) const {
        if (!FFn || FOwner.expired()) return false;
        // A copy: the function may destroy whatever holds this continuation.
        Function fn = FFn;
        fn(error, list);
        return true;
    }

private:
    std::weak_ptr<void> FOwner;
    Function FFn;
};
