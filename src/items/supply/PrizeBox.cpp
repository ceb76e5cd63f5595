/*
 * Drives the station's supply box, the dialog it opens and an effect that lives while its node is
 * enabled. The record from PrizeBoxService sets the state: the time left is its ready time minus
 * server time, and two panels swap when that falls below one second. The box listens for PRIZE_BOX
 * and starts its tasks over when an event finds a record, while the dialog keeps the record it
 * found at its start. Taking the gift only sends a request; the new record comes back through the
 * event.
 */
#include "items/supply/PrizeBox.h"

#include "base/Date.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/awards/AwardVO.h"
#include "items/supply/AwardItemProxy.h"
#include "items/supply/PrizeBoxService.h"
#include "login/LoginService.h"
#include "missions/model/DailyService.h"
#include "startup/ABLoader.h"
#include "startup/LevelNameEnum.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.015f;
// Seconds to hold off after asking for the new day's record, so that the request is not sent again
// each second while the answer is on its way.
constexpr float kDayAskedAgainAfter = 30;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

// HasInstance is asked first, so GetInstance is not reached when there is no login service.
bool IsLoggedIn() { return LoginService::HasInstance() && LoginService::GetInstance()->IsLogined(); }

// Seconds until the box is ready, zero or negative once it is. Taken at 1,000 with a cost of 300,
// it gives 200 at 1,100 and -50 at 1,350.
int64_t LeftOf(const DBReward& record) { return PrizeBoxService::ReadyTime(record) - Now(); }

// The pad goes before values below ten: with "0", 7 gives "07" and 12 stays "12". Callers pass no
// negative value, which would get its pad before the minus sign.
std::string TwoDigits(int64_t value, std::string_view pad) {
    return (value < 10 ? std::string(pad) : std::string()) + std::to_string(value);
}

} // namespace

std::string PrizeBox::TimeString(int64_t seconds, std::string_view pad, std::string_view separator) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    return TwoDigits(s / 60 % 60, pad) + std::string(separator) + TwoDigits(s % 60, pad);
}

void PrizeBox::Describe(Type<PrizeBox>& type) {
    type.Field("m_pText", &PrizeBox::m_pText)
        .Field("m_PanelN", &PrizeBox::m_PanelN)
        .Field("m_PanelS", &PrizeBox::m_PanelS)
        .Field("str1", &PrizeBox::str1)
        .Field("str2", &PrizeBox::str2)
        .Handler("OnClick", &PrizeBox::OnClick);
    // The label may be left unset, since OnCreate then looks for a node called "Text".
    type.Optional({"m_pText"});
}

void PrizeBox::OnCreate() {
    if (!m_pText) {
        if (const Ref<Node> text = GetNode()->Find("Text")) m_pText = text->GetComponent<Label>();
    }
}

// Activate runs on each enable, but the listener is added once, as m_Listening stays set from then
// on. Without a login the flag stays false, so a later enable tries again.
void PrizeBox::OnEnable() {
    Activate();
    if (m_Listening || !IsLoggedIn()) return;
    m_Listening = true;
    PrizeBoxService::GetInstance()->Listen(PrizeBoxService::PRIZE_BOX, {this, &PrizeBox::OnPrizeBox});
    OnPrizeBox();
}

// With no record the node switches itself off. Otherwise both tasks are stopped before they start
// again; without that, each event would leave one more countdown and one more day check running.
void PrizeBox::Activate() {
    const Ptr<DBReward> record = IsLoggedIn() ? PrizeBoxService::Record() : nullptr;
    if (!record) return GetNode()->SetActive(false);
    Setdata(record);
    m_DayCheck.Stop();
    m_DayCheck = StartTask(DayCheck());
    m_Countdown.Stop();
    m_Countdown = StartTask(Countdown());
}

void PrizeBox::Setdata(const Ptr<DBReward>& record) {
    m_data = record;
    Reschedule(kRefreshDelay, &PrizeBox::Refresh);
}

void PrizeBox::OnPrizeBox() {
    Activate();
    if (m_data) ShowPanels(LeftOf(*m_data) < 1);
}

