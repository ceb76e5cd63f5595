/*
 * Shows six rankings in tabs and fills their rows step by step. A chosen tab is turned into a
 * table id, and its list is drawn from m_Cache or requested while the loading panel is up. Refresh
 * then writes the header and hands the entries to the list. Each row shows what its entry or the
 * login state already holds and asks SimpleInfoManager for the remaining names and alliances.
 * Table ids run from 1 to 6, so a list's place in m_Cache is its id minus one.
 */
#include "social/ranking/RankingListView.h"

#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/RankingListService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/tables/RankingListConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/rankinglist/RankingListView";
/// The table id that each tab shows.
constexpr int kTabs[RankingListView::kListCount] = {6, 2, 3, 4, 5, 1};

using view_parts::Part;

std::string AllianceName(const UnionSimpleInfo& alliance) {
    return "(" + alliance.union_nick + ") " + alliance.union_name;
}

std::string N0(uint64_t value) { return LM::GetFormat(static_cast<int64_t>(value)); }

} // namespace

void RankValue::OnCreate() {
    m_Text = Part<Label>(GetNode(), "Text");
    m_Image = GetNode()->Find("img");
    m_UnionIcon = GetNode()->Find("UnionIcon");
}

std::string RankValue::Text() const { return m_Text ? m_Text->Text() : std::string(); }

// Showing the label also hides the picture and the emblem. Hiding it leaves those two alone,
// because column 2 then turns on the one it needs.
void RankValue::ShowLabel(bool shown) {
    if (m_Text) m_Text->GetNode()->SetActive(shown);
    if (shown) {
        if (m_Image) m_Image->SetActive(false);
        if (m_UnionIcon) m_UnionIcon->SetActive(false);
    }
}

void RankValue::SetData(const Ptr<RankValueVO>& value) {
    m_Data = value;
    // A missing value hides the whole cell, and a later value brings it back.
    if (!value || !value->ValueObj) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    const Value& shown = value->ValueObj;
    const std::string text = shown.Is<std::string>() ? shown.As<std::string>() : shown.ToString();
    // The length of the text already in the cell is read before the switch, because columns 3, 5
    // and 6 use it to decide whether a placeholder may be written.
    const int held = m_Text ? Utf16Length(m_Text->Text()) : 0;
    switch (value->ValuePos) {
    case 1:
    case 4: m_Text->SetText(text); break;
    case 2:
        ShowLabel(false);
        // The type of the value picks the drawing: a string is a sprite path, a UnionIconInfo
        // describes the emblem in full, and an int is passed to the emblem as an id. This column
        // returns early, since ShowLabel(true) at the end would hide the result again.
        if (shown.Is<std::string>() && m_Image) {
            m_Image->SetActive(true);
            TResources::LoadSprite(m_Image->GetComponent<Image>(), text, "png");
            return;
        }
        if (!m_UnionIcon) return;
        m_UnionIcon->SetActive(true);
        if (const auto emblem = m_UnionIcon->GetComponent<UnionIcon>()) {
            if (const auto info = shown.As<UnionIconInfo>()) {
                emblem->SetUnionIconInfo(info);
            } else {
                emblem->SetData(shown.Is<int>() ? shown.As<int>() : 0);
            }
        }
        return;
    case 3:
        if (!(text == "???" && held >= 2)) m_Text->SetText(text);
        break;
    case 5:
        // One character is enough to block the placeholder here, because a level can be a single
        // digit: after "7", a "0" leaves "7" standing.
        if (!(text == "0" && held >= 1)) m_Text->SetText(text);
        break;
    case 6:
        if (!(text == LM::GetText("com@NoUnion") && held >= 2)) m_Text->SetText(text);
        break;
    default: return;
    }
    ShowLabel(true);
}

Ref<RankingListView> RankingListView::create() { return Instantiate<RankingListView>(kTemplate); }

