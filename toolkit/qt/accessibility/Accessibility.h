// The accessible faces of the program's widgets: each view gives its own
// (AccessibleView), so that the window is a frame named by its title, the
// scene a picture, the read-out static text with a text interface and the
// selector a slider. Installed once, before any view is asked for its face.
#pragma once

void installAccessibleFaces();
