#include "LabelAnnouncements.h"

#include "Announcer.h"

#include <QLabel>
#include <algorithm>
#include <vector>

namespace {

// Marks the labels that take part; a container may hold other texts too.
constexpr char AnnouncedProperty[] = "primzahl-announced";

// The texts of the container's visible announced labels in reading order, line by line and left to
// right, as one sentence: "NEIN", "32767", "ist keine Primzahl" side by side read
// "NEIN 32767 ist keine Primzahl".
QString LabelsText(const QWidget& container) {
    std::vector<const QLabel*> labels;
    for (const QObject* child : container.children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label != nullptr && label->property(AnnouncedProperty).toBool() &&
            label->isVisibleTo(&container)) {
            labels.push_back(label);
        }
    }
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList texts;
    for (const QLabel* label : labels) {
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts.join(u' ');
}

} // namespace

void AnnounceWithContainer(QLabel& Label) {
    Label.setProperty(AnnouncedProperty, true);
}

void LabelChanged(QLabel& Label) {
    QWidget* container = Label.parentWidget();
    if (container == nullptr) {
        return;
    }
    Announcer::Schedule(*container, [container] { return LabelsText(*container); });
}
