// The reader of window descriptions, without any window: faulty texts are named with line and column,
// and a valid description is read back whole.

#include "reader/Parser.h"

#include "RowName.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using description::Fault;
using description::Node;
using description::Parse;
using description::Value;

// Line and column count from 1. The message is matched as a substring, so the wording around the
// part given here may change without breaking the row.
struct FaultRow {
    std::string name;
    std::string text;
    int line;
    int column;
    const char* message; // a part of the message
};

// The row's name, for the test's listing.
void PrintTo(const FaultRow& row, std::ostream* out) {
    *out << row.name;
}

// Most rows expect the place of the offending token, but an unclosed string is reported at its
// opening quote: in the "string not closed" row that is column 25, not the end of the text. In the
// row with "ä" the semicolon is the 29th character but the 30th byte, which proves that columns do
// not count bytes.
const std::vector<FaultRow> faultRows = {
    {"empty text", "", 1, 1, "Klassenname erwartet"},
    {"only a comment", "// nichts\n", 2, 1, "Klassenname erwartet"},
    {"class without name", "TForm1 {", 1, 8, "Name des Steuerelements erwartet"},
    {"block not opened", "TForm1 Form1 Caption", 1, 14, "„{“ erwartet"},
    {"block not closed", "TForm1 Form1 {\n  Left: 1\n", 3, 1, "Ende der Beschreibung"},
    {"something after the form", "TForm1 Form1 { }\nTPanel P { }", 2, 1, "folgt nichts mehr"},
    {"setting without colon", "TForm1 Form1 {\n  Left 1 }", 2, 8, "„:“ oder der Name"},
    {"setting without value", "TForm1 Form1 { Left: }", 1, 22, "Wert erwartet"},
    {"string not closed", "TForm1 Form1 { Caption: \"Prüfen }", 1, 25, "ohne schließendes"},
    {"string across lines", "TForm1 Form1 { Caption: \"a\nb\" }", 1, 25, "ohne schließendes"},
    {"unknown escape", "TForm1 Form1 { Caption: \"a\\n\" }", 1, 27, "Escape-Sequenz"},
    {"columns count characters, not bytes", "TForm1 Form1 { Caption: \"ä\" ; }", 1, 29,
     "unerwartetes Zeichen „;“"},
    {"number too large", "TForm1 Form1 { Left: 99999999999 }", 1, 22, "Zahl zu groß"},
    {"minus without digits", "TForm1 Form1 { Left: - }", 1, 22, "nach „-“"},
    {"letters in a number", "TForm1 Form1 { Left: 12px }", 1, 24, "in einer Zahl"},
    {"list without comma", "TForm1 Form1 { Style: [fsBold fsItalic] }", 1, 31, "„,“ oder „]“"},
    {"list not closed", "TForm1 Form1 { Style: [fsBold,", 1, 31, "Wert erwartet"},
    {"record field without colon", "TForm1 Form1 { Font: { Name \"x\" } }", 1, 29, "„:“ erwartet"},
    {"record with a number as field name", "TForm1 Form1 { Font: { 1: 2 } }", 1, 24,
     "Name einer Einstellung"},
    {"invalid UTF-8", "TForm1 Form1 { Caption: \"\xC3\x28\" }", 1, 26, "ungültiges UTF-8"},
    {"invalid UTF-8 outside strings", "TForm1 Form1 { \xFF }", 1, 16, "ungültiges UTF-8"},
    {"UTF-8 surrogate", "TForm1 Form1 { Caption: \"\xED\xA0\x80\" }", 1, 26, "ungültiges UTF-8"},
    {"stray character", "TForm1 Form1 { Left: 1 = }", 1, 24, "unerwartetes Zeichen „=“"},
    {"nesting too deep",
     [] {
         // This prefix is 21 characters long, so the first bracket stands in column 22 and the
         // expected column 86 is the 65th bracket. The brackets are never closed: a reader without
         // a depth limit would reach the end at column 122, and the row would fail.
         std::string deep = "TForm1 Form1 { Font: ";
         for (int i = 0; i < 100; ++i) {
             deep += "[";
         }
         return deep;
     }(),
     1, 86, "zu tief verschachtelt"},
    {"controls nested too deep",
     [] {
         std::string deep;
         for (int i = 0; i < 100; ++i) {
             deep += "TPanel P" + std::to_string(i) + " {\n";
         }
         return deep;
     }(),
     66, 1, "zu tief verschachtelt"},
};

// Adds nothing to the base class; it gives the suite its name and ties it to the row type.
class ParserFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(ParserFault, IsNamedWithItsLineAndColumn) {
    const FaultRow& row = GetParam();
    const auto result = Parse(row.text);
    // Stops the test here if a tree came back, since Failure() below is meant for a failed result.
    // The checks after it are EXPECTs, so a wrong line does not hide a wrong column or message.
    ASSERT_FALSE(result.Ok());
    const Fault& fault = result.Failure();
    EXPECT_EQ(fault.Position.Line, row.line);
    EXPECT_EQ(fault.Position.Column, row.column);
    EXPECT_NE(fault.Message.find(row.message), std::string::npos) << fault.Message;
}

// Makes one test of each row. GoogleTest accepts only letters, digits and underscores in these
// names, while the rows use spaces and commas, so the last argument supplies the test's name.
INSTANTIATE_TEST_SUITE_P(Parser, ParserFault, ::testing::ValuesIn(faultRows), RowName<FaultRow>);

