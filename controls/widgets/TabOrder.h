#pragma once

class TForm;

// Puts the form's tab stops in the order of their controls' TabOrder, parent by parent, each parent
// followed by its own controls, and gives the first one the focus. Called once the form's controls
// are built from its description.
void ArrangeTabOrder(TForm& Form);
