#pragma once

#include "core/TConfProxy.h"

namespace zen {

struct ExploreInfo;
struct Position;

/// An exploration event: what the player finds at a star, what it says when it begins and when it is over, the
/// choices it offers and the event that follows it.
class DetectVO : public TDataVO {
public:
    std::string Icon() const { return fmt::format("icon/detect/{}", ResID); }
    bool HasBeginTips() const { return !BeginTips.empty(); }
    bool HasFinishTips() const { return !FinishTips.empty(); }

    int ResID = 0;
    /// Class 2 asks a different question before an exploring fleet is called back.
    int Class = 0;
    int Type = 0;
    /// The small picture of list rows, counted from 1.
    int IconType = 0;
    int Rank = 0;
    /// The event that follows once the result is taken; 0 ends the chain.
    int NextID = 0;
    std::string Title;
    std::string Desc;
    /// What a successful exploration reports.
    std::string Result;
    /// What a failed one reports, as it stands in the table.
    std::string FailResult;
    std::string BeginTips;
    std::string FinishTips;
    /// Its id is kept among the player's finished story events.
    bool IsStory = false;
    /// The kinds of planet that it may be placed on; none means nowhere.
    List<int> StarTypeList;
    /// For each choice the picture of its button, counted from 1, and its label.
    List<int> ChooseIndexList;
    List<std::string> ChooseTextList;
    /// What the exploring fleet's captain learns.
    int HeroAddExp = 0;
};

class DetectConfProxy : public TConfProxy<DetectConfProxy, DetectVO> {
public:
    DetectConfProxy() : TConfProxy({"event_c", "Event_Tab", "Event"}) {}

private:
    Ptr<DetectVO> OnParserNode(const ConfRow& row) override;
};

/// One of the player's explorations with its event. An entry whose event has no row throws.
class AdvancedDetectVO : public Object {
public:
    explicit AdvancedDetectVO(Ptr<zen::ExploreInfo> pExploreInfo);

    Ptr<zen::ExploreInfo> ExploreInfo;
    Ptr<zen::DetectVO> DetectVO;
};

/// A tip about an exploration, and where its go-to button leads, if anywhere.
struct DetectPopupData : Object {
    std::string Message;
    Ptr<Position> JumpPosition;
};

} // namespace zen
