/*
 * Replaces font sizes below a node by rules for the current language. setSize reads the rules
 * once, checks them and applies them to labels; the two other passes use what it has read and
 * change nothing while the rules are empty. The rules are shared through Stage::Local until
 * OnDestroy clears them.
 */
#include "ui/text/DynamicFontSize.h"

#include "core/LM.h"
#include "core/LanguageSizeSetting.h"
#include "engine/scene/Stage.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// The lists work in pairs by index: before[i] becomes after[i], and a label reading texts[i] gets
// textSizes[i].
struct SizeRules {
    bool isRead = false;
    List<int> before;
    List<int> after;
    List<std::string> texts;
    List<int> textSizes;
};

SizeRules& Rules() { return Stage::Local<SizeRules>(); }

// An empty setting must give no items, since an empty item would make Sizes fail.
List<std::string> Items(std::string_view list) { return list.empty() ? List<std::string>() : Split(list, ';'); }

List<int> Sizes(std::string_view list) {
    return Items(list).Map([](const std::string& item) {
        const std::optional<int> size = ParseInt(item);
        if (!size) Fail("LanguageSizeSetting: \"{}\" is not a font size", item);
        return *size;
    });
}

SizeRules ReadRules(int entry) {
    const auto setting = LanguageSizeSetting::GetInstance();
    return {true, Sizes(setting->BeforeSizeList()[entry]), Sizes(setting->AfterSizeList()[entry]),
            Items(setting->TextMachingList()[entry]), Sizes(setting->TextFontSizeList()[entry])};
}

// The rule for a text comes second and so wins over the one for a size. IndexOf finds nothing for
// an unlisted size, and the label keeps its own. With before 20;24 and after 18;20, a 24 becomes
// 20, and a second pass would make it 18.
void Resize(Label& label) {
    const SizeRules& rules = Rules();
    const int bySize = rules.before.IndexOf(RoundToInt(label.FontSize()));
    if (rules.after.HasIndex(bySize)) label.SetFontSize(static_cast<float>(rules.after[bySize]));
    const int byText = rules.texts.IndexOf(label.Text());
    if (rules.textSizes.HasIndex(byText)) label.SetFontSize(static_cast<float>(rules.textSizes[byText]));
}

} // namespace

void DynamicFontSize::setSize(const Node& root) {
    const int entry = LanguageSizeSetting::GetNumByType(static_cast<LanguageType>(LM::CURRENT_LANG()));
    // A negative entry means that the language has no rules.
    if (entry < 0) return;
    SizeRules& rules = Rules();
    if (!rules.isRead) rules = ReadRules(entry);
    // The rules for single texts are also skipped here if the size lists are empty or differ in
    // length.
    if (!rules.before.Empty() && rules.before.Count() == rules.after.Count()) return SetTextSize(root);
    Log::Warning("{}  Fr LanguageSize length before No after or null!     {}!={}", LM::CURRENT_LANG(),
                 rules.before.Count(), rules.after.Count());
}

void DynamicFontSize::SetTextSize(const Node& root) {
    for (const Ref<Label>& label : root.GetComponentsInChildren<Label>()) {
        if (!label->Text().empty()) Resize(*label);
    }
}

void DynamicFontSize::SetTTextSize(const Node& root) {
    for (const Ref<TText>& text : root.GetComponentsInChildren<TText>()) Resize(*text);
}

void DynamicFontSize::OnDestroy() { Rules() = {}; }

} // namespace zen
