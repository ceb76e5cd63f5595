#include "engine/text/Font.h"

#include "base/Log.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>

namespace zen {
namespace {

constexpr std::array kTypefaceFamilies = {"Noto Sans", "Play", "Material Design Icons"};
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr std::array kFallbackFamilies = {"Noto Sans",  "Noto Sans Thai",    "WenQuanYi Micro Hei",
                                          kEmojiFamily, "Noto Sans Symbols", "Noto Sans Symbols2"};

constexpr float kFixedPointOne = 64; // FreeType's unit is 1/64 pixel.
constexpr float kThickenShare = 0.035f;
constexpr int kChannels = 4;
/// The tables that only the rasteriser reads: the glyphs' outlines and pictures, most of a large font's file, and where
/// each glyph's lies in them.
constexpr std::array kOutlineTables = {
    HB_TAG('g', 'l', 'y', 'f'), HB_TAG('l', 'o', 'c', 'a'), HB_TAG('C', 'F', 'F', ' '),
    HB_TAG('C', 'F', 'F', '2'), HB_TAG('C', 'B', 'D', 'T'), HB_TAG('C', 'B', 'L', 'C'),
    HB_TAG('E', 'B', 'D', 'T'), HB_TAG('E', 'B', 'L', 'C'), HB_TAG('s', 'b', 'i', 'x')};

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

FT_Pos ToFixedPoint(float pixels) { return std::lround(pixels * kFixedPointOne); }

/// A font file mapped read-only. Its pages hold nothing but the file's bytes, so that any of them may be given back
/// to the system, and are read again from the file when next touched.
struct MappedFile {
    void* start;
    size_t length;

    static void Unmap(void* file) {
        const auto* mapped = static_cast<MappedFile*>(file);
        munmap(mapped->start, mapped->length);
        delete mapped;
    }
};

/// The whole file; an empty blob, which gives an empty font, if it is missing, empty or cannot be mapped.
hb_blob_t* MapFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return hb_blob_get_empty();
    struct stat about {};
    const bool sized = fstat(descriptor, &about) == 0 && about.st_size > 0 &&
                       about.st_size <= std::numeric_limits<unsigned int>::max();
    void* start = sized ? mmap(nullptr, about.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    close(descriptor);
    if (start == MAP_FAILED) return hb_blob_get_empty();
    const auto length = static_cast<unsigned int>(about.st_size);
    return hb_blob_create(static_cast<const char*>(start), length, HB_MEMORY_MODE_READONLY,
                          new MappedFile{start, length}, &MappedFile::Unmap);
}

int IntegerOf(const FcPattern* font, const char* property) {
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

std::string PathOf(const FcPattern* font) {
    FcChar8* path = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &path);
    return path ? reinterpret_cast<const char*>(path) : "";
}

/// Finds installed fonts and owns those that were opened.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary& library = *new FontLibrary; // Never freed: texts in static objects point into it.
        return library;
    }

    Font* Family(const char* family, bool bold) {
        const auto [entry, isNew] = m_Families.try_emplace({family, bold});
        if (isNew) {
            const Pattern pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
            entry->second = OpenBest(pattern.get(), bold);
        }
        return entry->second;
    }

    Font* AnyWith(char32_t character, bool bold) {
        const Owned<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
        FcCharSetAddChar(wanted.get(), character);
        const Pattern pattern(FcPatternBuild(nullptr, FC_CHARSET, FcTypeCharSet, wanted.get(), nullptr));
        return OpenBest(pattern.get(), bold);
    }

    Font& Open(const std::string& path, int faceIndex, bool thicken) {
        return m_Fonts.try_emplace({path, faceIndex, thicken}, path, faceIndex, thicken).first->second;
    }

    FT_Library Rasterizer() {
        if (!m_Rasterizer) FT_Init_FreeType(&m_Rasterizer);
        return m_Rasterizer;
    }

    /// A font file, mapped once however many fonts read it (a weight thickened from the regular one, another face
    /// of a collection), so that a page which several of them touch is resident once. A new reference.
    hb_blob_t* File(const std::string& path) {
        const auto [entry, isNew] = m_Files.try_emplace(path);
        if (isNew) entry->second.reset(MapFile(path));
        return hb_blob_reference(entry->second.get());
    }

