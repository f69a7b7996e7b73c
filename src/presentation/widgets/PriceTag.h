#pragma once

#include <string>

class BigValue;
class Button;

/// The price on a buying button, and whether the wallet can pay it.
namespace PriceTag {

/// The coin and the amount.
std::string Cash(const BigValue& price);
/// Greys a `style="price"` button that cannot be paid. It still takes the tap, to say what is lacking.
void ShowAffordable(Button& button, bool affordable);

}  // namespace PriceTag
