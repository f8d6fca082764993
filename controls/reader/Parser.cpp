/*
 * Builds the tree of controls from the tokens by recursive descent. Parse runs the lexer first and
 * hands its tokens to a Parser, where ReadNode reads a block and calls itself for child blocks and
 * ReadProperty for settings; ReadValue does the same for lists and records. The methods share one
 * index into the tokens: each starts on the first token of its construct and, when it succeeds,
 * leaves the index just behind the last. A fault is passed up unchanged through all callers, and
 * the partly built tree is dropped.
 */
#include "Parser.h"

#include "Lexer.h"

#include <algorithm>
#include <utility>

namespace description {
namespace {

// Deep enough for any real window, shallow enough that no input can exhaust the stack.
constexpr int MaximumNesting = 64;

class Parser {
public:
    // The list must not be empty and must end with an End token, as Tokenize delivers it; Peek and
    // the loops below rely on that.
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    Result<Node> Run() {
        auto root = ReadNode(0);
        if (!root.Ok()) {
            return root;
        }
        // A second block after the first, or a surplus closing brace, is caught here.
        if (Peek().Kind != TokenKind::End) {
            return Fault{Peek().Position, "nach dem Block des Formulars folgt nichts mehr, gefunden: " +
                                              std::string(Describe(Peek().Kind))};
        }
        return root;
    }

private:
    const Token& Peek(std::size_t ahead = 0) const {
        // Looking beyond the list yields its last token, End, so callers may look ahead without
        // checking how many tokens are left.
        return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
    }
    const Token& Take() {
        const Token& token = Peek();
        // End is never passed, however often it is taken. The reference returned stays valid
        // because the list does not change while parsing.
        if (token.Kind != TokenKind::End) {
            ++next_;
        }
        return token;
    }

    static Fault Unexpected(const Token& found, std::string_view expected) {
        return Fault{found.Position,
                     std::string(expected) + " erwartet, gefunden: " + std::string(Describe(found.Kind))};
    }
    // Takes the token only when it matches; otherwise it stays in place and the fault names its
    // position.
    Result<void> Expect(TokenKind kind, std::string_view what) {
        if (Peek().Kind != kind) {
            return Unexpected(Peek(), what);
        }
        Take();
        return {};
    }
    Result<void> CheckDepth(int depth) const {
        // The outermost block has depth 0; depth 64 still passes and 65 is refused. Blocks, lists
        // and records all count towards the same limit, since each of them recurses.
        if (depth > MaximumNesting) {
            return Fault{Peek().Position,
                         "zu tief verschachtelt (höchstens " + std::to_string(MaximumNesting) + " Ebenen)"};
        }
        return {};
    }

    // ClassName Name { (Setting | Node)* }
    Result<Node> ReadNode(int depth) {
        if (auto deep = CheckDepth(depth); !deep.Ok()) {
            return deep.Failure();
        }
        Node node;
        node.Position = Peek().Position;
        if (Peek().Kind != TokenKind::Identifier) {
            return Unexpected(Peek(), "Klassenname");
        }
        node.ClassName = Take().Text;
        if (Peek().Kind != TokenKind::Identifier) {
            return Unexpected(Peek(), "Name des Steuerelements");
        }
        node.Name = Take().Text;
        if (auto brace = Expect(TokenKind::LeftBrace, "„{“"); !brace.Ok()) {
            return brace.Failure();
        }
        // The end of the text does not end this loop: End matches none of the name cases and falls
        // into the last branch, which reports the missing brace.
        while (Peek().Kind != TokenKind::RightBrace) {
            // Settings and child blocks both begin with a name, so the second token decides: "Left
            // :" is a setting, "TPanel Panel1" a child. They may come in any order; each kind
            // keeps its own order in the node, and repeated names are kept as they are.
            if (Peek().Kind == TokenKind::Identifier && Peek(1).Kind == TokenKind::Colon) {
                auto property = ReadProperty(depth);
                if (!property.Ok()) {
                    return property.Failure();
                }
                node.Properties.push_back(std::move(property).Value());
            } else if (Peek().Kind == TokenKind::Identifier && Peek(1).Kind == TokenKind::Identifier) {
                auto child = ReadNode(depth + 1);
                if (!child.Ok()) {
                    return child;
                }
                node.Children.push_back(std::move(child).Value());
            } else if (Peek().Kind == TokenKind::Identifier) {
                // The name itself is fine here, so the fault points to the token after it.
                return Unexpected(Peek(1), "„:“ oder der Name eines Steuerelements");
            } else {
                return Unexpected(Peek(), "Einstellung, Steuerelement oder „}“");
            }
        }
        Take();
        return node;
    }

