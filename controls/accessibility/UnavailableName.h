#pragma once

class QWidget;

// Screen readers say of a disabled button that it is unavailable, but of a disabled text field they
// say nothing of the kind: Orca 43 and 48 speak a text's name, role and text, never whether it is
// greyed. While such a widget is disabled, its name for assistive technology ends in ", nicht
// verfügbar", so that the reader says so with it ("Aktuell, nicht verfügbar"). The name is brought
// up to date whenever the widget is enabled or disabled and when it is shown, so that a name set
// after the enabled state (as a description sets its settings) is covered too.
void NameTellsWhenUnavailable(QWidget& Widget);
