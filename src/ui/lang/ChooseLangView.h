#pragma once

#include "base/Delegate.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class SimpleVList;
class Toggle;

/// Lists the interface languages. For the player's own language a change asks first, is stored and ends the game, so
/// that it starts again in that language; for an alliance the choice goes back to the opener.
class ChooseLangView : public BaseCanvas {
public:
    static void Describe(Type<ChooseLangView>& type);
    static constexpr std::string_view kPreference = "CURRENT_LANG";

    static Ref<ChooseLangView> create();

    /// True to choose the player's language, false an alliance's.
    void InitView(bool needQ) { needQuitGame = needQ; }
    void SetOnChoosed(const Delegate<void(int)>& callback) { onChoosed = callback; }

    /// A row chose this language.
    void onClose(int nID);
    /// The close button: closes, and asks nothing.
    void onClose();
    void confirmChangeLang();
    /// After an alliance's language was changed.
    void changeUnionLang();

    bool needQuitGame = true;
    int changedLangID = -1;

    void OnStart() override;
    void OnDestroy() override;

private:
    void Close();

    Delegate<void(int)> onChoosed;
    Ref<SimpleVList> m_List;
    Ref<Node> m_Hint;
};

/// A row of ChooseLangView: the language's own name; the one in use cannot be chosen again.
class LangRender : public ARender {
public:
    static void Describe(Type<LangRender>& type);

    void OnBtnClick();
    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;
    void OnCreate() override;

private:
    int Id() const;

    Ref<Label> m_Text;
    Ref<Toggle> m_Tick;
    Ref<Button> m_Button;
};

/// A row that shows either an alliance's slogan icon or a language's name.
class IconLanguageRender : public ARender {
public:
    void RefreshView() override;
};

} // namespace zen
