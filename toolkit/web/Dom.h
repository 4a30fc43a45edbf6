// The few things the web front end asks of the page, as plain C functions
// written in JavaScript (Dom.cpp). Elements are named by small integer
// handles; 0 is the page's body, 1 the document and 2 the window, which
// take listeners too.
#pragma once

#include <cstdint>

enum : int { DomBody = 0, DomDocument = 1, DomWindow = 2 };

// A listener's handler, given what it was registered with.
using DomHandler = int (*)(void* self);

extern "C" {

// A new element of `tag` with the class `className`, the last child of `parent`.
int dom_create(const char* tag, int parent, const char* className);
void dom_set_style(int element, const char* css);
// One property of the element's style, the others as they are.
void dom_set_style_property(int element, const char* name, const char* value);
void dom_set_attribute(int element, const char* name, const char* value);
// A boolean attribute (disabled, hidden): present where `on`, else absent.
void dom_set_flag(int element, const char* name, int on);
void dom_set_text(int element, const char* text);
// Appends `text` to the element's content: as a text node, or where `tag` is
// not empty in a new child of that tag with the style `css`. Either is the
// text as it is, never read as markup.
void dom_append_text(int element, const char* text, const char* tag, const char* css);
void dom_set_title(const char* text);
// The language of the page's words, as its lang attribute.
void dom_set_language(const char* code);
// The parameters of the page's address (?name=value&flag), decoded, in
// order: how many there are, and the name (`part` 0) or the value (1) of
// the one at `index`, copied into `text` where it fits `size` bytes with its
// terminating zero. Returns the text's length in bytes, or -1 for the value
// of a parameter written without "=".
[[nodiscard]] int dom_address_parameter_count();
int dom_address_parameter_text(int index, int part, char* text, int size);
// A line in the browser's console, for whoever looks there.
void dom_warn(const char* text);
// What the page keeps in the browser's storage under `key`, the same way;
// empty where nothing is kept or storage is not allowed.
void dom_stored(const char* key, char* text, int size);
void dom_store(const char* key, const char* value);
void dom_focus(int element);
// Whether the keyboard's focus is on the element or inside it.
[[nodiscard]] int dom_contains_focus(int element);
// A radio button or a check box, checked or not.
void dom_set_checked(int element, int on);
// A <select>'s chosen option, by index.
[[nodiscard]] int dom_selected_index(int select);
void dom_select_index(int select, int index);
// Copies `width` x `height` RGBA pixels to a canvas at (x, y).
void dom_put_pixels(int canvas, const std::uint32_t* pixels, int x, int y, int width, int height);
// Scales the element by scale / devicePixelRatio, now and whenever the
// ratio changes, so that one of its pixels is scale x scale pixels of the
// screen. Its parent must be just as large on the page (dom_local_point
// measures it). A change of the ratio is a resize of the window too.
void dom_set_scale(int element, double scale);
// A press on the element or inside it leaves the focus where it is, unless
// it lands on something that takes the focus itself.
void dom_keep_focus(int element);
// The point of the page (clientX, clientY) in the element's own pixels, of
// which it has `width` x `height`, under any zoom.
void dom_local_point(int element, int width, int height, double clientX, double clientY, int* x, int* y);

// Calls `handler(self)` on every `type` event at the element, for as long as
// the listener lives; a nonzero return keeps the event from its default
// action. While the handler runs, dom_event_* read that event.
int dom_listen(int element, const char* type, DomHandler handler, void* self);
void dom_unlisten(int listener);
// A field of the event being handled: a number (true is 1), or text copied
// into `text`, cut to fit `size` bytes.
double dom_event_number(const char* field);
void dom_event_text(const char* field, char* text, int size);
// The event being handled goes no further up the page: the element it is
// handled at keeps it from the elements around.
void dom_stop_propagation();

// Sends the pointer's further events to the element until it is lifted.
void dom_capture_pointer(int element, int pointerId);

// The screen, in device pixels.
void dom_screen_size(int* width, int* height);
// The room the page has in its window, without its scroll bars, in CSS
// pixels, and how many device pixels a CSS pixel is.
void dom_viewport(double* width, double* height, double* ratio);
// An element's height on the page, in CSS pixels; 0 where it is hidden.
[[nodiscard]] double dom_height(int element);
// How many rows the element's children take, as the page has laid them out.
[[nodiscard]] int dom_row_count(int element);
// Asks for the element to fill the screen; 0 where the page cannot. The
// answer comes later, as the document's fullscreenchange or fullscreenerror.
int dom_request_full_screen(int element);
// Leaves full screen, where the element fills it.
void dom_exit_full_screen(int element);
[[nodiscard]] int dom_is_full_screen(int element);

// A <dialog> shown as modal, or closed; either is nothing where it already is.
void dom_show_modal(int dialog);
void dom_close_dialog(int dialog);
[[nodiscard]] int dom_dialog_open(int dialog);

}
