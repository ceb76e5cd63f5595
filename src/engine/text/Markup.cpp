/*
 * Turns marked-up text into plain characters, each with its source byte and the index of a style
 * span. FindTags first settles which tags count, dropping those without a partner, and Assemble
 * then walks that list once, copying the letters between tags and opening or leaving spans.
 * Assemble relies on the tags being in order and nested. A literal text takes the same path with
 * no tags, and an icon name with a single one made by hand.
 */
#include "engine/text/Markup.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

namespace zen {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kObjectCharacter = 0xFFFC;
// Counts the closing bracket and bounds the search for it, so a text full of opening brackets is
// not scanned to its end for each one.
constexpr size_t kLongestTag = 160;
constexpr int kLargestSize = 500;

enum class TagKind { Bold, Italic, Size, Color, Icon, Picture, LessThan };
enum class TagRole { Open, Close, Lone };

// The offsets begin and end take in both brackets. The name is a view into the parsed text, which
// must outlive the tag.
struct Tag {
    TagKind kind;
    TagRole role;
    float size = 0;
    Color color{};
    std::string_view name{};
    size_t begin = 0;
    size_t end = 0;
    bool paired = false;
};

constexpr std::pair<std::string_view, Tag> kPlainTags[] = {
    {"b", {TagKind::Bold, TagRole::Open}},      {"/b", {TagKind::Bold, TagRole::Close}},
    {"i", {TagKind::Italic, TagRole::Open}},    {"/i", {TagKind::Italic, TagRole::Close}},
    {"/size", {TagKind::Size, TagRole::Close}}, {"/color", {TagKind::Color, TagRole::Close}},
    {"lt", {TagKind::LessThan, TagRole::Lone}},
};

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

std::optional<float> ReadSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be a positive number: "24px", "0" and an overflow are refused, while 900
    // becomes 500.
    if (error != std::errc() || end != text.data() + text.size() || size <= 0) return std::nullopt;
    return static_cast<float>(std::min(size, kLargestSize));
}

std::optional<Tag> ReadPictureTag(std::string_view arguments) {
    // For "star size=24" the name is "star" and the rest " size=24". Without a space the name
    // takes everything and the size stays 0, which leaves the surrounding size in force.
    const size_t space = std::min(arguments.find(' '), arguments.size());
    Tag tag{.kind = TagKind::Picture, .role = TagRole::Lone, .name = arguments.substr(0, space)};
    std::string_view rest = arguments.substr(space);
    if (rest.empty()) return tag;
    const auto size = TakePrefix(rest, " size=") ? ReadSize(rest) : std::nullopt;
    if (!size) return std::nullopt;
    tag.size = *size;
    return tag;
}

/// `body` is what stands between the angle brackets.
std::optional<Tag> ReadTag(std::string_view body) {
    for (const auto& [name, tag] : kPlainTags) {
        if (body == name) return tag;
    }
    if (TakePrefix(body, "size=")) {
        if (const auto size = ReadSize(body)) return Tag{.kind = TagKind::Size, .role = TagRole::Open, .size = *size};
    } else if (TakePrefix(body, "color=")) {
        if (const auto color = Color::Parse(body))
            return Tag{.kind = TagKind::Color, .role = TagRole::Open, .color = *color};
    } else if (TakePrefix(body, "icon=")) {
        return Tag{.kind = TagKind::Icon, .role = TagRole::Lone, .name = body};
    } else if (TakePrefix(body, "quad name=")) {
        return ReadPictureTag(body);
    }
    return std::nullopt;
}