// Returns the first setting of that name as a reference into the node, valid only as long as the
// parse result lives. A missing name throws, which fails the calling test instead of handing back
// a reference to nothing.
const Value& Setting(const Node& node, std::string_view name) {
    for (const auto& property : node.Properties) {
        if (property.Name == name) {
            return property.Setting;
        }
    }
    throw std::out_of_range(std::string(name));
}

TEST(Parser, ReadsEveryKindOfValueWithItsPosition) {
    const std::string text = "// Kopf\n"
                             "TForm1 Form1 {\n"
                             "  Caption: \"Prüfen \\\"ß\\\" \\\\\"\n"
                             "  Left: -12\n"
                             "  Color: clBtnFace\n"
                             "  Style: [fsBold, fsItalic]\n"
                             "  Empty: []\n"
                             "  Font: { Name: \"Times New Roman\" Height: 19 }\n"
                             "  TPanel Panel1 { TLabel Label1 { Visible: false } }\n"
                             "  TPanel Panel2 { }\n"
                             "}\n";
    const auto result = Parse(text);
    ASSERT_TRUE(result.Ok()) << result.Failure().Message;
    const Node& root = result.Value();
    EXPECT_EQ(root.ClassName, "TForm1");
    EXPECT_EQ(root.Name, "Form1");
    EXPECT_EQ(root.Position, (description::SourcePosition{2, 1}));
    // The six are Caption, Left, Color, Style, Empty and Font; the two panels count as children,
    // not as settings.
    ASSERT_EQ(root.Properties.size(), 6u);
    EXPECT_EQ(Setting(root, "Caption").Text, "Prüfen \"ß\" \\");
    EXPECT_EQ(Setting(root, "Left").Integer, -12);
    // The position of a negative number is that of its minus sign: two spaces, "Left:" in columns
    // 3 to 7, a space, then column 9.
    EXPECT_EQ(Setting(root, "Left").Position, (description::SourcePosition{4, 9}));
    EXPECT_EQ(Setting(root, "Color").Type, Value::Kind::Identifier);
    EXPECT_EQ(Setting(root, "Color").Text, "clBtnFace");
    ASSERT_EQ(Setting(root, "Style").Items.size(), 2u);
    EXPECT_EQ(Setting(root, "Style").Items[1].Text, "fsItalic");
    // An empty list is still a value of kind List, so it can be told from a setting that is not
    // there.
    EXPECT_EQ(Setting(root, "Empty").Type, Value::Kind::List);
    EXPECT_TRUE(Setting(root, "Empty").Items.empty());
    const Value& font = Setting(root, "Font");
    ASSERT_EQ(font.Fields.size(), 2u);
    EXPECT_EQ(font.Fields[0].Name, "Name");
    EXPECT_EQ(font.Fields[0].Setting.Text, "Times New Roman");
    EXPECT_EQ(font.Fields[1].Setting.Integer, 19);
    ASSERT_EQ(root.Children.size(), 2u);
    EXPECT_EQ(root.Children[0].Name, "Panel1");
    ASSERT_EQ(root.Children[0].Children.size(), 1u);
    EXPECT_EQ(root.Children[0].Children[0].ClassName, "TLabel");
    EXPECT_EQ(root.Children[0].Children[0].Position, (description::SourcePosition{9, 19}));
    EXPECT_EQ(root.Children[1].Name, "Panel2");
}

// Lists direct children only, in the order of the text, so one comparison notices a missing, an
// additional or a moved control.
std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node& child : node.Children) {
        names.push_back(child.Name);
    }
    return names;
}

TEST(Parser, ReadsTheProgramsOwnWindowDescriptionWhole) {
    std::ifstream file(PRIMZAHL_WINDOW_DESCRIPTION);
    // Without this check an unreadable file would look like an empty description and be reported
    // as a missing class name.
    ASSERT_TRUE(file) << PRIMZAHL_WINDOW_DESCRIPTION;
    std::stringstream text;
    text << file.rdbuf();
    const auto result = Parse(text.str());
    ASSERT_TRUE(result.Ok()) << result.Failure().Message;
    const Node& form = result.Value();
    EXPECT_EQ(form.ClassName, "TForm1");
    EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"Panel1", "StatusBar1"}));
    const Node& panel = form.Children[0];
    EXPECT_EQ(ChildNames(panel), (std::vector<std::string>{"GroupBox1", "GroupBox2", "StaticText4"}));
    EXPECT_EQ(ChildNames(panel.Children[0]),
              (std::vector<std::string>{"ScrollBar1", "StaticText1", "StaticText2", "Edit1", "StaticText3",
                                        "BitBtn1", "BitBtn2", "BitBtn3"}));
    EXPECT_EQ(ChildNames(panel.Children[1]), (std::vector<std::string>{"Label1", "Label2", "Label3"}));
    // The first child of GroupBox1, which is ScrollBar1 by the list checked above.
    const Node& bar = panel.Children[0].Children[0];
    EXPECT_EQ(Setting(bar, "Min").Integer, 3);
    EXPECT_EQ(Setting(bar, "Max").Integer, 32767);
    EXPECT_EQ(Setting(bar, "Position").Integer, 4);
    EXPECT_EQ(Setting(bar, "OnChange").Text, "ScrollBar1Change");
    const Value& panels = Setting(form.Children[1], "Panels");
    ASSERT_EQ(panels.Items.size(), 3u);
    // The fields are reached by index, so these two checks also depend on the order in which the
    // description file writes them.
    EXPECT_EQ(panels.Items[0].Fields[0].Setting.Text, "Anzahl durchgeführter Divisionen:");
    EXPECT_EQ(panels.Items[0].Fields[1].Setting.Integer, 200);
}

} // namespace
