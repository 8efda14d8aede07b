// Drop-down lists on Windows: items placed by the layer's order (letter case ignored, folded to
// lower case; equal texts in arrival order), unsorted lists in arrival order, and the search from
// after a start item that wraps.
#include "platform/ComboBox.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "tests/platform/win32/NativeMainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const ARRIVING[] = {"rock", "Blues", "alpha", "_Under", "Alpha", "blues rock"};

class Win32ComboBoxTest : public NativeMainWindowTest {
protected:
    void SetUp() override {
        NativeMainWindowTest::SetUp();
        ASSERT_TRUE(Bind(m_sorted, IDC_GENRE));
        ASSERT_TRUE(Bind(m_unsorted, IDC_PARAM_COMBO));
        for (const char* text : ARRIVING) {
            m_sorted.AddString(text);
            m_unsorted.AddString(text);
        }
    }
    static std::vector<std::string> Items(const CComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.push_back(text.Bytes());
        }
        return items;
    }

    CComboBox m_sorted;
    CComboBox m_unsorted;
};

TEST_F(Win32ComboBoxTest, SortedListPlacesItemsByTheLayersOrder) {
    // "_" sorts before letters when folded to lower case, as on every backend.
    EXPECT_EQ(Items(m_sorted), (std::vector<std::string>{"_Under", "alpha", "Alpha", "Blues",
                                                         "blues rock", "rock"}));
    EXPECT_EQ(Items(m_unsorted),
              std::vector<std::string>(std::begin(ARRIVING), std::end(ARRIVING)));
    EXPECT_EQ(m_sorted.GetCurSel(), -1);
}

TEST_F(Win32ComboBoxTest, SelectStringSearchesFromAfterTheStartAndWraps) {
    struct Search {
        int startAfter;
        const char* prefix;
        int found;
    };
    const Search searches[] = {{-1, "BLUES", 3}, {3, "blues", 4}, {4, "blues", 3},
                               {-1, "", 0},      {5, "_u", 0},    {-1, "jazz", CB_ERR}};
    for (const Search& search : searches) {
        SCOPED_TRACE(std::string(search.prefix) + " after " + std::to_string(search.startAfter));
        m_sorted.SetCurSel(2);
        EXPECT_EQ(m_sorted.SelectString(search.startAfter, search.prefix), search.found);
        EXPECT_EQ(m_sorted.GetCurSel(), search.found == CB_ERR ? 2 : search.found);
    }
    EXPECT_EQ(m_sorted.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(m_sorted.GetCurSel(), -1);
    EXPECT_EQ(m_sorted.SetCurSel(6), CB_ERR);
}

} // namespace
