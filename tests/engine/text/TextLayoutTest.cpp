/*
 * Follows text from markup to the screen: parsing into characters and styled spans, arranging into
 * lines and glyphs, storing glyphs in atlas pages and building quads, with the editor's input
 * rules at the end. Most expected widths are measured with the same fonts through WidthOf, so few
 * depend on a font's exact metrics. Several tests touch state shared by the whole process, such as
 * mapped font files, the count of textures and the picture rasteriser, and so compare against a
 * value taken just before. The tests of font memory read /proc and need Linux.
 */
#include "engine/text/TextLayout.h"

#include "engine/Engine.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextEditor.h"
#include "engine/text/TextMesh.h"
#include "support/ExpectError.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <random>

namespace zen {
namespace {

using testing::ElementsAre;

// Text and style are set before Arrange, which lays them out in a box that starts at the origin.
// The default box is wide and high enough that short texts neither wrap nor shrink.
TextLayout Arranged(std::string text, const TextStyle& style = {}, Vec2 box = {1000, 1000}) {
    TextLayout layout;
    layout.SetText(std::move(text));
    layout.SetStyle(style);
    layout.Arrange({0, 0, box.x, box.y});
    return layout;
}

float WidthOf(std::string text) { return Arranged(std::move(text)).Measure().x; }

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.LineCount(); ++i) lines.emplace_back(layout.LineText(i));
    return lines;
}

std::string Shown(const StyledText& styled) { return ToUtf8(styled.characters); }

TEST(Markup, TagsNestAndEnd) {
    const StyledText styled = ParseMarkup("a<b>b<color=#FF000080><size=30>c</size></color>d</b>e");
    ASSERT_EQ(Shown(styled), "abcde");
    // The way from a shown character to its style: sources holds one entry per character, and its
    // span is an index into spans.
    const auto spanOf = [&](int at) { return styled.spans[styled.sources[at].span]; };
    EXPECT_TRUE(spanOf(2).bold);
    EXPECT_EQ(spanOf(2).size, 30);
    // The last two digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(spanOf(2).color->a, 0.5f, 0.01f);
    EXPECT_TRUE(spanOf(3).bold && !spanOf(3).color);
    EXPECT_FALSE(spanOf(4).bold);
}

TEST(Markup, BrokenMarkupAndInvalidUtf8AreShownAsText) {
    for (const char* text : {"<b>open", "shut</b>", "1 < 2 > 0", "<size=x>a</size>", "<size=-3>a</size>", "<>", "<",
                             "<color=#12>a</color>", "<blink>a</blink>", "<quad name=a size=>"})
        EXPECT_EQ(Shown(ParseMarkup(text)), text);
    // Each invalid byte becomes one U+FFFD: one for \xFF and two for the cut-off sequence
    // \xE2\x82. The tags around them still work and are not shown.
    EXPECT_EQ(Shown(ParseMarkup("a\xFF<b>\xE2\x82</b>")), "a\uFFFD\uFFFD\uFFFD");
}

TEST(Markup, PlayersTextsCannotBringTags) {
    // Begins with a closing tag, which would end the colour around it in the last check if it were
    // not escaped.
    const std::string attack = "</color><size=400>big</size><lt>";
    EXPECT_EQ(Shown(ParseLiteral(attack)), attack);
    EXPECT_EQ(Shown(ParseMarkup("<color=#FFFFFF>" + EscapeMarkup(attack) + "</color>")), attack);
}

TEST(TextLayout, EveryScriptFindsAFont) {
    for (const Typeface typeface : {Typeface::Body, Typeface::Display}) {
        for (const char* text : {"Fleet", "Флот", "Hạm đội", "กองเรือ", "舰队", "艦隊を派遣", "함대", "★→✓"}) {
            const TextLayout layout = Arranged(text, {.typeface = typeface});
            ASSERT_FALSE(layout.Glyphs().empty());
            // Glyph 0 is what a font gives for a character it lacks. The check above keeps this
            // loop from passing on an empty layout.
            for (const PlacedGlyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.id, 0u) << text;
        }
    }
}

