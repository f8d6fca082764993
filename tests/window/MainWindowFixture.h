#pragma once

// A fresh main window per test, shown on the offscreen platform, with the means to use it as a
// person would: keys go to the window and travel from there to the focused control, clicks go to
// the control under the mouse.

#include "Application.h"
#include "CheckedWidget.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// Where the scroll bar's thumb stands now, as its style draws it.
inline QRect ThumbRect(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>(Application);
        form_->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    }

    TForm1& Form() { return *form_; }
    QWidget* Window() const { return WidgetAs<QWidget>(*form_); }
    QScrollBar* Bar() const { return WidgetAs<QScrollBar>(*form_->ScrollBar1); }
    QLineEdit* Field() const { return WidgetAs<QLineEdit>(*form_->Edit1); }
    QPushButton* Button(const TBitBtn* button) const { return WidgetAs<QPushButton>(*button); }
    QLabel* Label(const TLabel* label) const { return WidgetAs<QLabel>(*label); }
    QString FieldText() const { return Field()->text(); }
    QString StatusText(std::size_t panel) const {
        return QString::fromStdString(form_->StatusBar1->Panels()[panel].Text());
    }

    // A key as the user presses it: delivered to the window, routed by the toolkit.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window()->windowHandle(), key, modifiers);
    }
    void Click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    }
    void Click(const TBitBtn* button) { Click(Button(button)); }

    void Press(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) {
            Press(key);
        }
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }

    bool VerdictVisible() const {
        return form_->Label1->Visible() && form_->Label2->Visible() && form_->Label3->Visible();
    }
    QColor TextColor(const TLabel* label) const {
        return Label(label)->palette().color(QPalette::WindowText);
    }

    std::unique_ptr<TForm1> form_;
};

// Readable failure messages for the toolkit's values.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ',' << r.y() << ' ' << r.width() << "×" << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << p.x() << ',' << p.y();
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << "×" << s.height();
}
inline void PrintTo(const QColor& c, std::ostream* out) {
    *out << c.name().toStdString();
}
