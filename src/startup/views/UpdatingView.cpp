/*
 * Runs the resource update at start-up, from the bundle list to the loaded language bundle.
 * `OnStart` attaches an `ABInit`, connects its handlers and starts it; after that the handlers
 * drive everything. Success leads through `OnCheckSucceeded` and `OnLanguageLoaded` to the
 * completion action. A failed or timed-out list leads through an alert to `StartOver`, which
 * replaces this object with a new one that takes over the action, and a failed check ends in
 * quitting the game.
 */
#include "startup/views/UpdatingView.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/Profile.h"
#include "core/ResourceUtil.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "net/PingCDN.h"
#include "net/StoredChoice.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/ABInit.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/views/LoadingView.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

#include <filesystem>

namespace zen {
namespace {

constexpr std::string_view kStartKey = "start_load_ab";
constexpr std::string_view kFinishKey = "finish_load_ab";
constexpr const char* kTimeOutText = "Time Out.";
constexpr uintmax_t kBytesPerMegabyte = 1024 * 1024;

void Report(std::string_view event, std::string_view param = {}) {
    if (!AnalyticsManager::HasInstance()) return;
    // An empty parameter is left out, so a failure without an error text is reported as the bare
    // event.
    if (param.empty()) return AnalyticsManager::GetInstance()->CustomEvent(event);
    AnalyticsManager::GetInstance()->CustomEvent(event, std::string(param));
}

/// Once for each installation.
void ReportFirst(std::string_view key) {
    // The key is both the event's name and the mark in `Preferences` that it has been handled.
    if (Preferences::HasKey(key)) return;
    Report(key);
    Preferences::SetInt(key, 1);
}

struct StorageSpace {
    uintmax_t total = 0;
    uintmax_t free = 0;
};

/// In megabytes, of the disk that holds the profile and its downloads.
StorageSpace QueryStorage() {
    std::error_code error;
    // The form with an error code does not throw, so a failed query gives 0/0 in the report and
    // the failure alert still appears.
    const std::filesystem::space_info space = std::filesystem::space(Profile::Folder(), error);
    if (error) {
        Log::Warning("getSpace error {}", error.message());
        return {};
    }
    // Whole megabytes, rounded down: less than one counts as 0. `available` is the space that this
    // process may use, which can be less than what is free on the disk.
    return {space.capacity / kBytesPerMegabyte, space.available / kBytesPerMegabyte};
}

std::string ListFailureText(std::string_view error) {
    return fmt::format("{}\n{}", LM::GetText("com@checkABListFail"), error);
}

} // namespace

Ref<UpdatingView> UpdatingView::Create() { return Node::Create("UpdatingView")->AddComponent<UpdatingView>(); }

void UpdatingView::OnStart() {
    ReportFirst(kStartKey);
    LoadingView::Show()->SetStep(LoadingStepEnum::CHECK_AB);

    ab = GetNode()->AddComponent<ABInit>();
    ab->onLoadBundleListSucessHandler = {this, &UpdatingView::OnListLoaded};
    ab->onLoadBundleListFailHander = {this, &UpdatingView::OnListFailed};
    ab->onLoadBundleListTimeoutHander = {this, &UpdatingView::OnTimeOut};
    ab->onLoadBundleUpdateHandler = {this, &UpdatingView::OnBundleUpdate};
    ab->onCheckBundleSucessHandler = {this, &UpdatingView::OnCheckSucceeded};
    ab->onCheckBundleFailHandler = {this, &UpdatingView::OnCheckFailed};
    ab->onDownloadProgressHandler = {this, &UpdatingView::OnDownloadProgress};
    // Comes after the handlers are connected, so no result can arrive before someone listens.
    ab->init(LoginService::GetInstance()->ServerSourceVer);
}

void UpdatingView::OnListLoaded() {
    // With nothing to load, the view stays on the CHECK_AB step.
    if (ab->getNeedLoadBundlesCount() > 0) LoadingView::Show()->SetStep(LoadingStepEnum::LOAD_AB);
    Report("load_bundle_list_success");
}

void UpdatingView::OnListFailed(const std::string& error) {
    // The loading view goes before the alert comes up; the next round makes a new one in its
    // `OnStart`.
    LoadingView::Destroy();
    Alert::Show({this, [this] { StartOver(); }}, ListFailureText(error));
    Report("load_bundle_list_fail", error);
}

void UpdatingView::OnTimeOut() {
    LoadingView::Destroy();
    Alert::Show({this, [this] { AskAgainAfterTimeOut(); }}, ListFailureText(LM::GetText("com@checkABListTimeOut")));
    Report("load_bundle_list_fail", kTimeOutText);
}

void UpdatingView::AskAgainAfterTimeOut() { PingCDN::Ping({this, &UpdatingView::OnContentServerChosen}); }

void UpdatingView::OnContentServerChosen(const std::string& address) {
    // No address means that no content server was chosen, so the same alert returns and the player
    // can try again.
    if (address.empty()) return OnTimeOut();
    GameConfig::SOURCE_URL = address;
    // Stored as well as set, so the choice is kept beyond this round.
    kContentServerChoice.Store(address);
    StartOver();
}

void UpdatingView::StartOver() {
    const Ref<UpdatingView> next = Create();
    // Moved and not copied: the action passes to the new round and this object can no longer run
    // it.
    next->onCompleteAction = std::exchange(onCompleteAction, {});
    GetNode()->Destroy();
}

void UpdatingView::OnBundleUpdate(int loaded, int total, const std::string& bundleName, bool isPackaged) {
    Log::Info("loaded bundle {}/{}     {}  load_from_local: {}", loaded, total, bundleName, isPackaged);
    const Ref<LoadingView> view = LoadingView::Show();
    // Has to come before `setProgress`, which builds the text from this flag. With 3 of 4 bundles
    // on the LOAD_AB step, the view then shows 76%, from 0.05 + 0.95 * 0.75.
    view->SetDownloadingAB(false);
    view->setProgress(static_cast<float>(loaded) / static_cast<float>(total));
}

void UpdatingView::OnDownloadProgress(int index, int count, const std::string&, double bytes) {
    const Ref<LoadingView> view = LoadingView::Show();
    view->SetDownloadingAB(true);
    // The text form leaves the bar where it is; only finished bundles move it.
    view->setProgress(fmt::format("[ {} / {} ]{}", index, count, ResourceUtil::ConvertBytesPreSecond(bytes)));
}

void UpdatingView::OnCheckSucceeded() {
    Report("LoadAndCache_asset_success");
    ABLoader::loadAssetBundle(std::string(LM::AssetBundleName),
                              {this, [this](const Ptr<Bundle>&) { OnLanguageLoaded(); }});
}

void UpdatingView::OnLanguageLoaded() {
    // Both resets wait for the language bundle and come before the completion action, so whatever
    // the action starts finds the texts already reset.
    LM::Reset();
    LMForConf::Reset();
    // Asks for an existing view, because `Show` would bring up a new one just to fill it.
    if (LoadingView::HasInstance()) LoadingView::GetInstance()->setProgress(1.0f);
    if (const Action done = std::exchange(onCompleteAction, {})) done();
    GetNode()->Destroy();
    // Uses no member, so it may follow the destruction of the node.
    ReportFirst(kFinishKey);
}

void UpdatingView::OnCheckFailed() {
    // The figures go only to the report and the log. Every failed check shows the low storage
    // message, whatever they say.
    const StorageSpace space = QueryStorage();
    const std::string figures = fmt::format("{}/{}", space.free, space.total);
    Report("LoadAndCache_asset_fail", figures);
    Log::Warning("Failed to load and cache asset {}", figures);
    // Hidden is enough here, since the alert leads to quitting and no new round follows.
    LoadingView::Hide();
    Alert::Show([] { New<QuitGameCommand>()->Excute({}); }, LM::GetText("com@lowStorage"));
}

void UpdatingView::OnDestroy() {
    // `ab` is still unset if the node goes before `OnStart` has run.
    if (ab) {
        ab->onLoadBundleListSucessHandler = {};
        ab->onLoadBundleListFailHander = {};
        ab->onLoadBundleUpdateHandler = {};
        ab->onCheckBundleSucessHandler = {};
        ab->onCheckBundleFailHandler = {};
        ab->onDownloadProgressHandler = {};
    }
    onCompleteAction = {};
}

} // namespace zen