Ref<RankingListView> RankingListView::initView(int nTabIndex, const Ref<Node>&) {
    // Needs m_Tab, which OnCreate binds. The list itself is loaded by OnTabChangeEvent, the
    // handler attached there.
    if (m_Tab) m_Tab->SetSelectedIndex(nTabIndex);
    return this;
}

// Sets the id and its table row together so they cannot disagree. Readers test the row for null.
void RankingListView::SetCurrentRankIngID(int id) {
    m_CurrentID = id;
    m_CurrentRow = RankingListConfProxy::GetInstance()->GetDataVOByID(id);
}

void RankingListView::SetSelfRenderVisiable(bool hidden) {
    m_SelfRenderVisiable = hidden;
    if (const Ref<Node> own = GetNode()->Find("Panel_ViewFrame/Panel/SelfRankingListRender")) own->SetActive(!hidden);
}

void RankingListView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    m_Tab = Part<SimpleTab>(root, "Panel_ViewFrame/Panel_Tab");
    if (m_Tab) m_Tab->OnTabChangeEvent.Add({this, &RankingListView::OnTabChangeEvent});
    // The header binds columns 2 to 6 only, so m_Header[i] is column i + 2; m_Header[1], for
    // example, is column 3.
    for (int i = 0; i < 5; ++i)
        m_Header[i] = Part<RankValue>(root, fmt::format("Panel_ViewFrame/Panel/RenderTitle/Panel/Panel_{}", i + 2));
    m_List = Part<SimpleVList>(root, "Panel_ViewFrame/Panel/Panel/mask/list");
    m_LoadingPanel = root->Find("LoadingPanel");
    // Looks up the row of the default id, so m_CurrentRow matches m_CurrentID before a tab is
    // chosen.
    SetCurrentRankIngID(m_CurrentID);

    const auto rankings = RankingListService::Started();
    rankings->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS, {this, &RankingListView::OnRankingList});
    rankings->Listen(RankingListService::ON_GET_RANKING_LIST_FAIL, {this, &RankingListView::OnRankingListFail});
    const auto login = LoginService::GetInstance();
    const auto table = RankingListConfProxy::GetInstance();
    // Player lists are asked for with the user id and alliance lists with the alliance id, hence
    // two requests. The second needs an alliance to ask about.
    rankings->GetSpecialRankingInfo(login->BaseK(), login->UID(),
                                    table->GetRankingListIDListByType(RankingListVO::kPlayers));
    if (login->HasUnion()) {
        rankings->GetSpecialRankingInfo(login->BaseK(), login->UnionID(),
                                        table->GetRankingListIDListByType(RankingListVO::kAlliances));
    }
}

void RankingListView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto title = Part<Label>(GetNode(), "ViewTopUI/Panel/NamePanel/Name/Text"))
        title->SetText(LM::GetText("com@RankingList"));
}

void RankingListView::OnDestroy() {
    // The check comes first so that a window closing late does not call on a manager that is
    // already gone.
    if (SimpleInfoManager::HasInstance()) SimpleInfoManager::GetInstance()->CleanRequestList();
    BaseCanvas::OnDestroy();
}

void RankingListView::OnTabChangeEvent(int nIndex) {
    Log::Info("OnTabChangeEvent(int nIndex).nindex : {}", nIndex);
    SendAnalyticsEvent("rankings_view", nIndex);
    // Tab order differs from table order: index 0 gives id 6 and so m_Cache[5]. An index out of
    // range keeps the current list.
    if (nIndex >= 0 && nIndex < kListCount) SetCurrentRankIngID(kTabs[nIndex]);
    // A list that has arrived is reused for as long as the window lives. An empty one counts as
    // not loaded, so it is requested again each time its tab is chosen.
    if (m_Cache[m_CurrentID - 1].Empty()) {
        if (m_LoadingPanel) m_LoadingPanel->SetActive(true);
        RankingListService::Started()->GetRankingList(m_CurrentID, kEntries);
        return;
    }
    Refresh();
}

