/*
 * Runs the welcome for a returning player: BackFlowManager opens either the small guided tour or
 * the large view, and BackFlowGuidView plays the tour. The tour darkens the scene, types a text,
 * fades the light back in, types a second text and then shows the awards. The award request goes
 * out as the tour starts, and the tour closes normally only when both the reply and the last step
 * are in. The manager owns the scene's light values, which CloseLight must save before FadeInLight
 * can return to them. Destroying the view brings back the menu, the hints and the light, however
 * it ended.
 */
#include "missions/views/backflow/BackFlowGuidView.h"

#include "core/LM.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "items/awards/ShowAwardListView.h"
#include "missions/model/BackFlowService.h"
#include "missions/views/backflow/BackFlowLargeView.h"
#include "ui/view/PartHelpers.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

using namespace view_parts;

constexpr std::string_view kStationLight = "Station_Directional light";
constexpr std::string_view kStationEffect = "Station_Eff_51";
constexpr std::string_view kSkyTint = "_Tint";
constexpr float kStepDelay = 0.3f;
constexpr float kCloseSeconds = 0.1f;

// Null when the scene has no such node or the node has no light; both users test for it.
Ref<Light> StationLight() {
    const Ref<Node> node = Scene::Find(kStationLight);
    return node ? node->GetComponent<Light>() : nullptr;
}

/// The sky that the main camera draws: its own, or else the scene's.
Ptr<Material> CurrentSky() {
    const Ref<Camera> camera = Camera::Main();
    if (camera && camera->Sky()) return camera->Sky();
    return Environment::Sky();
}

// White stands in when there is no sky, and SetSkyTint then does nothing.
Color SkyTint() {
    const Ptr<Material> sky = CurrentSky();
    return sky ? sky->GetColor(kSkyTint) : Color(1, 1, 1, 1);
}

void SetSkyTint(const Color& tint) {
    if (const Ptr<Material> sky = CurrentSky()) sky->SetColor(kSkyTint, tint);
}

Ptr<BackFlowService> Returns() { return BackFlowService::Existing(); }

} // namespace

void BackFlowManager::Describe(Type<BackFlowManager>& type) {
    type.Field("baseEnvironmentColor", &BackFlowManager::baseEnvironmentColor)
        .Field("baseSkyBoxColor", &BackFlowManager::baseSkyBoxColor)
        .Field("baseLightIntensity", &BackFlowManager::baseLightIntensity)
        .Field("offEnvironmentColor", &BackFlowManager::offEnvironmentColor)
        .Field("offSkyBoxColor", &BackFlowManager::offSkyBoxColor)
        .Field("offLightIntensity", &BackFlowManager::offLightIntensity)
        .Field("aniTime", &BackFlowManager::aniTime)
        .Field("effctObj", &BackFlowManager::effctObj);
    type.Optional({"effctObj"});
}

void BackFlowManager::OnCreate() {
    // The scene's own manager is the one that counts while the scene lives.
    ClaimInstance();
}

void BackFlowManager::OnStart() {
    const auto service = Returns();
    if (!service || !service->IsInit()) return;
    // The small tour is tested first, so it wins if the service reports both kinds.
    if (service->IsSmallBackFlow()) {
        BackFlowGuidView::Create();
    } else if (service->IsLargeBackFlow()) {
        BackFlowLargeView::Create();
        service->SetIsLargePopup(true);
    }
}

// Saves the current values before it overwrites them, because FadeInLight uses them as its target.
// Two calls without a fade between them would save the dark values as the base.
void BackFlowManager::CloseLight() {
    baseEnvironmentColor = Environment::Ambient();
    baseSkyBoxColor = SkyTint();
    Environment::SetAmbient(offEnvironmentColor);
    SetSkyTint(offSkyBoxColor);
    if (const Ref<Light> light = StationLight()) {
        baseLightIntensity = light->Intensity();
        light->SetIntensity(0);
    }
    if (const Ref<Node> effect = Scene::Find(kStationEffect)) effect->SetActive(false);
}

// Moves ambient colour, sky tint and light together from the off values to the saved base ones, a
// step per frame. With aniTime 2, an elapsed 0.5 gives t = 0.25.
Task BackFlowManager::FadeInLight(Callback<> done) {
    const Ref<Light> light = StationLight();
    float elapsed = 0;
    while (elapsed < aniTime) {
        elapsed += Time::Delta();
        co_await Wait::EndOfFrame();
        // The last frame usually overshoots aniTime; the clamp makes it land exactly on the base
        // values.
        const float t = aniTime > 0 ? std::clamp(elapsed / aniTime, 0.f, 1.f) : 1.f;
        Environment::SetAmbient(Lerp(offEnvironmentColor, baseEnvironmentColor, t));
        SetSkyTint(Lerp(offSkyBoxColor, baseSkyBoxColor, t));
        if (light) light->SetIntensity(Lerp(offLightIntensity, baseLightIntensity, t));
    }
    if (effctObj) effctObj->SetActive(true);
    if (done) done();
}

void BackFlowGuidView::Describe(Type<BackFlowGuidView>& type) { type.Handler("OnNext", &BackFlowGuidView::OnNext); }

