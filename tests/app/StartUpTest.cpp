// What the main window shows right after it opens.
#include "tests/app/MainWindowFixture.h"

#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"
#include "tag/GenreTable.h"

#include <algorithm>
#include <strings.h>
#include <vector>

namespace {

using StartUpTest = MainWindowFixture;

// Copies the entries in their list order, so comparing the result with an expected vector catches
// a wrong order as well as a missing or extra entry.
std::vector<CString> ComboItems(CComboBox& combo) {
    std::vector<CString> items(static_cast<std::size_t>(combo.GetCount()));
    for (int index = 0; index < combo.GetCount(); ++index)
        combo.GetLBText(index, items[static_cast<std::size_t>(index)]);
    return items;
}

TEST_F(StartUpTest, CaptionCarriesNameVersionAndNote) {
    const std::string caption = UiDriver::DialogCaption(Dlg()).Bytes();
    // Searching backwards from position 0 can match only at position 0, so this is a prefix test;
    // the text between the parentheses stays free.
    EXPECT_EQ(caption.rfind("Brisktune   V1.01  (", 0), 0u) << caption;
    EXPECT_EQ(caption.back(), ')') << caption;
}

TEST_F(StartUpTest, ListIsEmptyWithEightColumns) {
    struct Column {
        const char* title;
        int width;
    };
    const Column expected[] = {{"Path", 200},  {"Track#", 50}, {"Title", 100},   {"Artist", 100},
                               {"Album", 100}, {"Year", 50},   {"Comment", 100}, {"Genre", 100}};
    CListCtrl& list = Dlg().m_fileList;
    EXPECT_EQ(list.GetItemCount(), 0);
    // Asserted rather than expected, because the loop below asks for columns 0 to 7 and needs them
    // to exist.
    ASSERT_EQ(list.GetColumnCount(), 8);
    for (int column = 0; column < 8; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(list.GetColumnHeading(column), expected[column].title);
        EXPECT_EQ(list.GetColumnWidth(column), expected[column].width);
    }
}

TEST_F(StartUpTest, StartTextsAndNoCurrentRow) {
    EXPECT_EQ(FieldText(IDC_STATUS), "Welcome!");
    EXPECT_EQ(FieldText(IDC_NAME_PATTERN), "[%n] - %a - %t .mp3");
    EXPECT_EQ(FieldText(IDC_PATH), "");
    // Row 0 would be the first file, so -1 stands for no row.
    EXPECT_EQ(Dlg().m_currentRow, -1);
}

TEST_F(StartUpTest, GenreListHasNoneFirstThenNamesAlphabetically) {
    std::vector<CString> names(std::begin(g_genreNames), std::end(g_genreNames));
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return strcasecmp(a, b) < 0; });
    // Inserted after the sort, so its place at the front doesn't depend on how the parenthesis
    // compares with letters.
    names.insert(names.begin(), CString("(none)"));
    EXPECT_EQ(ComboItems(Dlg().m_genreCombo), names);
    // Index 0 would mean "(none)" is chosen; -1 means nothing is selected yet.
    EXPECT_EQ(Dlg().m_genreCombo.GetCurSel(), -1);
}

TEST_F(StartUpTest, ProgressHiddenAndFocusInTrackField) {
    EXPECT_FALSE(UiDriver::IsControlShown(Dlg(), IDC_PROGRESS));
    EXPECT_TRUE(UiDriver::IsControlShown(Dlg(), IDC_FILE_LIST));
    EXPECT_EQ(UiDriver::FocusedControlId(Dlg()), IDC_TRACK);
}

TEST_F(StartUpTest, WindowIconIsTheApplicationIcon) {
    // Checked first because a failed icon lookup on both sides would make the next comparison pass
    // with two nulls.
    EXPECT_NE(Dlg().m_hIcon, nullptr);
    EXPECT_EQ(Dlg().m_hIcon, AfxFindIcon(IDR_MAINFRAME));
    EXPECT_EQ(Dlg().OnQueryDragIcon(), Dlg().m_hIcon);
}

} // namespace
