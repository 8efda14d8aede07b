// The Debian package: built from this build with CPack, unpacked with dpkg -x into a scratch
// folder, its files where a desktop finds them, and lintian and appstreamcli find no error in it.
#include "tests/common/ScratchFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Runs a shell command and gives its exit status and everything it printed.
std::pair<int, std::string> RunShell(const std::string& command) {
    std::string output;
    // The redirection is added to the end of the text, so in "cd x && y" it covers y alone.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return {-1, output};
    std::array<char, 4096> buffer{};
    // A line longer than 4095 bytes arrives in several pieces, which are joined again here.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        output += buffer.data();
    // pclose gives the status in the form waitpid uses, so on Linux exit code 1 arrives as 256.
    // Compare it with 0 for success and not with other exit codes.
    return {pclose(pipe), output};
}

bool Installed(const char* program) {
    return RunShell(std::string("command -v ") + program).first == 0;
}

// The lines of a checker's report that are errors ("E: ...").
std::vector<std::string> Errors(const std::string& report) {
    std::vector<std::string> errors;
    std::size_t start = 0;
    while (start < report.size()) {
        // A last line without a newline ends at the end of the report. In "W: a\nE: b", 9 bytes
        // long, the second line starts at 5 and ends at 9; start then becomes 10 and the loop
        // stops.
        const std::size_t end = std::min(report.find('\n', start), report.size());
        if (report.compare(start, 3, "E: ") == 0)
            errors.push_back(report.substr(start, end - start));
        start = end + 1;
    }
    return errors;
}

class PackageTest : public ::testing::Test {
protected:
    // Builds the package and unpacks it under m_root for the test to inspect. A missing tool skips
    // the test, while a failed build or unpacking fails it with the output of the build where
    // there is any to show.
    void SetUp() override {
        for (const char* program :
             {"dpkg-deb", "dpkg-shlibdeps", "fakeroot", "lintian", "appstreamcli"})
            if (!Installed(program))
                GTEST_SKIP() << program << " is not installed (scripts/install-deps installs it)";
        // cpack is taken from the folder of the cmake in use, not from the search path, so the two
        // belong to the same installation.
        const fs::path cpack = fs::path(CMAKE_COMMAND).parent_path() / "cpack";
        const auto [status, output] =
            RunShell("cd \"" + std::string(BRISKTUNE_BINARY_DIR) + "\" && \"" + cpack.string() +
                     "\" -G DEB -B \"" + m_out.string() + "\"");
        ASSERT_EQ(status, 0) << output;
        const std::string arch = RunShell("dpkg --print-architecture").second;
        // The printed architecture ends with a newline, which is cut off: "amd64\n" gives
        // brisktune_1.0.1_amd64.deb. The version is fixed here and must follow the package's
        // version.
        m_deb = m_out / ("brisktune_1.0.1_" + arch.substr(0, arch.find('\n')) + ".deb");
        ASSERT_TRUE(fs::is_regular_file(m_deb)) << output;
        // dpkg -x only unpacks the files; it installs nothing on the system and runs no package
        // scripts.
        ASSERT_EQ(RunShell("dpkg -x \"" + m_deb.string() + "\" \"" + m_root.string() + "\"").first,
                  0);
    }

    // Members are initialised in the order they are declared, so the scratch folder must stay
    // above the two paths made from it.
    ScratchFolder m_scratch;
    const fs::path m_out = fs::path(m_scratch.Path()) / "out";
    const fs::path m_root = fs::path(m_scratch.Path()) / "root";
    fs::path m_deb;
};

TEST_F(PackageTest, HoldsWhatADesktopNeedsAndPassesTheCheckers) {
    struct Expected {
        const char* path;
        const char* holds; // bytes the file holds
    };
    // The ELF mark is written as two literals because E is a hexadecimal digit and would otherwise
    // be read as part of \x7f. The .gz files are checked for the two bytes that begin gzip data.
    const Expected files[] = {
        {"usr/bin/brisktune", "\x7f"
                              "ELF"},
        {"usr/share/icons/hicolor/32x32/apps/brisktune.xpm", "\"32 32 16 1\""},
        {"usr/share/applications/brisktune.desktop", "\nExec=brisktune %F\n"},
        {"usr/share/metainfo/brisktune.metainfo.xml", "<launchable type=\"desktop-id\">"},
        {"usr/share/man/man1/brisktune.1.gz", "\x1f\x8b"},
        {"usr/share/doc/brisktune/copyright", "Copyright: "},
        {"usr/share/doc/brisktune/changelog.gz", "\x1f\x8b"},
    };
    for (const Expected& file : files) {
        SCOPED_TRACE(file.path);
        EXPECT_NE(ReadBytes(m_root / file.path).find(file.holds), std::string::npos);
    }
    struct stat program {};
    ASSERT_EQ(stat((m_root / "usr/bin/brisktune").c_str(), &program), 0);
    // The mask drops the file type bits, leaving the permissions: everyone may read and run the
    // program, only its owner may write it.
    EXPECT_EQ(program.st_mode & 0777, 0755u);

    const std::string manual =
        RunShell("zcat \"" + (m_root / "usr/share/man/man1/brisktune.1.gz").string() + "\"").second;
    EXPECT_NE(manual.find(".SH SYNOPSIS"), std::string::npos);

    const auto [lintianStatus, lintian] =
        RunShell("lintian --allow-root \"" + m_deb.string() + "\"");
    // Only "E: " lines count, so warnings do not fail the test. Comparing whole lists makes a
    // failure show the errors themselves.
    EXPECT_EQ(Errors(lintian), std::vector<std::string>{}) << lintian;
    const std::string metainfo = (m_root / "usr/share/metainfo/brisktune.metainfo.xml").string();
    const std::string appstream =
        RunShell("appstreamcli validate --no-net \"" + metainfo + "\"").second;
    EXPECT_EQ(Errors(appstream), std::vector<std::string>{}) << appstream;
}

} // namespace
