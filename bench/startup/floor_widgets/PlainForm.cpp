/*
 * Builds the window from the outside in: the constructor sets font and size, adds a raised panel,
 * and lets the helpers fill it with the banner and two group boxes; the status bar sits beside the
 * panel on the window itself. No layout places the panel's contents, so positions are fixed and
 * relative to each widget's parent. The parents own and delete the widgets.
 */
#include "PlainForm.h"

#include "ButtonGlyphs.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// adjustSize fits the label to its text in the font inherited from the parent, so the window's
// font must be set before this is called.
QLabel* label(const QString& text, QWidget* parent, int x, int y) {
    auto* result = new QLabel(text, parent);
    result->move(x, y);
    result->adjustSize();
    return result;
}

// The fixed top of 96 puts the buttons in one row; inside the group box at 56 that is 152 in the
// window.
QPushButton* button(const QString& text, const QIcon& icon, QWidget* parent, int x) {
    auto* result = new QPushButton(icon, text, parent);
    result->setIconSize(QSize(18, 18));
    result->setGeometry(x, 96, 113, 25);
    return result;
}

// main maps this family to an installed substitute. The size is in pixels, so it does not follow
// the screen's DPI.
QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QLabel* banner(QWidget* parent) {
    auto* result = new QLabel(QStringLiteral("... prüft Zahlen größer 3 bis 32767"), parent);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    font.setBold(true);
    font.setItalic(true);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    result->setPalette(palette);
    result->move(32, 16);
    // Measured only now, because the banner's own font is larger than the inherited one.
    result->adjustSize();
    return result;
}

void buildInput(QWidget* panel) {
    auto* input = new QGroupBox(QStringLiteral("Eingabe"), panel);
    input->setGeometry(8, 56, 369, 137);

    auto* scrollBar = new QScrollBar(Qt::Horizontal, input);
    scrollBar->setGeometry(8, 32, 353, 17);
    scrollBar->setRange(3, 32767);
    scrollBar->setValue(4);

    label(QStringLiteral("4"), input, 8, 56);
    label(QStringLiteral("32767"), input, 328, 56);
    label(QStringLiteral("Aktuell"), input, 160, 64);

    auto* current = new QLineEdit(QStringLiteral("3"), input);
    current->setGeometry(216, 64, 57, 21);
    current->setEnabled(false);

    button(QStringLiteral("Prüfen"), buttonglyphs::check(), input, 8);
    button(QStringLiteral("&Wiederholen"), buttonglyphs::repeat(), input, 128);
    QPushButton* close = button(QStringLiteral("S&chließen"), buttonglyphs::close(), input, 248);
    // window() climbs from the panel to the form, so the panel must already be the form's child;
    // otherwise the button would close just the panel.
    QObject::connect(close, &QPushButton::clicked, panel->window(), &QWidget::close);
}

void buildOutput(QWidget* panel) {
    auto* output = new QGroupBox(QStringLiteral("Ausgabe"), panel);
    output->setGeometry(8, 200, 369, 73);
    // The explicit hide() keeps the result texts invisible when the form is shown, which would
    // otherwise show its children too.
    label(QStringLiteral("Die Zahl ist eine Primzahl."), output, 8, 16)->hide();
    label(QStringLiteral("Die Zahl ist keine Primzahl."), output, 8, 32)->hide();
    label(QStringLiteral("Kleinster Teiler:"), output, 8, 48)->hide();
}

void buildStatusBar(QWidget* window) {
    auto* statusBar = new QStatusBar(window);
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, 281, 390, 19);
    const struct {
        const char* text;
        int width;
    } panels[] = {{"Anzahl durchgeführter Divisionen:", 200}, {"?", 100}, {"", 50}};
    for (const auto& panel : panels) {
        // Created without a parent; addWidget hands the label to the status bar. The texts are
        // UTF-8 bytes, hence the conversion.
        auto* item = new QLabel(QString::fromUtf8(panel.text));
        item->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        item->setFixedWidth(panel.width);
        statusBar->addWidget(item);
    }
}

} // namespace

PlainForm::PlainForm() {
    setWindowTitle(QStringLiteral("Prüfen einer Zahl auf Prim"));
    // Set before any child exists, because the helpers measure their labels as they create them.
    setFont(windowFont());
    move(192, 114);
    resize(390, 300);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Leaves 5 pixels free on the right and 19 at the bottom for the status bar, 281 + 19 = 300.
    panel->setGeometry(0, 0, 385, 281);
    banner(panel);
    buildInput(panel);
    buildOutput(panel);
    buildStatusBar(this);
}
