#pragma once
// Real files in a fresh temporary folder per test, and trailers built byte by byte.

#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"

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
    void SetUp() override { ASSERT_FALSE(m_folder.empty()); }

    std::string PathOf(const char* name) const { return m_scratch.PathOf(name); }
    // Creates the file with these bytes and gives its path.
    std::string CreateFile(const char* name, const std::string& bytes) const {
        return m_scratch.CreateFile(name, bytes);
    }

    ScratchFolder m_scratch;
    const std::string& m_folder = m_scratch.Path();
};
