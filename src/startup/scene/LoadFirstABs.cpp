/*
 * Runs the loading as one chain of coroutines: bundles, then views, then pools. Each stage starts
 * work that answers through callbacks, and waits by looking at a shared flag once a frame.
 * Progress goes to the loading view if there is one. m_IsDone is set at the very end, and
 * InitConfigScene holds its scene until then.
 */
#include "startup/scene/LoadFirstABs.h"

#include "platform/analytics/AnalyticsManager.h"
#include "startup/ABInit.h"
#include "startup/ABLoader.h"
#include "startup/scene/UIPreLoader.h"
#include "startup/views/LoadingView.h"

namespace zen {
namespace {

constexpr float kAfterBundles = 0.1f;
constexpr float kAfterPools = 0.2f;

LoadFirstABs::PoolFilling g_FillPools = nullptr;

void Report(std::string_view event, const AnalyticsParams& params = {}) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, params);
}

void SetStep(LoadingStepEnum step) {
    if (LoadingView::HasInstance()) LoadingView::GetInstance()->SetStep(step);
}

void SetProgress(float progress) {
    if (LoadingView::HasInstance()) LoadingView::GetInstance()->setProgress(progress);
}

List<std::string> BundlesNotLoaded() {
    // Without a bundle list there is nothing to load, and LoadBundles ends at once.
    if (!ABInit::dic) return {};
    return ABInit::dic->Keys().Where([](const std::string& name) { return !ABLoader::getABByName(name); });
}

} // namespace

void LoadFirstABs::SetPoolFilling(PoolFilling fill) { g_FillPools = fill; }

void LoadFirstABs::OnStart() { StartTask(LoadAll()); }

Task LoadFirstABs::LoadAll() {
    co_await LoadBundles();
    Report("finish_upload_ab_to_mem");
    co_await Wait::Seconds(kAfterBundles);
    co_await PreloadViews();
    co_await FillPools();
    SetProgress(1);
    co_await Wait::Seconds(kAfterPools);
    // Set only after the last pause, so the full bar stays in view for a moment.
    m_IsDone = true;
}

Task LoadFirstABs::LoadBundles() {
    SetStep(LoadingStepEnum::INIT_AB);
    const double start = Time::Real();
    const List<std::string> bundles = BundlesNotLoaded();
    Report("start_upload_ab_to_mem", {{"bundleNum", bundles.Count()}});
    // Leaving here also keeps onCount from dividing by a total of 0.
    if (bundles.Empty()) {
        Log::Warning("没有新的场景相关bundle需要读取");
        co_return;
    }
    // Shared with the callback, which may answer within the call or frames later; the loop copes
    // with both. The bool it receives is ignored, so either answer ends the wait.
    const Ptr<bool> done = New<bool>(false);
    // With 3 of 12 bundles answered, the bar stands at 0.25.
    const auto onCount = [total = bundles.Count()](int answered) {
        SetProgress(static_cast<float>(answered) / static_cast<float>(total));
    };
    ABLoader::loadAssetBundles(bundles, {this, [done](bool) { *done = true; }}, {this, onCount});
    while (!*done) co_await Wait::NextFrame();
    Log::Warning("场景相关bundle读取成功  time: {}", Time::Real() - start);
}

Task LoadFirstABs::FillPools() {
    SetStep(LoadingStepEnum::END);
    if (!g_FillPools) co_return;
    const Ptr<bool> done = New<bool>(false);
    // The filling has to call its first delegate; otherwise this loop goes on and m_IsDone stays
    // false.
    g_FillPools({this, [done] { *done = true; }}, {this, SetProgress});
    while (!*done) co_await Wait::NextFrame();
}

Task LoadFirstABs::PreloadViews() {
    SetStep(LoadingStepEnum::PRELOAD_UI);
    const Ptr<bool> done = New<bool>(false);
    UIPreLoader::load(UIPreLoader::needPreLoadArr, {this, SetProgress}, {this, [done] { *done = true; }});
    while (!*done) co_await Wait::NextFrame();
}

} // namespace zen
