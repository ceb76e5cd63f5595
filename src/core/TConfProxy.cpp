#include "core/TConfProxy.h"

#include "base/PendingWork.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "startup/Configuration.h"

namespace zen {

ConfProxy::ConfProxy(ConfSource source) : m_Source(std::move(source)) {
    Configuration::AddResetHandler({this, &ConfProxy::OnResetConfig});
}

void ConfProxy::ParseConfig() {
    const std::lock_guard guard(m_Lock);
    ClearRows();
    ReadRows(std::nullopt);
    SetSourceFinished();
}

void ConfProxy::ParseConfigAync() {
    std::string xml = LoadText();
    // Loading the texts may have to open a bundle, which only this thread may do.
    LM::EnsureLoaded();
    LMForConf::EnsureLoaded();

    const std::lock_guard guard(m_Lock);
    ClearRows();
    m_IsThreadDone = false;
    m_ParseThread = std::jthread([this, xml = std::move(xml), work = PendingWork()](std::stop_token stop) mutable {
        ReadRows(std::move(xml), stop);
        m_IsThreadDone = true;
        work.Finish();
    });
}

bool ConfProxy::IsDone() {
    if (!m_IsDone && m_IsThreadDone) {
        const std::lock_guard guard(m_Lock);
        FinishBackgroundParse();
    }
    return m_IsDone;
}

void ConfProxy::ResetConfig() {
    if (IsDone()) OnResetConfig();
}

void ConfProxy::SetSourceFinished() { m_IsDone = true; }

std::string ConfProxy::LoadText() const { return Configuration::LoadConfig(m_Source.ConfName, m_Source.BundleName); }

void ConfProxy::OnDispose() {
    Configuration::RemoveResetHandler({this, &ConfProxy::OnResetConfig});
    ClearRows();
}

void ConfProxy::EnsureParsed() {
    // A row parser that looks into its own table sees the rows so far.
    if (m_IsDone || m_ReadingThread == std::this_thread::get_id()) return;
    const std::lock_guard guard(m_Lock);
    FinishBackgroundParse();
    if (!m_IsDone) ParseConfig();
}

const ConfProxy::RowMap& ConfProxy::Rows() {
    EnsureParsed();
    return m_DataVODictionary;
}

Ptr<TDataVO> ConfProxy::Row(int nID, const std::type_info& rowType) {
    if (const Ptr<TDataVO>* row = Rows().Find(nID)) return *row;
    if (!m_Source.AllowGetNullDataVO) Fail("TConfProxy Error - 无法找到{},ID : {}", TypeName(rowType), nID);
    return nullptr;
}

void ConfProxy::OnResetConfig() {
    if (m_Source.BundleName == ConfBundle::kPerServer) ClearRows();
}

void ConfProxy::ClearRows() {
    const std::lock_guard guard(m_Lock);
    m_ParseThread = {}; // stops it and waits
    m_IsDone = false;
    m_DataVODictionary.Clear();
    OnClearRows();
}

void ConfProxy::ReadRows(std::optional<std::string> xml, std::stop_token stop) {
    const std::string name = TypeName(typeid(*this));
    m_ReadingThread = std::this_thread::get_id();
    Guard(name, [&] {
        if (m_Source.TabName.empty()) Fail("TConfProxy Error - {},TabName Unset!", name);
        if (m_Source.NodeName.empty()) Fail("TConfProxy Error - {},NodeName Unset!", name);
        for (const ConfRow& element : ConfRow::Parse(xml ? *std::move(xml) : LoadText(), m_Source)) {
            if (stop.stop_requested()) return;
            if (const Ptr<TDataVO> row = ParseRow(element)) m_DataVODictionary.Set(row->ID, row);
        }
    });
    m_ReadingThread = std::thread::id();
}

void ConfProxy::FinishBackgroundParse() {
    if (!m_ParseThread.joinable()) return;
    m_ParseThread.join();
    SetSourceFinished();
}

} // namespace zen