    void GiveBackOutlinePages() {
        for (auto& [key, font] : m_Fonts) font.GiveBackOutlinePages();
    }

private:
    Font* OpenBest(FcPattern* pattern, bool bold) {
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        const Owned<FcObjectSet, FcObjectSetDestroy> properties(
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, nullptr));
        const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, pattern, properties.get()));
        if (!found) return nullptr;

        // The path settles ties, so that every run picks the same file.
        std::map<std::pair<int, std::string>, const FcPattern*> ranking;
        const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
        for (const FcPattern* font : std::span(found->fonts, found->nfont)) {
            const std::string path = PathOf(font);
            if (path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc"))
                ranking.try_emplace({std::abs(IntegerOf(font, FC_WEIGHT) - weight), path}, font);
        }
        if (ranking.empty()) return nullptr;
        const FcPattern* best = ranking.begin()->second;
        return &Open(PathOf(best), IntegerOf(best, FC_INDEX), bold && IntegerOf(best, FC_WEIGHT) < FC_WEIGHT_DEMIBOLD);
    }

    std::map<std::tuple<std::string, int, bool>, Font> m_Fonts;
    std::map<std::pair<std::string_view, bool>, Font*> m_Families;
    std::map<std::string, Owned<hb_blob_t, hb_blob_destroy>> m_Files;
    FT_Library m_Rasterizer = nullptr;
};

Font* FindFallback(char32_t character, bool bold) {
    for (const char* family : kFallbackFamilies) {
        Font* font = FontLibrary::Get().Family(family, bold);
        if (font && font->Has(character)) return font;
    }
    return FontLibrary::Get().AnyWith(character, bold);
}

GlyphImage CoverageImage(const FT_Bitmap& coverage, int left, int top) {
    GlyphImage image{static_cast<int>(coverage.width),
                     static_cast<int>(coverage.rows),
                     static_cast<float>(left),
                     static_cast<float>(top),
                     {}};
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = coverage.buffer + y * coverage.pitch;
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

/// The mean of a block of BGRA pixels, as RGBA.
std::array<uint8_t, kChannels> AverageBlock(const FT_Bitmap& source, int left, int top, int right, int bottom) {
    std::array<int, kChannels> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < kChannels; ++channel)
                sum[channel] += source.buffer[y * source.pitch + x * kChannels + channel];
        }
    }
    const auto mean = [&](int channel) {
        return static_cast<uint8_t>(sum[channel] / ((right - left) * (bottom - top)));
    };
    return {mean(2), mean(1), mean(0), mean(3)};
}

/// Colour fonts hold each glyph as a picture of one size, which is scaled here.
GlyphImage RasterizePicture(FT_Face face, uint32_t glyph, float size) {
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || width == 0 || height == 0) return {};

    const float scale = size / face->size->metrics.y_ppem;
    const auto scaled = [&](int length) { return static_cast<float>(length) * scale; };
    GlyphImage image{static_cast<int>(std::ceil(scaled(width))),
                     static_cast<int>(std::ceil(scaled(height))),
                     scaled(face->glyph->bitmap_left),
                     scaled(face->glyph->bitmap_top),
                     {}};
    for (int y = 0; y < image.height; ++y) {
        const int top = y * height / image.height;
        const int bottom = std::max(top + 1, (y + 1) * height / image.height);
        for (int x = 0; x < image.width; ++x) {
            const int left = x * width / image.width;
            const int right = std::max(left + 1, (x + 1) * width / image.width);
            const auto pixel = AverageBlock(source, left, top, right, bottom);
            image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return image;
}

void Grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FontLibrary::Get().Rasterizer(), &stroker)) return;
    FT_Stroker_Set(stroker, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

} // namespace

Font& Font::Of(Typeface typeface, bool bold) {
    static std::array<std::array<Font*, 2>, kTypefaceFamilies.size()> fonts{};
    Font*& font = fonts[static_cast<size_t>(typeface)][bold];
    if (font) return *font;

    FontLibrary& library = FontLibrary::Get();
    const char* family = kTypefaceFamilies[static_cast<size_t>(typeface)];
    font = library.Family(family, bold);
    if (!font) {
        Log::Error("The font \"{}\" is not installed", family);
        Font* standIn = library.AnyWith(U'a', bold);
        font = standIn ? standIn : &library.Open("", 0, false);
    }
    return *font;
}

