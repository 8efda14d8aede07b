/*
 * Checks how a dropped list of file URIs becomes local paths, and how a drop handle gives its
 * paths back. Each row of one table goes through PathsOfUriList as a test of its own, named by the
 * row, while a handle built from two paths is queried and then released.
 */
#include "platform/DropFiles.h"

#include <gtest/gtest.h>

namespace {

struct UriListCase {
    const char* name;
    std::string list;
    std::vector<CString> paths;
};

class UriListTest : public ::testing::TestWithParam<UriListCase> {};

TEST_P(UriListTest, GivesTheLocalPathsByTheirBytes) {
    EXPECT_EQ(PathsOfUriList(GetParam().list), GetParam().paths);
}

const UriListCase kCases[] = {
    {"CrLfLines", "file:///m/a.mp3\r\nfile:///m/b.mp3\r\n", {"/m/a.mp3", "/m/b.mp3"}},
    {"LfLinesWithoutLastEnd", "file:///m/a.mp3\nfile:///m/b.mp3", {"/m/a.mp3", "/m/b.mp3"}},
    {"PercentBytesThatAreNotUtf8", "file:///m/caf%E9%20x%ff.mp3\r\n", {"/m/caf\xE9 x\xFF.mp3"}},
    {"Utf8Percent", "file:///m/%C3%BC.mp3\r\n", {"/m/\xC3\xBC.mp3"}},
    {"BrokenPercentStaysAsIs",
     "file:///m/100%.mp3\r\nfile:///m/%zz\r\n",
     {"/m/100%.mp3", "/m/%zz"}},
    {"CommentsAndEmptyLinesSkipped", "# from a file manager\r\n\r\nfile:///m/a\r\n", {"/m/a"}},
    {"Localhost", "file://localhost/m/a.mp3\r\n", {"/m/a.mp3"}},
    {"OtherHostLeftOut", "file://nas/m/a.mp3\r\nfile:///m/b\r\n", {"/m/b"}},
    {"OtherSchemesLeftOut", "http://example.org/a.mp3\r\nsmb://nas/a.mp3\r\n", {}},
    {"Nothing", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Lists, UriListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 0xFFFFFFFF asks for the number of files, and a null buffer for a path's length without its
// terminator: 16 for "/m/long name.mp3". Six bytes hold "/m/lo" and the terminator, yet the result
// stays 16; index 2 is past the end.
TEST(DropFilesTest, QueryGivesCountLengthAndCutPaths) {
    const HDROP drop = AfxNewDropFiles({"/m/a.mp3", "/m/long name.mp3"});
    EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFile(drop, 1, nullptr, 0), 16u);
    char cut[6];
    EXPECT_EQ(DragQueryFile(drop, 1, cut, sizeof cut), 16u);
    EXPECT_STREQ(cut, "/m/lo");
    EXPECT_EQ(DragQueryFile(drop, 2, cut, sizeof cut), 0u);
    DragFinish(drop);
}

} // namespace
