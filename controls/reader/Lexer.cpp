/*
 * Turns the text of a description into a list of tokens in one pass from left to right. Tokenize
 * gives the text to a Scanner, whose loop skips blanks and comments, picks a reader by the next
 * character and appends the token it yields. The readers share a byte offset and a line and
 * column, which Step and Advance move together; moving one alone would make later faults point to
 * the wrong place. The first fault ends the pass and is returned instead of the tokens.
 */
#include "Lexer.h"

#include "Quoted.h"

#include <limits>
#include <optional>

namespace description {
namespace {

// Compares with ASCII ranges, so the answer does not depend on the locale and a byte of a
// multi-byte character never counts as a letter.
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

// The length of the UTF-8 sequence that starts at text[at], or 0 when it is not valid UTF-8.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    // Without the cast, a char that is signed would be negative for bytes from 0x80 up and pass
    // the ASCII test below.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: for "ü", the bytes C3 BC, the lead gives 3, and 3 *
        // 64 + 60 = 252, which is U+00FC.
        value = value << 6 | (next & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum refuses characters written with more bytes than they need: C0 80 decodes to 0,
    // below 0x80.
    return value < minimum || value > 0x10FFFF || surrogate ? 0 : length;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    Result<std::vector<Token>> Run() {
        std::vector<Token> tokens;
        while (true) {
            if (auto skipped = SkipSpaceAndComments(); !skipped.Ok()) {
                return skipped.Failure();
            }
            // Taken after the blanks are skipped, so that a token's position is that of its own
            // first character.
            const SourcePosition start = position_;
            if (AtEnd()) {
                tokens.push_back({TokenKind::End, start, {}});
                return tokens;
            }
            const char c = text_[at_];
            if (IsIdentifierStart(c)) {
                tokens.push_back({TokenKind::Identifier, start, ReadWhile(IsIdentifierPart)});
            } else if (IsDigit(c) || c == '-') {
                auto integer = ReadInteger(start);
                if (!integer.Ok()) {
                    return integer.Failure();
                }
                tokens.push_back({TokenKind::Integer, start, {}, integer.Value()});
            } else if (c == '"') {
                auto text = ReadString(start);
                if (!text.Ok()) {
                    return text.Failure();
                }
                tokens.push_back({TokenKind::String, start, std::move(text).Value()});
            } else if (auto kind = Punctuation(c)) {
                Step();
                tokens.push_back({*kind, start, {}});
            } else {
                // Names are ASCII only, so an "ü" outside strings and comments ends up here, as
                // does a single "/". The length lets the message quote the whole character instead
                // of its first byte.
                const std::size_t length = Utf8SequenceLength(text_, at_);
                if (length == 0) {
                    return Fault{start, "ungültiges UTF-8"};
                }
                return Fault{start, "unerwartetes Zeichen " + Quoted(text_.substr(at_, length))};
            }
        }
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }

    static std::optional<TokenKind> Punctuation(char c) {
        switch (c) {
        case '{':
            return TokenKind::LeftBrace;
        case '}':
            return TokenKind::RightBrace;
        case '[':
            return TokenKind::LeftBracket;
        case ']':
            return TokenKind::RightBracket;
        case ':':
            return TokenKind::Colon;
        case ',':
            return TokenKind::Comma;
        default:
            return std::nullopt;
        }
    }

    // Moves past one plain ASCII character, which the caller has looked at.
    void Step() {
        // A line break counts as the last character of its line; the character after it is column
        // 1 of the next.
        if (text_[at_] == '\n') {
            ++position_.Line;
            position_.Column = 1;
        } else {
            ++position_.Column;
        }
        ++at_;
    }

    // Moves past one character of any kind, which may take several bytes; a fault on invalid UTF-8.
    Result<void> Advance() {
        if (static_cast<unsigned char>(text_[at_]) < 0x80) { // the common case, a plain ASCII character
            Step();
            return {};
        }
        const std::size_t length = Utf8SequenceLength(text_, at_);
        if (length == 0) {
            return Fault{position_, "ungültiges UTF-8"};
        }
        // One column however many bytes: "ü" moves the offset by two and the column by one.
        ++position_.Column;
        at_ += length;
        return {};
    }

    // Stops at the first character that belongs to a token, or at the end. Its only fault is
    // invalid UTF-8 inside a comment.
    Result<void> SkipSpaceAndComments() {
        while (!AtEnd()) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                Step();
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                // The line break itself is left to the outer loop, whose Step counts the line.
                while (!AtEnd() && text_[at_] != '\n') {
                    if (auto advanced = Advance(); !advanced.Ok()) {
                        return advanced;
                    }
                }
            } else {
                return {};
            }
        }
        return {};
    }

