/*
 * Fills a form from a textual description, read from the program's resources or passed in
 * directly. The text is parsed into a tree, the fonts named in it are collected and narrowed to,
 * and only then are the controls built, put in tab order and the window set to watch keys. Any
 * fault in parsing or building empties the form and is thrown with its position.
 */
#include "FormDescription.h"

#include "Builder.h"
#include "ControlWidget.h"
#include "DescriptionError.h"
#include "FontNarrowing.h"
#include "Form.h"
#include "FormWidget.h"
#include "Parser.h"
#include "QtText.h"
#include "TabOrder.h"

#include <QFile>
#include <QFont>
#include <string>
#include <vector>

namespace {

// The fonts a description names, with the styles that decide a family's stand-in: each control's
// "Font: { Name: ... Style: [...] }".
void CollectFonts(const description::Node& Node, std::vector<QFont>& Fonts) {
    for (const description::Property& property : Node.Properties) {
        if (property.Name != "Font" || property.Setting.Type != description::Value::Kind::Record) {
            continue;
        }
        // Starts as the application's default font; only family, bold and italic are taken from
        // the record, and other fields are passed over.
        QFont font;
        bool named = false;
        for (const description::Property& field : property.Setting.Fields) {
            if (field.Name == "Name" && field.Setting.Type == description::Value::Kind::String) {
                font.setFamily(ToQString(field.Setting.Text));
                named = true;
            } else if (field.Name == "Style" && field.Setting.Type == description::Value::Kind::List) {
                for (const description::Value& style : field.Setting.Items) {
                    font.setBold(font.bold() || style.Text == "fsBold");
                    font.setItalic(font.italic() || style.Text == "fsItalic");
                }
            }
        }
        // Without a name there is no family to look up, so a record with only a style is dropped.
        if (named) {
            Fonts.push_back(font);
        }
    }
    for (const description::Node& child : Node.Children) {
        CollectFonts(child, Fonts);
    }
}

} // namespace

void LoadDescription(TForm& Form, std::string_view ResourceName, const TPublication& Publication) {
    const std::string name(ResourceName);
    QFile file(":/" + ToQString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EDescriptionError(name + ": die Beschreibung fehlt in den Ressourcen des Programms");
    }
    const QByteArray text = file.readAll();
    // Text must stay alive during this call, since the view does not copy its bytes.
    LoadDescriptionText(Form, ResourceName,
                        std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        Publication);
}

void LoadDescriptionText(TForm& Form, std::string_view FileName, std::string_view Text,
                         const TPublication& Publication) {
    const std::string name(FileName);
    const auto tree = description::Parse(Text);
    if (tree.Ok()) {
        // Before the first control lays its text out: the toolkit registers its fonts then.
        std::vector<QFont> fonts;
        CollectFonts(tree.Value(), fonts);
        NarrowFontsTo(fonts);
    }
    // When parsing failed, its fault is carried over as the result and Build is not called.
    const auto built = tree.Ok() ? description::Build(tree.Value(), Form, Publication) : tree.Failure();
    if (!built.Ok()) {
        // Removes all the form's components, including any it had before this call. The fault
        // belongs to the result, so it can still be read afterwards.
        Form.DestroyComponents();
        const description::Fault& fault = built.Failure();
        throw EDescriptionError(name + ":" + std::to_string(fault.Position.Line) + ":" +
                                std::to_string(fault.Position.Column) + ": " + fault.Message);
    }
    // Needs the finished set of controls, so it follows the check for faults.
    ArrangeTabOrder(Form);
    WidgetOf<FormWidget>(Form)->WatchKeys();
}
