/*
 * Reads the table of translation languages and works out which one to translate into. A code
 * stored in the preferences wins; otherwise the device's language is looked up in the table, with
 * "en" as the last resort. The on/off switch is held in memory and written through to the
 * preferences.
 */
#include "core/LocalizationConfProxy.h"

#include "core/DeviceInfo.h"
#include "engine/assets/Preferences.h"

namespace zen {

LocalizationConfProxy::LocalizationConfProxy()
    : TConfProxy({"translang", "TransLang_Tab", "TransLang", ConfBundle::kCommon}),
      m_IsTranslateEnable(Preferences::GetInt(kStatusKey) == 1) {}

Ptr<LocalizationVO> LocalizationConfProxy::OnParserNode(const ConfRow& row) {
    const auto language = New<LocalizationVO>();
    language->ID = row.Int("translang_id");
    language->Desc = row.String("translang_lang");
    language->SystemLanguage = row.String("translang_vexlarname");
    language->TranslateCode = row.String("translang_langshort");
    language->IsShow = row.Int("translang_isshow") == 1;
    return language;
}

std::string LocalizationConfProxy::CurrentTranslateCode() {
    // The stored code isn't checked against the table, so CurrentLocalizationVO can find no row
    // for it and give null.
    if (Preferences::HasKey(kTargetCodeKey)) return Preferences::GetString(kTargetCodeKey);
    return GetTranslateCodeBySystemLanguage(DeviceInfo::SystemLanguage());
}

Ptr<LocalizationVO> LocalizationConfProxy::CurrentLocalizationVO() {
    const std::string code = CurrentTranslateCode();
    Ptr<LocalizationVO> best;
    for (const Ptr<LocalizationVO>& language : GetDataVOList()) {
        // Several rows may share a code. The first match is taken, and each later one that is
        // shown replaces it: the last shown row wins, or the first row if none is shown.
        if (language->TranslateCode == code && (!best || language->IsShow)) best = language;
    }
    return best;
}

List<Ptr<LocalizationVO>> LocalizationConfProxy::GetLocalizationVOList() {
    return GetDataVOList().Where([](const Ptr<LocalizationVO>& language) { return language->IsShow; });
}

std::string LocalizationConfProxy::GetTranslateCodeBySystemLanguage(const std::string& strSystemLanguage) {
    const Ptr<LocalizationVO> language = GetDataVOList().FindBy(&LocalizationVO::SystemLanguage, strSystemLanguage);
    return language ? language->TranslateCode : "en";
}

int LocalizationConfProxy::GetLangIDBySystemLanguage(const std::string& strSystemLanguage) {
    const Ptr<LocalizationVO> language = GetDataVOList().FindBy(&LocalizationVO::SystemLanguage, strSystemLanguage);
    // 0 means that no row has this system language.
    return language ? language->ID : 0;
}

void LocalizationConfProxy::SetIsTranslateEnable(bool value) {
    // Writes and saves only on a real change. The bool is stored as 1 or 0, and the constructor
    // takes only 1 as on.
    if (std::exchange(m_IsTranslateEnable, value) == value) return;
    Preferences::SetInt(kStatusKey, value);
    Preferences::Save();
}

} // namespace zen
