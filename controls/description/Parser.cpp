/*
 * Turns the text of a description into a tree of nodes by recursive descent. The text is first
 * split into tokens, and a fault found there is returned unchanged; otherwise one cursor moves
 * through the token list while nodes, settings and values read one another recursively. A reader
 * that fails stores the fault in a shared field and returns an empty or false result, which its
 * callers pass up at once, so the first fault is the one reported. The nesting depth travels along
 * as a parameter and bounds the recursion.
 */
#include "Parser.h"

#include "Lexer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace description {
namespace {

// Deep enough for any real window, shallow enough that no input can exhaust the stack.
constexpr int MaximumNesting = 64;

// Good for one run: neither the cursor nor the stored fault is ever reset. The token list must not
// be empty and must finish with an End token, because looking ahead and stopping both rely on that
// last element.
class Reader {
public:
    explicit Reader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::variant<Node, Fault> Run() {
        std::optional<Node> root = ReadNode(0);
        // An empty result implies that Fail has run, which is why the fault is dereferenced
        // unchecked. A new failure path in any reader must call Fail before it returns empty.
        if (!root) {
            return *fault_;
        }
        if (Peek().Kind != TokenKind::End) {
            return Fault{Peek().Position, "nach dem Block des Formulars folgt nichts mehr, gefunden: " +
                                              std::string(Describe(Peek().Kind))};
        }
        return std::move(*root);
    }

private:
    // The index is clamped, so looking past the end yields the last token again: with 5 tokens and
    // next_ at 4, Peek(1) still reads index 4.
    const Token& Peek(std::size_t ahead = 0) const {
        return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
    }
    const Token& Take() {
        const Token& token = Peek();
        // End is never consumed, so next_ stays within the list however often this is called.
        if (token.Kind != TokenKind::End) {
            ++next_;
        }
        return token;
    }

    // The constant false lets bool readers write "return Fail(...)"; readers with an optional
    // result call it and then return nullopt themselves.
    bool Fail(const Token& at, std::string message) {
        fault_ = Fault{at.Position, std::move(message)};
        return false;
    }
    bool Expect(TokenKind kind, std::string_view what) {
        if (Peek().Kind != kind) {
            return Fail(Peek(),
                        std::string(what) + " erwartet, gefunden: " + std::string(Describe(Peek().Kind)));
        }
        Take();
        return true;
    }
    bool TooDeep(int depth) {
        // Fail returns false, so its negation makes the whole expression true once the limit is
        // passed, with the fault already stored. Depth 64 is still accepted, 65 is not; within the
        // limit, Fail is not called.
        return depth > MaximumNesting && !Fail(Peek(), "zu tief verschachtelt (höchstens " +
                                                           std::to_string(MaximumNesting) + " Ebenen)");
    }

    // ClassName Name { (Setting | Node)* }
    std::optional<Node> ReadNode(int depth) {
        if (TooDeep(depth)) {
            return std::nullopt;
        }
        Node node;
        node.Position = Peek().Position;
        if (Peek().Kind != TokenKind::Identifier) {
            Fail(Peek(), "Klassenname erwartet, gefunden: " + std::string(Describe(Peek().Kind)));
            return std::nullopt;
        }
        node.ClassName = Take().Text;
        if (Peek().Kind != TokenKind::Identifier) {
            Fail(Peek(), "Name des Steuerelements erwartet, gefunden: " + std::string(Describe(Peek().Kind)));
            return std::nullopt;
        }
        node.Name = Take().Text;
        if (!Expect(TokenKind::LeftBrace, "„{“")) {
            return std::nullopt;
        }
        // End matches no identifier branch and lands in the last one, so an unclosed block ends in
        // a fault instead of looping.
        while (Peek().Kind != TokenKind::RightBrace) {
            // Two tokens decide before anything is consumed: "Left :" starts a setting, "TPanel
            // Panel1" a nested control.
            if (Peek().Kind == TokenKind::Identifier && Peek(1).Kind == TokenKind::Colon) {
                auto property = ReadProperty(depth);
                if (!property) {
                    return std::nullopt;
                }
                node.Properties.push_back(std::move(*property));
            } else if (Peek().Kind == TokenKind::Identifier && Peek(1).Kind == TokenKind::Identifier) {
                auto child = ReadNode(depth + 1);
                if (!child) {
                    return std::nullopt;
                }
                node.Children.push_back(std::move(*child));
            } else if (Peek().Kind == TokenKind::Identifier) {
                // The identifier itself is acceptable, so the fault points at the token after it.
                Fail(Peek(1), "„:“ oder der Name eines Steuerelements erwartet, gefunden: " +
                                  std::string(Describe(Peek(1).Kind)));
                return std::nullopt;
            } else {
                Fail(Peek(), "Einstellung, Steuerelement oder „}“ erwartet, gefunden: " +
                                 std::string(Describe(Peek().Kind)));
                return std::nullopt;
            }
        }
        Take();
        return node;
    }

