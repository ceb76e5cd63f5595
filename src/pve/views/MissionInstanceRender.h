#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AdvancedInstanceVO;
class Image;
class Label;

/// An open instance in the missions view: its picture, the chapter of its main mission, and the way in.
class MissionInstanceRender : public ARender {
public:
    static void Describe(Type<MissionInstanceRender>& type);

    void OnGoToBtnClick();
    void RefreshView() override;

protected:
    void OnSetData() override;

private:
    Ref<Image> m_IconImage;
    Ref<Label> m_TitleText;
    Ref<Label> m_DescText;
    Ptr<AdvancedInstanceVO> m_AdvancedInstanceVO;
};

/// Goes into an instance from the station: its stage once the introduction has been seen, else the introduction.
/// Away from the home server it explains that it cannot.
class InstanceGoTo {
public:
    static void Go(int nInstanceID);
};

} // namespace zen