void RankingListView::OnRankingList(const Ptr<CmdRspRankInfo>& reply) {
    if (m_LoadingPanel) m_LoadingPanel->SetActive(false);
    // The old rows go first, because Refresh does not touch the list when there are no entries,
    // and the previous tab's rows would stay under the new header.
    if (m_List) m_List->SetDataProvider(Share(List<Value>()));
    if (reply) {
        for (const Ptr<CmdAllianceRankInfo>& list : reply->alliance_rank_info) {
            // The service numbers its lists differently from the table. Each list is stored under
            // its own converted id, not the current tab's, and an id outside 1 to 6 is skipped
            // because m_Cache has no slot for it.
            const int id = RankingListService::changeServiceIDToProxyID(list->rank_id);
            if (id < 1 || id > kListCount) continue;
            m_Cache[id - 1] = list->alliance_info;
        }
    }
    Refresh();
}

// The alert appears on each failure, but the list is emptied only while the loading panel is up,
// so a tab drawn from the cache keeps its rows.
void RankingListView::OnRankingListFail() {
    Alert::Show(nullptr, LM::GetText("com@GetRankingListFail"));
    // The tab that waited stays empty, and asks again when it is chosen again, instead of loading for good.
    if (!m_LoadingPanel || !m_LoadingPanel->IsActive()) return;
    m_LoadingPanel->SetActive(false);
    if (m_List) m_List->SetDataProvider(Share(List<Value>()));
}

void RankingListView::Refresh() {
    for (const Ref<RankValue>& cell : m_Header) {
        if (cell) cell->GetNode()->SetActive(true);
    }
    // The emblem column has no heading: an empty value makes SetData hide the cell.
    if (m_Header[0]) m_Header[0]->SetData(2, {});
    const bool alliances = m_CurrentID == kAllianceList;
    const std::string name = m_CurrentRow ? m_CurrentRow->Name : std::string();
    // Headings for columns 3 to 6. Column 4 of a player list takes the ranking's own name from the
    // table; if that is empty, the empty Value hides the heading.
    const Value labels[] = {LM::GetText(alliances ? "com@Union" : "com@Player"),
                            alliances ? Value(LM::GetText("com@UnionLevel")) : (name.empty() ? Value() : Value(name)),
                            LM::GetText(alliances ? "com@UnionPower" : "com@Level"),
                            LM::GetText(alliances ? "com@UnionMemberNum" : "com@Union")};
    for (int i = 0; i < 4; ++i) {
        if (m_Header[i + 1]) m_Header[i + 1]->SetData(i + 3, labels[i]);
    }
    const List<Ptr<CmdAllianceInfo>>& entries = m_Cache[m_CurrentID - 1];
    if (!entries.Empty() && m_List) m_List->SetDataProvider(entries);
}

void RankingListRender::OnCreate() {
    for (int i = 0; i < 6; ++i) m_Cells[i] = Part<RankValue>(GetNode(), fmt::format("Panel/Panel_{}", i + 1));
    // The emblem column starts hidden and is shown only once an alliance summary arrives.
    if (m_Cells[1]) m_Cells[1]->GetNode()->SetActive(false);
}

// Columns count from 1 as in RankValueVO, while m_Cells counts from 0. A cell that was not found
// is skipped.
void RankingListRender::Cell(int column, const Value& value) {
    if (const Ref<RankValue>& cell = m_Cells[column - 1]) cell->SetData(column, value);
}

void RankingListRender::ShowCells(bool shown) {
    for (int column = 3; column <= 6; ++column) {
        if (m_Cells[column - 1]) m_Cells[column - 1]->GetNode()->SetActive(shown);
    }
}

