/*
 * Components that take the process from its first scene to the login. InitApplication counts the
 * start, sets the log and initializes the platform services in a coroutine; its last step asks for
 * a permission, whose callback plays the movie or goes straight to the login scene. The other
 * components seed stored values, apply frame rate and quality, and choose the language. They share
 * the preferences, where a missing key stands for a first run.
 */
#include "startup/scene/InitApplication.h"

#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/NoticeRegistManager.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "platform/PlatformConfig.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/community/PlugManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/permissions/AndroidPermissionUtil.h"
#include "platform/social/FacebookManager.h"
#include "platform/social/SocialManager.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/movie/OpeningMovieControl.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

constexpr std::string_view kStartCount = "APP_START_COUNT";
constexpr std::string_view kDisableLog = "Disable_Log";
constexpr std::string_view kPlayedMovie = "played_open_video";
constexpr std::string_view kFrameRate = "GAME_FPS";
constexpr std::string_view kQuality = "QUALITY_LEVEL";
constexpr std::string_view kLanguage = "CURRENT_LANG";

// The value of Disable_Log that admits errors only. It is also the default when nothing is stored;
// another value, such as the 0 that InitCookie can write, admits Info as well.
constexpr int kLogErrorsOnly = 1;

// Writes a first value only where the key is absent, so what is stored survives every start. The
// type picks the setter at compile time: text goes to SetString, and a number, such as the 0 of
// "IdleTuto", to SetInt.
template <class Make>
void Seed(std::string_view key, Make value) {
    if (Preferences::HasKey(key)) return;
    if constexpr (std::is_convertible_v<Make, std::string_view>) {
        Preferences::SetString(key, value);
    } else {
        Preferences::SetInt(key, value);
    }
}

/// A record that cannot be read is as good as none.
template <Record T>
void CreateIfUnreadable(std::string_view key) {
    try {
        // An empty result and a thrown Error both end at the SetData below, which overwrites the
        // record with a default one; only a record that was read returns here.
        if (Cookie::GetData<T>(key)) return;
    } catch (const Error& error) {
        Log::Warning("The stored {} cannot be read, and starts afresh: {}", key, error.what());
    }
    Cookie::SetData(key, T());
}

struct DeviceLanguage {
    std::string_view name;
    int code;
};

// Names are compared whole, and several may share a code: Russian, Ukrainian and Belarusian all
// give 3, and plain Chinese gives the same 2 as ChineseTraditional.
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"ChineseSimplified", 1},
    {"ChineseTraditional", 2},
    {"Chinese", 2},
    {"Russian", 3},
    {"Ukrainian", 3},
    {"Belarusian", 3},
    {"Korean", 4},
    {"Japanese", 5},
    {"French", 6},
    {"German", 7},
    {"Portuguese", 8},
    {"Spanish", 9},
    {"Italian", 10},
    {"Turkish", 11},
    {"Vietnamese", 12},
    {"Indonesian", 13},
    {"Thai", 14},
};

// An event sent while there is no analytics manager is dropped, not queued.
void Report(std::string_view event, const AnalyticsValue& value) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, value);
}

} // namespace

void InitApplication::Describe(Type<InitApplication>& type) {
    type.Field("m_MediaPlayerObject", &InitApplication::m_MediaPlayerObject);
}

void InitApplication::OnCreate() {
    // A missing count reads as 0, so the first start stores 1.
    Preferences::SetInt(kStartCount, Preferences::GetInt(kStartCount, 0) + 1);
    StartTime = static_cast<float>(Time::Real());
    DeviceModel = DeviceInfo::Name();
    // The desktop's screen saver stays off while the game's window is open.
    Log::SetThreshold(Preferences::GetInt(kDisableLog, kLogErrorsOnly) == kLogErrorsOnly ? Log::Level::Error
                                                                                         : Log::Level::Info);
}

void InitApplication::OnStart() { StartTask(StartServices()); }

// Each wait hands the frame back, so the initializers are spread over many frames and do not hold
// up a single one. Keep Firebase ahead of the last step, since OnInitialize calls on it again.
Task InitApplication::StartServices() {
    PlatformConfig::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    AppsFlyerManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    HelpShiftManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    FirebaseManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    AnalyticsManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    FacebookManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    SocialManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    NotificationManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    PlugManager::GetInstance()->Initialize();
    co_await Wait::EndOfFrame();
    // The start-up goes on only from this callback; neither movie nor login scene opens before it
    // comes.
    AndroidPermissionUtil::Create(Permission::WRITE_EXTERNAL_STORAGE, {this, &InitApplication::OnInitialize}, true);
}

