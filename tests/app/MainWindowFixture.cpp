#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"
#include "res/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>

void MainWindowFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brisktune-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;

    AfxSetResourceHandle(&g_resources);
    m_dlg = std::make_unique<CBrisktuneDlg>();
    ASSERT_TRUE(m_dlg->Create());
    UiDriver::ProcessEvents();
}

void MainWindowFixture::TearDown() {
    if (m_dlg && m_dlg->GetSafeHwnd() != nullptr)
        m_dlg->DestroyWindow();
    m_dlg.reset();
    UiDriver::ProcessEvents();
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

CString MainWindowFixture::PathOf(const char* name) const {
    return CString(m_folder + "/" + name);
}

CString MainWindowFixture::WriteMp3(const char* name, const std::string& audioBytes,
                                    const std::string& trailerBytes) const {
    const CString path = PathOf(name);
    std::ofstream file(path.Bytes(), std::ios::binary);
    file << audioBytes << trailerBytes;
    EXPECT_TRUE(file.good()) << "cannot write " << path;
    return path;
}

std::string MainWindowFixture::ReadBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void MainWindowFixture::AddFiles(const std::vector<CString>& paths) {
    UiDriver::ModalScript script;
    script.PickFiles(paths);
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    ASSERT_EQ(script.Unexpected(), 0);
    ASSERT_EQ(script.Pending(), 0);
}

void MainWindowFixture::ClickRow(int row) {
    UiDriver::ClickListRow(Dlg(), IDC_FILE_LIST, row);
}

std::vector<std::string> MainWindowFixture::Paths() {
    std::vector<std::string> paths;
    for (int row = 0; row < Dlg().m_fileList.GetItemCount(); ++row)
        paths.push_back(Dlg().m_fileList.GetItemText(row, COL_PATH).Bytes());
    return paths;
}
