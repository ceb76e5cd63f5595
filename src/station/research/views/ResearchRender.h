#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Animator;
class Image;
class PieceVO;
class Picture;
class ResearchVO;
class TEvent;
class TText;
struct ProgressInfo;

/// A node of the research tree: its class's level and state, and its job. A touch opens the details, or hurries the
/// job. Its data is the placeholder that made it.
class ResearchRender : public ARender {
public:
    static void Describe(Type<ResearchRender>& type);

    const Ptr<zen::ResearchVO>& ResearchVO() const { return m_ResearchVO; }

    /// The names of rows, joined with ",".
    template <class Rows>
    static std::string Names(const Rows& rows) {
        std::string names;
        for (const auto& row : rows) names += (names.empty() ? "" : ",") + row->Name;
        return names;
    }

    void RefreshView() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void Schedule();
    void RefreshJob();
    void ShowJob();
    void SetHint(bool on);

    List<Ptr<Picture>> m_ProgressSprites;
    Ref<Node> m_MaskPanel;
    Ref<TText> m_pAlertText;
    Ref<Node> m_ProgressSlider;
    Ref<Image> m_ProgressImage;
    Ref<Image> m_IconImage;
    Ref<Node> m_UpgradeEffect;
    Ref<TText> m_NameText;
    Ref<TText> m_LevelText;
    Ref<TText> m_DescText;
    Ref<TText> m_TimeText;
    Ref<Node> m_UpgradeImage;
    Ref<Node> m_UnlockImage;
    /// Pulses the job bar while help can be asked for.
    Ref<Animator> m_ProgressAnimator;

    Ptr<zen::ResearchVO> m_ResearchVO;
    Ptr<PieceVO> m_PieceVO;
    Ptr<ProgressInfo> m_ProgressInfo;
    bool m_CanCombine = false;
    bool m_ShowsHelp = false;
};

} // namespace zen
