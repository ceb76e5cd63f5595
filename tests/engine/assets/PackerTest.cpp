/*
 * Feeds small content trees held in memory to the packer and compares the text, errors and
 * warnings that come out. All tests but the last only compile, and look at the report or at one
 * output by its path. The last writes real folders, to see what a repeated run rewrites. Content
 * paths begin with a feature folder such as "a" or "b", which the packed paths leave out, so files
 * of several features can meet in one output.
 */
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Resources.h"
#include "support/Packing.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace zen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PackerTest : public testing::Test {
protected:
    // Each call starts a new report, so m_Report has to be checked before the next call. An error
    // fails the test without ending it, while a path that was not packed makes at() throw.
    std::string Packed(const ContentFiles& files, const std::string& path, const std::string& font = "") {
        m_Report = {};
        const packer::AssetSet assets = CompileContent(files, m_Report, font);
        EXPECT_THAT(m_Report.errors, IsEmpty());
        return assets.All().at(path).text;
    }

    packer::Report m_Report;
};

TEST_F(PackerTest, FeaturesShareATableAndServerTypeTwoChangesCells) {
    const ContentFiles files = {
        {"a/xmls/bundle_conf/t.csv", "#table T_Tab T\n# note\nid, cost, ids:list\n1, 5, 3\n2,,\n"},
        {"b/xmls/bundle_conf/t.csv", "#table T_Tab T\nid,tag\n3, \"x, \"\"<y>\"\"\"\n1,late\n"},
        {"a/xmls/bundle_conf_2/t.csv", "id,cost,ids\n1,9,\n"},
    };
    EXPECT_EQ(Packed(files, "xmls/bundle_conf_1/t.xml"),
              "<T_Tab>\n<T><id>1</id><cost>5</cost><ids>3</ids><tag></tag></T>\n"
              "<T><id>2</id><cost>0</cost><ids></ids><tag></tag></T>\n"
              "<T><id>3</id><cost>0</cost><ids></ids><tag>x, \"&lt;y&gt;\"</tag></T>\n</T_Tab>\n");
    EXPECT_THAT(m_Report.warnings, ElementsAre(HasSubstr("b/xmls/bundle_conf/t.csv:4: warning: 1 is already")));
    // The table for type 2 changes the cost of row 1 from 5 to 9. Its empty ids cell leaves the 3
    // in place, and rows it does not name remain.
    EXPECT_THAT(Packed(files, "xmls/bundle_conf_2/t.xml"),
                AllOf(HasSubstr("<id>1</id><cost>9</cost><ids>3</ids>"), HasSubstr("<id>3</id>")));
}

TEST_F(PackerTest, TextsFallBackToEnglishAndTablesMayHoldTheirOwn) {
    const ContentFiles files = {
        {"a/texts/a.csv", "a@One,One, \"two\"\r\na@Two,Two\n"},
        {"a/texts/a.de-DE.csv", "a@Two,Zwei\n"},
        {"a/xmls/bundle_conf_sub/t.csv", "#table R T\nid,desc:text,v,s\n7,+{p:v} for {t:s},250,60\n"},
    };
    // The German file has only a@Two, so a@One is taken from the English one. Text after the first
    // comma is kept as written, with its further comma and quotes, but without the carriage
    // return.
    const std::string german = "<lang_Tab>\n<lang><id>a@One</id><str>One, \"two\"</str></lang>\n"
                               "<lang><id>a@Two</id><str>Zwei</str></lang>\n</lang_Tab>\n";
    EXPECT_EQ(Packed(files, "xmls/bundle_lang/lang/de-de.xml"), german);
    EXPECT_EQ(Packed(files, "lang/de-de.xml"), german);
    // The cell becomes a key made of table, column and id, followed by the columns that fill the
    // text. Placeholders are numbered in the same order, so {p:v} turns into {p0} and {t:s} into
    // {t1}.
    EXPECT_THAT(Packed(files, "xmls/bundle_conf_sub/t.xml"), HasSubstr("<desc>t.desc.7,v,s</desc>"));
    EXPECT_THAT(Packed(files, "xmls/bundle_lang/text/conf_th-th.xml"),
                HasSubstr("<id>t.desc.7</id><str>+{p0} for {t1}</str>"));
}

