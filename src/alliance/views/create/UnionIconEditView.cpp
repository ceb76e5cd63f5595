/*
 * Edits one emblem record through picture rows, a colour picker and a random button. Row clicks
 * and colours write straight into the record behind m_UiVO and update the preview at once, while a
 * replacement record goes through SetuiVO, which puts off a full refresh of lists and preview.
 * Rows read the editor's record when they draw, set their own highlight from it and ask the editor
 * to scroll toward them. A record has to be set first: until then colour changes, picture choices
 * and saving return without effect.
 */
#include "alliance/views/create/UnionIconEditView.h"

#include "alliance/views/create/CreateUnionView.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/ColorPicker.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

// Gives kPictures consecutive numbers, so a first of 1 yields 1 to 23. The secondary list starts
// just above kSecondaryBase, which lets a number alone tell which list it belongs to.
List<Value> Numbers(int first) {
    List<Value> numbers;
    for (int i = 0; i < UnionIconEditView::kPictures; ++i) numbers.Add(first + i);
    return numbers;
}

// Indexed by the colour tab, so the order has to match selectColorTabIndex: base, secondary,
// slogan.
constexpr const char* kPreviewLayers[] = {"Panel/UnionIcon/img_3", "Panel/UnionIcon/img_2", "Panel/UnionIcon/img_1"};

} // namespace

void UnionIconEditView::Describe(Type<UnionIconEditView>& type) {
    type.Field("cPicker", &UnionIconEditView::cPicker)
        .Field("img_2VList", &UnionIconEditView::img_2VList)
        .Field("img_1VList", &UnionIconEditView::img_1VList)
        .Field("sTab", &UnionIconEditView::sTab)
        .Field("m_Preview", &UnionIconEditView::m_Preview)
        .Handler("OnColorChange", &UnionIconEditView::OnColorChange)
        .Handler("RandomIcon", &UnionIconEditView::RandomIcon)
        .Handler("saveIcon", &UnionIconEditView::saveIcon);
}

Ref<UnionIconEditView> UnionIconEditView::create() { return Instantiate<UnionIconEditView>(kTemplate); }

void UnionIconEditView::initView(const Ptr<UnionIconInfo>& info, const Ref<Node>& pPreView) {
    SetuiVO(UnionIconVO(info));
    if (pPreView) SetPreView(pPreView, true);
}

void UnionIconEditView::OnCreate() { BaseCanvas::OnCreate(); }

void UnionIconEditView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<Label>()->SetText(LM::GetText("com@EditIcon"));
}

void UnionIconEditView::SetuiVO(const UnionIconVO& vo) {
    m_UiVO = vo;
    // Dropping a call that still waits makes several changes in one frame end in a single refresh.
    CancelCall(&UnionIconEditView::refreshView);
    CallLater(0, &UnionIconEditView::refreshView);
}

void UnionIconEditView::refreshView() {
    img_2VList->SetDataProvider(Share(Numbers(UnionIconVO::kSecondaryBase + 1)));
    img_1VList->SetDataProvider(Share(Numbers(1)));
    if (m_UiVO) m_Preview->SetuIconVO(*m_UiVO);
}

int UnionIconEditView::selectColorTabIndex() const { return sTab->SelectedIndex(); }

void UnionIconEditView::OnColorChange() {
    if (!m_UiVO || !cPicker) return;
    const int tab = selectColorTabIndex();
    if (tab < 0 || tab > 2) return;
    const Color color = cPicker->CurrentColor();
    // Channels of 1, 0.5 and 0 become 255, 128 and 0, packed below as 16744448. The clamp keeps a
    // channel outside 0 to 1 from spilling into its neighbour's eight bits.
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    const int rgb = byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    UnionIconInfo& info = *m_UiVO->info;
    (tab == 0 ? info.color_3 : tab == 1 ? info.color_2 : info.color_1) = rgb;
    // Colours the one layer directly, so moving the picker needs no redraw of the lists or the
    // whole emblem.
    if (const Ref<Node> layer = GetNode()->Find(kPreviewLayers[tab])) layer->GetComponent<Image>()->SetColor(color);
}

void UnionIconEditView::RandomIcon() {
    CP::Record("UnionIconEditView/Panel/RandomBtn", "", "");
    SetuiVO(UnionIconVO(UnionIconVO::RandomInfo()));
}