Ref<BackFlowGuidView> BackFlowGuidView::Create() { return Instantiate<BackFlowGuidView>(kTemplate); }

void BackFlowGuidView::OnCreate() {
    BaseCanvas::OnCreate();
    panel = GetNode()->Find("Panel");
    tipsLb = Part<Label>(GetNode(), "Panel/Panel/Text");
    // Subscribed before OnStart sends the request, so the reply finds its listeners in place.
    if (const auto service = Returns()) {
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_SUCCESS, {this, &BackFlowGuidView::OnGetAwardSuccuss});
        service->Listen(BackFlowService::ON_GET_BACKFLOWAWARD_FAIL, {this, &BackFlowGuidView::OnGetAwardFail});
    }
}

void BackFlowGuidView::OnStart() {
    // Its own opening: counted as a view that only holds back pop-ups, shown at once.
    if (const auto views = ViewManager::Existing())
        views->ShowBaseCanvas(GetNode(), GetComponent<Canvas>(), CanvasType::Ignore);
    if (const auto service = Returns()) service->ReqGetBackFlowAward();
    OnNext();
}

// Undoes what the first step did, also when a failed request closes the tour midway. The typing is
// stopped so that it does not outlive the label.
void BackFlowGuidView::OnDestroy() {
    if (const auto service = Returns()) service->SetIsGuidOver(true);
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
    textTween.Kill();
    MainMenuView::Show();
    QuickHintView::Show();
    if (const auto manager = BackFlowManager::Existing()) manager->ShowLight();
}

// Called at start and for each tap. While text is typing, a tap only completes it, and the next
// tap moves on; while the light fades, there is no typing to complete and the tap has no effect.
void BackFlowGuidView::OnNext() {
    if (step > kSteps) step = 0;
    if (canOperation) return RunStep();
    if (textTween.IsActive()) textTween.Complete();
}

// Runs the current step without advancing it. Steps 0 and 2 type a text, and OnTyped then raises
// step; step 1 has no text, so it raises step itself and goes straight on to step 2. From step 3
// the tour is over.
void BackFlowGuidView::RunStep() {
    switch (step) {
    case 0:
        MainMenuView::Hide();
        QuickHintView::Hide();
        if (const auto manager = BackFlowManager::Existing()) manager->CloseLight();
        TypeText(0);
        break;
    case 1:
        // Keeps taps from starting the fade again; OnTyped allows them once the second text is
        // done.
        canOperation = false;
        Show(panel, false);
        if (const auto manager = BackFlowManager::Existing()) {
            manager->ShowLight({this, [this] {
                                    Show(panel, true);
                                    ++step;
                                    RunStep();
                                }});
        } else {
            // With no manager there is no light to fade, so the same advance happens at once.
            Show(panel, true);
            ++step;
            RunStep();
        }
        break;
    case 2: TypeText(1); break;
    default:
        isOver = true;
        TryFinish();
        break;
    }
}

void BackFlowGuidView::TypeText(int index) {
    if (!tipsLb) return;
    tipsLb->SetText("");
    // The index is appended to the key, so index 1 reads com@BackFlowGuidTips1.
    currentStr = LM::GetText("com@BackFlowGuidTips" + std::to_string(index));
    canOperation = false;
    textTween = Tween::TypeText(tipsLb, currentStr, DoTextTime).OnComplete({this, &BackFlowGuidView::OnTyped});
}

void BackFlowGuidView::OnTyped() {
    canOperation = true;
    ++step;
    currentStr.clear();
}

// The reply and the end of the steps can come in either order. Both sides call this, and the later
// one gets through.
void BackFlowGuidView::TryFinish() {
    if (!infos || !isOver) return;
    // Copied before Close, which can destroy this view and its members.
    const List<Ptr<AwardInfo>> awards = *infos;
    Close();
    if (!awards.Empty()) ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), awards);
}

void BackFlowGuidView::OnGetAwardSuccuss(const List<Ptr<AwardInfo>>& awards) {
    infos = awards;
    TryFinish();
}

// Closes at once, without waiting for the remaining steps.
void BackFlowGuidView::OnGetAwardFail() { Close(); }

void BackFlowGuidView::Close() {
    // Only the first call goes on, so the closing animation and the destruction are not started
    // twice.
    if (std::exchange(isClosing, true)) return;
    const Ref<Node> target = GetNode()->Find("Target");
    if (!panel || !target) return GetNode()->Destroy();
    Tween::Scale(panel, target->LocalScale(), kCloseSeconds);
    // Both tweens last kCloseSeconds, so waiting for the move alone is enough before destroying
    // the view.
    Tween::MoveLocal(panel, target->LocalPosition(), kCloseSeconds).OnComplete({this, [this] {
                                                                                    GetNode()->Destroy();
                                                                                }});
}

void BackFlowGuidView::OpenLight(bool on) {
    Show(panel, !on);
    Environment::SetAmbient(on ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
}

Task BackFlowGuidView::DelayNext() {
    canOperation = false;
    co_await Wait::Seconds(kStepDelay);
    Show(panel, true);
    RunStep();
}

} // namespace zen