/// The tags that count, in order and properly nested.
std::vector<Tag> FindTags(std::string_view text) {
    std::vector<Tag> tags;
    // Indices into tags of the opening tags still waiting; only the last may be closed. With b, i,
    // /b, /i in that order, /b meets i and finds no partner, so i and /i pair up and both bold
    // tags stay as letters.
    std::vector<size_t> open;
    for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at + 1, kLongestTag);
        // A second opening bracket before the closing one makes the first a plain letter; the
        // search goes on at the second.
        const size_t length = rest.find_first_of("<>");
        auto tag = length != rest.npos && rest[length] == '>' ? ReadTag(rest.substr(0, length)) : std::nullopt;
        if (!tag) continue;
        tag->begin = at;
        tag->end = at + length + 2;
        if (tag->role == TagRole::Open) {
            open.push_back(tags.size());
        } else if (tag->role == TagRole::Close && !open.empty() && tags[open.back()].kind == tag->kind) {
            tags[open.back()].paired = tag->paired = true;
            open.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return tag.role != TagRole::Lone && !tag.paired; });
    return tags;
}

TextSpan WithTag(TextSpan span, const Tag& tag) {
    span.bold |= tag.kind == TagKind::Bold;
    span.italic |= tag.kind == TagKind::Italic;
    span.name = tag.name;
    if (tag.size > 0) span.size = tag.size;
    if (tag.kind == TagKind::Color) span.color = tag.color;
    if (tag.kind == TagKind::Icon) span.kind = TextSpan::Kind::Icon;
    if (tag.kind == TagKind::Picture) span.kind = TextSpan::Kind::Picture;
    return span;
}

void Append(StyledText& styled, char32_t character, size_t offset, size_t span) {
    styled.characters.push_back(character);
    styled.sources.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(span)});
}

void AppendLetters(StyledText& styled, std::string_view text, size_t begin, size_t end, size_t span) {
    const char* at = text.data() + begin;
    const char* const stop = text.data() + end;
    while (at != stop) {
        const char* const validEnd = utf8::find_invalid(at, stop);
        while (at != validEnd) {
            const size_t offset = at - text.data();
            Append(styled, utf8::unchecked::next(at), offset, span);
        }
        // Each bad byte becomes a character of its own, so a three-byte sequence cut to two gives
        // two replacements.
        if (at != stop) Append(styled, kReplacementCharacter, at++ - text.data(), span);
    }
}

StyledText Assemble(std::string_view text, const std::vector<Tag>& tags) {
    StyledText styled;
    // Each character comes from at least one byte, so this is enough.
    styled.characters.reserve(text.size());
    styled.sources.reserve(text.size());
    styled.spans.emplace_back();

    std::vector<size_t> enclosing;
    size_t span = 0;
    size_t at = 0;
    for (const Tag& tag : tags) {
        AppendLetters(styled, text, at, tag.begin, span);
        at = tag.end;
        if (tag.kind == TagKind::LessThan) {
            Append(styled, U'<', tag.begin, span);
        } else if (tag.role == TagRole::Close) {
            // FindTags left only paired tags, so there is a span to return to. Letters after the
            // tag reuse it: a, bold b and c have spans 0, 1 and 0.
            span = enclosing.back();
            enclosing.pop_back();
        } else {
            const size_t tagged = styled.spans.size();
            styled.spans.push_back(WithTag(styled.spans[span], tag));
            if (tag.role == TagRole::Lone)
                Append(styled, kObjectCharacter, tag.begin, tagged);
            else
                enclosing.push_back(std::exchange(span, tagged));
        }
    }
    AppendLetters(styled, text, at, text.size(), span);
    return styled;
}

} // namespace

StyledText ParseMarkup(std::string_view text) { return Assemble(text, FindTags(text)); }

StyledText ParseLiteral(std::string_view text) { return Assemble(text, {}); }

StyledText ParseIconName(std::string_view name) {
    if (name.empty()) return ParseLiteral(name);
    // The tag covers the whole name, so one object character is all that comes out.
    return Assemble(name, {Tag{.kind = TagKind::Icon, .role = TagRole::Lone, .name = name, .end = name.size()}});
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // Every tag starts with this byte, and UTF-8 never uses it inside a longer character, so
        // nothing else needs replacing.
        if (byte == '<')
            escaped += "<lt>";
        else
            escaped += byte;
    }
    return escaped;
}

} // namespace zen
