/*
 * Turns a parsed description into live controls on a form. Build makes one Builder per call, and
 * Run walks the tree depth first: each node is matched to a class and a published field, then its
 * control is created, bound, given its parent and set up. Event settings are not bound on the way
 * but gathered in the shared context, next to the sets of names taken and fields bound. Once the
 * whole tree stands, these are compared with the publication. The first fault ends the run, so
 * events are bound only after the checks have passed.
 */
#include "Builder.h"

#include "ControlClasses.h"
#include "EntryNames.h"
#include "FindNamed.h"
#include "Form.h"
#include "PropertyTable.h"
#include "Quoted.h"

#include <map>
#include <set>
#include <string>

namespace description {
namespace {

// Holds the state of one run. The sets and the context only grow, so an object serves a single
// call of Run.
class Builder {
public:
    Builder(TForm& form, const TPublication& publication) : form_(form), publication_(publication) {}

    Result<void> Run(const Node& root) {
        if (root.ClassName != publication_.ClassName) {
            return Fault{root.Position, "die Beschreibung gilt der Klasse " + Quoted(root.ClassName) +
                                            ", das Formular ist " + Quoted(publication_.ClassName)};
        }
        // The form's own name is taken first, so a control that repeats it is refused like any
        // other duplicate.
        names_.insert(root.Name);
        form_.SetName(root.Name);
        if (auto step = ApplyProperties(root, form_, FormProperties()); !step.Ok()) {
            return step;
        }
        for (const Node& child : root.Children) {
            if (auto step = BuildControl(child, form_); !step.Ok()) {
                return step;
            }
        }
        // Unknown handlers are looked for before unused ones: a misspelt name is then reported
        // where it stands, not as a published handler that no event uses.
        if (auto step = FindUnknownHandler(); !step.Ok()) {
            return step;
        }
        if (auto step = CheckEverythingBound(root); !step.Ok()) {
            return step;
        }
        BindHandlers();
        return {};
    }

private:
    // Creates the node's control under parent, then calls itself for the children with that
    // control as their parent. A control's settings are thus applied before its children exist.
    Result<void> BuildControl(const Node& node, TControl& parent) {
        const ControlClass* controlClass = FindControlClass(node.ClassName);
        if (controlClass == nullptr) {
            return Fault{node.Position, "unbekannte Klasse " + Quoted(node.ClassName)};
        }
        if (!names_.insert(node.Name).second) {
            return Fault{node.Position, "der Name " + Quoted(node.Name) + " ist schon vergeben"};
        }
        const TFieldBinding* field = FindNamed(publication_.Fields, node.Name);
        if (field == nullptr) {
            return Fault{node.Position, "das Formular veröffentlicht kein Feld " + Quoted(node.Name)};
        }
        TControl* control = controlClass->Create(&form_);
        control->SetName(node.Name);
        if (!field->Bind(*control)) {
            return Fault{node.Position, "das Feld " + Quoted(node.Name) + " passt nicht zur Klasse " +
                                            Quoted(node.ClassName)};
        }
        // Noted for CheckEverythingBound, which looks for published fields that no node has
        // claimed.
        boundFields_.insert(node.Name);
        control->SetParent(&parent);
        if (auto step = ApplyProperties(node, *control, *controlClass->Properties); !step.Ok()) {
            return step;
        }
        for (const Node& child : node.Children) {
            if (auto step = BuildControl(child, *control); !step.Ok()) {
                return step;
            }
        }
        return {};
    }

    // Checks every setting of the node against its class's table first, so that an unknown or
    // repeated setting is reported where it stands; then applies them in the table's order.
    Result<void> ApplyProperties(const Node& node, TControl& control, const PropertyTable& table) {
        EntryNameCheck names("unbekannte Einstellung", "die Einstellung", Quoted(node.ClassName));
        // Points into the node's own settings, so the node must stay unchanged until they are
        // applied.
        std::map<std::string_view, const Property*> given;
        for (const Property& property : node.Properties) {
            if (auto step = names.Check(property, table.FindInClass(property.Name) != nullptr); !step.Ok()) {
                return step;
            }
            given.emplace(property.Name, &property);
        }
        return ApplyInTableOrder(table, given, control);
    }

    // Goes down to the base table first, then runs this table's rules, skipping settings that were
    // not given. If a scroll bar's node says "Position: 50 Max: 200", Left to AccessibleName come
    // first, then Max, then Position, which is therefore checked against the new maximum of 200.
    Result<void> ApplyInTableOrder(const PropertyTable& table,
                                   const std::map<std::string_view, const Property*>& given,
                                   TControl& control) {
        if (table.Base != nullptr) {
            if (auto step = ApplyInTableOrder(*table.Base, given, control); !step.Ok()) {
                return step;
            }
        }
        for (const auto& [name, rule] : table.Rules) {
            if (auto found = given.find(name); found != given.end()) {
                if (auto step = rule(control, found->second->Setting, context_); !step.Ok()) {
                    return step;
                }
            }
        }
        return {};
    }

    // Something missing has no place of its own in the description, so both faults point at the
    // root.
    Result<void> CheckEverythingBound(const Node& root) const {
        for (const TFieldBinding& field : publication_.Fields) {
            if (!boundFields_.contains(std::string(field.Name))) {
                return Fault{root.Position, "das veröffentlichte Feld " + Quoted(field.Name) +
                                                " kommt in der Beschreibung nicht vor"};
            }
        }
        std::set<std::string_view> named;
        for (const PendingHandler& pending : context_.Handlers) {
            named.insert(pending.HandlerName);
        }
        for (const THandlerBinding& handler : publication_.Handlers) {
            if (!named.contains(handler.Name)) {
                return Fault{root.Position, "der veröffentlichte Handler " + Quoted(handler.Name) +
                                                " wird in der Beschreibung keinem Ereignis zugeordnet"};
            }
        }
        return {};
    }

    Result<void> FindUnknownHandler() const {
        for (const PendingHandler& pending : context_.Handlers) {
            if (FindNamed(publication_.Handlers, pending.HandlerName) == nullptr) {
                return Fault{pending.Position,
                             "das Formular veröffentlicht keinen Handler " + Quoted(pending.HandlerName)};
            }
        }
        return {};
    }

    // The result of the lookup is used without a test, so FindUnknownHandler must have succeeded
    // before. Event points into a control, which must still exist here.
    void BindHandlers() const {
        for (const PendingHandler& pending : context_.Handlers) {
            *pending.Event = FindNamed(publication_.Handlers, pending.HandlerName)->Handler;
        }
    }

    TForm& form_;
    const TPublication& publication_;
    BuildContext context_;
    std::set<std::string> names_;
    std::set<std::string> boundFields_;
};

} // namespace

Result<void> Build(const Node& Root, TForm& Form, const TPublication& Publication) {
    return Builder(Form, Publication).Run(Root);
}

} // namespace description
