/*
 * Carries the player from scene to scene under an overlay. LoadScene stores the target and creates
 * the overlay, whose Run coroutine closes it, loads the scene, reports the time, opens it and
 * destroys the node. ThroughLoadingUI dresses the overlay with a random background and a tip; its
 * lists of tips are static, so they last from one overlay to the next.
 */
#include "startup/scene/ThroughLoading.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "protocol/Envelope.h"
#include "ui/sound/SoundManager.h"

#include <thread>
#include <unistd.h>

namespace zen {
namespace {

constexpr const char* kTemplate = "ui/ThroughLoading";
constexpr float kCloseSeconds = 0.5f;
// Longer than kCloseSeconds, so the closing movement has 0.1 seconds to spare before the load
// begins.
constexpr float kClosedWait = 0.6f;
// The picture's move takes kCloseSeconds in both directions, and the node is destroyed after this
// time; a shorter value would cut the move off.
constexpr float kOpenSeconds = 0.5f;
constexpr float kClosedSoundDip = 0.5f;
constexpr int64_t kBytesPerMegabyte = 1024 * 1024;

// Clears the static state that would otherwise outlive a reset: the lists of tips and the target
// scene.
const Singletons::ResetHook kReset([] {
    ThroughLoadingUI::Reset();
    ThroughLoading::nextScene.clear();
});

/// From the processor's description in /proc/cpuinfo, such as "model name" or "cpu MHz".
std::string CpuField(std::string_view field) {
    // The first line that begins with the field and has a colon wins: "cpu MHz : 2400.000" gives
    // "2400.000". An unreadable file or an absent field gives an empty string.
    for (const std::string& line : Split(ReadFile("/proc/cpuinfo").value_or(""), '\n')) {
        if (!line.starts_with(field)) continue;
        const size_t colon = line.find(':');
        if (colon != std::string::npos) return Trim(line.substr(colon + 1));
    }
    return {};
}

int64_t SystemMemoryMegabytes() {
    // sysconf answers -1 when it cannot tell, which ends as 0 here. The pages are widened to 64
    // bits before multiplying: 2097152 pages of 4096 bytes make 8192 megabytes.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<int64_t>(pages) * pageSize / kBytesPerMegabyte : 0;
}

} // namespace

void ThroughLoading::Describe(Type<ThroughLoading>& type) {
    type.Field("m_Image", &ThroughLoading::m_Image)
        .Field("m_Text", &ThroughLoading::m_Text)
        .Field("m_Panel", &ThroughLoading::m_Panel)
        .Field("m_Picture", &ThroughLoading::m_Picture)
        .Field("m_Start", &ThroughLoading::m_Start)
        .Field("m_End", &ThroughLoading::m_End);
}

void ThroughLoading::LoadScene(const std::string& sceneName) {
    // Must be set before the overlay exists, because Run takes its target from here.
    nextScene = sceneName;
    g_Instance = Instantiate<ThroughLoading>(kTemplate);
}

std::string ThroughLoading::DeviceDescription() {
    // Text that is missing or not a number becomes 0 in the description, and "2399.8" becomes
    // 2400. Width and height are the one pair joined by an underscore, as in 1920_1080.
    const std::string megahertz = CpuField("cpu MHz");
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}_{}", DeviceInfo::Name(), "OpenGL ES 3",
                       DeviceInfo::OperatingSystem(), std::thread::hardware_concurrency(),
                       RoundToInt(ParseDouble(megahertz).value_or(0)), CpuField("model name"), 0,
                       SystemMemoryMegabytes(), Screen::Width(), Screen::Height());
}

void ThroughLoading::OnCreate() {
    g_Instance = this;
    // Run continues after the new scene has replaced the old one, so the node must outlive the
    // change.
    GetNode()->KeepAcrossScenes();
}

void ThroughLoading::OnStart() {
    // The closing movement fills the image from 0 to 1, and so needs it empty at first.
    m_Image->SetFillAmount(0);
    m_Text->SetActive(false);
    StartTask(Run());
}

// Shows the picture, slides it to the given node's place and hides it on arrival. Run calls it
// toward m_End while closing and toward m_Start while opening.
void ThroughLoading::MovePicture(const Ref<Node>& toward) {
    if (!m_Picture || !m_Start || !toward) return;
    m_Picture->SetActive(true);
    Tween::MoveLocal(m_Picture, toward->LocalPosition(), kCloseSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [this] { m_Picture->SetActive(false); }});
}

