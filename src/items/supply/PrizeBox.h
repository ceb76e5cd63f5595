#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

class Label;
class Picture;

/// The supply box on the station screen: it counts down to the next box, then shows that one is ready. A tap opens
/// the supply box dialog. It also asks for the new day's record once the day has turned.
class PrizeBox : public Component {
public:
    static void Describe(Type<PrizeBox>& type);

    /// "02:05" for 3,725 s: minutes and seconds; whole hours are not shown.
    static std::string TimeString(int64_t seconds, std::string_view pad = "0", std::string_view separator = ":");

    const Ptr<DBReward>& data() const { return m_data; }
    void Setdata(const Ptr<DBReward>& record);

    void OnClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Activate();
    void OnPrizeBox();
    void ShowPanels(bool ready);
    void Ready();
    void Refresh();
    Task Countdown();
    Task DayCheck();

    Ref<Label> m_pText;
    Ref<Node> m_PanelN;
    Ref<Node> m_PanelS;
    Ptr<DBReward> m_data;
    TaskHandle m_DayCheck;
    TaskHandle m_Countdown;
    std::string str1 = "0";
    std::string str2 = ":";
    bool m_Listening = false;
};

/// The supply box dialog: the time left, or the gift inside and a button to take it.
class PrizeDialogView : public Component {
public:
    static void Describe(Type<PrizeDialogView>& type);
    static constexpr char kTemplate[] = "ui/PrizeDialogView";

    static Ref<PrizeDialogView> create();

    void okBtnOnClick();
    void closeBtn();

    void OnStart() override;

private:
    void Refresh();
    void ShowCounting();
    void ShowReady();
    Task Countdown();
    void SetText(std::string_view path, std::string_view text);
    Ref<Node> Part(std::string_view path) const;

    Ptr<Picture> boxSprite;
    Ptr<Picture> boxOpenSprite;
    Ptr<DBReward> m_data;
    TaskHandle m_Countdown;
};

/// Puts an effect from the interface bundle under its node while it is enabled.
class PrizeBoxEffectCtr : public Component {
public:
    static void Describe(Type<PrizeBoxEffectCtr>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_EffectName;
    Ref<Node> Effect;
};

} // namespace zen
