#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class ChestPanel;
class ChestUsePanel;
class SimpleVList;

/// Where chests are opened and bought: what the openings gave, the lists of chests held and on sale, and the chosen
/// chest with its buttons.
class TreasureChestView : public BaseCanvas {
public:
    static void Describe(Type<TreasureChestView>& type);
    static constexpr char kTemplate[] = "ui/chest/TreasureChestView";
    static constexpr char kBackground[] = "ui/chest/TreasureChestBG";

    enum : int { kOnSale = 0, kHeld = 1, kNeither = 3 };

    static Ref<TreasureChestView> Create();
    /// The last one made.
    static Ref<TreasureChestView> View() { return g_View; }

    bool IsChestListHasData() const;
    /// The drop effect of the list that is open, all others hidden.
    Ref<Node> dropAni();
    void ShowEmptyChest();
    void OnEffctOver();
    void RefreshSaleList();
    void PlayAwardSound();

    int chestSelectIndex = kOnSale;
    const Ref<ChestPanel>& Chests() const { return m_ChestPanel; }
    const Ref<ChestUsePanel>& OpenPanel() const { return m_UsePanel; }

    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<TreasureChestView> g_View;
    static inline Ref<Node> g_Background;

    Ref<SimpleVList> m_InfoList;
    Ref<ChestPanel> m_ChestPanel;
    Ref<ChestUsePanel> m_UsePanel;
    Ref<Node> m_Tips;
    Ptr<SoundClip> m_AwardSound;
    List<Ref<Node>> m_DropEffects;
};

} // namespace zen
