/*
 * Shows a series of short texts in a pop-up, at once or typed out over scrambled letters, and can
 * lead the player on to a place on the map or to the event page. Show sets the fields after
 * Instantiate has returned, so whatever depends on them waits for OnStart. From then on taps drive
 * it.
 */
#include "events/views/boss/BossRankTipsView.h"

#include "core/TExtensionMethods.h"
#include "engine/ui/Label.h"
#include "events/views/boss/BossRankEventView.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/bossRankEvent/BossRankTipsView";
constexpr float kTypingTime = 0.085f;
/// What stands in for a character until it is typed.
constexpr std::string_view kScramble = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#%&*";

} // namespace

void BossRankTipsView::Describe(Type<BossRankTipsView>& type) {
    type.Field("bossObj", &BossRankTipsView::bossObj)
        .Field("aiObj", &BossRankTipsView::aiObj)
        .Handler("OnClick", &BossRankTipsView::OnClick)
        .Handler("OnGotoBtnClick", &BossRankTipsView::OnGotoBtnClick);
}

Ref<BossRankTipsView> BossRankTipsView::Show(List<std::string> texts, const Ptr<Position>& position, bool useDoText,
                                             int statu) {
    const auto view = Instantiate<BossRankTipsView>(kTemplate);
    view->m_TextList = std::move(texts);
    view->m_Position = position;
    view->m_UseDoText = useDoText;
    view->statu = statu;
    return view;
}

void BossRankTipsView::OnCreate() {
    BaseCanvas::OnCreate();
    // The journeys read the tip and tap its button by these paths; the template binds the rest.
    m_Text = TExtensionMethods::GetTUI<Label>(this, "Panel/Text");
    m_GotoButton = TExtensionMethods::GetTransform(this, "Panel/Button");
}

void BossRankTipsView::OnStart() {
    BaseCanvas::OnStart();
    // ShowNext takes the first text without a check, so an empty list must end here.
    if (m_TextList.Empty()) return Destroy();
    const bool showsBoss = statu == kHuntStarted || statu == kDestroyed || m_Position;
    m_GotoButton->SetActive(showsBoss);
    bossObj->SetActive(showsBoss);
    aiObj->SetActive(!showsBoss);
    ShowNext();
}

void BossRankTipsView::ShowNext() {
    // Needs at least one text; both callers check. The text is taken off the list, so an empty
    // list tells OnClick that the last one is showing.
    const std::string text = m_TextList[0];
    m_TextList.RemoveAt(0);
    if (!m_UseDoText) return m_Text->SetText(text);
    m_Tweener = Tween::Progress(m_Text, kTypingTime, [label = m_Text, text](float t) {
                    label->SetText(Tween::PartlyTyped(text, t, {.scramble = std::string(kScramble)}));
                }).SetEase(Ease::Linear);
}

void BossRankTipsView::OnClick() {
    // A tap during typing merely completes the text. Two typed texts tapped early take four taps:
    // complete, next, complete, leave.
    if (m_Tweener.IsActive()) return m_Tweener.Complete();
    if (!m_TextList.Empty()) return ShowNext();
    if (!m_Position) return Destroy();
    GoToPosition();
}

void BossRankTipsView::GoToPosition() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    New<HandleMoveToPosCommand>()->Excute(m_Position);
}

void BossRankTipsView::OnGotoBtnClick() {
    // A located position wins over the state. Otherwise a destroyed boss leads to the event page,
    // opened if none is there, and a started hunt leads to the player's own position.
    if (m_Position) return GoToPosition();
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (statu == kDestroyed) {
        if (!BossRankEventView::View()) BossRankEventView::Creat();
    } else if (statu == kHuntStarted) {
        if (const Ptr<Position> home = LoginService::GetInstance()->UserPosition())
            New<HandleMoveToPosCommand>()->Excute(
                Share(Position{.k = home->k, .s = home->s, .x = home->x, .y = home->y}));
    }
}

} // namespace zen
