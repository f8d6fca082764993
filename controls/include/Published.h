#pragma once

#include "Component.h"
#include "Events.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// What a form publishes for its description to bind: its fields, each of which receives the control of
// the same name, and its handlers, which events name in the description.
struct TFieldBinding {
    std::string_view Name;
    // Stores the control in the field; false when the control is of the wrong class for the field.
    std::function<bool(TComponent& Control)> Bind;
};

struct THandlerBinding {
    std::string_view Name;
    TNotifyEvent Handler;
};

struct TPublication {
    std::string_view ClassName;
    std::vector<TFieldBinding> Fields;
    std::vector<THandlerBinding> Handlers;
};

// The published fields and handlers of a form class, written once as a table:
//   const TPublishedClass<TForm1> Published{"TForm1",
//       {{"Panel1", &TForm1::Panel1}},
//       {{"BitBtn1Click", &TForm1::BitBtn1Click}}};
template <class Form>
class TPublishedClass {
public:
    struct Field {
        template <class ControlClass>
        Field(std::string_view Name, ControlClass* Form::* Member)
            : name(Name), bind([Member](Form& form, TComponent& control) {
                  auto* typed = dynamic_cast<ControlClass*>(&control);
                  if (typed == nullptr) {
                      return false;
                  }
                  form.*Member = typed;
                  return true;
              }) {}
        std::string_view name;
        std::function<bool(Form&, TComponent&)> bind;
    };
    struct Handler {
        std::string_view name;
        void (Form::*method)(TObject* Sender);
    };

    TPublishedClass(std::string_view ClassName, std::initializer_list<Field> Fields,
                    std::initializer_list<Handler> Handlers)
        : className_(ClassName), fields_(Fields), handlers_(Handlers) {}

    // The table bound to one instance of the form.
    TPublication For(Form& Instance) const {
        TPublication publication{className_, {}, {}};
        for (const Field& field : fields_) {
            publication.Fields.push_back({field.name, [&Instance, bind = field.bind](TComponent& c) {
                                              return bind(Instance, c);
                                          }});
        }
        for (const Handler& handler : handlers_) {
            publication.Handlers.push_back(
                {handler.name, [&Instance, method = handler.method](TObject* sender) {
                     (Instance.*method)(sender);
                 }});
        }
        return publication;
    }

private:
    std::string_view className_;
    std::vector<Field> fields_;
    std::vector<Handler> handlers_;
};
