/*
 * Draws the sign-in window from the day ids in the login data. On creation the window takes those
 * ids, on start it turns them into table rows, and after a short delay refreshView deals the rows
 * out to the bar, the count and the day slots. A slot past the number of rows is handed null and
 * draws itself sealed. Nothing here asks the server, so the login data must be up to date before
 * the window is made.
 */
#include "missions/views/daily/DailyAttendanceView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "missions/tables/DailyProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/text/TText.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/daily/DailyAttendanceView";
constexpr std::string_view kOpenName = "DailyAttendanceView(Clone)";
constexpr float kFirstDrawDelay = 0.085f;
constexpr int kHelpEntry = 9;

// Fills either gift panel. The panel is switched on last, so a missing row returns early and does
// not open it on an old picture.
void ShowGift(const Ref<Node>& panel, const Ref<Label>& text, const Ref<Image>& image,
              const Ptr<DailyAttendanceVO>& row) {
    if (!row) return;
    TResources::LoadSprite(image, row->iconStr(), "png");
    text->SetText(row->nameStr());
    panel->SetActive(true);
}

} // namespace

void DailyAttendanceView::Describe(Type<DailyAttendanceView>& type) {
    type.Field("getPanel", &DailyAttendanceView::getPanel)
        .Field("getPanelText", &DailyAttendanceView::getPanelText)
        .Field("getPanelImage", &DailyAttendanceView::getPanelImage)
        .Field("bigPanel", &DailyAttendanceView::bigPanel)
        .Field("bigPanelText", &DailyAttendanceView::bigPanelText)
        .Field("bigPanelImage", &DailyAttendanceView::bigPanelImage)
        .Field("ProgressBar", &DailyAttendanceView::ProgressBar)
        .Field("ProgressBarText", &DailyAttendanceView::ProgressBarText)
        .Field("BigGiftText", &DailyAttendanceView::BigGiftText)
        .Field("BigGiftImage", &DailyAttendanceView::BigGiftImage)
        .Field("titleText", &DailyAttendanceView::titleText)
        .Field("slots", &DailyAttendanceView::slots)
        .Handler("closeGetAwardPanel", &DailyAttendanceView::closeGetAwardPanel);
}

// The window is looked up by the name its node bears in the scene, so a second call while it is
// open returns the same window instead of stacking another. A node of that name without the
// component falls through to a new window.
Ref<DailyAttendanceView> DailyAttendanceView::create() {
    if (const Ref<Node> open = Scene::Find(kOpenName)) {
        if (const auto view = open->GetComponent<DailyAttendanceView>()) return view;
    }
    return Instantiate<DailyAttendanceView>(kTemplate);
}

void DailyAttendanceView::OnCreate() {
    BaseCanvas::OnCreate();
    getPanel->SetActive(false);
    bigPanel->SetActive(false);
    const auto login = LoginService::GetInstance();
    // Without login data the list stays empty, and the window reads 0 / 7 with its slots sealed.
    if (login->LoginInfo() && login->Home() && login->BaseInfo()) passedList = login->BaseInfo()->sign_in_list;
    HelpSystemManager::Announce(kHelpEntry);
}

void DailyAttendanceView::OnStart() {
    BaseCanvas::OnStart();
    titleText->SetText(LM::GetText("com@DailyAttendance"));
    passedVOList.Clear();
    // The rows keep the order of the ids, and the place in this list is what matches a gift to its
    // slot. The clear above keeps a repeated start from doubling the count.
    for (const int id : passedList) passedVOList.Add(DailyProxy::GetInstance()->getDailyAttendanceVOByID(id));
    ShowBigGift();
    Reschedule(kFirstDrawDelay, &DailyAttendanceView::refreshView);
}

void DailyAttendanceView::ShowBigGift() {
    const List<int> gift = ParamConfProxy::GetInstance()->GetListParam<int>("week_great_gift");
    // A setting that is not exactly three numbers leaves the template's text and picture as they
    // are.
    if (gift.Count() != 3) return;
    const auto award = New<AwardVO>(gift[0], gift[1], gift[2]);
    BigGiftText->SetText(award->TextWithNum());
    TResources::LoadSprite(BigGiftImage, award->Icon(), "png");
}

void DailyAttendanceView::OnDestroy() {
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

void DailyAttendanceView::refreshView() {
    const int signed_ = passedVOList.Count();
    ProgressBar->SetMaxValue(float(kSlots));
    ProgressBar->SetValue(float(signed_));
    ProgressBarText->SetText(std::to_string(signed_) + " / " + std::to_string(kSlots));
    // Slots count from 1 here and the lists from 0. With three gifts received, slots 1 to 3 take
    // rows 0 to 2, and from slot 4 on the test fails and null goes in, so the row list is not read
    // past its end.
    for (int i = 1; i <= slots.Count(); ++i) slots[i - 1]->SetdaVO(signed_ >= i ? passedVOList[i - 1] : nullptr);
}

void DailyAttendanceView::showGetAwardPanel(const Ptr<DailyAttendanceVO>& row) {
    ShowGift(getPanel, getPanelText, getPanelImage, row);
}

void DailyAttendanceView::showBigAwardPanel(const Ptr<DailyAttendanceVO>& row) {
    ShowGift(bigPanel, bigPanelText, bigPanelImage, row);
}

void DailyAttendanceView::closeGetAwardPanel() {
    getPanel->SetActive(false);
    if (thisDayAward) {
        const int next = passedVOList.Count() + 1;
        if (next <= slots.Count()) slots[next - 1]->SetdaVO(thisDayAward);
    }
    if (bigAward && !bigPanel->IsActive()) showBigAwardPanel(bigAward);
}

void DailyAttendanceRender::Describe(Type<DailyAttendanceRender>& type) {
    type.Field("pos", &DailyAttendanceRender::pos)
        .Field("iconImage", &DailyAttendanceRender::iconImage)
        .Field("emptyIcon", &DailyAttendanceRender::emptyIcon)
        .Field("frameImage", &DailyAttendanceRender::frameImage)
        .Field("nameText", &DailyAttendanceRender::nameText)
        .Field("stateText", &DailyAttendanceRender::stateText);
}

void DailyAttendanceRender::SetdaVO(const Ptr<DailyAttendanceVO>& row) {
    _daVO = row;
    Redraw();
}

// Both states set the same parts, so a slot can go from sealed to received and back. The sealed
// state loads no sprite because the picture's node is hidden.
void DailyAttendanceRender::Redraw() {
    iconImage->GetNode()->SetActive(bool(_daVO));
    emptyIcon->SetActive(!_daVO);
    frameImage->SetColor(_daVO ? Palette::kAccent.WithAlpha(0.6f) : Palette::kFaint.WithAlpha(0.3f));
    if (_daVO) {
        TResources::LoadSprite(iconImage, _daVO->iconStr(), "png");
        nameText->SetText(_daVO->nameStr());
    } else {
        nameText->SetText("???");
    }
    // A day still to come keeps its gift sealed, and says so in a quieter colour.
    nameText->SetColor(_daVO ? Palette::kText : Palette::kFaint);
    stateText->SetLangID(_daVO ? "com@DailyAttendanceHaveSign" : "com@DailyAttendanceNoSign");
    stateText->SetFontColor(_daVO ? FontColor::GREEN : FontColor::GRAY);
}

} // namespace zen
