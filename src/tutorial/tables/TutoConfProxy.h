#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One step of one lesson: what its dialogue says.
struct SubTutoVO : TDataVO {
    int tutoID = 0;
    int step = 0;
    /// A special row leaves the open windows open when its dialogue comes up.
    bool SpecialDesc = false;
    /// The main mission whose claimed reward ends the lesson; 0 for none.
    int MissionID = 0;
    /// One entry per line the dialogue types out; a line may be empty.
    List<std::string> descArr;
};

/// The lessons' dialogue lines, by lesson and step. A missing row is no error.
class TutoConfProxy : public TConfProxy<TutoConfProxy, SubTutoVO> {
public:
    TutoConfProxy();

    /// The first row, in table order, of that lesson and step.
    Ptr<SubTutoVO> getSubTutoVO(int tutoID, int step);
    List<Ptr<SubTutoVO>> getSubTutos(int tutoID);
    /// No row of the same lesson has a higher step.
    bool isLastStep(const SubTutoVO& row);

    /// The lines of a resolved text: every "|" starts a new one; an empty text has none.
    static List<std::string> SplitLines(std::string_view text);

protected:
    Ptr<SubTutoVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
