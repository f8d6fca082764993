#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The running program's own file, opened for reading its sections that are not loaded into memory.
// Data that the program needs only now and then, and in pieces, is kept there: read a piece at a time
// into a small buffer, it never becomes part of the program's resident memory, as everything loaded
// with the program does from its start.
class ProgramFile {
public:
    struct Section {
        std::string Name;
        std::uint64_t Offset = 0; // in the file
        std::uint64_t Size = 0;
    };

    // The running program's file; null where it cannot be opened.
    static std::shared_ptr<const ProgramFile> Running();
    // The ELF file at Path; null where it cannot be opened.
    static std::shared_ptr<const ProgramFile> Open(const char* Path);

    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;
    ~ProgramFile();

    // The sections whose names begin with Prefix and that no segment loads, in the file's order;
    // none where the file is not a 64-bit ELF file of this machine's byte order, or its section
    // table does not lie within it.
    std::vector<Section> UnloadedSections(std::string_view Prefix) const;

    // Reads Into.size() bytes from Offset; false unless all of them could be read.
    bool ReadAt(std::uint64_t Offset, std::span<std::byte> Into) const;

private:
    explicit ProgramFile(int Descriptor) : descriptor_(Descriptor) {}

    int descriptor_ = -1;
};
