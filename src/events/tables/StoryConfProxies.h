#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;
class DetectVO;

/// A task of a story section: the line its task list shows.
struct TaskVO : TDataVO {
    int Type = 0;
    List<int> Param;
    std::string Desc;
};

/// A main section of a story chapter: its texts, its tasks, the points the whole server must gather, and the
/// rewards of its ranking by bracket.
struct StorySectionVO : TDataVO {
    int ResID = 0;
    std::string Title;
    std::string Desc;
    List<int> TaskList;
    uint64_t Point = 0;
    List<Ptr<AwardVO>> AwardList;
    /// Each a first and a last rank, both included.
    List<List<int>> SubsectionList;

    std::string SmallIcon() const;
    std::string LargeIcon() const;
    std::string BackgroundIcon() const;
    /// The story text with the player's name where it names him; the default name for an empty one.
    std::string GetDesc(const std::string& name) const;
};

/// A chapter of the world story: its sections in order, its side plots and the rewards of its ranking.
struct StoryChapterVO : TDataVO {
    int ResID = 0;
    int NextStoryID = 0;
    std::string Name;
    std::string ShortName;
    List<Ptr<AwardVO>> AwardList;
    int TitleID = 0;
    List<Ptr<StorySectionVO>> SectionList;
    List<Ptr<DetectVO>> BranchList;
    List<List<int>> SubsectionList;

    std::string SmallIcon() const;
    std::string LargeIcon() const;
};

class StoryChapterConfProxy : public TConfProxy<StoryChapterConfProxy, StoryChapterVO> {
public:
    StoryChapterConfProxy() : TConfProxy({"worldstoryactivity", "WorldStoryActivity_Tab", "WorldStoryActivity"}) {}

private:
    Ptr<StoryChapterVO> OnParserNode(const ConfRow& row) override;
};

class StorySectionConfProxy : public TConfProxy<StorySectionConfProxy, StorySectionVO> {
public:
    StorySectionConfProxy() : TConfProxy({"mainstorylist", "MainStoryList_Tab", "MainStoryList"}) {}

private:
    Ptr<StorySectionVO> OnParserNode(const ConfRow& row) override;
};

class TaskConfProxy : public TConfProxy<TaskConfProxy, TaskVO> {
public:
    TaskConfProxy() : TConfProxy({"worldstorytask", "WorldStoryTask_Tab", "WorldStoryTask"}) {}

private:
    Ptr<TaskVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
