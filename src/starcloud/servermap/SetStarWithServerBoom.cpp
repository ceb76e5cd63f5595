/*
 * Reacts to a server's end on the star map. Once a star object calls `SetData`, the component asks
 * `ServerConfProxy` whether the end window is open, then stores the star and restyles the parts
 * below its node. Separately, the story component waits half a second after its start and opens a
 * view only when a server jump is recorded for a logged-in player.
 */
#include "starcloud/servermap/SetStarWithServerBoom.h"

#include "galaxy/objects/GalaxyObjectStar.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "starcloud/servermap/ServerBoomStoryView.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/helpers/MeshHelpers.h"

namespace zen {
namespace {

constexpr int kSun = 1;
constexpr float kStoryDelay = 0.5f;

} // namespace

void SetStarWithServerBoom::Describe(Type<SetStarWithServerBoom>&) {}

void SetStarWithServerBoom::SetData() {
    if (!ServerConfProxy::GetInstance()->IsGoingToBoom()) return;
    const Ref<GalaxyObjectStar> star = GetComponent<GalaxyObjectStar>();
    if (!star) return;
    if (star->star()) SetSvo(star->star());
}

void SetStarWithServerBoom::SetSvo(const Ptr<StarVO>& value) {
    _svo = value;
    SetStar();
}

void SetStarWithServerBoom::SetStar() {
    if (!_svo) return;
    // The sun's parts are switched off one by one while the node itself stays active; a part that
    // the template lacks is skipped.
    if (_svo->type == kSun) {
        // The galaxy star's label is its "NameText"; older templates call it "Canvas".
        for (const char* part : {"graphic", "Canvas", "NameText"})
            if (const Ref<Node> child = GetNode()->Find(part)) child->SetActive(false);
        return;
    }
    for (const Ref<SaturationControl>& body : GetNode()->GetComponentsInChildren<SaturationControl>(Search::All))
        body->SetSaturation(0);
}

void ServerBoomStoryManager::Describe(Type<ServerBoomStoryManager>&) {}

void ServerBoomStoryManager::OnStart() { Reschedule(kStoryDelay, &ServerBoomStoryManager::refreshView); }

void ServerBoomStoryManager::refreshView() {
    const auto galaxy = GalaxyService::Existing();
    const auto login = LoginService::Existing();
    if (!galaxy || !galaxy->IsServerBoomJump || !login || !login->UserPosition()) return;
    // A player standing in the tutorial galaxy gets no story, even after a jump.
    if (login->UserPosition()->s == kTutorialGalaxy) return;
    const Ptr<ServerVO> row = ServerConfProxy::GetInstance()->GetDataVOByID(login->BaseK());
    if (const Ref<ServerBoomStoryView> view = ServerBoomStoryView::Create()) view->initView(row->Type);
}

} // namespace zen
