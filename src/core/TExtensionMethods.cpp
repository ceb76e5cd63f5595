/*
 * Finds widgets below a view by path and returns them as typed handles. Each named getter picks a
 * component class for GetTUI, which first has GetTransform find the node and then asks that node
 * for the component.
 */
#include "core/TExtensionMethods.h"

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace zen {

Ref<Node> TExtensionMethods::GetTransform(const Ref<Component>& owner, std::string_view strPath,
                                          const std::type_info& pType) {
    if (const Ref<Node> child = owner->GetNode()->Find(strPath)) return child;
    // Fail throws, so no return follows. The path in {2} is relative to the owner's node, whose
    // own path fills {1}.
    Fail("找不到组件[{0}].\\n当前路径 : {1}\\n目标路径 : {2}", TypeName(pType), owner->GetNode()->Path(), strPath);
}

Ref<Button> TExtensionMethods::GetTButton(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<Button>(owner, strPath);
}

Ref<Image> TExtensionMethods::GetTImage(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<Image>(owner, strPath);
}

Ref<Slider> TExtensionMethods::GetTSlider(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<Slider>(owner, strPath);
}

Ref<Toggle> TExtensionMethods::GetTToggle(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<Toggle>(owner, strPath);
}

// The node must carry a FadeGroup, despite the method's name; otherwise the handle is empty.
Ref<FadeGroup> TExtensionMethods::GetTCanvasGroup(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<FadeGroup>(owner, strPath);
}

Ref<InputField> TExtensionMethods::GetTInputField(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<InputField>(owner, strPath);
}

// Looks for a ScrollView, again not what the name says.
Ref<ScrollView> TExtensionMethods::GetTScrollRect(const Ref<Component>& owner, std::string_view strPath) {
    return GetTUI<ScrollView>(owner, strPath);
}

} // namespace zen