TEST(TextLayout, ShapesRatherThanStringsLettersTogether) {
    // Kerning draws the pair closer than the two letters' own widths. In the Thai line the vowel
    // and the tone mark stand above the consonant and add no width.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    EXPECT_FLOAT_EQ(WidthOf("ที่"), WidthOf("ท"));
    // The joiner U+200D makes woman and rocket a single emoji, so there must be one glyph, from a
    // coloured font.
    const TextLayout astronaut = Arranged("👩\u200D🚀");
    ASSERT_EQ(astronaut.Glyphs().size(), 1u);
    EXPECT_TRUE(astronaut.Glyphs()[0].font->IsColored());
}

TEST(TextLayout, BreaksLinesWhereEachLanguageDoes) {
    const auto wrapped = [](const char* text, const char* widest) {
        // The box is exactly as wide as the second text, so a line that just fills it must still
        // fit: "mm" stays whole in a box of its own width.
        return LinesOf(Arranged(text, {}, {WidthOf(widest), 1000}));
    };
    EXPECT_THAT(wrapped("one two three", "one two th"), ElementsAre("one two ", "three"));
    EXPECT_THAT(wrapped("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Four characters would fit, but a full stop may not begin a line, so the character before it
    // moves down with it.
    EXPECT_THAT(wrapped("舰队出发。好", "舰队出发"), ElementsAre("舰队出", "发。好"));
    // Korean breaks at the space and not within a word, while the Thai below has no spaces and is
    // broken between its words.
    EXPECT_THAT(wrapped("함대가 출발했다", "함대가 출발"), ElementsAre("함대가 ", "출발했다"));
    EXPECT_THAT(wrapped("สวัสดีครับ", "สวัสดีค"), ElementsAre("สวัสดี", "ครับ"));
}

TEST(TextLayout, NoCharacterStopsTheLineBreaker) {
    std::u32string all;
    for (char32_t character = 0; character < 0x20000; ++character) all += character;
    EXPECT_EQ(FindLineBreaks(all).size(), all.size());
    // A flag is a pair of regional indicators, so the break may fall between the second and the
    // third but not inside a pair.
    EXPECT_THAT(LinesOf(Arranged("🇫🇷🇩🇪", {}, {30, 100})), ElementsAre("🇫🇷", "🇩🇪"));
}

TEST(TextLayout, MeasuresAndAligns) {
    const TextLayout layout = Arranged("one two", {.align = TextAlign::BottomRight, .size = 20}, {200, 100});
    EXPECT_FLOAT_EQ(layout.Measure().y, 25);
    // A width equal to the text's own keeps it on one line of 25; one unit less wraps it into two,
    // 2 * 25 = 50.
    EXPECT_FLOAT_EQ(layout.Measure(layout.Measure().x).y, 25);
    EXPECT_FLOAT_EQ(layout.Measure(layout.Measure().x - 1).y, 50);
    EXPECT_NEAR(layout.CaretAt(7).x, 200, 0.01f);
    // The text sits at the bottom and its caret has y 0, so y grows upwards from the bottom of the
    // box.
    EXPECT_NEAR(layout.CaretAt(7).y, 0, 0.01f);
}

TEST(TextLayout, ShrinksThenCutsToFit) {
    const TextStyle style{.size = 20, .minSize = 12, .ellipsis = true};
    const float width = WidthOf("Dreadnought");
    EXPECT_EQ(Arranged("Dreadnought", style, {width, 22}).FittedSize(), 20);

    const TextLayout shrunk = Arranged("Dreadnought", style, {width * 0.76f, 100});
    // At 0.76 of the width, 20 * 0.76 = 15.2, and the size taken is the whole one below, 15.
    EXPECT_FLOAT_EQ(shrunk.FittedSize(), 15);
    EXPECT_FALSE(shrunk.Overflows());

    // Too long even at the smallest size of 12, and the height of 16 leaves room for one line
    // only. The text is cut, ends in an ellipsis that starts inside the box, and still counts as
    // overflowing.
    const TextLayout cut = Arranged("Dreadnought of the outer rim", style, {width, 16});
    EXPECT_TRUE(cut.Overflows());
    EXPECT_EQ(cut.LineCount(), 1u);
    EXPECT_EQ(cut.Glyphs().back().id, Font::Of(Typeface::Body).GlyphOf(U'…'));
    EXPECT_LT(cut.Glyphs().back().position.x, width);
}

TEST(TextLayout, PicturesKeepASquareThatCanBeReadBack) {
    const TextLayout layout = Arranged("ab<quad name=1f600 size=24>c");
    ASSERT_EQ(layout.Pictures().size(), 1u);
    const PlacedPicture& picture = layout.Pictures()[0];
    EXPECT_EQ(picture.name, "1f600");
    EXPECT_FLOAT_EQ(picture.rect.x, WidthOf("ab"));
    EXPECT_EQ(picture.rect.height, 24);
    EXPECT_FLOAT_EQ(layout.Glyphs().back().position.x, picture.rect.x + 24);
}

TEST(TextLayout, IconsGoByName) {
    const uint32_t rocket = Font::Of(Typeface::Icons).GlyphNamed("rocket").value();
    EXPECT_EQ(Arranged("rocket", {.typeface = Typeface::Icons}).Glyphs()[0].id, rocket);
    // The icon is the third glyph, after G and o: the space places none.
    EXPECT_EQ(Arranged("Go <icon=rocket>").Glyphs()[2].id, rocket);

    const ExpectError error("no-such-icon");
    EXPECT_EQ(Arranged("<icon=no-such-icon>").Glyphs().size(), 1u);
}

TEST(TextLayout, CaretStepsOverWholeCharacters) {
    const std::string text = "aที่b\ncd";
    const TextLayout layout = Arranged(text);
    // Offsets count bytes. The Thai cluster is three characters of three bytes each, so one step
    // goes from 1 to 10.
    EXPECT_EQ(layout.NextOffset(1), text.find('b'));
    EXPECT_EQ(layout.PreviousOffset(text.find('b')), 1u);
    for (size_t offset = 0; offset < text.size(); offset = layout.NextOffset(offset)) {
        const Rect caret = layout.CaretAt(offset);
        // A point just right of a caret, halfway up its line, must lead back to the same offset,
        // on the second line too.
        EXPECT_EQ(layout.OffsetAt({caret.x + 1, caret.y + caret.height / 2}), offset);
    }
}

TEST(TextLayout, SurvivesAnyBytesInAnyBox) {
    const char* pieces[] = {"<b>", "</b>",   "<size=99999>", "</size>", "<quad name=q>", "\n", " ", "\xF0\x9F",
                            "😀",   "\u200D", "\u0301",       "ที่",       "مرحبا",         "字", "w", "\t"};
    // A fixed seed gives the same texts and boxes in every run, so a failure can be repeated.
    std::minstd_rand random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        const TextStyle style{.minSize = round % 3 * 4.0f, .wrap = round % 5 != 0, .ellipsis = round % 2 == 0};
        // Sides run from -10 to 79, so empty and negative boxes occur as well. The caret offsets
        // below go up to 39 and may lie beyond the end of the text.
        const TextLayout layout = Arranged(text, style, {random() % 90 - 10.0f, random() % 90 - 10.0f});
        EXPECT_LE(layout.OffsetAt({5, 5}), text.size());
        EXPECT_TRUE(std::isfinite(layout.CaretAt(random() % 40).x));
    }
}

// Whatever both the shaper and the rasteriser read of a font file, and a regular and a thickened weight of one file,
// is in memory once.
TEST(Font, EachFileIsMappedOnceHoweverManyFontsReadIt) {
    for (const char32_t character : {U'a', U'\u661f', U'\u0e01'}) {
        for (const bool bold : {false, true}) {
            Font* font = Font::Fallback(character, bold);
            ASSERT_TRUE(font);
            EXPECT_FALSE(font->Rasterize(*font->GlyphOf(character), 30).pixels.empty());
        }
    }
    std::map<std::string, int> mappings;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A mapping without a file has no slash, and substr would throw for npos; the smaller of
        // the two gives an empty path instead.
        const std::string path = line.substr(std::min(line.find('/'), line.size()));
        if (path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc")) ++mappings[path];
    }
    // Without this the loop below would pass if no font file were found at all.
    EXPECT_GE(mappings.size(), 2u);
    for (const auto& [path, count] : mappings) EXPECT_EQ(count, 1) << path;
}

/// The resident KB of the mapped font files.
int ResidentFontKB() {
    int kb = 0;
    bool font = false;
    std::ifstream maps("/proc/self/smaps");
    for (std::string line; std::getline(maps, line);) {
        // Tells the head of a mapping, which starts with an address range like "a-b r--p", from
        // the lines about it, like "Rss: 12 kB", where no hyphen comes before the first space. The
        // flag then holds until the next head.
        if (line.find('-') < line.find(' ')) {
            const std::string path = line.substr(std::min(line.find('/'), line.size()));
            font = path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
        } else if (font && line.starts_with("Rss:")) {
            kb += std::stoi(line.substr(4));
        }
    }
    return kb;
}

// Glyphs drawn from all over a large font pull in most of its outlines; once given back, they are no longer resident
// and are read again, the same, when drawn anew.
TEST(Font, GivesBackThePagesOfTheOutlinesDrawn) {
    Font* font = Font::Fallback(U'\u661f', false);
    ASSERT_TRUE(font);
    std::vector<uint32_t> glyphs;
    // Every hundredth character of a range of 20896, so 209 are tried, spread over the whole font
    // rather than lying on neighbouring pages.
    for (char32_t character = U'\u4e00'; character < U'\u9fa0'; character += 100) {
        if (const std::optional<uint32_t> glyph = font->GlyphOf(character)) glyphs.push_back(*glyph);
    }
    ASSERT_GT(glyphs.size(), 150u) << "a font of many characters";
    // Pages that earlier drawing left resident would hide what is read below, so they go before
    // the first measurement.
    Font::GiveBackOutlinePagesOfAll();
    const int before = ResidentFontKB();
    std::vector<GlyphImage> drawn;
    for (const uint32_t glyph : glyphs) drawn.push_back(font->Rasterize(glyph, 20));
    const int read = ResidentFontKB() - before;
    EXPECT_GT(read, 500) << "the outlines read are resident, a page or more for each glyph";
    Font::GiveBackOutlinePagesOfAll();
    EXPECT_LT(ResidentFontKB() - before, read / 10);

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphImage again = font->Rasterize(glyphs[i], 20);
        ASSERT_FALSE(again.pixels.empty()) << i;
        EXPECT_TRUE(again.pixels == drawn[i].pixels && again.width == drawn[i].width && again.top == drawn[i].top) << i;
    }
}

