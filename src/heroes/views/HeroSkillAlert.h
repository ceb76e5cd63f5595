#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class HeroSkillVO;
class Picture;

/// A captain's three skill places, each with its icon, name and description, or the mark of an empty place.
class HeroSkillAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/drawcard/HeroSkillAlert";

    static void Describe(Type<HeroSkillAlert>& type);

    /// The one that is open, or a new one.
    static Ref<HeroSkillAlert> create();
    /// The captain's skill places; a blank one has id 0. Drawn when the pop-up shows.
    void InitView(const List<Ptr<HeroSkillVO>>& skills) { m_SkillVOList = skills; }
    void refreshView();

    void OnStart() override;
    void OnDestroy() override;

private:
    List<Ptr<HeroSkillVO>> m_SkillVOList;
    /// Each skill's place, and what stands there when the captain has none, in the order of the skills.
    List<Ref<Node>> m_Places;
    List<Ref<Node>> m_EmptyPlaces;

    static inline Ref<HeroSkillAlert> s_Open;
};

/// One skill as its icon and id; a tap tells the captain session which.
class HeroSkillRender : public ARender {
public:
    static void Describe(Type<HeroSkillRender>& type);

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ptr<Picture> NoSkillSprite;
};

} // namespace zen