    // The predicate may accept ASCII characters only, because Step moves by a single byte.
    template <class Predicate>
    std::string ReadWhile(Predicate accepts) {
        const std::size_t begin = at_;
        while (!AtEnd() && accepts(text_[at_])) {
            Step();
        }
        return std::string(text_.substr(begin, at_ - begin));
    }

    // Expects to stand on a digit or a minus sign. The sign is applied at the end, so the range is
    // the same both ways, from -2147483647 to 2147483647.
    Result<std::int64_t> ReadInteger(SourcePosition start) {
        const bool negative = text_[at_] == '-';
        if (negative) {
            Step();
        }
        if (AtEnd() || !IsDigit(text_[at_])) {
            return Fault{start, "nach „-“ wird eine Zahl erwartet"};
        }
        // Far beyond any value a description needs, and far from overflowing the accumulator.
        constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        while (!AtEnd() && IsDigit(text_[at_])) {
            value = value * 10 + (text_[at_] - '0');
            // Checked after each digit, so the value is at most 2147483647 before the next
            // multiplication by ten, which 64 bits hold easily. Digits are not counted, so leading
            // zeros do no harm: 007 gives 7.
            if (value > limit) {
                return Fault{start, "Zahl zu groß"};
            }
            Step();
        }
        // Without this check "12px" would become the number 12 followed by the name px. The fault
        // points to the "p", not to the start of the number.
        if (!AtEnd() && IsIdentifierPart(text_[at_])) {
            return Fault{position_,
                         "unerwartetes Zeichen " + Quoted(text_.substr(at_, 1)) + " in einer Zahl"};
        }
        return negative ? -value : value;
    }

    // Expects to stand on the opening quote. A string must end on its own line; if it does not,
    // the fault points to that quote, where the mistake is easier to find than at the line's end.
    Result<std::string> ReadString(SourcePosition start) {
        Step(); // the opening quote
        std::string contents;
        while (true) {
            if (AtEnd() || text_[at_] == '\n') {
                return Fault{start, "Zeichenkette ohne schließendes „\"“"};
            }
            const char c = text_[at_];
            if (c == '"') {
                Step();
                return contents;
            }
            if (c == '\\') {
                // Kept from before the step, so that the fault points to the backslash.
                const SourcePosition escape = position_;
                Step();
                if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\\')) {
                    return Fault{escape, "unbekannte Escape-Sequenz; erlaubt sind \\\" und \\\\"};
                }
                // Only the character after the backslash is stored, so a\"b in the text becomes
                // a"b. Taking it here keeps an escaped quote from ending the string.
                contents += text_[at_];
                Step();
                continue;
            }
            const std::size_t begin = at_;
            if (auto advanced = Advance(); !advanced.Ok()) {
                return advanced.Failure();
            }
            // Appends all bytes of the character just passed, so the contents stay valid UTF-8.
            contents.append(text_.substr(begin, at_ - begin));
        }
    }

    // Only a view: the caller's text must outlive the scan. The tokens hold copies and do not need
    // it afterwards.
    std::string_view text_;
    std::size_t at_ = 0;
    SourcePosition position_;
};

} // namespace

Result<std::vector<Token>> Tokenize(std::string_view Text) {
    return Scanner(Text).Run();
}

std::string_view Describe(TokenKind Kind) {
    switch (Kind) {
    case TokenKind::Identifier:
        return "Name";
    case TokenKind::Integer:
        return "Zahl";
    case TokenKind::String:
        return "Zeichenkette";
    case TokenKind::LeftBrace:
        return "„{“";
    case TokenKind::RightBrace:
        return "„}“";
    case TokenKind::LeftBracket:
        return "„[“";
    case TokenKind::RightBracket:
        return "„]“";
    case TokenKind::Colon:
        return "„:“";
    case TokenKind::Comma:
        return "„,“";
    case TokenKind::End:
        return "Ende der Beschreibung";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return "?";
}

} // namespace description