void PrizeBox::ShowPanels(bool ready) {
    m_PanelN->SetActive(!ready);
    m_PanelS->SetActive(ready);
}

// Reads the time left from the server clock on every pass instead of counting down a number, so a
// late tick does not add up to an error. It ends once the box is ready; Activate has to start it
// again for the next record.
Task PrizeBox::Countdown() {
    while (true) {
        if (!IsLoggedIn() || !m_data) {
            co_await Wait::Seconds(1);
            continue;
        }
        const int64_t left = std::max<int64_t>(0, LeftOf(*m_data));
        if (m_pText) m_pText->SetText(TimeString(left, str1, str2));
        if (left > 0) {
            co_await Wait::Seconds(1);
            continue;
        }
        Ready();
        // Replaces the zero time that was written a moment ago in this same pass.
        if (m_pText) m_pText->SetKey("com@ReceiveStationTimedBonus");
        co_return;
    }
}

// Runs once at the end of a countdown. The voice is played only on the station scene, and not
// while a sign-in is waiting or the welcome voice node exists, so that the two do not talk over
// each other.
void PrizeBox::Ready() {
    ShowPanels(true);
    const bool signInWaits = DailyService::HasInstance() && DailyService::GetInstance()->canSign();
    const bool welcoming = signInWaits || bool(Scene::Find("WelcomeVoiceManager"));
    if (!welcoming && Scene::ActiveName() == LevelNameEnum::StationScene) {
        SoundManager::PlaySound(&SoundManager::m_PrizeBoxCanGet_Voice);
    }
    Reschedule(kRefreshDelay, &PrizeBox::Refresh);
}

void PrizeBox::Refresh() {
    // Shows the panels that fit the record; this never arms another refresh.
    if (m_data) ShowPanels(LeftOf(*m_data) < 1);
}

// Compares whole days by integer division: with 86,400 s to a day, a record begun at 86,399 is of
// day 0, and at 86,400 the clock is in day 1, so the new record is asked for. The task has no end
// of its own and runs until its handle is stopped.
Task PrizeBox::DayCheck() {
    co_await Wait::Seconds(1);
    while (true) {
        const Ptr<DBReward> record = IsLoggedIn() ? PrizeBoxService::Record() : nullptr;
        if (record && record->begin_time / kSecondsPerDay != Now() / kSecondsPerDay) {
            PrizeBoxService::GetInstance()->reqPrizeOverDay();
            co_await Wait::Seconds(kDayAskedAgainAfter);
        }
        co_await Wait::Seconds(1);
    }
}

void PrizeBox::OnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    PrizeDialogView::create();
}

void PrizeBox::OnDestroy() { m_data = nullptr; }

void PrizeDialogView::Describe(Type<PrizeDialogView>& type) {
    type.Field("boxSprite", &PrizeDialogView::boxSprite)
        .Field("boxOpenSprite", &PrizeDialogView::boxOpenSprite)
        .Handler("okBtnOnClick", &PrizeDialogView::okBtnOnClick)
        .Handler("closeBtn", &PrizeDialogView::closeBtn);
}

Ref<PrizeDialogView> PrizeDialogView::create() { return Instantiate<PrizeDialogView>(kTemplate); }

// The record is taken once and is not replaced by later events, so the dialog keeps to the box it
// was opened for.
void PrizeDialogView::OnStart() {
    m_data = PrizeBoxService::Record();
    CallLater(kRefreshDelay, &PrizeDialogView::Refresh);
}

Ref<Node> PrizeDialogView::Part(std::string_view path) const { return GetNode()->Find(path); }

// A path without a node, or a node without a label, is passed over silently.
void PrizeDialogView::SetText(std::string_view path, std::string_view text) {
    if (const Ref<Node> node = Part(path)) {
        if (const auto label = node->GetComponent<Label>()) label->SetText(text);
    }
}

// A dialog without a record also goes to ShowReady, which then has no award to show.
void PrizeDialogView::Refresh() {
    if (m_data && Now() < PrizeBoxService::ReadyTime(*m_data)) return ShowCounting();
    ShowReady();
}

