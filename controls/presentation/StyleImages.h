#pragma once

class QWidget;

// Fusion draws a group box's frame from an image in the toolkit's resources, read the first time a
// frame is painted. Reading any image makes the toolkit load every image-format plugin installed,
// with its libraries, each only to be asked whether it reads PNG: 2 to 4 % of the whole start with
// the three or four plugins of a plain Debian, more on a desktop with many. So the frame's image is
// read here beforehand, while the toolkit sees no plugin folder and uses its own PNG reader: into
// the toolkit's cache of read images, under the toolkit's own key, where the style finds it and
// reads nothing. The image and the frame are the same as without this; the plugins are there again
// for every image after it. Does nothing for a window without a group box or in a style that draws
// them otherwise.
void ReadStyleImagesAhead(const QWidget& Window);
