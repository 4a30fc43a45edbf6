// The JavaScript side of the web front end: element handles, attributes,
// text, pixels and the device-pixel scale. It decides nothing.
#include "Dom.h"

#include <emscripten/emscripten.h>

EM_JS(int, dom_create, (const char* tag, int parent, const char* className), {
    if (!Module.elements)
        Module.elements = [document.body];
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

EM_JS(void, dom_set_attribute, (int element, const char* name, const char* value), {
    Module.elements[element].setAttribute(UTF8ToString(name), UTF8ToString(value));
});

EM_JS(void, dom_set_text, (int element, const char* text), {
    Module.elements[element].textContent = UTF8ToString(text);
});

// The page stays where it is: at the start its top shows, even in a window
// too low for the selector.
EM_JS(void, dom_focus, (int element), {
    Module.elements[element].focus({ preventScroll: true });
});

EM_JS(void, dom_put_pixels, (int canvas, const std::uint32_t* pixels, int x, int y, int width, int height), {
    const element = Module.elements[canvas];
    element.context = element.context || element.getContext('2d');
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    element.context.putImageData(new ImageData(bytes, width, height), x, y);
});

EM_JS(void, dom_use_device_pixels, (int element), {
    const scale = () => {
        Module.elements[element].style.zoom = 1 / devicePixelRatio;
        matchMedia('(resolution: ' + devicePixelRatio + 'dppx)')
            .addEventListener('change', scale, { once: true });
    };
    scale();
});

EM_JS(void, dom_keep_focus, (int element), {
    Module.elements[element].addEventListener('mousedown', (event) => {
        if (!event.target.closest('[tabindex]'))
            event.preventDefault();
    });
});

EM_JS(void, dom_local_point, (int element, int width, int height, double clientX, double clientY, int* x, int* y), {
    const box = Module.elements[element].getBoundingClientRect();
    HEAP32[x >> 2] = Math.floor((clientX - box.left) * width / box.width);
    HEAP32[y >> 2] = Math.floor((clientY - box.top) * height / box.height);
});
