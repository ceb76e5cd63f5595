/*
 * Declares a message box with an icon, which holds its text and actions in an AlertForm and leaves
 * the back key to a BaseCanvas beside it. It is opened through Show; the buttons answer the form
 * and then close the box.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/view/AlertForm.h"

namespace zen {

class Image;
class Picture;

/// An Alert with a picture beside its message. Without an icon it shows the template's own.
class IconAlert : public Component {
public:
    static void Describe(Type<IconAlert>& type);

    static Ref<IconAlert> Show(std::string desc, const Callback<Value>& okAction, const Callback<Value>& cancelAction,
                               const Value& param = {}, std::string okLabel = {}, std::string cancelLabel = {},
                               const Ptr<Picture>& IconSprite = {});
    // The action comes first here, which picks the form with one button.
    static Ref<IconAlert> Show(const Callback<Value>& okAction, std::string desc, const Value& param = {},
                               std::string okLabel = {}, const Ptr<Picture>& IconSprite = {});
    static bool HasInstance() { return g_nInstanceCount > 0; }

    Ref<IconAlert> SetCantDestroy();
    bool cantDestroy() const { return m_CantDestroy; }

    void onOk();
    void onCancel();
    // Goes at once and calls neither action.
    void close() { GetNode()->Destroy(); }

private:
    static Ref<IconAlert> Open(AlertForm form, const Ptr<Picture>& icon);

    void OnCreate() override { ++g_nInstanceCount; }
    void OnStart() override;
    void OnDestroy() override;

    // Raised in OnCreate and lowered in OnDestroy, so HasInstance holds in between.
    static inline int g_nInstanceCount = 0;

    Ref<Image> IconImage;
    bool forceDestroyWhenBackKey = false;
    AlertForm m_Form;
    bool m_CantDestroy = false;
};

} // namespace zen
