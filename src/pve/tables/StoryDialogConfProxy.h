#pragma once

#include "core/TConfProxy.h"

namespace zen {

class Template;

/// One spoken line of a chain, tapped through in the dialogue view; also a line of the stage's tips.
struct StoryDialogVO : TDataVO {
    /// The portrait's number.
    int ResID = 0;
    /// 1 speaks from the left, over the first background; any other side from the right, over the second.
    int Faction = 0;
    std::string Tittle;
    std::string Content;
    /// The next line; 0 ends the chain.
    int NextID = 0;
    /// Instance events that run when the dialogue view closes on this line.
    List<int> EventList;
    /// 1 on the last line of the introduction: tapping past it opens the first instance's stage.
    int DialogType = 0;
    List<float> PivotParam;
    /// Seconds of typing for each character.
    float SingleTime = 0;
    /// Seconds a tip stays after it is typed.
    float TotalTime = 0;
    /// The instance step tied to the line; 0 for none.
    int TutoID = 0;
    /// 2 the portrait panel; anything else the effect panel.
    int DisplayType = 0;
    /// After the line, a tap shows a continue button first.
    bool IsShowButton = false;

    /// `PivotParam` when it holds exactly two numbers, else the origin.
    Vec2 V2Pivot() const;
    /// The small portrait of the stage's tips, or empty with an error logged.
    Ptr<Template> HeadPerfab() const;
};

class StoryDialogConfProxy : public TConfProxy<StoryDialogConfProxy, StoryDialogVO> {
public:
    StoryDialogConfProxy() : TConfProxy({"dialogue_c", "Dialogue_Tab", "Dialogue", ConfBundle::kCommon}) {}

private:
    Ptr<StoryDialogVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
