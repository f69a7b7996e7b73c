#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

/// Owns the single instances of one running game. The pointer to the current set is the only mutable global.
class Services {
public:
    /// Becomes the current set, holding a frame clock, a generator, a scheduler and the application's state.
    explicit Services(unsigned seed = 1);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Destroys what was added, the last first.
    ~Services();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        _owned.push_back(service);
        return *service;
    }

private:
    template <class T>
    friend class Service;

    static constexpr size_t MAX_KINDS = 128;
    static size_t NextSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    static inline Services* _current{};

    std::array<void*, MAX_KINDS> _instances{};
    std::vector<std::shared_ptr<void>> _owned;
};

/// Makes T reachable as T::Instance() from its construction to its destruction. Of two, the first holds.
template <class T>
class Service {
public:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): deleted, so nothing can call it
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Instance() {
        T* instance = Find();
        if (!instance) Services::ThrowMissing(typeid(T));
        return *instance;
    }

    /// The instance, or null while there is none.
    static T* Find() { return Services::_current ? static_cast<T*>(static_cast<Service*>(Entry())) : nullptr; }

protected:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): Singleton<T> derives from it on T's behalf
    Service() {
        if (Services::_current && !Entry()) Entry() = this;
    }
    // NOLINTNEXTLINE(bugprone-exception-escape): the slot was numbered when this was built, so nothing throws here
    ~Service() {
        if (Services::_current && Entry() == this) Entry() = nullptr;
    }

private:
    static void*& Entry() {
        static const size_t slot = Services::NextSlot();
        return Services::_current->_instances[slot];
    }
};
