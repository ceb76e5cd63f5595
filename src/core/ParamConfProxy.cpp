/*
 * Loads the parameter table at the first lookup and answers from a map until a reset clears it.
 * Lookups, parses and resets share one lock, which is recursive because Find and SetParam call
 * ParseConfig under it, and that calls ResetConfig.
 */
#include "core/ParamConfProxy.h"

#include "base/Log.h"
#include "core/ConfRow.h"
#include "startup/Configuration.h"

namespace zen {

ParamConfProxy::ParamConfProxy() { Configuration::AddResetHandler({this, &ParamConfProxy::ResetConfig}); }

void ParamConfProxy::ParseConfig() {
    const std::lock_guard guard(m_Lock);
    ResetConfig();
    const List<ConfRow> rows = ConfRow::Load({"conf_config_c", "Conf_Config_Tab", "Conf_Config"});
    if (rows.Empty()) Fail("ParamConfProxy - the table has no rows");
    // If a name occurs twice, the later row wins.
    for (const ConfRow& row : rows) m_ParamDictionary[row.String("conf_confname")] = row.String("conf_param");
    // Set last, so a load that throws leaves the table marked as not parsed.
    m_IsDone = true;
}

void ParamConfProxy::ResetConfig() {
    const std::lock_guard guard(m_Lock);
    m_ParamDictionary.clear();
    m_IsDone = false;
}

void ParamConfProxy::OnDispose() {
    // The handler points to this object and must not outlive it.
    Configuration::RemoveResetHandler({this, &ParamConfProxy::ResetConfig});
    ResetConfig();
}

void ParamConfProxy::SetParam(std::string_view strKey, std::string strValue) {
    const std::lock_guard guard(m_Lock);
    // Without this, the first lookup would parse and wipe the value set here.
    if (!m_IsDone) ParseConfig();
    m_ParamDictionary.insert_or_assign(std::string(strKey), std::move(strValue));
}

std::optional<std::string> ParamConfProxy::Find(std::string_view strKey) {
    const std::lock_guard guard(m_Lock);
    if (!m_IsDone) ParseConfig();
    const auto found = m_ParamDictionary.find(strKey);
    if (found != m_ParamDictionary.end()) return found->second;
    Log::Error("ParamConfProxy - KeyError : {}", strKey);
    return std::nullopt;
}

} // namespace zen