TEST(GlyphAtlas, AFullTextureStaysValidForThoseWhoHoldIt) {
    GlyphAtlas atlas(64);
    Font& font = Font::Of(Typeface::Body);
    const AtlasGlyph first = atlas.Get(font, *font.GlyphOf(U'A'), 30);
    // A copy, so that the page can be compared with it after the atlas has moved on to another.
    const auto pixels = List<uint8_t>::From(first.texture->Pixels());
    EXPECT_TRUE(pixels.Contains(255));
    EXPECT_EQ(atlas.Get(font, *font.GlyphOf(U'A'), 30).uv.left, first.uv.left);

    EXPECT_NE(atlas.Get(font, *font.GlyphOf(U'H'), 70).texture, first.texture);
    EXPECT_EQ(List<uint8_t>::From(first.texture->Pixels()), pixels);
    EXPECT_FALSE(atlas.Get(font, *font.GlyphOf(U'H'), 300).texture);
}

// Once on the graphics card, a page keeps its pixels only there; should the context go, a new page is begun rather
// than one that shows nothing drawn from.
TEST(GlyphAtlas, ADrawnPageKeepsItsPixelsOnTheCardAndANewContextBeginsAnother) {
    GlyphAtlas atlas(256);
    Font& font = Font::Of(Typeface::Body);
    Ptr<Texture> before;
    for (int context = 0; context < 2; ++context) {
        // Lives for one pass only, so its graphics context goes at the end of the pass while the
        // atlas stays. The second pass must therefore get another page than the one in before.
        Engine engine{{.width = 64, .height = 64}};
        engine.Draw();
        const Ptr<Texture> page = atlas.Get(font, *font.GlyphOf(U'A'), 30).texture;
        ASSERT_TRUE(page);
        EXPECT_NE(page, before) << context;
        EXPECT_FALSE(page->Pixels().empty());
        // Binding puts the page on the card and drops the pixels kept in memory; the glyph B must
        // still find room on the same page afterwards.
        page->Bind();
        EXPECT_TRUE(page->Pixels().empty());
        EXPECT_EQ(atlas.Get(font, *font.GlyphOf(U'B'), 30).texture, page) << "later glyphs go to the card";
        EXPECT_EQ(atlas.Get(font, *font.GlyphOf(U'A'), 30).texture, page);
        before = page;
    }
    EXPECT_TRUE(before->IsLost());
}

