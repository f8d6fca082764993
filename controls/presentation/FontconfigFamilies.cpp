#include "FontconfigFamilies.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>

namespace {

// The letter in lower case where it is an ASCII capital; every other byte as it is.
char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// A family name folded as fontconfig's matching compares names: spaces left out, ASCII letters in
// lower case. Other bytes stay as they are, and such a name is marked.
struct FoldedName {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a over the folded bytes
    bool plainAscii = true;
};

FoldedName Fold(std::string_view Name) {
    FoldedName folded;
    for (char c : Name) {
        if (c == ' ') {
            continue;
        }
        c = AsciiLower(c);
        if (static_cast<unsigned char>(c) >= 0x80) {
            folded.plainAscii = false;
        }
        folded.hash = (folded.hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return folded;
}

// Whether two names are the same but for the case of ASCII letters.
bool SameIgnoringAsciiCase(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// Whether a name that is not plain ASCII may still fold into ASCII letters where fontconfig folds
// its case: it holds one of the few characters whose case folding is ASCII (the Kelvin sign, the
// long s, the sharp s, the dotted capital I, the Latin ligatures), or it is no UTF-8 at all.
bool MayFoldIntoAscii(std::string_view Name) {
    std::size_t i = 0;
    while (i < Name.size()) {
        const auto lead = static_cast<unsigned char>(Name[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        if (length == 0 || i + length > Name.size()) {
            return true;
        }
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(Name[i + k]);
            if ((next & 0xc0) != 0x80) {
                return true;
            }
            code = (code << 6) | (next & 0x3f);
        }
        if (code == 0x00df || code == 0x0130 || code == 0x017f || code == 0x1e9e || code == 0x212a ||
            (code >= 0xfb00 && code <= 0xfb06)) {
            return true;
        }
        i += length;
    }
    return false;
}

// The fonts, and each of their family names by its folded hash in a chained hash table: on a
// desktop with thousands of fonts it is built in a fraction of what a map of strings, or sorting,
// costs.
struct Fonts {
    std::vector<FcPattern*> all; // the system's fonts, then the application's
    std::size_t systemCount = 0;
    std::vector<std::uint64_t> hashes;   // of every family name of every font, in fontconfig's order
    std::vector<std::uint32_t> fontOf;   // the font of each name: its place in all
    std::vector<std::uint32_t> previous; // the name before it in its bucket, or kNone
    std::vector<std::uint32_t> buckets;  // the last name of each bucket, or kNone
    std::vector<std::uint32_t> unfolded; // fonts with a family name that is not plain ASCII
};

constexpr std::uint32_t kNone = 0xffffffff;

std::size_t BucketOf(const Fonts& Table, std::uint64_t Hash) {
    return static_cast<std::size_t>((Hash >> 32) ^ Hash) & (Table.buckets.size() - 1);
}

void AddFonts(Fonts& Table, const FcFontSet* Set) {
    for (int i = 0; Set != nullptr && i < Set->nfont; ++i) {
        const auto font = static_cast<std::uint32_t>(Table.all.size());
        Table.all.push_back(Set->fonts[i]);
        // Through an iterator: FcPatternGetString would look the property up by its name for each
        // value, which costs more than the rest for thousands of fonts.
        FcPatternIter families;
        if (!FcPatternFindIter(Set->fonts[i], &families, FC_FAMILY)) {
            continue;
        }
        const int count = FcPatternIterValueCount(Set->fonts[i], &families);
        for (int n = 0; n < count; ++n) {
            FcValue family;
            if (FcPatternIterGetValue(Set->fonts[i], &families, n, &family, nullptr) != FcResultMatch ||
                family.type != FcTypeString) {
                continue;
            }
            const FoldedName folded = Fold(reinterpret_cast<const char*>(family.u.s));
            Table.hashes.push_back(folded.hash);
            Table.fontOf.push_back(font);
            if (!folded.plainAscii && (Table.unfolded.empty() || Table.unfolded.back() != font)) {
                Table.unfolded.push_back(font);
            }
        }
    }
}

const Fonts& Table() {
    static const Fonts table = [] {
        Fonts read;
        FcInit();
        AddFonts(read, FcConfigGetFonts(nullptr, FcSetSystem));
        read.systemCount = read.all.size();
        AddFonts(read, FcConfigGetFonts(nullptr, FcSetApplication));
        std::size_t buckets = 16;
        while (buckets < 2 * read.hashes.size()) {
            buckets *= 2;
        }
        read.buckets.assign(buckets, kNone);
        read.previous.resize(read.hashes.size());
        for (std::uint32_t name = 0; name < read.hashes.size(); ++name) {
            std::uint32_t& last = read.buckets[BucketOf(read, read.hashes[name])];
            read.previous[name] = last;
            last = name;
        }
        return read;
    }();
    return table;
}

// Adds the fonts with a family name of the hash, each once, from the last to the first: a bucket
// holds its names in that order, so a font's names come together.
void AddFontsWithHash(const Fonts& Table, std::uint64_t Hash, std::vector<std::uint32_t>& Found) {
    const std::size_t first = Found.size();
    for (std::uint32_t name = Table.buckets[BucketOf(Table, Hash)]; name != kNone;
         name = Table.previous[name]) {
        if (Table.hashes[name] == Hash && (Found.size() == first || Found.back() != Table.fontOf[name])) {
            Found.push_back(Table.fontOf[name]);
        }
    }
}

} // namespace

bool CertainlySameFamilyName(std::string_view A, std::string_view B) {
    const auto next = [](std::string_view& Name) -> int {
        while (!Name.empty() && Name.front() == ' ') {
            Name.remove_prefix(1);
        }
        if (Name.empty()) {
            return -1;
        }
        const char c = Name.front();
        Name.remove_prefix(1);
        return static_cast<unsigned char>(AsciiLower(c));
    };
    for (;;) {
        const int a = next(A);
        const int b = next(B);
        if (a >= 0x80 || b >= 0x80 || a != b) {
            return false;
        }
        if (a < 0) {
            return true;
        }
    }
}

std::size_t FontconfigFontCount() {
    return Table().all.size();
}

std::vector<FcPattern*> FontsOfFamily(const QString& Family) {
    const Fonts& table = Table();
    const QByteArray wanted = Family.toUtf8();
    const std::string_view name(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    std::vector<FcPattern*> fonts;
    std::vector<std::uint32_t> named;
    AddFontsWithHash(table, Fold(name).hash, named);
    std::reverse(named.begin(), named.end());
    for (const std::uint32_t font : named) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(table.all[font], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            if (SameIgnoringAsciiCase(reinterpret_cast<const char*>(family), name)) {
                fonts.push_back(table.all[font]);
                break;
            }
        }
    }
    return fonts;
}

std::optional<FontconfigFonts> FontsPossiblyNamed(const std::vector<std::string_view>& Names) {
    const Fonts& table = Table();
    std::vector<std::uint32_t> found = table.unfolded;
    for (const std::string_view name : Names) {
        const FoldedName folded = Fold(name);
        if (!folded.plainAscii) {
            // Folded, the name keeps a letter beyond ASCII, so only fonts with such a name, which
            // are all found already, can carry it; unless it may fold into ASCII.
            if (MayFoldIntoAscii(name)) {
                return std::nullopt;
            }
            continue;
        }
        AddFontsWithHash(table, folded.hash, found);
    }
    // Each once, in fontconfig's order.
    std::vector<bool> marked(table.all.size());
    for (const std::uint32_t font : found) {
        marked[font] = true;
    }
    FontconfigFonts fonts;
    for (std::size_t font = 0; font < marked.size(); ++font) {
        if (marked[font]) {
            (font < table.systemCount ? fonts.system : fonts.application).push_back(table.all[font]);
        }
    }
    return fonts;
}
