#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class ScrollView;
class SimpleVList;

/// The story view's text page: the current section's title, its text typed in as a short preview with a way to read
/// it whole, and its tasks. Reading the whole text to its end is reported; the history book opens from here.
class StoryMainPanel : public Component {
public:
    static void Describe(Type<StoryMainPanel>& type);

    /// Characters of the preview in the interface language.
    static int PreviewLength(int language);
    /// The text itself when it is short enough, else its first characters and "......".
    static std::string Preview(const std::string& text, int length);

    void OnButtonClick();
    void OnPokedexBtnClick();
    void OnScroll(Vec2 position);
    void AnalyticsCustomEvent();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Label> m_Title;
    Ref<ScrollView> m_Scroll;
    Ref<Label> m_Text;
    Ref<Node> m_ReadAll;
    Ref<SimpleVList> m_Tasks;
    Ref<Node> m_TextBackground;
    /// The section's picture, under its text.
    Ref<Image> m_Picture;
    Tween m_Typewriter;
    std::string m_FullText;
    bool m_Complete = false;
};

/// A task of the current section.
class StoryTaskRender : public ARender {
protected:
    void OnSetData() override;
};

} // namespace zen
