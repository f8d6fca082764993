/*
 * Flattens the form's tree of controls into one depth-first list, links the widgets that take
 * focus into Qt's tab chain pair by pair, and hands the same sequence to FormWidget. Controls
 * added to the form after the call are in neither.
 */
#include "TabOrder.h"

#include "ControlWidget.h"
#include "Form.h"
#include "FormWidget.h"

#include <QWidget>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Every control of a parent, sorted by tab order, each followed by its own controls.
void CollectTabStops(const TControl& parent, const std::vector<TControl*>& all,
                     std::vector<TControl*>& stops) {
    std::vector<TControl*> children;
    std::copy_if(all.begin(), all.end(), std::back_inserter(children),
                 [&parent](TControl* c) { return c->Parent() == &parent; });
    // A negative order ranks last: 2, -1, 0 are sorted as 0, 2, -1. Controls of equal order stay
    // in the form's component order, which is why the sort must be stable.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](int order) {
            return order < 0 ? std::numeric_limits<int>::max() : order;
        };
        return rank(a->TabOrder()) < rank(b->TabOrder());
    });
    for (TControl* child : children) {
        stops.push_back(child);
        CollectTabStops(*child, all, stops);
    }
}

} // namespace

void ArrangeTabOrder(TForm& Form) {
    std::vector<TControl*> controls;
    for (std::size_t i = 0; i < Form.ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Form.Components(i))) {
            controls.push_back(control);
        }
    }
    std::vector<TControl*> order;
    CollectTabStops(Form, controls, order);
    QWidget* previous = nullptr;
    std::vector<QWidget*> stops;
    for (TControl* control : order) {
        QWidget* widget = WidgetOf(*control);
        // A container that takes no focus is skipped only here, after the collection, so its
        // children still keep their place in the order.
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        stops.push_back(widget);
        if (previous == nullptr) {
            // The first tab stop has the focus when the window opens.
            widget->setFocus(Qt::OtherFocusReason);
        } else {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    WidgetOf<FormWidget>(Form)->SetTabStops(std::move(stops));
}
