#include "model/customers/Conversations.h"

#include "model/tables/EnumRange.h"

eConversation Util::GetCustomerToLvConversation(eCustomer customer, int idx) {
    // The stories are not in the order of the kinds.
    const std::string firstStory = EnumName(customer) + "Lv1_";
    for (const eConversation conversation : EnumValues<eConversation>()) {
        if (EnumName(conversation).starts_with(firstStory)) return MemberAfter(conversation, idx);
    }
    return eConversation::None;
}