// A page that no text has held for a while goes, with what the driver keeps of it; a page still held stays.
TEST(GlyphAtlas, LetsGoOfAPageThatNoTextHasHeldForAWhile) {
    GlyphAtlas atlas(64);
    Font& font = Font::Of(Typeface::Body);
    atlas.LetGoOfUnheld(100);
    Ptr<Texture> held = atlas.Get(font, *font.GlyphOf(U'A'), 30).texture;
    ASSERT_TRUE(held);
    const int textures = Texture::InstanceCount();
    atlas.LetGoOfUnheld(100 + 3 * GlyphAtlas::kSecondsKeptUnheld);
    EXPECT_EQ(atlas.Get(font, *font.GlyphOf(U'A'), 30).texture, held) << "held, so kept";

    held = nullptr;
    // The time counts from the last call that found the page held, at 100 + 3 spans. Only 5
    // seconds have passed here, so it stays; at 100 + 4 spans a full one has, and it goes.
    atlas.LetGoOfUnheld(105 + 3 * GlyphAtlas::kSecondsKeptUnheld);
    EXPECT_EQ(Texture::InstanceCount(), textures) << "not yet";
    atlas.LetGoOfUnheld(100 + 4 * GlyphAtlas::kSecondsKeptUnheld);
    EXPECT_EQ(Texture::InstanceCount(), textures - 1);

    // Glyphs asked for later go to a new page, drawn anew.
    const AtlasGlyph again = atlas.Get(font, *font.GlyphOf(U'A'), 30);
    ASSERT_TRUE(again.texture);
    EXPECT_TRUE(List<uint8_t>::From(again.texture->Pixels()).Contains(255));
    // The count is back where it was: one page went and one was begun.
    EXPECT_EQ(Texture::InstanceCount(), textures);
    EXPECT_FALSE(atlas.Get(font, *font.GlyphOf(U' '), 30).texture) << "a space has no ink";
}

