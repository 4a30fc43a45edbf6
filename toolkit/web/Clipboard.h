// What the page hands out, as plain C functions written in JavaScript
// (Clipboard.cpp): the form's picture, onto the clipboard or into a
// downloaded PNG file, and a link onto the clipboard. The browser answers
// later; whatever it refuses is said in the console. The picture is the
// core's (FormPicture): the page only enlarges its pixels and draws its
// text where the core placed it, and measures text for the core.
#pragma once

#include <cstdint>

extern "C" {

// A new picture of `width` x `height` RGBA pixels, each enlarged to
// `zoom` x `zoom` without smoothing. It is kept for the next
// dom_copy_picture or dom_save_picture.
void dom_picture_begin(const std::uint32_t* pixels, int width, int height, int zoom);
// Text over the picture: the left end of its baseline at (x, baseline), in
// the CSS `font` and `colour`, nothing of it outside the clip.
void dom_picture_text(const char* text, const char* font, const char* colour, double x, double baseline,
                      int clipLeft, int clipTop, int clipWidth, int clipHeight);
// A disc filling the box.
void dom_picture_disc(int left, int top, int width, int height, const char* colour);
// How far the pen moves for `text` in the CSS `font`, and the font's ascent
// and descent, as the page's canvas measures them.
double dom_text_advance(const char* text, const char* font);
void dom_font_metrics(const char* font, double* ascent, double* descent);
// The picture onto the clipboard as PNG. Where the browser cannot or will
// not take it, the element `refused` gets a "picturerefused" event.
void dom_copy_picture(int refused);
// The picture as a PNG file named `name`, downloaded.
void dom_save_picture(const char* name);
// The page's address, without its query and fragment, and then `query`
// ("?voltage=0.2"), onto the clipboard.
void dom_copy_link(const char* query);

}
