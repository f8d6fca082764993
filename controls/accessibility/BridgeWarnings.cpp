/*
 * Puts a filter of its own in front of the logging category filter that was there, and takes it
 * out again when the application object is destroyed. previous holds the earlier filter and also
 * marks that ours is installed.
 */
#include "BridgeWarnings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtGlobal>
#include <cstring>

namespace {

QLoggingCategory::CategoryFilter previous = nullptr;

void Filter(QLoggingCategory* category) {
    // Still null while installFilter runs: Qt passes the existing categories through Filter before
    // previous is assigned.
    if (previous != nullptr) {
        previous(category); // the rules of Qt, the environment and the user first
    }
    if (std::strcmp(category->categoryName(), "qt.accessibility.atspi") == 0 && !category->isDebugEnabled()) {
        category->setEnabled(QtWarningMsg, false);
    }
}

} // namespace

void QuietBridgeWarnings() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || previous != nullptr) {
        return;
    }
    previous = QLoggingCategory::installFilter(Filter);
    QObject::connect(application, &QObject::destroyed, [] {
        QLoggingCategory::installFilter(previous);
        previous = nullptr;
    });
}
