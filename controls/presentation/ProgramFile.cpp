/*
 * Opens an ELF file and finds sections in it by name prefix, using positioned reads instead of
 * mapping the file. UnloadedSections reads the header, then the section table, then the name
 * table, and each step relies on the one before having passed its checks. It returns only names,
 * offsets and sizes; a caller fetches the contents through ReadAt, in pieces of its own choosing.
 * The descriptor belongs to the object and stays open until the last shared pointer goes.
 */
#include "ProgramFile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

template <typename T>
bool ReadStruct(const ProgramFile& File, std::uint64_t Offset, T& Into) {
    return File.ReadAt(Offset, std::as_writable_bytes(std::span(&Into, 1)));
}

// The structures are read as raw bytes with no conversion, so class, byte order and entry size
// must equal this build's own.
bool IsOurKindOfElf(const Elf64_Ehdr& Header) {
    return std::memcmp(Header.e_ident, ELFMAG, SELFMAG) == 0 && Header.e_ident[EI_CLASS] == ELFCLASS64 &&
           Header.e_ident[EI_DATA] ==
               (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB) &&
           Header.e_shentsize == sizeof(Elf64_Shdr);
}

} // namespace

std::shared_ptr<const ProgramFile> ProgramFile::Running() {
    return Open("/proc/self/exe");
}

std::shared_ptr<const ProgramFile> ProgramFile::Open(const char* Path) {
    const int descriptor = ::open(Path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<const ProgramFile>(new ProgramFile(descriptor));
}

ProgramFile::~ProgramFile() {
    ::close(descriptor_);
}

bool ProgramFile::ReadAt(std::uint64_t Offset, std::span<std::byte> Into) const {
    while (!Into.empty()) {
        // pread leaves the file position alone, so readers sharing the object do not disturb each
        // other. It may return less than asked: 40 of 64 bytes at offset 100 leaves 24 to read at
        // 140.
        const ssize_t read = ::pread(descriptor_, Into.data(), Into.size(), static_cast<off_t>(Offset));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended early; Into may already be partly filled.
        if (read <= 0) {
            return false;
        }
        Into = Into.subspan(static_cast<std::size_t>(read));
        Offset += static_cast<std::uint64_t>(read);
    }
    return true;
}

std::vector<ProgramFile::Section> ProgramFile::UnloadedSections(std::string_view Prefix) const {
    Elf64_Ehdr header;
    // The index comparison also turns away an empty section table.
    if (!ReadStruct(*this, 0, header) || !IsOurKindOfElf(header) || header.e_shstrndx >= header.e_shnum) {
        return {};
    }
    // The section table, and the table of the sections' names.
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(header.e_shoff, std::as_writable_bytes(std::span(sections)))) {
        return {};
    }
    const Elf64_Shdr& namesSection = sections[header.e_shstrndx];
    // The size is bounded at 1 MiB before it decides an allocation.
    if (namesSection.sh_type != SHT_STRTAB || namesSection.sh_size > (1u << 20)) {
        return {};
    }
    std::string names(namesSection.sh_size, '\0');
    if (!ReadAt(namesSection.sh_offset, std::as_writable_bytes(std::span(names)))) {
        return {};
    }
    std::vector<Section> found;
    for (const Elf64_Shdr& section : sections) {
        // A section that a segment loads has the "alloc" flag; one that is not in the file has no bits.
        if ((section.sh_flags & SHF_ALLOC) != 0 || section.sh_type != SHT_PROGBITS ||
            section.sh_name >= names.size()) {
            continue;
        }
        // The string's own terminator ends a name that runs to the table's end.
        const std::string_view name(names.c_str() + section.sh_name);
        if (name.starts_with(Prefix)) {
            found.push_back({std::string(name), section.sh_offset, section.sh_size});
        }
    }
    return found;
}
