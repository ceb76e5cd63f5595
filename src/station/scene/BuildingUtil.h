#pragma once

#include "station/scene/BaseBuildingUtil.h"

namespace zen {

class BuildingModel;
class StationIndicator;
class Template;

/// An ordinary building position of the station. It shows the model of the building that stands there, in the
/// construction look while a job runs on it, and owns the floating label that names it.
class BuildingUtil : public BaseBuildingUtil {
public:
    static void Describe(Type<BuildingUtil>& type);

    /// The label's template, loaded once for all positions.
    static Ptr<Template> StationIndicator();

    bool HasBuilding() const { return m_HasBuilding; }
    const Ref<BuildingModel>& Model() const { return m_BuildingModel; }
    const Ref<zen::StationIndicator>& Indicator() const { return m_StationIndicator; }
    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record);
    void OnFocusComplete();
    void OnFocusReset();
    void ApplyBuilding(const Ptr<zen::BuildingBaseInfo>& pInfo);
    void LoadBuilding(const Ptr<BuildingVO>& pVO);
    void DestroyModels();
    void RefreshIndicatorVisibility();

    static inline Ptr<Template> g_StationIndicator;

    bool m_HasStationIndicator = true;
    Ref<zen::StationIndicator> m_StationIndicator;
    bool m_HasBuilding = false;
    bool m_IsBuild = false;
    Ref<BuildingModel> m_BuildingModel;
    std::string m_LastObjectName;
    int m_BuildingType = 0;
    int m_FocusedLevel = 0;
};

} // namespace zen
