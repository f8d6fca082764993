/*
 * Backs a form with a FormWidget window and fills it from a textual description. LoadDescription
 * reads the text from the program's resources and passes it to LoadDescriptionText, which parses
 * it, narrows the fonts, builds the controls, sets the tab order and has the window watch keys, in
 * that order. A parse or build fault destroys the components and ends in an EDescriptionError. The
 * component list is what recolouring, tab order and teardown all work from.
 */
#include "Form.h"

#include "BitBtn.h"
#include "ControlWidget.h"
#include "DescriptionError.h"
#include "FontNarrowing.h"
#include "FormWidget.h"
#include "QtText.h"
#include "description/Builder.h"
#include "description/Parser.h"

#include <QFile>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <vector>

// The widget is created before the base and the members of this form, so FormWidget's constructor
// may keep the reference but must not use the form yet. The cast holds because WidgetOf returns
// the very widget handed to TControl.
TForm::TForm(TComponent* Owner)
    : TControl(Owner, new FormWidget(*this)), window_(static_cast<FormWidget*>(WidgetOf(*this))) {
}

// The form takes its new colours before its controls do. Components that are not controls fail the
// cast and are skipped.
void TForm::PaletteChanged() {
    ApplyColours();
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            control->ApplyColours();
        }
    }
}

TForm::~TForm() {
    // The controls go first, while the window they stand on still exists.
    DestroyComponents();
}

std::string TForm::Caption() const {
    return FromQString(window_->windowTitle());
}
void TForm::SetCaption(const std::string& Caption) {
    window_->setWindowTitle(ToQString(Caption));
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}
void TForm::SetClientWidth(int Width) {
    window_->resize(Width, window_->height());
}
void TForm::SetClientHeight(int Height) {
    window_->resize(window_->width(), Height);
}

void TForm::Show() {
    window_->show();
}
void TForm::Close() {
    window_->close();
}

// Keeps at most one default button: the old one loses the mark before the new one gets it, so
// setting the same button again leaves it marked. Null leaves the form without a default button.
void TForm::SetDefaultButton(TBitBtn* Button) {
    if (defaultButton_ != nullptr) {
        defaultButton_->SetDefault(false);
    }
    defaultButton_ = Button;
    if (Button != nullptr) {
        Button->SetDefault(true);
    }
}

namespace {

// Every control of a parent, sorted by tab order, each followed by its own controls.
void CollectTabStops(const TControl& parent, const std::vector<TControl*>& all,
                     std::vector<TControl*>& stops) {
    std::vector<TControl*> children;
    std::copy_if(all.begin(), all.end(), std::back_inserter(children),
                 [&parent](TControl* c) { return c->Parent() == &parent; });
    // Negative orders rank last, and the stable sort keeps equal ones in component order: 2, -1, 0
    // becomes 0, 2, -1.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](int order) {
            return order < 0 ? std::numeric_limits<int>::max() : order;
        };
        return rank(a->TabOrder()) < rank(b->TabOrder());
    });
    // Depth first: a panel of order 0 with two fields, beside a button of order 1, gives panel,
    // field, field, button.
    for (TControl* child : children) {
        stops.push_back(child);
        CollectTabStops(*child, all, stops);
    }
}

} // namespace

void TForm::ArrangeTabOrder() {
    std::vector<TControl*> controls;
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            controls.push_back(control);
        }
    }
    std::vector<TControl*> order;
    CollectTabStops(*this, controls, order);
    QWidget* previous = nullptr;
    for (TControl* control : order) {
        QWidget* widget = WidgetOf(*control);
        // A skipped widget does not become previous, so with a label between two edits the edits
        // are linked directly.
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous == nullptr) {
            // The first tab stop has the focus when the window opens.
            widget->setFocus(Qt::OtherFocusReason);
        } else {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void TForm::LoadDescription(std::string_view ResourceName, const TPublication& Publication) {
    const std::string name(ResourceName);
    QFile file(":/" + ToQString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EDescriptionError(name + ": die Beschreibung fehlt in den Ressourcen des Programms");
    }
    const QByteArray text = file.readAll();
    // The view points into the byte array, which lives until this call has returned.
    LoadDescriptionText(
        ResourceName, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), Publication);
}

namespace {

// The fonts a description names, with the styles that decide a family's stand-in: each control's
// "Font: { Name: ... Style: [...] }".
void CollectFonts(const description::Node& Node, std::vector<QFont>& Fonts) {
    for (const description::Property& property : Node.Properties) {
        if (property.Name != "Font" || property.Setting.Type != description::Value::Kind::Record) {
            continue;
        }
        QFont font;
        bool named = false;
        for (const description::Property& field : property.Setting.Fields) {
            if (field.Name == "Name" && field.Setting.Type == description::Value::Kind::String) {
                font.setFamily(ToQString(field.Setting.Text));
                named = true;
            } else if (field.Name == "Style" && field.Setting.Type == description::Value::Kind::List) {
                for (const description::Value& style : field.Setting.Items) {
                    // Each item adds to what earlier items set, so fsItalic after fsBold keeps the
                    // bold.
                    font.setBold(font.bold() || style.Text == "fsBold");
                    font.setItalic(font.italic() || style.Text == "fsItalic");
                }
            }
        }
        // A record with only a style names no family and contributes nothing.
        if (named) {
            Fonts.push_back(font);
        }
    }
    for (const description::Node& child : Node.Children) {
        CollectFonts(child, Fonts);
    }
}

} // namespace

void TForm::LoadDescriptionText(std::string_view FileName, std::string_view Text,
                                const TPublication& Publication) {
    const std::string name(FileName);
    const auto tree = description::Parse(Text);
    if (tree.Ok()) {
        // Before the first control lays its text out: the toolkit registers its fonts then.
        std::vector<QFont> fonts;
        CollectFonts(tree.Value(), fonts);
        NarrowFontsTo(fonts);
    }
    // Parse and build faults meet in one result, so the report below serves both; after a parse
    // fault nothing is built.
    const auto built = tree.Ok() ? description::Build(tree.Value(), *this, Publication) : tree.Failure();
    if (!built.Ok()) {
        DestroyComponents();
        const description::Fault& fault = built.Failure();
        throw EDescriptionError(name + ":" + std::to_string(fault.Position.Line) + ":" +
                                std::to_string(fault.Position.Column) + ": " + fault.Message);
    }
    // Only now do all controls have their parents and tab orders, which the sorting reads.
    ArrangeTabOrder();
    window_->WatchKeys();
}
