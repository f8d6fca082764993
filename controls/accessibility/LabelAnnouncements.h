#pragma once

class QLabel;

// The labels of a container show what the program answered ("NEIN", "32767", "ist keine
// Primzahl"). When one of them shows another text, appears or disappears, a screen reader is told
// the texts of all of the container's announced labels together, as one sentence.

// Counts the label among the texts that its container announces.
void AnnounceWithContainer(QLabel& Label);
// The label shows another text, or was shown or hidden: its container's sentence is announced once
// the current event is done.
void LabelChanged(QLabel& Label);
