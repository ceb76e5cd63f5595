/*
 * Turns each row of the research table into a ResearchVO and files it twice, under its tab and
 * under its class, so that either group can be had without a scan. Lookups make sure the table is
 * parsed before they search. The tab query asks ResearchService how far the player is, and the
 * service in turn rebuilds its list of finished ids once a new source is in place.
 */
#include "station/research/tables/ResearchConfProxy.h"

#include "rules/tables/FuncDescVO.h"
#include "station/research/model/ResearchService.h"

namespace zen {

List<Ptr<ResearchVO>> ResearchConfProxy::GetDataVOByClass(int nClass) {
    return Lookup(m_ClassDictionary, "Class", nClass);
}

List<Ptr<ResearchVO>> ResearchConfProxy::GetTopDataVOByType(int nType) {
    List<Ptr<ResearchVO>> shown;
    for (const Ptr<ResearchVO>& research : Lookup(m_TypeDictionary, "Type", nType)) {
        // A class with ten levels has ten rows under its tab. Taking level 1 alone gives the class
        // one entry, which the service swaps for the level to show.
        if (research->Level == 1) shown.Add(ResearchService::GetInstance()->GetTopResearchVO(research->Class));
    }
    return shown;
}

const List<Ptr<ResearchVO>>& ResearchConfProxy::Lookup(const Index& index, std::string_view keyName, int key) {
    EnsureParsed();
    const auto found = index.find(key);
    if (found == index.end()) Fail("ResearchConfProxy Error - 无法找到ResearchVO,{} : {}", keyName, key);
    return found->second;
}

Ptr<ResearchVO> ResearchConfProxy::OnParserNode(const ConfRow& row) {
    const auto research = New<ResearchVO>();
    research->ID = row.Int("tech_id");
    research->ResID = row.Int("tech_resid");
    research->Type = row.Int("tech_type");
    research->Class = row.Int("tech_subtype");
    research->Name = row.Lang("tech_name");
    research->ShortName = row.Lang("tech_sname");
    research->Desc = row.Lang("tech_desc");
    research->Level = row.Int("tech_level");
    research->MaxLevel = row.Int("tech_maxlevel");
    research->NextResearchID = row.Int("tech_nextlevel");
    research->PreBuilding = row.Ints("tech_prebuild");
    research->PreResearch = row.Ints("tech_pretech");
    research->PrePiece = row.Ints("tech_piece");
    research->ResourceCost = row.Split<int64_t>("tech_costres");
    research->CostTime = row.Long("tech_costtime");
    research->Power = row.Int("tech_power");
    research->TotalPower = row.Int("tech_allpower");
    research->FuncDescVO = FuncDescVO::FromColumns(row, "tech_func", "tech_param0", "tech_param1");

    m_TypeDictionary[research->Type].Add(research);
    m_ClassDictionary[research->Class].Add(research);
    return research;
}

// The next parse appends to these lists, so rows left here would appear twice in their tab and
// class.
void ResearchConfProxy::OnClearRows() {
    m_TypeDictionary.clear();
    m_ClassDictionary.clear();
}

void ResearchConfProxy::SetSourceFinished() {
    TConfProxy::SetSourceFinished();
    // Finished ids are worked out from the rows, so a service already in use must redo them.
    if (const auto service = ResearchService::Existing(); service && service->IsInit()) {
        service->GenerateAllFinishedResearchIDList();
    }
}

} // namespace zen
