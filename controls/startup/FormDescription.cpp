// The form's loading of its description. It uses the reader, the builder and the form, so it stands
// above all three: the form itself knows nothing of descriptions, and the builder only fills a form.
#include "Builder.h"
#include "DescriptionError.h"
#include "Form.h"
#include "FormWidget.h"
#include "Parser.h"
#include "QtText.h"

#include <QFile>
#include <string>

void TForm::LoadDescription(std::string_view ResourceName, const TPublication& Publication) {
    const std::string name(ResourceName);
    QFile file(":/" + ToQString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EDescriptionError(name + ": die Beschreibung fehlt in den Ressourcen des Programms");
    }
    const QByteArray text = file.readAll();
    LoadDescriptionText(
        ResourceName, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), Publication);
}

void TForm::LoadDescriptionText(std::string_view FileName, std::string_view Text,
                                const TPublication& Publication) {
    const std::string name(FileName);
    const auto tree = description::Parse(Text);
    const auto built = tree.Ok() ? description::Build(tree.Value(), *this, Publication) : tree.Failure();
    if (!built.Ok()) {
        DestroyComponents();
        const description::Fault& fault = built.Failure();
        throw EDescriptionError(name + ":" + std::to_string(fault.Position.Line) + ":" +
                                std::to_string(fault.Position.Column) + ": " + fault.Message);
    }
    ArrangeTabOrder();
    window_->WatchKeys();
}