TEST_F(PackerTest, NamesWhatIsMissingOrMalformed) {
    const std::pair<const char*, const char*> cases[] = {
        {"id,x:picture(icon/)\n1,Ore\n2,0\n3,gem", ":5: error: there is no picture \"icon/gem\""},
        {"id,x:asset(bundle_*/*)\n1,a\n2,b", "no asset \"bundle_b/b\""},
        {"id,x:rows(t)\n1,1|2", "no t row \"2\""},
        {"id,x:key\n1,gone", "no configuration text \"gone\""},
        {"id,x:uikey\n1,gone", "no interface text \"gone\""},
        {"id,x:text\n1,{d:y}", "no column \"y\""},
        {"id,x\n1,a,b", "3 cells under 2 columns"},
        {"id,x\n1,\"a", "quote is not closed"},
        {"id,x:colour\n1,a", "no kind of column"},
    };
    for (const auto& [table, message] : cases) {
        packer::Report report;
        CompileContent({{"a/xmls/bundle_conf/t.csv", std::string("#table R T\n") + table},
                        {"a/icon/ore.svg", "<svg/>"},
                        {"a/bundle_a/a.model", ""}},
                       report);
        EXPECT_THAT(report.errors, ElementsAre(HasSubstr(message)));
    }
    packer::Report report;
    // The group uses itself, so expanding it would have no end and has to be refused.
    CompileContent({{"a/x.svg", "<svg><g id='a'><use href='#a'/></g></svg>"}, {"a/y.xml", "<a>\n<b></a>"}}, report);
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("a/x.svg"), HasSubstr("a/y.xml:2")));
}

TEST_F(PackerTest, CutsSheetsAndExpandsShapesAndGlyphs) {
    const std::string font = "<svg><defs><font><font-face units-per-em='100' ascent='80'/>"
                             "<glyph glyph-name='dot' d='M1.2345 2.5z'/></font></defs></svg>";
    const ContentFiles files = {{"a/icon/x.sheet.svg", R"svg(<svg width="9"><defs>
        <linearGradient id="sky"/><rect id="r" fill="url(#sky)"/></defs>
        <g id="1 Two"><use href="#r" x="3" opacity="0.5"/></g><g id="3"><glyph name="dot" x="1" size="50"/></g></svg>)svg"}};
    // The group "1 Two" is packed as two.svg, while a bare "3" keeps its number as its name. The
    // rectangle is copied to where it is used and leaves the defs, but the gradient stays there
    // because the fill still refers to it.
    EXPECT_THAT(Packed(files, "icon/two.svg", font),
                AllOf(HasSubstr("<svg width=\"9\"><defs><linearGradient id=\"sky\"/></defs>"),
                      HasSubstr(R"svg(<g opacity="0.5" transform="translate(3 0)"><rect fill=)svg"),
                      Not(HasSubstr("path"))));
    // Size 50 at 100 units per em gives the scale 0.5. Glyph outlines have y upwards, hence the
    // negative y scale, and the baseline lies at 80 * 0.5 = 40. The coordinate 1.2345 is shortened
    // to 1.2.
    EXPECT_THAT(Packed(files, "icon/3.svg", font),
                HasSubstr(R"svg(<path transform="matrix(0.5 0 0 -0.5 1 40)" d="M1.2 2.5z"/>)svg"));
}

TEST_F(PackerTest, RewritesOnlyWhatChangedAndAlwaysTheSameWay) {
    ContentFiles files = {{"a/Bundle_A/A.xml", "<a mesh='bundle_b/B'/>"},
                          {"a/bundle_b/B.model", "use x/bundle_c/C\nuse bundle_a/A"},
                          {"a/x/bundle_c/C.model", "box"},
                          {"a/bundle_old/D.txt", ""}};
    const TempFolder first;
    const TempFolder second;
    PackContent(files, first.Path());
    const auto list = ReadFile(first.Path() / "bundles/bundle_list.xml");
    EXPECT_EQ(PackContent(files, first.Path()), 0);
    files["a/x/bundle_c/C.model"] = "sphere";
    // The result is 1 although the bundle list changes as well, and the bundles that refer to
    // bundle_c are not counted.
    EXPECT_EQ(PackContent(files, first.Path()), 1);
    EXPECT_NE(ReadFile(first.Path() / "bundles/bundle_list.xml"), list);

    files.erase("a/bundle_old/D.txt");
    PackContent(files, first.Path());
    // The first folder has been updated several times and the second is packed from nothing. Equal
    // bytes show that the output depends on the content and not on earlier runs.
    PackContent(files, second.Path());
    EXPECT_FALSE(std::filesystem::exists(first.Path() / "bundles/bundle_old"));
    for (const char* file : {"resources.zip", "bundles/bundle_a", "bundles/bundle_list.xml"}) {
        EXPECT_EQ(ReadFile(first.Path() / file).value(), ReadFile(second.Path() / file).value());
    }

    Bundle manifest("standalone", ReadFile(first.Path() / "bundles/standalone").value());
    // bundle_a and bundle_b refer to each other, so the walk meets a cycle and must not list
    // bundle_a itself. x/bundle_c is reached through bundle_b.
    EXPECT_THAT(manifest.Load<BundleManifest>("AssetBundleManifest")->AllDependencies("bundle_a"),
                ElementsAre("bundle_b", "x/bundle_c"));
}

} // namespace
} // namespace zen
