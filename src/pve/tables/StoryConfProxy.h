#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One choice of a story screen: the label of its button and the answer typed when it is taken.
struct StoryOptionContentData : Object {
    StoryOptionContentData(std::string option, std::string content)
        : Option(std::move(option)), Content(std::move(content)) {}

    std::string Option;
    std::string Content;
};

/// A story screen: an opening text under a portrait before a background, and choices that each type an answer.
struct StoryVO : TDataVO {
    std::string Content;
    /// Instance events that run when the screen closes.
    List<int> EventID;
    /// The portrait's number, under "instancestory/head".
    int HeadID = 0;
    /// The background's number, under "instancestory/bg".
    int ResID = 0;
    /// The portrait's resting place: x, then y.
    List<float> PosParam;
    /// Seconds of typing for each character.
    float SingleTime = 0;
    float TotalTime = 0;
    List<std::string> OptionsList;
    /// The answer to the choice at the same place.
    List<std::string> ResultsList;

    /// `PosParam` when it holds exactly two numbers, else the origin.
    Vec2 Positon() const;
    /// The choices with their answers, made once.
    const List<Ptr<StoryOptionContentData>>& DialogList();

private:
    std::optional<List<Ptr<StoryOptionContentData>>> diaLogList;
};

class StoryConfProxy : public TConfProxy<StoryConfProxy, StoryVO> {
public:
    StoryConfProxy() : TConfProxy({"storyui_c", "StoryUI_Tab", "StoryUI", ConfBundle::kCommon}) {}

private:
    Ptr<StoryVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
