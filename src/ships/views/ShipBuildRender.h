#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Button;
class Image;
class ShipDesignVO;
class TText;
struct ProgressInfo;

/// One place of the shipyard's queue: the ship there, with its progress in the first place, or a free place, or one
/// that the shipyard's level does not have.
class ShipBuildRender : public Component {
public:
    static void Describe(Type<ShipBuildRender>& type);

    void OnBtnClick();

private:
    void OnStart() override;
    void Fill();
    void OnTrainingChange(const Ptr<TrainingInfo>& info);
    void OnProgressUpdate();
    void ShowProgress();
    void UpdateProgress();
    void UpdateButton();

    int m_Index = 0;
    int m_nShipyardInst = 0;
    Ptr<ShipDesignVO> m_pShipDesignVO;
    Ptr<ProgressInfo> m_pProgressInfo;
    bool m_bNeedShowEffect = false;
    Ref<Button> m_pButtonPanel;
    Ref<Node> m_pNullPanel;
    Ref<Image> m_pImage;
    Ref<TText> m_pText;
    Ref<Node> m_pEffPanel;
    Ref<Node> m_pProgressPanel;
    Ref<Image> m_pProgressSlider;
    Ref<TText> m_pProgressText;
    Ref<TText> m_pProgressPercentText;
};

/// The progress and time left of the shipyard's whole queue, and the way to speed it up.
class ShipBuildProgressPanel : public Component {
public:
    static void Describe(Type<ShipBuildProgressPanel>& type);

    void OnAccBtnClick();

private:
    void OnStart() override;
    void Refresh();
    void Tick();

    Ref<Node> m_pPanel;
    Ref<Image> m_pProgressBar;
    Ref<TText> m_pProgressText;
    Ptr<ProgressInfo> m_pProgressInfo;
    uint32_t m_uLeftTime = 0;
};

} // namespace zen
