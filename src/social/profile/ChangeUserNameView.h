#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class InputField;
class Label;
class Picture;

/// Renames the player. A name is checked here first and then asked about at the server; only a name that the server
/// called free can be confirmed, until the field is edited again.
class ChangeUserNameView : public BaseCanvas {
public:
    static void Describe(Type<ChangeUserNameView>& type);
    static Ref<ChangeUserNameView> Create();

    /// Empty, or shorter than four characters.
    static bool IsTooShort(std::string_view name);

    void OnInputEnd(const std::string& text);
    void OnButtonClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool IsNameAllowed(const std::string& name);
    void OnNameChecked();
    void OnNameChanged();
    void OnNameChangeFail();
    void SetAvailable(bool available);

    Ref<InputField> m_InputField;
    Ref<Image> m_StatusImage;
    Ref<Label> m_AlertText;
    Ref<Button> m_Button;
    Ptr<Picture> m_AvailableSprite;
    Ptr<Picture> m_UnavailableSprite;
    std::string m_Name;
};

} // namespace zen
