/*
 * Shows the purchase held by the session as a header with a bar above a list of items, in a form
 * that depends on the session's kind. OnCreate takes a share of the session, picks the header and
 * subscribes to one service; OnStart then fills the list. Job and fleet updates are matched by id
 * and written back to the session, from which the timer redraws the header, while bag changes
 * redraw it directly. The window closes when the time runs out, the job or march ends, or enough
 * items are held.
 */
#include "items/quickbuy/QuickBuyItemView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/quickbuy/QuickBuySession.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

enum Header { kJobHeader, kMarchHeader, kItemHeader };

// The parameter holds a function ID, not a list: each item configured with that ID becomes a row.
List<Value> ItemsOf(std::string_view functionParam) {
    const int function = ParamConfProxy::GetInstance()->GetParam<int>(functionParam);
    return List<Value>::From(ItemConfProxy::GetInstance()->GetItemVOListByFuncID(function));
}

std::string JobTitle(ProgressType type) {
    static constexpr std::pair<ProgressType, std::string_view> kTitles[] = {
        {ProgressType::BuildProgress, "com@AccBuildProgress"},
        {ProgressType::TraningProgrss, "com@AccTraningProgrss"},
        {ProgressType::RepairProgrss, "com@AccRepairProgrss"},
        {ProgressType::ReseacheProgress, "com@AccReseacheProgress"},
        {ProgressType::RadarProgress, "com@AccRadarProgress"},
        {ProgressType::ModelProgress, "com@AccModelProgress"},
    };
    for (const auto& [kind, key] : kTitles) {
        if (kind == type) return LM::GetText(key);
    }
    // A job type without an entry in the table gets the general title.
    return LM::GetText("com@Acc");
}

} // namespace

void QuickBuyItemView::Describe(Type<QuickBuyItemView>& type) {
    type.Field("m_Sprites", &QuickBuyItemView::m_Sprites)
        .Field("m_Image", &QuickBuyItemView::m_Image)
        .Field("m_Text", &QuickBuyItemView::m_Text)
        .Field("m_ProgressBar", &QuickBuyItemView::m_ProgressBar)
        .Field("m_ProgressText", &QuickBuyItemView::m_ProgressText)
        .Field("m_SimpleVList", &QuickBuyItemView::m_SimpleVList)
        .Field("m_DescText", &QuickBuyItemView::m_DescText);
}

void QuickBuyItemView::OnCreate() {
    BaseCanvas::OnCreate();
    // Must come before any use of the session: without an initialised one nothing is subscribed
    // and the window goes at once.
    if (!m_Window.Open(*this, {this, &QuickBuyItemView::OnSelectChange})) return Destroy();
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    const auto header = [this](int index) {
        // The index is checked, so a window set up with fewer pictures keeps the one it has.
        if (m_Image && m_Sprites.HasIndex(index)) m_Image->SetPicture(m_Sprites[index]);
    };
    switch (session->QuickBuyType()) {
    case QuickBuyType::Progress:
        header(kJobHeader);
        if (const auto job = session->ProgressInfo(); job) m_Text->SetText(JobTitle(job->type));
        ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                               {this, &QuickBuyItemView::OnProgressUpdate});
        CallEvery(0, 1, &QuickBuyItemView::Tick);
        break;
    case QuickBuyType::Army:
        header(kMarchHeader);
        m_Text->SetKey("com@AccArmy");
        ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &QuickBuyItemView::OnArmyChange});
        CallEvery(0, 1, &QuickBuyItemView::Tick);
        break;
    // Kinds other than a missing item also land here; FillList then closes the window for them.
    default:
        header(kItemHeader);
        ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &QuickBuyItemView::OnPackChange});
        break;
    }
    m_DescText->SetKey("com@FreeAccDesc");
}

void QuickBuyItemView::OnStart() {
    BaseCanvas::OnStart();
    // OnCreate may already have given the window up, and FillList needs a session to read.
    if (m_IsDestroying || !QuickBuySession::HasInstance()) return;
    FillList();
}

void QuickBuyItemView::OnArmyChange(const Ptr<ArmyInfo>& fleet) {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    const Ptr<ArmyInfo> mine = session->ArmyInfo();
    // Both ids are read through show_info, so an update or a record without it is ignored.
    if (!fleet || !fleet->show_info || !mine || !mine->show_info) return;
    if (fleet->show_info->inst_id != mine->show_info->inst_id) return;
    constexpr int kMarching = 1;
    // For this fleet, type 0 or any status but 1 means there is no march left to hurry, so the
    // window closes and the session keeps its earlier record.
    if (fleet->show_info->type == 0 || fleet->show_info->status != kMarching) return Close();
    session->UpdateArmy(fleet);
}

