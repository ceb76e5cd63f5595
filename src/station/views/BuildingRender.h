#pragma once

#include "ui/list/ARender.h"

namespace zen {

class BuildingSlot;
class Button;
class FadeGroup;
class Image;
class Picture;
class SoundClip;
class TText;
struct BuildingBaseInfo;
struct ProgressInfo;

/// A position of the ring in focus in the building list: what stands there, its level and its job, or an empty slot.
/// A touch finishes a job for free when it may, or else builds on the slot, and flies the camera there.
class BuildingRender : public ARender {
public:
    static void Describe(Type<BuildingRender>& type);

    const Ptr<zen::BuildingBaseInfo>& BuildingBaseInfo() const { return m_BuildingBaseInfo; }
    /// Whether the upgrade mark is due: a next level that lacks nothing but resources.
    bool m_CanUpgrad = false;

    void OnChooseBuilding(int nPosition);
    void OnBuildingUpdate() { OnSetData(); }
    void OnRenderClick();
    void OnButtonClick();

protected:
    void OnStart() override;
    void OnDisable() override { m_BuildingBaseInfo = nullptr; }
    void OnSetData() override;

private:
    void RefreshJob();
    void ShowJob();

    Ptr<BuildingSlot> m_Slot;
    Ptr<zen::BuildingBaseInfo> m_BuildingBaseInfo;
    Ptr<ProgressInfo> m_ProgressInfo;
    bool m_IsFree = false;
    /// The bar while the job runs, while help can be asked, and while it may be finished for free.
    List<Ptr<Picture>> m_ProgressSprites;

    Ref<Button> m_BuildingButton;
    Ref<Node> m_EmptyPanel;
    Ref<Image> m_Icon;
    Ref<TText> m_NameText;
    Ref<TText> m_LevelText;
    Ref<Node> m_ProgressBar;
    Ref<Image> m_ProgressFill;
    Ref<TText> m_ProgressText;
    Ref<Node> m_UpgradeMark;
    Ref<Node> m_FreeEffect;
    Ref<Node> m_SelectFrame;
    Ref<FadeGroup> m_Group;
};

/// The button of one ring: unexplored, next to open, open, or in focus.
class StationRender : public Component {
public:
    static void Describe(Type<StationRender>& type);

    void SetUserLevel();
    void SetChooseLevel(int nLevel);
    void OnClick();

    int m_Level = 1;
    bool m_CanSelect = false;
    bool m_IsSelect = false;
    int m_LastSelectLevel = -1;

private:
    void OnStart() override;
    void ApplyChoice(int nLevel);

    Ptr<SoundClip> m_AudioClip;
    Ref<Node> m_UnexploredPanel;
    Ref<Node> m_LockedPanel;
    Ref<Node> m_SelectablePanel;
    Ref<Node> m_SelectedPanel;
    Ref<Image> m_SelectedFill;
};

} // namespace zen
