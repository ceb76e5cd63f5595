/*
 * Picks one of two texts by server type, shows it after a short delay, and lets the player close
 * the view only once enough server time has passed since its creation.
 */
#include "starcloud/servermap/ServerBoomStoryView.h"

#include "core/LM.h"
#include "engine/scene/Template.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr int kNormalServer = 1;

} // namespace

void ServerBoomStoryView::Describe(Type<ServerBoomStoryView>& type) {
    type.Handler("OnCloseView", &ServerBoomStoryView::OnCloseView);
}

Ref<ServerBoomStoryView> ServerBoomStoryView::Create() {
    return Instantiate<ServerBoomStoryView>("ui/other/ServerBoomStoryView");
}

void ServerBoomStoryView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const auto login = LoginService::Existing()) awakeTime = login->ServerTimeInt64();
}

void ServerBoomStoryView::initView(int type) {
    if (const auto galaxy = GalaxyService::Existing()) galaxy->IsServerBoomJump = false;
    // Every type other than 1 gets the advanced text.
    txtstr = LM::GetText(type == kNormalServer ? "com@ServerTransferNormText" : "com@ServerTransferAdvText");
    Reschedule(kTextDelay, &ServerBoomStoryView::refreshView);
}

void ServerBoomStoryView::refreshView() {
    // Both lookups are checked, so a layout without this label leaves the text unshown; text()
    // returns it all the same.
    if (const Ref<Node> label = GetNode()->Find("Panel/Panel/DescPanel/DescText"))
        if (const Ref<TText> text = label->GetComponent<TText>()) text->SetText(txtstr);
}

void ServerBoomStoryView::OnCloseView() {
    const auto login = LoginService::Existing();
    const int64_t waited = login ? login->ServerTimeInt64() - awakeTime : 0;
    // A wait of exactly 10 still refuses and 11 closes. Without a login service the wait counts as
    // 0.
    if (waited <= int64_t(kMinReadSeconds)) return;
    DestroyCanvas();
}

} // namespace zen
