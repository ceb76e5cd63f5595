/*
 * Shows the window in which items give experience to the captain chosen in the draw session.
 * OnCreate takes that captain, starts the item selection and draws the header; OnStart joins the
 * quick-buy session and fills the item list. Each reply to used experience redraws the header,
 * passes the captain on to the quick-buy session and opens the reward window when a level is
 * reached. OnDestroy gives back what the earlier steps took, guided by two flags, since the window
 * may close before it has taken anything.
 */
#include "heroes/views/DrawCardAddExpView.h"

#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/DrawCardProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuyData.h"
#include "items/quickbuy/QuickBuySession.h"
#include "mail/views/BattleRewardView.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {

namespace {

Ptr<HeroVO> CurrentHero() {
    // Asks for the session only if there is one, so a late reply or a closing window gets an empty
    // captain instead of bringing the session into being.
    return DrawCardSession::HasInstance() ? DrawCardSession::GetInstance()->CurrentAddEXPHeroVO() : nullptr;
}

/// Whether the experience from `before` to `after` reaches a new level; past the table's end counts.
bool LevelsUp(int before, int after, int rank) {
    const auto table = DrawCardProxy::GetInstance();
    const Ptr<HeroEXPVO> old = table->getHeroEXPVOByExpAndRank(before, rank);
    const Ptr<HeroEXPVO> now = table->getHeroEXPVOByExpAndRank(after, rank);
    // From a row of level 4 to one of level 5 counts, and so does leaving the table. If the
    // earlier experience already has no row, the answer is false, so a captain beyond the end is
    // not announced again.
    if (old && !now) return true;
    return old && now && old->level < now->level;
}

} // namespace

void DrawCardAddExpView::Describe(Type<DrawCardAddExpView>& type) {
    type.Field("_image", &DrawCardAddExpView::_image)
        .Field("_text", &DrawCardAddExpView::_text)
        .Field("_progressBar", &DrawCardAddExpView::_progressBar)
        .Field("_progressText", &DrawCardAddExpView::_progressText)
        .Field("_simpleVList", &DrawCardAddExpView::_simpleVList)
        .Field("_descText", &DrawCardAddExpView::_descText)
        .Handler("Close", &DrawCardAddExpView::Close);
}

Ref<DrawCardAddExpView> DrawCardAddExpView::create() {
    // At most one window is open: OnCreate stores the instance, and a second call returns it.
    if (HasInstnace()) return _instance;
    return Instantiate<DrawCardAddExpView>(kTemplate);
}

void DrawCardAddExpView::OnCreate() {
    BaseCanvas::OnCreate();
    _instance = Ref<DrawCardAddExpView>(this);
    const Ptr<HeroVO> hero = CurrentHero();
    // Leaves before the selection is begun, so both flags are still unset and OnDestroy releases
    // neither session.
    if (!hero || hero->instID < 1) return Destroy();
    // Remembers whether this window began the selection; only then may OnDestroy dispose of it.
    m_OwnsSelection = ItemSelectSession::Begin();
    SetPreView(DrawCardSession::GetInstance()->DrawCardVObj.As<Node>(), true);
    DrawCardService::GetInstance()->Listen(DrawCardService::ADD_HERO_EXP, {this, &DrawCardAddExpView::OnItemChange});
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE,
                                             {this, &DrawCardAddExpView::OnSelectItem});
    _image->SetPicture(TResources::LoadSprite(hero->iconStr(), "png"));
    DrawHeader(*hero);
    _descText->SetLangID("com@FreeAccDesc");
}

void DrawCardAddExpView::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<HeroVO> hero = CurrentHero();
    // OnStart may still run after OnCreate has asked for destruction, and joining the session then
    // would be pointless.
    if (m_IsDestroying || !hero) return;
    const Ptr<QuickBuySession> session = QuickBuySession::Join();
    m_Joined = true;
    session->SetData(New<QuickBuyData>(hero, DrawCardSession::GetInstance()->DrawCardVObj.As<Node>()));
    const auto items = ItemService::GetInstance();
    List<Ptr<ItemVO>> offered = ItemConfProxy::GetInstance()->GetItemVOListByFuncID(ItemVO::kHeroExpFunc);
    // Drops items that are neither for sale nor in the bag. A product stays with none held, and an
    // item that is not sold stays as long as the bag has a record of it.
    offered.RemoveAll([&](const Ptr<ItemVO>& item) {
        return !item->IsProduct && !items->GetUserPackDBItemList().Any(
                                       [&](const Ptr<DBItemInfo>& held) { return held->item_id == item->ID; });
    });
    _simpleVList->SetDataProvider(offered);
}

void DrawCardAddExpView::OnDestroy() {
    // Swapping the flag to false while reading it makes each release happen at most once.
    if (std::exchange(m_OwnsSelection, false)) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    if (std::exchange(m_Joined, false)) QuickBuySession::Leave();
    if (DrawCardSession::HasInstance()) DrawCardSession::GetInstance()->SetCurrentAddEXPHeroVO(nullptr);
    HelpSystemManager::ShowAgain();
    // Cleared only if it still points at this window, so that a newer one is not forgotten.
    if (_instance == this) _instance = {};
    BaseCanvas::OnDestroy();
}

void DrawCardAddExpView::DrawHeader(const HeroVO& hero) {
    _text->SetText(hero.nameStr() + "  " + LM::GetText("com@LevelText", hero.level));
    if (hero.isMaxLevel()) {
        _progressBar->SetValue(_progressBar->maxValue());
        _progressText->SetLangID("com@max");
        return;
    }
    // When the next level needs no experience, the bar keeps its value and only the text changes.
    if (hero.nextLevelNeedExp() > 0) _progressBar->SetValue(hero.currentExpValueForSlider());
    _progressText->SetText(hero.currentExpStrForSlider());
}

void DrawCardAddExpView::OnSelectItem(const ItemChoice& choice) {
    if (choice.item) return _descText->SetText(choice.item->Desc);
    _descText->SetLangID("com@FreeAccDesc");
}

void DrawCardAddExpView::OnItemChange(const Ptr<CmdRspAddHeroExp>& reply) {
    const Ptr<HeroVO> current = CurrentHero();
    if (!reply || !reply->hero_info || !current) return;
    const auto hero = New<HeroVO>(reply->hero_info, false);
    if (QuickBuySession::HasInstance()) QuickBuySession::GetInstance()->UpdateHero(hero);
    DrawHeader(*hero);
    // Must be read before the last line of this method overwrites it. With 900 before and 1300 in
    // the reply, the reward window gets 900 and a gain of 400, and the next reply starts from
    // 1300. Without that write the next gain would include this one.
    const int before = current->heroInfo->hero_exp;
    const int after = reply->hero_info->hero_exp;
    if (LevelsUp(before, after, hero->rank()))
        BattleRewardView::Creat(BattleRewardView::CONST_PROP, hero, before, after - before);
    current->heroInfo->hero_exp = after;
}

} // namespace zen
