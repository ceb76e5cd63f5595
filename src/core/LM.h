#pragma once

#include "base/Value.h"

#include <array>
#include <string>
#include <string_view>

namespace zen {

struct UnionSimpleInfo;

/// The interface texts of the current language, and the small formats made from them. Any thread may read texts.
class LM {
public:
    /// A language's id is its position here.
    static constexpr std::array<std::string_view, 15> LANG_ARR = {"en-US", "zh-CN", "zh-HK", "ru-RU", "ko-KR",
                                                                  "ja-JP", "fr-FR", "de-DE", "pt-PT", "es-SP",
                                                                  "it-IT", "tr-TR", "vi-VN", "id-ID", "th-TH"};
    static constexpr std::string_view AssetBundleName = "xmls/bundle_lang/lang";

    /// Goes between the items of a listed text.
    static constexpr std::string_view PartitionNumber = " , ";
    static constexpr char WellNumber = '#';
    static constexpr std::string_view Param1 = "#0#";
    static constexpr std::string_view Param2 = "#1#";
    static constexpr std::string_view Param3 = "#2#";

    static constexpr std::string_view comSlash = "com@Slash";
    static constexpr std::string_view comColon = "com@Colon";
    static constexpr std::string_view comNameLable = "com@NameLable";
    static constexpr std::string_view comPercent = "com@Percent";
    static constexpr std::string_view comSeparate = "com@Separate";

    static int CURRENT_LANG();
    /// An unknown id means English.
    static void SetCURRENT_LANG(int value);
    static std::string CurrentLangName();
    static std::string GetLangNameByID(int nID);

    /// Reads the texts now, anew.
    static void SetSource();
    static void EnsureLoaded();
    /// The next lookup reads the texts again.
    static void Reset();
    /// Counts the times the texts were let go of, by a reset or a new language: a text looked up stays the text of
    /// its key for as long as this gives what it gave then.
    static uint32_t Revision();

    static bool HasText(std::string_view strKey);
    /// A key without a text gives the key itself.
    static std::string GetText(std::string_view strKey);
    /// Fills "#0#", "#1#"... in that order: `GetText("mail@DeleteAsk", count, name)`.
    template <std::convertible_to<Value>... Params>
    requires(sizeof...(Params) > 0) static std::string GetText(std::string_view strKey, const Params&... params) {
        return Fill(strKey, {Value(params)...});
    }
    template <class T>
    static std::string GetText(std::string_view strKey, const List<T>& arrParam) {
        return Fill(strKey, List<Value>::From(arrParam));
    }
    /// Shows GetText in any kind of label.
    template <class Label, class... Params>
    static void SetText(const Label& pText, std::string_view strKey, const Params&... params) {
        pText->SetText(GetText(strKey, params...));
    }

    /// Undoes the escapes of the language files: \n, &lt;, &gt; and &amp;.
    static std::string Replace(std::string_view strText);
    /// Removes everything in angle brackets, for what players write.
    static std::string StripTags(std::string_view strText);

    /// The placeholder "#n#".
    static std::string GetParam(int nNum);
    static std::string GetParam(char cChar);
    static std::string GetParam(std::string_view strText);
    static bool HasParam(std::string_view strText) { return GetParamIndex(strText) >= 0; }
    /// The byte position of the lowest-numbered placeholder, or -1.
    static int GetParamIndex(std::string_view strText);

    /// Any number, with grouped thousands: "1,234.50".
    static std::string GetFormat(const Value& pValue, int nDecimal = 0);
    /// "3/10"
    static std::string GetSlashText(int64_t lValue1, int64_t lValue2);
    static std::string GetSlashText(std::string_view strText1, std::string_view strText2);
    /// "Name: text"
    static std::string GetColonText(std::string_view strText1, std::string_view strText2);
    /// "3 - 10"
    static std::string GetSeparateText(int64_t lValue1, int64_t lValue2);
    static std::string GetSeparateText(std::string_view strText1, std::string_view strText2);
    /// 0.25 is "25%".
    static std::string GetPercentText(float fValue);
    static std::string GetPercentText(std::string_view strText);
    /// "(TAG)Name", or the name alone without a tag.
    static std::string GetNameFormat(std::string_view strNick, std::string_view strName);
    /// What to call the owner of the galaxy nS.
    static std::string GetNameFormat(const Ptr<UnionSimpleInfo>& pUnionSimpleInfo, int nS);
    /// Whether the galaxy nS lies in a protected zone; given by the star cloud.
    static void SetProtectZoneCheck(bool (*isProtected)(int nS));

    /// The text's little-endian UTF-16 bytes, read as if they were UTF-8.
    static std::string UTF8String(std::string_view strInput);
    static constexpr bool IsIdeograph(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }
    static bool HasChineseCharacters(std::string_view strText);

private:
    static std::string Fill(std::string_view strKey, const List<Value>& arrParam);
};

} // namespace zen
