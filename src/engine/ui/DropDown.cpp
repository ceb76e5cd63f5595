/*
 * Shows the chosen option in a caption and, when clicked, builds a temporary list of toggles to
 * choose another. Open hangs a shield button under the root canvas, puts a copy of the list on it
 * and fills it. Choosing an item or tapping the shield destroys the shield, and the list with it.
 */
#include "engine/ui/DropDown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace zen {

void DropDown::Describe(Type<DropDown>& type) {
    type.Field("options", &DropDown::m_Options)
        .Field("chosen", &DropDown::m_Chosen)
        .Field("caption", &DropDown::m_Caption)
        .Field("list", &DropDown::m_List)
        .Field("change", &DropDown::onChange);
}

void DropDown::SetOptions(const List<std::string>& options) {
    // Items of an open list carry indexes into the old options, so the list has to go first.
    Close();
    m_Options = options;
    if (!options.HasIndex(m_Chosen)) m_Chosen = 0;
    ShowCaption();
}

void DropDown::SetChosen(int index) {
    // With three options, 7 becomes 2; with none, the upper bound is -1 and the outer max makes it
    // 0.
    index = std::max(std::min(index, m_Options.Count() - 1), 0);
    if (std::exchange(m_Chosen, index) == index) return;
    ShowCaption();
    onChange(index);
}

void DropDown::ShowCaption() {
    if (m_Caption) m_Caption->SetText(m_Options.GetOr(m_Chosen));
}

void DropDown::Open() {
    const Ref<Canvas> canvas = Canvas::RootOf(*GetNode());
    if (IsOpen() || !canvas || !m_List || m_Options.Empty()) return;
    m_Shield = MakeShield(*canvas->GetNode());

    const Ref<Node> list = m_List->Clone(m_List->Parent());
    // Read before the move, as a new parent and new anchors could alter both.
    const Vec2 size = list->Size();
    const Vec3 position = list->Position();
    list->SetName("List");
    list->SetParent(m_Shield);
    list->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    list->SetSize(size);
    list->SetPosition(position);
    list->SetActive(true);

    const Ref<Node> chosen = AddItems(*list);
    Layout::Flush();
    FitOnScreen(*list, *GetNode(), chosen->Parent()->Size().y);
    if (const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>()) scroll->Reveal(*chosen);
}

Ref<Node> DropDown::MakeShield(Node& canvas) {
    const Ref<Node> shield = Node::Create("DropDownShield", &canvas);
    shield->SetLayer(GetNode()->Layer());
    shield->Stretch();
    const Ref<Button> button = shield->AddComponent<Button>();
    button->SetLook(Look::None);
    button->onClick.Add({this, &DropDown::Close});
    return shield;
}

Ref<Node> DropDown::AddItems(Node& list) {
    const Ref<Node> model = list.GetComponentInChildren<Toggle>()->GetNode();
    Ref<Node> chosen = model;
    for (int i = 0; i < m_Options.Count(); ++i) {
        const Ref<Node> item = model->Clone(model->Parent());
        item->SetName(fmt::format("Item {}", i));
        item->GetComponentInChildren<Label>()->SetText(m_Options[i]);
        const Ref<Toggle> toggle = item->GetComponent<Toggle>();
        // Set before the handler is added, so that marking the current option does not count as a
        // choice.
        toggle->SetOn(i == m_Chosen);
        toggle->onChange.Add({this, [this, i] {
                                  Close();
                                  SetChosen(i);
                              }});
        if (i == m_Chosen) chosen = item;
    }
    model->SetActive(false);
    return chosen;
}

// A list that would cross the lower edge moves above the owner with the same gap. With the owner
// from -250 to -210, the list from -405 to -255 and the edge at -300, the gap is 5 and the list
// rises by -210 + 5 + 405 = 200, to span -205 to -55.
void DropDown::FitOnScreen(Node& list, const Node& owner, float contentHeight) {
    list.SetHeight(std::min(list.Size().y, contentHeight));
    const Node& screen = *list.Parent();
    const auto heightOf = [&](const Vec3& corner) { return screen.ToLocal(corner).y; };
    const float bottom = heightOf(list.WorldCorners()[0]);
    if (bottom >= screen.LocalRect().y) return;

    const float gap = heightOf(owner.WorldCorners()[0]) - heightOf(list.WorldCorners()[1]);
    list.SetLocalPosition(list.LocalPosition() + kUp * (heightOf(owner.WorldCorners()[1]) + gap - bottom));
}

void DropDown::Close() {
    if (m_Shield) m_Shield->Destroy();
}

void DropDown::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) Open();
}

void DropDown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
}

void DropDown::OnDisable() {
    Control::OnDisable();
    // The shield hangs under the canvas, not under this node, so it would otherwise stay behind.
    Close();
}

} // namespace zen
