/*
 * Opens the shop, and lets callers test a price against the player's premium currency before they
 * spend it. CheckCashAndGoShop builds on both: it checks the amount and, when that falls short,
 * runs this command from the alert.
 */
#include "store/views/HandleOpenShopCommand.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "store/views/BuyResourceView.h"
#include "store/views/ProductInitView.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

void OpenShop(const Value& cover) { BuyResourceView::Create()->SetPreView(cover.As<Node>(), true, true); }

} // namespace

void HandleOpenShopCommand::Excute(const Value& pParam) { ProductInitView::OpenWhenReady(&OpenShop, pParam); }

bool HandleOpenShopCommand::CheckCash(int64_t amount) { return ResourceUtil::GetValue(ResourceEnum::Cash) >= amount; }

bool HandleOpenShopCommand::CheckCashAndGoShop(int64_t amount, const Ref<Node>& preView) {
    if (CheckCash(amount)) return true;
    // The view is captured by copy because the answer may come after this method has returned. The
    // result is false at once, whatever the player chooses, so the caller must drop its action.
    Alert::Show([preView] { New<HandleOpenShopCommand>()->Excute(preView); }, LM::GetText("com@CashNotEnough"));
    return false;
}

} // namespace zen
