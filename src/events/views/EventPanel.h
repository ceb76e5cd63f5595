#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;
class Label;

/// The event centre's entry on the main screen's side panel: a card for each kind of event that runs or is
/// announced, turned like a carousel once a minute, a status line for news and waiting rewards, and the countdown to
/// the home server's closing. The whole entry hides when the event centre has nothing to show. Touching it is the
/// side panel's business.
class EventPanel : public Component {
public:
    static void Describe(Type<EventPanel>& type);

    /// Shows the cards of the kinds that run or are announced, and the entry only when it may show.
    void OnEventPanelChange();
    void setStatusText();

    const List<Ref<Node>>& ShownCards() const { return m_Cards; }
    int CarouselIndex() const { return m_Index; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnWorldEventStatus();
    /// Whether the card shows.
    bool ShowCard(const Ref<Node>& card, bool live, int kind);
    void StartCarousel();
    Task Carousel();
    void StartTradeTimer();
    void OnTradeTick();
    void StartServerBoom();
    Task ServerBoomCountdown();

    Ref<Node> RankEvent_2;
    Ref<Node> RankEvent;
    Ref<Node> BackEvent;
    Ref<Node> ServerKelaken;
    Ref<Node> MissionEvent;
    Ref<Node> ConfEvent_1;
    Ref<Node> ConfEvent_2;
    Ref<Node> ServerBoom;
    Ref<Label> ServerBoomTimetext;
    Ref<Node> Kelaken;
    Ref<Node> Story;
    Ref<Node> EventBuff;
    Ref<Node> CountryBattle;
    Ref<Node> BlackHeartShop;
    Ref<Label> Statustext;
    Ref<Image> rankEventBg;

    List<Ref<Node>> m_Cards;
    int m_Index = 0;
    TaskHandle m_Carousel;
    TimedCall m_TradeTimer;
    Ptr<GameTradeHistory> m_Trade;
    TaskHandle m_ServerBoom;
};

} // namespace zen
