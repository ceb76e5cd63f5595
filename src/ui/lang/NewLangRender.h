#pragma once

#include "ui/lang/LangRenderVO.h"
#include "ui/list/ARender.h"

namespace zen {

class Control;
class Label;

/// A language of the settings' list. Choosing another language than the current one asks first, then stores it and
/// quits, so that the game starts again in that language.
class NewLangRender : public ARender {
public:
    static void Describe(Type<NewLangRender>& type);

    static constexpr std::string_view kPreference = "CURRENT_LANG";

    void OnBtnClick();
    void RefreshView() override;

private:
    void OnCreate() override;
    int Id() const;

    Ref<Label> m_Text;
    Ref<Control> m_Button;
};

} // namespace zen