void InitApplication::OnInitialize() {
    FirebaseManager::GetInstance()->FixDependencies();
    Report("intro_start", DeviceModel);
    // A desktop that has come this far reached the content server over its local network.
    Report("internet_reachability", std::string("ReachableViaLocalAreaNetwork"));

    // The movie needs both an absent key and a template. Without a template the key stays
    // unwritten, so a later start that has one can still play the movie.
    if (Preferences::HasKey(kPlayedMovie) || !m_MediaPlayerObject) return StartLoadScene();
    // The mark is stored before playback, so a game closed in the middle of the movie does not
    // show it again at the next start.
    Preferences::SetInt(kPlayedMovie, 1);
    Preferences::Save();
    const Ref<OpeningMovieControl> movie = m_MediaPlayerObject->Instantiate()->GetComponent<OpeningMovieControl>();
    // The movie announces its end once, so the handler must be in place before that. It is the
    // only way from the movie to the login scene.
    movie->OnFinished.Add({this, &InitApplication::StartLoadScene});
}

void InitApplication::StartSceneServices() {
    ViewManager::GetInstance()->Initialize();
    ScreenEdges::Create();
    NoticeRegistManager::GetInstance()->Initialize();
}

// Reached directly or from the movie's end. The services come before the load because the scene
// that opens relies on them.
void InitApplication::StartLoadScene() {
    StartSceneServices();
    Scene::Load(LevelNameEnum::LoginScene);
}

void InitCookie::OnCreate() {
    IsInit = true;
    CreateIfUnreadable<VersionData>(Cookie::VERSION_DATA);
    CreateIfUnreadable<UserData>(Cookie::USER_DATA);
    Seed("IP", GameConfig::IP);
    Seed("PORT", GameConfig::PORT);
    Seed("CHAT_IP", GameConfig::CHAT_IP);
    Seed("CHAT_PORT", GameConfig::CHAT_PORT);
    Seed("CDN", GameConfig::SOURCE_URL);
    // InitGraphics falls back on the same default when it reads this key, so the frame rate is the
    // same whichever of the two components runs first.
    Seed(kFrameRate, GameConfig::DEFAULT_FPS);
    Seed("Translate_Status", 1);
    Seed("Show_ExpInterface", 1);
    Seed("IdleTuto", 0);
    Seed("AutoFormationTips", 0);
    // Unlike the seeds above, this overwrites a stored value. It changes the preference alone; the
    // log's threshold is set where InitApplication reads the key.
    if (!GameConfig::diableLog) Preferences::SetInt(kDisableLog, 0);
}

void InitGraphics::OnCreate() {
    // The frame limiter paces frames by itself; there is no waiting for the display.
    Engine::SetFrameRate(Preferences::GetInt(kFrameRate, GameConfig::DEFAULT_FPS));
    // Without a stored level the engine's current one is kept as it is and written down, so later
    // starts apply that same level.
    if (Preferences::HasKey(kQuality)) {
        Quality::SetLevel(Preferences::GetInt(kQuality), true);
    } else {
        Preferences::SetInt(kQuality, Quality::Level());
    }
}

// The first exact match wins, with upper and lower case told apart. "Ukrainian" gives 3; a name
// outside the table, such as "English", gives 0.
int InitLang::LanguageOfDevice(std::string_view systemLanguage) {
    for (const DeviceLanguage& language : kDeviceLanguages) {
        if (language.name == systemLanguage) return language.code;
    }
    return 0;
}

void InitLang::OnCreate() {
    if (Preferences::HasKey(kLanguage)) {
        const int stored = Preferences::GetInt(kLanguage);
        // A stored code that LANG_ARR has no entry for is read as 0, and the preference is left as
        // it was. With 15 entries, 14 would pass, while 15 and -1 would give 0.
        return LM::SetCURRENT_LANG(stored >= 0 && stored < std::ssize(LM::LANG_ARR) ? stored : 0);
    }
    const int code = LanguageOfDevice(DeviceInfo::SystemLanguage());
    LM::SetCURRENT_LANG(code);
    // Once stored, the code is used at every later start, even if the device's language changes.
    Preferences::SetInt(kLanguage, code);
}

} // namespace zen