    // Name : Value
    Result<Property> ReadProperty(int depth) {
        // The caller must have seen a name and a colon, since neither is checked again here.
        Property property;
        property.Position = Peek().Position;
        property.Name = Take().Text;
        Take(); // the colon, which the caller has seen
        // A value lies one level below its owner: for A: [1] in the outermost block, the list has
        // depth 1 and the number depth 2.
        auto value = ReadValue(depth + 1);
        if (!value.Ok()) {
            return value.Failure();
        }
        property.Setting = std::move(value).Value();
        return property;
    }

    Result<Value> ReadValue(int depth) {
        if (auto deep = CheckDepth(depth); !deep.Ok()) {
            return deep.Failure();
        }
        Value value;
        value.Position = Peek().Position;
        const Token& token = Take();
        // Stays a success for numbers, strings and names; only a list or a record can put a fault
        // into it.
        Result<void> contents;
        switch (token.Kind) {
        case TokenKind::Integer:
            value.Type = Value::Kind::Integer;
            value.Integer = token.Integer;
            break;
        case TokenKind::String:
            value.Type = Value::Kind::String;
            value.Text = token.Text;
            break;
        case TokenKind::Identifier:
            value.Type = Value::Kind::Identifier;
            value.Text = token.Text;
            break;
        case TokenKind::LeftBracket:
            value.Type = Value::Kind::List;
            contents = ReadListItems(value, depth);
            break;
        case TokenKind::LeftBrace:
            value.Type = Value::Kind::Record;
            contents = ReadRecordFields(value, depth);
            break;
        default:
            return Unexpected(token, "Wert");
        }
        if (!contents.Ok()) {
            return contents.Failure();
        }
        return value;
    }

    // [ ] or [ Value (, Value)* ]
    Result<void> ReadListItems(Value& list, int depth) {
        // The empty list is settled before the loop, because the loop demands a value first. For
        // the same reason a comma before the closing bracket, as in [1, ], is a fault.
        if (Peek().Kind == TokenKind::RightBracket) {
            Take();
            return {};
        }
        while (true) {
            auto item = ReadValue(depth + 1);
            if (!item.Ok()) {
                return item.Failure();
            }
            list.Items.push_back(std::move(item).Value());
            if (Peek().Kind == TokenKind::RightBracket) {
                Take();
                return {};
            }
            if (auto comma = Expect(TokenKind::Comma, "„,“ oder „]“"); !comma.Ok()) {
                return comma;
            }
        }
    }

    // { (Name : Value)* }
    Result<void> ReadRecordFields(Value& record, int depth) {
        // Fields follow each other without commas, as settings in a block do: { A: 1 B: 2 }. A
        // comma between them is a fault, and so is the end of the text.
        while (Peek().Kind != TokenKind::RightBrace) {
            if (Peek().Kind != TokenKind::Identifier) {
                return Unexpected(Peek(), "Name einer Einstellung oder „}“");
            }
            if (Peek(1).Kind != TokenKind::Colon) {
                return Unexpected(Peek(1), "„:“");
            }
            // Gets the record's own depth, because ReadProperty adds the level for the field's
            // value.
            auto field = ReadProperty(depth);
            if (!field.Ok()) {
                return field.Failure();
            }
            record.Fields.push_back(std::move(field).Value());
        }
        Take();
        return {};
    }

    std::vector<Token> tokens_;
    // Index of the next token not yet taken; only Take moves it, and always forwards.
    std::size_t next_ = 0;
};

} // namespace

Result<Node> Parse(std::string_view Text) {
    // The whole text is split before parsing starts, so a lexer fault near the end is reported
    // even when a grammar fault stands earlier.
    auto tokens = Tokenize(Text);
    if (!tokens.Ok()) {
        return tokens.Failure();
    }
    return Parser(std::move(tokens).Value()).Run();
}

} // namespace description
