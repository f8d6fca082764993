#pragma once

#include "Result.h"
#include "SourcePosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace description {

enum class TokenKind {
    Identifier,
    Integer,
    String,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Colon,
    Comma,
    End,
};

struct Token {
    TokenKind Kind;
    SourcePosition Position;
    std::string Text;         // an identifier's name or a string's contents, escapes resolved
    std::int64_t Integer = 0; // an integer's value
};

// Splits a description into tokens. The text must be UTF-8; "//" starts a comment to the end of the
// line. The token list always ends with an End token.
Result<std::vector<Token>> Tokenize(std::string_view Text);

// A token kind as a reader of the description calls it, for messages.
std::string_view Describe(TokenKind Kind);

} // namespace description
