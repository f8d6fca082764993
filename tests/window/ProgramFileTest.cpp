// The sections of a program's file that no segment loads: found by name in the running test program,
// which carries the window icon's sizes as the program does, and none in what is not such a file.

#include "ProgramFile.h"

#include <QTemporaryFile>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFile, FindsTheIconSizesInTheRunningProgramAndReadsThem) {
    const std::shared_ptr<const ProgramFile> file = ProgramFile::Running();
    ASSERT_TRUE(file);
    const std::vector<ProgramFile::Section> sections = file->UnloadedSections(".icon.MAINICON.");
    ASSERT_EQ(sections.size(), 6u);
    EXPECT_EQ(sections.front().Name, ".icon.MAINICON.16");
    EXPECT_EQ(sections.back().Name, ".icon.MAINICON.256");
    // Each begins with its width and height.
    std::array<std::uint32_t, 2> header{};
    ASSERT_TRUE(file->ReadAt(sections.back().Offset, std::as_writable_bytes(std::span(header))));
    EXPECT_EQ(header, (std::array<std::uint32_t, 2>{256, 256}));
    EXPECT_FALSE(file->ReadAt(sections.back().Offset + sections.back().Size + (1u << 30),
                              std::as_writable_bytes(std::span(header))))
        << "nothing past the file's end";
    EXPECT_TRUE(file->UnloadedSections(".text").empty()) << "a loaded section is not among them";
}

TEST(ProgramFile, HasNoSectionsWhereTheFileIsNoProgram) {
    EXPECT_FALSE(ProgramFile::Open("/nonexistent/primzahl"));
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write("\x7f"
               "ELF and then nothing a program would have");
    text.flush();
    const std::shared_ptr<const ProgramFile> file =
        ProgramFile::Open(text.fileName().toLocal8Bit().constData());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->UnloadedSections("").empty());
}

} // namespace