void UnionIconEditView::saveIcon() {
    CP::Record("UnionIconEditView/Panel/SaveBtn", "", "");
    // The form is looked up by its node name in the scene. If it is gone, or no record was set,
    // the editor stays open and hands nothing over.
    const Ref<Node> form = Scene::Find("CreateUnionView(Clone)");
    if (!form || !m_UiVO) return;
    form->GetComponent<CreateUnionView>()->SeticonID(m_UiVO->info);
    GetNode()->Destroy();
}

void UnionIconEditView::changeIcon(const Value& data) {
    if (!m_UiVO) return;
    if (data.Is<int>()) {
        const int number = data.As<int>();
        (number > UnionIconVO::kSecondaryBase ? m_UiVO->info->icon_2 : m_UiVO->info->icon_1) = number;
        // The row chosen before has to lose its highlight when the new one gains it, so the rows
        // are marked for redrawing, not just the clicked one.
        for (const Ref<SimpleVList>& list : {img_1VList, img_2VList}) {
            for (const Ref<ARender>& row : list->Rows()) row->SetInvalidate(true);
        }
    }
    m_Preview->SetuIconVO(*m_UiVO);
}

void UnionIconEditView::RenderMoveToIndex(int nIndex, int nList) {
    const Ref<SimpleVList>& list = nList == 1 ? img_1VList : img_2VList;
    const int rows = list->getRenderNum();
    // An empty list has no row to aim at, and the clamp below would get an upper bound of -1.
    if (rows == 0) return;
    const Ref<Node> content = list->GetNode();
    const Ref<Node> mask = content->Parent();
    const float h = list->getRenderSize().y;
    const float H = mask->LocalRect().height;
    const int i = std::clamp(nIndex, 0, rows - 1);
    const float y = list->getRenderPos(i).y;
    // The content offset that lines up the middle of the row with the middle of the mask. With H
    // 400, h 100 and y -300 it is -(200 - 50 - 300) = 150. A single row stays at 0.
    const float target = rows == 1 ? 0 : -(H * 0.5f - h * 0.5f + y);
    Vec3 position = content->LocalPosition();
    // A frame of 0.02 seconds covers 0.2 of the remaining distance; the cap at 1 keeps a long
    // frame from overshooting.
    const float step = std::min(1.0f, kScrollRate * Time::Delta());
    position.y += (target - position.y) * step;
    content->SetLocalPosition(position);
}

void UIoncRender::Describe(Type<UIoncRender>& type) {
    type.Field("m_Back", &UIoncRender::m_Back)
        .Field("m_Pressed", &UIoncRender::m_Pressed)
        .Field("m_Picture", &UIoncRender::m_Picture);
}

Ref<UnionIconEditView> UIoncRender::Editor() const { return GetNode()->Root()->GetComponent<UnionIconEditView>(); }

void UIoncRender::RefreshView() {
    const Ref<UnionIconEditView> editor = Editor();
    if (!editor || !data().Is<int>() || !editor->uiVO()) return;
    const int number = data().As<int>();
    const bool secondary = number > UnionIconVO::kSecondaryBase;
    TResources::LoadSprite(m_Picture, secondary ? UnionIconVO::SecondaryPath(number) : UnionIconVO::SloganPath(number),
                           "png");
    const UnionIconInfo& info = *editor->uiVO()->info;
    // Slogan and secondary numbers lie in separate ranges, so a row can be compared with both
    // fields without asking first which list it is in.
    if (number == info.icon_1 || number == info.icon_2) {
        OnSelect();
        secondary ? listTwoMoveToRender() : listOneMoveToRender();
    } else {
        OnDisSelect();
    }
}

void UIoncRender::OnSelect() {
    m_Back->SetActive(false);
    m_Pressed->SetActive(true);
    m_Picture->SetColor(Color::White());
}

void UIoncRender::OnDisSelect() {
    m_Back->SetActive(true);
    m_Pressed->SetActive(false);
    m_Picture->SetColor({0.6f, 0.6f, 0.6f});
}

void UIoncRender::listOneMoveToRender() {
    if (const auto editor = Editor()) editor->RenderMoveToIndex(renderOrder(), 1);
}

void UIoncRender::listTwoMoveToRender() {
    if (const auto editor = Editor()) editor->RenderMoveToIndex(renderOrder(), 2);
}

void UIoncRender::OnClickRender(const Vec3&) {
    if (const auto editor = Editor()) editor->changeIcon(data());
}

} // namespace zen
