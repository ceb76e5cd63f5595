/*
 * Puts the request into the shared session and then creates the window for its kind. That order
 * matters, since the window takes its data from the session. Progress, Army and Item requests all
 * reach the item window through the default case.
 */
#include "items/quickbuy/HandleQuickBuyCommand.h"

#include "engine/scene/Template.h"
#include "heroes/views/DrawCardAddExpView.h"
#include "items/quickbuy/QuickBuySession.h"

namespace zen {

void HandleQuickBuyCommand::Excute(const Value& pParam) {
    const Ptr<QuickBuyData> data = pParam.As<QuickBuyData>();
    if (!data) return;
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    if (!session->IsInit()) session->Initialize();
    session->SetData(data);
    switch (session->QuickBuyType()) {
    case QuickBuyType::Resource: Instantiate(kResourceView); return;
    case QuickBuyType::ShipBuild: Instantiate(kShipBuildView); return;
    case QuickBuyType::HeroExp: DrawCardAddExpView::create(); return;
    default: Instantiate(kItemView); return;
    }
}

} // namespace zen
