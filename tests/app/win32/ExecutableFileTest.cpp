// brisktune.exe itself: a 32-bit x86 program (PE32) of the graphical subsystem, so that Windows
// opens no console window beside it.
#include "tests/app/win32/ProgramWindow.h"

#include <cstdint>

namespace {

// The little-endian number of `size` bytes at `offset`; 0 past the end.
std::uint32_t NumberAt(const std::string& bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0 && offset + size <= bytes.size();)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

TEST(ExecutableFileTest, IsA32BitGraphicalProgram) {
    constexpr std::uint32_t PE_SIGNATURE = 0x00004550; // "PE\0\0"
    constexpr std::uint32_t MACHINE_I386 = 0x014C;
    constexpr std::uint32_t MAGIC_PE32 = 0x010B;
    constexpr std::uint32_t SUBSYSTEM_WINDOWS_GUI = 2;
    const std::string bytes = ReadBytes(ProgramPath());
    ASSERT_EQ(bytes.compare(0, 2, "MZ"), 0) << ProgramPath();
    const std::size_t header = NumberAt(bytes, 0x3C, 4); // where the DOS stub says the PE header is
    const std::size_t optional = header + 24;            // after the signature and the file header
    EXPECT_EQ(NumberAt(bytes, header, 4), PE_SIGNATURE);
    EXPECT_EQ(NumberAt(bytes, header + 4, 2), MACHINE_I386);
    EXPECT_EQ(NumberAt(bytes, optional, 2), MAGIC_PE32);
    EXPECT_EQ(NumberAt(bytes, optional + 68, 2), SUBSYSTEM_WINDOWS_GUI);
}

} // namespace
