#pragma once

#include <QWidget>

// The program's window built straight from plain Qt widgets, placed by hand at fixed positions:
// what the window costs without a description file and without a control library.
class PlainForm : public QWidget {
public:
    PlainForm();
};
