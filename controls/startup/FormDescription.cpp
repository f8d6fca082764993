/*
 * Fills a form from a textual description, taken from the program's resources or given directly.
 * The resource variant only fetches the text and passes it on; parsing, building and the finishing
 * steps are shared, and failures in both leave as EDescriptionError.
 */
#include "FormDescription.h"

#include "Builder.h"
#include "ControlWidget.h"
#include "DescriptionError.h"
#include "Form.h"
#include "FormWidget.h"
#include "Parser.h"
#include "QtText.h"
#include "TabOrder.h"

#include <QFile>
#include <string>

void LoadDescription(TForm& Form, std::string_view ResourceName, const TPublication& Publication) {
    const std::string name(ResourceName);
    QFile file(":/" + ToQString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EDescriptionError(name + ": die Beschreibung fehlt in den Ressourcen des Programms");
    }
    const QByteArray text = file.readAll();
    // The view points into the byte array, which lives until the call returns.
    LoadDescriptionText(Form, ResourceName,
                        std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        Publication);
}

void LoadDescriptionText(TForm& Form, std::string_view FileName, std::string_view Text,
                         const TPublication& Publication) {
    const std::string name(FileName);
    const auto tree = description::Parse(Text);
    // A parse failure is carried on as the build's result, so one check below covers both.
    const auto built = tree.Ok() ? description::Build(tree.Value(), Form, Publication) : tree.Failure();
    if (!built.Ok()) {
        // Building may have stopped halfway; the components made so far go before the error is
        // thrown, which reads like "name:3:14: message".
        Form.DestroyComponents();
        const description::Fault& fault = built.Failure();
        throw EDescriptionError(name + ":" + std::to_string(fault.Position.Line) + ":" +
                                std::to_string(fault.Position.Column) + ": " + fault.Message);
    }
    ArrangeTabOrder(Form);
    WidgetOf<FormWidget>(Form)->WatchKeys();
}