void PrizeDialogView::ShowCounting() {
    SetText("Dialog/title/titleTxt", LM::GetText("com@mysterGift"));
    SetText("Dialog/title/detailTxt", LM::GetText("com@mysterGiftDetail"));
    SetText("Dialog/Button/Text", LM::GetText("com@yes"));
    if (const Ref<Node> big = Part("Dialog/ImageBig")) big->GetComponent<Image>()->SetPicture(boxSprite);
    if (const Ref<Node> small = Part("Dialog/ImageSmall")) small->SetActive(false);
    m_Countdown.Stop();
    m_Countdown = StartTask(Countdown());
}

// Writes the time before testing it, so zero is shown before the dialog turns to its ready state.
Task PrizeDialogView::Countdown() {
    while (true) {
        const int64_t left = m_data ? std::max<int64_t>(0, PrizeBoxService::ReadyTime(*m_data) - Now()) : 0;
        SetText("Dialog/countdown/Text", PrizeBox::TimeString(left));
        if (left == 0) break;
        co_await Wait::Seconds(1);
    }
    ShowReady();
}

// Reached from Refresh, or from Countdown when the time runs out. The award is null without a
// record or a matching row; the small picture is then hidden and the general gift text stands in
// for the award's name and number.
void PrizeDialogView::ShowReady() {
    SetText("Dialog/title/titleTxt", LM::GetText("com@congratulation"));
    SetText("Dialog/title/detailTxt", LM::GetText("com@mysterGiftDetailTwo"));
    SetText("Dialog/Button/Text", LM::GetText("com@Receive"));
    if (const Ref<Node> big = Part("Dialog/ImageBig")) big->GetComponent<Image>()->SetPicture(boxOpenSprite);
    const Ptr<PrizeBoxVO> gift = m_data ? AwardItemProxy::GetInstance()->FindDataVO(m_data->gift_id) : nullptr;
    const Ptr<AwardVO> award = gift ? New<AwardVO>(gift->ainfo) : nullptr;
    if (const Ref<Node> small = Part("Dialog/ImageSmall")) {
        small->SetActive(bool(award));
        if (award) small->GetComponent<Image>()->SetPicture(TResources::LoadSprite(award->Icon()));
    }
    SetText("Dialog/countdown/Text", award ? award->TextWithNum() : LM::GetText("com@mysterGift"));
    if (const Ref<Node> clock = Part("Dialog/countdown/Image")) clock->SetActive(false);
}

// Looks at the time again, because the same button only closes the dialog while the countdown
// runs. The dialog goes at once, without waiting for the answer.
void PrizeDialogView::okBtnOnClick() {
    if (m_data && Now() >= PrizeBoxService::ReadyTime(*m_data)) {
        CP::Record("PrizeDialogView/Dialog/Button", "", "");
        PrizeBoxService::GetInstance()->reqPrizeBox();
    }
    GetNode()->Destroy();
}

void PrizeDialogView::closeBtn() { GetNode()->Destroy(); }

void PrizeBoxEffectCtr::Describe(Type<PrizeBoxEffectCtr>& type) {
    type.Field("m_EffectName", &PrizeBoxEffectCtr::m_EffectName);
}

// If the effect cannot be loaded, Effect stays null, which OnDisable allows for. A loaded one is
// reset to sit exactly on its parent node.
void PrizeBoxEffectCtr::OnEnable() {
    const Ptr<Template> effect = ABLoader::loadAsset<Template>(m_EffectName, "bundle_ui");
    if (!effect) return Log::Error("PrizeBoxEffectCtr - {} is missing!", m_EffectName);
    Effect = effect->Instantiate(GetNode());
    Effect->SetLocalPosition({});
    Effect->SetLocalRotation({});
    Effect->SetLocalScale(Vec3(1));
}

// Each enable makes a new effect, so the old one has to go here or copies would pile up.
void PrizeBoxEffectCtr::OnDisable() {
    if (Effect) Effect->Destroy();
    Effect = nullptr;
}

} // namespace zen
