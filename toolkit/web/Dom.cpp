// The JavaScript side of the web front end: element handles, attributes,
// text, pixels, the device-pixel scale, listeners, full screen and dialogs.
// It forwards, but for what only the page can measure: how a scaled box
// meets the screen's device pixels (dom_set_scale), and where a pointer
// lies in a scaled box's own pixels (dom_local_point).
#include "web/Dom.h"

#include <emscripten/emscripten.h>

// The first three handles are the body, the document and the window (Dom.h).
EM_JS(int, dom_create, (const char* tag, int parent, const char* className), {
    if (!Module.elements)
        Module.elements = [document.body, document, window];
    const element = document.createElement(UTF8ToString(tag));
    const name = UTF8ToString(className);
    if (name)
        element.className = name;
    Module.elements[parent].appendChild(element);
    Module.elements.push(element);
    return Module.elements.length - 1;
});

EM_JS(void, dom_set_style, (int element, const char* css), {
    Module.elements[element].style.cssText = UTF8ToString(css);
});

EM_JS(void, dom_set_style_property, (int element, const char* name, const char* value), {
    Module.elements[element].style.setProperty(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, dom_set_attribute, (int element, const char* name, const char* value), {
    Module.elements[element].setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, dom_set_flag, (int element, const char* name, int on), {
    Module.elements[element].toggleAttribute(UTF8ToString(name), !!on);
});

EM_JS(void, dom_set_text, (int element, const char* text), {
    Module.elements[element].textContent = UTF8ToString(text);
});

// Its nodes have no handle: they go with the element's next dom_set_text.
EM_JS(void, dom_append_text, (int element, const char* text, const char* tag, const char* css), {
    const content = UTF8ToString(text);
    const name = UTF8ToString(tag);
    if (!name) {
        Module.elements[element].appendChild(document.createTextNode(content));
        return;
    }
    const child = document.createElement(name);
    child.style.cssText = UTF8ToString(css);
    child.textContent = content;
    Module.elements[element].appendChild(child);
});

EM_JS(void, dom_set_title, (const char* text), {
    document.title = UTF8ToString(text);
});

EM_JS(void, dom_set_language, (const char* code), {
    document.documentElement.lang = UTF8ToString(code);
});

// As URLSearchParams reads them, but a name without "=" has no value at
// all ("?paused"), where URLSearchParams would give it an empty one.
EM_JS(int, dom_address_parameter_count, (), {
    const decode = (text) => {
        try { return decodeURIComponent(text.split('+').join(' ')); } catch (malformed) { return text; }
    };
    Module.addressParameters = location.search.slice(1).split('&').filter((pair) => pair)
        .map((pair) => {
            const equals = pair.indexOf('=');
            return equals < 0 ? [decode(pair), null]
                              : [decode(pair.slice(0, equals)), decode(pair.slice(equals + 1))];
        });
    return Module.addressParameters.length;
});

EM_JS(int, dom_address_parameter_text, (int index, int part, char* text, int size), {
    const value = Module.addressParameters[index][part];
    if (value === null)
        return -1;
    if (size > 0)
        stringToUTF8(value, text, size);
    return lengthBytesUTF8(value);
});

EM_JS(void, dom_warn, (const char* text), {
    console.warn(UTF8ToString(text));
});

// A browser may refuse storage (a private window, a page from disk, a
// setting): the page then remembers nothing and goes on.
EM_JS(void, dom_stored, (const char* key, char* text, int size), {
    let value = null;
    try { value = localStorage.getItem(UTF8ToString(key)); } catch (refused) {}
    stringToUTF8(value || "", text, size);
});

EM_JS(void, dom_store, (const char* key, const char* value), {
    try { localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); } catch (refused) {}
});

// The page stays where it is: at the start its top shows, even in a window
// too low for the selector.
EM_JS(void, dom_focus, (int element), {
    Module.elements[element].focus({ preventScroll: true });
});

EM_JS(int, dom_contains_focus, (int element), {
    return Module.elements[element].contains(document.activeElement) ? 1 : 0;
});

EM_JS(void, dom_set_checked, (int element, int on), {
    Module.elements[element].checked = !!on;
});

EM_JS(void, dom_put_pixels, (int canvas, const std::uint32_t* pixels, int x, int y, int width, int height), {
    const element = Module.elements[canvas];
    element.context = element.context || element.getContext('2d');
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    element.context.putImageData(new ImageData(bytes, width, height), x, y);
});

// The element keeps its scale; one listener follows the ratio for all
// scales, and tells the window, whose room the ratio changes.
EM_JS(void, dom_set_scale, (int element, double scale), {
    const box = Module.elements[element];
    const following = box.pageZoom !== undefined;
    box.pageZoom = scale;
    const follow = (changed) => {
        box.style.zoom = box.pageZoom / devicePixelRatio;
        matchMedia('(resolution: ' + devicePixelRatio + 'dppx)')
            .addEventListener('change', () => follow(true), { once: true });
        if (changed)
            window.dispatchEvent(new Event('resize'));
    };
    if (following)
        box.style.zoom = scale / devicePixelRatio;
    else
        follow(false);
});

EM_JS(void, dom_keep_focus, (int element), {
    Module.elements[element].addEventListener('mousedown', (event) => {
        if (!event.target.closest('[tabindex]'))
            event.preventDefault();
    });
});

// Some engines (WebKit) give the box of an element under a CSS zoom in
// unzoomed pixels, its place too, while a pointer's point is the page's. The
// zoomed element's parent, outside the zoom and just as large, says how the
// two compare; where both are the page's, it changes nothing.
EM_JS(void, dom_local_point, (int element, int width, int height, double clientX, double clientY, int* x, int* y), {
    const target = Module.elements[element];
    const box = target.getBoundingClientRect();
    let left = box.left;
    let top = box.top;
    let scale = 1;
    let zoomed = target;
    while (zoomed && zoomed.pageZoom === undefined)
        zoomed = zoomed.parentElement;
    if (zoomed) {
        const inner = zoomed.getBoundingClientRect();
        const outer = zoomed.parentElement.getBoundingClientRect();
        scale = outer.width / inner.width;
        left = outer.left + (box.left - inner.left) * scale;
        top = outer.top + (box.top - inner.top) * scale;
    }
    HEAP32[x >> 2] = Math.floor((clientX - left) * width / (box.width * scale));
    HEAP32[y >> 2] = Math.floor((clientY - top) * height / (box.height * scale));
});

// A handler runs with its event in Module.event; an event that another's
// handler raises (a dialog's cancel) has its own while it runs.
EM_JS(int, dom_listen, (int element, const char* type, DomHandler handler, void* self), {
    if (!Module.elements)
        Module.elements = [document.body, document, window];
    Module.listeners = Module.listeners || [];
    const target = Module.elements[element];
    const name = UTF8ToString(type);
    const listener = (event) => {
        const outer = Module.event;
        Module.event = event;
        try {
            if (wasmTable.get(handler)(self))
                event.preventDefault();
        } finally {
            Module.event = outer;
        }
    };
    target.addEventListener(name, listener);
    Module.listeners.push([target, name, listener]);
    return Module.listeners.length - 1;
});

EM_JS(void, dom_unlisten, (int id), {
    const [target, name, listener] = Module.listeners[id];
    target.removeEventListener(name, listener);
    Module.listeners[id] = null;
});

EM_JS(int, dom_selected_index, (int select), {
    return Module.elements[select].selectedIndex;
});

EM_JS(void, dom_select_index, (int select, int index), {
    Module.elements[select].selectedIndex = index;
});

EM_JS(double, dom_event_number, (const char* field), {
    return +Module.event[UTF8ToString(field)];
});

EM_JS(void, dom_stop_propagation, (), {
    Module.event.stopPropagation();
});

EM_JS(void, dom_event_text, (const char* field, char* text, int size), {
    stringToUTF8(String(Module.event[UTF8ToString(field)]), text, size);
});

EM_JS(void, dom_capture_pointer, (int element, int pointerId), {
    Module.elements[element].setPointerCapture(pointerId);
});

EM_JS(void, dom_screen_size, (int* width, int* height), {
    HEAP32[width >> 2] = Math.round(screen.width * devicePixelRatio);
    HEAP32[height >> 2] = Math.round(screen.height * devicePixelRatio);
});

EM_JS(void, dom_viewport, (double* width, double* height, double* ratio), {
    const page = document.documentElement;
    HEAPF64[width >> 3] = page.clientWidth;
    HEAPF64[height >> 3] = page.clientHeight;
    HEAPF64[ratio >> 3] = devicePixelRatio;
});

EM_JS(double, dom_height, (int element), {
    return Module.elements[element].getBoundingClientRect().height;
});

EM_JS(int, dom_row_count, (int element), {
    const tops = new Set();
    for (const child of Module.elements[element].children) {
        if (child.offsetParent !== null)
            tops.add(child.offsetTop);
    }
    return tops.size;
});

// The refusal comes as the document's fullscreenerror too, so the promise's
// rejection needs nothing more.
EM_JS(int, dom_request_full_screen, (int element), {
    const box = Module.elements[element];
    if (document.fullscreenElement === box)
        return 1;
    if (!box.requestFullscreen)
        return 0;
    box.requestFullscreen().catch(() => {});
    return 1;
});

EM_JS(void, dom_exit_full_screen, (int element), {
    if (document.fullscreenElement === Module.elements[element])
        document.exitFullscreen().catch(() => {});
});

EM_JS(int, dom_is_full_screen, (int element), {
    return document.fullscreenElement === Module.elements[element];
});

EM_JS(void, dom_show_modal, (int dialog), {
    if (!Module.elements[dialog].open)
        Module.elements[dialog].showModal();
});

EM_JS(void, dom_close_dialog, (int dialog), {
    if (Module.elements[dialog].open)
        Module.elements[dialog].close();
});

EM_JS(int, dom_dialog_open, (int dialog), {
    return Module.elements[dialog].open;
});
