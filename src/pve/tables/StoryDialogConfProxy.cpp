/*
 * Turns rows of the dialogue table into line objects, copying the columns across almost as they
 * stand. A line's pivot and tip portrait are worked out from the stored fields at the time they
 * are asked for.
 */
#include "pve/tables/StoryDialogConfProxy.h"

#include "base/Log.h"
#include "engine/scene/Template.h"
#include "startup/ABLoader.h"

namespace zen {

Vec2 StoryDialogVO::V2Pivot() const { return PivotParam.Count() == 2 ? Vec2(PivotParam[0], PivotParam[1]) : Vec2(0); }

Ptr<Template> StoryDialogVO::HeadPerfab() const {
    // A `ResID` of 12 asks for `InstanceTipsHead_12`. The result isn't kept on the line, so each
    // call goes to the loader.
    const std::string name = "InstanceTipsHead_" + std::to_string(ResID);
    const Ptr<Template> head = ABLoader::loadAsset<Template>(name, "instancestory/tipshead");
    if (!head) Log::Error("StoryDialogVO - 头像资源缺失,{}", name);
    return head;
}

Ptr<StoryDialogVO> StoryDialogConfProxy::OnParserNode(const ConfRow& row) {
    const auto line = New<StoryDialogVO>();
    line->ID = row.Int("di_id");
    line->ResID = row.Int("di_head");
    line->Faction = row.Int("di_faction");
    line->Tittle = row.Lang("di_name");
    line->Content = row.Lang("di_content");
    line->NextID = row.Int("di_next");
    line->EventList = row.Ints("di_event");
    line->DialogType = row.Int("di_talktype");
    line->PivotParam = row.Split<float>("di_pivot");
    line->SingleTime = row.Float("di_displaytime");
    line->TotalTime = row.Float("di_disappeartime");
    line->TutoID = row.Int("di_raidguide");
    line->DisplayType = row.Int("di_talkdisplay");
    // Only 1 turns the button on; 0, 2 or another number leaves it off.
    line->IsShowButton = row.Int("di_button") == 1;
    return line;
}

} // namespace zen