Task ThroughLoading::Run() {
    co_await Wait::NextFrame();
    // The effects go quieter while the overlay is closed. The dip is never stored, so a game that ends in the
    // middle of the way comes back at the player's own volume.
    if (SoundManager::HasInstance()) {
        SoundManager::GetInstance()->SetSoundDip(kClosedSoundDip);
        SoundManager::PlaySound(&SoundManager::m_loading_screen_in);
    }
    Tween::Property(m_Image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, kCloseSeconds).SetEase(Ease::OutCubic);
    m_Picture->SetLocalPosition(m_Start->LocalPosition());
    MovePicture(m_End);
    co_await Wait::Seconds(kClosedWait);

    m_Text->SetActive(true);
    // The clock starts once the overlay is closed, so the reported time covers the load and the
    // single frames around it, but neither movement.
    const double start = Time::Real();
    // These frames let the text that was just switched on be drawn before the load starts.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    // Copied once, so the load and the report name the same scene even if nextScene changes in
    // between.
    const std::string scene = nextScene;
    Scene::Load(scene);
    co_await Wait::NextFrame();

    Report(scene, Time::Real() - start);
    m_Text->SetActive(false);
    if (SoundManager::HasInstance()) {
        SoundManager::PlaySound(&SoundManager::m_loading_screen_out);
        SoundManager::GetInstance()->SetSoundDip(1);
    }
    Tween::Property(m_Panel, &Image::FillAmount, &Image::SetFillAmount, 0.0f, kOpenSeconds).SetEase(Ease::OutCubic);
    MovePicture(m_Start);
    co_await Wait::Seconds(kOpenSeconds);
    GetNode()->Destroy();
}

// Analytics gets the time with its fraction, the server gets whole seconds: 2.6 is sent to it as
// 3.
void ThroughLoading::Report(const std::string& scene, double seconds) {
    Log::Warning("读取场景: {}   用时: {}", scene, seconds);
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->CustomEvent("load_scene",
                                                     {{"time", static_cast<float>(seconds)}, {"sceneName", scene}});
    }
    if (SocketWrapper::HasInstance()) {
        const Ptr<CsInfo> envelope =
            MakeEnvelope(CmdReqReportTime{.use_time = RoundToInt(seconds), .type = scene, .info = DeviceDescription()});
        SocketWrapper::GetInstance()->SendData(envelope);
    }
    SpecialEventManager::GetInstance()->OnSceneLoaded();
}

void ThroughLoading::OnDestroy() {
    // Brings the effects back to full volume even when the overlay is destroyed before Run has
    // done so; after a complete run it changes nothing.
    if (SoundManager::HasInstance()) SoundManager::GetInstance()->SetSoundDip(1);
    // A newer overlay may already have taken the place, and must not be cleared by an older one
    // that goes.
    if (g_Instance == this) g_Instance = nullptr;
}

// Draws at random from the tips not used in this round. The pool is filled on first need with the
// numbers from 0 to 29 that have a text, and is then kept until Reset.
int ThroughLoadingUI::NextTip() {
    if (g_PoolList.Empty()) {
        for (int i = 0; i < TOTAL_NUM; ++i) {
            if (LM::HasText(fmt::format("{}{}", LANG_NAME, i))) g_PoolList.Add(i);
        }
    }
    // No number has a text; going on would pick from an empty list.
    if (g_PoolList.Empty()) return -1;
    List<int> candidates = g_PoolList.Where([](int tip) { return !g_UsedList.Contains(tip); });
    // The round is over and every tip is open again. With a pool of 0, 1 and 4 and 0 and 4 used, 1
    // is the only choice; the next call clears the list and may even give 1 again.
    if (candidates.Empty()) {
        g_UsedList.Clear();
        candidates = g_PoolList;
    }
    const int tip = candidates[Random::Range(0, candidates.Count())];
    g_UsedList.Add(tip);
    return tip;
}

void ThroughLoadingUI::Describe(Type<ThroughLoadingUI>& type) {
    type.Field("m_Background", &ThroughLoadingUI::m_Background).Field("m_Tip", &ThroughLoadingUI::m_Tip);
}

void ThroughLoadingUI::Reset() {
    g_PoolList.Clear();
    g_UsedList.Clear();
}

void ThroughLoadingUI::OnStart() {
    // The upper bound is left out, so 3 backgrounds give loading/1 to loading/3.
    const std::string background = fmt::format("loading/{}", Random::Range(1, kBackgrounds + 1));
    m_Background->SetPicture(Resources::Load<Picture>(background));
    const int tip = NextTip();
    // Without a tip the label keeps the text it has.
    if (tip < 0) return;
    if (const Ref<Label> label = m_Tip->GetComponentInChildren<Label>(Search::All)) {
        label->SetText(LM::GetText(fmt::format("{}{}", LANG_NAME, tip)));
    }
}

} // namespace zen
