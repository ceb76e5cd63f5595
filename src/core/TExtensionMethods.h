#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class FadeGroup;
class Image;
class InputField;
class ScrollView;
class Slider;
class Toggle;

/// Finds the parts of a view by their path below it. A missing child throws, and the error names both paths;
/// a child without the component gives an empty handle.
class TExtensionMethods {
public:
    /// `pType` is what the caller is after, for the error.
    static Ref<Node> GetTransform(const Ref<Component>& owner, std::string_view strPath,
                                  const std::type_info& pType = typeid(Node));

    template <class T>
    static Ref<T> GetTUI(const Ref<Component>& owner, std::string_view strPath) {
        return GetTransform(owner, strPath, typeid(T))->template GetComponent<T>();
    }

    /// As GetTUI, without the error: empty when there is no such child.
    template <class T>
    static Ref<T> FindTUI(const Ref<Node>& root, std::string_view strPath) {
        const Ref<Node> node = root->Find(strPath);
        return node ? node->template GetComponent<T>() : nullptr;
    }

    static Ref<Button> GetTButton(const Ref<Component>& owner, std::string_view strPath);
    static Ref<Image> GetTImage(const Ref<Component>& owner, std::string_view strPath);
    static Ref<Slider> GetTSlider(const Ref<Component>& owner, std::string_view strPath);
    static Ref<Toggle> GetTToggle(const Ref<Component>& owner, std::string_view strPath);
    static Ref<FadeGroup> GetTCanvasGroup(const Ref<Component>& owner, std::string_view strPath);
    static Ref<InputField> GetTInputField(const Ref<Component>& owner, std::string_view strPath);
    static Ref<ScrollView> GetTScrollRect(const Ref<Component>& owner, std::string_view strPath);

    /// "/Root/Panel/Button"
    static std::string GetObjectPath(const Ref<Node>& node) { return '/' + node->Path(); }
};

} // namespace zen
