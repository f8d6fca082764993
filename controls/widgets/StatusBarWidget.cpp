#include "StatusBarWidget.h"

#include "Announcer.h"
#include "FamilyResolution.h"

#include <QApplication>
#include <QLabel>
#include <QSizeGrip>
#include <algorithm>

StatusBarWidget::StatusBarWidget() : grip_(new QSizeGrip(this)) {
    // The desktop's own status-bar font, held as the bar's own, so that the window's font does not
    // reach it.
    QFont own = QApplication::font("QStatusBar");
    ResolveFamily(own);
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
}

QLabel& StatusBarWidget::AddPanel(int Width, int FrameStyle) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(FrameStyle);
    label->setIndent(2);
    label->show();
    panels_.push_back({label, Width});
    Arrange();
    if (neededHeightChanged_) {
        neededHeightChanged_();
    }
    return *label;
}

void StatusBarWidget::SetPanelWidth(const QLabel& Label, int Width) {
    for (auto& panel : panels_) {
        if (panel.Label == &Label) {
            panel.Width = Width;
        }
    }
    Arrange();
}

void StatusBarWidget::SetSizeGrip(bool Shown) {
    grip_->setVisible(Shown);
}
bool StatusBarWidget::HasSizeGrip() const {
    return !grip_->isHidden();
}

int StatusBarWidget::NeededHeight() const {
    // A field's line of text with its frame, below the bar's top gap, and one row of room: the
    // descenders of some faces (DejaVu Sans, Cantarell) fill the last row of the font's line and
    // would touch the frame or be cut by it.
    int needed = 0;
    for (const Field& field : panels_) {
        const int line = field.Label->fontMetrics().height() + 1;
        needed = std::max(needed, FieldTop + line + 2 * field.Label->frameWidth());
    }
    return needed;
}

int StatusBarWidget::NeededWidth() const {
    // Each field at its set width, or wider where its text needs it: with a larger font the fields to
    // the right, an empty one too, keep their width rather than be squeezed against the window's edge.
    int needed = grip_->isHidden() ? 0 : grip_->sizeHint().width();
    for (const Field& field : panels_) {
        needed += std::max(field.Width, field.Label->sizeHint().width()) + FieldGap;
    }
    return needed;
}

void StatusBarWidget::Arrange() {
    // A field never cuts its text off: with a larger desktop font it grows past its set width.
    std::vector<int> shown;
    int total = 0;
    for (const auto& [label, width] : panels_) {
        shown.push_back(std::max(width, label->sizeHint().width()));
        total += shown.back() + FieldGap;
    }
    // Where the grown fields would run past the size grip or the bar's end, the fields to the right
    // give up the room beyond their text first, so that every field, the last one included, and
    // the grip stay inside the window.
    const QSize grip = grip_->sizeHint();
    const int room = width() - (grip_->isHidden() ? 0 : grip.width());
    for (std::size_t i = panels_.size(); i-- > 0 && total > room;) {
        const int least = panels_[i].Label->sizeHint().width();
        const int given = std::min(total - room, shown[i] - least);
        if (given > 0) {
            shown[i] -= given;
            total -= given;
        }
    }
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i].Label->setGeometry(left, FieldTop, shown[i], height() - FieldTop);
        left += shown[i] + FieldGap;
    }
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    grip_->raise();
}

void StatusBarWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Arrange();
        if (neededHeightChanged_) {
            neededHeightChanged_();
        }
    }
}

void StatusBarWidget::TextChanged() {
    Arrange();
    if (neededHeightChanged_) {
        neededHeightChanged_();
    }
    Announcer::Schedule(*this, [this] { return Line(); });
}

QString StatusBarWidget::Line() const {
    QStringList texts;
    for (const Field& field : panels_) {
        if (!field.Label->text().isEmpty()) {
            texts.append(field.Label->text());
        }
    }
    return texts.join(u' ');
}

void StatusBarWidget::resizeEvent(QResizeEvent*) {
    Arrange();
}
