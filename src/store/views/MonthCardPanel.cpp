/*
 * Shows or hides its own node according to whether either card has an award to claim, and sends
 * the claims on a tap. The card service holds the state: its change event makes the panel check
 * again, and its gift event brings the awards to display.
 */
#include "store/views/MonthCardPanel.h"

#include "core/LM.h"
#include "items/awards/ShowAwardListView.h"
#include "store/model/MonthCardService.h"
#include "ui/block/ButtonLoading.h"

namespace zen {

void MonthCardPanel::Describe(Type<MonthCardPanel>& type) {
    type.Handler("OnBtnClick", &MonthCardPanel::OnBtnClick)
        .Handler("CheckMonthCardBtn", &MonthCardPanel::CheckMonthCardBtn);
}

void MonthCardPanel::OnCreate() {
    // Subscribed from creation on, so that an award that comes due while the button is hidden brings it back.
    const auto cards = MonthCardService::Existing();
    if (!cards) return;
    cards->Listen(MonthCardService::ON_MONTH_CARD_CHANGE, {this, &MonthCardPanel::CheckMonthCardBtn});
    cards->Listen(MonthCardService::ON_MONTH_CARD_GIFT, {this, &MonthCardPanel::OnGift});
}

void MonthCardPanel::OnStart() { CheckMonthCardBtn(); }

void MonthCardPanel::CheckMonthCardBtn() {
    const auto cards = MonthCardService::Existing();
    // The whole node is switched, so without a service the button is hidden as well.
    GetNode()->SetActive(cards && (cards->isInMonthCardAndCanGetAward() || cards->isInLifeCardAndCanGetAward()));
}

void MonthCardPanel::OnGift(const List<Ptr<AwardInfo>>& awards) {
    ShowAwardListView::Create(LM::GetText("com@GetMonrtLifeCardGift"), awards);
}

void MonthCardPanel::OnBtnClick() {
    const auto cards = MonthCardService::Existing();
    if (!cards) return;
    // Zero stands for no request sent, in which case no spinner is shown.
    uint32_t last = 0;
    if (cards->isInMonthCardAndCanGetAward()) last = cards->ReqGetCardAward(MonthCardService::kMonthCard);
    // With both awards waiting, two requests go out, and this one's number replaces the first, so
    // the spinner follows the lifetime card's claim.
    if (cards->isInLifeCardAndCanGetAward()) last = cards->ReqGetCardAward(MonthCardService::kLifeCard);
    // The spinner stays until the last claim is answered.
    if (last != 0) ButtonLoading::Show(last, GetNode(), {});
}

} // namespace zen
