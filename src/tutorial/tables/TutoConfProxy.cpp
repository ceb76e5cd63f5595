/*
 * Turns each row of the lesson table into a SubTutoVO and answers lookups by lesson and step with
 * linear scans over the parsed rows.
 */
#include "tutorial/tables/TutoConfProxy.h"

namespace zen {

TutoConfProxy::TutoConfProxy()
    : TConfProxy({.ConfName = "tuto_c", .TabName = "Tuto_Tab", .NodeName = "Tuto", .AllowGetNullDataVO = true}) {}

List<std::string> TutoConfProxy::SplitLines(std::string_view text) {
    List<std::string> lines;
    // Without this exit the loop would return one empty line for an empty text.
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // For the last piece bar is npos, and substr cuts the huge length down to the rest. "a||b"
        // gives "a", "" and "b"; "a|" gives "a" and "".
        lines.Add(std::string(text.substr(start, bar - start)));
        if (bar == std::string_view::npos) return lines;
        start = bar + 1;
    }
}

Ptr<SubTutoVO> TutoConfProxy::OnParserNode(const ConfRow& row) {
    const auto step = New<SubTutoVO>();
    step->ID = row.Int("tuto_id");
    step->tutoID = row.Int("tuto_class");
    step->step = row.Int("tuto_step");
    step->SpecialDesc = row.Int("tuto_talktype") > 0;
    step->MissionID = row.Int("tuto_mission");
    step->descArr = SplitLines(row.Lang("tuto_desc"));
    return step;
}

Ptr<SubTutoVO> TutoConfProxy::getSubTutoVO(int tutoID, int step) {
    for (const auto& row : GetDataVOList()) {
        if (row->tutoID == tutoID && row->step == step) return row;
    }
    return nullptr;
}

List<Ptr<SubTutoVO>> TutoConfProxy::getSubTutos(int tutoID) {
    return GetDataVOList().Where([&](const Ptr<SubTutoVO>& row) { return row->tutoID == tutoID; });
}

bool TutoConfProxy::isLastStep(const SubTutoVO& row) {
    // Compares step numbers, so gaps do not matter: with steps 1, 2 and 5, only 5 is the last.
    return !GetDataVOList().Any(
        [&](const Ptr<SubTutoVO>& other) { return other->tutoID == row.tutoID && other->step > row.step; });
}

} // namespace zen
