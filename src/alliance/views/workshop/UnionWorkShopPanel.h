#pragma once

#include "core/ResourceEnum.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Picture;
class SimpleTab;
class TEvent;
class TText;

/// The alliance workshop inside the alliance screen: a ship tab and an item tab, the player's personal alliance
/// score, and the ways to the store's history and ranking, to help and to the protection rule.
class UnionWorkShopPanel : public Component {
public:
    static void Describe(Type<UnionWorkShopPanel>& type);
    static constexpr int kShipTab = 0;
    static constexpr int kItemTab = 1;

    void OnTabChange(int index);
    void OnLogBtnClick();
    void OnRankingBtnClick();
    /// `type` is a help page of UnionWorkShopShowHelpView.
    void OnItemPanelHelpBtnClick(int type);
    void OnProtctPanelClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnResourceChange(ResourceEnum changed);
    void RefreshScore();
    /// The alliance screen that holds the panel, which the store's views cover.
    Ref<Node> RootView() const;

    Ref<Button> m_ShipButton;
    Ref<Button> m_ItemButton;
    Ref<TText> m_PointText;
    Ref<Node> m_ShipPanel;
    Ref<Node> m_ItemPanel;
    Ref<SimpleTab> m_Tab;
};

/// A strip that slides in while the alliance holds no more of its build resource than the workshop leaves untouched.
class UnionWorkShopTipsPanel : public Component {
public:
    static void Describe(Type<UnionWorkShopTipsPanel>& type);
    /// Where the strip starts its slide, in its parent's units.
    static constexpr float kSlideFrom = -250;
    static constexpr float kSlideSeconds = 0.5f;

    void JudgeIsShow();
    void OnTipsClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnResourceChange(ResourceEnum changed);

    Ref<TText> m_NumText;
    Ref<Image> m_Icon;
    Ref<Node> m_Strip;
    Ptr<Picture> minImg;
    Ptr<Picture> cryImg;
};

/// Explains how much of the build resource the workshop protects, and leads to donating and to missions.
class UnionWorkShopProtectView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkShopProtectView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkShopProtectView";
    static constexpr int kDonationTab = 0;
    static constexpr int kMissionTab = 1;

    static Ref<UnionWorkShopProtectView> Creat();
    void OnDonateBtnClick() { OpenAllianceTab(kDonationTab); }
    void OnMissionBtnClick() { OpenAllianceTab(kMissionTab); }

protected:
    void OnStart() override;

private:
    static void OpenAllianceTab(int tab);

    List<Ptr<Picture>> icons;
};

/// One of the workshop's fixed help pages. It stays open under the back key and the close-all command.
class UnionWorkShopShowHelpView : public BaseCanvas {
public:
    static void Describe(Type<UnionWorkShopShowHelpView>& type);
    static constexpr char kTemplate[] = "ui/union/shop/New/UnionWorkShopShowHelpView";
    static constexpr int kLines = 5;
    static constexpr int kProtectionPage = 3;

    static Ref<UnionWorkShopShowHelpView> Creat();
    void InItView(int type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    List<Ref<TText>> m_Texts;
};

} // namespace zen
