/*
 * Builds the price text and swaps the picture of a buying button.
 */
#include "presentation/widgets/PriceTag.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"

std::string PriceTag::Cash(const BigValue& price) {
    return StrUtil::GetIconText(eIconTxt::Cash) + " " + ConvertUnit::ToCash(price);
}

void PriceTag::ShowAffordable(Button& button, bool affordable) {
    const Node& node = button.GetNode();
    // A picture is set either way, so another call turns a grey button green once the price can be
    // paid.
    node.Get<Image>()->SetSprite(affordable ? "theme/button-green" : "theme/button-grey");
}
