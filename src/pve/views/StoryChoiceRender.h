#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Label;
struct StoryOptionContentData;

/// A choice of the story screen; the part named "content" is what slides and fades.
class StoryChoiceRender : public ARender {
public:
    static void Describe(Type<StoryChoiceRender>& type);
    void RefreshView() override;
    void OnBtnClick();

private:
    Ref<Label> nameLb;
    Ptr<StoryOptionContentData> dataVO;
};

} // namespace zen
