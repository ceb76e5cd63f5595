#pragma once

#include "station/scene/BaseBuildingModel.h"
#include "station/scene/BaseBuildingUtil.h"

namespace zen {

class FadeGroup;

/// A ring's model: it shows and hides as the focus moves.
class StationModel : public BaseBuildingModel {
public:
    bool IsShow() const { return GetNode()->ActiveSelf(); }
    void SetIsShow(bool show) {
        if (show != IsShow()) GetNode()->SetActive(show);
    }
    void ResetModel() override {
        BaseBuildingModel::ResetModel();
        SetIsShow(true);
    }
};

/// One ring of the station: its model for the station's level, its label and its pick collider, shown, hidden and
/// lifted onto the focus layer as the player's focus moves.
class StationUtil : public BaseBuildingUtil {
public:
    static void Describe(Type<StationUtil>& type);

    int Level() const { return m_Level; }
    const Ref<StationModel>& Model() const { return m_StationModel; }
    bool Interactable() const { return m_Interactable; }
    void OnClick() override;

private:
    static constexpr float kStateDelay = 0.085f;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { OnStationChange(); }
    void OnLateUpdate() override;
    void OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record);
    void OnChooseStation(int nLevel);
    void OnChooseBuilding(int nPosition);
    void OnFocusReset();
    void OnStationChange();
    void ShowLabel(bool show);

    int m_Level = 1;
    Ref<Node> m_ColliderGraphic;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<FadeGroup> m_SubCanvasGroup;
    Ref<Node> m_SubPanel;
    Ref<StationModel> m_StationModel;
    int m_FocusedLevel = 0;
    int m_FocusedBuilding = 0;
    bool m_Interactable = false;
};

} // namespace zen