    // Name : Value
    std::optional<Property> ReadProperty(int depth) {
        // Callers must have seen an identifier followed by a colon, since both tokens are taken
        // here unchecked.
        Property property;
        property.Position = Peek().Position;
        property.Name = Take().Text;
        Take(); // the colon, which the caller has seen
        // A value counts as one level below its owner: a setting of the root block has depth 0,
        // its value 1, an item of a list in it 2.
        auto value = ReadValue(depth + 1);
        if (!value) {
            return std::nullopt;
        }
        property.Setting = std::move(*value);
        return property;
    }

    std::optional<Value> ReadValue(int depth) {
        if (TooDeep(depth)) {
            return std::nullopt;
        }
        Value value;
        value.Position = Peek().Position;
        // Taken before its kind is known; the reference stays valid for the fault below because
        // the list does not change.
        const Token& token = Take();
        switch (token.Kind) {
        case TokenKind::Integer:
            value.Type = Value::Kind::Integer;
            value.Integer = token.Integer;
            return value;
        case TokenKind::String:
            value.Type = Value::Kind::String;
            value.Text = token.Text;
            return value;
        case TokenKind::Identifier:
            value.Type = Value::Kind::Identifier;
            value.Text = token.Text;
            return value;
        case TokenKind::LeftBracket:
            value.Type = Value::Kind::List;
            if (!ReadListItems(value, depth)) {
                return std::nullopt;
            }
            return value;
        case TokenKind::LeftBrace:
            value.Type = Value::Kind::Record;
            if (!ReadRecordFields(value, depth)) {
                return std::nullopt;
            }
            return value;
        default:
            Fail(token, "Wert erwartet, gefunden: " + std::string(Describe(token.Kind)));
            return std::nullopt;
        }
    }

    // [ ] or [ Value (, Value)* ]
    bool ReadListItems(Value& list, int depth) {
        if (Peek().Kind == TokenKind::RightBracket) {
            Take();
            return true;
        }
        while (true) {
            // After a comma a value is required, so "[1, ]" fails here on the closing bracket.
            auto item = ReadValue(depth + 1);
            if (!item) {
                return false;
            }
            list.Items.push_back(std::move(*item));
            if (Peek().Kind == TokenKind::RightBracket) {
                Take();
                return true;
            }
            if (!Expect(TokenKind::Comma, "„,“ oder „]“")) {
                return false;
            }
        }
    }

    // { (Name : Value)* }
    bool ReadRecordFields(Value& record, int depth) {
        while (Peek().Kind != TokenKind::RightBrace) {
            if (Peek().Kind != TokenKind::Identifier) {
                return Fail(Peek(), "Name einer Einstellung oder „}“ erwartet, gefunden: " +
                                        std::string(Describe(Peek().Kind)));
            }
            if (Peek(1).Kind != TokenKind::Colon) {
                return Fail(Peek(1), "„:“ erwartet, gefunden: " + std::string(Describe(Peek(1).Kind)));
            }
            // The depth is passed on unchanged because ReadProperty adds the level for the value.
            // Fields need no separator, and repeated names are kept in order without complaint.
            auto field = ReadProperty(depth);
            if (!field) {
                return false;
            }
            record.Fields.push_back(std::move(*field));
        }
        Take();
        return true;
    }

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::optional<Fault> fault_;
};

} // namespace

std::variant<Node, Fault> Parse(std::string_view Text) {
    auto tokens = Tokenize(Text);
    if (auto* fault = std::get_if<Fault>(&tokens)) {
        return *fault;
    }
    return Reader(std::get<std::vector<Token>>(std::move(tokens))).Run();
}

} // namespace description