void QuickBuyItemView::FillList() {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    List<Value> rows;
    switch (session->QuickBuyType()) {
    case QuickBuyType::Item: {
        // Draws the header, and may close the window if nothing is missing. Control returns here
        // even then, which is why the needed item is checked again below.
        OnPackChange();
        const Ptr<DBItemInfo> needed = session->ItemInfo();
        const Ptr<ItemVO> item = needed ? ItemConfProxy::GetInstance()->FindDataVO(needed->item_id) : nullptr;
        // The rows are all items that share the missing item's function, not just that item.
        if (item) rows = List<Value>::From(ItemConfProxy::GetInstance()->GetItemVOListByFuncID(item->ItemFunc));
        break;
    }
    case QuickBuyType::Progress: {
        RefreshHeader();
        const Ptr<ProgressInfo> job = session->ProgressInfo();
        if (!job) return Close();
        // The job itself, not an item, is the first row of a build job; the row tells the two
        // apart by the type of its data.
        if (job->type == ProgressType::BuildProgress) rows.Add(job);
        // Repair items come ahead of the general time reducers, which every job gets.
        if (job->type == ProgressType::RepairProgrss) rows.AddRange(ItemsOf("repair_time_reduce"));
        rows.AddRange(ItemsOf("time_reduce"));
        break;
    }
    case QuickBuyType::Army:
        RefreshHeader();
        rows = ItemsOf("march_speedup");
        break;
    default: return Close();
    }
    m_SimpleVList->SetDataProvider(Share(std::move(rows)));
}

// Serves the timed kinds only. A missing item returns early, because OnPackChange writes its text
// and bar from counts instead.
void QuickBuyItemView::RefreshHeader() {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    float progress = 0;
    int64_t left = 0;
    if (session->QuickBuyType() == QuickBuyType::Progress) {
        progress = ProgressUpdateManager::GetProgress(session->ProgressInfo());
        left = ProgressUpdateManager::GetLeftTime(session->ProgressInfo());
    } else if (session->QuickBuyType() == QuickBuyType::Army) {
        progress = ProgressUpdateManager::GetProgress(session->ArmyInfo());
        left = ProgressUpdateManager::GetLeftTime(session->ArmyInfo());
    } else {
        return;
    }
    m_ProgressBar->SetFillAmount(progress);
    m_ProgressText->SetText(LM::GetText("com@LeftTimeValue", TimeUtil::GetTimeString(left)));
}

void QuickBuyItemView::Tick() {
    // A tick can still arrive while the window is being destroyed; it then only stops the timer.
    if (m_IsDestroying) return CancelCall(&QuickBuyItemView::Tick);
    RefreshHeader();
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    const int64_t left = session->QuickBuyType() == QuickBuyType::Army
                             ? ProgressUpdateManager::GetLeftTime(session->ArmyInfo())
                             : ProgressUpdateManager::GetLeftTime(session->ProgressInfo());
    // Checked after the header is redrawn, so the last state is shown before the window goes.
    if (left <= 0) Close();
}

// Reached from the timer, the service events and FillList, possibly more than once; the flag keeps
// a second call from destroying the window again.
void QuickBuyItemView::Close() {
    CancelCall(&QuickBuyItemView::Tick);
    if (!m_IsDestroying) DestroyCanvas();
}

void QuickBuyItemView::OnProgressUpdate(const Ptr<ProgressInfo>& job) {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    if (session->QuickBuyType() != QuickBuyType::Progress) return;
    const Ptr<ProgressInfo> mine = session->ProgressInfo();
    // Updates arrive for other jobs too; only the one with the session's progress_inst counts.
    if (!job || !mine || job->progress_inst != mine->progress_inst) return;
    // The end of a job arrives as an update whose type is DeleteProgress. It must not be stored,
    // or the session would lose the job's real type.
    if (job->type == ProgressType::DeleteProgress) return Close();
    session->UpdateProgress(job);
}

// Compares the bag with the need on each change. With 10 needed and 4 held the text shows 4 and 10
// and the bar stands at 0.4; at 10 held the window closes.
void QuickBuyItemView::OnPackChange() {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    const Ptr<DBItemInfo> needed = session->ItemInfo();
    if (!needed) return Close();
    const int held = ItemService::GetInstance()->GetUserItemCountByID(needed->item_id);
    if (held >= needed->item_num) return Close();
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(needed->item_id);
    m_Text->SetText(LM::GetText("com@QuickBuyNeedItem", item ? item->Name : std::string()));
    m_ProgressText->SetText(LM::GetSlashText(held, needed->item_num));
    // The casts matter: as integers, 4 / 10 would give an empty bar.
    m_ProgressBar->SetFillAmount(needed->item_num > 0 ? float(held) / float(needed->item_num) : 1);
}

void QuickBuyItemView::OnSelectChange(const ItemChoice& choice) {
    // The class name is needed, since this class has its own Describe, which registers fields.
    QuickBuyWindow::Describe(m_DescText, choice, "com@FreeAccDesc");
}

void QuickBuyItemView::OnDestroy() {
    // Gives back the share of the session; after a failed OnCreate there is none and this does
    // nothing.
    m_Window.Close();
    BaseCanvas::OnDestroy();
}

} // namespace zen
