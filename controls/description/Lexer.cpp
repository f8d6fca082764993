/*
 * Splits the text of a description into tokens, each with the line and column where it starts. Run
 * skips blanks and comments, looks at the next character and hands over to the reader for that
 * kind of token. The readers share one place in the text, which moves on through Advance alone, so
 * that byte offset and reported position stay in step. A reader that fails leaves its fault in a
 * member and returns nothing; Run then gives back that fault instead of the tokens.
 */
#include "Lexer.h"

#include <limits>
#include <optional>

namespace description {
namespace {

// Accepts ASCII letters only, whatever the locale. An umlaut can therefore stand in strings and
// comments, but not in a name.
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
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length, its low bits begin the value, and minimum is the
        // smallest value that needs this length. For "ä", bytes C3 A4, the value starts as 3 and
        // becomes 3 << 6 | 0x24 = 0xE4, which is at least 0x80, so the length is 2.
        length = 2, minimum = 0x80, value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text must be caught before its bytes are read.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = value << 6 | (next & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // A value below the minimum was written with more bytes than it needs: C0 80 gives 0, which is
    // less than 0x80, and is refused.
    return value < minimum || value > 0x10FFFF || surrogate ? 0 : length;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::variant<std::vector<Token>, Fault> Run() {
        std::vector<Token> tokens;
        while (true) {
            SkipSpaceAndComments();
            // A comment may hold invalid UTF-8, and skipping has no result of its own to say so.
            if (fault_) {
                return *fault_;
            }
            const SourcePosition start = position_;
            if (AtEnd()) {
                // Even an empty text yields this token, so the list is never empty and its last
                // token marks where the text ended.
                tokens.push_back({TokenKind::End, start, {}});
                return tokens;
            }
            const char c = text_[at_];
            if (IsIdentifierStart(c)) {
                tokens.push_back({TokenKind::Identifier, start, ReadWhile(IsIdentifierPart)});
            } else if (IsDigit(c) || c == '-') {
                auto integer = ReadInteger(start);
                if (!integer) {
                    return *fault_;
                }
                tokens.push_back({TokenKind::Integer, start, {}, *integer});
            } else if (c == '"') {
                auto text = ReadString(start);
                if (!text) {
                    return *fault_;
                }
                tokens.push_back({TokenKind::String, start, std::move(*text)});
            } else if (auto kind = Punctuation(c)) {
                Advance();
                tokens.push_back({*kind, start, {}});
            } else {
                const std::size_t length = Utf8SequenceLength(text_, at_);
                if (length == 0) {
                    return Fault{start, "ungültiges UTF-8"};
                }
                // Quotes the whole character, not just its first byte, which would leave the
                // message with broken UTF-8.
                return Fault{start, "unerwartetes Zeichen „" + std::string(text_.substr(at_, length)) + "“"};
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

    // Moves past one character, which may take several bytes; false on invalid UTF-8.
    bool Advance() {
        // Must not be called at the end of the text. Columns count characters, not bytes: "ä"
        // moves the offset by two and the column by one. A tab also counts as one column.
        if (static_cast<unsigned char>(text_[at_]) < 0x80) { // the common case, a plain ASCII character
            if (text_[at_] == '\n') {
                ++position_.Line;
                position_.Column = 1;
            } else {
                ++position_.Column;
            }
            ++at_;
            return true;
        }
        const std::size_t length = Utf8SequenceLength(text_, at_);
        if (length == 0) {
            fault_ = Fault{position_, "ungültiges UTF-8"};
            return false;
        }
        ++position_.Column;
        at_ += length;
        return true;
    }

    void SkipSpaceAndComments() {
        while (!AtEnd()) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                Advance();
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                // Stops in front of the line break, which the outer loop then takes as a blank.
                // Going through Advance also checks the comment's UTF-8. A single slash is no
                // comment and is left for Run to refuse.
                while (!AtEnd() && text_[at_] != '\n') {
                    if (!Advance()) {
                        return;
                    }
                }
            } else {
                return;
            }
        }
    }

    // The predicates passed in must accept ASCII characters only, since the result of Advance is
    // not looked at.
    template <class Predicate>
    std::string ReadWhile(Predicate accepts) {
        const std::size_t begin = at_;
        while (!AtEnd() && accepts(text_[at_])) {
            Advance();
        }
        return std::string(text_.substr(begin, at_ - begin));
    }

    // Starts at a digit or a minus sign. No blank may follow the sign, so "- 5" is a fault.
    std::optional<std::int64_t> ReadInteger(SourcePosition start) {
        const bool negative = text_[at_] == '-';
        if (negative) {
            Advance();
        }
        if (AtEnd() || !IsDigit(text_[at_])) {
            fault_ = Fault{start, "nach „-“ wird eine Zahl erwartet"};
            return std::nullopt;
        }
        // Far beyond any value a description needs, and far from overflowing the accumulator.
        constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        while (!AtEnd() && IsDigit(text_[at_])) {
            value = value * 10 + (text_[at_] - '0');
            // Tested after each digit: value is at most 2147483647 before a step, so at most
            // 21474836479 after it, which 64 bits hold easily. The limit applies before the sign,
            // so the smallest number is -2147483647.
            if (value > limit) {
                fault_ = Fault{start, "Zahl zu groß"};
                return std::nullopt;
            }
            Advance();
        }
        // Without this test "12px" would become a number followed by a name. The fault points at
        // the "p", not at the start of the number.
        if (!AtEnd() && IsIdentifierPart(text_[at_])) {
            fault_ =
                Fault{position_, "unerwartetes Zeichen „" + std::string(1, text_[at_]) + "“ in einer Zahl"};
            return std::nullopt;
        }
        return negative ? -value : value;
    }

    std::optional<std::string> ReadString(SourcePosition start) {
        Advance(); // the opening quote
        std::string contents;
        while (true) {
            // A string must end on its own line. The fault names the opening quote, since the
            // place where the closing one belongs is unknown.
            if (AtEnd() || text_[at_] == '\n') {
                fault_ = Fault{start, "Zeichenkette ohne schließendes „\"“"};
                return std::nullopt;
            }
            const char c = text_[at_];
            if (c == '"') {
                Advance();
                return contents;
            }
            // The backslash is dropped and the character after it is taken as it is, so \" neither
            // ends the string nor keeps its backslash. Other escapes, such as \n, are faults at
            // the backslash.
            if (c == '\\') {
                const SourcePosition escape = position_;
                Advance();
                if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\\')) {
                    fault_ = Fault{escape, "unbekannte Escape-Sequenz; erlaubt sind \\\" und \\\\"};
                    return std::nullopt;
                }
                contents += text_[at_];
                Advance();
                continue;
            }
            // Advance may pass several bytes, so the whole character is copied from where it
            // began.
            const std::size_t begin = at_;
            if (!Advance()) {
                return std::nullopt;
            }
            contents.append(text_.substr(begin, at_ - begin));
        }
    }

    // Only a view: the caller's text must outlive the run. Names and strings are copied out of it.
    std::string_view text_;
    std::size_t at_ = 0;
    SourcePosition position_;
    std::optional<Fault> fault_;
};

} // namespace

std::variant<std::vector<Token>, Fault> Tokenize(std::string_view Text) {
    return Scanner(Text).Run();
}

// The quotation marks belong to the result, so a message can insert it unchanged. The views refer
// to literals and stay valid.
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
    return "?";
}

} // namespace description
