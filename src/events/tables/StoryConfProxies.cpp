/*
 * Parses story chapters, their main sections and the sections' tasks, and builds the icon paths
 * and the story text from the parsed values. Links run downward: a chapter turns its section and
 * side plot ids into objects while its own row is parsed, so those two tables have to be available
 * by then. A section keeps its task ids as plain numbers. Chapters and sections both read an award
 * list and a list of rank brackets.
 */
#include "events/tables/StoryConfProxies.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "items/awards/AwardVO.h"
#include "radar/tables/DetectConfProxy.h"

namespace zen {
namespace {

constexpr std::string_view kNameMark = "Story@UserName";

// Base "icon/story/section", resId 3 and size "small" give "icon/story/section_3/small".
std::string Icon(std::string_view base, int resId, std::string_view size) {
    return fmt::format("{}_{}/{}", base, resId, size);
}

/// "1,1|2,5": brackets of a first and a last rank.
List<List<int>> Brackets(const ConfRow& row, std::string_view column) {
    List<List<int>> brackets;
    // Two levels of splitting: the row splits the column into brackets, then the comma splits each
    // bracket, so "1,1|2,5" ends as {1,1} and {2,5}.
    for (const std::string& bracket : row.Split<std::string>(column))
        brackets.Add(SplitToList::Split<int>(bracket, ','));
    return brackets;
}

} // namespace

std::string StorySectionVO::SmallIcon() const { return Icon("icon/story/section", ResID, "small"); }
std::string StorySectionVO::LargeIcon() const { return Icon("icon/story/section", ResID, "large"); }
std::string StorySectionVO::BackgroundIcon() const { return Icon("icon/story/section", ResID, "background"); }
std::string StoryChapterVO::SmallIcon() const { return Icon("icon/story/chapter", ResID, "small"); }
std::string StoryChapterVO::LargeIcon() const { return Icon("icon/story/chapter", ResID, "large"); }

std::string StorySectionVO::GetDesc(const std::string& name) const {
    return Replace(Desc, kNameMark, name.empty() ? LM::GetText("Story@DefaultName") : name);
}

Ptr<StoryChapterVO> StoryChapterConfProxy::OnParserNode(const ConfRow& row) {
    const auto chapter = New<StoryChapterVO>();
    chapter->ID = row.Int("story_id");
    chapter->ResID = row.Int("story_resid");
    chapter->NextStoryID = row.Int("story_next");
    chapter->Name = row.Lang("story_name");
    chapter->ShortName = row.Lang("story_act");
    chapter->AwardList = AwardVO::Parse(row, "story_reward_type", "story_reward_id", "story_reward_count");
    chapter->TitleID = row.Int("story_title");
    const auto sections = StorySectionConfProxy::GetInstance();
    for (const int id : row.Split<int>("story_main", ',')) {
        // An id without a row is skipped, so positions can shift: for "11,12,13" with 12 missing,
        // section 13 lands at index 1.
        if (const Ptr<StorySectionVO> section = sections->FindDataVO(id)) chapter->SectionList.Add(section);
    }
    const auto plots = DetectConfProxy::GetInstance();
    for (const int id : row.Split<int>("story_subplots", ',')) {
        // Side plots are rows of the detect table, and unknown ids are dropped here too.
        if (const Ptr<DetectVO> plot = plots->FindDataVO(id)) chapter->BranchList.Add(plot);
    }
    chapter->SubsectionList = Brackets(row, "story_rank");
    return chapter;
}

Ptr<StorySectionVO> StorySectionConfProxy::OnParserNode(const ConfRow& row) {
    const auto section = New<StorySectionVO>();
    section->ID = row.Int("ms_id");
    section->ResID = row.Int("ms_resid");
    section->Title = row.Lang("ms_title");
    section->Desc = row.Lang("ms_desc");
    section->TaskList = row.Ints("ms_taskid");
    // Read as 64 bits because a server-wide total can pass the int limit of 2147483647.
    section->Point = row.ULong("ms_contribute");
    section->AwardList = AwardVO::Parse(row, "ms_reward_type", "ms_reward_id", "ms_reward_count");
    section->SubsectionList = Brackets(row, "ms_rank");
    return section;
}

Ptr<TaskVO> TaskConfProxy::OnParserNode(const ConfRow& row) {
    const auto task = New<TaskVO>();
    task->ID = row.Int("task_id");
    task->Type = row.Int("task_type");
    task->Param = row.Ints("task_parameter");
    task->Desc = row.Lang("task_desc");
    return task;
}

} // namespace zen
