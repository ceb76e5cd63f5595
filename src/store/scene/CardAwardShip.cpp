/*
 * Shows or hides one card's award node by what the card service says. checkAndShowAwardShip alone
 * decides, and is reached from the service's change event, from the start, and from a repeating
 * timer that only raises checkFlag for OnUpdate to act on. A touch sends the claim and changes
 * nothing here; the node follows at the next check.
 */
#include "store/scene/CardAwardShip.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "store/model/MonthCardService.h"

namespace zen {
namespace {

constexpr float kCheckInterval = 60;

} // namespace

void CardAwardShip::Describe(Type<CardAwardShip>& type) {
    type.Field("cardType", &CardAwardShip::cardType)
        .Field("type1posList", &CardAwardShip::type1posList)
        .Field("type2posList", &CardAwardShip::type2posList)
        .Handler("OnClickCardAwardShip", &CardAwardShip::OnClickCardAwardShip);
}

void CardAwardShip::OnCreate() {
    obj = GetNode()->Find("obj");
    MonthCardService::GetInstance()->Listen(MonthCardService::ON_MONTH_CARD_CHANGE,
                                            {this, &CardAwardShip::checkAndShowAwardShip});
}

void CardAwardShip::OnStart() {
    const auto login = LoginService::GetInstance();
    // Without a login there is no level to go by, and the node stays where the scene put it.
    if (login->LoginInfo()) GetNode()->SetPosition(PositionFor(login->BaseInfo()->level));
    // A repeated start would otherwise leave the earlier timer running beside the new one.
    m_Check.Cancel();
    // The day can turn while the station is open.
    m_Check = CallEvery(0, kCheckInterval, {this, [this] { checkFlag = true; }});
    checkAndShowAwardShip();
}

void CardAwardShip::OnUpdate() {
    if (!checkFlag) return;
    checkFlag = false;
    checkAndShowAwardShip();
}

Vec3 CardAwardShip::PositionFor(int level) const {
    const List<Vec3>& positions = cardType == MonthCardService::kMonthCard ? type1posList : type2posList;
    if (positions.Empty()) return GetNode()->Position();
    // With six positions, level 1 takes index 0, level 3 takes index 2 and level 9 is held at
    // index 5.
    return positions[std::clamp(level - 1, 0, positions.Count() - 1)];
}

void CardAwardShip::checkAndShowAwardShip() {
    if (!obj) return;
    const auto cards = MonthCardService::Existing();
    // A missing card service counts as no award waiting, which hides the node.
    const bool waiting = cards && (cardType == MonthCardService::kMonthCard ? cards->isInMonthCardAndCanGetAward()
                                                                            : cards->isInLifeCardAndCanGetAward());
    obj->SetActive(waiting);
}

void CardAwardShip::OnClickCardAwardShip() {
    const auto cards = MonthCardService::Existing();
    if (!cards) return;
    const auto& home = LoginService::GetInstance()->Home();
    const int count = home && home->db_card_info ? home->db_card_info->card_list.Count() : 0;
    Log::Info("CardAwardShip: {} cards, claiming type {}", count, cardType);
    cards->ReqGetCardAward(cardType);
}

} // namespace zen
