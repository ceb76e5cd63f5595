/*
 * Gives views their shared behaviour: closing, sliding in, reacting to the back key, and hiding
 * the view beneath. A close tap is first reported, then passed to the BaseCanvas on the root node.
 * PreView acts at both ends of its view's life, so its node must be set before OnStart.
 */
#include "ui/view/ViewParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/view/BaseCanvas.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

std::atomic<void (*)(const std::string&)> g_OnCloseTap = nullptr;

} // namespace

void CloseBtn::SetOnTap(void (*tapped)(const std::string& path)) { g_OnCloseTap = tapped; }

void CloseBtn::OnCreate() { GetComponent<Button>()->onClick.Add({this, &CloseBtn::OnClick}); }

void CloseBtn::OnClick() {
    const Ref<Node> root = GetNode()->Root();
    // Reported before the view goes, while both names can still be read: "Close" under the root
    // "Bag" gives "Bag/Close".
    if (const auto tapped = g_OnCloseTap.load()) tapped(root->Name() + "/" + GetNode()->Name());
    const auto view = root->GetComponent<BaseCanvas>();
    view ? view->DestroyCanvas() : root->Destroy();
}

void ViewTopUI::Describe(Type<ViewTopUI>& type) { type.Handler("OnShow", &ViewTopUI::OnShow); }

void ViewTopUI::SetTitle(std::string_view strTitle) {
    GetNode()->Find("Panel/NamePanel/Name/Text")->GetComponent<Label>()->SetText(strTitle);
}

void ViewTopUI::OnShow() {
    m_pUISlideUtil = GetNode()->Find("Panel")->GetComponent<UISlideUtil>();
    // A slide on the panel itself is used alone; without one, those found among the children play.
    const auto slides =
        m_pUISlideUtil ? List{m_pUISlideUtil} : GetNode()->GetComponentsInChildren<UISlideUtil>(Search::All);
    for (const Ref<UISlideUtil>& slide : slides) {
        // A slide that has no position yet is told to play once it gets one.
        slide->HasSetPosition() ? slide->Show() : slide->SetPlayAfterSetPosition(true);
    }
}

void DestroyWhenBackKey::OnStart() {
    if (const auto view = GetComponent<BaseCanvas>()) view->SetDestroyWhenBackKey(true);
    // The flag now lives in the view, so this component has done its work.
    Remove();
}

Ref<PreView> PreView::SetPreView(const Ref<Node>& pPreView, bool bIsBack) {
    m_pPreView = pPreView;
    m_bIsBack = bIsBack;
    return this;
}

void PreView::OnStart() {
    // The delay leaves the old view visible while the new one appears.
    if (m_pPreView) CallLater(BaseCanvas::SHOW_VIEW_DELAY, [this] { ShowCovered(false); });
}

void PreView::OnDestroy() {
    // Going back shows the old view again; otherwise it is destroyed along with this one.
    if (m_pPreView) m_bIsBack ? ShowCovered(true) : m_pPreView->Destroy();
    m_pPreView = {};
}

void PreView::ShowCovered(bool shown) {
    // SetPreView may have cleared the node during the delay.
    if (!m_pPreView) return;
    const auto canvas = m_pPreView->GetComponent<Canvas>();
    // With a canvas only the drawing is switched and the node stays active; without one the whole
    // node is switched.
    canvas ? canvas->SetEnabled(shown) : m_pPreView->SetActive(shown);
}

} // namespace zen
