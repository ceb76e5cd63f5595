#pragma once

#include "core/TEventDispatcher.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class DropDown;
class InputField;
class Label;
class SimpleVList;
class Slider;
class TEvent;
struct LocalizationVO;

/// Hands the language picked in the language pop-up to the settings tab. Lives as long as the program.
class UnionSettingSession : public TEventDispatcher<UnionSettingSession> {
public:
    static constexpr Event<int> UNION_SETTING_LANGE_CHANGE = "UNION_SETTING_LANGE_CHANGE"; ///< The language.

    int NewLangID() const { return m_NewLangID; }
    /// Tells the listeners, also when the id is the same.
    void SetNewLangID(int id);

private:
    int m_NewLangID = 0;
};

/// The settings tab: who may join and with how much power, the alliance's language and its two notices, and leaving,
/// handing over and disbanding the alliance. Leaders and deputies edit; others read. Each change goes to the server,
/// and the controls show what the server confirmed.
class UnionSettingView : public Component {
public:
    static void Describe(Type<UnionSettingView>& type);
    static constexpr int BossRank = 4;
    static constexpr int SecondaryBossRank = 3;
    /// A fleet helping in a PvP zone with these keeps its owner from leaving.
    static constexpr int kHelpingStatus = 5;
    static constexpr int kHelpingType = 4;
    static constexpr int kFightEventBusyFrom = 3;
    static constexpr int kFightEventBusyTo = 4;

    /// The languages of the drop-down and of the pop-up: "no language" first, at position 0.
    static List<Ptr<LocalizationVO>> Languages();
    /// Where a language stands in the drop-down; "none" for one it does not list.
    static int LanguagePosition(int language);

    void refreshView();
    void sliderValueChange();
    void inputFieldValueChange();
    void dropdownValueChange();
    void clickChangeLangBtn();
    void OnNoticeInEditEnd();
    void OnNoticeOutEditEnd();
    void exitUnion();
    void showChangeLeaderList();
    void breakUpUnion();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnChangeSuccess();
    void OnDataChange();
    void OnLangPicked(int chosen);
    void ShowLanguageLabel();
    Ptr<DBUnionData> Union() const;

    Ref<Slider> joinFlagSlider;
    Ref<InputField> joinLimitInputField;
    Ref<DropDown> languageDropdown;
    Ref<InputField> m_pNoticeInInputField;
    Ref<InputField> m_pNoticeOutInputField;
    Ref<Button> m_LangButton;
    Ref<Label> m_LangButtonText;
    Ref<Node> m_LeaveButton;
    Ref<Node> m_HandOverButton;
    Ref<Node> m_DisbandButton;
    bool valueCanBeChange = true;
};

/// Picks the alliance's language from a list.
class UnionLangChangeAlert : public BaseCanvas {
public:
    static void Describe(Type<UnionLangChangeAlert>& type);
    static constexpr char kTemplate[] = "ui/union/setting/UnionLangChangeAlert";

    static Ref<UnionLangChangeAlert> create();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Fill();
    void OnPicked() { GetNode()->Destroy(); }

    Ref<SimpleVList> m_List;
};

/// A language of the pop-up.
class UCLRender : public ARender {
public:
    static void Describe(Type<UCLRender>& type);
    void RefreshView() override;
    void OnBtnClick();

private:
    Ref<Label> m_Text;
};

} // namespace zen