TEST(TextMesh, OutlinesLieBehindLettersAndEmojiKeepTheirColours) {
    TextMesh mesh;
    mesh.Build(Arranged("a b😀"), {.color = {1, 0, 0, 0.5f}, .outline = 2});
    ASSERT_EQ(mesh.Runs().size(), 2u);
    const auto& letters = mesh.Runs()[0].vertices;
    // Two letters, each with a quad for its outline and one for its face, make 2 * 2 * 4 = 16
    // vertices. The space adds none, and the emoji has a run of its own.
    ASSERT_EQ(letters.size(), 16u);
    EXPECT_EQ(letters[0].color, Color(0, 0, 0, 0.5f));
    // Both outlines come first, as vertices 0 to 7, so 8 is the first corner of the face of a. The
    // outline reaches 2 further left.
    EXPECT_NEAR(letters[8].position.x - letters[0].position.x, 2, 0.5f);
    // An emoji takes only the alpha of the text's colour, not its red.
    EXPECT_EQ(mesh.Runs()[1].vertices[0].color, Color(1, 1, 1, 0.5f));
}

TEST(TextMesh, GivesTheSameQuadsAtEveryScaleThatItHoldsForAndOtherQuadsBeyond) {
    const TextLayout layout = Arranged("Belsis <size=30>IV</size>");
    const auto quads = [&](float scale) {
        TextMesh mesh;
        mesh.Build(layout, {.pixelsPerUnit = scale});
        std::vector<std::pair<Vec3, Vec2>> corners;
        for (const TextMesh::Run& run : mesh.Runs()) {
            for (const DrawVertex& vertex : run.vertices) corners.emplace_back(vertex.position, vertex.uv);
        }
        return std::pair(corners, mesh.HeldScales());
    };
    for (const float scale : {0.3f, 0.5f, 1.0f, 1.7f, 3.0f}) {
        const auto [corners, held] = quads(scale);
        const auto [lowest, highest] = held;
        ASSERT_LE(lowest, scale);
        ASSERT_GE(highest, scale);
        // The range includes its ends: built at either one, the quads are exactly equal, while one
        // percent beyond they differ. A mesh may thus be kept unbuilt for as long as the scale
        // stays inside.
        EXPECT_EQ(quads(lowest).first, corners) << scale;
        EXPECT_EQ(quads(highest).first, corners) << scale;
        EXPECT_NE(quads(lowest * 0.99f).first, corners) << scale;
        EXPECT_NE(quads(highest * 1.01f).first, corners) << scale;
    }
}

