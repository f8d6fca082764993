// Feeds arbitrary bytes to the description reader. Whatever it is given, Parse must return either a
// tree or a fault that points into the text; it must never crash, hang or leak. A tree must also
// survive a round trip: written out again as description text, it must read back as the same tree.

#include "TextBounds.h"
#include "reader/Parser.h"
#include "reader/Tree.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using description::Fault;
using description::Node;
using description::Property;
using description::Value;
using fuzzing::Bounds;
using fuzzing::Violated;

// Compares against ASCII ranges directly, so the locale plays no part and a byte of a multi-byte
// UTF-8 character fails. The empty name is turned away first because front() needs at least one
// character. "P1" passes; "1P" fails on its first character.
bool IsIdentifier(std::string_view name) {
    const auto start = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (name.empty() || !start(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!start(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// Declared ahead because values and properties contain each other: a record holds properties, and
// each property holds a value again.
void CheckValue(const Value& value, const Bounds& bounds);

void CheckProperty(const Property& property, const Bounds& bounds) {
    bounds.Check(property.Position, "Stelle einer Einstellung außerhalb des Textes");
    if (!IsIdentifier(property.Name)) {
        Violated("Name einer Einstellung ist kein Bezeichner", property.Position);
    }
    CheckValue(property.Setting, bounds);
}

void CheckValue(const Value& value, const Bounds& bounds) {
    bounds.Check(value.Position, "Stelle eines Wertes außerhalb des Textes");
    // Only a value of kind Identifier is held to the identifier rule; the text of a string may
    // contain other characters. The two loops below run whatever the kind is, so entries in Items
    // or Fields are checked even on a value whose kind does not use them.
    if (value.Type == Value::Kind::Identifier && !IsIdentifier(value.Text)) {
        Violated("Name als Wert ist kein Bezeichner", value.Position);
    }
    for (const Value& item : value.Items) {
        CheckValue(item, bounds);
    }
    for (const Property& field : value.Fields) {
        CheckProperty(field, bounds);
    }
}

// Checks the node itself before its settings and children. Violated does not return, so the
// outermost broken place on a path is the one reported.
void CheckNode(const Node& node, const Bounds& bounds) {
    bounds.Check(node.Position, "Stelle eines Steuerelements außerhalb des Textes");
    if (!IsIdentifier(node.ClassName) || !IsIdentifier(node.Name)) {
        Violated("Klasse oder Name eines Steuerelements ist kein Bezeichner", node.Position);
    }
    for (const Property& property : node.Properties) {
        CheckProperty(property, bounds);
    }
    for (const Node& child : node.Children) {
        CheckNode(child, bounds);
    }
}

// Writes a tree as description text: settings before children, strings with their two escapes.
void WriteValue(const Value& value, std::string& out);

// Serves both the settings of a control and the fields of a record. The line feed is what
// separates one entry from the next.
void WriteProperty(const Property& property, std::string& out) {
    out += property.Name;
    out += ": ";
    WriteValue(property.Setting, out);
    out += '\n';
}

void WriteValue(const Value& value, std::string& out) {
    switch (value.Type) {
    case Value::Kind::Integer:
        out += std::to_string(value.Integer);
        break;
    case Value::Kind::Identifier:
        out += value.Text;
        break;
    case Value::Kind::String:
        out += '"';
        for (char c : value.Text) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        out += '"';
        break;
    case Value::Kind::List:
        out += '[';
        for (std::size_t i = 0; i < value.Items.size(); ++i) {
            // The separator goes before each item but the first, so an empty list becomes [] and
            // two items become [a, b] with no trailing comma.
            out += i == 0 ? "" : ", ";
            WriteValue(value.Items[i], out);
        }
        out += ']';
        break;
    case Value::Kind::Record:
        out += "{\n";
        for (const Property& field : value.Fields) {
            WriteProperty(field, out);
        }
        out += '}';
        break;
    }
}

// The tree keeps settings and children in two separate lists, so how they were mixed in the input
// is not known here. SameNode compares the lists separately too, so writing all settings first
// does not count as a difference.
void WriteNode(const Node& node, std::string& out) {
    out += node.ClassName + " " + node.Name + " {\n";
    for (const Property& property : node.Properties) {
        WriteProperty(property, out);
    }
    for (const Node& child : node.Children) {
        WriteNode(child, out);
    }
    out += "}\n";
}

// Two trees are the same when they agree in everything but the places their parts were read from.
bool SameValue(const Value& a, const Value& b);

bool SameProperty(const Property& a, const Property& b) {
    return a.Name == b.Name && SameValue(a.Setting, b.Setting);
}

bool SameValue(const Value& a, const Value& b) {
    // The sizes are compared before the loops so that one index is valid in both trees. Members
    // that a kind does not use are compared as well: a string value must carry the same Integer in
    // both.
    if (a.Type != b.Type || a.Integer != b.Integer || a.Text != b.Text || a.Items.size() != b.Items.size() ||
        a.Fields.size() != b.Fields.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Items.size(); ++i) {
        if (!SameValue(a.Items[i], b.Items[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.Fields.size(); ++i) {
        if (!SameProperty(a.Fields[i], b.Fields[i])) {
            return false;
        }
    }
    return true;
}

bool SameNode(const Node& a, const Node& b) {
    if (a.ClassName != b.ClassName || a.Name != b.Name || a.Properties.size() != b.Properties.size() ||
        a.Children.size() != b.Children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Properties.size(); ++i) {
        if (!SameProperty(a.Properties[i], b.Properties[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.Children.size(); ++i) {
        if (!SameNode(a.Children[i], b.Children[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// libFuzzer calls this many times in one process, so all state is local to the call. The data has
// no terminating zero; its length comes only from size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Bounds bounds(text);
    auto result = description::Parse(text);

    // A fault is a proper answer to malformed input, so the call ends normally once the fault's
    // place and message have been checked.
    if (!result.Ok()) {
        const Fault& fault = result.Failure();
        bounds.Check(fault.Position, "Stelle eines Fehlers außerhalb des Textes");
        if (fault.Message.empty()) {
            Violated("Fehler ohne Meldung", fault.Position);
        }
        return 0;
    }

    const Node& tree = result.Value();
    // Runs before the tree is written because class names, names and identifier values go out
    // without quotes: one that is no identifier would produce text that reads differently.
    CheckNode(tree, bounds);

    std::string written;
    WriteNode(tree, written);
    auto again = description::Parse(written);
    if (!again.Ok()) {
        // This position counts in the rewritten text, not in the fuzzer's input, so the rewritten
        // text is printed beside it.
        const Fault& fault = again.Failure();
        std::fprintf(stderr, "Neu geschrieben:\n%s\nFehler: %s\n", written.c_str(), fault.Message.c_str());
        Violated("ein gelesener Baum lässt sich neu geschrieben nicht wieder lesen", fault.Position);
    }
    if (!SameNode(tree, again.Value())) {
        std::fprintf(stderr, "Neu geschrieben:\n%s\n", written.c_str());
        Violated("ein gelesener Baum liest sich neu geschrieben anders", tree.Position);
    }
    return 0;
}
