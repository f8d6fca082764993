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

void StatusBarWidget::Arrange() {
    int left = 0;
    for (const auto& [label, width] : panels_) {
        // A field never cuts its text off: with a larger desktop font it grows past its set width.
        const int needed = label->sizeHint().width();
        const int shown = std::max(width, needed);
        label->setGeometry(left, 2, shown, height() - 2);
        left += shown + 2;
    }
    const QSize grip = grip_->sizeHint();
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    grip_->raise();
}

void StatusBarWidget::TextChanged() {
    Arrange();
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
