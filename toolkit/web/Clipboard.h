// What the page hands out, as plain C functions written in JavaScript
// (Clipboard.cpp): the form's picture as it shows, onto the clipboard or
// into a downloaded PNG file, and a link onto the clipboard. The browser
// answers later; whatever it refuses is said in the console.
#pragma once

extern "C" {

// Draws the element `box`, the form's, into a picture of `width` x `height`
// form pixels, each of them `zoom` x `zoom` picture pixels: its canvases
// enlarged without smoothing, the backgrounds of its elements and their
// text in their own fonts at the zoom's size, where the page has laid it
// out. The picture is kept for the next dom_copy_picture or dom_save_picture.
void dom_compose_picture(int box, int width, int height, int zoom);
// The picture onto the clipboard as PNG. Where the browser cannot or will
// not take it, the element `refused` gets a "picturerefused" event.
void dom_copy_picture(int refused);
// The picture as a PNG file named `name`, downloaded.
void dom_save_picture(const char* name);
// The page's address, without its query and fragment, and then `query`
// ("?voltage=0.2"), onto the clipboard.
void dom_copy_link(const char* query);

}
