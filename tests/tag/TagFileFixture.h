#pragma once
// Real files in a fresh temporary folder per test, and trailers built byte by byte.

#include <functional>
#include <gtest/gtest.h>
#include <string>

// The raw bytes of a trailer: each field's bytes at its offset, the rest of the field `fill`.
struct TrailerFields {
    std::string marker = "TAG";
    std::string title{}, artist{}, album{}, year{}, comment{};
    unsigned char genre = 255;
};
std::string RawTrailer(const TrailerFields& fields, char fill = '\0');

class TagFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const char* name) const { return m_folder + "/" + name; }
    // Creates the file with these bytes and gives its path.
    std::string CreateFile(const char* name, const std::string& bytes) const;

    static std::string ContentsOf(const std::string& path);
    static bool Exists(const std::string& path);

    std::string m_folder;
};

// Runs the action in a child process and gives its exit code, or minus the signal that ended it.
// An alarm ends the child after a few seconds, so a call that blocks fails the test instead of
// hanging it.
int RunInChild(const std::function<int()>& action);
