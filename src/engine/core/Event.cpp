/*
 * Edits an event's subscriber list by copying it, changing the copy and swapping that in. A raise
 * under way holds the old list, so handlers may subscribe or unsubscribe freely, and the change
 * shows from the next raise.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <ranges>

void EventBase::RemoveAll(const Tracked* owner) {
    if (!_subscribers) return;
    auto list = *_subscribers;
    std::erase_if(list, [owner](const Subscriber& each) { return each.Owner == owner; });
    _subscribers = std::make_shared<std::vector<Subscriber>>(std::move(list));
}

bool EventBase::IsEmpty() const {
    // Entries of dead owners can linger until the next Insert clears them, so the list's size
    // alone would not tell.
    return !_subscribers || std::ranges::none_of(*_subscribers, [](auto& each) { return bool(each.Owner); });
}

void EventBase::Insert(Subscriber subscriber, bool first) {
    auto list = _subscribers ? *_subscribers : std::vector<Subscriber>{};
    std::erase_if(list, [](const Subscriber& each) { return !each.Owner; });
    list.insert(first ? list.begin() : list.end(), std::move(subscriber));
    _subscribers = std::make_shared<std::vector<Subscriber>>(std::move(list));
}

void EventBase::RemoveLast(const Tracked* owner, MethodId method) {
    if (!_subscribers) return;
    auto list = *_subscribers;
    const auto found = std::ranges::find_if(std::views::reverse(list),
                                            [&](auto& each) { return each.Owner == owner && each.Method == method; });
    if (found == list.rend()) return;
    // A reverse iterator's base lies one past its element, so it is advanced first. In A, B, A the
    // last A has base 3, and next gives 2, its own index.
    list.erase(std::next(found).base());
    _subscribers = std::make_shared<std::vector<Subscriber>>(std::move(list));
}
