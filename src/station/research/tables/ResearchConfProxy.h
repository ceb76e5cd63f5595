#pragma once

#include "core/TConfProxy.h"
#include "station/research/tables/ResearchVO.h"

namespace zen {

/// Every level of every research.
class ResearchConfProxy : public TConfProxy<ResearchConfProxy, ResearchVO> {
public:
    ResearchConfProxy() : TConfProxy({"tech_c", "Tech_Tab", "Tech"}) {}

    /// The levels of a class. Throws for an unknown one.
    List<Ptr<ResearchVO>> GetDataVOByClass(int nClass);

    /// For each class of a tab, the level that the tree shows now. Throws for an unknown tab.
    List<Ptr<ResearchVO>> GetTopDataVOByType(int nType);

protected:
    Ptr<ResearchVO> OnParserNode(const ConfRow& row) override;
    void OnClearRows() override;
    void SetSourceFinished() override;

private:
    using Index = std::unordered_map<int, List<Ptr<ResearchVO>>>;

    const List<Ptr<ResearchVO>>& Lookup(const Index& index, std::string_view keyName, int key);

    Index m_TypeDictionary;
    Index m_ClassDictionary;
};

} // namespace zen