void RankingListRender::OnSetData() {
    ARender::OnSetData();
    m_Entry = m_pData.As<CmdAllianceInfo>();
    m_UserSI = nullptr;
    m_UnionSI = nullptr;
    if (!m_Entry) return;
    ShowCells(true);
    const auto login = LoginService::GetInstance();
    // The row learns the kind of list from the window at the root of its node. Without a window or
    // a table row the entry is treated as a player.
    const auto window = GetNode()->Root()->GetComponent<RankingListView>();
    const bool alliances = window && window->currentRankingListVO() && window->currentRankingListVO()->IsUnionRank();
    // The field alliance_id holds a user id in player lists and an alliance id in alliance lists,
    // so the comparison depends on the list. With user id 12 and alliance id 5, an entry of 12 is
    // highlighted only among players and an entry of 5 only among alliances.
    const bool own = alliances ? login->HasUnion() && m_Entry->alliance_id == login->UnionID()
                               : m_Entry->alliance_id == login->UID();
    if (const Ref<Node> highlight = GetNode()->Find("bg")) highlight->SetActive(own);
    Cell(1, std::to_string(m_Entry->rank));
    // The callbacks capture this entry and compare it with m_Entry, so an answer that arrives
    // after the row was given another entry is dropped.
    const Ptr<CmdAllianceInfo> entry = m_Entry;
    if (alliances) {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
            entry->alliance_id, {this, [this, entry](const Ptr<zen::UnionSimpleInfo>& alliance) {
                                     if (m_Entry == entry) OnAllianceEntry(alliance);
                                 }});
        return;
    }
    if (m_Cells[1]) m_Cells[1]->GetNode()->SetActive(false);
    Cell(4, N0(m_Entry->alliance_value));
    // The player's own row is filled from the login state at once, without a lookup.
    if (own) {
        Cell(3, login->BaseInfo()->user_name);
        Cell(5, std::to_string(login->BaseInfo()->level));
        const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
        // The alliance data is tested as well as HasUnion, since the pointer is read for the
        // names.
        Cell(6, login->HasUnion() && alliance ? "(" + alliance->union_nick + ") " + alliance->union_name
                                              : LM::GetText("com@NoUnion"));
        return;
    }
    Cell(6, LM::GetText("com@NoUnion"));
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(entry->alliance_id,
                                                         {this, [this, entry](const Ptr<zen::UserSimpleInfo>& player) {
                                                              if (m_Entry == entry) OnUser(player);
                                                          }});
}

void RankingListRender::OnAllianceEntry(const Ptr<zen::UnionSimpleInfo>& alliance) {
    m_UnionSI = alliance;
    // Without a summary the row keeps its rank and the other columns are not written.
    if (!alliance) return;
    if (m_Cells[1]) m_Cells[1]->GetNode()->SetActive(true);
    // The value's type tells RankValue how to draw the emblem: from the full description if the
    // summary has one, otherwise from the alliance id.
    Cell(2, alliance->union_icon_info ? Value(alliance->union_icon_info) : Value(alliance->union_id));
    Cell(3, AllianceName(*alliance));
    // The summary carries experience, so the level is worked out through the level table.
    Cell(4, LM::GetFormat(UnionLevelConfProxy::GetInstance()->GetUnionLevel(alliance->union_exp), 0));
    Cell(5, N0(alliance->union_score));
    Cell(6, N0(uint64_t(alliance->union_member_num)));
}

void RankingListRender::OnUser(const Ptr<zen::UserSimpleInfo>& player) {
    m_UserSI = player;
    if (!player) return;
    Cell(3, player->name);
    Cell(5, std::to_string(player->user_level));
    // The entry is captured again for the second lookup, because the row may change between the
    // player's answer and the alliance's.
    const Ptr<CmdAllianceInfo> entry = m_Entry;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        player->union_id, {this, [this, entry](const Ptr<zen::UnionSimpleInfo>& alliance) {
                               if (m_Entry == entry) OnUnion(alliance);
                           }});
}

void RankingListRender::OnUnion(const Ptr<zen::UnionSimpleInfo>& alliance) {
    m_UnionSI = alliance;
    Cell(6, alliance ? AllianceName(*alliance) : LM::GetText("com@NoUnion"));
}

} // namespace zen