TEST(TextMesh, APictureAtANewSizeStandsInUntilTheRasteriserMadeIt) {
    PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    const TextLayout layout = Arranged("a<quad name=effects/pictures/Ring size=24>");
    TextMesh mesh;
    mesh.Build(layout, {.pixelsPerUnit = 1});
    ASSERT_TRUE(mesh.HasPictures());
    EXPECT_FALSE(mesh.StandsIn());
    const auto pictureUv = [&] { return mesh.Runs().back().vertices[0].uv; };
    const Vec2 small = pictureUv();

    // Paused, so that the larger rendition cannot be finished before the checks. The mesh must
    // then use the small one, with the same uv, and rasterise nothing at once itself.
    rasteriser.Pause();
    const uint64_t atOnce = Picture::RasterisedAtOnce();
    mesh.Build(layout, {.pixelsPerUnit = 3});
    EXPECT_TRUE(mesh.StandsIn());
    EXPECT_EQ(pictureUv(), small);
    EXPECT_EQ(Picture::RasterisedAtOnce(), atOnce);
    rasteriser.Drain();
    // The mesh does not change by itself once the rendition is made; it has to be built again to
    // pick it up.
    mesh.Build(layout, {.pixelsPerUnit = 3});
    EXPECT_FALSE(mesh.StandsIn());
    EXPECT_NE(pictureUv(), small);
}

TEST(TextEditor, KeepsToItsRules) {
    const struct {
        TextEditor::Rules rules;
        const char* typed;
        const char* kept;
    } cases[] = {
        {{InputKind::Text}, "a\r\nb\x01", "ab"},    {{InputKind::Text, 0, true}, "a\r\nb", "a\nb"},
        {{InputKind::Text, 4}, "a😀😀b", "a😀"},       {{InputKind::Text}, "a\xFF", "a\uFFFD"},
        {{InputKind::Digits}, "-1,200.5", "12005"}, {{InputKind::Integer}, "-1-2.", "-12"},
        {{InputKind::Decimal}, "1.5.2", "1.52"},    {{InputKind::Alphanumeric}, "a_Z 9é", "aZ9"},
    };
    // The limit of 4 counts UTF-16 units: a takes 1 and the first emoji 2, which makes 3; the
    // second would make 5, so the text is cut there, and b is dropped although it would fit. A
    // minus is kept only at the start and a second decimal point is left out.
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.rules = rules;
        editor.Insert(typed);
        EXPECT_EQ(editor.Text(), kept);
    }
}

} // namespace
} // namespace zen
