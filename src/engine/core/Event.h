#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

/// The list of subscribers behind every Event, whatever its arguments.
class EventBase {
public:
    /// Takes away everything that this owner added.
    void RemoveAll(const Tracked* owner);
    void Clear() { _subscribers.reset(); }
    bool IsEmpty() const;

protected:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        Handle<const Tracked> Owner;
        MethodId Method;
        std::shared_ptr<void> Handler;
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id;
        std::memcpy(id.data(), &method, id.size());
        return id;
    }

    /// At the end, or with `first` before all the rest.
    void Insert(Subscriber subscriber, bool first);
    void RemoveLast(const Tracked* owner, MethodId method);

    /// Replaced, never changed, so that a raise in progress keeps the list that it began with.
    std::shared_ptr<const std::vector<Subscriber>> _subscribers;
};

/// Calls its handlers in order of subscription, skipping those whose owner has died.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a method of the owner or a lambda. It takes all of the arguments, or none.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Insert({owner, IdOf(handler), Wrap(std::bind_front(handler, owner))}, false);
        } else {
            Insert({owner, {}, Wrap(std::move(handler))}, false);
        }
    }

    /// Before every handler that is there already, as a layout's own handler is.
    template <class Owner, class Callable>
    void AddFirst(Owner* owner, Callable handler) {
        Insert({owner, {}, Wrap(std::move(handler))}, true);
    }

    /// Takes one subscription of this method away.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(owner, IdOf(method));
    }

    /// Leaves the method subscribed exactly once, however often this is called.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void Raise(const Args&... args) const {
        const auto subscribers = _subscribers;
        if (!subscribers) return;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.Owner) (*static_cast<Function*>(subscriber.Handler.get()))(args...);
        }
    }

private:
    using Function = std::function<void(Args...)>;

    template <class Callable>
    static std::shared_ptr<void> Wrap(Callable handler) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            return std::make_shared<Function>(std::move(handler));
        } else {
            return std::make_shared<Function>([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }
};
