// The few things the web front end asks of the page, as plain C functions
// written in JavaScript (Dom.cpp). Elements are named by small integer
// handles; 0 is the page's body.
#pragma once

#include <cstdint>

extern "C" {

// A new element of `tag` with the class `className`, the last child of `parent`.
int dom_create(const char* tag, int parent, const char* className);
void dom_set_style(int element, const char* css);
void dom_set_attribute(int element, const char* name, const char* value);
void dom_set_text(int element, const char* text);
void dom_focus(int element);
// Copies `width` x `height` RGBA pixels to a canvas at (x, y).
void dom_put_pixels(int canvas, const std::uint32_t* pixels, int x, int y, int width, int height);
// Scales the element by 1 / devicePixelRatio, now and whenever the ratio
// changes, so that one of its pixels is one pixel of the screen.
void dom_use_device_pixels(int element);
// A press on the element or inside it leaves the focus where it is, unless
// it lands on something that takes the focus itself.
void dom_keep_focus(int element);
// The point of the page (clientX, clientY) in the element's own pixels, of
// which it has `width` x `height`.
void dom_local_point(int element, int width, int height, double clientX, double clientY, int* x, int* y);

}
