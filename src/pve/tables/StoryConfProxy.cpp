/*
 * Parses story screens, joining each choice with the answer at the same index. Labels and answers
 * pass through LMForConf::CombinLang together with their row.
 */
#include "pve/tables/StoryConfProxy.h"

#include "core/LMForConf.h"

namespace zen {

Vec2 StoryVO::Positon() const { return PosParam.Count() == 2 ? Vec2(PosParam[0], PosParam[1]) : Vec2(0); }

// Built on the first call and then kept, so later changes to OptionsList or ResultsList do not
// show. The reference points into this object and must not outlive it.
const List<Ptr<StoryOptionContentData>>& StoryVO::DialogList() {
    if (!diaLogList) {
        diaLogList.emplace();
        for (int i = 0; i < OptionsList.Count() && i < ResultsList.Count(); ++i)
            diaLogList->Add(Share(StoryOptionContentData(OptionsList[i], ResultsList[i])));
    }
    return *diaLogList;
}

Ptr<StoryVO> StoryConfProxy::OnParserNode(const ConfRow& row) {
    const auto story = New<StoryVO>();
    story->ID = row.Int("st_id");
    story->Content = row.Lang("st_content");
    story->EventID = row.Ints("st_event");
    story->HeadID = row.Int("st_head");
    story->ResID = row.Int("st_resid");
    story->PosParam = row.Split<float>("st_pivot");
    story->SingleTime = row.Float("st_displaytime");
    story->TotalTime = row.Float("st_disappeartime");
    for (const std::string& option : row.Split<std::string>("st_choice"))
        story->OptionsList.Add(LMForConf::CombinLang(option, row));
    const List<std::string> results = row.Split<std::string>("st_result");
    // Too few answers stop the parse, so the loop below can index results freely: three choices
    // with two answers throw, while two choices with three answers drop the third.
    if (results.Count() < story->OptionsList.Count())
        throw Error(
            fmt::format("st_result has {} answers for {} choices", results.Count(), story->OptionsList.Count()));
    for (int i = 0; i < story->OptionsList.Count(); ++i) story->ResultsList.Add(LMForConf::CombinLang(results[i], row));
    return story;
}

} // namespace zen
