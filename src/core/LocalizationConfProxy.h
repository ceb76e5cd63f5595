#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A language that chat can be translated into, or that an alliance speaks. Id 0 is no row, and means any language.
struct LocalizationVO : TDataVO {
    std::string Desc;
    /// As DeviceInfo::SystemLanguage names it.
    std::string SystemLanguage;
    /// As the translation service names it: "en".
    std::string TranslateCode;
    bool IsShow = false;
};

/// The table of those languages, and the player's translation settings.
class LocalizationConfProxy : public TConfProxy<LocalizationConfProxy, LocalizationVO> {
public:
    static constexpr std::string_view kTargetCodeKey = "Translate_Target_Code";
    static constexpr std::string_view kStatusKey = "Translate_Status";

    LocalizationConfProxy();

    /// The player's choice, or else the system's language.
    std::string CurrentTranslateCode();
    /// Empty if no row has that code.
    Ptr<LocalizationVO> CurrentLocalizationVO();
    /// The rows that are offered in lists.
    List<Ptr<LocalizationVO>> GetLocalizationVOList();

    /// "en" for a language without a row.
    std::string GetTranslateCodeBySystemLanguage(const std::string& strSystemLanguage);
    /// 0 for a language without a row.
    int GetLangIDBySystemLanguage(const std::string& strSystemLanguage);

    bool IsTranslateEnable() const { return m_IsTranslateEnable; }
    void SetIsTranslateEnable(bool value);

private:
    Ptr<LocalizationVO> OnParserNode(const ConfRow& row) override;

    bool m_IsTranslateEnable;
};

} // namespace zen