Font* Font::Emoji() { return FontLibrary::Get().Family(kEmojiFamily, false); }

void Font::GiveBackOutlinePagesOfAll() { FontLibrary::Get().GiveBackOutlinePages(); }

Font* Font::Fallback(char32_t character, bool bold) {
    static std::array<std::unordered_map<char32_t, Font*>, 2> known;
    const auto [entry, isNew] = known[bold].try_emplace(character);
    if (isNew) entry->second = FindFallback(character, bold);
    return entry->second;
}

Font::Font(std::string path, int faceIndex, bool thicken)
    : m_Path(std::move(path)), m_FaceIndex(faceIndex), m_Thicken(thicken) {
    // HarfBuzz answers a missing or damaged file with an empty font, which has no characters.
    const Owned<hb_blob_t, hb_blob_destroy> file(FontLibrary::Get().File(m_Path));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), faceIndex));
    m_Colored = hb_ot_color_has_png(face.get());
    m_Shaper = hb_font_create(face.get());
    hb_font_set_scale(m_Shaper, kShaperUnits, kShaperUnits);

    // The pages of the outlines, which a glyph drawn pulls in with its neighbours, and which only drawing reads.
    unsigned int fileLength = 0;
    const auto fileStart = reinterpret_cast<uintptr_t>(hb_blob_get_data(file.get(), &fileLength));
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const hb_tag_t tag : kOutlineTables) {
        const Owned<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(face.get(), tag));
        unsigned int length = 0;
        const auto start = reinterpret_cast<uintptr_t>(hb_blob_get_data(table.get(), &length));
        // Only the file's own pages may be given back; a table that the shaper copied to mend it lies elsewhere.
        if (length == 0 || start < fileStart || start + length > fileStart + fileLength) continue;
        const uintptr_t first = start / page * page;
        const uintptr_t end = (start + length + page - 1) / page * page;
        m_OutlinePages.push_back({reinterpret_cast<void*>(first), end - first});
    }
}

void Font::GiveBackOutlinePages() {
    if (!m_OutlinesRead) return;
    m_OutlinesRead = false;
    for (const auto& [start, length] : m_OutlinePages) madvise(start, length, MADV_DONTNEED);
}

Font::~Font() {
    // The rasteriser's face reads the file that the shaper holds, so it goes first.
    FT_Done_Face(m_Face.value_or(nullptr));
    hb_font_destroy(m_Shaper);
}

std::optional<uint32_t> Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper, character, &glyph) ? std::optional(glyph) : std::nullopt;
}

std::optional<uint32_t> Font::GlyphNamed(std::string_view name) const {
    hb_codepoint_t glyph = 0;
    const bool found = hb_font_get_glyph_from_name(m_Shaper, name.data(), static_cast<int>(name.size()), &glyph);
    return found ? std::optional(glyph) : std::nullopt;
}

float Font::Advance(uint32_t glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(m_Shaper, glyph)) / kShaperUnits;
}

GlyphImage Font::Rasterize(uint32_t glyph, float size, float outline) {
    FT_Face face = Face();
    if (!face) return {};
    m_OutlinesRead = true;
    if (m_Colored) return RasterizePicture(face, glyph, size);

    if (FT_Set_Char_Size(face, 0, ToFixedPoint(size), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    if (m_Thicken) FT_Outline_Embolden(&face->glyph->outline, ToFixedPoint(size * kThickenShare));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (outline > 0) Grow(shape, outline);
    GlyphImage image;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        image = CoverageImage(drawn->bitmap, drawn->left, drawn->top);
    }
    FT_Done_Glyph(shape);
    return image;
}

FT_FaceRec_* Font::Face() {
    if (!m_Face) {
        // Read from the shaper's mapping of the file rather than a second one: a page that both touch (the character
        // map, the metrics) is then resident once.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_face_reference_blob(hb_font_get_face(m_Shaper)));
        unsigned int length = 0;
        const char* bytes = hb_blob_get_data(file.get(), &length);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(FontLibrary::Get().Rasterizer(), reinterpret_cast<const FT_Byte*>(bytes),
                               static_cast<FT_Long>(length), m_FaceIndex, &face))
            Log::Error("Cannot read the font \"{}\"", m_Path);
        m_Face = face;
    }
    return *m_Face;
}

} // namespace zen
