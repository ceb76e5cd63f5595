/*
 * Turns the XML rows of the subtitle asset into line objects and keeps the list for later
 * requests. A reset of the singletons clears it, as does Clear, and the next request reads the
 * asset again.
 */
#include "startup/movie/MediaPlayerTextProxy.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/Singletons.h"
#include "core/Xml.h"
#include "engine/assets/Resources.h"

namespace zen {
namespace {

const Singletons::ResetHook kReset([] { MediaPlayerTextProxy::Clear(); });

std::string LineOf(const XmlNode& row) {
    // The language is chosen while parsing, so a list already kept does not follow a later change
    // of language.
    if (const auto text = row.TextAt(LM::CurrentLangName() + ">0>_text")) return std::string(*text);
    return std::string(row.TextAt(std::string(LM::LANG_ARR[0]) + ">0>_text").value_or(""));
}

void ReadTimes(const XmlNode& row, MediaPlayerTextVO& line) {
    const List<std::string> times = Split(row.TextAt("time>0>_text").value_or(""), '|');
    // With both times left at 0, MediaPlayTextCtrl drops the line at its first advance; "3.5|6"
    // would show it from 3.5 to 6 seconds.
    if (times.Count() != 2) return;
    line.StartTime = ParseFloat(times[0]).value_or(0);
    line.EndTime = ParseFloat(times[1]).value_or(0);
}

} // namespace

List<Ptr<MediaPlayerTextVO>> MediaPlayerTextProxy::Parse(std::string_view text) {
    List<Ptr<MediaPlayerTextVO>> lines;
    for (const XmlNode& row : XmlNode::Parse(text).FindAll("lang_Tab>0>lang")) {
        const Ptr<MediaPlayerTextVO> line = New<MediaPlayerTextVO>();
        line->ID = ParseInt(row.TextAt("id>0>_text").value_or("")).value_or(0);
        line->Text = LineOf(row);
        ReadTimes(row, *line);
        lines.Add(line);
    }
    return lines;
}

const List<Ptr<MediaPlayerTextVO>>& MediaPlayerTextProxy::GetDataVOList() {
    if (!g_List) {
        const std::optional<std::string> text = Resources::ReadText(kAsset);
        try {
            g_List = text ? Parse(*text) : List<Ptr<MediaPlayerTextVO>>();
        } catch (const Error& error) {
            Log::Warning("The subtitles cannot be read: {}", error.what());
            // An empty list is kept too, so a file that fails to parse is not read and logged
            // again on each request.
            g_List.emplace();
        }
    }
    // The reference points into g_List and must not be held across Clear or SetDataVOList.
    return *g_List;
}

void MediaPlayerTextProxy::Clear() { g_List.reset(); }

} // namespace zen
