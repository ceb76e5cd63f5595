#include "missions/views/daily/DailyAttendanceView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TExtensionMethods.h"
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
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using namespace view_parts;

constexpr std::string_view kTemplate = "ui/daily/DailyAttendanceView";
constexpr std::string_view kOpenName = "DailyAttendanceView(Clone)";
constexpr std::string_view kSlotPath = "Panel/Panel/Panel/Panel_";
constexpr float kFirstDrawDelay = 0.085f;
constexpr int kHelpEntry = 9;

void ShowGift(const Ref<Node>& panel, const Ref<Label>& text, const Ref<Image>& image,
              const Ptr<DailyAttendanceVO>& row) {
    if (!row || !panel) return;
    if (image) TResources::LoadSprite(image, row->iconStr(), "png");
    if (text) text->SetText(row->nameStr());
    panel->SetActive(true);
}

} // namespace

void DailyAttendanceView::Describe(Type<DailyAttendanceView>& type) {
    type.Handler("closeGetAwardPanel", &DailyAttendanceView::closeGetAwardPanel);
}

Ref<DailyAttendanceView> DailyAttendanceView::create() {
    if (const Ref<Node> open = Scene::Find(kOpenName)) {
        if (const auto view = open->GetComponent<DailyAttendanceView>()) return view;
    }
    return Instantiate<DailyAttendanceView>(kTemplate);
}

void DailyAttendanceView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    getPanel = root->Find("Panel/Panel/getPanel");
    getPanelText = Part<Label>(root, "Panel/Panel/getPanel/Panel/Text");
    getPanelImage = Part<Image>(root, "Panel/Panel/getPanel/Panel/Image/icon");
    bigPanel = root->Find("Panel/Panel/bigPanel");
    bigPanelText = Part<Label>(root, "Panel/Panel/bigPanel/Panel/Text");
    bigPanelImage = Part<Image>(root, "Panel/Panel/bigPanel/Panel/Image/icon");
    ProgressBar = Part<TProgressBar>(root, "Panel/Panel/Panel/descPanel/Panel/ProgressBar");
    ProgressBarText = Part<Label>(root, "Panel/Panel/Panel/descPanel/Panel/ValueText");
    BigGiftText = Part<Label>(root, "Panel/Panel/Panel/descPanel/Panel/Image/Text_2");
    BigGiftImage = Part<Image>(root, "Panel/Panel/Panel/descPanel/Panel/Image/Image");
    if (getPanel) getPanel->SetActive(false);
    if (bigPanel) bigPanel->SetActive(false);
    const auto login = LoginService::GetInstance();
    if (login->LoginInfo() && login->Home() && login->BaseInfo()) passedList = login->BaseInfo()->sign_in_list;
    HelpSystemManager::Announce(kHelpEntry);
}

void DailyAttendanceView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto title = Part<Label>(GetNode(), "ViewTopUI/Panel/NamePanel/Name/Text"))
        title->SetText(LM::GetText("com@DailyAttendance"));
    passedVOList.Clear();
    for (const int id : passedList) passedVOList.Add(DailyProxy::GetInstance()->getDailyAttendanceVOByID(id));
    ShowBigGift();
    Reschedule(kFirstDrawDelay, &DailyAttendanceView::refreshView);
}

void DailyAttendanceView::ShowBigGift() {
    const List<int> gift = ParamConfProxy::GetInstance()->GetListParam<int>("week_great_gift");
    if (gift.Count() != 3) return;
    const auto award = New<AwardVO>(gift[0], gift[1], gift[2]);
    if (BigGiftText) BigGiftText->SetText(award->TextWithNum());
    if (BigGiftImage) TResources::LoadSprite(BigGiftImage, award->Icon(), "png");
}

void DailyAttendanceView::OnDestroy() {
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

void DailyAttendanceView::refreshView() {
    const int signed_ = passedVOList.Count();
    if (ProgressBar) {
        ProgressBar->SetMaxValue(float(kSlots));
        ProgressBar->SetValue(float(signed_));
    }
    if (ProgressBarText) ProgressBarText->SetText(std::to_string(signed_) + " / " + std::to_string(kSlots));
    for (int i = 1; i <= kSlots; ++i) {
        const auto slot = Part<DailyAttendanceRender>(GetNode(), std::string(kSlotPath) + std::to_string(i));
        if (slot) slot->SetdaVO(signed_ >= i ? passedVOList[i - 1] : nullptr);
    }
}

void DailyAttendanceView::showGetAwardPanel(const Ptr<DailyAttendanceVO>& row) {
    ShowGift(getPanel, getPanelText, getPanelImage, row);
}

void DailyAttendanceView::showBigAwardPanel(const Ptr<DailyAttendanceVO>& row) {
    ShowGift(bigPanel, bigPanelText, bigPanelImage, row);
}

void DailyAttendanceView::closeGetAwardPanel() {
    if (getPanel) getPanel->SetActive(false);
    if (thisDayAward) {
        const int next = passedVOList.Count() + 1;
        if (next <= kSlots) {
            if (const auto slot = Part<DailyAttendanceRender>(GetNode(), std::string(kSlotPath) + std::to_string(next)))
                slot->SetdaVO(thisDayAward);
        }
    }
    if (bigAward && bigPanel && !bigPanel->IsActive()) showBigAwardPanel(bigAward);
}

void DailyAttendanceRender::Describe(Type<DailyAttendanceRender>& type) {
    type.Field("pos", &DailyAttendanceRender::pos);
}

void DailyAttendanceRender::SetdaVO(const Ptr<DailyAttendanceVO>& row) {
    _daVO = row;
    Redraw();
}

void DailyAttendanceRender::Redraw() {
    const Ref<Node> root = GetNode();
    const Ref<Node> icon = root->Find("Panel/Image");
    const Ref<Node> empty = root->Find("Panel/nullIcon");
    const auto name = Part<Label>(root, "Panel/Text_2");
    const auto state = Part<TText>(root, "Panel/Text_3");
    if (icon) icon->SetActive(bool(_daVO));
    if (empty) empty->SetActive(!_daVO);
    if (const Ref<Node> frame = root->Find("Panel/Frame"))
        frame->GetComponent<Image>()->SetColor(_daVO ? Palette::kAccent.WithAlpha(0.6f)
                                                     : Palette::kFaint.WithAlpha(0.3f));
    if (_daVO) {
        if (icon) TResources::LoadSprite(icon->GetComponent<Image>(), _daVO->iconStr(), "png");
        if (name) name->SetText(_daVO->nameStr());
    } else if (name) {
        name->SetText("???");
    }
    // A day still to come keeps its gift sealed, and says so in a quieter colour.
    if (name) name->SetColor(_daVO ? Palette::kText : Palette::kFaint);
    if (state) {
        state->SetLangID(_daVO ? "com@DailyAttendanceHaveSign" : "com@DailyAttendanceNoSign");
        state->SetFontColor(_daVO ? FontColor::GREEN : FontColor::GRAY);
    }
}

} // namespace zen
